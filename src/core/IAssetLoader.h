// The loader interface of the asset manager: every load the game makes from its bundles.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/PoolPolicy.h"
#include "engine/assets/Asset.h"
#include "engine/assets/TextureSprite.h"
#include "engine/scene/GameObject.h"

namespace core {

using engine::assets::AssetPtr;
using engine::assets::AssetType;
using engine::assets::SpritePtr;
using SpriteDictionary = std::map<std::string, SpritePtr>;

// Synchronous loads hand back their result, while the Async forms return nothing and deliver
// through a callback. Asset and texture loads are addressed by abName, with an item name added
// when a single item is wanted; the two game object loads take one name only.
class IAssetLoader {
public:
    // Lets an implementation be destroyed correctly through an IAssetLoader pointer.
    virtual ~IAssetLoader() = default;

    virtual engine::Transform* LoadGameobjFromPool(const std::string& name, PoolPolicy policy) = 0;
    virtual engine::Transform* LoadGameobj(const std::string& name) = 0;

    virtual SpritePtr LoadTexture(const std::string& abName, const std::string& textureName) = 0;
    // An empty optional can be told apart from a dictionary with no sprites.
    virtual std::optional<SpriteDictionary> LoadAllTexture(const std::string& abName) = 0;
    virtual AssetPtr LoadAsset(const std::string& abName, const std::string& assetName, AssetType type) = 0;
    // The vector carries no names, unlike SpriteDictionary, whose sprites are keyed by string.
    virtual std::optional<std::vector<AssetPtr>> LoadAllAssets(const std::string& abName, AssetType type) = 0;
    virtual void LoadTextureAsync(const std::string& abName, const std::string& textureName,
                                  std::function<void(SpritePtr)> callback) = 0;
    // The callback takes a plain dictionary, so its type has no separate state for a missing
    // result.
    virtual void LoadAllTextureAsync(const std::string& abName,
                                     std::function<void(SpriteDictionary)> callback) = 0;
    virtual void LoadAssetAsync(const std::string& abName, const std::string& assetName, AssetType type,
                                std::function<void(AssetPtr)> callback) = 0;
    // Neither flag has a default, so callers going through this interface must choose both.
    virtual void UnloadAsset(const std::string& abName, bool unloadAllLoadedAssets, bool forceUnload) = 0;
};

}  // namespace core
