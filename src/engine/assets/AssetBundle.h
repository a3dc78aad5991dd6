// An open bundle: loads its assets by name and kind, and unloads with or without what it loaded.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/BundleFile.h"

namespace engine::assets {

class AssetBundle {
public:
    // Opens the file at `offset` (the skipped prefix). Null with `error` naming the file on failure.
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::string& path, std::uint64_t offset,
                                                     std::string& error);

    // The file name, which is the bundle's name.
    const std::string& Name() const { return name_; }
    bool Loaded() const { return reader_ != nullptr; }
    const std::vector<IndexEntry>& Index() const;

    // The asset answering to `name` of kind `type` (any kind when not given). Loading an asset twice
    // gives the same object while the bundle is open. Null with `error` when missing, corrupt or unloaded.
    AssetPtr LoadAsset(std::string_view name, std::optional<AssetType> type, std::string& error);
    // Every asset of `type` (every asset when not given), in index order; corrupt ones are left out
    // and named in `errors`.
    std::vector<AssetPtr> LoadAllAssets(std::optional<AssetType> type,
                                        std::vector<std::string>* errors = nullptr);

    // Closes the file. With `unloadAllLoadedObjects` every asset loaded from it is destroyed too;
    // otherwise they stay usable.
    void Unload(bool unloadAllLoadedObjects);

private:
    AssetPtr load(const IndexEntry& entry, std::string& error);

    std::string name_;
    std::unique_ptr<BundleReader> reader_;
    // Loaded assets stay with the bundle while it is open, so that loading one again is free.
    std::map<const IndexEntry*, AssetPtr> loaded_;
};

using AssetBundlePtr = std::shared_ptr<AssetBundle>;

}  // namespace engine::assets
