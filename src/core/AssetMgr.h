// The asset manager: the one road to the game's bundles, with reference counts and the start-up loads.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/AssetBundleLoader.h"
#include "core/IAssetLoader.h"
#include "engine/assets/Manifest.h"
#include "engine/scene/SceneManager.h"

namespace core {

enum class AssetLoadMode { EditorMode = 0, AssetBundleMode = 1 };

// Names of the bundles every run opens at start-up.
struct ShareAssetABName {
    static constexpr const char* fonts = "fonts";
    static constexpr const char* shaders = "shaders";
    static constexpr const char* sharetextures = "sharetextures";
    static constexpr const char* materials = "materials";
};

class AssetMgr : public IAssetLoader {
public:
    static AssetMgr& Instance();

    // Registers the component types of bundles and pools ("PoolMgr", "SpawnPool", "AutoSetFont").
    static void RegisterComponents();
    // Makes `scenes` read scene <Name> from bundle lower(<Name>) of the bundle folder, and "prefab"
    // references in scenes and prefabs read from the prefab bundles there.
    static void UseBundleScenes(engine::SceneManager& scenes);

    // Bundle mode: creates the bundle loader, reads the manifest, opens the shared bundles and picks
    // the fonts. False when the manifest or a shared bundle could not be opened (already logged).
    bool Init(AssetLoadMode mode);
    // What the last Init missed ("the shared bundle \"fonts\" is missing; ..."); empty when nothing.
    const std::string& InitProblem() const { return initProblem_; }

    engine::Transform* LoadGameobjFromPool(const std::string& name, PoolPolicy policy) override;
    engine::Transform* LoadGameobj(const std::string& name) override;
    SpritePtr LoadTexture(const std::string& abName, const std::string& textureName) override;
    std::optional<SpriteDictionary> LoadAllTexture(const std::string& abName) override;
    AssetPtr LoadAsset(const std::string& abName, const std::string& assetName, AssetType type) override;
    std::optional<std::vector<AssetPtr>> LoadAllAssets(const std::string& abName, AssetType type) override;
    void LoadTextureAsync(const std::string& abName, const std::string& textureName,
                          std::function<void(SpritePtr)> callback) override;
    void LoadAllTextureAsync(const std::string& abName,
                             std::function<void(SpriteDictionary)> callback) override;
    void LoadAssetAsync(const std::string& abName, const std::string& assetName, AssetType type,
                        std::function<void(AssetPtr)> callback) override;
    void UnloadAsset(const std::string& abName, bool unloadAllLoadedAssets, bool forceUnload) override;

    // One frame of the asynchronous loads.
    void Update();

    // The open bundle's count, or nothing when it is not open (any letter case).
    std::optional<int> ReferenceCount(const std::string& abName) const;
    // Back to the state before Init: every bundle closed, no loader. For tests and tools.
    void Reset();

    std::unique_ptr<AssetBundleLoader> assetLoader;
    AssetBundleCacheDic assetBundleCachesDic;
    std::optional<engine::assets::AssetBundleManifest> assetBundleManifest;
    engine::assets::AssetBundlePtr manifestAssetbundle;
    std::vector<AssetPtr> fontArray;
    AssetPtr ThaiFont;
    AssetPtr ENFont;
    AssetPtr CNFont;

private:
    std::string initProblem_;
    void pickFonts();
    int frameListener_ = 0;
    // "sharetextures" is opened outside the cache and never unloaded; these keep it and its assets.
    engine::assets::AssetBundlePtr shareTextures_;
    std::vector<AssetPtr> shareTextureAssets_;
};

}  // namespace core
