// The tables' and languages' text source in the game: text assets from the bundles, through AssetMgr.
#pragma once

#include "tables/TableSource.h"

namespace core {

class BundleTableSource : public tables::TableSource {
public:
    std::optional<std::string> LoadText(const std::string& bundleName, const std::string& assetName) override;
    void CloseBundle(const std::string& bundleName) override;
};

}  // namespace core
