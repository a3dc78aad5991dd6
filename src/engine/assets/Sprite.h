// A sprite: a rectangle of a texture asset with a pivot, as handed to the renderer and widgets.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/Asset.h"

namespace engine::assets {

inline constexpr float kDefaultPixelsPerUnit = 100.0f;

struct Sprite {
    std::string name;
    AssetPtr texture;
    glm::vec4 rect{0, 0, 0, 0};  // x, y, width, height in pixels
    glm::vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = kDefaultPixelsPerUnit;
};
using SpritePtr = std::shared_ptr<Sprite>;

struct ImageSize {
    int width = 0;
    int height = 0;
};
// Width and height from a PNG header, without decoding the image; nothing for other data.
std::optional<ImageSize> ReadImageSize(const Asset& texture);

// A sprite covering the whole texture with its pivot in the middle; null when the size is unreadable.
SpritePtr WholeTextureSprite(const AssetPtr& texture);

}  // namespace engine::assets
