// The byte side of writing a graph: records, ids, class metadata, libraries and the queue of objects.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/serial/Format.h"

namespace engine::serial {

// A member's declared type as it appears in a class record.
struct MemberMeta {
    std::string name;
    BinaryType type = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::None;
    std::string className;
    std::string library;  // for Class
};

// A class's metadata, written in full once per stream and by id after that.
struct ClassMeta {
    std::string name;
    std::string library;  // empty for system classes
    std::vector<MemberMeta> members;
    std::uint32_t slot;  // process-wide index, so that a writer finds its metadata id without hashing

    ClassMeta(std::string name, std::string library, std::vector<MemberMeta> members);
};

class ObjectWriter {
public:
    using WriteFn = void (*)(ObjectWriter&, std::int32_t id, const void* object);

    explicit ObjectWriter(std::vector<std::uint8_t>& out) : out_(out) {}

    // Writes the header, the root and every queued object, then MessageEnd.
    void Run(const void* root, WriteFn rootFn);

    void U8(std::uint8_t b) { *Grow(1) = b; }
    template <class T>
    void Raw(const T& v) {
        std::memcpy(Grow(sizeof(T)), &v, sizeof(T));
    }
    void Bytes(const void* p, std::size_t n) {
        if (n) std::memcpy(Grow(n), p, n);
    }
    void I32(std::int32_t v) { Raw(v); }
    void Text(std::string_view s);  // length-prefixed
    void Char(char16_t c);

    std::int32_t NewId() {
        lastId_ = nextId_;
        return nextId_++;
    }
    // Opens a class record: its full metadata the first time, ClassWithId afterwards. Members follow.
    void BeginClass(std::int32_t id, const ClassMeta& meta);
    // A member or element that is a string: written once, referenced afterwards. Text that is not UTF-8 is
    // repaired, so that a save we write is always one we can read.
    void String(std::string_view s);
    void Null() { U8(std::uint8_t(RecordType::ObjectNull)); }
    void Nulls(std::uint32_t n);
    // A member or element that refers to an object written later, from the queue.
    void Reference(const void* object, WriteFn fn) {
        std::int32_t id = NewId();
        U8(std::uint8_t(RecordType::MemberReference));
        I32(id);
        queue_.push_back({id, object, fn});
    }
    // A comparer or another object that every owner shares: written once.
    void SharedReference(const std::string& key, WriteFn fn);
    // Declares the library (once) and returns its id.
    std::int32_t LibraryId(std::string_view library);
    // Declares libraries that an array's element type needs before the array record.
    void EnsureLibrary(const MemberMeta& m) {
        if (m.type == BinaryType::Class) LibraryId(m.library);
    }
    void TypeInfo(const MemberMeta& m);

private:
    // The buffer grows in large steps and is cut to size at the end, so that appends do not zero-fill.
    std::uint8_t* Grow(std::size_t n) {
        if (used_ + n > out_.size()) out_.resize(std::max({out_.size() * 2, used_ + n, std::size_t(4096)}));
        std::uint8_t* p = out_.data() + used_;
        used_ += n;
        return p;
    }
    struct Pending {
        std::int32_t id;
        const void* object;
        WriteFn fn;
    };
    std::vector<std::uint8_t>& out_;
    std::size_t used_ = 0;
    // BinaryFormatter's id generator remembers the last object it was asked about; asking again about an
    // earlier one costs an id. Mirroring that keeps our ids, and so our bytes, equal to its own.
    void Seen(std::int32_t id) {
        if (id != lastId_) ++nextId_;
        lastId_ = id;
    }
    // A reference to an object written before (or queued): the id counts as asked about again.
    void SeenReference(std::int32_t id) {
        Seen(id);
        U8(std::uint8_t(RecordType::MemberReference));
        I32(id);
    }
    std::int32_t nextId_ = 1;
    std::int32_t lastId_ = 0;
    std::vector<std::int32_t> metaIds_;  // by ClassMeta::slot; 0 = not yet written
    std::unordered_map<std::string_view, std::int32_t> libraries_;
    // Keyed by the text of the graph being written (or of `repaired_`), which outlives the writer.
    std::unordered_map<std::string_view, std::int32_t> strings_;
    std::deque<std::string> repaired_;
    std::unordered_map<std::string, std::int32_t> shared_;
    std::vector<Pending> queue_;
};

}  // namespace engine::serial
