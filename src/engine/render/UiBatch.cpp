// Interface vertex assembly and command merging.
#include "engine/render/UiBatch.h"

#include <algorithm>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

void UiBatch::push(TextureId texture, const UiVertex* v, size_t n) {
    auto& cmds = list_.commands;
    // Untextured shapes draw with any texture bound, so they never break a batch.
    bool shapeOnly = true;
    for (size_t i = 0; i < n; ++i)
        if ((int(v[i].mode) & 7) == kUiTextured) shapeOnly = false;
    if (cmds.empty() || cmds.back().scissor != scissor_ ||
        (!shapeOnly && cmds.back().texture != texture && cmds.back().texture != 0)) {
        cmds.push_back({shapeOnly ? 0u : texture, scissor_, uint32_t(list_.vertices.size()), 0});
    } else if (!shapeOnly && cmds.back().texture == 0) {
        cmds.back().texture = texture;
    }
    for (size_t i = 0; i < n; ++i) list_.vertices.push_back(v[i]);
    cmds.back().count += uint32_t(n);
}

void UiBatch::Quad(Texture* texture, const glm::vec2 p[4], const glm::vec2 uv[4], Color color, bool grey) {
    uint32_t c = color.Packed();
    float mode = float((texture ? kUiTextured : kUiSolid) | (grey ? kUiGrey : 0));
    UiVertex v[6];
    const int order[6] = {0, 1, 2, 0, 2, 3};
    for (int i = 0; i < 6; ++i) v[i] = {xf(p[order[i]]), uv[order[i]], c, 0, {0, 0}, {0, 0, 0, 0}, mode};
    push(texture ? texture->DeviceId() : 0, v, 6);
}

void UiBatch::Triangles(Texture* texture, const glm::vec2* p, const glm::vec2* uv, const uint32_t* colors,
                        size_t n, bool grey) {
    const float mode = float((texture ? kUiTextured : kUiSolid) | (grey ? kUiGrey : 0));
    std::vector<UiVertex> v(n);
    for (size_t i = 0; i < n; ++i) v[i] = {xf(p[i]), uv[i], colors[i], 0, {0, 0}, {0, 0, 0, 0}, mode};
    push(texture ? texture->DeviceId() : 0, v.data(), n);
}

void UiBatch::Rect(Texture* texture, glm::vec2 mn, glm::vec2 mx, glm::vec4 uv, Color color, bool grey) {
    glm::vec2 p[4] = {{mn.x, mn.y}, {mx.x, mn.y}, {mx.x, mx.y}, {mn.x, mx.y}};
    glm::vec2 t[4] = {{uv.x, uv.w}, {uv.z, uv.w}, {uv.z, uv.y}, {uv.x, uv.y}};
    Quad(texture, p, t, color, grey);
}

void UiBatch::RoundedRect(glm::vec2 mn, glm::vec2 mx, float radius, Color fill, float borderWidth,
                          Color border, bool grey) {
    RoundedRectClipped(mn, mx, mn, mx, radius, fill, borderWidth, border, grey);
}

void UiBatch::RoundedRectClipped(glm::vec2 mn, glm::vec2 mx, glm::vec2 cmn, glm::vec2 cmx, float radius,
                                 Color fill, float borderWidth, Color border, bool grey) {
    cmn = glm::max(cmn, mn);
    cmx = glm::min(cmx, mx);
    if (cmx.x <= cmn.x || cmx.y <= cmn.y) return;
    glm::vec2 center = (mn + mx) * 0.5f, half = (mx - mn) * 0.5f;
    // Scale of the transform, so the shape's pixel sizes follow rotated or scaled widgets.
    float k = glm::length(glm::vec2(transform_[0]));
    if (k <= 0) k = 1;
    glm::vec4 shape{half.x * k, half.y * k, radius * k, borderWidth * k};
    uint32_t c = fill.Packed(), c2 = border.Packed();
    float shapeMode = float(kUiRoundedRect | (grey ? kUiGrey : 0));
    float solidMode = float(kUiSolid | (grey ? kUiGrey : 0));
    auto quad = [&](glm::vec2 a, glm::vec2 b, float mode) {
        a = glm::max(a, cmn);
        b = glm::min(b, cmx);
        if (b.x <= a.x || b.y <= a.y) return;
        glm::vec2 p[4] = {{a.x, a.y}, {b.x, a.y}, {b.x, b.y}, {a.x, b.y}};
        const int order[6] = {0, 1, 2, 0, 2, 3};
        UiVertex v[6];
        for (int i = 0; i < 6; ++i)
            v[i] = {xf(p[order[i]]), {0.5f, 0.5f}, c, c2, (p[order[i]] - center) * k, shape, mode};
        push(0, v, 6);
    };
    // Only the rim needs the shape's distance test: the inside of a large rectangle is drawn plain.
    float inset = std::max(std::min(radius, std::min(half.x, half.y)), borderWidth) + 1.5f / k;
    if (half.x > inset * 2 && half.y > inset * 2) {
        glm::vec2 imn = mn + inset, imx = mx - inset;
        quad(imn, imx, solidMode);
        quad(mn, {mx.x, imn.y}, shapeMode);              // bottom band
        quad({mn.x, imx.y}, mx, shapeMode);              // top band
        quad({mn.x, imn.y}, {imn.x, imx.y}, shapeMode);  // left
        quad({imx.x, imn.y}, {mx.x, imx.y}, shapeMode);  // right
    } else {
        quad(mn, mx, shapeMode);
    }
}

void UiBatch::Triangle(Texture* texture, const glm::vec2 p[3], const glm::vec2 uv[3], Color color, int mode,
                       const glm::vec4& shape, glm::vec2 shapeCenter, Color border) {
    uint32_t c = color.Packed(), c2 = border.Packed();
    float k = glm::length(glm::vec2(transform_[0]));
    if (k <= 0) k = 1;
    UiVertex v[3];
    for (int i = 0; i < 3; ++i)
        v[i] = {xf(p[i]), uv[i], c, c2, (p[i] - shapeCenter) * k, shape * k, float(mode)};
    push(texture ? texture->DeviceId() : 0, v, 3);
}

}  // namespace engine
