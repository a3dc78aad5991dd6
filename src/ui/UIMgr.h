// The static facade of the panel framework, typed by panel class.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/TypeName.h"
#include "ui/UIPanelManager.h"

namespace ui {

class UIMgr {
public:
    // Worked out once per panel class: some panels are looked up every frame.
    template <typename T>
    static const std::string& NameOf() {
        static const std::string name = core::SimpleTypeName(typeid(T));
        return name;
    }
    template <typename... C>
    static std::vector<PanelType> TypesOf() {
        return {PanelType{NameOf<C>()}...};
    }

    // Starts the panel manager and connects the save's display hooks to the panels.
    static void Init();

    // The delay has no effect; the condition types are the panels allowed on screen for this one to show.
    template <typename T, typename... C>
    static void ShowPanel(UIDataPtr data = nullptr, float delayTime = 0) {
        show<T>(std::move(data), TypesOf<C...>(), false);
    }
    template <typename T>
    static void ShowPanelIf(UIDataPtr data, const std::vector<PanelType>& conditions) {
        show<T>(std::move(data), conditions, false);
    }
    template <typename T, typename... C>
    static void SpeacShowPanel(UIDataPtr data = nullptr, float delayTime = 0) {
        show<T>(std::move(data), TypesOf<C...>(), true);
    }
    template <typename T>
    static T* OpenUIAndReturnThis(UIDataPtr data = nullptr) {
        ShowPanel<T>(std::move(data), 0);
        return GetUI<T>();
    }
    template <typename T>
    static void HideUI(std::function<void()> action = nullptr) {
        if (auto* m = UIPanelManager::Current()) m->HideUI(NameOf<T>(), std::move(action));
    }
    template <typename T>
    static void SpeacHideUI(std::function<void()> action = nullptr) {
        if (auto* m = UIPanelManager::Current()) m->SpeacHideUI(NameOf<T>(), std::move(action));
    }
    template <typename T>
    static T* GetUI() {
        auto* m = UIPanelManager::Current();
        static const std::string key = UIPanelManager::KeyOf(NameOf<T>());
        return m ? dynamic_cast<T*>(m->GetUIByAllUIDic(key)) : nullptr;
    }
    template <typename T>
    static bool IsShowing() {
        auto* m = UIPanelManager::Current();
        return m && m->GetShowingUIDicIsHavePanel(NameOf<T>());
    }
    static void HideAllUI(bool hideAll) {
        if (auto* m = UIPanelManager::Current()) m->HideAllUI(hideAll);
    }
    static void HideUILevel(UILevel level) {
        if (auto* m = UIPanelManager::Current()) m->HideUILevel(level);
    }
    static void ClearAllDic() {
        if (auto* m = UIPanelManager::Current()) m->ClearAllDic();
    }

private:
    template <typename T>
    static void show(UIDataPtr data, const std::vector<PanelType>& conditions, bool special) {
        auto* m = UIPanelManager::Current();
        if (!m || !m->IsCanShowUI(PanelType{NameOf<T>()}, data, conditions)) return;
        if (special)
            m->SpeacShowUI(NameOf<T>(), data);
        else
            m->ShowUI(NameOf<T>(), data);
    }
};

}  // namespace ui
