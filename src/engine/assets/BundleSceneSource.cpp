// Scenes read from their bundles.
#include "engine/assets/BundleSceneSource.h"

#include <map>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/ContentLayout.h"
#include "engine/assets/JsonValue.h"
#include "engine/assets/ObjectTreeJson.h"
#include "engine/assets/PrefabTemplate.h"
#include "engine/log/Log.h"
#include "engine/render/ModelJson.h"

namespace engine::assets {

// Builds the loaders for scenes, prefabs and models, which open a bundle, take one asset by name
// and turn its text into engine data, logging failures. Scenes are read anew on each call, prefab
// templates are kept in a map that copies of the resolver share, and the model bundle stays open.
// The result of bundleDir is joined to the bundle name as it is, so it has to bring its own
// trailing separator.
SceneSource MakeBundleSceneSource(std::function<std::string()> bundleDir, std::uint64_t prefixLength) {
    return [bundleDir = std::move(bundleDir), prefixLength](const std::string& name, Scene& into) {
        std::string error;
        std::string path = bundleDir() + ToLower(name);
        auto bundle = AssetBundle::LoadFromFile(path, prefixLength, error);
        AssetPtr asset = bundle ? bundle->LoadAsset(name, AssetType::Scene, error) : nullptr;
        Value data;
        // The chain stops at the first failure, so a null asset is never asked for its text.
        bool ok = asset && ValidateSceneJson(asset->Text(), error) && ParseJson(asset->Text(), data, error) &&
                  BuildScene(data, into, error);
        // Comes after the last use of the asset's text.
        if (bundle) bundle->Unload(true);
        if (!ok) log::Error("scene {}: {}", name, error);
        return ok;
    };
}

PrefabResolver MakeBundlePrefabResolver(std::function<std::string()> bundleDir, std::uint64_t prefixLength) {
    auto cache = std::make_shared<std::map<std::string, std::shared_ptr<PrefabTemplate>>>();
    return [bundleDir = std::move(bundleDir), prefixLength, cache](const std::string& name) {
        if (auto it = cache->find(name); it != cache->end()) return it->second;
        std::string error;
        auto bundle = AssetBundle::LoadFromFile(bundleDir() + ToLower(name), prefixLength, error);
        AssetPtr asset = bundle ? bundle->LoadAsset(name, AssetType::Prefab, error) : nullptr;
        std::shared_ptr<PrefabTemplate> t =
            asset ? PrefabTemplate::FromText(name, asset->Text(), error) : nullptr;
        if (bundle) bundle->Unload(true);
        // A failure is not cached, so the next request for this name tries the bundle again.
        if (!t) {
            log::Error("{}", error);
            return t;
        }
        (*cache)[name] = t;
        return t;
    };
}

ModelCache::Loader MakeBundleModelLoader(std::function<std::string()> bundleDir, std::uint64_t prefixLength,
                                         std::string bundleName) {
    // The outer pointer lets copies of the loader share one open bundle. While the inner one is
    // null, each call tries to open it; afterwards bundleDir is not asked again.
    auto bundle = std::make_shared<std::shared_ptr<AssetBundle>>();
    return [bundleDir = std::move(bundleDir), prefixLength, bundleName = std::move(bundleName), bundle](
               const std::string& name, ModelData& out) {
        std::string error;
        if (!*bundle) *bundle = AssetBundle::LoadFromFile(bundleDir() + bundleName, prefixLength, error);
        AssetPtr asset = *bundle ? (*bundle)->LoadAsset(name, AssetType::Model, error) : nullptr;
        if (!asset || !ModelFromText(asset->Text(), out, error)) {
            log::Error("model {}: {}", name, error);
            return false;
        }
        return true;
    };
}

}  // namespace engine::assets
