// Image sizes from PNG headers and whole-texture sprites.
#include "engine/assets/Sprite.h"

#include <cstring>

namespace engine::assets {

// Reads a texture's size from its leading bytes and builds a sprite whose rectangle covers that
// size.
std::optional<ImageSize> ReadImageSize(const Asset& texture) {
    static const unsigned char kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    const auto& b = texture.Bytes();
    // 24 bytes reach the end of the height: signature 8, chunk length 4, "IHDR" 4, width 4, height
    // 4.
    if (b.size() < 24 || std::memcmp(b.data(), kPng, 8) != 0 || std::memcmp(b.data() + 12, "IHDR", 4) != 0)
        return std::nullopt;
    auto be32 = [&](std::size_t at) {
        return (std::uint32_t(b[at]) << 24) | (std::uint32_t(b[at + 1]) << 16) |
               (std::uint32_t(b[at + 2]) << 8) | std::uint32_t(b[at + 3]);
    };
    std::uint32_t w = be32(16), h = be32(20);
    // Sides of 1 to 65536 pass, so the casts to int cannot overflow.
    if (w == 0 || h == 0 || w > 1u << 16 || h > 1u << 16) return std::nullopt;
    return ImageSize{int(w), int(h)};
}

SpritePtr WholeTextureSprite(const AssetPtr& texture) {
    if (!texture) return nullptr;
    auto size = ReadImageSize(*texture);
    if (!size) return nullptr;
    auto sprite = std::make_shared<Sprite>();
    sprite->name = texture->Name();
    sprite->texture = texture;
    sprite->rect = {0, 0, float(size->width), float(size->height)};
    return sprite;
}

}  // namespace engine::assets
