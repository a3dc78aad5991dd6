// Component names of the interface root and of every panel prefab.
#include "ui/UiRegistry.h"

#include "core/GlobeFunction.h"
#include "engine/anim/AnimationClip.h"
#include "engine/scene/ComponentRegistry.h"
#include "ui/AddGoldAnimPanel.h"
#include "ui/AutoHide.h"
#include "ui/AutoMachCanvasScaler.h"
#include "ui/ButtonClick.h"
#include "ui/ChooseAvatarPanel.h"
#include "ui/CoveringPanel.h"
#include "ui/EffectMgr.h"
#include "ui/EffectObject.h"
#include "ui/GameSettingPanel.h"
#include "ui/Gradient_text.h"
#include "ui/HeadPanel.h"
#include "ui/HomePagePanel.h"
#include "ui/InstituteGloryPanel.h"
#include "ui/LanguageText.h"
#include "ui/MagicTreeTipsPanel.h"
#include "ui/MotionComponents.h"
#include "ui/MusicMgr.h"
#include "ui/MusicSup.h"
#include "ui/MyDropdown.h"
#include "ui/PropAnimations.h"
#include "ui/SceneModelEffertPos.h"
#include "ui/ScreenToWorldMgr.h"
#include "ui/SkeletonHelp.h"
#include "ui/SpriteAnimations.h"
#include "ui/TipsPanel.h"
#include "ui/UICommonPopup.h"
#include "ui/UIMgr.h"
#include "ui/UIPanelManager.h"
#include "ui/UIParticlEffMgr.h"
#include "ui/WorldLabel.h"

