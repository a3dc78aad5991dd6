// Default folders from /proc/self/exe and the XDG environment.
#include "engine/assets/Paths.h"

#include <cstdlib>
#include <filesystem>

namespace engine::assets {

// Works out both folders anew on each call, without creating them or checking that they exist. If
// the link to the executable can't be read, the current folder stands in for its folder.
std::string DefaultStreamingAssetsPath() {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    std::filesystem::path dir = ec ? std::filesystem::current_path(ec) : exe.parent_path();
    return (dir / "StreamingAssets").string();
}

std::string DefaultPersistentDataPath() {
    // An empty variable counts as unset.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return (std::filesystem::path(xdg) / "quillmere").string();
    const char* home = std::getenv("HOME");
    return (std::filesystem::path(home && *home ? home : ".") / ".local/share/quillmere").string();
}

}  // namespace engine::assets
