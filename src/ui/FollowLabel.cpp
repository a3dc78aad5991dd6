// Copying a world object's label into the interface's follow layer and keeping it over the object.
#include "ui/FollowLabel.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/ScreenToWorldMgr.h"

namespace ui {

// Clones a hidden template object into a layer of the interface and moves the clone over a world
// point. TakeTemplate has to run first, since Make gives null without a template. Make finds the
// layer, builds one copy and hands back that same copy on later calls; Follow and Hide work on it
// and do nothing while it is missing or inactive.
void FollowLabel::TakeTemplate(engine::Transform& owner) {
    if (engine::Transform* t = owner.Find("Label")) {
        template_ = &t->gameObject();
        t->gameObject().SetActive(false);
    }
}

engine::GameObject* FollowLabel::Make(const std::string& name) {
    if (engine::GameObject* made = label_.get()) return made;
    engine::GameObject* source = template_.get();
    if (!source) return nullptr;
    if (!layers_.get()) {
        if (lookedInVain_) return nullptr;
        // Among inactive objects too: the interface is hidden while a scene is entered and markers are made.
        for (ScreenToWorldMgr* m : engine::FindObjectsOfType<ScreenToWorldMgr>(true))
            if (m->FollowParentTrans) {
                layers_ = m;
                break;
            }
        lookedInVain_ = !layers_.get();
    }
    ScreenToWorldMgr* layers = layers_.get();
    if (!layers) return nullptr;
    engine::GameObject* copy = engine::Instantiate(*source, layers->FollowParentTrans);
    if (!copy) return nullptr;
    copy->SetName(name);
    layers->AddChild(&copy->transform(), true);
    // With both anchors at the middle of the parent, the position that Follow sets is an offset
    // from the parent's centre.
    if (auto* rect = copy->GetComponent<engine::RectTransform>())
        rect->anchorMin = rect->anchorMax = glm::vec2(0.5f);
    label_ = copy;
    return copy;
}

void FollowLabel::Follow(const glm::vec3& world) const {
    engine::GameObject* label = label_.get();
    ScreenToWorldMgr* layers = layers_.get();
    if (!label || !layers || !label->activeSelf()) return;
    if (auto* rect = label->GetComponent<engine::RectTransform>())
        rect->SetAnchoredPosition(layers->GetUILocalPostion(world));
}

void FollowLabel::Hide() const {
    if (engine::GameObject* label = label_.get(); label && label->activeSelf()) label->SetActive(false);
}

void FollowLabel::Destroy() {
    if (engine::GameObject* label = label_.get()) engine::Destroy(label);
    // The template and the layer are kept, so a later Make can build a new copy.
    label_ = nullptr;
}

}  // namespace ui
