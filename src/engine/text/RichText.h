// Rich-text colour tags: "<color=#RRGGBB>…</color>" (also #RRGGBBAA, nested) split into plain text and
// coloured spans, and inline pictures "<icon=name>" (a drawn sprite by name, one em square, in the line
// like a letter; kIconMark in the plain text). Anything else that looks like a tag is kept as text.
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

// Stands in the plain text for an inline picture.
inline constexpr char32_t kIconMark = U'\uFFFC';

struct IconSpan {
    size_t byte = 0;  // where its mark is in the plain text
    std::string name;
};

struct RichText {
    std::string plain;
    std::vector<IconSpan> icons;   // in text order
    std::vector<ColorSpan> spans;  // innermost tag wins where spans overlap: later spans are inner
    // The colour at a byte of the plain text, or nothing (use the text's own colour).
    std::optional<Color> ColorAt(size_t byte) const;
};

RichText ParseRichText(std::string_view text);

}  // namespace engine
