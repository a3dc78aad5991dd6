// A text source backed by a folder: asset A of any bundle is the file <folder>/A.json (A itself when it
// already has an extension, as the language files "CN.txt" do).
#pragma once

#include <filesystem>
#include <set>
#include <string>

#include "tables/TableSource.h"

namespace tables {

class FolderTableSource : public TableSource {
public:
    explicit FolderTableSource(std::filesystem::path folder, std::string extension = ".json");

    std::optional<std::string> LoadText(const std::string& bundleName, const std::string& assetName) override;
    void CloseBundle(const std::string& bundleName) override;

    std::filesystem::path PathOf(const std::string& assetName) const;
    // Bookkeeping that shows how many bundles were open at once.
    const std::set<std::string>& OpenBundles() const { return m_open; }
    size_t MaxOpenBundles() const { return m_maxOpen; }

private:
    std::filesystem::path m_folder;
    std::string m_extension;
    std::set<std::string> m_open;
    size_t m_maxOpen = 0;
};

}  // namespace tables
