// Effects of the campus and their floating amount labels.
#include "ui/EffectObject.h"

#include <cstring>

#include "core/GlobeFunction.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/log/Log.h"
#include "engine/render/ModelRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "ui/UIPanelManager.h"

namespace ui {

namespace {
// A replay restarts the effect: a second pop-up at the same spot bursts again rather than being ignored
// while the first one still runs.
void restart(engine::ParticleSystem& effect) {
    effect.Stop();
    effect.Play();
}
}  // namespace

void EffectObject::ReadFields(const engine::Value& fields) {
    labelLift = fields.GetFloat("labelLift", labelLift);
}

void EffectObject::findParts() {
    if (!effect) {
        effect = GetComponent<engine::ParticleSystem>();
        if (!effect) effect = gameObject().GetComponentInChildren<engine::ParticleSystem>(true);
    }
    auto* text = gameObject().GetComponentInChildren<engine::Text>(true);
    if (!text) return;
    engine::Transform* parent = text->transform().parent();
    engine::GameObject& holder =
        parent && parent != &transform() && parent->gameObject().GetComponent<engine::RectTransform>()
            ? parent->gameObject()
            : text->gameObject();
    labelTemplate_ = &holder;
    holder.SetActive(false);
}

void EffectObject::bindLabel(engine::GameObject& holder) {
    placed_.valid = false;
    holder_ = holder.GetComponent<engine::RectTransform>();
    if (holder_.get()) ResumeLateUpdates();
    money_Text = holder.GetComponentInChildren<engine::Text>(true);
    Text_CGroup = money_Text ? money_Text->gameObject().GetComponent<engine::CanvasGroup>() : nullptr;
    animator = money_Text ? money_Text->gameObject().GetComponent<engine::Animator>() : nullptr;
}

// The label is drawn by the interface, so a copy goes into the world layer of the interface root; the
// effect keeps it in step and takes it along when it goes.
void EffectObject::makeLabel() {
    engine::GameObject* source = labelTemplate_.get();
    auto* m = UIPanelManager::Current();
    engine::Transform* layer = m ? m->GetPanelParen(UILevel::WorldToScreen) : nullptr;
    if (!source || !layer) return;
    engine::GameObject* copy = engine::Instantiate(*source, layer);
    if (!copy) return;
    copy->SetName(source->name());
    copy->SetActive(true);
    bindLabel(*copy);
}

void EffectObject::Awake() {
    findParts();
    makeLabel();
    showLabel(gameObject().activeInHierarchy());
}

void EffectObject::OnEnable() {
    if (!holder_.get()) makeLabel();
    showLabel(true);
}

void EffectObject::OnDisable() {
    showLabel(false);
}

void EffectObject::OnDestroy() {
    if (engine::RectTransform* holder = holder_.get()) engine::Destroy(&holder->gameObject());
    holder_ = nullptr;
}

void EffectObject::showLabel(bool shown) {
    engine::RectTransform* holder = holder_.get();
    if (!holder) return;
    holder->gameObject().SetActive(shown);
    if (shown) follow();
}

void EffectObject::LateUpdate() {
    // Most effects have no label, and one whose label went with the interface root gets none back until
    // it is enabled again: nothing to keep in step, so the late pass leaves them out until a label is made.
    if (!holder_.get()) return SuspendLateUpdates();
    follow();
}

namespace {
template <typename T>
bool sameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}
}  // namespace

bool EffectObject::stillPlaced(const engine::RectTransform& holder, const engine::Camera& camera,
                               const engine::CameraView& view) const {
    const Placed& p = placed_;
    if (!p.valid || p.camera != &camera || !sameBits(p.view, view)) return false;
    const engine::Transform& h = holder.transform();
    if (h.parent() != p.layer || h.changeCount() != p.holderMoves) return false;
    if (transform().changeCount() != p.targetMoves || p.layer->changeCount() != p.layerMoves) return false;
    if (!sameBits(holder.anchorMin, glm::vec2(0.5f)) || !sameBits(holder.anchorMax, glm::vec2(0.5f)) ||
        !sameBits(holder.pivot, p.pivot) || !sameBits(labelLift, p.lift))
        return false;
    const glm::vec2 anchored = holder.anchoredPosition();
    if (!sameBits(anchored, p.anchored)) return false;
    return sameLayerRect(*p.layer);
}

