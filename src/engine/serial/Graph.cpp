// The stream parser: one loop over records with an explicit stack of objects still being filled.
#include "engine/serial/Graph.h"

#include "engine/serial/GraphBounded.h"

#include <fmt/format.h>

#include <cstring>
#include <unordered_map>

namespace engine::serial {
namespace {

// A null run costs a few bytes whatever its length, so slots are bounded by the stream's size instead.
constexpr std::size_t kSlotsPerByte = 16;
// Keeps tiny streams from being held to a tiny budget: 100 bytes allow 100 * 16 + 4096 = 5696
// slots.
constexpr std::size_t kSlotsSlack = 4096;

// Accepts an optional sign, then digits with at most one dot. "-1.50" passes with three digits,
// "." fails for having none, and "1." passes. Exponents, spaces and group separators are refused,
// as are more than 40 digits.
bool ValidDecimal(std::string_view s) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
    std::size_t digits = 0;
    bool dot = false;
    for (; i < s.size(); ++i) {
        if (s[i] >= '0' && s[i] <= '9') {
            ++digits;
        } else if (s[i] == '.' && !dot) {
            dot = true;
        } else {
            return false;
        }
    }
    return digits > 0 && digits <= 40;
}

// Null (17) and String (18) have enumerators but are refused here, and 4 has no enumerator. Codes
// that pass have a case in Primitive().
bool IsPrimitiveCode(std::uint8_t c) {
    return c >= 1 && c <= 16 && c != 4;
}

// Reads the stream front to back into the graph. Run() checks the header, then lets FillSlot()
// work on the innermost unfinished object, or TopLevel() read a record when none is open. Record
// readers create the object and its slots, and push a frame if slots remain to be filled by later
// calls. Nesting therefore grows stack_ and not the call stack. One Parser serves one Run().
class Parser {
public:
    Parser(std::span<const std::uint8_t> bytes, Graph& g, std::size_t maxElements)
        : bytes_(bytes), g_(g), maxElements_(maxElements) {}

    Status Run();

private:
    // An object whose slots are still being filled. It holds an index and not a pointer, because
    // g_.objects may reallocate while the frame is open.
    struct Frame {
        std::uint32_t object;
        std::uint32_t next;  // next slot to fill, relative to the object's first value
        bool isArray;
    };
    // A slot that names an object by id. The offset is that of the reference record, kept so that
    // an unresolved id can be reported where it occurred.
    struct PendingRef {
        std::uint32_t value;
        std::int32_t id;
        std::size_t offset;
    };

    // pos_ moves only after a length check, so it stays within the span and this subtraction
    // cannot wrap.
    std::size_t Left() const { return bytes_.size() - pos_; }

    // Keeps the first failure and ignores later ones, so the reported offset is that of the
    // original problem. It returns false so that callers can write "return Fail(...)".
    bool Fail(std::size_t at, std::string message) {
        if (status_.ok()) status_ = Status::Fail(at, std::move(message));
        return false;
    }
    bool Need(std::size_t n) {
        if (Left() < n) return Fail(pos_, fmt::format("stream ends: {} bytes needed, {} left", n, Left()));
        return true;
    }
    // Copies with memcpy because stream values have no alignment. The bytes are taken in the
    // host's order.
    template <class T>
    bool Raw(T& out) {
        if (!Need(sizeof(T))) return false;
        std::memcpy(&out, bytes_.data() + pos_, sizeof(T));
        pos_ += sizeof(T);
        return true;
    }
    bool Byte(std::uint8_t& b) { return Raw(b); }
    bool Int(std::int32_t& v) { return Raw(v); }
    // Reads a signed 32-bit length and refuses negatives, which makes the callers' casts to
    // unsigned types sound. The error points at the start of the number, hence the position saved
    // before reading.
    bool Count(std::int32_t& v, const char* what) {
        std::size_t at = pos_;
        if (!Int(v)) return false;
        if (v < 0) return Fail(at, fmt::format("negative {} {}", what, v));
        return true;
    }
    bool String(std::string_view& out);
    bool String(std::string& out) {
        std::string_view v;
        if (!String(v)) return false;
        out.assign(v);
        return true;
    }
    bool Primitive(PrimitiveType t, Value& v);
    bool TypeSpecInfo(TypeSpec& spec);
    bool Reserve(std::size_t slots, std::size_t at, std::uint32_t& first);
    bool NewObject(std::int32_t id, std::size_t at, Object::Kind kind, std::uint32_t& index);

