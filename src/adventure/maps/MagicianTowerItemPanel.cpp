// The map card: binding with its captain repair, the start view, the battle area, the offline check, the
// attempt and training countdowns, and the training and star-up of its trainee.
#include "adventure/maps/MagicianTowerItemPanel.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "adventure/battle/BattlePanel.h"
#include "adventure/magicians/WizardGuideRules.h"
#include "adventure/maps/AdventureRules.h"
#include "adventure/maps/MagicianTowerPanel.h"
#include "core/GlobeFormat.h"
#include "core/GlobeFunction.h"
#include "core/Saturating.h"
#include "core/TimeHelp.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "save/PlayerDataMgr.h"
#include "tables/LanguageMgr.h"
#include "tables/TableFamilies.h"

namespace adventure {

using save::PlayerDataMgr;

namespace {
// Drives one map card as a small state machine over battlePanelState, writing what it shows into
// text and flag fields. OnBeginCurTower sets ChapterID, by which Record() finds the save, repairs
// the team, and opens either the battle area or the start view. Tick lowers the countdowns stored
// in the record and, when one ends, rebuilds the view through StartPanelInit or TrainPanel. These
// rebuilds also correct the record, so they are more than drawing.
const AppConst_Property& tuning() {
    return AppConst_Data::DataArray;
}
std::int32_t secondsSince(const save::DateTime& t) {
    return core::TimeHelp::DiffSecondByTwoDateTime(core::DateTime{t.ticks},
                                                   core::DateTime{PlayerDataMgr::Now().ticks}, 2147483647);
}
}  // namespace

// Looked up again by each caller rather than kept, since OnBeginCurTower can erase the record.
// Null without player data.
save::AdventureSave* MagicianTowerItemPanel::Record() const {
    return PlayerDataMgr::g_playerData ? PlayerDataMgr::GetMagicianTowerSave(ChapterID) : nullptr;
}

// A result below 1 means there is no captain: 0 without a record or team, otherwise whatever slot
// 0 holds.
std::int32_t MagicianTowerItemPanel::captainId() const {
    save::AdventureSave* r = Record();
    return r && !r->MateID.empty() ? r->MateID[0] : 0;
}

void MagicianTowerItemPanel::OnBeginCurTower(std::int32_t mapId) {
    ChapterID = mapId;
    save::AdventureSave* record = Record();
    if (!record) {
        hidden = true;
        gameObject().SetActive(false);
        return;
    }
    // Has to come first, because slot 0 of MateID is read right after without a size check.
    RepairRecord(*record, 0);
    if (record->MateID[0] < 1) {
        engine::log::Error("队长为0:{0}", mapId);
        // The first owned magician of the map's set becomes captain; with none the record goes.
        std::int32_t found = 0;
        for (std::int32_t id : MapMagicians(mapId))
            if (PlayerDataMgr::GetHaveWizardGuide(id)) {
                found = id;
                break;
            }
        if (found == 0) {
            // The erase leaves the record pointer dangling, so nothing may use it after this and
            // the method returns.
            PlayerDataMgr::g_playerData->WizardAdventureSaveDic.erase(mapId);
            hidden = true;
            gameObject().SetActive(false);
            return;
        }
        record->MateID[0] = found;
    }
    if (record->MateID[0] < 1) {
        engine::log::Error("2队长为0:{0}", mapId);
        return;
    }
    hidden = false;
    // A neutral state until one of the two branches below sets the real one.
    battlePanelState = BattlePanelState::notUnlock;
    if (record->IsBattleing) {
        OnBattlePanel();
    } else {
        StartPanelInit();
        if (battleArea) battleArea->SetExpObjAcive(true);
    }
}

// Rebuilds the start view from the record and enters the startPanel state at the end. It is also
// called from Tick whenever a countdown ends there, so it must stay repeatable.
void MagicianTowerItemPanel::StartPanelInit() {
    save::AdventureSave* record = Record();
    if (!record) return;
    const std::int32_t cond = tuning().CambatTrainCond;
    // Training is dropped when progress is below the threshold; exactly at it, a running training
    // goes on. The -1 marks an idle countdown, which Tick skips because it only counts down values
    // above 0.
    if (record->IsTraining && record->battleLevel() < cond) {
        record->IsTraining = false;
        record->beginTraining_TimeDown = -1;
    }
    if (record->IsTraining) {
        OnTrainingStatus();
    } else {
        // Highlighted under the same strict comparison that OnTraining uses to open the training
        // view.
        trainButtonText = record->battleLevel() > cond
                              ? std::string(kTrainHighlight) + LanguageMgr::GetTranstion(82, 3) + "</color>"
                              : LanguageMgr::GetTranstion(82, 3);
        record->beginTraining_TimeDown = -1;
    }
    // In the panels' purple: white would vanish on the sand card.
    progressText = fmt::format("<color=#6b4fbb>{0}%</color>", ProgressPercent(record->battleLevel()));
    for (const auto& row : ChapterMap_DataBase::GetArray())
        if (row.ID == ChapterID) SetHeadName(LanguageMgr::GetTranstion(row.MapName), true);
    // The stars light at levels 15, 30 and 45: level 29 shows one, level 30 two.
    starLit[0] = record->battleLevel() > 14;
    starLit[1] = record->battleLevel() > 29;
    starLit[2] = record->battleLevel() > 44;
    powerText = core::GlobeFunction::NumberExtension(std::int64_t{TeamPower(*record)});
    SetExpText();
    const std::int32_t max = tuning().BattleMaxCount;
    // Below the cap the attempts are settled first and the flags are taken from the settled count.
    // At the cap or above, the count is set to the cap and the countdown is cleared.
    if (record->curCanBattleCount < max) {
        CheckCombatCount(*record);
        noAttemptShown = record->curCanBattleCount <= 0;
        fightShown = !noAttemptShown;
        countdownText = TimeText(static_cast<std::int64_t>(record->battleRegain_TimeDown));
    } else {
        fightShown = true;
        noAttemptShown = false;
        record->curCanBattleCount = max;
        countdownText.clear();
        record->battleRegain_TimeDown = 0;
    }
    countText = record->curCanBattleCount <= 0 ? fmt::format("( <color=#e84a3c>0</color> / {0} )", max)
                                               : fmt::format("( {0} / {1} )", record->curCanBattleCount, max);
    battlePanelState = BattlePanelState::startPanel;
}

void MagicianTowerItemPanel::OnBattlePanel() {
    battlePanelState = BattlePanelState::battlePanel;
    SetExpText();
    save::AdventureSave* record = Record();
    if (record && record->curCanBattleCount < tuning().BattleMaxCount) CheckCombatCount(*record);
    if (battleArea) {
        // The area gets its card before it is activated and begun, so the link is in place when
        // OnBegin runs.
        battleArea->card = this;
        battleArea->gameObject().SetActive(true);
        battleArea->OnBegin(ChapterID);
    }
}

// Acts only while the battle area is the current view. An absence of at least
// AdventureOfflineLowerTime seconds begins the area again; a shorter one changes nothing.
void MagicianTowerItemPanel::OfflineRevenue() {
    save::AdventureSave* record = Record();
    if (!record || battlePanelState != BattlePanelState::battlePanel) return;
    if (secondsSince(record->OfflineTime) >= tuning().AdventureOfflineLowerTime && battleArea)
        battleArea->OnBegin(ChapterID);
}

// Shows the captain's level. If the captain is not owned, the old texts stay.
void MagicianTowerItemPanel::SetExpText() {
    const save::HaveWizardGuideSave* m = PlayerDataMgr::GetHaveWizardGuide(captainId());
    if (!m) return;
    levelText = fmt::format("Lv.{0}", m->level);
    expText =
        m->level < m->maxLevel ? fmt::format("{0}/{1}<size=10>exp</size>", m->curExp, m->upNeedExp) : "Max";
}

// Same texts as SetExpText, but for the magician passed in, which lets the training view show the
// trainee instead of the captain.
void MagicianTowerItemPanel::SetExpFill(const save::HaveWizardGuideSave& m, std::int32_t, bool) {
    levelText = fmt::format("Lv.{0}", m.level);
    expText = m.level < m.maxLevel ? fmt::format("{0}/{1}<size=10>exp</size>", m.curExp, m.upNeedExp) : "Max";
}

void MagicianTowerItemPanel::SetHeadName(const std::string& name, bool) {
    heading = name;
}

void MagicianTowerItemPanel::SetTips(const std::string& text) {
    tips = text;
}

// The home page tip is raised only while the adventure panel is closed or absent; with the panel
// open the player sees the card itself.
void MagicianTowerItemPanel::SetHomePageCambatTipPos() {
    if (!towerPanel || !towerPanel->uiIsOpen) homeTipShown = true;
}

// Refreshes according to the state. The two start states bind the card again from scratch,
// including the team repair, so this can also hide the card.
void MagicianTowerItemPanel::OnShow_SetText() {
    save::AdventureSave* record = Record();
    if (!record) return;
    switch (battlePanelState) {
        case BattlePanelState::notUnlock:
        case BattlePanelState::startPanel:
            OnBeginCurTower(ChapterID);
            break;
        case BattlePanelState::battlePanel:
            // The battle ended in the meantime, so the area goes back to the level choice.
            if (!record->IsBattleing && battleArea) battleArea->ChangeToChoosePanel();
            SetExpText();
            break;
        case BattlePanelState::TrainPanel:
            // Must precede TrainPanel, which replaces the captain's level texts with the trainee's
            // or clears them.
            SetExpText();
            TrainPanel();
            break;
    }
}

void MagicianTowerItemPanel::OnFight() {
    save::AdventureSave* record = Record();
    // Only tests for an attempt; none is taken here.
    if (!record || record->curCanBattleCount < 1) return;
    OnBattlePanel();
}

void MagicianTowerItemPanel::OnNoAttempt() {
    if (towerPanel) towerPanel->OpenAddCombatCountPanel(this);
}

void MagicianTowerItemPanel::OnTraining() {
    save::AdventureSave* record = Record();
    if (!record) return;
    if (record->battleLevel() > tuning().CambatTrainCond)
        TrainPanel();
    else
        SetTips(LanguageMgr::GetTranstion(82, 27, tuning().CambatTrainCond));
}

// One frame of countdowns. They move only in the start and training views; after a stay in the
// battle view, OnTrainingStatus works out the training time again from its start time.
void MagicianTowerItemPanel::Tick(float dt) {
    save::AdventureSave* record = Record();
    if (!record) return;
    // The left test stops the subtraction once the rest is over, so the button is released exactly
    // once: from 1.5 with frames of 0.5, on the third frame.
    if (startRest > 0 && (startRest -= dt) <= 0) trainView.startInteractive = true;
    if (battlePanelState == BattlePanelState::startPanel) {
        const std::int32_t max = tuning().BattleMaxCount;
        if (record->curCanBattleCount < max) {
            record->battleRegain_TimeDown -= dt;
            countdownText = TimeText(static_cast<std::int64_t>(record->battleRegain_TimeDown));
            if (record->battleRegain_TimeDown <= 0) {
                // One attempt is regained. The new time stamp and the next countdown, minutes
                // times 60, are written before StartPanelInit, because it settles the same record
                // again while the count is below the cap.
                record->curCanBattleCount = core::IncSat(record->curCanBattleCount);
                record->battleRegainTime = PlayerDataMgr::Now();
                if (record->curCanBattleCount < max)
                    record->battleRegain_TimeDown = static_cast<float>(tuning().AddBattleCountTime * 60);
                StartPanelInit();
            }
        }
        if (record->beginTraining_TimeDown > 0) {
            record->beginTraining_TimeDown -= dt;
            trainButtonText = std::string(kTrainHighlight) +
                              TimeText(static_cast<std::int64_t>(record->beginTraining_TimeDown)) +
                              "</color>";
            if (record->beginTraining_TimeDown <= 0) {
                // IsTraining stays true with the countdown at -1: this pair means finished but not
                // collected. StartPanelInit then shows the highlighted button label.
                record->beginTraining_TimeDown = -1;
                SetHomePageCambatTipPos();
                StartPanelInit();
            }
        }
    } else if (battlePanelState == BattlePanelState::TrainPanel && record->beginTraining_TimeDown > 0) {
        record->beginTraining_TimeDown -= dt;
        trainCountdownText = TimeText(static_cast<std::int64_t>(record->beginTraining_TimeDown));
        // Guards the division. With 90 of 120 seconds left the fill is 0.75.
        if (record->trainTotalTime > 0)
            trainView.countdownFill =
                record->beginTraining_TimeDown / static_cast<float>(record->trainTotalTime);
        // The price depends on the remaining time, so it and the choice between the normal and
        // grey button are renewed with each step of the countdown.
        finishEarlyPrice = FinishEarlyPrice(record->beginTraining_TimeDown);
        trainView.finishEarlyGrayShown = PlayerDataMgr::GetMagicStone() < finishEarlyPrice;
        trainView.finishEarlyShown = !trainView.finishEarlyGrayShown;
        if (record->beginTraining_TimeDown <= 0) {
            record->beginTraining_TimeDown = -1;
            SetHomePageCambatTipPos();
            // Rebuilds the view so that the collect button replaces the countdown.
            TrainPanel();
        }
    }
}

void MagicianTowerItemPanel::Update() {
    // Runs even with the panel closed, so countdowns go on off-screen; only the drawing below
    // needs the open panel.
    Tick(static_cast<float>(engine::Time::deltaTime()));
    if (towerPanel && towerPanel->uiIsOpen && battleArea) DrawCard(this);
}

}  // namespace adventure
