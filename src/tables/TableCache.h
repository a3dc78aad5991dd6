// The binary table cache: the rows of every table as the JSON load left them, written after a load so that
// the next start reads them back without parsing. The JSON stays the source: the cache names the stamp of
// each table's bundle, the layout of every row type and its own format version, carries a checksum, and
// is read only when all of them still match.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tables/TableColumns.h"
#include "tables/TableSource.h"

namespace tables {

// Bump when the byte layout of the cache changes.
constexpr std::uint32_t kTableCacheVersion = 1;

class CacheWriter {
public:
    void U8(std::uint8_t v) { out.push_back(char(v)); }
    void U32(std::uint32_t v) { Raw(&v, 4); }
    void U64(std::uint64_t v) { Raw(&v, 8); }
    void Raw(const void* p, size_t n) { out.append(static_cast<const char*>(p), n); }
    void Str(std::string_view s) {
        U32(std::uint32_t(s.size()));
        out.append(s);
    }
    std::string out;
};

// A cursor over cache bytes, which come from a file anyone can change: every read checks what is left and
// fails sticky.
class CacheReader {
public:
    CacheReader(const char* data, size_t size) : p_(data), end_(data + size) {}
    bool ok() const { return ok_; }
    size_t left() const { return size_t(end_ - p_); }
    bool Raw(void* out, size_t n) {
        if (!Take(n)) return false;
        std::memcpy(out, p_ - n, n);
        return true;
    }
    std::uint8_t U8() {
        std::uint8_t v = 0;
        Raw(&v, 1);
        return v;
    }
    std::uint32_t U32() {
        std::uint32_t v = 0;
        Raw(&v, 4);
        return v;
    }
    std::uint64_t U64() {
        std::uint64_t v = 0;
        Raw(&v, 8);
        return v;
    }
    // `n` bytes where they lie; nothing when fewer are left.
    const char* Bytes(size_t n) {
        if (!Take(n)) return nullptr;
        return p_ - n;
    }
    std::string_view Str() {
        const std::uint32_t n = U32();
        if (!Take(n)) return {};
        return {p_ - n, n};
    }
    // A count of items that take at least `itemBytes` each: refused when the bytes left cannot hold it.
    bool Count(std::uint32_t& n, size_t itemBytes) {
        n = U32();
        if (ok_ && size_t(n) * itemBytes > left()) ok_ = false;
        return ok_;
    }
    bool Fail() { return ok_ = false; }

private:
    bool Take(size_t n) {
        if (!ok_ || n > left()) return ok_ = false;
        p_ += n;
        return true;
    }
    const char* p_;
    const char* end_;
    bool ok_ = true;
};

void EncodeRow(CacheWriter& w, const ColumnSet& set, const void* row);
// Reads row `rowIndex` (-1: the one object); its number arrays go to `arrays`, to be laid out once the
// whole table is read.
bool DecodeRow(CacheReader& r, const ColumnSet& set, void* row, ArrayGatherer& arrays, std::int32_t rowIndex);
bool DecodeObject(CacheReader& r, const ColumnSet& set, void* object, ArrayStore& arrays);
// The gatherer the decoding thread reuses from table to table.
ArrayGatherer& DecodeGatherer();

template <class Base, class Row>
void EncodeRows(CacheWriter& w, const ColumnSet& set, const std::vector<Row>& rows) {
    w.U32(std::uint32_t(rows.size()));
    for (const Row& row : rows) EncodeRow(w, set, static_cast<const Base*>(&row));
}

template <class Base, class Row>
bool DecodeRows(CacheReader& r, const ColumnSet& set, std::vector<Row>& rows, ArrayStore& arrays) {
    std::uint32_t n = 0;
    // Every column takes at least a byte.
    if (!r.Count(n, size_t(std::max(set.count, 1)))) return false;
    rows.clear();
    rows.resize(n);
    ArrayGatherer& gather = DecodeGatherer();
    gather.Clear();
    bool ok = true;
    for (std::uint32_t i = 0; i < n && ok; ++i)
        ok = DecodeRow(r, set, static_cast<Base*>(&rows[i]), gather, std::int32_t(i));
    arrays = gather.Lay([&rows](std::int32_t i) -> void* { return static_cast<Base*>(&rows[size_t(i)]); });
    return ok;
}

// A hash of every table's asset name, columns and column types in load order: a cache written by a build
// whose rows differ is not read.
std::uint64_t TableLayoutHash();

// Reads every table from the cache at `file` when its version, layout, checksum and each table's stamp
// (`source.Stamp`) match; false (with every table empty, and why in `why`) otherwise.
bool LoadTableCache(const std::filesystem::path& file, TableSource& source, std::string& why);
// Writes the rows now loaded into the cache at `file`, replacing it whole; false when the source has no
// stamp for a bundle or the file cannot be written.
bool WriteTableCache(const std::filesystem::path& file, TableSource& source, std::string& why);

}  // namespace tables
