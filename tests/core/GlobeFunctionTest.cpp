// The global state object: the save's changes reach the global events, the scene hook's first visits and
// prop places, the quit, the campaign countdown of the tick, and the school bonuses on the real tables.
#include <gtest/gtest.h>

#include "GameRun.h"
#include "LogCapture.h"
#include "TempDir.h"
#include "core/GlobeFunction.h"
#include "engine/app/App.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "platform/PlatformRegistry.h"
#include "platform/SDKManager.h"
#include "save/CheckPlayerDate.h"
#include "save/PlayerDataMgr.h"
#include "tables/TableFamilies.h"

namespace {

using core::GlobeFunction;

// Follows changes from the save through the wired hooks to the global events, scene props,
// countdown and bonuses. The fixture works on a small handmade save in a bare world, where a test
// calls the scene hook and the tick itself. The later suites boot a GameRun instead, because they
// need the real tables and a complete save. Events and SDK callbacks are static and their
// listeners capture test locals by reference, so they must be detached before a test's objects are
// forgotten.
class GlobeFunctionTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Prefs::Open((dir.path() / "prefs.txt").string());
        save::PlayerDataMgr::Reset();
        save::PlayerDataMgr::g_playerData = std::make_unique<save::PlayerData>();
        data().curChapterID = 2;
        // The subscript alone creates a default record for the chapter.
        data().chapterDic[1];
        data().chapterDic[2];
        AppConst_Data::DataArray.MaxHangUpTime = 5;
        AppConst_Data::DataArray.PlayInterstitialAdsTime = 600;
        // Without these hooks the save setters would change the data and no global event would
        // follow.
        GlobeFunction::WireSaveHooks();
        platform::WireAnalytics();
        gf = GlobeFunction::Instance();
    }
    void TearDown() override {
        GlobeFunction::GameGoldChangeEvent.RemoveAllListeners();
        GlobeFunction::aiSpeedChangeEven.RemoveAllListeners();
        save::PlayerDataMgr::Reset();
        platform::SDKManager::ResetForTests();
        // The callback set by a test refers to that test's local vector, so it must not stay
        // behind.
        platform::SDKManager::OnEvent = nullptr;
    }
    save::PlayerData& data() { return *save::PlayerDataMgr::g_playerData; }

    testutil::TempDir dir;
    testutil::LogCapture log;
    engine::World world;
    GlobeFunction* gf = nullptr;
};

// Gold and stars travel the full path from setter to listener, while speed is raised directly,
// since only the survival of its listener matters here.
TEST_F(GlobeFunctionTest, TheSavesChangesRaiseTheGlobalEventsUntilTheAppQuits) {
    std::vector<std::string> gold;
    int stars = 0, speed = 0;
    GlobeFunction::GameGoldChangeEvent.AddListener([&](std::string_view text, const core::BigInteger& value) {
        gold.push_back(std::string(text) + value.str());
    });
    GlobeFunction::GameStarChangeEvent.AddListener([&] { ++stars; });
    GlobeFunction::aiSpeedChangeEven.AddListener([&](float) { ++speed; });
    save::PlayerDataMgr::SetGold(250);
    save::PlayerDataMgr::SetSchoolStar(3);
    // Each entry is the event's text followed by the value, so a bare 250 also shows that the text
    // was empty.
    EXPECT_EQ(gold, std::vector<std::string>{"250"});
    EXPECT_EQ(stars, 1);
    // Quitting drops the currency listeners only; the walking students keep their speed listener.
    world.SendAppEvent(engine::AppEvent::Quit);
    EXPECT_TRUE(log.HasInfo("Application Quit!!!"));
    save::PlayerDataMgr::SetGold(1);
    // Invoked on the event itself, so the count of 1 shows that the listener is still attached
    // after the quit.
    GlobeFunction::aiSpeedChangeEven.Invoke(1.5f);
    EXPECT_EQ(gold.size(), 1u);
    EXPECT_EQ(speed, 1);
}

// The first visit sets the chapter's flag in ChapterUnlockTuple, and the second call with the same
// scene adds no event.
TEST_F(GlobeFunctionTest, EachChapterSceneReportsItsFirstVisitOnceAndPlacesTheProps) {
    platform::SDKManager::Init();
    std::vector<std::string> events;
    platform::SDKManager::OnEvent = [&](std::string_view name, std::string_view key, std::string_view value) {
        events.push_back(std::string(name) + "|" + std::string(key) + "|" + std::string(value));
    };
    engine::GameObject* lightning = engine::GameObject::Create("lightning");
    gf->Lightning = lightning;
    gf->OnSceneLoaded("Capter_2");
    gf->OnSceneLoaded("Capter_2");
    // The blank inside "map_ 2" is part of the reported value, and the comparison is exact.
    EXPECT_EQ(events, std::vector<std::string>{"other_map|map_num|map_ 2"});
    EXPECT_TRUE(std::get<1>(data().ChapterUnlockTuple));
    EXPECT_FALSE(lightning->activeSelf());
    // The place follows curChapterID in the save, which is 2 here and matches the scene only
    // because the fixture set it so.
    EXPECT_EQ(lightning->transform().position(), glm::vec3(-7, 2.5f, 10.5f));
    // The jump scene neither reports nor hides; the props still follow the save's chapter.
    data().curChapterID = 4;
    // The chapter scene hid the object; it is shown again so that staying active proves the jump
    // scene leaves it alone.
    lightning->SetActive(true);
    gf->OnSceneLoaded("JumpScene");
    EXPECT_TRUE(lightning->activeSelf());
    EXPECT_EQ(lightning->transform().position(), glm::vec3(-8, 2.5f, 7.5f));
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(GlobeFunctionTest, ACampaignCountsDownOncePerSecondAndEndsItsLightning) {
    data().chapterDic[2].recruitInfo.ActivityCountDown_2 = 3;
    std::vector<bool> lightning;
    gf->PlayLightningAnim.AddListener([&](bool on) { lightning.push_back(on); });
    // Picks up the current chapter's campaign with time left and starts the countdown; the ticks
    // below then run it down.
    gf->CheckActivityTimeDowm();
    EXPECT_TRUE(gf->isTimeDowning);
    // Two half-second ticks make one step, so the count goes 3, 2, 1, 0. The campaign id stays 2
    // after the first two steps and falls to 0 with the third. Halves are exact in binary, so the
    // sum reaches each second without drift.
    for (int second = 0; second < 3; ++second) {
        gf->Tick(0.5f, true);
        EXPECT_EQ(data().chapterDic[2].recruitInfo.ActivityCountDown_2,
                  3 - second);  // half a second: no step
        gf->Tick(0.5f, true);
        EXPECT_EQ(gf->CurrentActivituId, second < 2 ? 2 : 0) << second;
    }
    EXPECT_EQ(data().chapterDic[2].recruitInfo.ActivityCountDown_2, 0);
    EXPECT_FALSE(gf->isTimeDowning);
    EXPECT_TRUE(log.HasInfo("##倒计时结束++：2"));
    // The whole list is compared, so an extra signal on each second would fail as well.
    EXPECT_EQ(lightning, (std::vector<bool>{true, false}));
}

}  // namespace

