// Parsing of colour tags.
#include "engine/text/RichText.h"

#include <utility>

namespace engine {

// Parsing copies the text into `plain` in one left-to-right pass and takes recognised tags out,
// noting for each span or icon the length of `plain` at that moment as its byte position. ColorAt
// later looks those positions up, so its argument is a byte offset into `plain`, not into the
// tagged input.
std::optional<Color> RichText::ColorAt(size_t byte) const {
    // For "<color=red>a<color=blue>b</color></color>" the spans are 0-2 and 1-2, so searching from
    // the back finds blue for byte 1 and red for byte 0.
    for (auto it = spans.rbegin(); it != spans.rend(); ++it)
        if (byte >= it->begin && byte < it->end) return it->color;
    return std::nullopt;
}

// The colour names rich text accepts besides hex values.
std::string_view NamedColour(std::string_view value) {
    static constexpr std::pair<std::string_view, std::string_view> kNames[] = {
        {"red", "#ff0000"},   {"green", "#008000"},  {"blue", "#0000ff"},  {"white", "#ffffff"},
        {"black", "#000000"}, {"yellow", "#ffff00"}, {"orange", "#ffa500"}};
    for (const auto& [name, hex] : kNames)
        if (value == name) return hex;
    // Hex values and unknown names pass through unchanged, which leaves Color::Parse to accept or
    // reject them.
    return value;
}

RichText ParseRichText(std::string_view text) {
    RichText out;
    std::vector<size_t> open;  // indices into spans
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            size_t close = text.find('>', i);
            if (close != std::string_view::npos) {
                std::string_view tag = text.substr(i + 1, close - i - 1);
                if (tag.starts_with("color=")) {
                    std::string_view value = tag.substr(6);
                    // The length check keeps a lone quote from counting as both the opening and
                    // the closing one.
                    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
                        value.back() == value.front())
                        value = value.substr(1, value.size() - 2);
                    if (auto c = Color::Parse(NamedColour(value))) {
                        open.push_back(out.spans.size());
                        out.spans.push_back({out.plain.size(), std::string::npos, *c});
                        i = close + 1;
                        continue;
                    }
                } else if (tag.starts_with("icon=") && tag.size() > 5) {
                    out.icons.push_back({out.plain.size(), std::string(tag.substr(5))});
                    // The mark takes three bytes, which later span and icon offsets include.
                    out.plain += "\xEF\xBF\xBC";  // U+FFFC
                    i = close + 1;
                    continue;
                } else if (tag.starts_with("size=") || tag == "/size") {
                    // Size tags are dropped: a line is drawn in its widget's one size.
                    i = close + 1;
                    continue;
                } else if (tag == "/color" && !open.empty()) {
                    out.spans[open.back()].end = out.plain.size();
                    open.pop_back();
                    i = close + 1;
                    continue;
                }
            }
        }
        // A '<' without '>' or with an unaccepted tag also lands here and stays visible.
        out.plain.push_back(text[i]);
        ++i;
    }
    for (size_t k : open) out.spans[k].end = out.plain.size();  // unclosed tags run to the end
    return out;
}

}  // namespace engine
