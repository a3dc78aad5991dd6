// Decoding texture assets once and wrapping them in sprites.
#include "engine/assets/TextureSprite.h"

#include "engine/render/Bitmap.h"

namespace engine::assets {

// Decodes an asset's image on first request, stores the texture with the asset, and wraps it in a
// new sprite per call, so sprites of one asset share its texture.
std::shared_ptr<Texture> TextureOf(const AssetPtr& asset) {
    if (!asset || !asset->Alive()) return nullptr;
    if (auto cached = asset->Decoded<Texture>()) return cached;
    Bitmap image = DecodeImage(asset->Bytes());
    // A failed decode is not stored, so the next call decodes the bytes again.
    if (image.Empty()) return nullptr;
    auto texture = std::make_shared<Texture>(std::move(image));
    asset->SetDecoded(texture);
    return texture;
}

SpritePtr WholeTextureSprite(const AssetPtr& asset) {
    auto texture = TextureOf(asset);
    if (!texture) return nullptr;
    auto sprite = std::make_shared<Sprite>();
    sprite->name = asset->Name();
    sprite->texture = texture;
    sprite->rect = {0, 0, float(texture->Width()), float(texture->Height())};
    sprite->pivot = {0.5f, 0.5f};
    sprite->pixelsPerUnit = 100;
    return sprite;
}

}  // namespace engine::assets
