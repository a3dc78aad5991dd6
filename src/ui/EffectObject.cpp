// Effects of the campus and their floating amount labels.
#include "ui/EffectObject.h"

#include "core/GlobeFunction.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/log/Log.h"
#include "engine/render/ModelRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/UIPanelManager.h"

namespace ui {

void EffectObject::ReadFields(const engine::Value& fields) {
    labelLift = fields.GetFloat("labelLift", labelLift);
}

void EffectObject::findParts() {
    if (!effect) {
        effect = GetComponent<engine::ParticleSystem>();
        if (!effect) effect = gameObject().GetComponentInChildren<engine::ParticleSystem>(true);
    }
    if (!money_Text) money_Text = gameObject().GetComponentInChildren<engine::Text>(true);
    if (!money_Text) return;
    engine::GameObject& label = money_Text->gameObject();
    if (!Text_CGroup) Text_CGroup = label.GetComponent<engine::CanvasGroup>();
    if (!animator) animator = label.GetComponent<engine::Animator>();
    engine::Transform* parent = label.transform().parent();
    engine::RectTransform* parentRect =
        parent ? parent->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    holder_ = parentRect && parent != &transform() ? parentRect : label.GetComponent<engine::RectTransform>();
}

void EffectObject::Awake() {
    findParts();
    if (!holder_) return;
    // The label is drawn by the interface, so it moves into the world layer of the interface root; the
    // effect keeps it in step and takes it along when it goes.
    if (auto* m = UIPanelManager::Current())
        if (engine::Transform* layer = m->GetPanelParen(UILevel::WorldToScreen)) {
            holder_->transform().SetParent(layer, false);
            labelMoved_ = true;
        }
    showLabel(gameObject().activeInHierarchy());
}

void EffectObject::OnEnable() {
    showLabel(true);
}

void EffectObject::OnDisable() {
    showLabel(false);
}

void EffectObject::OnDestroy() {
    if (holder_ && labelMoved_) engine::Destroy(&holder_->gameObject());
    holder_ = nullptr;
}

void EffectObject::showLabel(bool shown) {
    if (!holder_ || !labelMoved_) return;
    holder_->gameObject().SetActive(shown);
    if (shown) follow();
}

void EffectObject::LateUpdate() {
    follow();
}

void EffectObject::follow() {
    if (!holder_ || !labelMoved_) return;
    engine::Camera* camera = engine::Camera::main();
    auto* layer = holder_->transform().parent()
                      ? holder_->transform().parent()->gameObject().GetComponent<engine::RectTransform>()
                      : nullptr;
    if (!camera || !layer) return;
    glm::vec3 screen = camera->WorldToScreenPoint(transform().position());
    glm::vec2 local;
    if (!engine::ScreenPointToLocalPointInRectangle(*layer, glm::vec2(screen), local)) return;
    holder_->anchorMin = holder_->anchorMax = glm::vec2(0.5f);
    holder_->SetAnchoredPosition(local + glm::vec2(0, labelLift));
}

void EffectObject::PlayEff(const core::BigInteger& amount) {
    if (amount > 0) {
        if (Text_CGroup) Text_CGroup->alpha = 1;
        if (money_Text) money_Text->SetText("+" + core::GlobeFunction::NumberExtension(amount));
        if (animator) animator->Play(animator->defaultState(), 0);
    } else {
        if (Text_CGroup) Text_CGroup->alpha = 0;
        if (money_Text) money_Text->SetText("");
    }
    if (effect) effect->Play();
}

void EffectObject::PlayEff(std::function<void()> action, float time) {
    if (effect)
        effect->Play();
    else
        engine::log::Error("未赋值");
    // The action still follows without a particle effect, so a sequence waiting for it goes on.
    if (action) Invoke("PlayEff", time, std::move(action));
}

void EffectObject::Stop() {
    if (effect) effect->Stop();
}

void EffectObject::SetEffScale(float s) {
    if (effect) effect->scale = s;
}

}  // namespace ui
