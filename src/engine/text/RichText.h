// Rich-text colour tags: "<color=#RRGGBB>…</color>" (also #RRGGBBAA, nested) split into plain text and
// coloured spans. Anything else that looks like a tag is kept as text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Color.h"

namespace engine {

struct ColorSpan {
    size_t begin = 0, end = 0;  // byte range in the plain text
    Color color;
};

struct RichText {
    std::string plain;
    std::vector<ColorSpan> spans;  // innermost tag wins where spans overlap: later spans are inner
    // The colour at a byte of the plain text, or nothing (use the text's own colour).
    std::optional<Color> ColorAt(size_t byte) const;
};

RichText ParseRichText(std::string_view text);

}  // namespace engine
