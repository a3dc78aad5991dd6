// One load of every configuration table, from bundles or (editor mode) from loose text files.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tables/LoadError.h"
#include "tables/TableSource.h"

class LocalJsonDataLoader {
public:
    std::string filePath;   // editor mode: the file being read
    std::string jsonValue;  // editor mode: its text
    // Bundle mode: the text asset of the table being read, seen in its bundle (valid while that is open).
    std::optional<std::string_view> textAsset;
    // Bundle mode: the binary cache of the rows, read in place of the texts while the bundles' stamps
    // match and written after a load from the texts; empty: no cache.
    std::filesystem::path cacheFile;
    // Threads that read texts beside the calling thread: -1 chooses a few from the cores, 0 reads every
    // table on the calling thread.
    int readThreads = -1;

    // Reads every table in load order from its bundle, one bundle open at a time. Stops at the first table
    // that fails and returns what failed; the tables before it stay loaded. Tables read whole (from the
    // texts or the cache) must then keep every rule of `tables check`, or the first broken one is returned.
    std::optional<tables::LoadError> LoadInAssetBundle(tables::TableSource& source);
    // The same tables, order and holders, from
    // "<root>/Assets/AssetBundleRes/JsonDatas/GameDatas/<asset>.txt".
    std::optional<tables::LoadError> LoadInEditor(const std::filesystem::path& root = ".");

private:
    // `checked`, when the tables' own rules ran beside the reading: their problems, in load order.
    std::optional<tables::LoadError> LoadTexts(tables::TableSource& source,
                                               std::optional<std::vector<tables::LoadError>>& checked);
    // One table after the other on this thread alone.
    std::optional<tables::LoadError> LoadTextsInTurn(tables::TableSource& source);
};
