// The bundle file: a skipped prefix, a header, an index of named typed assets, then their bytes.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetType.h"

namespace engine::assets {

// Layout after the prefix (all integers little-endian):
//   header  "QMAB", u32 version, u32 asset count, u32 index size, u64 data size, u32 index crc, u32 header
//   crc index   per asset: u8 type, u16 name length, name, u8 extension length, extension,
//           u64 offset into the data, u64 size, u32 crc of the bytes
//   data    the assets' bytes, back to back
inline constexpr char kBundleMagic[4] = {'Q', 'M', 'A', 'B'};
inline constexpr std::uint32_t kBundleVersion = 1;
inline constexpr std::size_t kBundleHeaderSize = 32;

std::uint32_t Crc32(const void* data, std::size_t size, std::uint32_t seed = 0);

struct IndexEntry {
    std::string name;  // without extension, case kept
    std::string ext;   // the source file's extension with its dot, may be empty
    AssetType type = AssetType::Binary;
    std::uint64_t offset = 0;
    std::uint64_t size = 0;
    std::uint32_t crc = 0;

    // An asset answers to its name and to its name with the extension, in any letter case.
    bool Matches(std::string_view wanted) const;
};

class BundleWriter {
public:
    void Add(std::string name, std::string ext, AssetType type, std::vector<std::uint8_t> bytes);
    void Add(std::string name, std::string ext, AssetType type, std::string_view text);
    // Writes `prefixLength` filler bytes and then the bundle; false with `error` on an I/O failure.
    bool Write(const std::string& path, std::uint64_t prefixLength, std::string& error) const;
    std::size_t Count() const { return entries_.size(); }

private:
    struct Pending {
        IndexEntry entry;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<Pending> entries_;
};

// Reads a bundle without trusting it: every length and offset is checked against the file before use.
class BundleReader {
public:
    ~BundleReader();
    BundleReader(const BundleReader&) = delete;
    BundleReader& operator=(const BundleReader&) = delete;

    // Reads the header and index. Null with `error` (naming the file) when the file is missing,
    // truncated or not a bundle.
    static std::unique_ptr<BundleReader> Open(const std::string& path, std::uint64_t prefixLength,
                                              std::string& error);

    const std::string& Path() const { return path_; }
    const std::vector<IndexEntry>& Index() const { return index_; }
    // First entry that answers to `name` (and has `type`, when given); exact-case matches win.
    const IndexEntry* Find(std::string_view name, std::optional<AssetType> type = std::nullopt) const;
    // The asset's bytes, checked against the crc in the index.
    bool Read(const IndexEntry& entry, std::vector<std::uint8_t>& out, std::string& error) const;

private:
    BundleReader() = default;
    std::string path_;
    int fd_ = -1;                     // closed once the whole file is held
    std::vector<std::uint8_t> held_;  // the whole file after the prefix, when it is small
    std::uint64_t prefix_ = 0;
    std::uint64_t dataStart_ = 0;  // where the data starts, counted after the prefix
    std::vector<IndexEntry> index_;
};

}  // namespace engine::assets
