// Toggles and toggle groups.
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/scene/Value.h"

namespace engine {

// Keeps a toggle's on state, its check mark and its group in step. SetIsOn, SetIsOnWithoutNotify
// and taps all go through set, which may refuse a switch-off, turns the rest of the group off when
// switching on, and then tells the listeners. A toggle and its group point at each other, so
// either side unlinks itself when destroyed.
void Toggle::showMark() {
    if (graphic) graphic->gameObject().SetActive(on_);
}

void Toggle::set(bool on, bool notify) {
    if (on == on_) {
        showMark();
        return;
    }
    if (!on && group_ && !group_->allowSwitchOff) {
        // The last toggle on in its group stays on.
        bool other = false;
        for (Toggle* t : group_->toggles_) other = other || (t != this && t->on_);
        if (!other) return;
    }
    // Stored before the loop below, so that each toggle it turns off finds this one on and is not
    // refused as the last.
    on_ = on;
    if (on && group_)
        for (Toggle* t : group_->toggles_)
            if (t != this && t->on_) t->set(false, true);
    showMark();
    if (notify) onValueChanged.Invoke(on_);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (group_) std::erase(group_->toggles_, this);
    group_ = group;
    if (group_) {
        group_->toggles_.push_back(this);
        if (on_)
            for (Toggle* t : group_->toggles_)
                if (t != this && t->on_) t->set(false, true);
    }
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!on_);
}

void Toggle::ReadFields(const Value& f) {
    Selectable::ReadFields(f);
    on_ = f["isOn"].AsBool(on_);
}

Toggle* ToggleGroup::ActiveToggle() const {
    for (Toggle* t : toggles_)
        if (t->on_) return t;
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff() {
    bool keep = allowSwitchOff;
    // Lifted for the loop, or set would refuse the last toggle still on.
    allowSwitchOff = true;
    for (Toggle* t : toggles_) t->set(false, true);
    allowSwitchOff = keep;
}

void ToggleGroup::OnDestroy() {
    for (Toggle* t : toggles_) t->group_ = nullptr;
    toggles_.clear();
}

}  // namespace engine
