// On/off toggles, optionally in a group where one is on at a time.
#pragma once

#include <vector>

#include "engine/ui/Selectable.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    Graphic* graphic = nullptr;  // the check mark: shown while on
    UiEvent<bool> onValueChanged;

    bool isOn() const { return on_; }
    void SetIsOn(bool on) { set(on, true); }
    void SetIsOnWithoutNotify(bool on) { set(on, false); }
    void SetGroup(ToggleGroup* group);
    ToggleGroup* group() const { return group_; }

    void OnPointerClick(PointerEventData& e) override;
    void Remap(const CloneMap& map) override {
        Selectable::Remap(map);
        graphic = map.Map(graphic);
        ToggleGroup* g = group_;
        group_ = nullptr;  // the copy is not in the group's list yet
        SetGroup(map.Map(g));
    }
    void ReadFields(const Value& fields) override;

protected:
    void OnEnable() override { showMark(); }
    void OnDestroy() override { SetGroup(nullptr); }

private:
    friend class ToggleGroup;
    void set(bool on, bool notify);
    void showMark();
    bool on_ = false;
    ToggleGroup* group_ = nullptr;
};

class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;
    const std::vector<Toggle*>& toggles() const { return toggles_; }
    Toggle* ActiveToggle() const;
    void SetAllTogglesOff();

protected:
    void OnDestroy() override;

private:
    friend class Toggle;
    std::vector<Toggle*> toggles_;
};

}  // namespace engine
