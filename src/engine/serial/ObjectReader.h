// The typed side of reading: walks a parsed graph into record classes, with cycle, depth and work limits.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/serial/Graph.h"

namespace engine::serial {

class ObjectReader {
public:
    // Nesting of records, lists, maps and tuples that a stream may reach through references.
    static constexpr int kMaxDepth = 200;

    explicit ObjectReader(const Graph& graph);

    const Graph& g;
    Status status;
    // Where the walk is, for messages.
    std::uint32_t object = 0;
    const char* member = nullptr;

    bool Fail(std::string message);
    // The object a value refers to, checked for kind and (when given) class name; null on failure.
    const Object* Expect(const Value& v, Object::Kind kind, std::string_view className = {});
    // Marks an object as being read: refuses cycles, too deep nesting and graphs whose shared references
    // would multiply the work. Leave undoes Enter.
    bool Enter(std::uint32_t index);
    void Leave(std::uint32_t index) {
        visiting_[index] = 0;
        --depth_;
    }
    // Index of a member by name, trying `guess` first (members usually come in visit order); -1 if absent.
    int FindMember(const ClassInfo& c, std::string_view name, std::uint32_t& guess) const;

private:
    std::vector<std::uint8_t> visiting_;
    std::vector<const char*> nameChecked_;  // by class: the expected name it last matched
    int depth_ = 0;
    std::size_t budget_;
};

}  // namespace engine::serial
