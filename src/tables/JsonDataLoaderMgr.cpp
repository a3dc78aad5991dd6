// The table manager's load and its unused download routine.
#include "tables/JsonDataLoaderMgr.h"

#include "engine/log/Log.h"
#include "tables/GameLink.h"
#include "tables/LocalJsonDataLoader.h"
#include "tables/TableSource.h"

// Runs the table load that the current load mode selects and logs a failure before returning it to
// the caller. The one instance is created on first use, and cacheFile has to be set on it before
// LoadGameData, which copies the path into a loader that lives for that call.
JsonDataLoaderMgr& JsonDataLoaderMgr::Instance() {
    static JsonDataLoaderMgr instance;
    return instance;
}

std::optional<tables::LoadError> JsonDataLoaderMgr::LoadGameData() {
    std::optional<tables::LoadError> error;
    switch (tables::CurrentLoadMode()) {
        case static_cast<int>(tables::AssetLoadMode::AssetBundleMode): {
            LocalJsonDataLoader loader;
            loader.cacheFile = cacheFile;
            tables::TableSource* source = tables::GetTextSource();
            if (!source)
                error = tables::LoadError{"", -1, "", "", "no text source to read the tables from", 0};
            else
                error = loader.LoadInAssetBundle(*source);
            break;
        }
        case static_cast<int>(tables::AssetLoadMode::EditorMode): {
            LocalJsonDataLoader loader;
            error = loader.LoadInEditor();
            break;
        }
        // Any other mode reads no table and returns no error.
        default:
            return std::nullopt;
    }
    if (error) engine::log::Error("配置表加载失败: {}", error->ToString());
    return error;
}

void JsonDataLoaderMgr::DownLoadJsonData() {
    // An unset fetcher yields the string alternative of the variant, so the check below logs it
    // just like a failed request.
    std::variant<std::vector<std::string>, std::string> result =
        fetch ? fetch(downloadAddress) : std::string("no download available");
    if (auto* message = std::get_if<std::string>(&result))
        engine::log::Error("下载JsonAB包出错:{}", *message);
}
