// Text assets for the table and language loaders.
#include "core/AssetMgrTextSource.h"

#include "core/AssetMgr.h"
#include "core/BundleStamps.h"

namespace core {

std::optional<std::string> AssetMgrTextSource::LoadText(const std::string& bundleName,
                                                        const std::string& assetName) {
    auto asset = AssetMgr::Instance().LoadAsset(bundleName, assetName, AssetType::Text);
    if (!asset) return std::nullopt;
    return std::string(asset->Text());
}

std::optional<std::string_view> AssetMgrTextSource::ViewText(const std::string& bundleName,
                                                             const std::string& assetName) {
    m_viewed = AssetMgr::Instance().LoadAsset(bundleName, assetName, AssetType::Text);
    if (!m_viewed) return std::nullopt;
    return m_viewed->Text();
}

void AssetMgrTextSource::CloseBundle(const std::string& bundleName) {
    m_viewed.reset();
    AssetMgr::Instance().UnloadAsset(bundleName, true, true);
}

std::string AssetMgrTextSource::Stamp(const std::string& bundleName) {
    return BundleStamp(bundleName);
}

}  // namespace core
