// Tutorial progress, owned magicians and their teams, experience and stars, and the offline stamp.
#include "SaveFixture.h"

namespace save::test {
namespace {

// Works on a save placed directly in memory and replaces the game's rules and panels with hooks.
// The hooks that stand for visible effects append to `calls`, so a test can compare both what
// happened and in which order.
class MagicianTest : public SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        PlayerDataMgr::g_playerData = std::make_unique<PlayerData>(MakeSave("m"));
        auto& h = PlayerDataMgr::Hooks();
        // A simple rule set: 10 levels per star, each level needs 10 more experience.
        h.magician.Create = [](std::int32_t id, HaveWizardGuideSave& m) {
            m.maxLevel = 10;
            m.upNeedExp = 10;
            return true;
        };
        // The cost grows after each level: 10 for level 2, 20 for level 3, 30 for level 4.
        h.magician.UpgradeLevel = [](HaveWizardGuideSave& m, bool) { m.upNeedExp += 10; };
        // A star raises the level cap by 10, so a magician stopped at level 10 can go on to 20.
        h.magician.UpStartLevel = [](HaveWizardGuideSave& m) {
            m.StarLevel += 1;
            m.maxLevel += 10;
        };
        h.magician.GetConbatPower = [](const HaveWizardGuideSave& m) { return m.level * 100; };
        h.CourseSkillMagicValueBonus = [] { return 7; };
        // The action is stored and not run, so a test decides when it happens and can show that
        // nothing is displayed before then.
        h.SetAdventureUnlockAction = [this](std::function<void()> f) {
            calls.push_back("unlockAction");
            pending = std::move(f);
        };
        h.ShowAdventureUnlock = [this] { calls.push_back("showUnlock"); };
        h.IsMagicianTowerPanelOpen = [this] { return towerOpen; };
        h.UnlockAvatar = [this](AvatarType t, std::int32_t id, std::int32_t n) {
            calls.push_back("avatar:" + std::to_string(id));
        };
        h.PlayPromoteSkeleton = [this](std::int32_t, std::int32_t n, std::int32_t, bool promo) {
            calls.push_back(std::string("skeleton:") + (promo ? "promote" : "class"));
        };
        h.AddMagicianExpEvent = [this] { calls.push_back("expEvent"); };
    }
    // at() throws for a team that does not exist and never inserts one, so looking at a team
    // cannot change the number of teams a test counts.
    AdventureSave& team(int map) { return PlayerDataMgr::g_playerData->WizardAdventureSaveDic.at(map); }

    std::vector<std::string> calls;
    std::function<void()> pending;
    // Answers the tower panel hook, so a test can change it between calls.
    bool towerOpen = false;
};

TEST_F(MagicianTest, GuideProgressWithoutASaveReadsNull) {
    PlayerDataMgr::g_playerData.reset();
    EXPECT_EQ(PlayerDataMgr::GetNowGuidePro(), GuideStep::Guide_Null);
}

TEST_F(MagicianTest, FirstMagicianLeadsTeamOneAndUnlocksTheAdventure) {
    PlayerDataMgr::AddWizarGuide_toPromote(10000, 10005, 1);
    auto* m = PlayerDataMgr::GetHaveWizardGuide(10005);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->NumCount, 1);
    // Gaining the magician brings one point of experience, which the experience tests below have
    // to count in or reset.
    EXPECT_EQ(m->curExp, 1);
    EXPECT_EQ(team(1).MateID[0], 10005);
    EXPECT_EQ(team(1).TrainMagicianID, 10005);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"skeleton:promote", "unlockAction", "avatar:10005", "expEvent"}));
    // Running the stored action is what shows the unlock.
    pending();
    EXPECT_EQ(calls.back(), "showUnlock");

    calls.clear();
    // A magician already owned causes no skeleton or avatar call. The unlock action is still set,
    // until the open tower panel suppresses it further down and leaves the experience event alone.
    PlayerDataMgr::AddWizarGuide_toClassRoom(10000, 10005, 2);
    EXPECT_EQ(m->NumCount, 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"unlockAction", "expEvent"}));
    towerOpen = true;
    calls.clear();
    PlayerDataMgr::AddWizarGuide_toClassRoom(10000, 10005, 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"expEvent"}));
}

