// The map card's training view: start, finish early, collect, and the trainee's star-up at his cap.
#include <fmt/format.h>

#include <array>

#include "adventure/magicians/WizardGuideRules.h"
#include "adventure/maps/AdventureRules.h"
#include "adventure/maps/ChangeTrainPanel.h"
#include "adventure/maps/MagicianTowerItemPanel.h"
#include "adventure/maps/MagicianTowerPanel.h"
#include "core/GlobeFunction.h"
#include "core/Saturating.h"
#include "core/TimeHelp.h"
#include "save/PlayerDataMgr.h"
#include "tables/LanguageMgr.h"
#include "tables/TableFamilies.h"

namespace adventure {

using save::PlayerDataMgr;

// Runs the training view of a map card, from choosing a trainee through start, early finish and
// collection to the star-up. IsTraining and beginTraining_TimeDown together give the phase: not
// training, running while the countdown is above 0, or finished and waiting to be collected. The
// button handlers change the record and then call TrainPanel, which derives the whole view from
// it. Experience is paid only in OnStartOrCollect, also after an early finish.
void MagicianTowerItemPanel::TrainPanel() {
    battlePanelState = BattlePanelState::TrainPanel;
    save::AdventureSave* record = Record();
    if (!record) return;
    TrainViewState& v = trainView;
    // Everything is switched off first, so the paths below only turn on what they need and nothing
    // remains from the previous phase.
    v = TrainViewState{};
    const save::HaveWizardGuideSave* trainee =
        record->TrainMagicianID >= 1 ? PlayerDataMgr::GetHaveWizardGuide(record->TrainMagicianID) : nullptr;
    // Nobody chosen, or the chosen magician is not owned. The start button appears grey, and
    // startInteractive stays false from the reset.
    if (!trainee) {
        v.startShown = true;
        v.chooseShown = true;
        v.timeRowShown = true;
        v.startGrayShown = true;
        SetHeadName(LanguageMgr::GetTranstion(82, 38), false);
        trainTimeText = LanguageMgr::GetTranstion(82, 33);
        trainCountdownText.clear();
        trainStartText = LanguageMgr::GetTranstion(1, 23);
        levelText.clear();
        expText.clear();
        return;
    }
    // A rebuild during the rest after a collection must not release the button early.
    v.startInteractive = startRest <= 0;
    v.traineeShown = true;
    trainTimeText = LanguageMgr::GetTranstion(82, 12) + TimeText(TrainTime(trainee->upNeedExp));
    const WizardGuide_Property* w = WizardGuide_DataBase::GetPropertyByID(trainee->id);
    if (w) {
        SetHeadName(LanguageMgr::GetTranstion(82, 11, LanguageMgr::GetTranstion(w->MagicianName)), true);
        v.traineeSkeleton = w->skeletonNaem.value_or("");
    }
    SetExpFill(*trainee, trainee->level, false);
    if (record->IsTraining) {
        if (record->beginTraining_TimeDown > 0) {
            v.timeRowShown = true;
            v.finishEarlyShown = true;
            trainCountdownText = TimeText(static_cast<std::int64_t>(record->beginTraining_TimeDown));
            // A total of 0 would divide by zero, so the bar is shown empty.
            v.countdownFill = record->trainTotalTime > 0 ? record->beginTraining_TimeDown /
                                                               static_cast<float>(record->trainTotalTime)
                                                         : 0;
            finishEarlyPrice = FinishEarlyPrice(record->beginTraining_TimeDown);
            v.finishEarlyGrayShown = PlayerDataMgr::GetMagicStone() < finishEarlyPrice;
            // Overrides the value set above, so that just one of the two buttons shows.
            v.finishEarlyShown = !v.finishEarlyGrayShown;
        } else {
            v.startShown = true;
            trainCountdownText.clear();
            trainStartText = LanguageMgr::GetTranstion(82, 6);
        }
        // While a training is running or uncollected, neither the change button nor the star-up is
        // offered.
        return;
    }
    v.changeShown = true;
    // At the level cap training gives way to the star-up. At the highest star only the notice is
    // shown; otherwise the fruit price comes from the row of the current star, and without such a
    // row no button appears.
    if (trainee->level >= trainee->maxLevel) {
        v.levelCapShown = true;
        if (w && trainee->StarLevel >= w->maxStarLev) {
            v.maxStarShown = true;
        } else if (const Magician_Property* row = MagicianRow(trainee->id, trainee->StarLevel)) {
            v.starUpGrayShown = PlayerDataMgr::GetMagicFruit() < row->UpStarNeedFruit;
            v.starUpShown = !v.starUpGrayShown;
            v.starUpNeed = core::GlobeFunction::NumberExtension(std::int64_t{row->UpStarNeedFruit});
        }
        return;
    }
    v.timeRowShown = true;
    v.startShown = true;
    // Nothing is running yet, so this shows the full duration the training would take.
    trainCountdownText = TimeText(TrainTime(trainee->upNeedExp));
    trainStartText = LanguageMgr::GetTranstion(1, 23);
}

void MagicianTowerItemPanel::OnChooseTrainee() {
    if (trainChooser) {
        // The chooser needs to know its card before it opens, since it hands the choice back to
        // it.
        trainChooser->card = this;
        trainChooser->OnBegain(ChapterID);
    }
}

// Recomputes the remaining time from the start time, which makes up for time in which Tick did not
// count. A training of 600 seconds begun 200 seconds ago has 400 left.
void MagicianTowerItemPanel::OnTrainingStatus() {
    save::AdventureSave* record = Record();
    if (!record || !record->IsTraining) return;
    // A countdown that has ended is left alone. Recomputing it would undo OnFinishEarly, which
    // sets -1 while the start time still says there is time left.
    if (record->beginTraining_TimeDown > 0) {
        const std::int32_t since =
            core::TimeHelp::DiffSecondByTwoDateTime(core::DateTime{record->beginTrainingTime.ticks},
                                                    core::DateTime{PlayerDataMgr::Now().ticks}, 2147483647);
        record->beginTraining_TimeDown = static_cast<float>(record->trainTotalTime - since);
    }
    if (record->beginTraining_TimeDown <= 0)
        trainButtonText = std::string(kTrainHighlight) + LanguageMgr::GetTranstion(82, 3) + "</color>";
    else
        trainButtonText = TimeText(static_cast<std::int64_t>(record->beginTraining_TimeDown));
}

// One button with two jobs: it collects a finished training, or starts a new one when none is
// active.
void MagicianTowerItemPanel::OnStartOrCollect() {
    save::AdventureSave* record = Record();
    if (!record) return;
    save::HaveWizardGuideSave* trainee = PlayerDataMgr::GetHaveWizardGuide(record->TrainMagicianID);
    if (!trainee) return;
    if (record->IsTraining) {
        if (record->beginTraining_TimeDown > 0) return;  // offered only once the countdown has ended
        record->IsTraining = false;
        // Kept before the experience is added, which can change the level.
        const std::int32_t oldLevel = trainee->level;
        // Pays the amount stored at the start of the training, not the trainee's present need.
        PlayerDataMgr::AddMagicianExp(trainee->id, record->TrainRevene);
        InitTraining(*record);
        SetExpFill(*trainee, oldLevel, true);
        TrainPanel();
        SendEvent();
        // The rest is set after TrainPanel, which has just worked out startInteractive from the
        // old value, so the flag is cleared by hand below. Tick releases the button after 1.5
        // seconds.
        startRest = 1.5f;
        trainView.startInteractive = false;
        return;
    }
    if (trainee->level >= trainee->maxLevel) return;
    record->IsTraining = true;
    record->beginTrainingTime = PlayerDataMgr::Now();
    // Both the reward and the duration derive from upNeedExp at this moment and are stored, so
    // later changes to the trainee do not affect a running training.
    record->TrainRevene = trainee->upNeedExp;
    record->trainTotalTime = TrainTime(trainee->upNeedExp);
    record->beginTraining_TimeDown = static_cast<float>(record->trainTotalTime);
    TrainPanel();
}

void MagicianTowerItemPanel::OnFinishEarly() {
    save::AdventureSave* record = Record();
    if (!record || !PlayerDataMgr::g_playerData) return;
    // Worked out again from the remaining time instead of taking the price last shown.
    const std::int32_t price = FinishEarlyPrice(record->beginTraining_TimeDown);
    if (record->IsTraining && PlayerDataMgr::GetMagicStone() >= price) {
        // The setter takes a change, not a new total, so a negative value spends stones.
        PlayerDataMgr::SetMagicStone(-price);
        // Ends the countdown but leaves IsTraining set, so TrainPanel now offers the collect
        // button.
        record->beginTraining_TimeDown = -1;
        TrainPanel();
    }
    PlayerDataMgr::g_playerData->TrainUserJewel = core::IncSat(PlayerDataMgr::g_playerData->TrainUserJewel);
    if (auto& send = PlayerDataMgr::Hooks().SendEvent)
        send("diamond_train", "train_num", std::to_string(PlayerDataMgr::g_playerData->TrainUserJewel));
}

void MagicianTowerItemPanel::OnStarUp() {
    save::AdventureSave* record = Record();
    if (!record) return;
    save::HaveWizardGuideSave* trainee = PlayerDataMgr::GetHaveWizardGuide(record->TrainMagicianID);
    if (!trainee) return;
    // The row of the current star holds the price, so it is read before the star goes up.
    const Magician_Property* row = MagicianRow(trainee->id, trainee->StarLevel);
    // The fruit is checked again here, not only when the button was drawn.
    if (!row || PlayerDataMgr::GetMagicFruit() < row->UpStarNeedFruit) return;
    PlayerDataMgr::SetMagicFruit(-row->UpStarNeedFruit);
    PlayerDataMgr::UpWuzarGuideStarLevel(trainee->id, -1);
    TrainPanel();
}

void MagicianTowerItemPanel::OnTrainBack() {
    // Set here as well because StartPanelInit returns before setting the state when there is no
    // record.
    battlePanelState = BattlePanelState::startPanel;
    StartPanelInit();
}

// Called once per collected training. The count goes up each time, but only the listed rounds are
// reported: the 5th is sent, the 7th is not, and nothing after the 100th.
void MagicianTowerItemPanel::SendEvent() {
    if (!PlayerDataMgr::g_playerData) return;
    const std::int32_t count = ++PlayerDataMgr::g_playerData->trainingCount;
    static constexpr std::array<std::int32_t, 6> kRounds{1, 5, 10, 20, 50, 100};
    if (std::find(kRounds.begin(), kRounds.end(), count) == kRounds.end()) return;
    if (auto& send = PlayerDataMgr::Hooks().SendEvent)
        send("other_Training", "Training_count", fmt::format("count_{0}", count));
}

void MagicianTowerItemPanel::CloseChooseTrainPanel(std::int32_t magicianId) {
    save::AdventureSave* record = Record();
    if (!record) return;
    // No magician was picked, so the view is redrawn with the trainee unchanged.
    if (magicianId <= 0) {
        TrainPanel();
        return;
    }
    // Stored before TrainPanel, which reads the trainee from the record. The tower panel is told
    // last.
    record->TrainMagicianID = magicianId;
    TrainPanel();
    ChangeTrainPanel(magicianId);
}

// Without a tower panel nothing is passed on, but the choice is already in the record.
void MagicianTowerItemPanel::ChangeTrainPanel(std::int32_t magicianId) {
    if (towerPanel) towerPanel->ChangeTrainPanel(ChapterID, magicianId);
}

}  // namespace adventure
