// The panel manager on the interface root: loads each panel once, layers it, applies show modes and keeps
// the waiting list of panels that may only appear while nothing but their allowed panels is showing.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/assets/PrefabTemplate.h"
#include "ui/UIBase.h"

namespace ui {

// A panel type as the manager knows it: the simple name of its class.
struct PanelType {
    std::string name;
    bool operator==(const PanelType&) const = default;
};

struct WaitParam {
    UIDataPtr uiDataBase;
    std::vector<PanelType> conditionPanelArray;
    PanelType panelType;
};

class UIPanelManager : public core::Singleton<UIPanelManager> {
public:
    bool PreloadUIPanel = false;
    std::vector<std::string> PreLoadPanelName = std::vector<std::string>(10);
    std::array<engine::Transform*, kUILevelCount> levelTrans{};  // WorldToScreenTrans .. TipsTrans
    engine::GameObject* DesignObj = nullptr;
    std::map<std::string, UIBase*> dicAllUI;
    std::map<std::string, UIBase*> dicShowingUI;
    std::vector<std::string> initPanelList;
    // Class-wide: it outlives the manager object (a reload builds a new root).
    static inline std::vector<WaitParam> WaitingShowList;

    // Where panel templates come from: by default the prefab named key in the bundle named key.
    using TemplateSource =
        std::function<std::shared_ptr<engine::assets::PrefabTemplate>(const std::string& key)>;
    static void SetTemplateSource(TemplateSource source);

    UIPanelManager();
    UIPanelManager(const UIPanelManager& other);

    void Init();
    void ShowUI(const std::string& name, const UIDataPtr& data);
    void SpeacShowUI(const std::string& name, const UIDataPtr& data);
    bool LoadUiView(const std::string& key, const std::string& name, UIBase*& panel);
    void PreLoadUI(const std::string& name);
    void UpdateOtherUIState(UIBase* panel);
    void HideUI(const std::string& name, std::function<void()> action);
    void SpeacHideUI(const std::string& name, std::function<void()> action);
    void HideAllUI(bool hideAll);
    void HideUILevel(UILevel level);
    bool IsCanShowUI(const PanelType& panelType, const UIDataPtr& data,
                     const std::vector<PanelType>& conditions);
    void CheckIsNeedShowWaitedUI();
    WaitParam GetWaitParam(const PanelType& panelType, const UIDataPtr& data,
                           const std::vector<PanelType>& conditions);
    static void ClearWaitList() { WaitingShowList.clear(); }
    UIBase* GetUIByAllUIDic(const std::string& key) const;
    engine::Transform* GetPanelParen(UILevel level) const;
    bool GetShowingUIDicIsHavePanel(const std::string& name) const;
    std::map<std::string, UIBase*>& GetShowingUIDic() { return dicShowingUI; }
    void RemoveDic(const std::string& key);
    void ClearAllDic();

    static std::string KeyOf(const std::string& name);

    // "PreloadUIPanel", "PreLoadPanelName" and "DesignObj" (a child name).
    void ReadFields(const engine::Value& fields) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void show(const std::string& name, const UIDataPtr& data, bool special);
    std::string designObjName_;
    int sceneLoadedSubscription_ = 0;
};

}  // namespace ui
