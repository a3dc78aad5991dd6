// Builds an interface draw list: textured quads, rounded rectangles and texts, merged into as few
// commands as texture and clip changes allow.
#pragma once

#include <glm/glm.hpp>

#include "engine/render/RenderDevice.h"

namespace engine {

class Texture;

class UiBatch {
public:
    explicit UiBatch(UiDrawList& list) : list_(list) {}

    // A clip rectangle in framebuffer pixels (bottom left origin); w < 0 for none.
    void SetScissor(glm::ivec4 scissor) { scissor_ = scissor; }
    glm::ivec4 Scissor() const { return scissor_; }

    // Corners in list space: p0 bottom left, p1 bottom right, p2 top right, p3 top left (any quad).
    void Quad(Texture* texture, const glm::vec2 p[4], const glm::vec2 uv[4], Color color, bool grey = false);
    // Axis-aligned rectangle with uv rect (u0, v0 top left, u1, v1 bottom right).
    void Rect(Texture* texture, glm::vec2 min, glm::vec2 max, glm::vec4 uv, Color color, bool grey = false);
    // A rounded rectangle drawn by the shader; `clipMin`/`clipMax` cut its geometry (fill amounts) while
    // the shape keeps its full size.
    void RoundedRect(glm::vec2 min, glm::vec2 max, float radius, Color fill, float borderWidth, Color border,
                     bool grey = false);
    void RoundedRectClipped(glm::vec2 min, glm::vec2 max, glm::vec2 clipMin, glm::vec2 clipMax, float radius,
                            Color fill, float borderWidth, Color border, bool grey = false);
    // A fan of triangles (radial fills): points in list space, all sharing `center`. Rounded shape
    // fields apply when `shape` is given.
    void Triangle(Texture* texture, const glm::vec2 p[3], const glm::vec2 uv[3], Color color, int mode,
                  const glm::vec4& shape = glm::vec4(0), glm::vec2 shapeCenter = glm::vec2(0),
                  Color border = Color::Clear());

    // Textured triangles with a colour per vertex (reworked text meshes): n a multiple of 3.
    void Triangles(Texture* texture, const glm::vec2* p, const glm::vec2* uv, const uint32_t* colors,
                   size_t n, bool grey = false);

    // Applies to every following vertex: a transform of positions (for rotated or scaled widgets).
    void SetTransform(const glm::mat3& m) { transform_ = m; }

private:
    void push(TextureId texture, const UiVertex* v, size_t n);
    glm::vec2 xf(glm::vec2 p) const { return glm::vec2(transform_ * glm::vec3(p, 1)); }

    UiDrawList& list_;
    glm::ivec4 scissor_{0, 0, -1, -1};
    glm::mat3 transform_{1.0f};
};

}  // namespace engine