    bool ClassRecord(RecordType type, std::size_t at, std::uint32_t& index);
    bool ArrayRecord(RecordType type, std::size_t at, std::uint32_t& index);
    bool StringRecord(std::size_t at, std::uint32_t& index);
    bool Library(std::size_t at);
    bool FillSlot(Frame& frame);
    bool TopLevel(bool& done);

    // The parser refers to these bytes without owning them, so they must outlive it.
    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
    Graph& g_;
    std::size_t maxElements_;
    Status status_;
    std::vector<Frame> stack_;
    // Filled by FillSlot() and resolved in Run() after the last record, since a reference may come
    // before the object it names.
    std::vector<PendingRef> refs_;
    // Object ids are small and dense in practice: a table for those, a hash map for the rest.
    bool AddId(std::int32_t id, std::uint32_t index);
    const std::uint32_t* FindId(std::int32_t id) const;
    // Marks a free entry in the id tables, where other entries hold an index into g_.objects.
    static constexpr std::uint32_t kNoObject = 0xFFFFFFFF;
    std::vector<std::uint32_t> positiveIds_, negativeIds_;
    std::unordered_map<std::int32_t, std::uint32_t> otherIds_;
    std::unordered_map<std::int32_t, std::uint32_t> classIds_;  // object id of a class record -> class
    // Maps a library id to its index in g_.libraries. Its keys also tell whether a class may refer
    // to that library yet.
    std::unordered_map<std::int32_t, std::uint32_t> libraryIds_;
};

// Reads a length prefix and then that many bytes of UTF-8. The result is a view into the input and
// lives only as long as those bytes do.
bool Parser::String(std::string_view& out) {
    std::size_t at = pos_;
    std::uint32_t len = 0;
    for (int i = 0;; ++i) {
        std::uint8_t b;
        if (!Byte(b)) return false;
        // Four bytes have supplied 28 bits, so the fifth may add only 3 to stay within 31. The
        // mask also catches a set continuation bit.
        if (i == 4 && (b & 0xF8)) return Fail(at, "string length does not fit 31 bits");
        // Seven bits per byte, lowest group first: AC 02 gives 0x2C + (2 << 7) = 44 + 256 = 300.
        len |= std::uint32_t(b & 0x7F) << (7 * i);
        if (!(b & 0x80)) break;
        if (i == 4) return Fail(at, "string length does not fit 31 bits");
    }
    if (len > Left()) return Fail(at, fmt::format("string of {} bytes, {} left", len, Left()));
    out = std::string_view(reinterpret_cast<const char*>(bytes_.data() + pos_), len);
    if (!IsValidUtf8(out)) return Fail(at, "string is not valid UTF-8");
    pos_ += len;
    return true;
}

// Reads one bare value with no record byte before it. Signed and time types go to v.i, unsigned
// ones and Boolean to v.u, Single to v.f and Double to v.d. A Char is stored as its code in v.i,
// and a Decimal as an index into g_.texts.
bool Parser::Primitive(PrimitiveType t, Value& v) {
    std::size_t at = pos_;
    v.kind = Value::Kind::Primitive;
    v.primitive = t;
    switch (t) {
        case PrimitiveType::Boolean: {
            std::uint8_t b;
            if (!Byte(b)) return false;
            // Only 0 and 1 are accepted; another non-zero byte is an error and not taken as true.
            if (b > 1) return Fail(at, fmt::format("Boolean of value {}", b));
            v.u = b;
            return true;
        }
        case PrimitiveType::Byte: {
            std::uint8_t x;
            if (!Raw(x)) return false;
            v.u = x;
            return true;
        }
        case PrimitiveType::SByte: {
            std::int8_t x;
            if (!Raw(x)) return false;
            v.i = x;
            return true;
        }
        case PrimitiveType::Int16: {
            std::int16_t x;
            if (!Raw(x)) return false;
            v.i = x;
            return true;
        }
        case PrimitiveType::UInt16: {
            std::uint16_t x;
            if (!Raw(x)) return false;
            v.u = x;
            return true;
        }
        case PrimitiveType::Int32: {
            std::int32_t x;
            if (!Raw(x)) return false;
            v.i = x;
            return true;
        }
        case PrimitiveType::UInt32: {
            std::uint32_t x;
            if (!Raw(x)) return false;
            v.u = x;
            return true;
        }
        case PrimitiveType::Int64:
        case PrimitiveType::TimeSpan:
        case PrimitiveType::DateTime:
            return Raw(v.i);
        case PrimitiveType::UInt64:
            return Raw(v.u);
        case PrimitiveType::Single:
            return Raw(v.f);
        case PrimitiveType::Double:
            return Raw(v.d);
        case PrimitiveType::Char: {
            std::uint8_t b;
            if (!Need(1)) return false;
            // The lead byte is looked at without moving pos_, because it decides how many bytes
            // the character takes.
            b = bytes_[pos_];
            std::size_t n = b < 0x80 ? 1 : (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : 4;
            if (!Need(n)) return false;
            std::string_view s(reinterpret_cast<const char*>(bytes_.data() + pos_), n);
            // Four-byte sequences encode code points above 0xFFFF, which need two UTF-16 units and
            // so cannot be one Char. A stray continuation byte also gets n = 4 above and ends here
            // if enough bytes remain.
            if (!IsValidUtf8(s) || n == 4) return Fail(at, "Char is not one UTF-8 encoded UTF-16 unit");
            std::uint32_t cp = n == 1 ? b : n == 2 ? (b & 0x1F) : (b & 0x0F);
            // E2 82 AC starts with cp = 2, then becomes 0x82 and finally 0x20AC.
            for (std::size_t i = 1; i < n; ++i) cp = (cp << 6) | (bytes_[pos_ + i] & 0x3F);
            pos_ += n;
            v.i = cp;
            return true;
        }
        case PrimitiveType::Decimal: {
            std::string_view text;
            if (!String(text)) return false;
            if (!ValidDecimal(text)) return Fail(at, fmt::format("Decimal \"{}\" is not a number", text));
            // The index is taken before the push, so it names the entry about to be added.
            v.u = g_.texts.size();
            g_.texts.push_back(text);
            return true;
        }
        default:
            return Fail(at, fmt::format("primitive type code {} is not a value", int(t)));
    }
}

// Reads the details that follow a binary type code. The caller must have set spec.type already.
// Types that need no details consume no bytes.
bool Parser::TypeSpecInfo(TypeSpec& spec) {
    std::size_t at = pos_;
    switch (spec.type) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray: {
            std::uint8_t c;
            if (!Byte(c)) return false;
            if (!IsPrimitiveCode(c)) return Fail(at, fmt::format("primitive type code {} is not a value", c));
            spec.primitive = PrimitiveType(c);
            return true;
        }
        case BinaryType::SystemClass:
            return String(spec.className);
        case BinaryType::Class: {
            if (!String(spec.className)) return false;
            std::size_t libAt = pos_;
            if (!Int(spec.library)) return false;
            // The library record has to come earlier in the stream than the class that uses it;
            // there is no later pass for libraries as there is for object references.
            if (!libraryIds_.count(spec.library))
                return Fail(libAt, fmt::format("library id {} was never declared", spec.library));
            return true;
        }
        case BinaryType::String:
        case BinaryType::Object:
        case BinaryType::ObjectArray:
        case BinaryType::StringArray:
            return true;
    }
    return Fail(at, "bad binary type");
}

// Appends a block of consecutive slots and returns the index of the first. The resize can move
// g_.values, so a reference to a slot must not be held across this call.
bool Parser::Reserve(std::size_t slots, std::size_t at, std::uint32_t& first) {
    std::size_t budget = bytes_.size() * kSlotsPerByte + kSlotsSlack;
    // Testing slots alone first keeps the sum in the second test from overflowing.
    if (slots > budget || g_.values.size() + slots > budget)
        return Fail(at, fmt::format("{} slots declared, more than a stream of {} bytes can hold", slots,
                                    bytes_.size()));
    first = std::uint32_t(g_.values.size());
    g_.values.resize(g_.values.size() + slots);
    return true;
}

// Registers the id and appends an object with only its kind, id and offset set. The caller fills
// in info, first and count, and must look the object up again by index, as the push may move the
// others.
bool Parser::NewObject(std::int32_t id, std::size_t at, Object::Kind kind, std::uint32_t& index) {
    index = std::uint32_t(g_.objects.size());
    if (!AddId(id, index)) return Fail(at, fmt::format("object id {} defined twice", id));
    Object o;
    o.kind = kind;
    o.id = id;
    o.offset = std::uint32_t(at);
    g_.objects.push_back(std::move(o));
    return true;
}

// Ids with a magnitude below the stream's size plus 64 go to a table, split by sign; the rest go
// to the map. For a 100-byte stream, 163 lands in positiveIds_, -5 in negativeIds_[5] and 164 in
// otherIds_. The limit stops one huge id from forcing a huge table. It returns false for an id
// already present.
bool Parser::AddId(std::int32_t id, std::uint32_t index) {
    // Widened before negating, since the lowest 32-bit value has no positive counterpart in 32
    // bits.
    std::int64_t key = id >= 0 ? std::int64_t(id) : -std::int64_t(id);
    auto& table = id >= 0 ? positiveIds_ : negativeIds_;
    if (key < std::int64_t(bytes_.size()) + 64) {
        if (std::size_t(key) >= table.size())
            table.resize(std::max<std::size_t>(std::size_t(key) + 1, table.size() * 2), kNoObject);
        if (table[key] != kNoObject) return false;
        table[key] = index;
        return true;
    }
    return otherIds_.emplace(id, index).second;
}

// Must choose between table and map by the same limit as AddId(), or stored ids would not be
// found. The pointer is good only until the next AddId(); Run() calls this once all records are
// read.
const std::uint32_t* Parser::FindId(std::int32_t id) const {
    std::int64_t key = id >= 0 ? std::int64_t(id) : -std::int64_t(id);
    const auto& table = id >= 0 ? positiveIds_ : negativeIds_;
    if (key < std::int64_t(bytes_.size()) + 64) {
        return std::size_t(key) < table.size() && table[key] != kNoObject ? &table[key] : nullptr;
    }
    auto it = otherIds_.find(id);
    return it == otherIds_.end() ? nullptr : &it->second;
}

bool Parser::Library(std::size_t at) {
    // Qualified because the member function Library hides the type's name inside this class.
    serial::Library lib;
    if (!Int(lib.id) || !String(lib.name)) return false;
    // The map entry takes the index the library gets from the push below, so the two must stay
    // together.
    if (!libraryIds_.emplace(lib.id, std::uint32_t(g_.libraries.size())).second)
        return Fail(at, fmt::format("library id {} declared twice", lib.id));
    g_.libraries.push_back(std::move(lib));
    return true;
}

// Reads a class instance's header, either with its own layout or, for ClassWithId, with the layout
// of an earlier one. Member values are not read here: the pushed frame makes FillSlot() take them
// next.
bool Parser::ClassRecord(RecordType type, std::size_t at, std::uint32_t& index) {
    std::int32_t id;
    if (!Int(id)) return false;
    std::uint32_t cls;
    if (type == RecordType::ClassWithId) {
        std::int32_t meta;
        std::size_t metaAt = pos_;
        if (!Int(meta)) return false;
        // Only records that carried a full layout are in classIds_, so the id of another
        // ClassWithId object is not accepted here.
        auto it = classIds_.find(meta);
        if (it == classIds_.end())
            return Fail(metaAt, fmt::format("ClassWithId refers to {}, which is no earlier class", meta));
        cls = it->second;
    } else if (type == RecordType::ClassWithMembersAndTypes ||
               type == RecordType::SystemClassWithMembersAndTypes) {
        ClassInfo info;
        std::int32_t count;
        if (!String(info.name) || !Count(count, "member count")) return false;
        // Each member needs at least one byte for its name's length, so a larger count cannot be
        // true. This bounds the two resizes below.
        if (std::size_t(count) > Left()) return Fail(at, fmt::format("{} members declared", count));
        info.memberNames.resize(count);
        info.memberTypes.resize(count);
        for (auto& n : info.memberNames)
            if (!String(n)) return false;
        // The stream lists the type codes of all members first and their details afterwards, so
        // this takes two loops. For an Int32 and a string member the bytes are 00 01 and then 08.
        for (auto& t : info.memberTypes) {
            std::size_t tAt = pos_;
            std::uint8_t b;
            if (!Byte(b)) return false;
            if (b > 7) return Fail(tAt, fmt::format("binary type code {}", b));
            t.type = BinaryType(b);
        }
        for (auto& t : info.memberTypes)
            if (!TypeSpecInfo(t)) return false;
        if (type == RecordType::ClassWithMembersAndTypes) {
            std::size_t libAt = pos_;
            if (!Int(info.library)) return false;
            if (!libraryIds_.count(info.library))
                return Fail(libAt, fmt::format("library id {} was never declared", info.library));
        }
        cls = std::uint32_t(g_.classes.size());
        g_.classes.push_back(std::move(info));
        // A repeated id would overwrite the entry, but NewObject() below then rejects it and
        // parsing stops.
        classIds_[id] = cls;
    } else {
        return Fail(at, fmt::format("{} (members without types) is not supported", RecordName(type)));
    }
    if (!NewObject(id, at, Object::Kind::Class, index)) return false;
    std::uint32_t n = std::uint32_t(g_.classes[cls].memberNames.size());
    std::uint32_t first;
    if (!Reserve(n, at, first)) return false;
    Object& o = g_.objects[index];
    o.info = cls;
    o.first = first;
    o.count = n;
    // An object without members gets no frame, because FillSlot() would otherwise look up the type
    // of a member that does not exist.
    if (n) stack_.push_back({index, 0, false});
    return true;
}

// Reads an array's header, checks its size against several bounds and then makes its slots.
// Primitive elements are read here at once, while other elements are left to FillSlot() through a
// frame.
bool Parser::ArrayRecord(RecordType type, std::size_t at, std::uint32_t& index) {
    std::int32_t id;
    if (!Int(id)) return false;
    ArrayInfo a;
    a.record = type;
    std::size_t total = 0;
    if (type == RecordType::BinaryArray) {
        std::uint8_t shape;
        std::int32_t rank;
        std::size_t shapeAt = pos_;
        if (!Byte(shape)) return false;
        if (shape > 5) return Fail(shapeAt, fmt::format("array shape code {}", shape));
        a.shape = ArrayShape(shape);
        std::size_t rankAt = pos_;
        if (!Count(rank, "array rank")) return false;
        if (rank < 1 || rank > 32) return Fail(rankAt, fmt::format("array rank {}", rank));
        total = 1;
        // Multiplies the dimensions, so lengths 3 and 4 give 12 slots in one flat block. Checking
        // after each factor keeps the product small enough not to overflow on the next. A zero
        // length makes the whole array empty.
        for (std::int32_t i = 0; i < rank; ++i) {
            std::int32_t len;
            if (!Count(len, "array length")) return false;
            // Kept only for several dimensions; with one, the object's count already is the
            // length.
            if (rank > 1) a.lengths.push_back(len);
            total *= std::size_t(len);
            if (total > bytes_.size() * kSlotsPerByte + kSlotsSlack)
                return Fail(at, "array declares more elements than the stream can hold");
        }
        // The three shapes with offsets have the highest codes, so one comparison covers them.
        // Their lower bounds are read to move past them and are not stored.
        if (a.shape >= ArrayShape::SingleOffset) {
            for (std::int32_t i = 0; i < rank; ++i) {
                std::int32_t lower;
                if (!Int(lower)) return false;
            }
        }
        std::size_t tAt = pos_;
        std::uint8_t b;
        if (!Byte(b)) return false;
        if (b > 7) return Fail(tAt, fmt::format("binary type code {}", b));
        a.element.type = BinaryType(b);
        if (!TypeSpecInfo(a.element)) return false;
    } else {
        std::int32_t len;
        if (!Count(len, "array length")) return false;
        total = std::size_t(len);
        if (type == RecordType::ArraySinglePrimitive) {
            a.element.type = BinaryType::Primitive;
            std::size_t tAt = pos_;
            std::uint8_t c;
            if (!Byte(c)) return false;
            if (!IsPrimitiveCode(c))
                return Fail(tAt, fmt::format("primitive type code {} is not a value", c));
            a.element.primitive = PrimitiveType(c);
        } else {
            a.element.type = type == RecordType::ArraySingleString ? BinaryType::String : BinaryType::Object;
        }
    }
    // The bound applies to each array by itself, not to their sum. ParseGraph() passes SIZE_MAX,
    // so there this test never fires.
    if (total > maxElements_)
        return Fail(at, fmt::format("array of {} elements, past the reader's bound of {}", total, maxElements_));
    // Primitives take at least a byte each; that bounds the slots before they are made.
    if (a.element.type == BinaryType::Primitive) {
        // PrimitiveSize() gives 0 for Char and Decimal, which would divide by zero; they count as
        // one byte. With 10 bytes left, 10 / 4 = 2, so at most two Int32 elements pass. Dividing
        // also avoids an overflowing product.
        std::size_t size = std::max<std::size_t>(1, PrimitiveSize(a.element.primitive));
        if (total > Left() / size)
            return Fail(at, fmt::format("array of {} {} elements, {} bytes left", total,
                                        PrimitiveName(a.element.primitive), Left()));
    }
    if (!NewObject(id, at, Object::Kind::Array, index)) return false;
    std::uint32_t first;
    if (!Reserve(total, at, first)) return false;
    Object& o = g_.objects[index];
    o.info = std::uint32_t(g_.arrays.size());
    o.first = first;
    o.count = std::uint32_t(total);
    // Both values are copied out because a is moved from just below.
    bool primitive = a.element.type == BinaryType::Primitive;
    PrimitiveType t = a.element.primitive;
    g_.arrays.push_back(std::move(a));
    // Primitive elements stand packed without record bytes. Reading them adds no slots, so
    // g_.values stays in place during the loop.
    if (primitive) {
        for (std::size_t i = 0; i < total; ++i)
            if (!Primitive(t, g_.values[first + i])) return false;
    } else if (total) {
        stack_.push_back({index, 0, true});
    }
    return true;
}

// The object has no slots; its info is the index of its text in g_.texts.
bool Parser::StringRecord(std::size_t at, std::uint32_t& index) {
    std::int32_t id;
    std::string_view text;
    if (!Int(id) || !String(text)) return false;
    if (!NewObject(id, at, Object::Kind::String, index)) return false;
    g_.objects[index].info = std::uint32_t(g_.texts.size());
    g_.texts.push_back(text);
    return true;
}

// Reads the value of the next slot of the innermost object; may open a nested object.
bool Parser::FillSlot(Frame& frame) {
    const Object& owner = g_.objects[frame.object];
    std::uint32_t slot = owner.first + frame.next;
    std::uint32_t left = owner.count - frame.next;
    const TypeSpec& spec =
        frame.isArray ? g_.ArrayOf(owner).element : g_.ClassOf(owner).memberTypes[frame.next];
    // A member of primitive type has no record byte in front, so the value is read straight away.
    // Array frames never take this branch, as ArrayRecord() reads primitive elements itself.
    if (spec.type == BinaryType::Primitive) {
        ++frame.next;
        return Primitive(spec.primitive, g_.values[slot]);
    }
    // Repeats only after a library record, which may stand before a value without filling a slot.
    for (;;) {
        std::size_t at = pos_;
        std::uint8_t b;
        if (!Byte(b)) return false;
        RecordType type = RecordType(b);
        switch (type) {
            case RecordType::BinaryLibrary:
                if (!Library(at)) return false;
                continue;
            case RecordType::ObjectNull:
                // Nothing is written: the slot stays as Reserve() made it.
                ++frame.next;
                return true;
            case RecordType::ObjectNullMultiple256:
            case RecordType::ObjectNullMultiple: {
                std::uint32_t n;
                if (type == RecordType::ObjectNullMultiple256) {
                    std::uint8_t c;
                    if (!Byte(c)) return false;
                    n = c;
                } else {
                    std::int32_t c;
                    if (!Count(c, "null count")) return false;
                    n = std::uint32_t(c);
                }
                if (!frame.isArray) return Fail(at, "a run of nulls outside an array");
                // With 10 elements and next at 7, three are left: a run of 3 completes the array
                // and a run of 4 is an error. A run of 0 is refused because it would fill nothing.
                if (n == 0 || n > left)
                    return Fail(at, fmt::format("run of {} nulls where {} elements are left", n, left));
                frame.next += n;
                return true;
            }
            case RecordType::MemberReference: {
                std::int32_t id;
                if (!Int(id)) return false;
                // The slot itself is left untouched until Run() resolves the id.
                refs_.push_back({slot, id, at});
                ++frame.next;
                return true;
            }
            // A primitive in a slot not declared as primitive brings its own type code.
            case RecordType::MemberPrimitiveTyped: {
                std::size_t tAt = pos_;
                std::uint8_t c;
                if (!Byte(c)) return false;
                if (!IsPrimitiveCode(c))
                    return Fail(tAt, fmt::format("primitive type code {} is not a value", c));
                ++frame.next;
                return Primitive(PrimitiveType(c), g_.values[slot]);
            }
            case RecordType::BinaryObjectString:
            case RecordType::ClassWithId:
            case RecordType::SystemClassWithMembers:
            case RecordType::ClassWithMembers:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes:
            case RecordType::BinaryArray:
            case RecordType::ArraySinglePrimitive:
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString: {
                ++frame.next;  // the nested record may push a frame and reallocate the stack
                std::uint32_t index;
                // Codes 15 to 17 are the highest that reach this point, so the comparison picks
                // the three single-array records.
                bool ok = type == RecordType::BinaryObjectString ? StringRecord(at, index)
                          : (type == RecordType::BinaryArray || type >= RecordType::ArraySinglePrimitive)
                              ? ArrayRecord(type, at, index)
                              : ClassRecord(type, at, index);
                if (!ok) return false;
                // Looked up only now, since reading the nested record may have resized g_.values.
                // The nested object may still be unfilled, but its index is already final.
                Value& v = g_.values[slot];
                v.kind = Value::Kind::Object;
                v.object = index;
                return true;
            }
            default:
                return Fail(at, fmt::format("record type {} where a value of {} was expected", b,
                                            frame.isArray ? "an array element" : "a member"));
        }
    }
}

// Reads a record while no object is open. Objects made here belong to no slot, so their index is
// dropped; they are tied into the graph by id, as the root or through references. MessageEnd is
// accepted only here, so a stream cannot end with an object half filled.
bool Parser::TopLevel(bool& done) {
    std::size_t at = pos_;
    std::uint8_t b;
    if (!Byte(b)) return false;
    RecordType type = RecordType(b);
    std::uint32_t index;
    switch (type) {
        case RecordType::MessageEnd:
            done = true;
            return true;
        case RecordType::BinaryLibrary:
            return Library(at);
        case RecordType::BinaryObjectString:
            return StringRecord(at, index);
        case RecordType::ClassWithId:
        case RecordType::SystemClassWithMembers:
        case RecordType::ClassWithMembers:
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes:
            return ClassRecord(type, at, index);
        case RecordType::BinaryArray:
        case RecordType::ArraySinglePrimitive:
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString:
            return ArrayRecord(type, at, index);
        default:
            // Codes up to 17 are known, so the message can give the record's name; above that only
            // the number is shown.
            if (b <= 17) return Fail(at, fmt::format("{} record outside an object", RecordName(type)));
            return Fail(at, fmt::format("unknown record type {}", b));
    }
}

Status Parser::Run() {
    // These sizes are estimates to save reallocations, not limits.
    g_.objects.reserve(bytes_.size() / 24);
    g_.values.reserve(bytes_.size() / 6);
    std::uint8_t b;
    if (!Byte(b)) return status_;
    if (b != 0) {
        Fail(0, fmt::format("stream starts with record type {}, not a header", b));
        return status_;
    }
    std::int32_t headerId, major, minor;
    // After the record byte, the root id sits at offset 1, the header id at 5, the major version
    // at 9 and the minor at 13. The fixed offsets in the error messages rely on this layout.
    if (!Int(g_.rootId) || !Int(headerId) || !Int(major) || !Int(minor)) return status_;
    if (major != 1 || minor != 0) {
        Fail(9, fmt::format("format version {}.{}", major, minor));
        return status_;
    }
    bool done = false;
    while (!done) {
        // Open objects come first: their values follow directly in the stream, so a top-level
        // record can be read only once the stack is empty.
        if (!stack_.empty()) {
            if (!FillSlot(stack_.back())) return status_;
            // A nested record may have pushed a frame; finished frames leave once they are on top.
            while (!stack_.empty() && stack_.back().next >= g_.objects[stack_.back().object].count)
                stack_.pop_back();
            continue;
        }
        if (!TopLevel(done)) return status_;
    }
    // All objects are known by now, so forward and backward references resolve alike.
    for (const PendingRef& r : refs_) {
        const std::uint32_t* found = FindId(r.id);
        if (!found) {
            Fail(r.offset, fmt::format("reference to object id {}, which the stream never defines", r.id));
            return status_;
        }
        Value& v = g_.values[r.value];
        v.kind = Value::Kind::Object;
        v.object = *found;
    }
    const std::uint32_t* root = FindId(g_.rootId);
    if (!root) {
        Fail(1, fmt::format("root object id {} is never defined", g_.rootId));
        return status_;
    }
    g_.root = *root;
    // The position just after MessageEnd. Bytes beyond it are not looked at, so a caller can tell
    // from this where the message stopped.
    g_.end = pos_;
    // Marks the root and each object that a slot points to. This must follow the resolving of
    // references, or objects reached only by id would seem unused.
    std::vector<std::uint8_t> referenced(g_.objects.size(), 0);
    referenced[g_.root] = 1;
    for (const Value& v : g_.values)
        if (v.kind == Value::Kind::Object) referenced[v.object] = 1;
    for (std::size_t i = 0; i < referenced.size(); ++i) {
        if (!referenced[i]) {
            const Object& o = g_.objects[i];
            Fail(o.offset, fmt::format("object id {} is referenced by nothing", o.id));
            return status_;
        }
    }
    // No failure was recorded on this path, so the status is still the empty, successful one.
    return status_;
}

}  // namespace

// Searches linearly by id and gives an empty view when no library has it.
std::string_view Graph::LibraryName(std::int32_t id) const {
    for (const Library& l : libraries)
        if (l.id == id) return l.name;
    return {};
}

Status ParseGraph(std::span<const std::uint8_t> bytes, Graph& out) {
    return ParseGraphBounded(bytes, out, SIZE_MAX);
}

Status ParseGraphBounded(std::span<const std::uint8_t> bytes, Graph& out, std::size_t maxElements) {
    // Clears what an earlier parse left, since the parser only appends. After a failure the graph
    // holds whatever was read up to that point, so callers should check the status before using
    // it.
    out = Graph{};
    Parser p(bytes, out, maxElements);
    return p.Run();
}

}  // namespace engine::serial
