// Selectable looks and button clicks.
#include "engine/ui/Selectable.h"

#include "engine/app/FramesDrawn.h"
#include "engine/scene/Value.h"
#include "engine/ui/Canvas.h"

namespace engine {

// Tracks presses and shows the current state as a tint on a graphic. The tint is derived afresh
// from the flags and canvas groups each time, so a change in either needs no notification.
bool Selectable::IsInteractable() const {
    return interactable && GroupsAllowInteraction(gameObject());
}

void Selectable::applyTint() {
    // The tint only colours the drawing; finding it walks the canvas groups above every frame.
    if (!FramesDrawn()) return;
    Graphic* g = tintTarget();
    if (!g) return;
    // Disabled comes first, as pressed_ can still be set when a widget is disabled during a press.
    g->stateTint = !IsInteractable() ? disabledColor : pressed_ ? pressedColor : normalColor;
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    applyTint();
}

void Selectable::OnPointerUp(PointerEventData&) {
    // Cleared even when not interactable, or a widget disabled mid-press would stay pressed.
    pressed_ = false;
    applyTint();
}

void Selectable::ReadFields(const Value& f) {
    interactable = f["interactable"].AsBool(interactable);
    if (auto c = Color::Parse(f["normalColor"].AsString())) normalColor = *c;
    if (auto c = Color::Parse(f["pressedColor"].AsString())) pressedColor = *c;
    if (auto c = Color::Parse(f["disabledColor"].AsString())) disabledColor = *c;
}

void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace engine
