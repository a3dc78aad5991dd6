// Save-file reading, digests and the atomic write (temporary file, fsync, rename, fsync of the folder).
#include "save/SaveFile.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace save {
namespace {

// Reads errno at the moment of the call, so it has to run before any other system call can
// overwrite the reason for the failure.
std::string errnoText(std::string_view what) {
    return std::string(what) + ": " + std::strerror(errno);
}

// Owns a file descriptor.
struct Fd {
    int fd = -1;
    explicit Fd(int f) : fd(f) {}
    // A copy would close the same number twice, and by then the number could belong to another
    // open file.
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
    // Closes early so that the caller sees an error from close, which the destructor cannot
    // report. The member is cleared first, so the destructor does not close the number again.
    bool Close() {
        int f = fd;
        fd = -1;
        return ::close(f) == 0;
    }
};

// Running digest that can be fed in pieces. Hex finishes the context, so it is called once, after
// the last Update.
struct Md5 {
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx{EVP_MD_CTX_new(), &EVP_MD_CTX_free};
    Md5() { EVP_DigestInit_ex(ctx.get(), EVP_md5(), nullptr); }
    void Update(const void* data, std::size_t n) { EVP_DigestUpdate(ctx.get(), data, n); }
    std::string Hex() {
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned int len = 0;
        EVP_DigestFinal_ex(ctx.get(), digest, &len);
        static const char* kHex = "0123456789abcdef";
        std::string out;
        for (unsigned int i = 0; i < len; ++i) {
            // The high half of the byte comes first: 0x3f becomes "3f", and MD5's 16 bytes become
            // 32 lower-case characters.
            out += kHex[digest[i] >> 4];
            out += kHex[digest[i] & 15];
        }
        return out;
    }
};

// A single write may take only part of the bytes or be interrupted by a signal, so it continues
// from what was accepted. On failure errno is still that of the write, ready for errnoText.
bool writeAll(int fd, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// A rename is a change to the folder, so syncing the file alone does not make it durable. A bare
// file name has an empty parent path, which stands for the current folder.
bool fsyncDir(const std::filesystem::path& dir) {
    Fd d(::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (d.fd < 0) return false;
    return ::fsync(d.fd) == 0;
}

}  // namespace

std::filesystem::path SaveFolder::TempPathFor(const std::filesystem::path& target) {
    // saves/slot1.data gives saves/slot1Temp.data. Staying in the target's folder keeps both on
    // one file system, which rename needs to replace the target in a single step.
    return target.parent_path() / (target.stem().string() + "Temp.data");
}

// Reads as many bytes as the file had when its size was taken. Each failure returns false with a
// reason in error and leaves out empty.
bool ReadFileBytes(const std::filesystem::path& path, std::vector<std::uint8_t>& out, std::string& error) {
    out.clear();
    Fd f(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (f.fd < 0) {
        error = errnoText(path.string());
        return false;
    }
    struct stat st {};
    // Asks the open descriptor rather than the path, so the type and size belong to the very file
    // that is read below, even if the path is replaced meanwhile.
    if (::fstat(f.fd, &st) != 0) {
        error = errnoText(path.string());
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        error = path.string() + ": not a regular file";
        return false;
    }
    // Tested before the resize, so an oversized file is refused without memory being reserved for
    // it.
    if (static_cast<std::uintmax_t>(st.st_size) > kMaxSaveFileBytes) {
        error = path.string() + ": file too large (" + std::to_string(st.st_size) + " bytes)";
        return false;
    }
    out.resize(static_cast<std::size_t>(st.st_size));
    std::size_t done = 0;
    while (done < out.size()) {
        ssize_t n = ::read(f.fd, out.data() + done, out.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // End of file before the expected size means the file was cut short during the read; the
        // partial bytes are dropped rather than returned.
        if (n <= 0) {
            error = n < 0 ? errnoText(path.string()) : path.string() + ": file shrank while reading";
            out.clear();
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

std::string GetMD5Hash(std::span<const std::uint8_t> bytes) {
    Md5 md5;
    md5.Update(bytes.data(), bytes.size());
    return md5.Hex();
}

namespace {
std::array<std::uint8_t, 32> Sha256(std::span<const std::uint8_t> bytes) {
    std::array<std::uint8_t, 32> out{};
    unsigned int len = 0;
    EVP_Digest(bytes.data(), bytes.size(), out.data(), &len, EVP_sha256(), nullptr);
    return out;
}
}  // namespace

std::vector<std::uint8_t> WithDigest(std::vector<std::uint8_t> stream) {
    // Taken before anything is appended, so the digest covers the stream alone. The result is the
    // stream, then the magic, then the 32 digest bytes, the order CheckDigest expects.
    const auto digest = Sha256(stream);
    stream.insert(stream.end(), kDigestMagic.begin(), kDigestMagic.end());
    stream.insert(stream.end(), digest.begin(), digest.end());
    return stream;
}

// The caller says where the stream ends. For a stream of 1000 bytes, a file of 1000 is Absent, and
// one of 1001 is Damaged because a single byte cannot be a digest block. The reason in why is
// written only for Damaged.
DigestCheck CheckDigest(std::span<const std::uint8_t> bytes, std::size_t streamEnd, std::string& why) {
    if (streamEnd >= bytes.size()) return DigestCheck::Absent;
    const auto block = bytes.subspan(streamEnd);
    // The size is compared first because both comparisons read the block at fixed positions. The
    // cast is needed where char is signed, or bytes from 128 up would never match.
    if (block.size() != kDigestBlockBytes ||
        !std::equal(kDigestMagic.begin(), kDigestMagic.end(), block.begin(),
                    [](char a, std::uint8_t b) { return std::uint8_t(a) == b; })) {
        why = std::to_string(block.size()) + " bytes after the stream's end are not its digest";
        return DigestCheck::Damaged;
    }
    const auto digest = Sha256(bytes.first(streamEnd));
    if (!std::equal(digest.begin(), digest.end(), block.begin() + kDigestMagic.size())) {
        why = "the stream does not match its digest";
        return DigestCheck::Damaged;
    }
    return DigestCheck::Sound;
}

// Reads in 64 KiB pieces, so memory use does not grow with the file. An open or read failure gives
// an empty string, which cannot equal a real 32-character digest, so the comparisons in
// WriteFileByBinary fail as well.
std::string GetMD5HashFromFile(const std::filesystem::path& path) {
    Fd f(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (f.fd < 0) return {};
    Md5 md5;
    std::uint8_t buf[1 << 16];
    for (;;) {
        ssize_t n = ::read(f.fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return {};
        if (n == 0) break;
        md5.Update(buf, static_cast<std::size_t>(n));
    }
    return md5.Hex();
}

// Until the rename succeeds, a failure removes the temporary file and leaves the old target as it
// was. After it, false means only that the result could not be confirmed: the target has already
// been replaced.
bool WriteFileByBinary(const std::filesystem::path& target, std::span<const std::uint8_t> bytes,
                       std::string& error) {
    const std::filesystem::path temp = SaveFolder::TempPathFor(target);
    // The message is built as the argument, before unlink runs, so unlink cannot change the errno
    // it describes.
    auto fail = [&](std::string why) {
        error = std::move(why);
        ::unlink(temp.c_str());
        return false;
    };
    {
        // Truncation discards whatever an interrupted earlier write left under the temporary name.
        Fd f(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
        if (f.fd < 0) return fail(errnoText(temp.string()));
        if (!writeAll(f.fd, bytes)) return fail(errnoText("write " + temp.string()));
        // The data must be on disk before the rename, or a crash could leave the target's name on
        // a file with missing contents.
        if (::fsync(f.fd) != 0) return fail(errnoText("fsync " + temp.string()));
        if (!f.Close()) return fail(errnoText("close " + temp.string()));
    }
    // What reached the disk must be what we meant to write before it may replace the target.
    const std::string expected = GetMD5Hash(bytes);
    const std::string written = GetMD5HashFromFile(temp);
    if (written != expected)
        return fail("MD5 mismatch in " + temp.string() + ": " + written + " != " + expected);
    if (::rename(temp.c_str(), target.c_str()) != 0) return fail(errnoText("rename to " + target.string()));
    // From here on the temporary name is gone, so errors are returned directly and not through
    // fail.
    if (!fsyncDir(target.parent_path())) {
        error = errnoText("fsync folder of " + target.string());
        return false;
    }
    const std::string landed = GetMD5HashFromFile(target);
    if (landed != expected) {
        error = "MD5 mismatch in " + target.string() + ": " + landed + " != " + expected;
        return false;
    }
    return true;
}

}  // namespace save
