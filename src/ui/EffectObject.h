// One effect of the campus: a particle effect with an optional amount label that floats over the spot
// where the effect plays.
#pragma once

#include <functional>
#include <vector>

#include "core/BigInt.h"
#include "engine/render/CameraView.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class Animator;
class Camera;
class CanvasGroup;
class ParticleSystem;
class RectTransform;
class Text;
}  // namespace engine

namespace ui {

// The label of a template is any Text below the effect; its parent (when that is a rect directly under the
// effect) is the holder that follows the effect across the screen, the Text's own object carries the
// label's canvas group and animator. A copy of the holder lives in the interface's world layer while the
// effect lives.
class EffectObject : public engine::Component {
public:
    engine::Text* money_Text = nullptr;
    engine::CanvasGroup* Text_CGroup = nullptr;
    engine::ParticleSystem* effect = nullptr;
    engine::Animator* animator = nullptr;

    // Screen offset of the label above the effect, in interface units.
    float labelLift = 40;

    EffectObject() = default;
    // A copy finds its own parts in its own tree.
    EffectObject(const EffectObject& other) : engine::Component(other), labelLift(other.labelLift) {}

    // A positive amount shows "+amount" (the animator restarts its default state); anything else hides the
    // label. The particle effect plays from its start in both cases.
    void PlayEff(const core::BigInteger& amount);
    // Plays the particle effect; a given action runs `time` seconds later.
    void PlayEff(std::function<void()> action, float time);
    void Stop();
    void SetEffScale(float s);

    // The holder the label follows the effect with (null when the template has no label).
    engine::RectTransform* LabelHolder() const { return holder_.get(); }

    void ReadFields(const engine::Value& fields) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    void findParts();
    void bindLabel(engine::GameObject& holder);
    void makeLabel();
    void follow();
    void showLabel(bool shown);
    // What the label was last placed from. While none of it changed (the camera's view, the effect's and
    // the layer's placement, the layer's rect, the holder as it was left) the place is the same to the
    // bit, and the screen and rect maths are not done again.
    struct Placed {
        bool valid = false;
        engine::CameraView view;
        const engine::Camera* camera = nullptr;
        const engine::Transform* layer = nullptr;
        unsigned long long targetMoves = 0, layerMoves = 0, holderMoves = 0;
        glm::vec2 pivot{0}, anchored{0};
        float lift = 0;
    };
    // A rect the layer's rect is worked out from (the layer's own, then each one above it) as it was: while
    // the same rects sit in the same places with the same fields, over the same screen, the layer's rect is
    // the same.
    struct RectLink {
        engine::Ref<engine::RectTransform> rect;
        glm::vec2 anchorMin{0}, anchorMax{0}, pivot{0}, sizeDelta{0};
    };
    bool stillPlaced(const engine::RectTransform& holder, const engine::Camera& camera,
                     const engine::CameraView& view) const;
    bool sameLayerRect(const engine::Transform& layer) const;
    void keepLayerRect(const engine::Transform& layer);
    Placed placed_;
    std::vector<RectLink> rects_;
    const engine::Transform* aboveRects_ = nullptr;  // the node over the topmost rect (null: none)
    glm::vec2 screen_{0};
    // The interface root may go before the effect does (a reload), taking the label with it.
    engine::Ref<engine::RectTransform> holder_;
    // The label as the template has it, kept hidden under the effect: a fresh interface root gets a new copy.
    engine::Ref<engine::GameObject> labelTemplate_;
};

}  // namespace ui
