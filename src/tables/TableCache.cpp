// Reading and writing the binary table cache.
#include "tables/TableCache.h"

#include <cstdio>
#include <limits>
#include <system_error>

#include <unistd.h>

#include "engine/assets/BundleFile.h"
#include "tables/TableRegistry.h"

namespace tables {
namespace {

// Packs the rows of all tables into one checksummed byte image and reads them back. Both ways
// follow LoadOrder(): WriteTableCache stores asset name, bundle stamp and encoded rows table by
// table, and LoadTableCache compares everything that can be compared before it decodes a row. The
// bytes carry no column names or types, so EncodeRow and DecodeRow must agree case by case, and
// TableLayoutHash ties the file to the column list. Numbers are stored in the machine's own byte
// order. Number arrays pass through a per-thread ArrayGatherer and end up in one block a table.
constexpr char kMagic[4] = {'Q', 'M', 'T', 'C'};

// A tag byte picks the form: 0 for a value that fits int64, 1 for decimal text. So 5 takes 1 + 8 =
// 9 bytes, while 10^20 takes 1 + 4 + 21 = 26.
void EncodeBig(CacheWriter& w, const BigInt& v) {
    if (v >= std::numeric_limits<std::int64_t>::min() && v <= std::numeric_limits<std::int64_t>::max()) {
        w.U8(0);
        w.U64(std::uint64_t(static_cast<std::int64_t>(v)));
    } else {
        w.U8(1);
        w.Str(v.str());
    }
}

// Reads what EncodeBig wrote. A tag other than 0 or 1 fails the reader, which then stays failed
// for the rest of the table.
bool DecodeBig(CacheReader& r, BigInt& v) {
    const std::uint8_t tag = r.U8();
    if (tag == 0) {
        v = static_cast<std::int64_t>(r.U64());
        return r.ok();
    }
    if (tag != 1) return r.Fail();
    std::string_view digits = r.Str();
    if (!r.ok() || digits.empty()) return r.Fail();
    // Characters are checked before the BigInt constructor sees them, because it throws on text it
    // cannot parse, while this reader reports failure by its return value.
    for (size_t i = digits[0] == '-' ? 1 : 0; i < digits.size(); ++i)
        if (digits[i] < '0' || digits[i] > '9') return r.Fail();
    v = BigInt(std::string(digits));
    return true;
}

// The presence byte keeps a null array apart from an empty one: null is the single byte 0, empty
// is the byte 1 and a count of 0.
template <class T>
void EncodeNumbers(CacheWriter& w, const NumberArray<T>& list) {
    w.U8(list ? 1 : 0);
    if (!list) return;
    w.U32(std::uint32_t(list->size()));
    w.Raw(list->data(), list->size() * sizeof(T));
}

// The row's member is not touched here. The numbers go to the gatherer with a note of row and
// offset, and the member is pointed at them when the block is laid out.
bool DecodeNumbers(CacheReader& r, ArrayGatherer& arrays, std::int32_t row, const Column& c, bool isFloat) {
    const std::uint8_t present = r.U8();
    if (present > 1) return r.Fail();
    const auto offset = static_cast<std::uint32_t>(c.offset);
    const std::uint32_t start = arrays.Start();
    if (!present) {
        // A null is recorded too, so that Lay resets a member that still holds an array from
        // before.
        arrays.End(row, offset, start,
                   isFloat ? ArrayGatherer::Kind::NullFloat : ArrayGatherer::Kind::NullInt);
        return r.ok();
    }
    std::uint32_t n = 0;
    // The count is held against the bytes left before anything is allocated, so a damaged count
    // cannot ask for gigabytes.
    if (!r.Count(n, 4)) return false;
    const char* bytes = r.Bytes(size_t(n) * 4);
    if (!bytes) return false;
    arrays.Append(bytes, n);
    arrays.End(row, offset, start, isFloat ? ArrayGatherer::Kind::Float : ArrayGatherer::Kind::Int);
    return true;
}

// Reads the whole file in one call. An empty file succeeds with an empty string, which
// LoadTableCache then refuses by its size.
bool ReadFile(const std::filesystem::path& file, std::string& out) {
    std::FILE* f = std::fopen(file.c_str(), "rb");
    if (!f) return false;
    bool ok = std::fseek(f, 0, SEEK_END) == 0;
    const long size = ok ? std::ftell(f) : -1;
    ok = size >= 0 && std::fseek(f, 0, SEEK_SET) == 0;
    if (ok) {
        out.resize(size_t(size));
        ok = std::fread(out.data(), 1, out.size(), f) == out.size();
    }
    std::fclose(f);
    return ok;
}

}  // namespace

// Writes the columns in set order with nothing between them. A new ColumnType needs a case here
// and a matching one in DecodeRow, and a changed byte form needs a new kTableCacheVersion, since
// the layout hash sees only names and types.
void EncodeRow(CacheWriter& w, const ColumnSet& set, const void* row) {
    for (int k = 0; k < set.count; ++k) {
        const Column& c = set.columns[k];
        switch (c.type) {
            case ColumnType::Int:
                w.U32(std::uint32_t(Field<int32_t>(c, row)));
                break;
            case ColumnType::Long:
                w.U64(std::uint64_t(Field<int64_t>(c, row)));
                break;
            case ColumnType::Float:
                w.Raw(&Field<float>(c, row), 4);
                break;
            case ColumnType::BigInt:
                EncodeBig(w, Field<BigInt>(c, row));
                break;
            case ColumnType::String: {
                const OptString& s = Field<OptString>(c, row);
                w.U8(s ? 1 : 0);
                if (s) w.Str(*s);
                break;
            }
            case ColumnType::TextKey:
            case ColumnType::IntArray:
                EncodeNumbers(w, Field<IntList>(c, row));
                break;
            case ColumnType::FloatArray:
                EncodeNumbers(w, Field<FloatList>(c, row));
                break;
            case ColumnType::BigIntArray: {
                const BigIntList& list = Field<BigIntList>(c, row);
                w.U8(list ? 1 : 0);
                if (!list) break;
                w.U32(std::uint32_t(list->size()));
                for (const BigInt& v : *list) EncodeBig(w, v);
                break;
            }
            case ColumnType::StringArray: {
                const StringList& list = Field<StringList>(c, row);
                w.U8(list ? 1 : 0);
                if (!list) break;
                w.U32(std::uint32_t(list->size()));
                for (const std::string& s : *list) w.Str(s);
                break;
            }
        }
    }
}

// One gatherer a thread keeps its capacity between tables and needs no lock. It serves one table
// at a time: its user clears it, fills it and lays it out before the next begins.
ArrayGatherer& DecodeGatherer() {
    thread_local ArrayGatherer gather;
    return gather;
}

// Decodes a table that is one object rather than rows. The row index -1 is a placeholder, as the
// lambda given to Lay returns the object for every index.
bool DecodeObject(CacheReader& r, const ColumnSet& set, void* object, ArrayStore& arrays) {
    ArrayGatherer& gather = DecodeGatherer();
    gather.Clear();
    const bool ok = DecodeRow(r, set, object, gather, -1);
    arrays = gather.Lay([object](std::int32_t) { return object; });
    return ok;
}

bool DecodeRow(CacheReader& r, const ColumnSet& set, void* row, ArrayGatherer& arrays,
               std::int32_t rowIndex) {
    // Results of the single reads are mostly ignored here: a failure sticks in the reader, ends
    // the loop before the next column and comes back through r.ok().
    for (int k = 0; k < set.count && r.ok(); ++k) {
        const Column& c = set.columns[k];
        switch (c.type) {
            case ColumnType::Int:
                Field<int32_t>(c, row) = static_cast<int32_t>(r.U32());
                break;
            case ColumnType::Long:
                Field<int64_t>(c, row) = static_cast<int64_t>(r.U64());
                break;
            case ColumnType::Float:
                r.Raw(&Field<float>(c, row), 4);
                break;
            case ColumnType::BigInt:
                DecodeBig(r, Field<BigInt>(c, row));
                break;
            case ColumnType::String: {
                OptString& s = Field<OptString>(c, row);
                const std::uint8_t present = r.U8();
                if (present > 1) return r.Fail();
                if (present)
                    s.emplace(r.Str());
                else
                    s.reset();
                break;
            }
            case ColumnType::TextKey:
            case ColumnType::IntArray:
                DecodeNumbers(r, arrays, rowIndex, c, false);
                break;
            case ColumnType::FloatArray:
                DecodeNumbers(r, arrays, rowIndex, c, true);
                break;
            case ColumnType::BigIntArray: {
                BigIntList& list = Field<BigIntList>(c, row);
                const std::uint8_t present = r.U8();
                if (present > 1) return r.Fail();
                list.reset();
                if (!present) break;
                std::uint32_t n = 0;
                // 9 bytes is the least a big integer takes, a tag and an int64. The text form is
                // longer, as numbers outside int64 have at least 19 digits.
                if (!r.Count(n, 9)) return false;
                list.emplace(n);
                for (BigInt& v : *list)
                    if (!DecodeBig(r, v)) return false;
                break;
            }
            case ColumnType::StringArray: {
                StringList& list = Field<StringList>(c, row);
                const std::uint8_t present = r.U8();
                if (present > 1) return r.Fail();
                list.reset();
                if (!present) break;
                std::uint32_t n = 0;
                if (!r.Count(n, 4)) return false;
                list.emplace();
                list->reserve(n);
                for (std::uint32_t i = 0; i < n && r.ok(); ++i) list->emplace_back(r.Str());
                break;
            }
        }
    }
    return r.ok();
}

// Worked out once, on first use. Reordering tables, or renaming, moving or retyping a column,
// changes the value and makes older caches unreadable.
std::uint64_t TableLayoutHash() {
    static const std::uint64_t hash = [] {
        std::uint64_t h = 14695981039346656037ull;
        auto mix = [&h](std::string_view s) {
            for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
            // Closes each name with a byte of its own, so that "ab" then "c" does not hash like
            // "a" then "bc".
            h = (h ^ 0xFF) * 1099511628211ull;
        };
        for (const TableAsset* t : LoadOrder()) {
            mix(t->asset);
            if (!t->columns) continue;
            for (int k = 0; k < t->columns->count; ++k) {
                mix(t->columns->columns[k].name);
                mix(ColumnTypeName(t->columns->columns[k].type));
            }
        }
        return h;
    }();
    return hash;
}

bool LoadTableCache(const std::filesystem::path& file, TableSource& source, std::string& why) {
    std::string bytes;
    if (!ReadFile(file, bytes)) {
        why = "no cache";
        return false;
    }
    // 24 bytes is the smallest frame: magic 4, version 4, layout hash 8, table count 4, checksum
    // 4. The test also keeps the size subtractions below from wrapping.
    if (bytes.size() < 24 || std::memcmp(bytes.data(), kMagic, 4) != 0) {
        why = "not a table cache";
        return false;
    }
    std::uint32_t stored = 0;
    std::memcpy(&stored, bytes.data() + bytes.size() - 4, 4);
    if (engine::assets::Crc32(bytes.data(), bytes.size() - 4) != stored) {
        why = "checksum mismatch";
        return false;
    }
    // The cursor skips the 4 magic bytes and stops before the 4 checksum bytes, hence 8 fewer, so
    // that left() is 0 after the last table.
    CacheReader r(bytes.data() + 4, bytes.size() - 8);
    if (r.U32() != kTableCacheVersion) {
        why = "format version differs";
        return false;
    }
    if (r.U64() != TableLayoutHash()) {
        why = "row layout differs";
        return false;
    }
    const std::vector<const TableAsset*>& order = LoadOrder();
    if (r.U32() != order.size()) {
        why = "table count differs";
        return false;
    }
    // Every stamp is compared before any row is read: a stale table costs no decoding.
    struct Part {
        const TableAsset* table;
        std::string_view payload;
    };
    // The payloads are views into `bytes`, which has to live until the last table is decoded.
    std::vector<Part> parts;
    parts.reserve(order.size());
    for (const TableAsset* t : order) {
        std::string_view asset = r.Str();
        std::string_view stamp = r.Str();
        std::string_view payload = r.Str();
        if (!r.ok()) {
            why = "truncated";
            return false;
        }
        if (asset != t->asset || !t->decode) {
            why = "table list differs";
            return false;
        }
        const std::string current = source.Stamp(BundleName(t->asset));
        // An empty stamp means that the source cannot tell the bundle's state, which counts as
        // changed.
        if (current.empty() || current != stamp) {
            why = "bundle " + BundleName(t->asset) + " changed";
            return false;
        }
        parts.push_back({t, payload});
    }
    if (r.left() != 0) {
        why = "stray bytes";
        return false;
    }
    for (const Part& part : parts) {
        CacheReader rows(part.payload.data(), part.payload.size());
        // A payload must be used up exactly: bytes left over mean that writer and reader disagree
        // on the rows.
        if (!part.table->decode(rows) || rows.left() != 0) {
            // Tables decoded before this one already hold cached rows, so all are cleared rather
            // than leaving a partial load.
            ClearAllTables();
            why = "rows of " + std::string(part.table->asset) + " are malformed";
            return false;
        }
    }
    return true;
}

bool WriteTableCache(const std::filesystem::path& file, TableSource& source, std::string& why) {
    CacheWriter w;
    w.Raw(kMagic, 4);
    w.U32(kTableCacheVersion);
    w.U64(TableLayoutHash());
    const std::vector<const TableAsset*>& order = LoadOrder();
    w.U32(std::uint32_t(order.size()));
    CacheWriter rows;
    for (const TableAsset* t : order) {
        const std::string stamp = source.Stamp(BundleName(t->asset));
        if (stamp.empty() || !t->encode) {
            why = "no stamp for bundle " + BundleName(t->asset);
            return false;
        }
        rows.out.clear();
        t->encode(rows);
        w.Str(t->asset);
        w.Str(stamp);
        w.Str(rows.out);
    }
    // The checksum covers everything before it, magic included, and must stay the last thing
    // appended.
    w.U32(engine::assets::Crc32(w.out.data(), w.out.size()));
    // Written aside and renamed over the old one, so that a reader never sees half a cache.
    std::filesystem::path temp = file;
    // The process id keeps two processes that write at once out of each other's temporary file. It
    // lies in the same directory as the target, which lets rename replace the old cache in one
    // step.
    temp += ".tmp" + std::to_string(::getpid());
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    bool ok = f && std::fwrite(w.out.data(), 1, w.out.size(), f) == w.out.size();
    // fclose flushes the buffered bytes, so a full disk may show only here. It runs even after a
    // short write, to release the handle.
    if (f) ok = std::fclose(f) == 0 && ok;
    std::error_code ec;
    if (ok) std::filesystem::rename(temp, file, ec);
    if (!ok || ec) {
        std::filesystem::remove(temp, ec);
        why = "cannot write " + file.string();
        return false;
    }
    return true;
}

}  // namespace tables
