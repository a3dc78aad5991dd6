// Writing and bounds-checked reading of bundle files.
#include "engine/assets/BundleFile.h"

#include <fmt/format.h>
#include <libdeflate.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace engine::assets {
namespace {

// Serialises named assets into one bundle file and reads them back, checking each layer.
// BundleWriter collects entries with their CRCs, then lays out prefix, header, index and data in
// that order. BundleReader::Open verifies the header, the index and each entry's range before it
// returns a reader; Find then picks an entry and Read copies its bytes and compares their CRC.
// After Open, either held_ contains everything behind the prefix and the descriptor is closed, or
// held_ is empty and Read goes to the file.
void put8(std::vector<std::uint8_t>& out, std::uint8_t v) {
    out.push_back(v);
}
void put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    // Low byte first whatever the host's byte order: 0x1234 is stored as 34 12.
    for (int i = 0; i < 2; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void put64(std::vector<std::uint8_t>& out, std::uint64_t v) {
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void putBytes(std::vector<std::uint8_t>& out, std::string_view s) {
    out.insert(out.end(), s.begin(), s.end());
}

// A cursor over untrusted bytes: every read checks what is left and fails sticky.
class Cursor {
public:
    Cursor(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool ok() const { return ok_; }
    std::size_t left() const { return size_ - pos_; }
    std::uint64_t uint(int bytes) {
        // A failed read yields 0 and leaves ok_ false, so a caller can make a run of reads and
        // test ok() once at the end.
        if (!take(bytes)) return 0;
        std::uint64_t v = 0;
        // take() has already moved pos_, so the bytes just claimed start at pos_ - bytes; 34 12
        // comes back as 0x1234.
        for (int i = 0; i < bytes; ++i) v |= std::uint64_t(data_[pos_ - bytes + i]) << (8 * i);
        return v;
    }
    std::string text(std::size_t n) {
        if (!take(n)) return {};
        return std::string(reinterpret_cast<const char*>(data_ + pos_ - n), n);
    }

private:
    bool take(std::size_t n) {
        // The length is compared with what is left, not added to pos_, so a huge n cannot wrap
        // around. pos_ never passes size_, which keeps left() from wrapping too.
        if (!ok_ || n > left()) return ok_ = false;
        pos_ += n;
        return true;
    }
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
    bool ok_ = true;
};

// Folds only A to Z; other bytes, including those of accented UTF-8 letters, must be identical.
bool iequals(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

}  // namespace

// libdeflate's CRC-32 is the same CRC (zlib's, seeded the same way) and uses the processor's carry-less
// multiply where there is one: fonts make bundles of tens of megabytes, checked on every load.
std::uint32_t Crc32(const void* data, std::size_t size, std::uint32_t seed) {
    // Passing an earlier result as the seed continues it, so data hashed in two pieces gives the
    // same value as in one.
    return libdeflate_crc32(seed, data, size);
}

bool IndexEntry::Matches(std::string_view wanted) const {
    if (iequals(wanted, name)) return true;
    // The length test keeps both substr calls in range and fixes where to split: "cn.TXT" against
    // "CN" and ".txt" has 6 = 2 + 4 characters, so it is cut after 2 and no joined string is
    // built.
    return !ext.empty() && wanted.size() == name.size() + ext.size() &&
           iequals(wanted.substr(0, name.size()), name) && iequals(wanted.substr(name.size()), ext);
}

void BundleWriter::Add(std::string name, std::string ext, AssetType type, std::vector<std::uint8_t> bytes) {
    Pending p;
    p.entry.name = std::move(name);
    p.entry.ext = std::move(ext);
    p.entry.type = type;
    // Size and CRC have to be taken before the bytes are moved away below. The entry's offset
    // stays 0, since Write works out offsets from the order of the entries.
    p.entry.size = bytes.size();
    p.entry.crc = Crc32(bytes.data(), bytes.size());
    p.bytes = std::move(bytes);
    entries_.push_back(std::move(p));
}

void BundleWriter::Add(std::string name, std::string ext, AssetType type, std::string_view text) {
    Add(std::move(name), std::move(ext), type, std::vector<std::uint8_t>(text.begin(), text.end()));
}

bool BundleWriter::Write(const std::string& path, std::uint64_t prefixLength, std::string& error) const {
    std::vector<std::uint8_t> index;
    // Running start of each asset within the data: sizes 10 and 5 get offsets 0 and 10, and the
    // final 15 becomes the header's data size. This holds only while the data is written in the
    // same order as this loop.
    std::uint64_t offset = 0;
    for (const Pending& p : entries_) {
        const IndexEntry& e = p.entry;
        // The limits are those of the u16 and u8 length fields, and an empty name is refused
        // because Open rejects it. This happens before any file is created.
        if (e.name.empty() || e.name.size() > 0xFFFF || e.ext.size() > 0xFF) {
            error = fmt::format("{}: bad asset name '{}{}'", path, e.name, e.ext);
            return false;
        }
        put8(index, static_cast<std::uint8_t>(e.type));
        put16(index, static_cast<std::uint16_t>(e.name.size()));
        putBytes(index, e.name);
        put8(index, static_cast<std::uint8_t>(e.ext.size()));
        putBytes(index, e.ext);
        put64(index, offset);
        put64(index, e.size);
        put32(index, e.crc);
        offset += e.size;
    }
    std::vector<std::uint8_t> header;
    putBytes(header, std::string_view(kBundleMagic, 4));
    put32(header, kBundleVersion);
    put32(header, static_cast<std::uint32_t>(entries_.size()));
    put32(header, static_cast<std::uint32_t>(index.size()));
    put64(header, offset);
    put32(header, Crc32(index.data(), index.size()));
    // Must come last: it covers the 28 header bytes before it, including the index CRC, and brings
    // the header to 32 bytes.
    put32(header, Crc32(header.data(), header.size()));

    // Write to a temporary name first so that a failed write never leaves half a bundle behind.
    std::string temp = path + ".tmp";
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) {
        error = fmt::format("{}: cannot create: {}", path, std::strerror(errno));
        return false;
    }
    bool ok = true;
    std::vector<std::uint8_t> prefix(prefixLength);
    // Open skips the prefix without looking at its contents; only its length has to agree between
    // writer and reader.
    for (std::uint64_t i = 0; i < prefixLength; ++i) prefix[i] = static_cast<std::uint8_t>(0xA5 ^ (i * 31));
    auto write = [&](const void* data, std::size_t size) {
        // After one failure the remaining writes are skipped, so ok carries the result of the
        // whole sequence. Empty blocks are skipped as well.
        if (ok && size && std::fwrite(data, 1, size, f) != size) ok = false;
    };
    write(prefix.data(), prefix.size());
    write(header.data(), header.size());
    write(index.data(), index.size());
    for (const Pending& p : entries_) write(p.bytes.data(), p.bytes.size());
    // Closing flushes buffered bytes, so a full disk may show up only here; the result must be
    // known before the rename puts the file in place.
    if (std::fclose(f) != 0) ok = false;
    std::error_code ec;
    if (ok) std::filesystem::rename(temp, path, ec);
    if (!ok || ec) {
        std::filesystem::remove(temp, ec);
        error = fmt::format("{}: write failed", path);
        return false;
    }
    return true;
}

namespace {

// Reads `size` bytes at `offset`, through short reads and interruptions.
bool ReadAt(int fd, void* buffer, std::size_t size, std::uint64_t offset) {
    auto* p = static_cast<std::uint8_t*>(buffer);
    while (size > 0) {
        // pread takes its own position and leaves the descriptor's alone, so reads do not depend
        // on their order.
        ssize_t n = ::pread(fd, p, size, static_cast<off_t>(offset));
        if (n < 0 && errno == EINTR) continue;
        // Zero means the file ended before `size` bytes arrived, which counts as a failure just
        // like an error.
        if (n <= 0) return false;
        p += n;
        size -= static_cast<std::size_t>(n);
        offset += static_cast<std::uint64_t>(n);
    }
    return true;
}

// The first read of a bundle takes this much: the header, the index and, for the small bundles that
// tables, texts and most prefabs come in, every asset; such a file is closed at once.
constexpr std::uint64_t kFirstRead = 128 * 1024;

}  // namespace

BundleReader::~BundleReader() {
    // Also closes the descriptor for the early returns in Open, where the half-built reader is
    // destroyed. fd_ is -1 when the open failed or the file is held in memory.
    if (fd_ >= 0) ::close(fd_);
}

std::unique_ptr<BundleReader> BundleReader::Open(const std::string& path, std::uint64_t prefixLength,
                                                 std::string& error) {
    // The constructor is private, so make_unique cannot be used here.
    std::unique_ptr<BundleReader> r(new BundleReader);
    r->path_ = path;
    // An open, a status call and one read: the loader opens hundreds of bundles at start-up.
    r->fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (r->fd_ < 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            error = fmt::format("bundle {}: no such file", path);
        else
            error = fmt::format("bundle {}: cannot open: {}", path, std::strerror(errno));
        return nullptr;
    }
    struct stat status {};
    if (fstat(r->fd_, &status) != 0) {
        error = fmt::format("bundle {}: cannot read its size", path);
        return nullptr;
    }
    // Opening a directory for reading can succeed, so the kind of file is checked separately.
    if (!S_ISREG(status.st_mode)) {
        error = fmt::format("bundle {}: no such file", path);
        return nullptr;
    }
    const auto fileSize = static_cast<std::uint64_t>(status.st_size);
    // With a 32-byte prefix, a file under 64 bytes is refused here, so the header is complete in
    // the first read.
    if (fileSize < prefixLength + kBundleHeaderSize) {
        error = fmt::format("bundle {}: truncated: {} bytes, shorter than its header", path, fileSize);
        return nullptr;
    }
    const std::uint64_t afterPrefix = fileSize - prefixLength;
    std::vector<std::uint8_t>& first = r->held_;
    first.resize(static_cast<std::size_t>(std::min(afterPrefix, kFirstRead)));
    if (!ReadAt(r->fd_, first.data(), first.size(), prefixLength)) {
        error = fmt::format("bundle {}: cannot read its header", path);
        return nullptr;
    }
    const std::uint8_t* head = first.data();
    // Tested before the CRC so that a wrong prefix length is reported as such and not as a corrupt
    // header.
    if (std::memcmp(head, kBundleMagic, 4) != 0) {
        error = fmt::format("bundle {}: not a bundle (bad magic after a {}-byte prefix)", path, prefixLength);
        return nullptr;
    }
    Cursor h(head + 4, kBundleHeaderSize - 4);
    // These reads must follow the order in which Write puts the fields. They use up exactly the 28
    // bytes after the magic, so the cursor cannot run out.
    auto version = static_cast<std::uint32_t>(h.uint(4));
    auto count = static_cast<std::uint32_t>(h.uint(4));
    auto indexSize = static_cast<std::uint32_t>(h.uint(4));
    std::uint64_t dataSize = h.uint(8);
    auto indexCrc = static_cast<std::uint32_t>(h.uint(4));
    auto headerCrc = static_cast<std::uint32_t>(h.uint(4));
    // The header CRC excludes its own four bytes. Checking it before the version means a damaged
    // version field is reported as corruption, not as another format.
    if (headerCrc != Crc32(head, kBundleHeaderSize - 4)) {
        error = fmt::format("bundle {}: corrupt header", path);
        return nullptr;
    }
    if (version != kBundleVersion) {
        error =
            fmt::format("bundle {}: format version {} (this build reads {})", path, version, kBundleVersion);
        return nullptr;
    }
    std::uint64_t body = afterPrefix - kBundleHeaderSize;
    // Testing indexSize first keeps the subtraction from wrapping. The sizes must match exactly:
    // with a body of 1000 bytes and an index of 200, dataSize has to be 800, so both missing and
    // extra bytes are refused.
    if (indexSize > body || dataSize != body - indexSize) {
        error = fmt::format("bundle {}: truncated or padded: {} bytes after the header, expected {}", path,
                            body, std::uint64_t(indexSize) + dataSize);
        return nullptr;
    }
    // The index is in the first read unless it is very long.
    std::vector<std::uint8_t> longIndex;
    const std::uint8_t* index = first.data() + kBundleHeaderSize;
    if (kBundleHeaderSize + indexSize > first.size()) {
        longIndex.resize(indexSize);
        if (!ReadAt(r->fd_, longIndex.data(), indexSize, prefixLength + kBundleHeaderSize)) {
            error = fmt::format("bundle {}: cannot read its index", path);
            return nullptr;
        }
        // longIndex has to live until parsing ends, because the cursor reads through this pointer;
        // the entries get their own copies of the strings.
        index = longIndex.data();
    }
    if (Crc32(index, indexSize) != indexCrc) {
        error = fmt::format("bundle {}: corrupt index", path);
        return nullptr;
    }
    Cursor c(index, indexSize);
    // Each entry takes at least 24 bytes, so a count the index cannot hold is caught before reserving.
    if (count > indexSize / 24) {
        error = fmt::format("bundle {}: corrupt index ({} assets in {} bytes)", path, count, indexSize);
        return nullptr;
    }
    r->index_.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        IndexEntry e;
        // An unknown type is remembered and rejected below, together with any short read, once the
        // whole entry has been taken.
        auto type = TypeFromByte(static_cast<std::uint8_t>(c.uint(1)));
        e.name = c.text(c.uint(2));
        e.ext = c.text(c.uint(1));
        e.offset = c.uint(8);
        e.size = c.uint(8);
        e.crc = static_cast<std::uint32_t>(c.uint(4));
        // The size is compared with the room after the offset, which avoids an overflowing sum:
        // with 100 data bytes, offset 90 allows a size up to 10. An empty asset may sit at offset
        // 100.
        if (!c.ok() || !type || e.name.empty() || e.offset > dataSize || e.size > dataSize - e.offset) {
            error = fmt::format("bundle {}: corrupt index entry {}", path, i);
            return nullptr;
        }
        e.type = *type;
        r->index_.push_back(std::move(e));
    }
    if (c.left() != 0) {
        error = fmt::format("bundle {}: corrupt index ({} stray bytes)", path, c.left());
        return nullptr;
    }
    r->prefix_ = prefixLength;
    // Counted from the end of the prefix, so it serves as a position in held_ and, with prefix_
    // added, as one in the file.
    r->dataStart_ = kBundleHeaderSize + indexSize;
    if (first.size() == afterPrefix) {
        // The whole file is in memory: assets are read from there.
        ::close(r->fd_);
        // Keeps the destructor from closing the same descriptor number twice.
        r->fd_ = -1;
    } else {
        // `first` refers to held_, so this empties the member, which tells Read to use the file.
        // Swapping with a new vector gives the memory back, which clear() need not do.
        std::vector<std::uint8_t>().swap(first);
    }
    return r;
}

// Scans in index order, returning at once on an exact match and otherwise remembering the first
// loose one. With "cn" stored before "CN", asking for "CN" passes over the first and returns the
// second. The pointer refers into index_ and is valid as long as the reader lives.
const IndexEntry* BundleReader::Find(std::string_view name, std::optional<AssetType> type) const {
    const IndexEntry* loose = nullptr;
    for (const IndexEntry& e : index_) {
        if (type && e.type != *type) continue;
        if (e.name == name || e.name + e.ext == name) return &e;
        if (!loose && e.Matches(name)) loose = &e;
    }
    return loose;
}

// The entry must come from this reader's own index, because its range is not checked again here.
// On failure `out` is left empty, so damaged or partial bytes do not reach the caller.
bool BundleReader::Read(const IndexEntry& entry, std::vector<std::uint8_t>& out, std::string& error) const {
    // The index entries were checked against the data's size when the bundle was opened.
    const std::uint64_t at = dataStart_ + entry.offset;
    // A held file contains at least its 32-byte header, so an empty held_ can only mean that the
    // bytes are still on disk.
    if (!held_.empty()) {
        out.assign(held_.begin() + static_cast<std::ptrdiff_t>(at),
                   held_.begin() + static_cast<std::ptrdiff_t>(at + entry.size));
    } else {
        out.resize(entry.size);
        if (entry.size && (fd_ < 0 || !ReadAt(fd_, out.data(), entry.size, prefix_ + at))) {
            error = fmt::format("bundle {}: cannot read asset {}", path_, entry.name);
            out.clear();
            return false;
        }
    }
    // Checked for both sources, on each read: Open verifies the header and index but not the
    // assets' bytes.
    if (Crc32(out.data(), out.size()) != entry.crc) {
        error = fmt::format("bundle {}: asset {} is corrupt", path_, entry.name);
        out.clear();
        return false;
    }
    return true;
}

}  // namespace engine::assets
