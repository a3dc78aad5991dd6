// The bundle-mode loader: opens bundles through the manager's cache and loads typed assets from them.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/AssetBundleCache.h"
#include "core/IAssetLoader.h"

namespace core {

using AssetBundleCacheDic = std::map<std::string, std::unique_ptr<AssetBundleCache>>;

class AssetBundleLoader : public IAssetLoader {
public:
    AssetBundleLoader(AssetBundleCacheDic& caches, std::string bundleDir, std::uint64_t offset);
    ~AssetBundleLoader() override;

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

    // The common opening step: a cached bundle gains a reference, otherwise the file is opened at the
    // prefix offset with a count of 1. Null (after logging) when the file cannot be opened.
    AssetBundleCache* OpenBundle(const std::string& lowerName);
    // Opens a file outside the cache, at the prefix offset (the manifest and the shared textures).
    engine::assets::AssetBundlePtr OpenUncached(const std::string& fileName);

    // Runs one step of every pending asynchronous load; the asset manager calls it once a frame.
    void Update();
    std::size_t PendingCount() const { return pending_.size(); }

    const std::string& BundleDir() const { return bundleDir_; }

private:
    struct Pending;
    void step(Pending& p);

    AssetBundleCacheDic& caches_;
    std::string bundleDir_;
    std::uint64_t offset_;
    std::vector<std::unique_ptr<Pending>> pending_;
    // Keys of the pending requests, one table per kind of request.
    std::map<std::string, Pending*> textureRequests_, allTextureRequests_, assetRequests_;
};

}  // namespace core
