// Record output for the graph writer: metadata once per class, strings once per text, objects in queue order.
#include "engine/serial/ObjectWriter.h"

#include <atomic>

namespace engine::serial {

namespace {
// One counter serves all ClassMeta objects, and being atomic it gives each a distinct slot even
// when they are built on different threads. BeginClass uses the slot as an index.
std::atomic<std::uint32_t> gNextSlot{0};
}

ClassMeta::ClassMeta(std::string name_, std::string library_, std::vector<MemberMeta> members_)
    : name(std::move(name_)), library(std::move(library_)), members(std::move(members_)), slot(gNextSlot++) {}

// The byte length goes first, seven bits at a time from the low end, with the high bit set while
// more follow: 300 becomes AC 02. The loop tests at its end so that an empty string still gets its
// zero byte.
void ObjectWriter::Text(std::string_view s) {
    std::size_t n = s.size();
    do {
        std::uint8_t b = n & 0x7F;
        n >>= 7;
        if (n) b |= 0x80;
        U8(b);
    } while (n);
    Bytes(s.data(), s.size());
}

// Encodes one UTF-16 unit in one to three bytes; 0x20AC becomes E2 82 AC.
void ObjectWriter::Char(char16_t c) {
    if (c >= 0xD800 && c <= 0xDFFF) c = 0xFFFD;  // half a surrogate pair has no UTF-8 form
    if (c < 0x80) {
        U8(std::uint8_t(c));
    } else if (c < 0x800) {
        U8(std::uint8_t(0xC0 | (c >> 6)));
        U8(std::uint8_t(0x80 | (c & 0x3F)));
    } else {
        U8(std::uint8_t(0xE0 | (c >> 12)));
        U8(std::uint8_t(0x80 | ((c >> 6) & 0x3F)));
        U8(std::uint8_t(0x80 | (c & 0x3F)));
    }
}

// The first request for a library writes a whole record, so it must not happen once another record
// has been started.
std::int32_t ObjectWriter::LibraryId(std::string_view library) {
    auto it = libraries_.find(library);
    if (it != libraries_.end()) return it->second;
    std::int32_t id = NewId();
    libraries_.emplace(library, id);
    U8(std::uint8_t(RecordType::BinaryLibrary));
    I32(id);
    Text(library);
    return id;
}

void ObjectWriter::TypeInfo(const MemberMeta& m) {
    switch (m.type) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
            U8(std::uint8_t(m.primitive));
            break;
        case BinaryType::SystemClass:
            Text(m.className);
            break;
        case BinaryType::Class:
            Text(m.className);
            // Only a lookup, since the class record is already half written here; BeginClass runs
            // EnsureLibrary over the members beforehand.
            I32(libraries_.at(m.library));
            break;
        default:
            break;
    }
}

void ObjectWriter::BeginClass(std::int32_t id, const ClassMeta& meta) {
    if (meta.slot >= metaIds_.size()) metaIds_.resize(meta.slot + 64, 0);
    // Zero means this writer has not yet described the class, so an object id must never be 0.
    if (std::int32_t metaId = metaIds_[meta.slot]) {
        U8(std::uint8_t(RecordType::ClassWithId));
        I32(id);
        I32(metaId);
        return;
    }
    // The first object's own id serves as the metadata id that later objects of the class refer
    // to.
    metaIds_[meta.slot] = id;
    std::int32_t lib = meta.library.empty() ? 0 : LibraryId(meta.library);
    for (const MemberMeta& m : meta.members) EnsureLibrary(m);
    U8(std::uint8_t(meta.library.empty() ? RecordType::SystemClassWithMembersAndTypes
                                         : RecordType::ClassWithMembersAndTypes));
    I32(id);
    Text(meta.name);
    I32(std::int32_t(meta.members.size()));
    for (const MemberMeta& m : meta.members) Text(m.name);
    // The layout is by column: all names, then all type bytes, then the extra type details, so
    // these loops cannot be merged.
    for (const MemberMeta& m : meta.members) U8(std::uint8_t(m.type));
    for (const MemberMeta& m : meta.members) TypeInfo(m);
    if (lib) I32(lib);
}

void ObjectWriter::String(std::string_view s) {
    // The parameter is only a view, so repaired_ keeps the new text alive. Repairing before the
    // lookup lets inputs that end up equal share one record.
    if (!IsValidUtf8(s)) s = repaired_.emplace_back(ToValidUtf8(s));
    auto [it, fresh] = strings_.try_emplace(s, 0);
    if (!fresh) {
        SeenReference(it->second);
        return;
    }
    it->second = NewId();
    U8(std::uint8_t(RecordType::BinaryObjectString));
    I32(it->second);
    Text(s);
}

void ObjectWriter::Nulls(std::uint32_t n) {
    if (n == 0) return;
    if (n == 1) {
        Null();
    } else if (n < 256) {
        // The short form holds the count in one byte: 255 nulls still fit, 256 take the longer
        // record.
        U8(std::uint8_t(RecordType::ObjectNullMultiple256));
        U8(std::uint8_t(n));
    } else {
        U8(std::uint8_t(RecordType::ObjectNullMultiple));
        I32(std::int32_t(n));
    }
}

// Writes a reference to an object that does not exist yet and queues it for Run. The queued object
// pointer is null, so fn must find its data without it. Later calls with the same key reuse the
// id, and their fn is ignored.
void ObjectWriter::SharedReference(const std::string& key, WriteFn fn) {
    auto [it, fresh] = shared_.try_emplace(key, 0);
    if (!fresh) {
        SeenReference(it->second);
        return;
    }
    it->second = NewId();
    U8(std::uint8_t(RecordType::MemberReference));
    I32(it->second);
    queue_.push_back({it->second, nullptr, fn});
}

void ObjectWriter::Run(const void* root, WriteFn rootFn) {
    used_ = out_.size();
    std::int32_t rootId = NewId();
    U8(std::uint8_t(RecordType::SerializedStreamHeader));
    I32(rootId);
    I32(-1);
    I32(1);
    I32(0);
    rootFn(*this, rootId, root);
    // A callback may queue more objects, so the size is read again each round, and the entry is
    // copied because growth of the queue could move it.
    for (std::size_t i = 0; i < queue_.size(); ++i) {
        Pending p = queue_[i];
        p.fn(*this, p.id, p.object);
    }
    U8(std::uint8_t(RecordType::MessageEnd));
    // Cuts the buffer back to the bytes in use, which started from its size on entry, so earlier
    // content stays in front.
    out_.resize(used_);
}

}  // namespace engine::serial
