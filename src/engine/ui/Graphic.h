// Base of everything an interface canvas draws (images, texts): colour, material, raycast target.
#pragma once

#include <memory>

#include "engine/render/Color.h"
#include "engine/render/Material.h"
#include "engine/render/UiBatch.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

namespace engine {

struct UiDrawContext {
    glm::mat4 world{1.0f};  // the element's local-to-world (screen pixels)
    float alpha = 1;        // canvas-group alpha down the tree
    float scaleFactor = 1;  // canvas units to pixels, for crisp text
    double time = 0;        // for sprite sheets
};

class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;
    // Set by selectables for their pressed, disabled, ... looks; multiplies `color`.
    Color stateTint = Color::White();

    void SetMaterial(std::shared_ptr<Material> m) { material_ = std::move(m); }
    const std::shared_ptr<Material>& GetMaterial() const { return material_; }
    // Asks for the element's masked look to be worked out again after its material's properties changed;
    // the count of such requests tells callers whether a change was pushed.
    void RecalculateMasking() { ++maskingRebuilds_; }
    int maskingRebuilds() const { return maskingRebuilds_; }
    RectTransform* rectTransform() const { return GetComponent<RectTransform>(); }

    // Appends the element's geometry in world space.
    virtual void Populate(UiBatch& batch, const UiDrawContext& context) = 0;
    // Preferred size for layouts, in canvas units; negative parts mean none.
    virtual glm::vec2 PreferredSize() { return {-1, -1}; }
    // True when a world point (screen pixel) should count as a hit; the rect test is done already.
    virtual bool IsRaycastLocationValid(glm::vec2) const { return true; }

    void ReadFields(const Value& fields) override;

protected:
    Color drawColor(const UiDrawContext& c) const {
        Color k = color * stateTint;
        k.a *= c.alpha;
        return k;
    }
    bool grey() const { return material_ && material_->IsGrey(); }
    std::shared_ptr<Material> material_;
    int maskingRebuilds_ = 0;
};

}  // namespace engine
