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
    template <typename T>
    static std::string NameOf() {
        return core::SimpleTypeName(typeid(T));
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
        if (auto* m = UIPanelManager::Instance()) m->HideUI(NameOf<T>(), std::move(action));
    }
    template <typename T>
    static void SpeacHideUI(std::function<void()> action = nullptr) {
        if (auto* m = UIPanelManager::Instance()) m->SpeacHideUI(NameOf<T>(), std::move(action));
    }
    template <typename T>
    static T* GetUI() {
        auto* m = UIPanelManager::Instance();
        return m ? dynamic_cast<T*>(m->GetUIByAllUIDic(UIPanelManager::KeyOf(NameOf<T>()))) : nullptr;
    }
    template <typename T>
    static bool IsShowing() {
        auto* m = UIPanelManager::Instance();
        return m && m->GetShowingUIDicIsHavePanel(NameOf<T>());
    }
    static void HideAllUI(bool hideAll) {
        if (auto* m = UIPanelManager::Instance()) m->HideAllUI(hideAll);
    }
    static void HideUILevel(UILevel level) {
        if (auto* m = UIPanelManager::Instance()) m->HideUILevel(level);
    }
    static void ClearAllDic() {
        if (auto* m = UIPanelManager::Instance()) m->ClearAllDic();
    }

private:
    template <typename T>
    static void show(UIDataPtr data, const std::vector<PanelType>& conditions, bool special) {
        auto* m = UIPanelManager::Instance();
        if (!m || !m->IsCanShowUI(PanelType{NameOf<T>()}, data, conditions)) return;
        if (special)
            m->SpeacShowUI(NameOf<T>(), data);
        else
            m->ShowUI(NameOf<T>(), data);
    }
};

}  // namespace ui
