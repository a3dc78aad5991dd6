// The table load: bundle by bundle, in the order of the upper-cased asset names.
#include "tables/LocalJsonDataLoader.h"

#include <fstream>
#include <sstream>

#include "engine/log/Log.h"
#include "tables/TableCache.h"
#include "tables/TableFolderCheck.h"
#include "tables/TableRegistry.h"

std::optional<tables::LoadError> LocalJsonDataLoader::LoadInAssetBundle(tables::TableSource& source) {
    std::string why;
    if (!cacheFile.empty()) {
        // The cache holds what the texts held: the rules hold on it as on them.
        if (tables::LoadTableCache(cacheFile, source, why)) return tables::RefuseUnsoundTables();
        engine::log::Info("tables: reading the texts ({})", why);
    }
    if (auto error = LoadTexts(source)) return error;
    // A table the checker refuses never starts the game, nor reaches the cache.
    if (auto error = tables::RefuseUnsoundTables()) return error;
    if (!cacheFile.empty() && !tables::WriteTableCache(cacheFile, source, why))
        engine::log::Info("tables: no cache written ({})", why);
    return std::nullopt;
}

std::optional<tables::LoadError> LocalJsonDataLoader::LoadTexts(tables::TableSource& source) {
    std::string previous;
    for (const tables::TableAsset* table : tables::LoadOrder()) {
        if (!previous.empty()) source.CloseBundle(previous);
        std::string asset(table->asset);
        std::string bundle = tables::BundleName(asset);
        previous = bundle;
        textAsset = source.ViewText(bundle, asset);
        if (!textAsset) {
            source.CloseBundle(bundle);
            return tables::LoadError{asset, -1, "", "", "no such asset (bundle \"" + bundle + "\")", 0};
        }
        if (auto error = table->load(*textAsset)) {
            textAsset.reset();
            source.CloseBundle(bundle);
            return error;
        }
    }
    textAsset.reset();
    if (!previous.empty()) source.CloseBundle(previous);
    return std::nullopt;
}

std::optional<tables::LoadError> LocalJsonDataLoader::LoadInEditor(const std::filesystem::path& root) {
    for (const tables::TableAsset* table : tables::LoadOrder()) {
        std::string asset(table->asset);
        std::filesystem::path path = root / "Assets/AssetBundleRes/JsonDatas/GameDatas" / (asset + ".txt");
        filePath = path.string();
        std::ifstream in(path, std::ios::binary);
        if (!in) return tables::LoadError{asset, -1, "", "", "cannot read " + filePath, 0};
        std::ostringstream text;
        text << in.rdbuf();
        jsonValue = std::move(text).str();
        if (auto error = table->load(jsonValue)) return error;
    }
    return tables::RefuseUnsoundTables();
}