TEST_F(MagicianTest, LaterMagiciansOpenTeamSlotsWithoutTakingThem) {
    PlayerDataMgr::AddWizarGuide_toPromote(10000, 10005, 1);
    PlayerDataMgr::AddWizarGuide_toPromote(10000, 10006, 1);
    // The second magician turns the second slot from -1 to 0, and the third does the same for the
    // last slot. Both keep the 0, as opening a slot does not fill it.
    EXPECT_EQ(team(1).MateID, (Array<std::int32_t>{10005, 0, -1}));
    PlayerDataMgr::AddWizarGuide_toPromote(10000, 10009, 1);
    EXPECT_EQ(team(1).MateID, (Array<std::int32_t>{10005, 0, 0}));
    PlayerDataMgr::AddMagicianTower(10006);
    EXPECT_EQ(team(1).MateID, (Array<std::int32_t>{10005, 0, 0}));
    // With no -1 left in team one, a further magician must not bring a second team into being.
    PlayerDataMgr::AddMagicianTower(10020);
    EXPECT_EQ(PlayerDataMgr::g_playerData->WizardAdventureSaveDic.size(), 1u);
}

TEST_F(MagicianTest, ExperienceRaisesSeveralLevelsAndStopsAtTheCap) {
    PlayerDataMgr::AddWizarGuide_toPromote(10000, 10005, 1);
    auto* m = PlayerDataMgr::GetHaveWizardGuide(10005);
    // 1 already; 10 + 20 + 30 more for levels 2, 3 and 4, and 5 left over.
    PlayerDataMgr::AddMagicianExp(10005, 64);
    // The total is 1 + 64 = 65. Taking off 10, 20 and 30 leaves 5 at level 4.
    EXPECT_EQ(m->level, 4);
    EXPECT_EQ(m->curExp, 5);
    PlayerDataMgr::AddMagicianExp(10005, 100000);
    EXPECT_EQ(m->level, 10);
    // Experience beyond the cap is thrown away and not saved up for the next star, and the 5
    // points added next are lost in the same way.
    EXPECT_EQ(m->curExp, 0);
    PlayerDataMgr::AddMagicianExp(10005, 5);
    EXPECT_EQ(m->curExp, 0);
    PlayerDataMgr::UpWuzarGuideStarLevel(10005, -1);
    EXPECT_EQ(m->maxLevel, 20);
    // With the cap at 20 experience counts again. After nine level-ups the next level costs 100,
    // so 5 points stay as they are.
    PlayerDataMgr::AddMagicianExp(10005, 5);
    EXPECT_EQ(m->curExp, 5);
}

TEST_F(MagicianTest, ExperienceStepFollowsTheFruitBonus) {
    PlayerDataMgr::AddWizarGuide_toPromote(10000, 10005, 1);
    auto* m = PlayerDataMgr::GetHaveWizardGuide(10005);
    auto& bonus = PlayerDataMgr::g_playerData->skillBonusCount;
    // A bonus of 150 makes the step 2 and one of 99 leaves it at 1, which fits 1 + bonus / 100 in
    // whole numbers. The totals 2 and 3 stay below the 10 needed for a level, so no level-up
    // disturbs them.
    bonus.MagicianExpProb = 150;
    m->curExp = 0;
    PlayerDataMgr::AddWuzarGuideExp(10005);
    EXPECT_EQ(m->curExp, 2);
    bonus.MagicianExpProb = 99;
    PlayerDataMgr::AddWuzarGuideExp(10005);
    EXPECT_EQ(m->curExp, 3);
}

