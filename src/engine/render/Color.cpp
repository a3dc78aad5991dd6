// Hex colour parsing.
#include "engine/render/Color.h"

#include <utility>

namespace engine {

// A known name is swapped for its hex digits, a leading # is dropped, and the digits are gathered
// into one integer. Only then does their count decide how that integer splits into channels.
std::optional<Color> Color::Parse(std::string_view text) {
    // The few colour names rich text uses besides hex values.
    static constexpr std::pair<std::string_view, std::string_view> kNamed[] = {
        {"red", "ff0000"}, {"green", "00ff00"}, {"white", "ffffff"}, {"black", "000000"}, {"yellow", "ffff00"}};
    for (const auto& [name, value] : kNamed)
        if (text == name) text = value;
    if (!text.empty() && text[0] == '#') text.remove_prefix(1);
    auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    // More than eight digits push the first ones out of v, which does no harm as the length switch
    // rejects them.
    uint32_t v = 0;
    for (char c : text) {
        int h = hex(c);
        if (h < 0) return std::nullopt;
        v = (v << 4) | uint32_t(h);
    }
    switch (text.size()) {
        case 3: {
            // Times 17 repeats a hex digit: 8 becomes 136, which is 0x88.
            auto ex = [&](int s) { return ((v >> s) & 15) * 17 / 255.0f; };
            return Color{ex(8), ex(4), ex(0), 1};
        }
        case 6:
            return Hex(v);
        case 8:
            return Color{((v >> 24) & 255) / 255.0f, ((v >> 16) & 255) / 255.0f, ((v >> 8) & 255) / 255.0f,
                         (v & 255) / 255.0f};
        default:
            return std::nullopt;
    }
}

}  // namespace engine
