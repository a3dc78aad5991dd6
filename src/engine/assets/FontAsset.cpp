// Font chains made from font assets.
#include "engine/assets/FontAsset.h"

#include <map>

namespace engine::assets {
namespace {
// Builds a font chain per face of a font asset, with the asset's font first and the default
// chain's fonts after it, and keeps the chains in an object attached to the asset.
struct FontChains {
    std::shared_ptr<const std::vector<std::uint8_t>> bytes;  // one copy for all faces of the asset
    std::map<int, FontChain> byFace;
};
}  // namespace

const FontChain* FontChainOf(const AssetPtr& asset, int faceIndex) {
    if (!asset || !asset->Alive()) return nullptr;
    auto chains = asset->Decoded<FontChains>();
    if (!chains) {
        chains = std::make_shared<FontChains>();
        asset->SetDecoded(chains);
    }
    if (auto it = chains->byFace.find(faceIndex); it != chains->byFace.end()) return &it->second;
    if (!chains->bytes) chains->bytes = std::make_shared<const std::vector<std::uint8_t>>(asset->Bytes());
    std::span<const std::uint8_t> bytes(chains->bytes->data(), chains->bytes->size());
    std::shared_ptr<Font> font;
    if (faceIndex != 0) font = Font::FromShared(chains->bytes, bytes, faceIndex, asset->Name());
    // A non-zero face that cannot be loaded falls back to face 0, and the chain is stored under
    // the index asked for.
    if (!font) font = Font::FromShared(chains->bytes, bytes, 0, asset->Name());
    if (!font) return nullptr;
    FontChain chain;
    chain.fonts.push_back(font);
    for (const auto& fallback : DefaultFontChain().fonts) chain.fonts.push_back(fallback);
    // Map nodes do not move, so pointers returned earlier stay valid when another face is added.
    return &(chains->byFace[faceIndex] = std::move(chain));
}

}  // namespace engine::assets
