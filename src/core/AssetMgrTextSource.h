// The table and language loaders' text source in the game: text assets through the asset manager.
#pragma once

#include "engine/assets/Asset.h"
#include "tables/TableSource.h"

namespace core {

// LoadText takes one reference on the bundle (AssetMgr.LoadAsset, with its log lines when something
// is missing); CloseBundle unloads it with everything loaded from it, whatever its count.
class AssetMgrTextSource : public tables::TableSource {
public:
    std::optional<std::string> LoadText(const std::string& bundleName, const std::string& assetName) override;
    // The asset's own bytes, held until CloseBundle.
    std::optional<std::string_view> ViewText(const std::string& bundleName,
                                             const std::string& assetName) override;
    void CloseBundle(const std::string& bundleName) override;
    // Opens the bundle file on its own, as the manager would, outside the manager's books (in bundle
    // mode; none otherwise).
    AnyThreadReader ReaderForAnyThread() override;
    // The manifest's fingerprint of the bundle's inputs; empty when the manifest does not list it.
    std::string Stamp(const std::string& bundleName) override;

private:
    engine::assets::AssetPtr m_viewed;
};

}  // namespace core
