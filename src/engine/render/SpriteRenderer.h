// Sprites placed in the scene (bubbles, markers, sheet animations): drawn facing the screen at their
// object's position, over the models and under the interface, nearest last.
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

    void SetMaterial(std::shared_ptr<Material> m) { material_ = std::move(m); }
    const std::shared_ptr<Material>& GetMaterial() const { return material_; }
    // The screen rectangle it covers now (bottom left, top right), for tests and hit checks.
    bool ScreenRect(glm::vec2& min, glm::vec2& max) const;

    void ReadFields(const Value& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<Material> material_;
};

}  // namespace engine
