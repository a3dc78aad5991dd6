// One map's card in the adventure panel: captain, team, progress and attempts on the start view, the
// battle area, and the training view with its star-up; its countdowns run every frame, also off-screen.
#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "save/records/AdventureRecords.h"

namespace adventure {

class BattlePanel;
class ChangeTrainPanel;
class MagicianTowerPanel;

// What the training view shows, decided when it is rebuilt.
struct TrainViewState {
    bool traineeShown = false, chooseShown = false, changeShown = false;
    bool timeRowShown = false, startShown = false, startInteractive = false, startGrayShown = false;
    bool finishEarlyShown = false, finishEarlyGrayShown = false;
    bool levelCapShown = false, maxStarShown = false, starUpShown = false, starUpGrayShown = false;
    float countdownFill = 1;
    std::string traineeSkeleton, starUpNeed;
};

enum class BattlePanelState : std::int32_t { notUnlock = 0, startPanel = 1, battlePanel = 2, TrainPanel = 3 };

// The train button's highlight (training ready, or its countdown running): gold, which reads on the
// button's purple where a dark brown did not.
inline constexpr const char* kTrainHighlight = "<color=#ffd84a>";

class MagicianTowerItemPanel : public engine::Component {
public:
    BattlePanelState battlePanelState = BattlePanelState::notUnlock;
    std::int32_t ChapterID = 0;
    MagicianTowerPanel* towerPanel = nullptr;
    BattlePanel* battleArea = nullptr;
    // Sent back from the battle screen by the player: the running battle stays in the strip until it ends.
    bool battleOnStrip = false;
    int battleAreaIndex = -1;  // the area's place among the card's children while it is on the screen
    adventure::ChangeTrainPanel* trainChooser = nullptr;
    TrainViewState trainView;
    // The start button rests after a collection.
    float startRest = 0;

    // What the card shows, kept as text so that the views and the tests read the same thing.
    bool hidden = false;
    std::string progressText, countText, countdownText, powerText, levelText, expText, heading, tips;
    std::string trainButtonText, trainTimeText, trainStartText, trainCountdownText;
    bool fightShown = false, noAttemptShown = false;
    bool starLit[3] = {false, false, false};
    std::int32_t finishEarlyPrice = 0;
    bool homeTipShown = false;

    save::AdventureSave* Record() const;

    void OnBeginCurTower(std::int32_t mapId);
    void OnShow_SetText();
    void StartPanelInit();
    void OnBattlePanel();
    void OfflineRevenue();
    void SetExpText();
    void SetExpFill(const save::HaveWizardGuideSave& save, std::int32_t oldLevel, bool isTrain);
    void SetHeadName(const std::string& name, bool wide);
    void SetTips(const std::string& text);
    void SetHomePageCambatTipPos();

    // Buttons.
    void OnFight();
    void OnNoAttempt();
    void OnTraining();

    // Training view.
    void TrainPanel();
    void OnTrainingStatus();
    void OnStartOrCollect();
    void OnFinishEarly();
    void OnStarUp();
    void OnTrainBack();
    // The choose-trainee and change-trainee buttons.
    void OnChooseTrainee();
    void SendEvent();
    void CloseChooseTrainPanel(std::int32_t magicianId);
    void ChangeTrainPanel(std::int32_t magicianId);

    // One frame of the countdowns.
    void Tick(float dt);

protected:
    void Update() override;

private:
    std::int32_t captainId() const;
};

// Joins a card of the panel's prefab to its views, texts and buttons; redraws them from the card's state.
void WireCard(MagicianTowerItemPanel* card);
void DrawCard(MagicianTowerItemPanel* card);
// The panel's battle screen: a card's running battle plays there, one card at a time; the others play in
// their strips. `ReturnBattleArea` sends the card's battle area back into its card.
void DrawBattleScreen(MagicianTowerItemPanel* card);
void ReturnBattleArea(MagicianTowerItemPanel* card);

}  // namespace adventure
