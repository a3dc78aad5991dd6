// The text dump of a graph.
#include "engine/serial/Dump.h"

#include <fmt/format.h>

#include "engine/serial/Record.h"

namespace engine::serial {
namespace {

// Renders a parsed graph as text without changing it. DumpGraph prints the root id and the
// libraries, then walks the objects in their stored order, with a header for each class or array
// and indented lines for its contents. ValueText shows a string in place through Quote but any
// other object just as a reference to its id, so nothing recurses and a cycle in the graph cannot
// trap the dump. BigIntegerText and DateText decode the two forms whose raw numbers would tell a
// reader little.
std::string Quote(std::string_view s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            // A newline becomes \x0a, which keeps a string on its one line. The cast matters where
            // char is signed: bytes from 0x80 up would be negative, pass the test above and be
            // escaped, while here they go through unchanged.
            out += fmt::format("\\x{:02x}", static_cast<unsigned char>(c));
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string DateText(std::uint64_t raw) {
    static constexpr const char* kKinds[] = {"Unspecified", "Utc", "Local", "LocalAmbiguous"};
    // The top two bits are the kind and index kKinds below; the other 62 are ticks of 100 ns, so
    // the count is never negative.
    std::int64_t ticks = std::int64_t(raw & ((std::uint64_t(1) << 62) - 1));
    // Civil date from days since 0001-01-01 (proleptic Gregorian).
    std::int64_t days = ticks / 864000000000LL;
    std::int64_t rest = ticks % 864000000000LL;
    // Counting years from 1 March puts the leap day last. Tick 0 gives z = 306, since 0001-01-01
    // lies 306 days after 0000-03-01.
    std::int64_t z = days + 719468 - 719162;  // shift to days since 1970-01-01, then to 0000-03-01
    std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    std::int64_t doe = z - era * 146097;
    // Year within the 400-year era, 0 to 399; the three corrections take out leap days before
    // dividing by 365.
    std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    std::int64_t y = yoe + era * 400;
    std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Month counted from March, as five months in a row from there span 153 days. For tick 0, doy
    // is 306, which gives mp = 10, d = 1 and m = 1.
    std::int64_t mp = (5 * doy + 2) / 153;
    std::int64_t d = doy - (153 * mp + 2) / 5 + 1;
    std::int64_t m = mp < 10 ? mp + 3 : mp - 9;
    // January and February close the March-based year, so the civil year is one higher: tick 0 has
    // y = 0 here and prints as 0001.
    if (m <= 2) ++y;
    std::int64_t secs = rest / 10000000, frac = rest % 10000000;
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07} {}", y, m, d, secs / 3600, secs / 60 % 60,
                       secs % 60, frac, kKinds[raw >> 62]);
}

std::string PrimitiveText(const Graph& g, const Value& v) {
    switch (v.primitive) {
        case PrimitiveType::Boolean:
            return v.u ? "true" : "false";
        case PrimitiveType::Byte:
        case PrimitiveType::UInt16:
        case PrimitiveType::UInt32:
        case PrimitiveType::UInt64:
            return fmt::format("{}", v.u);
        case PrimitiveType::SByte:
        case PrimitiveType::Int16:
        case PrimitiveType::Int32:
        case PrimitiveType::Int64:
            return fmt::format("{}", v.i);
        case PrimitiveType::Single:
            return fmt::format("{}", v.f);
        case PrimitiveType::Double:
            return fmt::format("{}", v.d);
        case PrimitiveType::Char:
            return fmt::format("U+{:04X}", v.i);
        case PrimitiveType::Decimal:
            // For a Decimal, u is an index into the graph's texts, so the digits print just as
            // they were stored.
            return std::string(g.texts[v.u]);
        case PrimitiveType::TimeSpan:
            return fmt::format("{} ticks", v.i);
        case PrimitiveType::DateTime:
            return DateText(v.u);
        default:
            return "?";
    }
}

// `declared`: the slot's declared type already names the primitive.
std::string ValueText(const Graph& g, const Value& v, bool declared) {
    switch (v.kind) {
        case Value::Kind::Null:
            return "null";
        case Value::Kind::Primitive:
            // An Int32 member line already names its type and shows a bare 5; in an Object slot
            // the same value prints as "Int32 5".
            if (declared) return PrimitiveText(g, v);
            return fmt::format("{} {}", PrimitiveName(v.primitive), PrimitiveText(g, v));
        case Value::Kind::Object: {
            const Object& o = g.objects[v.object];
            // The id stays beside the text so that two slots sharing one string can be told from
            // two equal strings.
            if (o.kind == Object::Kind::String) return fmt::format("{} (#{})", Quote(g.Text(o)), o.id);
            return fmt::format("-> #{}", o.id);
        }
    }
    return "?";
}

std::string TypeText(const Graph& g, const TypeSpec& t) {
    switch (t.type) {
        case BinaryType::Primitive:
            return std::string(PrimitiveName(t.primitive));
        case BinaryType::String:
            return "String";
        case BinaryType::Object:
            return "Object";
        case BinaryType::SystemClass:
            return t.className;
        case BinaryType::Class:
            return fmt::format("{} (library {})", t.className, t.library);
        case BinaryType::ObjectArray:
            return "Object[]";
        case BinaryType::StringArray:
            return "String[]";
        case BinaryType::PrimitiveArray:
            return fmt::format("{}[]", PrimitiveName(t.primitive));
    }
    return "?";
}

// "= 1234" for a BigInteger object whose members are well formed; "" otherwise.
std::string BigIntegerText(const Graph& g, const Object& o) {
    const ClassInfo& c = g.ClassOf(o);
    // Members are taken by position, sign first and bits second. The count of two makes both reads
    // below stay within this object.
    if (c.name != "System.Numerics.BigInteger" || c.memberNames.size() != 2) return {};
    const Value& sign = g.values[o.first];
    const Value& bits = g.values[o.first + 1];
    if (sign.kind != Value::Kind::Primitive || sign.primitive != PrimitiveType::Int32) return {};
    BigInteger value = sign.i;
    if (bits.kind == Value::Kind::Object) {
        const Object& a = g.objects[bits.object];
        // The kind is tested first, so ArrayOf is asked about arrays alone.
        if (a.kind != Object::Kind::Array || g.ArrayOf(a).element.type != BinaryType::Primitive ||
            g.ArrayOf(a).element.primitive != PrimitiveType::UInt32)
            return {};
        // Decimal text costs quadratic time in the size: a hostile stream's giant number is only measured.
        if (a.count > 1024)
            return fmt::format(" = ({}-bit {})", a.count * 32, sign.i < 0 ? "negative" : "positive");
        std::vector<std::uint32_t> limbs(a.count);
        for (std::uint32_t i = 0; i < a.count; ++i) limbs[i] = std::uint32_t(g.values[a.first + i].u);
        // Drops the sign that value was started with. An empty word array thus prints as 0, and
        // the words 0 and 1 as 4294967296.
        value = 0;
        if (!limbs.empty()) boost::multiprecision::import_bits(value, limbs.begin(), limbs.end(), 32, false);
        if (sign.i < 0) value = -value;
    } else if (bits.kind != Value::Kind::Null) {
        return {};
    }
    return " = " + value.str();
}

}  // namespace

