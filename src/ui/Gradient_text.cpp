// Each glyph quad cut into horizontal bands; band edge k takes colour k.
#include "ui/Gradient_text.h"

#include "engine/scene/Value.h"

namespace ui {

namespace {

// Replaces a text's vertices with a finer mesh whose colours run from top to bottom. ReadFields
// supplies the colours and the multiply switch; ModifyMesh takes six vertices per glyph,
// interpolates points down the left and right sides with lerp, colours them, directly or through
// multiply, and writes two triangles for each band.
engine::UIVertex lerp(const engine::UIVertex& a, const engine::UIVertex& b, float t) {
    engine::UIVertex v = a;
    v.position = glm::mix(a.position, b.position, t);
    v.normal = glm::mix(a.normal, b.normal, t);
    v.tangent = glm::mix(a.tangent, b.tangent, t);
    v.uv0 = glm::mix(a.uv0, b.uv0, t);
    v.uv1 = glm::mix(a.uv1, b.uv1, t);
    // Adding 0.5 rounds to the nearest value: halfway from 0 to 255 gives 128.
    auto ch = [t](std::uint8_t x, std::uint8_t y) { return std::uint8_t(x + (int(y) - int(x)) * t + 0.5f); };
    v.color = {ch(a.color.r, b.color.r), ch(a.color.g, b.color.g), ch(a.color.b, b.color.b),
               ch(a.color.a, b.color.a)};
    return v;
}

engine::Color32 multiply(engine::Color32 a, engine::Color32 b) {
    // Dividing by 256 makes the result slightly darker: 255 times 255 gives 254.
    auto ch = [](std::uint8_t x, std::uint8_t y) { return std::uint8_t((int(x) * int(y)) / 256); };
    return {ch(a.r, b.r), ch(a.g, b.g), ch(a.b, b.b), ch(a.a, b.a)};
}

}  // namespace

void Gradient_text::ReadFields(const engine::Value& f) {
    if (const engine::Value& list = f["colors"]; list.IsArray()) {
        colors.clear();
        // An entry that does not parse is skipped, which leaves one band fewer.
        for (const engine::Value& c : list.Items())
            if (auto parsed = engine::Color::Parse(c.AsString()))
                colors.push_back(engine::Color32::From(*parsed));
    }
    MultiplyTextColor = f.GetBool("MultiplyTextColor", MultiplyTextColor);
}

void Gradient_text::ModifyMesh(std::vector<engine::UIVertex>& stream) {
    std::vector<engine::UIVertex> in;
    in.swap(stream);
    if (in.size() < 6) return;
    // Fewer than two colours make no band: the text draws no glyphs.
    if (colors.size() < 2) return;
    // Three colours make two bands, with edges at 0, 0.5 and 1, and so 12 vertices per glyph
    // instead of 6.
    const size_t bands = colors.size() - 1;
    stream.reserve(in.size() / 6 * bands * 6);
    for (size_t q = 0; q + 6 <= in.size(); q += 6) {
        const engine::UIVertex& topLeft = in[q];
        const engine::UIVertex& topRight = in[q + 1];
        const engine::UIVertex& bottomRight = in[q + 2];
        const engine::UIVertex& bottomLeft = in[q + 4];
        auto edge = [&](size_t k, engine::UIVertex& left, engine::UIVertex& right) {
            const float t = float(k) / float(bands);
            left = lerp(topLeft, bottomLeft, t);
            right = lerp(topRight, bottomRight, t);
            // Without multiplying, the gradient colour replaces the vertex colour, alpha included.
            left.color = MultiplyTextColor ? multiply(colors[k], left.color) : colors[k];
            right.color = MultiplyTextColor ? multiply(colors[k], right.color) : colors[k];
        };
        engine::UIVertex upperLeft, upperRight;
        edge(0, upperLeft, upperRight);
        for (size_t k = 1; k <= bands; ++k) {
            engine::UIVertex lowerLeft, lowerRight;
            edge(k, lowerLeft, lowerRight);
            stream.insert(stream.end(),
                          {upperLeft, upperRight, lowerRight, lowerRight, lowerLeft, upperLeft});
            // The lower edge becomes the next band's upper edge, so neighbouring bands meet
            // without a gap.
            upperLeft = lowerLeft;
            upperRight = lowerRight;
        }
    }
}

}  // namespace ui
