// The idle panel's show, per-frame hold of the time scale and close action.
#include "core/HangUpPanel.h"

#include "core/GlobeFunction.h"
#include "core/SaveMgr.h"
#include "core/StandIns.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "save/PlayerDataMgr.h"
#include "tables/LanguageMgr.h"
#include "ui/GameSettingPanel.h"
#include "ui/UIMgr.h"

namespace core {

namespace {
engine::Ref<HangUpPanel> g_panel;
}

// Reuses the panel held in g_panel or builds one, then activates it; OnInit runs once per panel,
// OnShow on every call.
HangUpPanel* HangUpPanel::Show() {
    HangUpPanel* panel = g_panel.get();
    if (!panel) {
        engine::GameObject* root = engine::FindObject("UIRoot", true);
        engine::GameObject* object =
            engine::GameObject::Create("HangUpPanel", root ? &root->transform() : nullptr);
        // With no UIRoot the object has no parent, so it is itself marked to outlive scene
        // changes.
        if (!root) engine::DontDestroyOnLoad(object);
        panel = object->AddComponent<HangUpPanel>();
        g_panel = panel;
    }
    // Close only deactivates the object, so a reused panel has to be switched on again.
    panel->gameObject().SetActive(true);
    if (!panel->initialised_) {
        // Set before the call, so a nested Show during OnInit would not initialise twice.
        panel->initialised_ = true;
        panel->OnInit();
    }
    panel->OnShow();
    return panel;
}

HangUpPanel* HangUpPanel::Current() {
    HangUpPanel* panel = g_panel.get();
    // A panel that exists but is inactive, itself or through a parent, counts as not shown.
    return panel && panel->gameObject().activeInHierarchy() ? panel : nullptr;
}

void HangUpPanel::OnInit() {
    Desc1_Text = LanguageMgr::GetTranstion(74, 5);
    Click_Text = LanguageMgr::GetTranstion(74, 6);
    GlobeFunction::Instance()->PlayAdsOver();
}

void HangUpPanel::OnShow() {
    SaveMgr::Instance()->SaveGameData();
    transform().SetAsLastSibling();
    ui::UIMgr::HideUI<ui::GameSettingPanel>();
    // PlayerDataMgr.PlayInterstitialADs(true) shows no advert in this game.
}

void HangUpPanel::Update() {
    // Runs every frame, so a scale of 0.1 or more set elsewhere is pulled down again; anything
    // lower, such as a pause at 0, is left alone.
    if (engine::Time::timeScale() >= 0.1) engine::Time::SetTimeScale(GlobeFunction::kHangUpTimeScale);
}

void HangUpPanel::Close() {
    // Sets full speed outright; the scale in force before the panel opened is not remembered.
    engine::Time::SetTimeScale(1);
    gameObject().SetActive(false);
    GlobeFunction::isOpenHangPanel = false;
    if (save::PlayerDataMgr::g_playerData && save::PlayerDataMgr::g_playerData->chapterDic.contains(2)) {
        const save::Chapter& c2 = save::PlayerDataMgr::g_playerData->chapterDic.at(2);
        auto room = c2.classRoomSaveDic.find(2);
        // Needs a second saved room besides an open room 2: with room 2 alone the size is 1 and
        // the step is skipped.
        if (c2.classRoomSaveDic.size() > 1 && room != c2.classRoomSaveDic.end() &&
            room->second.roomState == save::RoomState::Open)
            standin::WizardTowerRanking::ComputeSpecSkillDownTime();
    }
    // This and the offline-time step run on every close, whatever the chapter test found.
    standin::WishHouseOpenBtn::TimeCompute();
    SaveMgr::Instance()->OnHandleOffLineTime();
}

}  // namespace core
