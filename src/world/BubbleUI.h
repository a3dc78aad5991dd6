// The pooled speech bubble "BubbleUI" and the binding that keeps it over its student.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Text;
}
namespace ui {
class ScreenToWorldMgr;
}

namespace world {

// The parts are children of the bubble's object under these names; a part the asset lacks is skipped.
class BubbleUI : public engine::Component {
public:
    engine::GameObject* BubbleContent = nullptr;
    engine::Text* BubbleText = nullptr;
    engine::GameObject* HappyImg = nullptr;
    engine::GameObject* SadImg = nullptr;
    engine::GameObject* AngryImg = nullptr;
    engine::GameObject* Emoj = nullptr;
    engine::GameObject* HappyEmoj = nullptr;
    engine::GameObject* SadEmoj = nullptr;
    engine::GameObject* AngryEmoj = nullptr;
    engine::GameObject* Guide_Emoj = nullptr;

    BubbleUI() = default;
    BubbleUI(const BubbleUI& o) : Component(o) {}

    // The text part with the face of `emoj` (1 happy, 2 sad, 3 angry, 4 guide); the emoji part hidden.
    void ShowBubbleContent(const std::string& text, int emoj);
    // Only the emoji part, its face for `emoj`.
    void ShowBubbleEmoj(int emoj);
    const std::string& shownText() const { return text_; }
    // The card that shows the words: a copy of the "Label" child in the interface's follow layer (the
    // interface draws text; the bubble's own parts are models in the world). Null while none was made.
    engine::GameObject* label() const { return label_.get(); }

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void findParts();
    void showLabel(const std::string& words, bool firstLayer, const std::string& face);
    void hideLabel();
    void follow();
    std::string text_;
    engine::Ref<engine::GameObject> template_;
    engine::Ref<engine::GameObject> label_;
    engine::Ref<ui::ScreenToWorldMgr> layers_;
    bool labelFirstLayer_ = false;
};

// On each student: keeps one interface element above the student after every frame's updates.
class AIHpBind : public engine::Component {
public:
    // The element's object (a reference that clears when the element is freed).
    engine::Ref<engine::GameObject> m_ImageTrans;
    // Height of the element over the student's feet.
    static constexpr float kHeight = 2.6f;

    // The first layer holds emoji and guide bubbles, the second text bubbles (drawn above them).
    // Following leaves the late pass once the element is gone, and comes back with the next Init.
    void Init(engine::Transform* element, bool firstLayer);
    void Forget() { m_ImageTrans = nullptr; }

protected:
    void LateUpdate() override;

private:
    float offset_ = kHeight;
};

}  // namespace world
