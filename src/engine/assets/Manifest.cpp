// Reading and writing the manifest as JSON text.
#include "engine/assets/Manifest.h"

#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

namespace engine::assets {

// Keeps the bundle list in memory and carries it to and from JSON: Serialize writes the entries in
// their present order under "bundles", and Parse reads that form back into a new manifest. Lookups
// walk the list in order and neither sort it nor check it.
std::vector<std::string> AssetBundleManifest::GetAllAssetBundles() const {
    std::vector<std::string> names;
    for (const ManifestEntry& e : entries) names.push_back(e.name);
    return names;
}

// A linear search, so the first of two equal names wins. The result points into entries and holds
// only until that vector changes; null when no name matches.
const ManifestEntry* AssetBundleManifest::Find(std::string_view bundle) const {
    for (const ManifestEntry& e : entries)
        if (e.name == bundle) return &e;
    return nullptr;
}

std::string AssetBundleManifest::Serialize() const {
    rapidjson::StringBuffer buffer;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> w(buffer);
    w.SetIndent(' ', 1);
    w.StartObject();
    w.Key("bundles");
    w.StartArray();
    for (const ManifestEntry& e : entries) {
        w.StartObject();
        w.Key("name");
        w.String(e.name.c_str(), static_cast<rapidjson::SizeType>(e.name.size()));
        w.Key("hash");
        w.String(e.hash.c_str(), static_cast<rapidjson::SizeType>(e.hash.size()));
        w.Key("assets");
        w.Int(e.assets);
        w.EndObject();
    }
    w.EndArray();
    w.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize()) + "\n";
}

std::optional<AssetBundleManifest> AssetBundleManifest::Parse(std::string_view text, std::string& error) {
    rapidjson::Document doc;
    doc.Parse(text.data(), text.size());
    // The order matters: RapidJSON's member access needs an object, so the type is tested before
    // HasMember, and the member's presence before its own type.
    if (doc.HasParseError() || !doc.IsObject() || !doc.HasMember("bundles") || !doc["bundles"].IsArray()) {
        error = "manifest: not a bundle list";
        return std::nullopt;
    }
    AssetBundleManifest m;
    for (const auto& b : doc["bundles"].GetArray()) {
        if (!b.IsObject() || !b.HasMember("name") || !b["name"].IsString()) {
            error = "manifest: a bundle without a name";
            return std::nullopt;
        }
        ManifestEntry e;
        e.name = b["name"].GetString();
        // Hash and count are optional: an absent or wrongly typed one keeps its default, so
        // "assets": 3.0, which is no int to RapidJSON, gives 0.
        if (b.HasMember("hash") && b["hash"].IsString()) e.hash = b["hash"].GetString();
        if (b.HasMember("assets") && b["assets"].IsInt()) e.assets = b["assets"].GetInt();
        m.entries.push_back(std::move(e));
    }
    return m;
}

}  // namespace engine::assets
