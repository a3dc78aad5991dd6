// The text widget: shaped, wrapped and aligned in its rect, with colour tags and an outline.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/MeshEffect.h"

namespace engine {

class Text : public Graphic {
public:
    Text() { color = Color::Hex(0x32283f); }

    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

    float fontSize = 28;
    // Best fit: above 0, the text shrinks towards this size until it fits its rect (see TextSettings).
    float minFontSize = 0;
    FontStyle fontStyle = FontStyle::Regular;
    const FontChain* fonts = nullptr;  // null: the default chain of fontStyle
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;  // false: one line per paragraph, overflowing the rect
    bool richText = true;
    float lineSpacing = 1;
    float outlineWidth = 0;
    Color outlineColor = Color::Hex(0x3a2e4a);

    // The size the text would take in a rect of the current width (height: all its lines).
    glm::vec2 PreferredSize() override;
    float preferredWidth() { return PreferredSize().x; }
    float preferredHeight() { return PreferredSize().y; }
    // The laid-out text of the last draw (or laid out now): quads relative to the rect's bottom left.
    const TextLayout& CurrentLayout(float rasterScale = 1);

    // The glyph quads as a triangle stream (see MeshEffect.h), positions relative to the rect's bottom left.
    std::vector<UIVertex> GlyphStream(float rasterScale = 1);

    void Populate(UiBatch& batch, const UiDrawContext& context) override;
    void ReadFields(const Value& fields) override;

private:
    // Inline pictures of the text, found once by name (null when unknown).
    const Sprite* iconSprite(const std::string& name);
    std::map<std::string, std::shared_ptr<Sprite>> icons_;
    TextSettings settings(float rasterScale, bool rasterize) const;
    struct Cache {
        std::string text;
        glm::vec2 box{-1};
        float scale = 0, size = 0, minSize = 0, outline = 0, spacing = 0;
        int alignment = -1, style = -1;
        bool wrap = false, rich = false;
        Color color, outlineColor;
        const FontChain* fonts = nullptr;
        bool rasterized = false;
        TextLayout layout;
    } cache_;
    std::string text_;
};

}  // namespace engine
