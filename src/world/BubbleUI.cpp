// The speech bubble and its binding.
#include "world/BubbleUI.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/ScreenToWorldMgr.h"

namespace world {

namespace {

engine::GameObject* child(engine::Transform& t, const char* path) {
    engine::Transform* c = t.Find(path);
    return c ? &c->gameObject() : nullptr;
}

void show(engine::GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

// The drawn face each bubble kind shows on the corner of its card; none for other kinds.
const char* faceOf(int emoj) {
    switch (emoj) {
        case 1:
            return "face_happy";
        case 2:
            return "face_worried";
        case 3:
            return "face_angry";
        case 4:
            return "bulb";
        default:
            return "";
    }
}

ui::ScreenToWorldMgr* findLayers() {
    for (ui::ScreenToWorldMgr* m : engine::FindObjectsOfType<ui::ScreenToWorldMgr>(true))
        if (m->FollowParentTrans) return m;
    return nullptr;
}

}  // namespace

void BubbleUI::Awake() {
    findParts();
    if (engine::Transform* t = transform().Find("Label")) {
        template_ = &t->gameObject();
        t->gameObject().SetActive(false);
    }
}

void BubbleUI::showLabel(const std::string& words, bool firstLayer, const std::string& face) {
    engine::GameObject* source = template_.get();
    if (!source) return;
    if (!layers_.get()) layers_ = findLayers();
    ui::ScreenToWorldMgr* layers = layers_.get();
    if (!layers) return;
    engine::GameObject* card = label_.get();
    if (card && labelFirstLayer_ != firstLayer) {
        layers->AddChild(&card->transform(), firstLayer);
        labelFirstLayer_ = firstLayer;
    }
    if (!card) {
        card = engine::Instantiate(*source, layers->FollowParentTrans);
        if (!card) return;
        card->SetName("BubbleLabel");
        layers->AddChild(&card->transform(), firstLayer);
        labelFirstLayer_ = firstLayer;
        if (auto* rect = card->GetComponent<engine::RectTransform>())
            rect->anchorMin = rect->anchorMax = glm::vec2(0.5f);
        label_ = card;
    }
    if (engine::Text* text = card->GetComponentInChildren<engine::Text>(true)) text->SetText(words);
    if (engine::Transform* badge = card->transform().Find("Face")) {
        if (auto* image = badge->gameObject().GetComponent<engine::Image>()) image->SetIcon(face);
        badge->gameObject().SetActive(!face.empty());
    }
    if (!card->activeSelf()) card->SetActive(true);
    follow();
}

void BubbleUI::hideLabel() {
    if (engine::GameObject* card = label_.get(); card && card->activeSelf()) card->SetActive(false);
}

void BubbleUI::follow() {
    engine::GameObject* card = label_.get();
    ui::ScreenToWorldMgr* layers = layers_.get();
    if (!card || !layers || !card->activeSelf()) return;
    if (auto* rect = card->GetComponent<engine::RectTransform>())
        rect->SetAnchoredPosition(layers->GetUILocalPostion(transform().position()));
}

void BubbleUI::LateUpdate() {
    follow();
}

void BubbleUI::OnDisable() {
    hideLabel();
}

void BubbleUI::OnDestroy() {
    if (engine::GameObject* card = label_.get()) engine::Destroy(card);
    label_ = nullptr;
}

void BubbleUI::findParts() {
    engine::Transform& t = transform();
    BubbleContent = child(t, "BubbleContent");
    if (BubbleContent) BubbleText = BubbleContent->GetComponentInChildren<engine::Text>(true);
    HappyImg = child(t, "BubbleContent/HappyImg");
    SadImg = child(t, "BubbleContent/SadImg");
    AngryImg = child(t, "BubbleContent/AngryImg");
    Emoj = child(t, "Emoj");
    HappyEmoj = child(t, "Emoj/HappyEmoj");
    SadEmoj = child(t, "Emoj/SadEmoj");
    AngryEmoj = child(t, "Emoj/AngryEmoj");
    Guide_Emoj = child(t, "Emoj/Guide_Emoj");
}

void BubbleUI::ShowBubbleContent(const std::string& text, int emoj) {
    show(BubbleContent, true);
    show(Emoj, false);
    text_ = text;
    if (BubbleText) BubbleText->SetText(text);
    // Guide speech stands with the emoji bubbles on the first layer, reactions on the second.
    showLabel(text, emoj == 4, faceOf(emoj));
    show(HappyImg, emoj == 1);
    show(SadImg, emoj == 2);
    show(AngryImg, emoj == 3);
    // The guide face lives with the emoji faces; a guide text shows it beside the text.
    if (emoj == 4) {
        show(Emoj, true);
        show(HappyEmoj, false);
        show(SadEmoj, false);
        show(AngryEmoj, false);
        show(Guide_Emoj, true);
    }
}

void BubbleUI::ShowBubbleEmoj(int emoj) {
    show(BubbleContent, false);
    show(Emoj, true);
    text_.clear();
    hideLabel();
    show(HappyEmoj, emoj == 1);
    show(SadEmoj, emoj == 2);
    show(AngryEmoj, emoj == 3);
    show(Guide_Emoj, emoj == 4);
}

void AIHpBind::Init(engine::Transform* element, bool firstLayer) {
    m_ImageTrans = element ? &element->gameObject() : nullptr;
    if (!element) return;
    ResumeLateUpdates();
    element->SetLocalScale(glm::vec3(1.0f));
    // Text bubbles stand a little higher, so that they cover a neighbour's emoji rather than under it.
    offset_ = firstLayer ? kHeight : kHeight + 0.3f;
    element->SetPosition(transform().position() + glm::vec3(0, offset_, 0));
}

void AIHpBind::LateUpdate() {
    engine::GameObject* o = m_ImageTrans.get();
    // With no element (forgotten or freed) there is nothing to follow until the next Init; a pooled
    // element that is only switched off may come back on without one, so that case keeps its turn.
    if (!o) return SuspendLateUpdates();
    if (!o->activeInHierarchy()) return;
    engine::Transform* element = &o->transform();
    element->SetPosition(transform().position() + glm::vec3(0, offset_, 0));
}

}  // namespace world
