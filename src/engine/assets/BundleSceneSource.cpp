// Scenes read from their bundles.
#include "engine/assets/BundleSceneSource.h"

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

}  // namespace engine::assets