namespace {

// Goes from the first classroom of chapter 1 to its table row, then to the first skill that row
// unlocks. Slot 0 of OpenSkillTuple belongs to that same first skill. Opening the slot and
// unlocking the skill are separate steps: the first puts an entry in the list, the second gives it
// its capacity bonus.
TEST(SchoolBonuses, AnOpenedCourseSkillAddsItsBonusToItsMagician) {
    testutil::TempDir dir;
    testutil::GameRun run(dir);
    // A reference into the live save, so setting the slot below is seen by GlobeFunction at once.
    save::ClassRoomSave& room = run.data().chapterDic[1].classRoomSaveDic.begin()->second;
    const auto* classroom = ClassRoomBasic_DataBase::GetPropertyByID(room.classRoomID, 1);
    ASSERT_TRUE(classroom && classroom->UnlockSkill && !classroom->UnlockSkill->empty());
    const int skillId = classroom->UnlockSkill->front();
    const auto* skill = SkillCourse_DataBase::GetPropertyByID(skillId, 1);
    ASSERT_TRUE(skill);
    EXPECT_TRUE(GlobeFunction::GetSkillCourseBonus().empty());
    room.OpenSkillTuple[0] = true;
    const auto list = GlobeFunction::GetSkillCourseBonus();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].WizardId, skill->AddWizardID);
    EXPECT_EQ(list[0].AddWorperCapacityProb, 0);  // the skill itself is not unlocked yet
    // at() throws on a missing key, so this also shows that the skill already has an entry, still
    // locked.
    EXPECT_FALSE(run.data().chapterDic[1].classRoomSkillUnlock.at(skillId));
    run.data().chapterDic[1].classRoomSkillUnlock[skillId] = true;
    // The sum is asked for one magician, the one the skill names, and so must equal that single
    // skill's table values.
    const core::CourseSkillBonus sum = GlobeFunction::GetAllChaperSkillCourseBonus(skill->AddWizardID);
    EXPECT_EQ(sum.WizardId, skill->AddWizardID);
    EXPECT_EQ(sum.PromoteSucBonus, skill->AddSuccRate);
    EXPECT_EQ(sum.MagicValueBonus, skill->AddWizardValue);
    EXPECT_EQ(GlobeFunction::GetSkillCourseBonus()[0].AddWorperCapacityProb, skill->AddWorperCapacityProb);
    // Advert gold: a school without stars gets the gold as it is.
    run.data().chapterDic[1].schoolStar = 0;
    EXPECT_EQ(GlobeFunction::Instance()->GetAdsRevene(1000), core::BigInteger(1000));
    EXPECT_GT(GlobeFunction::Instance()->GetStudentConmeInterval(), 0);
}

}  // namespace

namespace {

TEST(FruitResync, EveryFruitRebuildsItsSkillsAndRefreshesItsTotals) {
    testutil::TempDir dir;
    testutil::GameRun run(dir);
    // Fruit 2 raises the students' speed by 4 % at level 2; its record holds nothing yet.
    save::TechTreeSave fruit;
    // Only the id and level are given; the skill slots and totals must come from the resync.
    fruit.truitId = 2;
    fruit.TruitLevl = 2;
    run.data().TechTreeFruitDic[2] = fruit;
    // Starts at a value the bonus cannot have, so 4 can only come from the event.
    float speed = -1;
    const int id = GlobeFunction::aiSpeedChangeEven.AddListener([&](float v) { speed = v; });
    GlobeFunction::Instance()->ResFruitSkill();
    // Removed by its id because the lambda writes to a local of this test.
    GlobeFunction::aiSpeedChangeEven.RemoveListener(id);
    EXPECT_EQ(run.data().TechTreeFruitDic[2].skillId_Arr[0], 5);
    EXPECT_FLOAT_EQ(run.data().skillBonusCount.StudentMoveSpeedProb, 4);
    EXPECT_FLOAT_EQ(speed, 4);

    // The start-up repair re-syncs through the same hook.
    run.data().skillBonusCount.StudentMoveSpeedProb = 0;
    save::CheckPlayerDate(run.data(), save::PlayerDataMgr::Tables(), save::PlayerDataMgr::Hooks());
    EXPECT_FLOAT_EQ(run.data().skillBonusCount.StudentMoveSpeedProb, 4);
}

}  // namespace
