// The settings panel: the three device settings of the save, and the language change that reloads the game.
#include "ui/GameSettingPanel.h"

#include "core/AssetMgr.h"
#include "core/SceneFlow.h"
#include "core/SceneLoadingFlag.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "save/PlayerDataMgr.h"
#include "tables/LanguageMgr.h"
#include "ui/MusicMgr.h"
#include "ui/UIMgr.h"

namespace ui {

namespace {

// Shows and edits the settings tuple of the save: slot 0 is music, slot 1 sound effects, slot 2
// the language number. Awake looks up the widgets, OnInit attaches the listeners, and OnShow
// copies the tuple into the panel's fields and widgets. The two switches write back to the tuple
// in memory only, while ChangeLanguage also saves and then calls a reload hook. The pointer is
// null while no player data is loaded, so callers test it before use.
std::tuple<bool, bool, std::int32_t>* Setting() {
    return save::PlayerDataMgr::g_playerData ? &save::PlayerDataMgr::g_playerData->GameSetting : nullptr;
}

}  // namespace

void GameSettingPanel::ReloadThroughLoading() {
    engine::World* world = engine::World::Current();
    if (!world) return;
    // A table that fails to load is only logged; the reload still goes on to the loading scene.
    if (!LanguageMgr::InitLanguage())
        engine::log::Error("LanguageMgr.InitLanguage: the language table did not load");
    if (engine::GameObject* root = engine::FindObject("UIRoot", true)) {
        // Renamed so that the root the loading scene builds is the only one found by name.
        root->SetName("UIRoot (destroyed)");
        if (world->InFrame())
            engine::Destroy(root);
        else
            engine::DestroyImmediate(root);
        // The flag is set only when a root was found and destroyed.
        core::SceneLoadingFlag::Instance()->LoadedUIRoot = true;
    }
    world->scenes().LoadScene("Loading");
}

void GameSettingPanel::Awake() {
    UIBase::Awake();
    SettingTitle_Text = Widget<engine::Text>("SettingTitle_Text");
    SettingClose_Btn = Widget<engine::Button>("SettingClose_Btn");
    MusicTitle_Text = Widget<engine::Text>("MusicTitle_Text");
    MusicIsOn_Btn = Widget<engine::Button>("MusicIsOn_Btn");
    MusicOn_Obj = Obj("MusicOn_Obj");
    MusicOff_Obj = Obj("MusicOff_Obj");
    SoundTitle_Text = Widget<engine::Text>("SoundTitle_Text");
    SoundIsOn_Btn = Widget<engine::Button>("SoundIsOn_Btn");
    SoundOn_Obj = Obj("SoundOn_Obj");
    SoundOff_Obj = Obj("SoundOff_Obj");
    LanguageTitle_Text = Widget<engine::Text>("LanguageTitle_Text");
    LanaguageDropSelect_Dropdown = Widget<engine::Dropdown>("LanaguageDropSelect_Dropdown");
    DropSelect_Btn = Widget<engine::Button>("DropSelect_Btn");
    BgCloseBtn = Widget<engine::Button>("BgCloseBtn");
    restoreDesc = Widget<engine::Text>("restoreDesc");
    restoreBtn = Widget<engine::Button>("restoreBtn");
    restoreBtnTxt = Widget<engine::Text>("restoreBtnTxt");
    // A dropdown without a caption gets the text of its child "Label", because OnShow writes the
    // chosen language's name there.
    if (LanaguageDropSelect_Dropdown && !LanaguageDropSelect_Dropdown->captionText)
        if (engine::Transform* label = LanaguageDropSelect_Dropdown->transform().FindDeep("Label"))
            LanaguageDropSelect_Dropdown->captionText = label->gameObject().GetComponent<engine::Text>();
}

void GameSettingPanel::OnInit() {
    if (SettingClose_Btn)
        SettingClose_Btn->onClick.AddListener([] {
            MusicMgr::Play("return");
            UIMgr::HideUI<GameSettingPanel>();
        });
    if (BgCloseBtn)
        BgCloseBtn->onClick.AddListener([this] {
            // Pressing the close button keeps the sound and the hiding in one listener; without
            // that button a click on the background does nothing.
            if (SettingClose_Btn) SettingClose_Btn->Press();
        });
    if (MusicIsOn_Btn) MusicIsOn_Btn->onClick.AddListener([this] { SwitchMusic(); });
    if (SoundIsOn_Btn) SoundIsOn_Btn->onClick.AddListener([this] { SwitchSound(); });
    if (LanaguageDropSelect_Dropdown)
        LanaguageDropSelect_Dropdown->onValueChanged.AddListener([this](int v) { ChangeLanguage(v); });
    if (DropSelect_Btn)
        DropSelect_Btn->onClick.AddListener([this] {
            engine::log::Info("下拉列表点击事件");
            if (!LanaguageDropSelect_Dropdown) return;
            LanaguageDropSelect_Dropdown->Show();
            // The list is asked for after Show, and it is sized again on each opening.
            if (engine::GameObject* list = LanaguageDropSelect_Dropdown->List()) {
                content = &list->transform();
                if (auto* rect = list->GetComponent<engine::RectTransform>()) rect->sizeDelta = {376, 284};
            }
        });
    if (restoreBtn)
        restoreBtn->onClick.AddListener([] {
            engine::log::Info("用户点击退出");
            if (ExitGame) ExitGame();
        });
}

void GameSettingPanel::OnShow(const UIDataPtr& data) {
    mPanelData = std::dynamic_pointer_cast<GameSettingPanelData>(data);
    auto* setting = Setting();
    // Without player data the panel shows language 1, and below it music and effects as on.
    LanagueIndex = setting ? std::get<2>(*setting) : 1;
    LanagueArr = LanguageMgr::GetLanguageArr(58);
    if (SettingTitle_Text) SettingTitle_Text->SetText(LanguageMgr::GetTranstion(57, 1));
    if (MusicTitle_Text) MusicTitle_Text->SetText(LanguageMgr::GetTranstion(57, 2));
    if (SoundTitle_Text) SoundTitle_Text->SetText(LanguageMgr::GetTranstion(57, 3));
    if (LanguageTitle_Text) LanguageTitle_Text->SetText(LanguageMgr::GetTranstion(57, 4));
    if (restoreDesc) restoreDesc->SetText(LanguageMgr::GetTranstion(1, 32));
    // Needs LanagueIndex and LanagueArr set above, and must come before the value is set below,
    // because it clears the options.
    rebuildLanguageList();
    // Showing the stored choice is not a change of language.
    if (LanaguageDropSelect_Dropdown) {
        // Languages count from 1 and options from 0, since entry 0 of the array is left out of the
        // list: language 2 is option 1.
        LanaguageDropSelect_Dropdown->SetValueWithoutNotify(LanagueIndex - 1);
        // The caption uses the array's own index, so language 2 reads entry 2. The range test
        // keeps a stored number beyond the table from reading past the end.
        if (LanaguageDropSelect_Dropdown->captionText && LanagueIndex >= 0 &&
            LanagueIndex < int(LanagueArr.size()))
            LanaguageDropSelect_Dropdown->captionText->SetText(LanagueArr[size_t(LanagueIndex)]);
    }
    isMusicOn = setting ? std::get<0>(*setting) : true;
    SetActive(MusicOff_Obj, !isMusicOn);
    SetActive(MusicOn_Obj, isMusicOn);
    isEffectOn = setting ? std::get<1>(*setting) : true;
    SetActive(SoundOff_Obj, !isEffectOn);
    SetActive(SoundOn_Obj, isEffectOn);
}

void GameSettingPanel::rebuildLanguageList() {
    if (!LanaguageDropSelect_Dropdown) return;
    engine::Dropdown& drop = *LanaguageDropSelect_Dropdown;
    drop.ClearOptions();
    core::SpritePtr check = core::AssetMgr::Instance().LoadTexture("other", "settingSelect");
    for (const std::string& name : LanagueArr) {
        // The position is that of the first entry with this name, so the names have to differ for
        // the check mark to land on a single row.
        int position = int(std::find(LanagueArr.begin(), LanagueArr.end(), name) - LanagueArr.begin());
        if (position == 0) continue;
        drop.options.push_back({name, position == LanagueIndex ? check : nullptr});
    }
}

void GameSettingPanel::SwitchMusic() {
    isMusicOn = !isMusicOn;
    SetActive(MusicOff_Obj, !isMusicOn);
    SetActive(MusicOn_Obj, isMusicOn);
    // Changes the save in memory; nothing is written to disk here.
    if (auto* setting = Setting()) std::get<0>(*setting) = isMusicOn;
    if (!isMusicOn) {
        if (MusicMgr* music = MusicMgr::Instance()) music->PauseBG();
    } else {
        MusicMgr::Play("click");
        if (MusicMgr* music = MusicMgr::Instance()) music->ResumBG();
    }
}

void GameSettingPanel::SwitchSound() {
    isEffectOn = !isEffectOn;
    SetActive(SoundOff_Obj, !isEffectOn);
    SetActive(SoundOn_Obj, isEffectOn);
    if (auto* setting = Setting()) std::get<1>(*setting) = isEffectOn;
    if (isEffectOn) {
        if (MusicMgr* music = MusicMgr::Instance()) music->ResumEffect();
    } else {
        // The click is requested before the effects are paused. Switching effects back on resumes
        // them without a click.
        MusicMgr::Play("click");
        if (MusicMgr* music = MusicMgr::Instance()) music->PauseEffect();
    }
}

void GameSettingPanel::ChangeLanguage(int option) {
    MusicMgr::Play("click");
    // Undoes the shift made in OnShow: option 0 is language 1.
    LanagueIndex = option + 1;
    auto* setting = Setting();
    // Choosing the language already stored ends here, so no save and no reload follow.
    if (!setting || LanagueIndex == std::get<2>(*setting)) return;
    if (ClearMakeFull) ClearMakeFull();
    // Stored and saved before a reload hook runs, so a reload that reads the save finds the new
    // language.
    std::get<2>(*setting) = LanagueIndex;
    save::PlayerDataMgr::SetOfflineTime(true, -1, -1);
    save::PlayerDataMgr::SaveData();
    // The panel's own hook takes precedence over the one in SceneFlow. With neither set, the
    // choice is saved and nothing reloads.
    if (ReloadGame)
        ReloadGame();
    else if (core::SceneFlow::ReloadGame)
        core::SceneFlow::ReloadGame();
}

}  // namespace ui
