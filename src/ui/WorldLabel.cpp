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

glm::vec2 KeepOnScreen(glm::vec2 p, glm::vec2 size, glm::vec2 pivot, glm::vec2 layerSize, float scale) {
    if (scale <= 0) return p;
    // The layer grows with the zoom about its centre, so the screen's edges are nearer in its units.
    const glm::vec2 half = layerSize / (2 * scale);
    const float top = half.y - kTopBarDepth / scale - (1 - pivot.y) * size.y;
    const float left = -half.x + pivot.x * size.x, right = half.x - (1 - pivot.x) * size.x;
    p.y = std::min(p.y, top);
    if (left <= right) p.x = std::clamp(p.x, left, right);
    return p;
}

void WorldLabel::LateUpdate() {
    label_.Follow(transform().position() + glm::vec3(0, labelHeight, 0));
    // An object near the view's edge would put its countdown half off the screen or over the top bar.
    engine::GameObject* label = label_.Label();
    auto* rect = label && label->activeSelf() ? label->GetComponent<engine::RectTransform>() : nullptr;
    engine::Transform* layer = rect ? label->transform().parent() : nullptr;
    if (!layer) return;
    const glm::vec2 p = rect->anchoredPosition();
    const glm::vec2 kept =
        KeepOnScreen(p, rect->sizeDelta, rect->pivot, rect->ParentRect().size, layer->localScale().y);
    if (kept != p) rect->SetAnchoredPosition(kept);
}

}  // namespace ui
