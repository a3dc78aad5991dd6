// Bundle-mode loads through the reference-counted cache, with the asset manager's log lines.
#include "core/AssetBundleLoader.h"

#include "core/PoolMgr.h"
#include "engine/assets/ContentLayout.h"
#include "engine/assets/PrefabTemplate.h"
#include "engine/log/Log.h"
#include "engine/scene/World.h"

namespace core {

using engine::assets::AssetBundle;
using engine::assets::ToLower;
using engine::assets::WholeTextureSprite;

// Loads assets from bundle files, either at once or spread over frames, through one cache of open
// bundles with reference counts. The cached loads each take a reference on their bundle, which the
// caller gives back with UnloadAsset. The asynchronous calls only queue a Pending record; Update
// moves each record forward one stage per frame, and step calls the callback on success. Until a
// record is finished its key stays in a request map, which keeps the same request from being
// queued twice.
struct AssetBundleLoader::Pending {
    enum class Kind { Texture, AllTextures, Asset } kind;
    std::string abName;
    std::string assetName;
    AssetType type = AssetType::Text;
    // The entry in the request map that step erases once the request has ended.
    std::string key;
    int stage = 0;
    // Filled by stage 0 and used by stage 1. The cache map owns the object.
    AssetBundleCache* cache = nullptr;
    std::function<void(SpritePtr)> onTexture;
    std::function<void(SpriteDictionary)> onAllTextures;
    std::function<void(AssetPtr)> onAsset;
    // Marks the record for removal at the end of Update.
    bool done = false;
};

// bundleDir is joined to file names without a separator, so it must end in one, as
// AB_ResFilePath::GetAssetBundleDirPath() does.
AssetBundleLoader::AssetBundleLoader(AssetBundleCacheDic& caches, std::string bundleDir, std::uint64_t offset)
    : caches_(caches), bundleDir_(std::move(bundleDir)), offset_(offset) {}

// Defined here because destroying the queued records needs the complete Pending type, which exists
// only in this file.
AssetBundleLoader::~AssetBundleLoader() = default;

// A hit adds a reference and a miss creates an entry that starts at one. Two loads from the same
// bundle therefore leave the count at 2 and need two releases. The name must already be in lower
// case, since it is both the cache key and the file name.
AssetBundleCache* AssetBundleLoader::OpenBundle(const std::string& lowerName) {
    auto it = caches_.find(lowerName);
    if (it != caches_.end()) {
        ++it->second->refenceCount;
        return it->second.get();
    }
    std::string error;
    auto bundle = AssetBundle::LoadFromFile(bundleDir_ + lowerName, offset_, error);
    if (!bundle) {
        engine::log::Error("加载 {} 出错！", lowerName);
        // A file that exists but cannot be read is worth its reason; a missing one says enough already.
        if (error.find("no such file") == std::string::npos) engine::log::Error("{}", error);
        return nullptr;
    }
    // The slot is created only after the file has opened, so a failed open leaves no empty entry
    // behind.
    auto& slot = caches_[lowerName];
    slot = std::make_unique<AssetBundleCache>(std::move(bundle));
    return slot.get();
}

// Bypasses the cache and its counting: the caller holds the bundle itself, UnloadAsset does not
// know it, and the file name is used exactly as given.
engine::assets::AssetBundlePtr AssetBundleLoader::OpenUncached(const std::string& fileName) {
    std::string error;
    auto bundle = AssetBundle::LoadFromFile(bundleDir_ + fileName, offset_, error);
    if (!bundle) {
        engine::log::Error("加载 {} 出错！", fileName);
        if (error.find("no such file") == std::string::npos) engine::log::Error("{}", error);
    }
    return bundle;
}

// Creates a new instance on each call. The reference taken on the bundle is not given back here.
engine::Transform* AssetBundleLoader::LoadGameobj(const std::string& name) {
    AssetBundleCache* cache = OpenBundle(ToLower(name));
    std::string error;
    AssetPtr asset = cache ? cache->Bundle->LoadAsset(name, AssetType::Prefab, error) : nullptr;
    auto prefab = asset ? engine::assets::PrefabTemplate::FromAsset(asset, error) : nullptr;
    if (!prefab) {
        // The reason is logged only if the asset was read but could not be turned into a prefab.
        if (asset) engine::log::Error("{}", error);
        engine::log::Error("加载:{}错误！！", name);
        return nullptr;
    }
    engine::GameObject* instance = engine::Instantiate(prefab->Root());
    return instance ? &instance->transform() : nullptr;
}

engine::Transform* AssetBundleLoader::LoadGameobjFromPool(const std::string& name, PoolPolicy policy) {
    PoolMgr* poolMgr = PoolMgr::Instance();
    engine::pool::SpawnPool* pool = poolMgr ? poolMgr->spawnPool() : nullptr;
    if (!pool) {
        engine::log::Error("加载:{}错误！！", name);
        return nullptr;
    }
    // The bundle is needed only for the first spawn of a name; later calls go straight to the
    // pool. The policy therefore counts only on that first call.
    if (!pool->HasPool(name)) {
        AssetPtr asset = LoadAsset(name, name, AssetType::Prefab);
        if (!asset) return nullptr;
        std::string error;
        auto prefab = engine::assets::PrefabTemplate::FromAsset(asset, error);
        if (!prefab) {
            engine::log::Error("{}", error);
            return nullptr;
        }
        // The pool shares the template, so it outlives the bundle that is closed right after.
        poolMgr->CreatePool(&prefab->Root().transform(), policy, prefab);
        // Gives back the reference LoadAsset took. If someone else still uses the bundle the count
        // merely drops, say from 2 to 1, and it stays open.
        UnloadAsset(name, false, false);
    }
    return pool->Spawn(name);
}

SpritePtr AssetBundleLoader::LoadTexture(const std::string& abName, const std::string& textureName) {
    AssetBundleCache* cache = OpenBundle(ToLower(abName));
    if (!cache) return nullptr;
    std::string error;
    auto texture = cache->Bundle->LoadAsset(textureName, AssetType::Texture, error);
    return texture ? WholeTextureSprite(texture) : nullptr;
}

// Separates a bundle that did not open (nullopt) from one without textures (an empty dictionary).
std::optional<SpriteDictionary> AssetBundleLoader::LoadAllTexture(const std::string& abName) {
    AssetBundleCache* cache = OpenBundle(ToLower(abName));
    if (!cache) return std::nullopt;
    SpriteDictionary sprites;
    // Textures are keyed by name, so a later one with the same name replaces the earlier.
    for (const AssetPtr& texture : cache->Bundle->LoadAllAssets(AssetType::Texture))
        if (auto sprite = WholeTextureSprite(texture)) sprites[texture->Name()] = sprite;
    return sprites;
}

// On success the bundle stays open with one more reference, which the caller returns through
// UnloadAsset with the same bundle name.
AssetPtr AssetBundleLoader::LoadAsset(const std::string& abName, const std::string& assetName,
                                      AssetType type) {
    std::string lower = ToLower(abName);
    AssetBundleCache* cache = OpenBundle(lower);
    AssetPtr asset;
    std::string error;
    if (cache) asset = cache->Bundle->LoadAsset(assetName, type, error);
    if (!asset) {
        engine::log::Error("加载:{}:{}错误！！", lower, assetName);
        // Say why when the asset is there but damaged.
        if (cache && error.find("corrupt") != std::string::npos) engine::log::Error("{}", error);
    }
    return asset;
}

std::optional<std::vector<AssetPtr>> AssetBundleLoader::LoadAllAssets(const std::string& abName,
                                                                      AssetType type) {
    std::string lower = ToLower(abName);
    AssetBundleCache* cache = OpenBundle(lower);
    if (!cache) {
        engine::log::Error("加载:{}错误！！", lower);
        return std::nullopt;
    }
    std::vector<std::string> errors;
    auto all = cache->Bundle->LoadAllAssets(type, &errors);
    // Damaged assets are reported one by one, while those that could be read are still returned.
    for (const std::string& e : errors) engine::log::Error("{}", e);
    return all;
}

void AssetBundleLoader::UnloadAsset(const std::string& abName, bool unloadAllLoadedAssets, bool forceUnload) {
    std::string lower = ToLower(abName);
    auto it = caches_.find(lower);
    if (it == caches_.end()) {
        engine::log::Error("找不到ab包:{}的缓存", lower);
        return;
    }
    // The entry is erased only when the cache object reports that it really unloaded. Otherwise
    // other holders still count on it.
    if (it->second->UnloadAsset(lower, unloadAllLoadedAssets, forceUnload)) caches_.erase(it);
}

void AssetBundleLoader::LoadTextureAsync(const std::string& abName, const std::string& textureName,
                                         std::function<void(SpritePtr)> callback) {
    std::string key = abName + textureName;
    // A request that is already under way swallows the new one together with its callback, so only
    // the first caller gets an answer.
    if (textureRequests_.count(key)) return;
    auto p = std::make_unique<Pending>();
    p->kind = Pending::Kind::Texture;
    p->abName = abName;
    p->assetName = textureName;
    p->key = key;
    p->onTexture = std::move(callback);
    textureRequests_[key] = p.get();
    pending_.push_back(std::move(p));
}

void AssetBundleLoader::LoadAllTextureAsync(const std::string& abName,
                                            std::function<void(SpriteDictionary)> callback) {
    // Keyed by bundle name alone, because the request covers all textures in the bundle.
    if (allTextureRequests_.count(abName)) return;
    auto p = std::make_unique<Pending>();
    p->kind = Pending::Kind::AllTextures;
    p->abName = abName;
    p->key = abName;
    p->onAllTextures = std::move(callback);
    allTextureRequests_[abName] = p.get();
    pending_.push_back(std::move(p));
}

void AssetBundleLoader::LoadAssetAsync(const std::string& abName, const std::string& assetName,
                                       AssetType type, std::function<void(AssetPtr)> callback) {
    std::string key = abName + assetName;
    if (assetRequests_.count(key)) return;
    auto p = std::make_unique<Pending>();
    p->kind = Pending::Kind::Asset;
    p->abName = abName;
    p->assetName = assetName;
    p->type = type;
    p->key = key;
    p->onAsset = std::move(callback);
    assetRequests_[key] = p.get();
    // Nothing is opened yet. The next Update opens the bundle and the one after it delivers the
    // asset.
    pending_.push_back(std::move(p));
}

// Stage 0 opens the bundle, stage 1 loads from it and answers; each stage takes one frame, as the
// engine's asynchronous requests do.
void AssetBundleLoader::step(Pending& p) {
    if (p.stage == 0) {
        std::string lower = ToLower(p.abName);
        auto it = caches_.find(lower);
        // A cached bundle gains a reference as in OpenBundle, yet the request still waits a frame,
        // so the callback timing does not depend on the cache.
        if (it != caches_.end()) {
            ++it->second->refenceCount;
            p.cache = it->second.get();
        } else {
            std::string error;
            auto bundle = AssetBundle::LoadFromFile(bundleDir_ + lower, offset_, error);
            if (!bundle) {
                engine::log::Error("加载{}出错!!", p.abName);
                // A failed open does not wait for stage 1: it falls through in the same frame to
                // free the request key and log that no callback will come.
                p.done = true;
            } else {
                auto& slot = caches_[lower];
                slot = std::make_unique<AssetBundleCache>(std::move(bundle));
                p.cache = slot.get();
            }
        }
        p.stage = 1;
        if (!p.done) return;
    }
    if (!p.done && (!p.cache || !p.cache->Bundle)) {
        engine::log::Error("加载{}出错!!", p.abName);
        p.cache = nullptr;
    }
    p.done = true;
    auto* bundle = p.cache ? p.cache->Bundle.get() : nullptr;
    std::string error;
    // Stays false if the asset is missing or no callback was given. Callers are not told of a
    // failure; only the log shows it.
    bool delivered = false;
    switch (p.kind) {
        case Pending::Kind::Texture: {
            SpritePtr sprite;
            if (bundle) {
                if (auto t = bundle->LoadAsset(p.assetName, AssetType::Texture, error))
                    sprite = WholeTextureSprite(t);
                else
                    engine::log::Error("加载{}出错!!", p.abName);
            }
            if (sprite && p.onTexture) p.onTexture(sprite), delivered = true;
            // Erased after the callback, so asking for the same texture again from inside it is
            // still treated as a duplicate.
            textureRequests_.erase(p.key);
            break;
        }
        case Pending::Kind::AllTextures: {
            if (bundle) {
                SpriteDictionary sprites;
                for (const AssetPtr& t : bundle->LoadAllAssets(AssetType::Texture))
                    if (auto s = WholeTextureSprite(t)) sprites[t->Name()] = s;
                // Called even with an empty dictionary, as long as the bundle opened.
                if (p.onAllTextures) p.onAllTextures(std::move(sprites)), delivered = true;
            }
            allTextureRequests_.erase(p.key);
            break;
        }
        case Pending::Kind::Asset: {
            AssetPtr asset;
            if (bundle) {
                asset = bundle->LoadAsset(p.assetName, p.type, error);
                if (!asset) engine::log::Error("加载{}出错!!", p.abName);
            }
            if (asset && p.onAsset) p.onAsset(asset), delivered = true;
            assetRequests_.erase(p.key);
            break;
        }
    }
    if (!delivered) engine::log::Error("加载{}出错，不进入回调！", p.abName);
}

void AssetBundleLoader::Update() {
    // Callbacks may queue new requests; those start on the next frame.
    std::size_t count = pending_.size();
    // Indexing is needed because a callback may grow pending_ and move its storage. The records
    // themselves live on the heap, so the reference held by step stays valid.
    for (std::size_t i = 0; i < count; ++i) step(*pending_[i]);
    // Removal waits until the loop is over so that the indices do not shift; requests queued by
    // callbacks are not done and stay.
    std::erase_if(pending_, [](const std::unique_ptr<Pending>& p) { return p->done; });
}

}  // namespace core
