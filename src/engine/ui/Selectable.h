// Selectables (widgets the player presses) with their colour-tint looks, and the button.
#pragma once

#include "engine/app/FramesDrawn.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    bool interactable = true;
    Graphic* targetGraphic = nullptr;  // null: the graphic on this object
    Color normalColor = Color::White();
    Color pressedColor = Color(0.78f, 0.78f, 0.78f);
    Color disabledColor = Color(0.78f, 0.78f, 0.78f, 0.5f);

    // Interactable, and no canvas group above it says otherwise.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed_; }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override { inside_ = true; }
    void OnPointerExit(PointerEventData& e) override { inside_ = false; }
    void ReadFields(const Value& fields) override;
    void Remap(const CloneMap& map) override { targetGraphic = map.Map(targetGraphic); }

protected:
    // Undrawn, the tint has no one to show it to: the button leaves the pass until the frames are drawn
    // again (or the step changes), which wakes it in that very frame.
    void Update() override {
        if (!FramesDrawn()) return SkipUpdates(kRestFrames);
        if (updatesSkipping()) ResumeUpdates();  // the wake lasts a frame: the rest ends here
        applyTint();
    }
    static constexpr int kRestFrames = 1 << 30;
    void OnDisable() override {
        pressed_ = false;
        applyTint();
    }
    void applyTint();
    Graphic* tintTarget() const { return targetGraphic ? targetGraphic : GetComponent<Graphic>(); }
    bool pressed_ = false;
    bool inside_ = false;
};

class Button : public Selectable, public IPointerClickHandler {
public:
    UiEvent<> onClick;
    // A click from code, as the player's would be: only when active and interactable.
    void Press();
    void OnPointerClick(PointerEventData& e) override { Press(); }
};

}  // namespace engine
