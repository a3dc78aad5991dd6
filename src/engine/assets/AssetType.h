// The kinds of asset a bundle holds, with the names the tools print for them.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine::assets {

// Stored as one byte in the bundle index: never renumber, only append.
enum class AssetType : std::uint8_t {
    Text = 1,         // tables, language sheets, any text
    Prefab = 2,       // an object tree to instantiate
    Scene = 3,        // a scene's object trees
    Model = 4,        // primitive lists, read by the renderer
    Texture = 5,      // an image file
    SpriteAtlas = 6,  // an image with named sprite rectangles
    Font = 7,         // a font file
    AudioClip = 8,    // a sound file
    Material = 9,     // a material description
    Shader = 10,      // shader source
    Manifest = 11,    // the list of bundles
    Skeleton = 12,    // skeletal-animation data
    Binary = 13,      // anything else, as bytes
};

inline constexpr AssetType kAllAssetTypes[] = {
    AssetType::Text,     AssetType::Prefab,      AssetType::Scene,    AssetType::Model,
    AssetType::Texture,  AssetType::SpriteAtlas, AssetType::Font,     AssetType::AudioClip,
    AssetType::Material, AssetType::Shader,      AssetType::Manifest, AssetType::Skeleton,
    AssetType::Binary};

// "text", "prefab", ... as printed by `bundles list`.
std::string_view TypeName(AssetType type);
std::optional<AssetType> TypeFromByte(std::uint8_t value);

}  // namespace engine::assets
