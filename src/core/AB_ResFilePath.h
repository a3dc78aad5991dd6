// The game's folders: the bundle folder under streaming assets, and the persistent-data folder of saves.
#pragma once

#include <string>

namespace core {

class AB_ResFilePath {
public:
    // Read once on first use from the platform (StreamingAssets beside the binary), unless set before.
    static const std::string& GetStreamingAssetPath();
    static std::string GetRunTimePlatformName() { return "Andriod"; }
    // Streaming assets + "/AllAssetBundles/" + "Andriod" + "/".
    static std::string GetAssetBundleDirPath();

    // The save folder (the platform's data folder, --data-dir), read on first use and cached.
    static const std::string& PlayerDataSavePath();
    // The save folder joined with "MD5_File.data". Nothing reads it.
    static const std::string& MD5DataSavePath();

    // For tests and tools: replace the folders before (or after) first use.
    static void SetStreamingAssetPath(std::string path);
    static void SetPersistentDataPath(std::string path);
};

}  // namespace core
