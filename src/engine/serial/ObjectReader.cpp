// Checks and messages of the typed graph walk.
#include "engine/serial/ObjectReader.h"

#include <fmt/format.h>

namespace engine::serial {

// The reader keeps a reference to the graph and sizes both tables from it once, so the graph must
// outlive the reader and must not gain objects or classes meanwhile. The work budget grows with
// the graph: 10 objects and 50 values give 4 * 60 + 1024 = 1264 units, which Enter spends.
ObjectReader::ObjectReader(const Graph& graph)
    : g(graph),
      object(graph.root),
      visiting_(graph.objects.size(), 0),
      nameChecked_(graph.classes.size(), nullptr),
      budget_(4 * (graph.objects.size() + graph.values.size()) + 1024) {}

bool ObjectReader::Fail(std::string message) {
    // The first failure wins; later calls return false and leave its message and offset alone.
    if (!status.ok()) return false;
    std::size_t offset = 0;
    std::string where;
    // With an index outside the graph, as in an empty one, the message goes out with offset 0 and
    // no location.
    if (object < g.objects.size()) {
        const Object& o = g.objects[object];
        offset = o.offset;
        if (o.kind == Object::Kind::Class) {
            where = fmt::format("{} (object id {})", g.ClassOf(o).name, o.id);
        } else {
            where = fmt::format("object id {}", o.id);
        }
        if (member) where += fmt::format(", member {}", member);
        where += ": ";
    }
    status = Status::Fail(offset, where + message);
    return false;
}

static std::string_view KindName(Object::Kind k) {
    switch (k) {
        case Object::Kind::Class:
            return "a class";
        case Object::Kind::String:
            return "a string";
        case Object::Kind::Array:
            return "an array";
    }
    return "?";
}

// Pass a class name only with Kind::Class, because only then does o.info index the classes and
// nameChecked_.
const Object* ObjectReader::Expect(const Value& v, Object::Kind kind, std::string_view className) {
    if (v.kind != Value::Kind::Object) {
        Fail(fmt::format("expected {}, found {}", KindName(kind),
                         v.kind == Value::Kind::Null ? "null" : PrimitiveName(v.primitive)));
        return nullptr;
    }
    const Object& o = g.objects[v.object];
    if (o.kind != kind) {
        Fail(fmt::format("expected {}, found {} (object id {})", KindName(kind), KindName(o.kind), o.id));
        return nullptr;
    }
    // Expected names are long-lived strings, so a class that matched one once matches it again.
    if (!className.empty() && nameChecked_[o.info] != className.data()) {
        if (g.ClassOf(o).name == className) {
            // Remembers the pointer, not the text; an equal name at another address is simply
            // compared again.
            nameChecked_[o.info] = className.data();
            return &o;
        }
        Fail(fmt::format("expected class {}, found {} (object id {})", className, g.ClassOf(o).name, o.id));
        return nullptr;
    }
    return &o;
}

// Every check comes before the first state change, so a failed Enter must not be paired with
// Leave. Leave does not refund the budget: an object with 9 members costs 10 units each time a
// reference leads to it.
bool ObjectReader::Enter(std::uint32_t index) {
    const Object& o = g.objects[index];
    if (visiting_[index]) return Fail(fmt::format("object id {} contains itself", o.id));
    if (depth_ >= kMaxDepth) return Fail(fmt::format("objects nested deeper than {}", kMaxDepth));
    std::size_t cost = 1 + o.count;
    if (cost > budget_) return Fail("shared references make the graph too large to read");
    budget_ -= cost;
    visiting_[index] = 1;
    ++depth_;
    return true;
}

int ObjectReader::FindMember(const ClassInfo& c, std::string_view name, std::uint32_t& guess) const {
    std::uint32_t n = std::uint32_t(c.memberNames.size());
    // A hit moves the guess on: a match at 2 returns 2 and leaves 3 for the next lookup.
    if (guess < n && c.memberNames[guess] == name) return int(guess++);
    for (std::uint32_t i = 0; i < n; ++i) {
        if (c.memberNames[i] == name) {
            guess = i + 1;
            return int(i);
        }
    }
    return -1;
}

}  // namespace engine::serial
