// Image geometry: simple, sliced, filled and rounded rectangles.
#include "engine/ui/Image.h"

#include <cmath>
#include <numbers>

#include "engine/scene/Value.h"

namespace engine {

namespace {
// Turns an image's rect, sprite and fill settings into batch geometry. Populate sets the batch
// transform and then takes one path: a rounded rectangle drawn by the shader, a partial fill, nine
// slices or a plain quad. Partial fills of rounded and textured images share fillGeometry. Each
// exit after the transform is set puts the identity back, so the next element doesn't inherit it.
// An icon name is only stored when set and is looked up on the first draw that needs it.
glm::mat3 Flat(const glm::mat4& m) {
    return glm::mat3(glm::vec3(m[0].x, m[0].y, 0), glm::vec3(m[1].x, m[1].y, 0),
                     glm::vec3(m[3].x, m[3].y, 1));
}

// Where a ray from `c` at angle `a` (radians, 0 = +x, counter-clockwise) leaves the rect.
glm::vec2 EdgePoint(glm::vec2 c, float a, glm::vec2 mn, glm::vec2 mx) {
    glm::vec2 d{std::cos(a), std::sin(a)};
    float t = 1e9f;
    // Only the sides the ray heads towards are tested, and the nearest crossing wins. Components
    // close to zero are skipped, which avoids dividing by zero. From the centre of a 100 by 50
    // rect at angle 0, t is 50 and the result is the middle of the right side.
    if (d.x > 1e-6f) t = std::min(t, (mx.x - c.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, (mn.x - c.x) / d.x);
    if (d.y > 1e-6f) t = std::min(t, (mx.y - c.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, (mn.y - c.y) / d.y);
    // When `c` lies on a side, rays leaving through that side get t = 0 and return `c` itself. The
    // clamp keeps rounding from putting the point behind the start.
    return c + d * std::max(0.0f, t);
}
}  // namespace

void Image::SetIcon(std::string name) {
    // Setting the same name again after its lookup costs nothing and keeps the sprite. Setting an
    // empty name when there is no icon leaves a directly assigned sprite alone.
    if (name == icon_ && (iconLooked_ || name.empty())) return;
    icon_ = std::move(name);
    iconLooked_ = false;
    // Populate looks the icon up only while `sprite` is null, so the old picture has to go for the
    // new name to be resolved.
    sprite = nullptr;
    if (!icon_.empty()) preserveAspect = true;
}

void Image::SetNativeSize() {
    auto& s = activeSprite();
    RectTransform* rt = rectTransform();
    if (!s || !rt) return;
    // With both anchors at one point there is no stretch from the parent, so sizeDelta is the size
    // itself.
    rt->anchorMax = rt->anchorMin;
    rt->sizeDelta = s->Size();
    rt->Recalculate();
}

glm::vec2 Image::PreferredSize() {
    auto& s = activeSprite();
    // An icon fills the rect it is given: its atlas pixels are drawn at twice the canvas size.
    if (!s || type == Type::RoundedRect || !icon_.empty()) return {-1, -1};
    return s->Size();
}

void Image::fillGeometry(UiBatch& batch, const UiRect& r, glm::vec4 uv, Texture* tex, Color c, bool rounded,
                         Color border) {
    glm::vec2 mn = r.min, mx = r.max();
    auto uvAt = [&](glm::vec2 p) {
        glm::vec2 t = (p - mn) / glm::max(r.size, glm::vec2(1e-6f));
        // `uv` holds left, top, right, bottom, while the rect's y grows upwards, so the bottom of
        // the rect takes uv.w. With uv (0, 0, 1, 1), a point a quarter of the way up gets v = 1 -
        // 0.25 = 0.75.
        return glm::vec2(uv.x + (uv.z - uv.x) * t.x, uv.w + (uv.y - uv.w) * t.y);
    };
    float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (amount <= 0) return;
    bool isGrey = grey();
    if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
        int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
        glm::vec2 cmn = mn, cmx = mx;
        // The origin picks the side that stays put. For a rect 200 wide and an amount of 0.25,
        // origin 0 keeps the first 50 units and any other origin keeps the last 50.
        if (fillOrigin == 0)
            cmx[axis] = mn[axis] + r.size[axis] * amount;
        else
            cmn[axis] = mx[axis] - r.size[axis] * amount;
        if (rounded) {
            // The full rect goes along with the cut one, so the corners and border belong to the
            // whole shape and don't move as the amount changes.
            batch.RoundedRectClipped(mn, mx, cmn, cmx, cornerRadius, c, borderWidth, border, isGrey);
        } else {
            glm::vec2 a = uvAt(cmn), b = uvAt(cmx);
            // `a` is the lower left and `b` the upper right of the cut part, reordered here into
            // left, top, right, bottom.
            batch.Rect(tex, cmn, cmx, {a.x, b.y, b.x, a.y}, c, isGrey);
        }
        return;
    }
    // Radial: a fan from the centre (or an edge midpoint, or a corner) over the filled angle.
    const float pi = std::numbers::pi_v<float>;
    glm::vec2 center = (mn + mx) * 0.5f;
    float start = 0, sweep = 2 * pi;
    switch (fillMethod) {
        case FillMethod::Radial360: {
            const float starts[4] = {-pi / 2, pi, pi / 2, 0};  // bottom, left, top, right
            // The mask keeps the index inside the four-entry table whatever number was loaded; an
            // origin of 5 reads entry 1.
            start = starts[fillOrigin & 3];
            break;
        }
        case FillMethod::Radial180: {
            const glm::vec2 centers[4] = {
                {center.x, mn.y}, {mn.x, center.y}, {center.x, mx.y}, {mx.x, center.y}};
            const float starts[4] = {pi, pi / 2, 0, -pi / 2};
            center = centers[fillOrigin & 3];
            start = starts[fillOrigin & 3];
            sweep = pi;
            break;
        }
        case FillMethod::Radial90: {
            const glm::vec2 corners[4] = {{mn.x, mn.y}, {mn.x, mx.y}, {mx.x, mx.y}, {mx.x, mn.y}};
            const float starts[4] = {pi / 2, 0, -pi / 2, pi};
            center = corners[fillOrigin & 3];
            start = starts[fillOrigin & 3];
            sweep = pi / 2;
            break;
        }
        default:
            break;
    }
    // Clockwise turns negative in this y-up space; a counter-clockwise fill from the other side.
    if (fillClockwise && fillMethod != FillMethod::Radial360) {
        // For the partial fans the clockwise start is at the far end of the range.
        start += sweep;
    }
    float dir = fillClockwise ? -1.0f : 1.0f;
    float total = sweep * amount;
    // Each step covers at most pi/16, and there are at least two. A quarter of the full circle is
    // pi/2, which gives 8 triangles.
    int steps = std::max(2, int(std::ceil(total / (pi / 16))));
    glm::vec4 shape{r.size.x * 0.5f, r.size.y * 0.5f, cornerRadius, borderWidth};
    // `center` may have been moved to an edge or corner by now, but the rounded shape is measured
    // from the middle of the rect, so that is worked out afresh.
    glm::vec2 shapeCenter = (mn + mx) * 0.5f;
    glm::vec2 prev = EdgePoint(center, start, mn, mx);
    for (int i = 1; i <= steps; ++i) {
        glm::vec2 next = EdgePoint(center, start + dir * total * float(i) / float(steps), mn, mx);
        glm::vec2 p[3] = {center, prev, next};
        glm::vec2 t[3] = {uvAt(center), uvAt(prev), uvAt(next)};
        int mode = (rounded ? kUiRoundedRect : kUiTextured) | (isGrey ? kUiGrey : 0);
        // Without a texture there is nothing to sample, so the triangles are drawn in plain
        // colour.
        if (!rounded && !tex) mode = kUiSolid | (isGrey ? kUiGrey : 0);
        batch.Triangle(tex, p, t, c, mode, rounded ? shape : glm::vec4(0), shapeCenter, border);
        prev = next;
    }
}

void Image::Populate(UiBatch& batch, const UiDrawContext& ctx) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    UiRect r = rt->rect();
    // Leaving here, before the transform is set, needs no reset. It also keeps the aspect division
    // further down from meeting a zero height.
    if (r.size.x <= 0 || r.size.y <= 0) return;
    // Flat drops z and keeps the x and y axes and the translation, the part a 2D batch needs.
    batch.SetTransform(Flat(ctx.world));
    Color c = drawColor(ctx);
    bool isGrey = grey();
    if (type == Type::RoundedRect) {
        Color border = borderColor;
        border.a *= ctx.alpha;
        if (shadowOffset != glm::vec2(0) && shadowColor.a > 0) {
            Color sc = shadowColor;
            // The shadow fades with the canvas group and the image's own alpha, but takes nothing
            // from stateTint.
            sc.a *= ctx.alpha * color.a;
            glm::vec2 smn = r.min + shadowOffset, smx = r.max() + shadowOffset;
            // This shortcut needs an opaque fill, as a translucent one would show the shadow
            // through it. The strip reaches cornerRadius + 1 above the rect's bottom because the
            // rounded corners leave gaps there. With the bottom at 0, an offset of -6 and a radius
            // of 16, it runs from y = -6 to 17.
            if (c.a >= 1 && shadowOffset.x == 0 && shadowOffset.y < 0) {
                // An opaque shape covers its shadow but for the strip below it.
                batch.RoundedRectClipped(smn, smx, smn, {smx.x, r.min.y + cornerRadius + 1}, cornerRadius, sc,
                                         0, sc, isGrey);
            } else {
                batch.RoundedRect(smn, smx, cornerRadius, sc, 0, sc, isGrey);
            }
        }
        // A rounded rectangle obeys fillAmount and fillMethod without its type being Filled.
        if (fillAmount >= 1)
            batch.RoundedRect(r.min, r.max(), cornerRadius, c, borderWidth, border, isGrey);
        else
            fillGeometry(batch, r, {0, 0, 1, 1}, nullptr, c, true, border);
        batch.SetTransform(glm::mat3(1.0f));
        return;
    }
    if (!icon_.empty() && !iconLooked_ && !sprite) {
        // Marked before the lookup, so a name that isn't found is not searched for again on every
        // draw.
        iconLooked_ = true;
        sprite = ResolveSprite(icon_);
    }
    // An icon not (yet) found draws nothing rather than a white square.
    if (!icon_.empty() && !activeSprite()) {
        batch.SetTransform(glm::mat3(1.0f));
        return;
    }
    const std::shared_ptr<Sprite>& s = activeSprite();
    Texture* tex = s ? s->texture.get() : nullptr;
    glm::vec4 uv{0, 0, 1, 1};
    if (s) {
        glm::vec2 a = s->Uv({0, 1}), b = s->Uv({1, 0});
        uv = {a.x, a.y, b.x, b.y};
    }
    // A sprite-sheet material shows one cell of the sheet.
    if (material_ && material_->GetShader() && material_->GetShader()->Kind() == ShaderKind::SpriteSheet) {
        int rows = std::max(1, int(material_->GetFloat("_RowCount", 1)));
        int cols = std::max(1, int(material_->GetFloat("_ColCount", 1)));
        int f = material_->SheetFrame(ctx.time);
        float cw = (uv.z - uv.x) / float(cols), ch = (uv.w - uv.y) / float(rows);
        // Frames run left to right, then down from the top row. With 2 rows and 4 columns, frame 6
        // is column 2 of row 1, so a full texture starts at u = 0.5, v = 0.5.
        float u0 = uv.x + cw * float(f % cols), v0 = uv.y + ch * float(f / cols);
        uv = {u0, v0, u0 + cw, v0 + ch};
    }
    if (preserveAspect && s && s->Size().x > 0 && s->Size().y > 0) {
        float ar = s->Size().x / s->Size().y;
        glm::vec2 size = r.size;
        if (size.x / size.y > ar)
            size.x = size.y * ar;
        else
            size.y = size.x / ar;
        // The centre has to be read before the size is replaced, or the picture would shift. A
        // square sprite in a 200 by 100 rect becomes 100 by 100, and its left edge moves in by 50.
        r.min = r.center() - size * 0.5f;
        r.size = size;
    }
    // A Filled image at full amount falls through to the plain quad, which needs no cutting.
    if (type == Type::Filled && fillAmount < 1) {
        fillGeometry(batch, r, uv, tex, c, false, Color::Clear());
    } else if (type == Type::Sliced && s && s->HasBorder()) {
        // Nine pieces: corners keep their pixel size, edges and centre stretch.
        glm::vec4 b = s->border;  // left, bottom, right, top
        // A sprite 60 wide with borders of 20, in a rect 200 wide starting at 0, gives xs 0, 20,
        // 180, 200 and us 0, 1/3, 2/3, 1, so only the middle column stretches.
        float xs[4] = {r.min.x, r.min.x + b.x, r.max().x - b.z, r.max().x};
        float ys[4] = {r.min.y, r.min.y + b.y, r.max().y - b.w, r.max().y};
        glm::vec2 sz = s->Size();
        float us[4] = {0, b.x / sz.x, 1 - b.z / sz.x, 1};
        float vs[4] = {0, b.y / sz.y, 1 - b.w / sz.y, 1};
        for (int yi = 0; yi < 3; ++yi)
            for (int xi = 0; xi < 3; ++xi) {
                glm::vec2 a = s->Uv({us[xi], vs[yi + 1]}), bb = s->Uv({us[xi + 1], vs[yi]});
                batch.Rect(tex, {xs[xi], ys[yi]}, {xs[xi + 1], ys[yi + 1]}, {a.x, a.y, bb.x, bb.y}, c,
                           isGrey);
            }
    } else {
        batch.Rect(tex, r.min, r.max(), uv, c, isGrey);
    }
    batch.SetTransform(glm::mat3(1.0f));
}

void Graphic::ReadFields(const Value& f) {
    // Text that doesn't parse as a colour leaves the current one, and so does an empty name for
    // the material.
    if (auto c = Color::Parse(f["color"].AsString())) color = *c;
    raycastTarget = f["raycastTarget"].AsBool(raycastTarget);
    std::string m = f["material"].AsString();
    if (!m.empty()) material_ = FindMaterial(m);
}

void Image::ReadFields(const Value& f) {
    Graphic::ReadFields(f);
    if (auto sp = ResolveSprite(f["sprite"].AsString())) sprite = sp;
    // Read after the sprite on purpose of order: a new icon name clears a sprite loaded just
    // above, so the icon wins. It also turns preserveAspect on, which the explicit field read
    // further down can still override.
    if (f.Has("icon")) SetIcon(f["icon"].AsString());
    std::string t = f["type"].AsString();
    if (t == "Simple") type = Type::Simple;
    if (t == "Sliced") type = Type::Sliced;
    if (t == "Filled") type = Type::Filled;
    if (t == "RoundedRect") type = Type::RoundedRect;
    fillMethod = FillMethod(f["fillMethod"].AsInt(int(fillMethod)));
    fillOrigin = f["fillOrigin"].AsInt(fillOrigin);
    fillAmount = f["fillAmount"].AsFloat(fillAmount);
    fillClockwise = f["fillClockwise"].AsBool(fillClockwise);
    preserveAspect = f["preserveAspect"].AsBool(preserveAspect);
    cornerRadius = f["cornerRadius"].AsFloat(cornerRadius);
    borderWidth = f["borderWidth"].AsFloat(borderWidth);
    if (auto c = Color::Parse(f["borderColor"].AsString())) borderColor = *c;
    shadowOffset = f["shadowOffset"].AsVec2(shadowOffset);
    if (auto c = Color::Parse(f["shadowColor"].AsString())) shadowColor = *c;
}

}  // namespace engine