std::string DumpGraph(const Graph& g) {
    std::string out = fmt::format("root #{}\n", g.rootId);
    for (const Library& l : g.libraries) out += fmt::format("library {}: {}\n", l.id, l.name);
    for (const Object& o : g.objects) {
        switch (o.kind) {
            case Object::Kind::String:
                break;  // shown where used
            case Object::Kind::Class: {
                const ClassInfo& c = g.ClassOf(o);
                out += fmt::format("#{} {}", o.id, c.name);
                // A library id of 0 marks a class that names no library.
                if (c.library) out += fmt::format(" (library {})", c.library);
                out += BigIntegerText(g, o) + "\n";
                for (std::uint32_t i = 0; i < o.count; ++i)
                    out += fmt::format(
                        "  {}: {} = {}\n", c.memberNames[i], TypeText(g, c.memberTypes[i]),
                        ValueText(g, g.values[o.first + i], c.memberTypes[i].type == BinaryType::Primitive));
                break;
            }
            case Object::Kind::Array: {
                const ArrayInfo& info = g.ArrayOf(o);
                std::string lengths;
                for (std::int32_t l : info.lengths)
                    lengths += (lengths.empty() ? "" : ",") + std::to_string(l);
                // Arrays without recorded lengths show their element count; lengths 2 and 3 print
                // as [2,3], though the elements below are numbered flat, from 0 to 5.
                if (lengths.empty()) lengths = std::to_string(o.count);
                out += fmt::format("#{} {}[{}]\n", o.id, TypeText(g, info.element), lengths);
                for (std::uint32_t i = 0; i < o.count; ++i) {
                    const Value& v = g.values[o.first + i];
                    std::uint32_t run = 1;
                    // The bound is tested before the value is read, so a run stops at this array's
                    // end and never counts the next object's values.
                    while (v.kind == Value::Kind::Null && i + run < o.count &&
                           g.values[o.first + i + run].kind == Value::Kind::Null)
                        ++run;
                    if (run > 1) {
                        out += fmt::format("  [{}..{}] null\n", i, i + run - 1);
                        // Stops on the run's last null, and the loop's own step moves past it:
                        // nulls at 4 to 6 print as [4..6], i becomes 6, then 7.
                        i += run - 1;
                    } else {
                        out += fmt::format("  [{}] {}\n", i,
                                           ValueText(g, v, info.element.type == BinaryType::Primitive));
                    }
                }
                break;
            }
        }
    }
    return out;
}

}  // namespace engine::serial
