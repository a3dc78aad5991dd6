// Text assets for the table and language loaders.
#include "core/AssetMgrTextSource.h"

#include "core/AssetMgr.h"

namespace core {

std::optional<std::string> AssetMgrTextSource::LoadText(const std::string& bundleName,
                                                        const std::string& assetName) {
    auto asset = AssetMgr::Instance().LoadAsset(bundleName, assetName, AssetType::Text);
    if (!asset) return std::nullopt;
    return std::string(asset->Text());
}

void AssetMgrTextSource::CloseBundle(const std::string& bundleName) {
    AssetMgr::Instance().UnloadAsset(bundleName, true, true);
}

std::string AssetMgrTextSource::Stamp(const std::string& bundleName) {
    const auto& manifest = AssetMgr::Instance().assetBundleManifest;
    const engine::assets::ManifestEntry* entry = manifest ? manifest->Find(bundleName) : nullptr;
    return entry ? entry->hash : std::string();
}

}  // namespace core
