// Text layout caching and drawing.
#include "engine/ui/Text.h"

#include "engine/render/RenderDevice.h"
#include "engine/scene/Value.h"

namespace engine {

// Lays out a string, keeps the result and draws it as quads. CurrentLayout runs LayoutText again
// when an input differs from its cached copy, and both GlyphStream and Populate draw from that
// layout. Populate sends glyph quads straight to the batch, or as a triangle stream when mesh
// effects are enabled; pictures within the text are drawn as sprites either way. PreferredSize
// measures separately and leaves the cache alone.
TextSettings Text::settings(float rasterScale, bool rasterize) const {
    TextSettings s;
    s.fonts = fonts;
    s.style = fontStyle;
    s.fontSize = fontSize;
    s.minFontSize = minFontSize;
    s.color = color;
    s.alignment = alignment;
    s.wrap = wrap;
    s.richText = richText;
    s.lineSpacing = lineSpacing;
    s.outlineWidth = outlineWidth;
    s.outlineColor = outlineColor;
    s.rasterScale = rasterScale;
    s.rasterize = rasterize;
    return s;
}

// The returned reference points into the cache, so a later call that finds a changed input
// overwrites what it refers to.
const TextLayout& Text::CurrentLayout(float rasterScale) {
    RectTransform* rt = rectTransform();
    glm::vec2 box = rt ? rt->rect().size : glm::vec2(0);
    bool rasterize = !Device().IsNull();
    Cache& c = cache_;
    // Fields are compared here instead of being marked dirty when set. A new field that affects
    // layout has to join settings, this test and the copies below, or changing it leaves the old
    // layout in use. The rasterized test works one way: a layout made on a null device is redone
    // once a real one exists, but not the reverse.
    if (c.text != text_ || c.box != box || c.scale != rasterScale || c.size != fontSize ||
        c.minSize != minFontSize || c.outline != outlineWidth || c.spacing != lineSpacing ||
        c.alignment != int(alignment) || c.style != int(fontStyle) || c.wrap != wrap || c.rich != richText ||
        c.color != color || c.outlineColor != outlineColor || c.fonts != fonts ||
        (rasterize && !c.rasterized)) {
        c.text = text_;
        c.box = box;
        c.scale = rasterScale;
        c.size = fontSize;
        c.minSize = minFontSize;
        c.outline = outlineWidth;
        c.spacing = lineSpacing;
        c.alignment = int(alignment);
        c.style = int(fontStyle);
        c.wrap = wrap;
        c.rich = richText;
        c.color = color;
        c.outlineColor = outlineColor;
        c.fonts = fonts;
        c.rasterized = rasterize;
        c.layout = LayoutText(text_, box, settings(rasterScale, rasterize));
    }
    return c.layout;
}

glm::vec2 Text::PreferredSize() {
    RectTransform* rt = rectTransform();
    float width = rt ? rt->rect().size.x : 0;
    TextSettings s = settings(1, false);
    if (!wrap || width <= 0) return MeasureText(text_, s);
    // Wrapped text is measured at the rect's present width, with a height so large that the box
    // does not limit the lines.
    return LayoutText(text_, {width, 1e6f}, s).size;
}

// Positions are relative to the rect's lower left corner; Populate adds the origin after the
// effects have run.
std::vector<UIVertex> Text::GlyphStream(float rasterScale) {
    std::vector<UIVertex> stream;
    const TextLayout& layout = CurrentLayout(rasterScale);
    stream.reserve(layout.quads.size() * 6);
    for (const TextQuad& q : layout.quads) {
        if (q.icon >= 0) continue;  // pictures are drawn on their own
        const Color32 c = Color32::From(q.color);
        // uv holds left, top, right and bottom, so the upper corners pair max.y with uv.y and the
        // lower ones min.y with uv.w.
        UIVertex tl{{q.min.x, q.max.y, 0}, {0, 0, -1}, {1, 0, 0, -1}, c, {q.uv.x, q.uv.y}, {0, 0}};
        UIVertex tr{{q.max.x, q.max.y, 0}, {0, 0, -1}, {1, 0, 0, -1}, c, {q.uv.z, q.uv.y}, {0, 0}};
        UIVertex br{{q.max.x, q.min.y, 0}, {0, 0, -1}, {1, 0, 0, -1}, c, {q.uv.z, q.uv.w}, {0, 0}};
        UIVertex bl{{q.min.x, q.min.y, 0}, {0, 0, -1}, {1, 0, 0, -1}, c, {q.uv.x, q.uv.w}, {0, 0}};
        stream.insert(stream.end(), {tl, tr, br, br, bl, tl});
    }
    return stream;
}

void Text::Populate(UiBatch& batch, const UiDrawContext& ctx) {
    RectTransform* rt = rectTransform();
    if (!rt || text_.empty()) return;
    const TextLayout& layout = CurrentLayout(ctx.scaleFactor);
    const glm::mat4& m = ctx.world;
    // Reduces the 4x4 matrix to a 2D one: the x and y axes and the translation, with depth
    // dropped.
    batch.SetTransform(
        glm::mat3(glm::vec3(m[0].x, m[0].y, 0), glm::vec3(m[1].x, m[1].y, 0), glm::vec3(m[3].x, m[3].y, 1)));
    glm::vec2 origin = rt->rect().min;
    Texture* tex = GlyphAtlas::Shared().GetTexture().get();
    bool isGrey = grey();
    std::vector<BaseMeshEffect*> effects;
    for (BaseMeshEffect* e : gameObject().GetComponents<BaseMeshEffect>())
        if (e->enabled()) effects.push_back(e);
    if (!effects.empty()) {
        // Uses the same scale as the call above, so the cache is not rebuilt and layout stays
        // valid for the loop below.
        std::vector<UIVertex> stream = GlyphStream(ctx.scaleFactor);
        for (BaseMeshEffect* e : effects) e->ModifyMesh(stream);
        // Effects may return any number of vertices; an incomplete last triangle is dropped, so 8
        // vertices draw two triangles.
        for (size_t i = 0; i + 3 <= stream.size(); i += 3) {
            glm::vec2 p[3], uv[3];
            uint32_t colors[3];
            for (int k = 0; k < 3; ++k) {
                const UIVertex& v = stream[i + size_t(k)];
                p[k] = origin + glm::vec2(v.position);
                uv[k] = v.uv0;
                // Tint and alpha are applied after the effects, so colours an effect has written
                // fade and tint with the rest.
                Color c = v.color.ToColor() * stateTint;
                c.a *= ctx.alpha;
                colors[k] = c.Packed();
            }
            batch.Triangles(tex, p, uv, colors, 3, isGrey);
        }
    }
    // With effects enabled this loop adds only the pictures, after the glyphs.
    for (const TextQuad& q : layout.quads) {
        Color c = q.color * stateTint;
        c.a *= ctx.alpha;
        if (q.icon >= 0) {
            if (size_t(q.icon) >= layout.icons.size()) continue;
            if (const Sprite* sprite = iconSprite(layout.icons[size_t(q.icon)])) {
                glm::vec2 a = sprite->Uv({0, 1}), b = sprite->Uv({1, 0});
                batch.Rect(sprite->texture.get(), origin + q.min, origin + q.max, {a.x, a.y, b.x, b.y}, c,
                           isGrey);
            }
            continue;
        }
        if (effects.empty()) batch.Rect(tex, origin + q.min, origin + q.max, q.uv, c, isGrey);
    }
    // Back to identity, so that this text's placement does not carry over to what the batch draws
    // next.
    batch.SetTransform(glm::mat3(1.0f));
}

const Sprite* Text::iconSprite(const std::string& name) {
    auto it = icons_.find(name);
    // Each name is resolved once and the result kept, even a null one, which Populate skips.
    if (it == icons_.end()) it = icons_.emplace(name, ResolveSprite(name)).first;
    return it->second.get();
}

void Text::ReadFields(const Value& f) {
    Graphic::ReadFields(f);
    text_ = f["text"].AsString(text_);
    fontSize = f["fontSize"].AsFloat(fontSize);
    minFontSize = f["minFontSize"].AsFloat(minFontSize);
    // Only true has an effect; false or a missing field leaves the present style.
    if (f["bold"].AsBool(false)) fontStyle = FontStyle::Bold;
    alignment = TextAnchor(f["alignment"].AsInt(int(alignment)));
    wrap = f["wrap"].AsBool(wrap);
    richText = f["richText"].AsBool(richText);
    lineSpacing = f["lineSpacing"].AsFloat(lineSpacing);
    outlineWidth = f["outlineWidth"].AsFloat(outlineWidth);
    if (auto c = Color::Parse(f["outlineColor"].AsString())) outlineColor = *c;
}

}  // namespace engine
