// Effects that rework a text's vertices before it is drawn (gradients, shadows): the vertex stream of
// the glyph quads, six vertices a quad, and the component that modifies it.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Color.h"
#include "engine/scene/Component.h"

namespace engine {

// An 8-bit colour, as vertex colours are stored.
struct Color32 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    static Color32 From(const Color& c) {
        auto q = [](float v) { return std::uint8_t(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
        return {q(c.r), q(c.g), q(c.b), q(c.a)};
    }
    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    bool operator==(const Color32&) const = default;
};

struct UIVertex {
    glm::vec3 position{0};  // in the element's rect space, y up
    glm::vec3 normal{0, 0, -1};
    glm::vec4 tangent{1, 0, 0, -1};
    Color32 color;
    glm::vec2 uv0{0};
    glm::vec2 uv1{0};
};

// A text draws its glyph quads as a stream of triangles: for each quad top left, top right, bottom
// right, then bottom right, bottom left, top left. Every enabled effect on the text's object may
// replace the stream, in component order; whatever is left is drawn.
class BaseMeshEffect : public Component {
public:
    virtual void ModifyMesh(std::vector<UIVertex>& stream) = 0;
};

}  // namespace engine
