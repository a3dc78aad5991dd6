// Names of the asset kinds.
#include "engine/assets/AssetType.h"

namespace engine::assets {

// Converts asset kinds to printable names and stored type bytes back into kinds. A kind added to
// the enum needs a case here and an entry in kAllAssetTypes, or it prints as "unknown" and its
// byte is rejected.
std::string_view TypeName(AssetType type) {
    switch (type) {
        case AssetType::Text:
            return "text";
        case AssetType::Prefab:
            return "prefab";
        case AssetType::Scene:
            return "scene";
        case AssetType::Model:
            return "model";
        case AssetType::Texture:
            return "texture";
        case AssetType::SpriteAtlas:
            return "sprite-atlas";
        case AssetType::Font:
            return "font";
        case AssetType::AudioClip:
            return "audio-clip";
        case AssetType::Material:
            return "material";
        case AssetType::Shader:
            return "shader";
        case AssetType::Manifest:
            return "manifest";
        case AssetType::Skeleton:
            return "skeleton";
        case AssetType::Binary:
            return "binary";
    }
    return "unknown";
}

std::optional<AssetType> TypeFromByte(std::uint8_t value) {
    // The byte is compared with the listed kinds before it becomes one, so 0 or 14 gives nullopt,
    // not an enum value without a name.
    for (AssetType t : kAllAssetTypes)
        if (static_cast<std::uint8_t>(t) == value) return t;
    return std::nullopt;
}

}  // namespace engine::assets
