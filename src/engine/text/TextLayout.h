// Shaping and layout of a text in a box: font fallback per character, HarfBuzz shaping, line breaking
// (ICU rules, so Thai and Chinese wrap too), alignment, colour tags and outlines.
#pragma once

#include <glm/glm.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Color.h"
#include "engine/text/Font.h"
#include "engine/text/GlyphAtlas.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

struct TextSettings {
    const FontChain* fonts = nullptr;  // null: the default chain of `style`
    FontStyle style = FontStyle::Regular;
    float fontSize = 24;
    // Best fit: when above 0 (and below fontSize) the text shrinks from fontSize towards this size until it
    // fits its box, and only a text that does not fit even at this size is cut with an ellipsis.
    float minFontSize = 0;
    Color color = Color::Black();
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;
    bool richText = true;
    float lineSpacing = 1;
    float outlineWidth = 0;  // in box units; 0: none
    Color outlineColor = Color::Black();
    float rasterScale = 1;  // pixels per box unit, so glyphs are drawn at the size they appear
    bool rasterize = true;  // false: measure only (headless)
};

struct TextQuad {
    glm::vec2 min, max;  // in box units, origin at the box's bottom left, y up
    glm::vec4 uv;        // u0, v0 (top), u1, v1 (bottom)
    Color color;
    int icon = -1;  // an inline picture: index into TextLayout::icons (uv unused)
};

struct TextLayout {
    std::vector<TextQuad> quads;  // outline quads first, then the glyphs
    glm::vec2 size{0};            // extent of the laid-out text (widest line, all lines)
    int lineCount = 0;
    float fontSize = 0;  // the size laid out at (below the designed one when best fit shrank it)
    // Wider than its box, or more lines than its height has room for (one line always has room: a label's
    // box may be lower than its line), at that size and before any ellipsis.
    bool overflows = false;
    bool ellipsized = false;         // best fit cut it to fit at its minimum size
    std::u32string missing;          // characters no font of the chain has (drawn as the missing glyph)
    std::vector<std::string> icons;  // names of the inline pictures the quads show
};

TextLayout LayoutText(std::string_view text, glm::vec2 box, const TextSettings& settings,
                      GlyphAtlas& atlas = GlyphAtlas::Shared());
// The size the text takes without wrapping (for layouts and native sizes).
glm::vec2 MeasureText(std::string_view text, const TextSettings& settings);

// UTF-8 decoding (invalid bytes become U+FFFD); byteOffsets gets each codepoint's first byte.
std::u32string DecodeUtf8(std::string_view text, std::vector<size_t>* byteOffsets = nullptr);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace engine
