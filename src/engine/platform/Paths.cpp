// Folder lookup on Linux: XDG data home, /proc/self/exe.
#include "engine/platform/Paths.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <system_error>

#include "engine/log/Log.h"

namespace engine::platform {
namespace {
// Finds the folders the program works in and guards one against a second process. An override held
// in one of the two strings here wins; an empty one falls back to the environment or to the
// executable's place. The strings are read on each lookup, so a setter takes effect from the next
// call. LockFolder uses neither string and keeps its own table of open folders.
std::string g_dataDir;
std::string g_streamingDir;

// Stops at one character, so "/" stays the root while "/tmp/a//" becomes "/tmp/a".
std::string trimSlash(std::string s) {
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}
}  // namespace

std::string DataDir() {
    std::string dir = g_dataDir;
    if (dir.empty()) {
        const char* xdg = std::getenv("XDG_DATA_HOME");
        const char* home = std::getenv("HOME");
        // A relative value such as "data" is passed over, and HOME is tried next.
        if (xdg && *xdg == '/') {
            dir = std::string(xdg) + "/quillmere";
        } else if (home && *home) {
            dir = std::string(home) + "/.local/share/quillmere";
        } else {
            dir = "quillmere-data";
        }
    }
    dir = trimSlash(dir);
    std::error_code ec;
    // Runs on every call and does nothing when the folder exists. A failure is only logged; the
    // caller still gets the path.
    std::filesystem::create_directories(dir, ec);
    if (ec) log::Error("Cannot create data folder {}: {}", dir, ec.message());
    return dir;
}

void SetDataDir(std::string dir) {
    g_dataDir = trimSlash(std::move(dir));
}

bool LockFolder(const std::string& dir, std::string& error) {
    static std::map<std::string, int> held;  // the open folders, locked until the process ends
    std::error_code ec;
    // Resolving the path makes "saves" and "./saves" one key. Without the lookup, a second open of
    // a held folder would be refused by this process's own lock, as flock belongs to the open
    // file.
    std::string key = std::filesystem::weakly_canonical(dir, ec).string();
    if (ec) key = dir;
    if (held.count(key)) return true;
    // Only another holder refuses: a folder that cannot be opened or a file system without locks is
    // logged, and the program goes on without the guard.
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        log::Error("cannot open the folder {} to lock it: {}", dir, std::strerror(errno));
        return true;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first because close may change errno.
        const int e = errno;
        ::close(fd);
        if (e == EWOULDBLOCK) {
            error = "another copy of the game is already running on the data folder " + dir;
            return false;
        }
        log::Error("cannot lock the folder {}: {}", dir, std::strerror(e));
        return true;
    }
    // The descriptor stays open on purpose: closing it would release the lock.
    held[key] = fd;
    return true;
}

std::string ExecutableDir() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return ".";
    return exe.parent_path().string();
}

std::string StreamingAssetsDir() {
    if (!g_streamingDir.empty()) return g_streamingDir;
    return ExecutableDir() + "/StreamingAssets";
}

void SetStreamingAssetsDir(std::string dir) {
    g_streamingDir = trimSlash(std::move(dir));
}

}  // namespace engine::platform
