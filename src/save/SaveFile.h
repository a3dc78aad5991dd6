// Save files on disk: the folder, the temporary twin of each file, reading untrusted bytes, the digest,
// and the atomic write job.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace save {

inline constexpr std::string_view kPlayerDataFile = "PlayerData.data";
inline constexpr std::string_view kPlayerBackUpDataFile = "PlayerBackUpData.data";
inline constexpr std::string_view kPlayerSubDataFile = "PlayerSubData.data";

// No save comes near this; a larger file is not read into memory.
inline constexpr std::uintmax_t kMaxSaveFileBytes = 64u << 20;

// Copies kept of each save file that failed to read ("<name>.corrupt", "<name>.corrupt.1", ...).
inline constexpr int kKeptDamagedCopies = 3;

// The folder that holds the three files, taken once at start-up.
class SaveFolder {
public:
    SaveFolder() = default;
    explicit SaveFolder(std::filesystem::path dir) : dir_(std::move(dir)) {}

    const std::filesystem::path& Dir() const { return dir_; }
    std::filesystem::path GetSaveFilePath(std::string_view fileName) const { return dir_ / fileName; }
    // "PlayerData.data" -> "PlayerDataTemp.data", in the same folder as the target.
    static std::filesystem::path TempPathFor(const std::filesystem::path& target);

private:
    std::filesystem::path dir_;
};

// Reads a whole file. False with a reason when it is missing, unreadable or too large.
bool ReadFileBytes(const std::filesystem::path& path, std::vector<std::uint8_t>& out, std::string& error);

// MD5 as 32 lower-case hexadecimal characters; empty when the file cannot be read.
std::string GetMD5HashFromFile(const std::filesystem::path& path);
std::string GetMD5Hash(std::span<const std::uint8_t> bytes);

// Every save we write carries a SHA-256 of its stream in a block after the stream's end record, inside the
// same atomic write. The format's readers stop at the end record, so they read the file as before.
inline constexpr std::string_view kDigestMagic = "QMSHA256";
inline constexpr std::size_t kDigestBlockBytes = 8 + 32;
// The stream followed by its digest block.
std::vector<std::uint8_t> WithDigest(std::vector<std::uint8_t> stream);
enum class DigestCheck { Absent, Sound, Damaged };
// Checks what follows the stream's end record at `streamEnd`: nothing (a save from before the digest),
// the digest block of the bytes before it, or anything else (damage, `why` says what).
DigestCheck CheckDigest(std::span<const std::uint8_t> bytes, std::size_t streamEnd, std::string& why);

// Writes `bytes` to the temporary twin of `target`, checks it, and renames it over the target, with
// fsyncs so that the target always holds either its old or its new content in full. On failure the
// target is untouched, the temporary file is removed and `error` says why.
bool WriteFileByBinary(const std::filesystem::path& target, std::span<const std::uint8_t> bytes,
                       std::string& error);

}  // namespace save
