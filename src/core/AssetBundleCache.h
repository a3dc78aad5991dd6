// One open bundle of the asset manager with its reference count.
#pragma once

#include <string>

#include "engine/assets/AssetBundle.h"

namespace core {

class AssetBundleCache {
public:
    explicit AssetBundleCache(engine::assets::AssetBundlePtr bundle) : Bundle(std::move(bundle)) {}

    int refenceCount = 1;
    engine::assets::AssetBundlePtr Bundle;

    // Gives one reference back (or all of them when forced). Answers true when the bundle was
    // unloaded, and the cache entry must go.
    bool UnloadAsset(const std::string& name, bool unloadAllLoadedAssets, bool forceUnload);
};

}  // namespace core
