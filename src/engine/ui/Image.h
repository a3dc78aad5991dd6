// The image widget: a sprite drawn simple, 9-sliced or filled (horizontal, vertical, radial), or a
// rounded rectangle drawn by the shader (cards, ribbons, buttons) with a border and a drop shadow.
#pragma once

#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled, RoundedRect };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // Fill origins: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top; Radial90 corners 0 bottom
    // left, 1 top left, 2 top right, 3 bottom right; Radial180 and Radial360 0 bottom, 1 left, 2 top,
    // 3 right.

    std::shared_ptr<Sprite> sprite;
    std::shared_ptr<Sprite> overrideSprite;  // drawn instead of `sprite` while set
    // A drawn picture by name, found through the sprite resolver (the atlases) when first drawn; it fills
    // the rect keeping its shape. Setting `sprite` directly wins over it.
    void SetIcon(std::string name);
    const std::string& Icon() const { return icon_; }
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    float fillAmount = 1;
    bool fillClockwise = true;
    bool preserveAspect = false;
    // RoundedRect shape, in canvas units.
    float cornerRadius = 16;
    float borderWidth = 0;
    Color borderColor = Color::Black();
    glm::vec2 shadowOffset{0, 0};  // a darker copy drawn behind, offset (usually down)
    Color shadowColor = Color(0, 0, 0, 0.25f);

    const std::shared_ptr<Sprite>& activeSprite() const { return overrideSprite ? overrideSprite : sprite; }
    // Sizes the rect to the sprite's pixel size.
    void SetNativeSize();

    void Populate(UiBatch& batch, const UiDrawContext& context) override;
    glm::vec2 PreferredSize() override;
    void ReadFields(const Value& fields) override;

private:
    std::string icon_;
    bool iconLooked_ = false;
    void fillGeometry(UiBatch& batch, const UiRect& r, glm::vec4 uv, Texture* tex, Color c, bool rounded,
                      Color border);
};

}  // namespace engine
