// The level drop-down's click: the list, then its toggles to the chooser.
#include "ui/MyDropdown.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Toggle.h"

namespace ui {

// Opens the level list on a click and passes its toggles on through the HandToggles callback. An
// already open list isn't shown again, but its toggles are still handed over.
void MyDropdown::OnPointerClick(engine::PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    if (!IsExpanded()) Show();
    engine::Transform* parent = transform().parent();
    std::vector<engine::Toggle*> toggles;
    if (engine::GameObject* list = List())
        if (engine::Transform* content = list->transform().Find("Viewport/Content"))
            for (engine::Toggle* toggle :
                 content->gameObject().GetComponentsInChildren<engine::Toggle>(false))
                toggles.push_back(toggle);
    // One message covers three cases: no parent, no callback wired, or a parent the callback
    // reports as having no chooser.
    if (!parent || !HandToggles || !HandToggles(parent->gameObject(), std::move(toggles)))
        engine::log::Error("获取不到脚本");
}

}  // namespace ui
