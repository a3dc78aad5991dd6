// Drawn art packed into atlases: the pack-time assembly of rasterised pictures into one texture with a
// name index, and the run-time lookup of a picture by name.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"

namespace engine::assets {

// Turns one SVG document into pixels, `scale` pixels per SVG unit; false with a reason on failure. The
// packer takes one from its caller, so only the tool that packs links a vector renderer.
using SvgRasteriser = std::function<bool(std::string_view svg, float scale, Bitmap& out, std::string& error)>;

struct ArtPicture {
    std::string name;
    Bitmap image;
};

struct PackedAtlas {
    std::vector<std::uint8_t> png;
    std::string index;  // JSON: {"scale": S, "width": W, "height": H, "sprites": {"name": [x, y, w, h]}}
};

// Shelf-packs the pictures into one power-of-two texture (at most `maxSize` a side) with a 2-pixel gutter
// that repeats each picture's edge, so filtering at any size never bleeds a neighbour in. False when they
// do not fit or the PNG cannot be encoded.
bool PackAtlas(std::vector<ArtPicture> pictures, float scale, PackedAtlas& out, std::string& error,
               int maxSize = 4096);

// The sprites of a packed atlas: its texture asset (the PNG) and index asset (the JSON). Each sprite's
// rectangle is in texture pixels; the texture is decoded once and shared.
bool AtlasSprites(const AssetPtr& texture, const AssetPtr& index,
                  std::map<std::string, std::shared_ptr<Sprite>, std::less<>>& out, std::string& error);

// Finds sprites by name in the atlas bundles `bundles` (in order; each holds asset <bundle> as a texture
// and as an atlas index). A bundle is opened, read and closed on first use; its sprites are kept. Copies
// share their state.
class BundleSprites {
public:
    BundleSprites(std::function<std::string()> bundleDir, std::uint64_t prefixLength,
                  std::vector<std::string> bundles);
    std::shared_ptr<Sprite> Find(std::string_view name);
    // Starts reading and decoding these atlases (of ours, not yet opened) on another thread, so the first
    // picture drawn from them need not wait for the decode; Find takes the results over. Once only.
    void DecodeAhead(const std::vector<std::string>& bundles);
    SpriteResolver Resolver() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

SpriteResolver MakeBundleSpriteResolver(std::function<std::string()> bundleDir, std::uint64_t prefixLength,
                                        std::vector<std::string> bundles);

}  // namespace engine::assets
