// Filling and placing a world object's label.
#include "ui/WorldLabel.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Value.h"
#include "engine/ui/Text.h"

namespace ui {

void WorldLabel::ReadFields(const engine::Value& fields) {
    labelHeight = fields.GetFloat("labelHeight", labelHeight);
}

void WorldLabel::Awake() {
    label_.TakeTemplate(transform());
}

void WorldLabel::SetText(const std::string& text) {
    if (text == text_ && label_.Label()) return;
    text_ = text;
    apply();
}

void WorldLabel::SetShown(bool shown) {
    // Markers say so every frame: a label that is already as asked is left alone.
    if (engine::GameObject* label = label_.Label();
        label && shown == shown_ && label->activeSelf() == (shown && isActiveAndEnabled()))
        return;
    shown_ = shown;
    apply();
}

void WorldLabel::apply() {
    const bool want = shown_ && isActiveAndEnabled();
    if (!label_.Label()) {
        if (!want) return;
        label_.Retry();
    }
    engine::GameObject* label = label_.Make(gameObject().name() + "_Label");
    if (!label) return;
    if (engine::Transform* t = label->transform().Find("Value"))
        if (auto* value = t->gameObject().GetComponent<engine::Text>()) value->SetText(text_);
    if (label->activeSelf() != want) label->SetActive(want);
}

void WorldLabel::OnEnable() {
    apply();
}

void WorldLabel::OnDisable() {
    label_.Hide();
}

void WorldLabel::OnDestroy() {
    label_.Destroy();
}

void WorldLabel::LateUpdate() {
    label_.Follow(transform().position() + glm::vec3(0, labelHeight, 0));
}

}  // namespace ui
