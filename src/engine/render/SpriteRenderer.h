// Sprites placed in the scene (bubbles, markers, sheet animations): drawn facing the screen at their
// object's position, over the models and under the interface, nearest last. A renderer without a sprite
// draws its material's "_MainTex" on a square of one unit (times the object's scale), like a textured plane.
#pragma once

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {

class SpriteRenderer : public Component {
public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::White();
    bool flipX = false;
    int sortingOrder = 0;  // higher draws later

    void SetMaterial(std::shared_ptr<Material> m) {
        material_ = std::move(m);
        materialOwner_ = nullptr;
    }
    const std::shared_ptr<Material>& GetMaterial() const { return material_; }
    // This renderer's own material: on first use a copy of the one it shares (copies of a template
    // share theirs), so changing it changes no other renderer. Null without a material.
    Material* material();
    // The screen rectangle it covers now (bottom left, top right), for tests and hit checks.
    bool ScreenRect(glm::vec2& min, glm::vec2& max) const;

    void ReadFields(const Value& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The texture and its rectangle (in 0..1 texture coordinates) drawn now; false when there is none.
    bool Source(std::shared_ptr<Texture>& texture, glm::vec4& uv, glm::vec2& size) const;

    std::shared_ptr<Material> material_;
    const SpriteRenderer* materialOwner_ = nullptr;  // `this` once material_ is its own
};

}  // namespace engine
