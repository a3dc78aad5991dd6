// Component names of the interface root and of every panel prefab.
#include "ui/UiRegistry.h"

#include "engine/anim/AnimationClip.h"
#include "engine/scene/ComponentRegistry.h"
#include "ui/AutoMachCanvasScaler.h"
#include "ui/ChooseAvatarPanel.h"
#include "ui/CoveringPanel.h"
#include "ui/EffectMgr.h"
#include "ui/EffectObject.h"
#include "ui/GameSettingPanel.h"
#include "ui/HeadPanel.h"
#include "ui/HomePagePanel.h"
#include "ui/InstituteGloryPanel.h"
#include "ui/LanguageText.h"
#include "ui/MagicTreeTipsPanel.h"
#include "ui/SceneModelEffertPos.h"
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
    ComponentRegistry::Register<EffectMgr>("EffectMgr");
    ComponentRegistry::Register<EffectObject>("EffectObject");
    ComponentRegistry::Register<SceneModelEffertPos_1>("SceneModelEffertPos_1");
    ComponentRegistry::Register<SceneModelEffertPos_2>("SceneModelEffertPos_2");
    ComponentRegistry::Register<SceneModelEffertPos_3>("SceneModelEffertPos_3");
    ComponentRegistry::Register<SceneModelEffertPos_4>("SceneModelEffertPos_4");
    // Effect clips may stop or rescale their particles.
    engine::AnimationEvents::Register<EffectObject>(
        "Stop", [](EffectObject& e, const engine::AnimationEvent&) { e.Stop(); });
    engine::AnimationEvents::Register<EffectObject>(
        "SetEffScale",
        [](EffectObject& e, const engine::AnimationEvent& ev) { e.SetEffScale(ev.floatParameter); });
}

}  // namespace ui
