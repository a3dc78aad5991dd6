// Scenes read from their bundles.
#include "engine/assets/BundleSceneSource.h"

#include <map>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/ContentLayout.h"
#include "engine/assets/JsonValue.h"
#include "engine/assets/ObjectTreeJson.h"
#include "engine/assets/PrefabTemplate.h"
#include "engine/log/Log.h"

namespace engine::assets {

SceneSource MakeBundleSceneSource(std::function<std::string()> bundleDir, std::uint64_t prefixLength) {
    return [bundleDir = std::move(bundleDir), prefixLength](const std::string& name, Scene& into) {
        std::string error;
        std::string path = bundleDir() + ToLower(name);
        auto bundle = AssetBundle::LoadFromFile(path, prefixLength, error);
        AssetPtr asset = bundle ? bundle->LoadAsset(name, AssetType::Scene, error) : nullptr;
        Value data;
        bool ok = asset && ValidateSceneJson(asset->Text(), error) && ParseJson(asset->Text(), data, error) &&
                  BuildScene(data, into, error);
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
        if (!t) {
            log::Error("{}", error);
            return t;
        }
        (*cache)[name] = t;
        return t;
    };
}

}  // namespace engine::assets
