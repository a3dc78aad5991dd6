// The speech bubble and its binding.
#include "world/BubbleUI.h"

#include "engine/ui/Text.h"

namespace world {

namespace {

engine::GameObject* child(engine::Transform& t, const char* path) {
    engine::Transform* c = t.Find(path);
    return c ? &c->gameObject() : nullptr;
}

void show(engine::GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

}  // namespace

void BubbleUI::Awake() {
    findParts();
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
    show(HappyEmoj, emoj == 1);
    show(SadEmoj, emoj == 2);
    show(AngryEmoj, emoj == 3);
    show(Guide_Emoj, emoj == 4);
}

void AIHpBind::Init(engine::Transform* element, bool firstLayer) {
    m_ImageTrans = element ? &element->gameObject() : nullptr;
    if (!element) return;
    element->SetLocalScale(glm::vec3(1.0f));
    // Text bubbles stand a little higher, so that they cover a neighbour's emoji rather than under it.
    offset_ = firstLayer ? kHeight : kHeight + 0.3f;
    element->SetPosition(transform().position() + glm::vec3(0, offset_, 0));
}

void AIHpBind::LateUpdate() {
    engine::GameObject* o = m_ImageTrans.get();
    if (!o || !o->activeInHierarchy()) return;
    engine::Transform* element = &o->transform();
    element->SetPosition(transform().position() + glm::vec3(0, offset_, 0));
}

}  // namespace world
