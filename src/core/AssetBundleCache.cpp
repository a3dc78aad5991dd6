// The release step of an open bundle.
#include "core/AssetBundleCache.h"

#include "engine/log/Log.h"

namespace core {

bool AssetBundleCache::UnloadAsset(const std::string& name, bool unloadAllLoadedAssets, bool forceUnload) {
    if (!Bundle) return false;
    if (!forceUnload) {
        if (refenceCount <= 0) {
            // A release with no reference left is the owner's bug: report it, never count below zero.
            refenceCount = 0;
            engine::log::Error("卸载ab包:{0}失败，引用计数已为0", name);
            return false;
        }
        int before = refenceCount--;
        if (before != 1) {
            engine::log::Info("卸载ab包:{0}失败，还有{1}次引用", name, refenceCount);
            return false;
        }
    }
    Bundle->Unload(unloadAllLoadedAssets);
    Bundle.reset();
    return true;
}

}  // namespace core
