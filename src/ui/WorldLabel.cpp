// Filling and placing a world object's label.
#include "ui/WorldLabel.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Value.h"
#include "engine/ui/RectTransform.h"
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

float KeepUnderTopBar(float y, float labelHeight, float pivotY, float parentHeight) {
    const float highest = parentHeight / 2 - kTopBarHeight - (1 - pivotY) * labelHeight;
    return std::min(y, highest);
}

void WorldLabel::LateUpdate() {
    label_.Follow(transform().position() + glm::vec3(0, labelHeight, 0));
    // An object near the top of the view would put its countdown half off the screen, over the top bar:
    // the label stops under the bar and keeps following sideways.
    engine::GameObject* label = label_.Label();
    auto* rect = label ? label->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect || !label->activeSelf()) return;
    glm::vec2 p = rect->anchoredPosition();
    const float y = KeepUnderTopBar(p.y, rect->sizeDelta.y, rect->pivot.y, rect->ParentRect().size.y);
    if (y != p.y) rect->SetAnchoredPosition({p.x, y});
}

}  // namespace ui
