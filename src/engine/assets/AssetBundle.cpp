// Loading and unloading assets of an open bundle.
#include "engine/assets/AssetBundle.h"

#include <fmt/format.h>

namespace engine::assets {

// Opens a bundle through a BundleReader and turns its index entries into shared assets. Both load
// calls go through the private load, which keeps one asset per index entry while the bundle is
// open. The reader doubles as the open flag: Unload drops it, after which loads give nothing and
// the index is empty.
std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& path, std::uint64_t offset,
                                                       std::string& error) {
    auto reader = BundleReader::Open(path, offset, error);
    if (!reader) return nullptr;
    auto bundle = std::make_shared<AssetBundle>();
    const std::size_t slash = path.find_last_of('/');
    bundle->name_ = slash == std::string::npos ? path : path.substr(slash + 1);
    bundle->reader_ = std::move(reader);
    return bundle;
}

const std::vector<IndexEntry>& AssetBundle::Index() const {
    // The function returns a reference, so an unloaded bundle needs an empty list that outlives
    // the call.
    static const std::vector<IndexEntry> none;
    return reader_ ? reader_->Index() : none;
}

AssetPtr AssetBundle::load(const IndexEntry& entry, std::string& error) {
    // The key is the entry's address, so it has to come from this bundle's reader.
    if (auto it = loaded_.find(&entry); it != loaded_.end()) return it->second;
    std::vector<std::uint8_t> bytes;
    // A failed read is not remembered; the next load tries again.
    if (!reader_->Read(entry, bytes, error)) return nullptr;
    auto asset = std::make_shared<Asset>(entry.name, entry.type, std::move(bytes));
    loaded_[&entry] = asset;
    return asset;
}

AssetPtr AssetBundle::LoadAsset(std::string_view name, std::optional<AssetType> type, std::string& error) {
    if (!reader_) {
        error = fmt::format("bundle {} is unloaded", name_);
        return nullptr;
    }
    const IndexEntry* entry = reader_->Find(name, type);
    if (!entry) {
        error = type ? fmt::format("bundle {} has no {} asset {}", name_, TypeName(*type), name)
                     : fmt::format("bundle {} has no asset {}", name_, name);
        return nullptr;
    }
    return load(*entry, error);
}

std::vector<AssetPtr> AssetBundle::LoadAllAssets(std::optional<AssetType> type,
                                                 std::vector<std::string>* errors) {
    std::vector<AssetPtr> all;
    // An unloaded bundle gives an empty list and reports no error, unlike LoadAsset.
    if (!reader_) return all;
    for (const IndexEntry& e : reader_->Index()) {
        if (type && e.type != *type) continue;
        std::string error;
        if (auto a = load(e, error))
            all.push_back(std::move(a));
        else if (errors)
            errors->push_back(std::move(error));
    }
    return all;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    if (unloadAllLoadedObjects) {
        for (auto& [entry, asset] : loaded_) asset->Destroy();
    }
    // Forgets the assets, so a later Unload(true) cannot destroy those that an earlier
    // Unload(false) left to their holders.
    loaded_.clear();
    reader_.reset();
}

}  // namespace engine::assets
