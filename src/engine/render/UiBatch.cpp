// Interface vertex assembly and command merging.
#include "engine/render/UiBatch.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

namespace {
// Cuts a convex polygon (at most 4 corners) to an axis-aligned rectangle: at most 8 corners in `out`.
int ClipToRect(const glm::vec2* points, int n, glm::vec2 clipMin, glm::vec2 clipMax, glm::vec2 out[12]) {
    glm::vec2 b[12];
    int count = n;
    std::copy(points, points + n, out);
    for (int side = 0; side < 4 && count > 0; ++side) {
        const int axis = side % 2;
        const bool low = side < 2;
        const float edge = low ? clipMin[axis] : clipMax[axis];
        auto inside = [&](const glm::vec2& p) { return low ? p[axis] >= edge : p[axis] <= edge; };
        int m = 0;
        for (int i = 0; i < count; ++i) {
            const glm::vec2 &p = out[i], &q = out[(i + 1) % count];
            if (inside(p)) b[m++] = p;
            if (inside(p) != inside(q)) b[m++] = p + (q - p) * ((edge - p[axis]) / (q[axis] - p[axis]));
        }
        count = m;
        std::copy(b, b + m, out);
    }
    return count;
}
}  // namespace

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
    // Only the rim needs the shape's distance test: the inside is drawn plain, short of the border and the
    // antialiased pixel, so those pixels come out the same either way.
    const float r = std::min(radius, std::min(half.x, half.y));
    const float margin = borderWidth + 1.5f / k;
    if ((r - margin) * k >= 8) {
        // Large arcs (a circle, a pill): the plain part is the shape shrunk by the margin, its arcs cut into
        // chords, and the distance test runs on a thin ring of quads between that and a polygon just
        // outside the shape.
        const int steps = std::clamp(int(std::ceil(r * k / 24)), 2, 12);
        const float pi = std::numbers::pi_v<float>;
        const float inner = r - margin, outer = (r + 1.5f / k) / std::cos(pi / 4 / float(steps));
        const glm::vec2 centers[4] = {
            {mn.x + r, mn.y + r}, {mx.x - r, mn.y + r}, {mx.x - r, mx.y - r}, {mn.x + r, mx.y - r}};
        std::vector<glm::vec2> in, out;
        for (int corner = 0; corner < 4; ++corner)
            for (int i = 0; i <= steps; ++i) {
                const float a = pi * (1 + 0.5f * float(corner) + 0.5f * float(i) / float(steps));
                const glm::vec2 d{std::cos(a), std::sin(a)};
                in.push_back(centers[corner] + d * inner);
                out.push_back(centers[corner] + d * outer);
            }
        auto polygon = [&](const glm::vec2* points, int n, float mode) {
            glm::vec2 cut[12];
            const int count = ClipToRect(points, n, cmn, cmx, cut);
            for (int i = 1; i + 1 < count; ++i) {
                const glm::vec2 e1 = cut[i] - cut[0], e2 = cut[i + 1] - cut[0];
                if (std::abs(e1.x * e2.y - e1.y * e2.x) < 1e-6f) continue;  // nothing to fill
                UiVertex v[3];
                const glm::vec2 corners[3] = {cut[0], cut[i], cut[i + 1]};
                for (int t = 0; t < 3; ++t)
                    v[t] = {xf(corners[t]), {0.5f, 0.5f}, c, c2, (corners[t] - center) * k, shape, mode};
                push(0, v, 3);
            }
        };
        // The plain part in wide slabs from bottom to top (a rasteriser fills whole tiles of those fastest),
        // each between two corners of the right side and their mirror images, then the ring: each one run
        // of its kind.
        const size_t right = size_t(steps + 1), last = right + 2 * size_t(steps + 1) - 1;
        auto mirror = [&](glm::vec2 p) { return glm::vec2(2 * center.x - p.x, p.y); };
        for (size_t i = right; i < last; ++i) {
            const glm::vec2 slab[4] = {mirror(in[i]), in[i], in[i + 1], mirror(in[i + 1])};
            polygon(slab, 4, solidMode);
        }
        for (size_t i = 0; i < in.size(); ++i) {
            const size_t j = (i + 1) % in.size();
            const glm::vec2 ring[4] = {in[i], out[i], out[j], in[j]};
            polygon(ring, 4, shapeMode);
        }
        return;
    }
    // Small arcs: a plain middle reaching the arcs' 45-degree points, and four bands around it.
    float inset = r * (1 - std::numbers::sqrt2_v<float> / 2) + margin;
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
