// Text assets for the table and language loaders.
#include "core/AssetMgrTextSource.h"

#include "core/AssetMgr.h"
#include "core/BundleStamps.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundlePrefix.h"
#include "engine/assets/ContentLayout.h"

namespace core {

// Supplies table and language texts from bundles by two roads. LoadText and ViewText go through
// AssetMgr, and CloseBundle later unloads what they opened; LoadText returns a copy, while
// ViewText returns a view into an asset held in m_viewed. ReaderForAnyThread instead opens the
// bundle file itself, without touching the manager's cache.
std::optional<std::string> AssetMgrTextSource::LoadText(const std::string& bundleName,
                                                        const std::string& assetName) {
    auto asset = AssetMgr::Instance().LoadAsset(bundleName, assetName, AssetType::Text);
    if (!asset) return std::nullopt;
    return std::string(asset->Text());
}

std::optional<std::string_view> AssetMgrTextSource::ViewText(const std::string& bundleName,
                                                             const std::string& assetName) {
    // Only one viewed asset is held: the next ViewText replaces it, even with null on failure, so
    // finish with one view before asking for another.
    m_viewed = AssetMgr::Instance().LoadAsset(bundleName, assetName, AssetType::Text);
    if (!m_viewed) return std::nullopt;
    return m_viewed->Text();
}

// Call it after Init, since without a loader the returned reader is empty. The folder is copied
// into the closure, so later reads don't go back to the manager or its loader.
tables::TableSource::AnyThreadReader AssetMgrTextSource::ReaderForAnyThread() {
    const AssetBundleLoader* loader = AssetMgr::Instance().assetLoader.get();
    if (!loader) return {};
    // The folder and prefix the manager opens its bundles with (its key is the build's bundle prefix).
    return [folder = loader->BundleDir(), prefix = engine::assets::kDefaultBundlePrefix](
               const std::string& bundleName, const std::string& assetName,
               const std::function<void(std::string_view)>& use) {
        std::string error;
        auto bundle = engine::assets::AssetBundle::LoadFromFile(folder + engine::assets::ToLower(bundleName),
                                                                prefix, error);
        if (!bundle) return false;
        auto asset = bundle->LoadAsset(assetName, AssetType::Text, error);
        if (!asset) return false;
        // The view is valid only during this call, because asset and bundle are locals released on
        // return; use must copy what it wants to keep.
        use(asset->Text());
        return true;
    };
}

void AssetMgrTextSource::CloseBundle(const std::string& bundleName) {
    // Lets go of the held asset before its bundle is unloaded. Views from ViewText end here.
    m_viewed.reset();
    AssetMgr::Instance().UnloadAsset(bundleName, true, true);
}

std::string AssetMgrTextSource::Stamp(const std::string& bundleName) {
    return BundleStamp(bundleName);
}

}  // namespace core
