// The idle panel's texts, its show (a save, in front of the others), the per-frame hold of the time scale
// and the close action.
#include "composition/HangUpPanel.h"

#include "adventure/tower/RankingAward.h"
#include "core/GlobeFunction.h"
#include "core/SaveMgr.h"
#include "engine/time/Time.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "living/WishHouseOpenBtn.h"
#include "save/PlayerDataMgr.h"
#include "tables/LanguageMgr.h"
#include "ui/GameSettingPanel.h"
#include "ui/UIMgr.h"

namespace core {

// Slows the game while the player is away and runs the time-dependent updates on return. OnInit
// binds the button and texts, OnShow saves, Update keeps the slow scale in force, and Close
// restores normal speed before it calls the ranking, wish house and offline-time code. The methods
// share GlobeFunction::isOpenHangPanel: Update acts only while it is set, and Close clears it.
void HangUpPanel::Show() {
    ui::UIMgr::ShowPanel<HangUpPanel>();
}

// A panel that UIMgr still holds but that is inactive in the hierarchy counts as not showing, so
// callers get null for it.
HangUpPanel* HangUpPanel::Current() {
    HangUpPanel* panel = ui::UIMgr::GetUI<HangUpPanel>();
    return panel && panel->gameObject().activeInHierarchy() ? panel : nullptr;
}

void HangUpPanel::Awake() {
    UIBase::Awake();
    Desc1_Text = Widget<engine::Text>("Desc1_Text");
    Click_Text = Widget<engine::Text>("Click_Text");
    CloseBtn_Btn = Widget<engine::Button>("CloseBtn_Btn");
}

void HangUpPanel::OnInit() {
    if (CloseBtn_Btn) CloseBtn_Btn->onClick.AddListener([this] { Close(); });
    if (Desc1_Text) Desc1_Text->SetText(LanguageMgr::GetTranstion(74, 5));
    if (Click_Text) Click_Text->SetText(LanguageMgr::GetTranstion(74, 6));
    GlobeFunction::Instance()->PlayAdsOver();
}

void HangUpPanel::OnShow(const ui::UIDataPtr& data) {
    // Data that is null or of another type fails the cast, and mPanelData then keeps its earlier
    // value.
    if (auto own = std::dynamic_pointer_cast<HangUpPanelData>(data)) mPanelData = own;
    SaveMgr::Instance()->SaveGameData();
    transform().SetAsLastSibling();
    ui::UIMgr::HideUI<ui::GameSettingPanel>();
    // PlayerDataMgr.PlayInterstitialADs(true) shows no advert in this game.
}

// A scale of 1 passes the 0.1 test and is lowered; a scale of 0 fails it, so a full pause stays a
// pause.
void HangUpPanel::Update() {
    // Not while its hide runs after the close.
    if (GlobeFunction::isOpenHangPanel && engine::Time::timeScale() >= 0.1) engine::Time::SetTimeScale(GlobeFunction::kHangUpTimeScale);
}

void HangUpPanel::Close() {
    engine::Time::SetTimeScale(1);
    ui::UIMgr::HideUI<HangUpPanel>();
    // Left set, the flag would let the next Update see a scale of 1 and slow the game again.
    GlobeFunction::isOpenHangPanel = false;
    if (save::PlayerDataMgr::g_playerData && save::PlayerDataMgr::g_playerData->chapterDic.contains(2)) {
        const save::Chapter& c2 = save::PlayerDataMgr::g_playerData->chapterDic.at(2);
        auto room = c2.classRoomSaveDic.find(2);
        if (c2.classRoomSaveDic.size() > 1 && room != c2.classRoomSaveDic.end() &&
            room->second.roomState == save::RoomState::Open &&
            save::PlayerDataMgr::g_playerData->wizardTower_RankingSave)
            adventure::ranking::ComputeSpecSkillDownTime(
                *save::PlayerDataMgr::g_playerData->wizardTower_RankingSave);
    }
    if (living::WishHouseOpenBtn* wish = living::WishHouseOpenBtn::Current()) wish->TimeCompute();
    SaveMgr::Instance()->OnHandleOffLineTime();
}

}  // namespace core
