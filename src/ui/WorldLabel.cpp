// Copying, filling and placing a world object's label.
#include "ui/WorldLabel.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Value.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/ScreenToWorldMgr.h"

namespace ui {

void WorldLabel::ReadFields(const engine::Value& fields) {
    labelHeight = fields.GetFloat("labelHeight", labelHeight);
}

void WorldLabel::Awake() {
    if (engine::Transform* t = transform().Find("Label")) {
        template_ = &t->gameObject();
        t->gameObject().SetActive(false);
    }
}

void WorldLabel::SetText(const std::string& text) {
    if (text == text_ && label_.get()) return;
    text_ = text;
    apply();
}

void WorldLabel::SetShown(bool shown) {
    shown_ = shown;
    apply();
}

bool WorldLabel::makeLabel() {
    engine::GameObject* source = template_.get();
    if (!source) return false;
    if (!layers_.get()) {
        // Searched once per new text at most: the interface may come after the marker.
        if (lookedInVain_) return false;
        for (ScreenToWorldMgr* m : engine::FindObjectsOfType<ScreenToWorldMgr>(true))
            if (m->FollowParentTrans) layers_ = m;
        lookedInVain_ = !layers_.get();
    }
    ScreenToWorldMgr* layers = layers_.get();
    if (!layers) return false;
    engine::GameObject* copy = engine::Instantiate(*source, layers->FollowParentTrans);
    if (!copy) return false;
    copy->SetName(gameObject().name() + "_Label");
    layers->AddChild(&copy->transform(), true);
    if (auto* rect = copy->GetComponent<engine::RectTransform>())
        rect->anchorMin = rect->anchorMax = glm::vec2(0.5f);
    label_ = copy;
    return true;
}

void WorldLabel::apply() {
    const bool want = shown_ && isActiveAndEnabled();
    if (!label_.get()) {
        if (!want) return;
        lookedInVain_ = false;
        if (!makeLabel()) return;
    }
    engine::GameObject* label = label_.get();
    if (engine::Transform* t = label->transform().Find("Value"))
        if (auto* value = t->gameObject().GetComponent<engine::Text>()) value->SetText(text_);
    if (label->activeSelf() != want) label->SetActive(want);
}

void WorldLabel::OnEnable() {
    apply();
}

void WorldLabel::OnDisable() {
    if (engine::GameObject* label = label_.get(); label && label->activeSelf()) label->SetActive(false);
}

void WorldLabel::OnDestroy() {
    if (engine::GameObject* label = label_.get()) engine::Destroy(label);
    label_ = nullptr;
}

void WorldLabel::LateUpdate() {
    engine::GameObject* label = label_.get();
    ScreenToWorldMgr* layers = layers_.get();
    if (!label || !layers || !label->activeSelf()) return;
    if (auto* rect = label->GetComponent<engine::RectTransform>())
        rect->SetAnchoredPosition(
            layers->GetUILocalPostion(transform().position() + glm::vec3(0, labelHeight, 0)));
}

}  // namespace ui
