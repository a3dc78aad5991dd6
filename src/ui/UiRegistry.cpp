// Component names of the interface root and of every panel prefab.
#include "ui/UiRegistry.h"

#include "engine/scene/ComponentRegistry.h"
#include "ui/AutoMachCanvasScaler.h"
#include "ui/ChooseAvatarPanel.h"
#include "ui/CoveringPanel.h"
#include "ui/GameSettingPanel.h"
#include "ui/HeadPanel.h"
#include "ui/HomePagePanel.h"
#include "ui/InstituteGloryPanel.h"
#include "ui/LanguageText.h"
#include "ui/MagicTreeTipsPanel.h"
#include "ui/TipsPanel.h"
#include "ui/UICommonPopup.h"
#include "ui/UIPanelManager.h"

namespace ui {

void RegisterComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<UIPanelManager>("UIPanelManager");
    ComponentRegistry::Register<AutoMachCanvasScaler>("AutoMachCanvasScaler");
    ComponentRegistry::Register<LanguageText>("LanguageText");
    ComponentRegistry::Register<HeadPanel>("HeadPanel");
    ComponentRegistry::Register<HomePagePanel>("HomePagePanel");
    ComponentRegistry::Register<InstituteGloryPanel>("InstituteGloryPanel");
    ComponentRegistry::Register<GameSettingPanel>("GameSettingPanel");
    ComponentRegistry::Register<TipsPanel>("TipsPanel");
    ComponentRegistry::Register<MagicTreeTipsPanel>("MagicTreeTipsPanel");
    ComponentRegistry::Register<UICommonPopup>("UICommonPopup");
    ComponentRegistry::Register<CoveringPanel>("CoveringPanel");
    ComponentRegistry::Register<AvatarItem>("AvatarItem");
    ComponentRegistry::Register<ChooseAvatarPanel>("ChooseAvatarPanel");
}

}  // namespace ui
