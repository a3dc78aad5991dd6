// Texture assets as the renderer's textures and sprites.
#pragma once

#include <memory>

#include "engine/assets/Asset.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine::assets {

using SpritePtr = std::shared_ptr<Sprite>;

// The texture decoded from the asset's image, made once and kept with the asset; null (logged by the
// decoder) when the bytes are not an image.
std::shared_ptr<Texture> TextureOf(const AssetPtr& asset);

// A new sprite covering the whole texture with its pivot in the middle and the default 100 pixels
// per unit; null when the texture cannot be decoded.
SpritePtr WholeTextureSprite(const AssetPtr& asset);

}  // namespace engine::assets
