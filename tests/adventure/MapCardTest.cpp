// The map card and the adventure panel: the captain repair, the start view's figures, the attempt
// countdown, training with its events, and the team chooser.
#include "AdventureFixture.h"
#include "adventure/maps/MagicianTowerItemPanel.h"
#include "adventure/maps/MagicianTowerPanel.h"

namespace adventure::test {
namespace {

// Checks the map card and the team chooser against the adventure record they show and change.
// Tests prepare the record first, because card() opens the map at once and that step already
// repairs the team and fills in the texts. Time passes only through Tick, and the assertions read
// both the card's fields and the record. SetUp also collects the events sent, as name and value
// joined by a space.
class MapCardTest : public AdventureTest {
protected:
    MagicianTowerItemPanel* card(std::int32_t mapId) {
        engine::GameObject* o = engine::GameObject::Create("Card");
        auto* c = o->AddComponent<MagicianTowerItemPanel>();
        c->OnBeginCurTower(mapId);
        return c;
    }
    std::vector<std::string> events;
    void SetUp() override {
        AdventureTest::SetUp();
        save::PlayerDataMgr::Hooks().SendEvent = [this](std::string_view e, std::string_view,
                                                        std::string_view v) {
            // The views are copied into strings, so the list does not depend on the caller's text
            // after the call.
            events.push_back(std::string(e) + " " + std::string(v));
        };
    }
};

TEST_F(MapCardTest, ACaptainlessRecordTakesTheFirstOwnedMagicianOrGoes) {
    save::AdventureSave& record = team();
    record.MateID = {0, 10006, 0};
    MagicianTowerItemPanel* c = card(1);
    // The empty slot 0 goes to 10005, the first magician owned; 10006 is not moved up from slot 1.
    EXPECT_EQ(record.MateID[0], 10005);
    EXPECT_FALSE(c->hidden);
    // Map 3 with none of its magicians owned: the record is removed and the card hides.
    data().WizardAdventureSaveDic[3] = save::AdventureSave::New(3, 5, save::PlayerDataMgr::Now());
    data().WizardAdventureSaveDic[3].MateID = {0, -1, -1};
    MagicianTowerItemPanel* none = card(3);
    EXPECT_TRUE(none->hidden);
    // Uses count because indexing the dictionary would create the missing record again.
    EXPECT_FALSE(data().WizardAdventureSaveDic.count(3));
}

TEST_F(MapCardTest, TheStartViewShowsProgressStarsPowerAndAttempts) {
    save::AdventureSave& record = team();
    record._battleLevel = 30;
    record.curCanBattleCount = 2;
    // Stamping the period as starting now keeps the opening from granting attempts for time
    // already passed.
    record.battleRegainTime = save::PlayerDataMgr::Now();
    MagicianTowerItemPanel* c = card(1);
    // Level 30 is 29 steps out of 45, or 64.4 percent, shown as 64.
    EXPECT_EQ(c->progressText, "<color=#6b4fbb>64%</color>");
    EXPECT_TRUE(c->starLit[0]);
    EXPECT_TRUE(c->starLit[1]);
    EXPECT_FALSE(c->starLit[2]);
    EXPECT_EQ(c->powerText, "1,600");
    EXPECT_EQ(c->countText, "( 2 / 5 )");
    // The countdown runs out: one more attempt and a fresh period, until the count is full again.
    c->Tick(600);
    EXPECT_EQ(record.curCanBattleCount, 3);
    EXPECT_FLOAT_EQ(record.battleRegain_TimeDown, 600);
    // Jumps to one below the limit of 5, so the next period fills the count and the countdown
    // stops at 0 instead of restarting.
    record.curCanBattleCount = 4;
    c->Tick(600);
    EXPECT_EQ(record.curCanBattleCount, 5);
    EXPECT_EQ(c->countText, "( 5 / 5 )");
    EXPECT_FLOAT_EQ(record.battleRegain_TimeDown, 0);
}

TEST_F(MapCardTest, TrainingRunsCollectsAndCountsItsRounds) {
    save::AdventureSave& record = team();
    record._battleLevel = 10;
    auto& c0 = AppConst_Data::DataArray;
    c0.CambatTrainCond = 5;
    c0.TrainBaseTime = 60;
    c0.AddOneExpNeedTime = 2;
    MagicianTowerItemPanel* c = card(1);
    record.TrainMagicianID = 10005;
    save::HaveWizardGuideSave& m = data().haveWizardGuideDic.at(10005);
    // Set before the start because it decides the length: 60 + 2 × 150 = 360 seconds, for a yield
    // of 150.
    m.upNeedExp = 150;
    c->OnTraining();
    c->OnStartOrCollect();
    EXPECT_TRUE(record.IsTraining);
    EXPECT_EQ(record.trainTotalTime, 360);
    EXPECT_EQ(record.TrainRevene, 150);
    c->OnStartOrCollect();  // not yet over: nothing to collect
    EXPECT_TRUE(record.IsTraining);
    c->Tick(361);
    c->OnStartOrCollect();
    EXPECT_FALSE(record.IsTraining);
    // The yield of 150 is exactly what the level needed, so collecting it raises him by one level.
    EXPECT_EQ(m.level, 2);
    // The training above gave the event for round 1. From 9, the two calls reach 10 and 11, and
    // only the tenth is reported.
    data().trainingCount = 9;
    c->SendEvent();
    c->SendEvent();
    EXPECT_EQ(events, (std::vector<std::string>{"other_Training count_1", "other_Training count_10"}));
}

TEST_F(MapCardTest, TheTeamChooserEditsACopyAndNeedsACaptain) {
    save::AdventureSave& record = team();
    record.MateID = {10005, 10006, -1};
    engine::GameObject* o = engine::GameObject::Create("MagicianTowerPanel");
    auto* panel = o->AddComponent<MagicianTowerPanel>();
    panel->ChooseMate(1);
    // The recount opens slot 2 for the third magician owned.
    EXPECT_EQ(panel->mateIDArr[2], 0);
    // The result is the slot that was filled or emptied, or -1 when the tap is refused.
    EXPECT_EQ(panel->OnClickChooseItem(10009), 2);
    EXPECT_EQ(panel->OnClickChooseItem(10007), -1) << "no free slot";
    EXPECT_EQ(panel->OnClickChooseItem(10005), 0) << "tapping the captain empties his slot";
    EXPECT_FALSE(panel->ConfirmTeam());
    EXPECT_EQ(record.MateID[0], 10005) << "nothing is written without a captain";
    // Slot 0 is the one just emptied, so the same magician returns as captain and the team can be
    // confirmed.
    EXPECT_EQ(panel->OnClickChooseItem(10005), 0);
    EXPECT_TRUE(panel->ConfirmTeam());
    EXPECT_EQ(record.MateID, (std::vector<std::int32_t>{10005, 10006, 10009}));
}

}  // namespace
}  // namespace adventure::test
