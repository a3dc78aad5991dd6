// The glyph atlas: rendered glyphs (and their outline shapes) packed into one RGBA texture that every
// text draws from.
#pragma once

#include <glm/glm.hpp>

#include <memory>
#include <unordered_map>

#include "engine/render/Texture.h"
#include "engine/text/Font.h"

namespace engine {

struct AtlasGlyph {
    glm::vec4 uv{0};  // u0, v0 (top left), u1, v1
    int width = 0, height = 0;
    int left = 0, top = 0;  // bearings in pixels
    bool color = false;
    bool valid = false;  // false: nothing to draw (spaces) or the atlas is full
};

class GlyphAtlas {
public:
    explicit GlyphAtlas(int size = 2048);

    // The glyph at a pixel size; outline > 0 gives the shape grown by that many pixels.
    const AtlasGlyph& Get(Font& font, uint32_t glyphIndex, int pixelSize, int outline = 0);
    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    // Drops every glyph (after the atlas filled up).
    void Clear();
    int Size() const { return size_; }

    static GlyphAtlas& Shared();

private:
    struct Key {
        uint32_t font, glyph;
        int pixelSize, outline;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const {
            return (size_t(k.font) * 1000003u) ^ (size_t(k.glyph) * 7919u) ^ (size_t(k.pixelSize) << 20) ^
                   size_t(k.outline);
        }
    };
    int size_;
    std::shared_ptr<Texture> texture_;
    std::unordered_map<Key, AtlasGlyph, KeyHash> glyphs_;
    int x_ = 1, y_ = 1, shelf_ = 0;
};

}  // namespace engine
