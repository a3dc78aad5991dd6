// The manifest: the list of every bundle in the folder with a hash of its inputs.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::assets {

// Name of the manifest's one asset.
inline constexpr const char* kManifestAssetName = "AssetBundleManifest";

struct ManifestEntry {
    std::string name;  // lower-case bundle name, which is its file name
    std::string hash;  // of the bundle's inputs, as the packer saw them
    int assets = 0;
};

class AssetBundleManifest {
public:
    std::vector<ManifestEntry> entries;  // sorted by name

    std::vector<std::string> GetAllAssetBundles() const;
    const ManifestEntry* Find(std::string_view bundle) const;

    std::string Serialize() const;
    static std::optional<AssetBundleManifest> Parse(std::string_view text, std::string& error);
};

}  // namespace engine::assets
