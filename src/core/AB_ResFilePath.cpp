// Folder paths, cached on first use.
#include "core/AB_ResFilePath.h"

#include <optional>

#include "engine/platform/Paths.h"

namespace core {
namespace {
// Holds each path in a function-local static optional, which exists from its first use whatever
// the start-up order of other globals. A getter fills an empty slot from the platform, and a
// setter overwrites it.
std::optional<std::string>& streaming() {
    static std::optional<std::string> path;
    return path;
}
std::optional<std::string>& persistent() {
    static std::optional<std::string> path;
    return path;
}
std::optional<std::string>& md5() {
    static std::optional<std::string> path;
    return path;
}
}  // namespace

const std::string& AB_ResFilePath::GetStreamingAssetPath() {
    if (!streaming()) streaming() = engine::platform::StreamingAssetsDir();
    return *streaming();
}

// Built anew on each call, so it follows a later SetStreamingAssetPath.
std::string AB_ResFilePath::GetAssetBundleDirPath() {
    return GetStreamingAssetPath() + "/AllAssetBundles/" + GetRunTimePlatformName() + "/";
}

const std::string& AB_ResFilePath::PlayerDataSavePath() {
    if (!persistent()) persistent() = engine::platform::DataDir();
    return *persistent();
}

const std::string& AB_ResFilePath::MD5DataSavePath() {
    if (!md5()) md5() = PlayerDataSavePath() + "/MD5_File.data";
    return *md5();
}

void AB_ResFilePath::SetStreamingAssetPath(std::string path) {
    streaming() = std::move(path);
}

void AB_ResFilePath::SetPersistentDataPath(std::string path) {
    persistent() = std::move(path);
    // The file path is derived from the save folder, so it is dropped here and rebuilt on the next
    // request.
    md5().reset();
}

}  // namespace core