// The magician is in the save but its id has no table row, so even the point that normally comes
// with gaining it is missing. The last check covers an id that is not owned at all, which is
// refused too.
TEST_F(MagicianTest, MissingMagicianRowChangesNothing) {
    PlayerDataMgr::AddWizarGuide_toPromote(10000, 99999, 1);
    auto* m = PlayerDataMgr::GetHaveWizardGuide(99999);
    ASSERT_TRUE(m);
    testutil::LogCapture log;
    EXPECT_FALSE(PlayerDataMgr::AddMagicianExp_diff(99999, 50, true));
    PlayerDataMgr::AddMagicianExp(99999, 50);
    EXPECT_EQ(m->curExp, 0);
    EXPECT_TRUE(log.HasError("Magician_Property 获取数据有误"));
    EXPECT_FALSE(PlayerDataMgr::AddMagicianExp_diff(12345, 5, true));
}

TEST_F(MagicianTest, TotalCombatPowerAddsCourseBonuses) {
    PlayerDataMgr::AddWizarGuide_toPromote(10000, 10005, 1);
    PlayerDataMgr::AddWizarGuide_toPromote(10000, 10006, 1);
    // Both magicians are still at level 1 and count 100 each, while the course bonus is added once
    // to the sum and not per magician.
    EXPECT_EQ(PlayerDataMgr::GetAllMagicianConbatPower(), 100 + 100 + 7);
}

class OfflineTimeTest : public SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        PlayerDataMgr::g_playerData = std::make_unique<PlayerData>(MakeSave("o"));
        PlayerDataMgr::Hooks().GetOfflineReven = [this] { return offlineReven; };
        PlayerDataMgr::Hooks().IsOpenOfflineUI = [this] { return openOfflineUI; };
        PlayerDataMgr::SetNowGuidePro(GuideStep::Guide_lockerRoom);
        stamp() = now_;
        // Moving the clock after setting the stamp makes the old and new values differ, so a test
        // can tell whether the stamp was renewed.
        now_.ticks += 50'000'000;  // five seconds later
    }
    DateTime& stamp() {
        return PlayerDataMgr::g_playerData->chapterDic.at(1).offlineRevenueSave.LastOfflineTime;
    }
    bool offlineReven = true;
    bool openOfflineUI = false;
};

TEST_F(OfflineTimeTest, StampsButDoesNotSaveDuringTheOpening) {
    PlayerDataMgr::SetOfflineTime(true, -1, -1);
    // Waits for any queued save, as the missing file would prove nothing while a write could still
    // be pending.
    SaveFileByThread::Flush();
    EXPECT_EQ(stamp(), now_);
    EXPECT_FALSE(Exists("PlayerData.data"));
    PlayerDataMgr::SetNowGuidePro(GuideStep::Guide_BuideClassRoom2);
    now_.ticks += 50'000'000;
    PlayerDataMgr::SetOfflineTime(true, -1, -1);
    SaveFileByThread::Flush();
    EXPECT_TRUE(Exists("PlayerData.data"));
}

TEST_F(OfflineTimeTest, OpenOfflinePanelChangesNothing) {
    // The clock is already five seconds past the stamp, so an unchanged stamp means that the call
    // left it alone.
    openOfflineUI = true;
    DateTime before = stamp();
    PlayerDataMgr::SetOfflineTime(true, -1, -1);
    EXPECT_EQ(stamp(), before);
}

TEST_F(OfflineTimeTest, StampsRunningBattlesAndReportsAMissingChapter) {
    auto& adv = PlayerDataMgr::g_playerData->WizardAdventureSaveDic;
    adv[1] = AdventureSave::New(1, 10, DateTime{});
    // Team 1 is in battle and takes the current time, while team 2 is not and keeps its default.
    adv[1].IsBattleing = true;
    adv[2] = AdventureSave::New(2, 10, DateTime{});
    PlayerDataMgr::SetOfflineTime(false, -1, -1);
    EXPECT_EQ(adv[1].OfflineTime, now_);
    EXPECT_EQ(adv[2].OfflineTime, DateTime{});
    testutil::LogCapture log;
    // The save has no record for chapter 3, and the error names the id that was asked for.
    PlayerDataMgr::SetOfflineTime(true, 3, -1);
    EXPECT_TRUE(log.HasError("未获取离线收益数据:3"));
}

}  // namespace
}  // namespace save::test