// The rects walked as ParentRect walks them, each compared with what it was.
bool EffectObject::sameLayerRect(const engine::Transform& layer) const {
    const engine::Transform* node = &layer;
    for (const RectLink& link : rects_) {
        const engine::RectTransform* r = link.rect.get();
        if (!r || r->IsDestroying() || &r->transform() != node) return false;
        if (!sameBits(r->anchorMin, link.anchorMin) || !sameBits(r->anchorMax, link.anchorMax) ||
            !sameBits(r->pivot, link.pivot) || !sameBits(r->sizeDelta, link.sizeDelta))
            return false;
        node = node->parent();
    }
    if (node != aboveRects_) return false;
    if (node && node->gameObject().GetComponent<engine::RectTransform>()) return false;
    return sameBits(engine::ScreenSize(), screen_);
}

void EffectObject::keepLayerRect(const engine::Transform& layer) {
    rects_.clear();
    const engine::Transform* node = &layer;
    for (; node; node = node->parent()) {
        engine::RectTransform* r = node->gameObject().GetComponent<engine::RectTransform>();
        if (!r) break;
        rects_.push_back({r, r->anchorMin, r->anchorMax, r->pivot, r->sizeDelta});
    }
    aboveRects_ = node;
    screen_ = engine::ScreenSize();
}

void EffectObject::follow() {
    engine::RectTransform* holder = holder_.get();
    if (!holder) return;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const engine::CameraView view = camera->View();
    if (stillPlaced(*holder, *camera, view)) return;
    placed_.valid = false;
    engine::Transform* layerNode = holder->transform().parent();
    auto* layer = layerNode ? layerNode->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    if (!layer) return;
    glm::vec3 screen = view.WorldToScreenPoint(transform().position());
    glm::vec2 local;
    if (!engine::ScreenPointToLocalPointInRectangle(*layer, glm::vec2(screen), local)) return;
    holder->anchorMin = holder->anchorMax = glm::vec2(0.5f);
    holder->SetAnchoredPosition(local + glm::vec2(0, labelLift));
    // The counts are read once each transform's world placement is up to date (position() and the
    // layer's inverse above): from then on any move of it or of a parent counts.
    placed_ = {true,
               view,
               camera,
               layerNode,
               transform().changeCount(),
               layerNode->changeCount(),
               holder->transform().changeCount(),
               holder->pivot,
               holder->anchoredPosition(),
               labelLift};
    keepLayerRect(*layerNode);
}

void EffectObject::PlayEff(const core::BigInteger& amount) {
    if (!holder_.get()) {
        // The interface root went and took the label with it.
        money_Text = nullptr;
        Text_CGroup = nullptr;
        animator = nullptr;
    }
    if (amount > 0) {
        if (Text_CGroup) Text_CGroup->alpha = 1;
        if (money_Text) money_Text->SetText("+" + core::GlobeFunction::NumberExtension(amount));
        if (animator) animator->Play(animator->defaultState(), 0);
    } else {
        if (Text_CGroup) Text_CGroup->alpha = 0;
        if (money_Text) money_Text->SetText("");
    }
    if (effect) restart(*effect);
}

void EffectObject::PlayEff(std::function<void()> action, float time) {
    if (effect)
        restart(*effect);
    else
        engine::log::Error("未赋值");
    // The action still follows without a particle effect, so a sequence waiting for it goes on.
    if (action) Invoke("PlayEff", time, std::move(action));
}

void EffectObject::Stop() {
    if (effect) effect->Stop();
}

void EffectObject::SetEffScale(float s) {
    if (!effect) return;
    effect->Settle();  // steps held back while undrawn are taken at the old scale
    effect->scale = s;
}

}  // namespace ui
