// Widgets by name below a component.
#include "classrooms/PanelWidgets.h"

#include "engine/log/Log.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace classrooms {

// Looks widgets up by name on each call and caches nothing. A missing name is logged and gives
// null, and the setters then skip their work, so a panel with a renamed widget keeps running
// without it.
engine::GameObject* PanelWidgets::obj(const char* name) const {
    engine::Transform* t = transform().FindDeep(name);
    if (!t) engine::log::Error("{} 找不到控件 {}", gameObject().name(), name);
    return t ? &t->gameObject() : nullptr;
}

void PanelWidgets::show(const char* name, bool on) const {
    if (engine::GameObject* o = obj(name)) o->SetActive(on);
}

void PanelWidgets::setText(const char* name, const std::string& value) const {
    if (auto* t = widget<engine::Text>(name)) t->SetText(value);
}

void PanelWidgets::setInteractable(const char* name, bool on) const {
    if (auto* b = widget<engine::Button>(name)) b->interactable = on;
}

void PanelWidgets::onClick(const char* name, std::function<void()> action) const {
    if (auto* b = widget<engine::Button>(name)) {
        // Clearing first lets a panel bind again on each refresh and still run one action per tap.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(std::move(action));
    }
}

}  // namespace classrooms
