// A parsed MS-NRBF stream: every object of the graph with its members or elements, references resolved.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/serial/Format.h"

namespace engine::serial {

// One member or element. References point at an object's index in Graph::objects.
struct Value {
    enum class Kind : std::uint8_t { Null, Primitive, Object };
    Kind kind = Kind::Null;
    PrimitiveType primitive = PrimitiveType::None;  // for Primitive
    union {
        std::int64_t i;        // signed integers, Char (code point), TimeSpan ticks, DateTime raw 64 bits
        std::uint64_t u;       // unsigned integers, Boolean; Decimal: index into Graph::texts
        double d;              // Double
        float f;               // Single
        std::uint32_t object;  // for Object
    };
    Value() : u(0) {}
};

// The declared type of a class member or of an array's elements.
struct TypeSpec {
    BinaryType type = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::None;  // Primitive, PrimitiveArray
    std::string className;                          // SystemClass, Class
    std::int32_t library = 0;                       // Class
};

struct ClassInfo {
    std::string name;
    std::int32_t library = 0;  // 0 for system classes
    std::vector<std::string> memberNames;
    std::vector<TypeSpec> memberTypes;
};

struct ArrayInfo {
    RecordType record = RecordType::ArraySingleObject;
    ArrayShape shape = ArrayShape::Single;
    TypeSpec element;
    std::vector<std::int32_t> lengths;
};

struct Object {
    enum class Kind : std::uint8_t { Class, String, Array };
    Kind kind = Kind::Class;
    std::int32_t id = 0;
    std::uint32_t offset = 0;  // where its record starts
    std::uint32_t info =
        0;  // Class: into Graph::classes; Array: into Graph::arrays; String: into Graph::texts
    std::uint32_t first = 0;  // Class members / Array elements: slice of Graph::values
    std::uint32_t count = 0;
};

struct Library {
    std::int32_t id = 0;
    std::string name;
};

struct Graph {
    std::int32_t rootId = 0;
    std::uint32_t root = 0;  // index of the root object
    std::size_t end = 0;     // offset just past the end record; what follows it is not the stream's
    std::vector<Object> objects;
    std::vector<Value> values;
    std::vector<ClassInfo> classes;
    std::vector<Library> libraries;
    std::vector<ArrayInfo> arrays;
    std::vector<std::string_view> texts;  // strings and decimals, in the parsed bytes

    std::span<const Value> Members(const Object& o) const { return {values.data() + o.first, o.count}; }
    const ClassInfo& ClassOf(const Object& o) const { return classes[o.info]; }
    const ArrayInfo& ArrayOf(const Object& o) const { return arrays[o.info]; }
    std::string_view Text(const Object& o) const { return texts[o.info]; }
    std::string_view LibraryName(std::int32_t id) const;
};

// Parses a whole stream; the graph's texts point into `bytes`, which must outlive it. Never trusts it: every
// length is checked against the bytes left, nesting uses no recursion, and a malformed stream yields an error
// naming the offset. An object that nothing references is refused: the reference writer never makes one,
// and a damaged length leaves the records it no longer covers behind as such.
Status ParseGraph(std::span<const std::uint8_t> bytes, Graph& out);

}  // namespace engine::serial