namespace ui {

namespace {

// The events that the panels' flight and badge clips call.
void registerClipEvents() {
    // The flag is local to the function and lives for the whole run, so the handlers below are
    // added by the first call and every later call returns at once. A new clip event of these
    // components belongs after the check.
    static bool registered = false;  // handlers add up, and the registry is filled more than once
    if (registered) return;
    registered = true;
    using engine::AnimationEvent;
    using engine::AnimationEvents;
    // The string is the event name looked for in the clip, and the type is the component that
    // receives it. The compiler checks the method inside the lambda but not the string, so
    // renaming the method must leave the string as the clips have it.
    AnimationEvents::Register<AddGoldAnimationEvent>(
        "BeginAnimat", [](AddGoldAnimationEvent& e, const AnimationEvent&) { e.BeginAnimat(); });
    AnimationEvents::Register<AddGoldAnimationEvent>(
        "PlayGoldEff", [](AddGoldAnimationEvent& e, const AnimationEvent&) { e.PlayGoldEff(); });
    AnimationEvents::Register<AddGoldAnimationEvent>(
        "CloseEff", [](AddGoldAnimationEvent& e, const AnimationEvent&) { e.CloseEff(); });
    AnimationEvents::Register<AddExpEffItem>(
        "AnimatorEvent", [](AddExpEffItem& e, const AnimationEvent&) { e.AnimatorEvent(); });
    AnimationEvents::Register<ModelaAnimaEvent>(
        "LongDeath", [](ModelaAnimaEvent& e, const AnimationEvent&) { e.LongDeath(); });
    // Unlike the handlers above, this one passes on a value from the clip: an event whose
    // intParameter is 2 calls PlayAnitiom(2). The other handlers ignore their event argument.
    AnimationEvents::Register<UIAnimation>("PlayAnitiom", [](UIAnimation& e, const AnimationEvent& event) {
        e.PlayAnitiom(event.intParameter);
    });
}

// The global state's moments that the interface shows.
void wireGlobalState() {
    // The switch says whether music is on while SetIsPauseBG asks whether to pause, hence the
    // negation: musicOn true becomes SetIsPauseBG(false). The manager is looked up at each call
    // and not captured, so this can be wired before one exists; until then a switch does nothing
    // here.
    core::GlobeFunction::MusicSwitch = [](bool musicOn) {
        if (MusicMgr* music = MusicMgr::Instance()) music->SetIsPauseBG(!musicOn);
    };
    // The panel is also looked up when the moment comes, so a call while there is no home page is
    // dropped and not kept for later. Both hooks are plain assignments: wiring them again replaces
    // the old function and does not stack a second one.
    core::GlobeFunction::IllicitMarketTipsShown = [] {
        if (auto* home = UIMgr::GetUI<HomePagePanel>()) home->SetIllicitMarketTips();
    };
}

}  // namespace

// Ties each component name to its C++ type, so that an object described by names can be given the
// right components. It can run more than once, which is why the wiring it starts with only assigns
// and registerClipEvents guards itself.
void RegisterComponents() {
    wireGlobalState();
    using engine::ComponentRegistry;
    // In each of these lines the string is the key and the type is what it stands for. A misspelt
    // string still compiles and fails only when the name is looked up, so copy it exactly, odd
    // spellings included.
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
    ComponentRegistry::Register<MusicMgr>("MusicMgr");
    ComponentRegistry::Register<MusicSup>("MusicSup");
    ComponentRegistry::Register<AddGoldAnimPanel>("AddGoldAnimPanel");
    // A component that receives clip events is entered twice: here under its component name, and
    // in registerClipEvents for each event it answers.
    ComponentRegistry::Register<AddGoldAnimationEvent>("AddGoldAnimationEvent");
    ComponentRegistry::Register<AddExpEffItem>("AddExpEffItem");
    ComponentRegistry::Register<UISpriteAnimation>("UISpriteAnimation");
    ComponentRegistry::Register<UIAnimation>("UIAnimation");
    ComponentRegistry::Register<SecqueAnimation>("SecqueAnimation");
    ComponentRegistry::Register<SpecWeaponAnima>("SpecWeaponAnima");
    ComponentRegistry::Register<SpecWeaponSeqAnima>("SpecWeaponSeqAnima");
    ComponentRegistry::Register<PlayAnimationOneTime>("PlayAnimationOneTime");
    ComponentRegistry::Register<ReporterAction>("ReporterAction");
    ComponentRegistry::Register<UpDownAnim>("UpDownAnim");
    ComponentRegistry::Register<SelfRotate>("SelfRotate");
    ComponentRegistry::Register<LightAnim>("LightAnim");
    ComponentRegistry::Register<LightningAnim>("LightningAnim");
    ComponentRegistry::Register<ModelaAnimaEvent>("ModelaAnimaEvent");
    ComponentRegistry::Register<AutoDespawn>("AutoDespawn");
    ComponentRegistry::Register<AutoHide>("AutoHide");
    ComponentRegistry::Register<AutoHide_Alpha>("AutoHide_Alpha");
    ComponentRegistry::Register<LookAtCamera>("LookAtCamera");
    ComponentRegistry::Register<ScreenToWorldMgr>("ScreenToWorldMgr");
    ComponentRegistry::Register<WorldLabel>("WorldLabel");
    ComponentRegistry::Register<Gradient_text>("Gradient_text");
    ComponentRegistry::Register<ButtonClick>("ButtonClick");
    ComponentRegistry::Register<BtnClickAnim>("BtnClickAnim");
    ComponentRegistry::Register<MyDropdown>("MyDropdown");
    ComponentRegistry::Register<IphoneXCutRact>("IphoneXCutRact");
    ComponentRegistry::Register<IphoneXSetting>("IphoneXSetting");
    ComponentRegistry::Register<UIParticlEffMgr>("UIParticlEffMgr");
    ComponentRegistry::Register<SkeletonHelp_Animtion>("SkeletonHelp_Animtion");
    ComponentRegistry::Register<SkeletonHelp_UIAnim>("SkeletonHelp_UIAnim");
    ComponentRegistry::Register<MagicRelicAnim>("MagicRelicAnim");
    ComponentRegistry::Register<PlaySkillAnim>("PlaySkillAnim");
    registerClipEvents();
    ComponentRegistry::Register<EffectMgr>("EffectMgr");
    ComponentRegistry::Register<EffectObject>("EffectObject");
    // The four numbered types are separate classes with separate names, so a further one needs its
    // own line here.
    ComponentRegistry::Register<SceneModelEffertPos_1>("SceneModelEffertPos_1");
    ComponentRegistry::Register<SceneModelEffertPos_2>("SceneModelEffertPos_2");
    ComponentRegistry::Register<SceneModelEffertPos_3>("SceneModelEffertPos_3");
    ComponentRegistry::Register<SceneModelEffertPos_4>("SceneModelEffertPos_4");
    // Effect clips may stop or rescale their particles.
    engine::AnimationEvents::Register<EffectObject>(
        "Stop", [](EffectObject& e, const engine::AnimationEvent&) { e.Stop(); });
    // The scale travels in the event's float: an event with floatParameter 0.5 calls
    // SetEffScale(0.5).
    engine::AnimationEvents::Register<EffectObject>(
        "SetEffScale",
        [](EffectObject& e, const engine::AnimationEvent& ev) { e.SetEffScale(ev.floatParameter); });
}

}  // namespace ui
