// Rasterising glyphs into the shared atlas, with outline shapes grown by a round dilation.
#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"

namespace engine {

// Packs glyphs into one square texture, left to right on shelves, and remembers each by font id,
// glyph index, pixel size and outline. Get does all the work: look up, rasterise, grow the
// outline, find a place, copy the pixels and mark that area for upload.
GlyphAtlas::GlyphAtlas(int size) : size_(size) {
    // White with zero alpha, so filtering at glyph edges never darkens the colour.
    texture_ = std::make_shared<Texture>(Bitmap(size, size, Color(1, 1, 1, 0)));
}

GlyphAtlas& GlyphAtlas::Shared() {
    static GlyphAtlas atlas;
    return atlas;
}

// Entries returned by Get must not be used after this. Packing restarts one pixel in from the
// edges.
void GlyphAtlas::Clear() {
    glyphs_.clear();
    x_ = y_ = 1;
    shelf_ = 0;
}

const AtlasGlyph& GlyphAtlas::Get(Font& font, uint32_t glyphIndex, int pixelSize, int outline) {
    Key key{font.Id(), glyphIndex, pixelSize, outline};
    auto it = glyphs_.find(key);
    if (it != glyphs_.end()) return it->second;
    // Inserted before rasterising, so blank or failed glyphs are cached too, without `valid`, and
    // not tried again until Clear.
    AtlasGlyph& g = glyphs_[key];
    RasterGlyph r;
    if (!font.Rasterize(glyphIndex, pixelSize, r) || r.width == 0 || r.height == 0) return g;
    if (outline > 0) {
        // Grow the coverage by a disc of the outline radius; the colour becomes plain white.
        int w = r.width + 2 * outline, h = r.height + 2 * outline;
        std::vector<uint8_t> grown(size_t(w) * size_t(h) * 4, 255);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                float best = 0;
                for (int dy = -outline; dy <= outline; ++dy)
                    for (int dx = -outline; dx <= outline; ++dx) {
                        float dist = std::sqrt(float(dx * dx + dy * dy));
                        if (dist > outline + 0.5f) continue;
                        // The source glyph sits `outline` pixels in from the top left of the grown
                        // one.
                        int sx = x - outline + dx, sy = y - outline + dy;
                        if (sx < 0 || sy < 0 || sx >= r.width || sy >= r.height) continue;
                        float a = r.pixels[(size_t(sy) * size_t(r.width) + size_t(sx)) * 4 + 3] / 255.0f;
                        // Softens the rim: for outline 2, distance 2 weighs 1, distance 2.24 about
                        // 0.76, and beyond 2.5 nothing counts.
                        a *= std::clamp(outline + 0.5f - dist + 0.5f, 0.0f, 1.0f);
                        best = std::max(best, a);
                    }
                grown[(size_t(y) * size_t(w) + size_t(x)) * 4 + 3] = uint8_t(best * 255.0f + 0.5f);
            }
        r.pixels = std::move(grown);
        r.width = w;
        r.height = h;
        // Top is measured upwards, so it grows as left shrinks: outline 2 turns left 1, top 12
        // into -1 and 14.
        r.left -= outline;
        r.top += outline;
        r.color = false;
    }
    // Starts a new shelf below the tallest glyph of this one.
    if (x_ + r.width + 1 > size_) {
        x_ = 1;
        y_ += shelf_ + 1;
        shelf_ = 0;
    }
    if (y_ + r.height + 1 > size_) {
        log::Error("glyph atlas full ({}x{})", size_, size_);
        return g;
    }
    Bitmap& img = texture_->MutablePixels();
    for (int y = 0; y < r.height; ++y)
        std::copy_n(r.pixels.data() + size_t(y) * size_t(r.width) * 4, size_t(r.width) * 4,
                    img.At(x_, y_ + y));
    texture_->MarkDirty(x_, y_, r.width, r.height);
    float s = float(size_);
    g.uv = {x_ / s, y_ / s, (x_ + r.width) / s, (y_ + r.height) / s};
    g.width = r.width;
    g.height = r.height;
    g.left = r.left;
    g.top = r.top;
    g.color = r.color;
    g.valid = true;
    // The spare pixel keeps filtering from picking up the neighbour.
    x_ += r.width + 1;
    shelf_ = std::max(shelf_, r.height);
    return g;
}

}  // namespace engine
