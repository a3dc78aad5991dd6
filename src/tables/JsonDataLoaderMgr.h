// The table manager: loads every configuration table once, at start-up, before the player data.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "tables/LoadError.h"

class JsonDataLoaderMgr {
public:
    static JsonDataLoaderMgr& Instance();

    // Loads all tables in the game manager's load mode (1: bundles through the text source, 0: loose files).
    // Returns the failure that stops the start-up, naming table, row, column and value; it is also logged.
    std::optional<tables::LoadError> LoadGameData();
    // Where the bundle-mode load keeps its binary cache of the rows; empty: no cache.
    std::filesystem::path cacheFile;

    // Fetches a bundle of tables from `downloadAddress`: its text assets, or the request's error text.
    using Fetch =
        std::function<std::variant<std::vector<std::string>, std::string>(const std::string& address)>;
    // Nothing starts this: it requests the bundle, logs a failure, and does nothing with the texts. Without a
    // fetcher the request fails.
    void DownLoadJsonData();
    std::string downloadAddress = "file:///D:";
    Fetch fetch;
};
