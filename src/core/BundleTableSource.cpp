// Text assets through the asset-bundle manager; closing a table bundle drops it whatever its count.
#include "core/BundleTableSource.h"

#include "core/AssetMgr.h"

namespace core {

std::optional<std::string> BundleTableSource::LoadText(const std::string& bundleName,
                                                       const std::string& assetName) {
    AssetPtr asset = AssetMgr::Instance().LoadAsset(bundleName, assetName, engine::assets::AssetType::Text);
    if (!asset) return std::nullopt;
    return std::string(asset->Text());
}

void BundleTableSource::CloseBundle(const std::string& bundleName) {
    AssetMgr::Instance().UnloadAsset(bundleName, true, true);
}

}  // namespace core
