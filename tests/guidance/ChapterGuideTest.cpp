// The later campuses' guides tapped through on the real campus: chapter 2's opening (the arrival, the wait
// for the first desk countdown, classroom 1) and its first shop, chapter 3's arrival, chapter 4's office.
#include <gtest/gtest.h>

#include <vector>

#include "GuideTaps.h"
#include "classrooms/OfficePanel.h"
#include "guidance/tutorial/NoviceGuideMgr.h"
#include "guidance/tutorial/PastOpening.h"
#include "save/PlayerDataMgr.h"

namespace {

using guidetest::logged;
using guidetest::tapThrough;
using save::GuideStep;
using save::PlayerDataMgr;

// A save whose chapters before `chapter` are past their openings, entered into `chapter` as the chapter
// map's jump enters it, its opening not yet played.
testutil::GameRun::Options enteringChapter(int chapter) {
    testutil::GameRun::Options o;
    // Captures the chapter by value because the callback runs after this function has returned.
    o.afterStartUp = [chapter] {
        // A failure here leaves only the lambda, so the chapter is not set up but the test body
        // goes on.
        ASSERT_TRUE(guidance::PastOpening(chapter - 1));
        save::PlayerData& d = *PlayerDataMgr::g_playerData;
        d.AddChapter(chapter);
        d.SetNewChapterData(chapter, PlayerDataMgr::Tables(), PlayerDataMgr::Now());
        d.curChapterID = chapter;
    };
    return o;
}

// The game starts in `chapter` for the length of a test.
struct StartIn {
    // The override is static state shared by all tests. The destructor puts it back to 0 even when
    // an ASSERT leaves the test early. Declare it before the GameRun, so that it is set when the
    // game is built and outlives it.
    explicit StartIn(int chapter) { core::GameMgr::chapterOverride = chapter; }
    ~StartIn() { core::GameMgr::chapterOverride = 0; }
};

std::string sceneOf(int chapter) {
    return "Capter_" + std::to_string(chapter);
}

// Taps until `until`, keeping every progress seen on the way.
std::vector<int> tapUntil(testutil::GameRun& game, GuideStep until, double maxSeconds = 240) {
    std::vector<int> seen;
    // Records a progress value only when it differs from the last one, so 14, 14, 15, 6 becomes
    // 14, 15, 6. A return to an earlier value is recorded again.
    auto watch = [&] {
        const int p = int(PlayerDataMgr::GetNowGuidePro());
        if (seen.empty() || seen.back() != p) seen.push_back(p);
    };
    // At most 480 rounds for the default 240 seconds. On a timeout the list is still returned, and
    // the caller's comparison shows where the guide stopped.
    for (double t = 0; t < maxSeconds && PlayerDataMgr::GetNowGuidePro() != until; t += 0.5) {
        // The callback also watches, so a step that comes and goes between two taps is still
        // noted.
        game.Run(0.5, [&] {
            watch();
            return PlayerDataMgr::GetNowGuidePro() == until;
        });
        // Checked again because the run may just have reached the goal, and a further tap could
        // then touch the game itself.
        if (PlayerDataMgr::GetNowGuidePro() != until) game.TapGuide();
        watch();
    }
    return seen;
}

TEST(ChapterGuides, ChapterTwoOpeningWaitsForTheDeskThenBuildsClassroomOne) {
    testutil::TempDir dir;
    StartIn start(2);
    testutil::GameRun game(dir, enteringChapter(2));
    ASSERT_TRUE(game.RunUntilScene(sceneOf(2)));
    game.Run(1);
    // The guide must have started by itself; nothing in this test triggers it.
    ASSERT_EQ(PlayerDataMgr::GetNowGuidePro(), GuideStep::Guide_Chaper2_BeginGame);
    const std::vector<int> seen = tapUntil(game, GuideStep::Guide_ContinOver);
    // The sequence starts with the opening's own value, 14, and ends with Guide_ContinOver, 6.
    EXPECT_EQ(seen, (std::vector<int>{14, 15, 6})) << "stuck at counter " << guidetest::counter();
    const save::NoviceGuideSave* flags = PlayerDataMgr::GetNowGuideSave();
    ASSERT_TRUE(flags);
    EXPECT_TRUE(flags->Chaper2_BeginGame);
    save::Chapter* c = PlayerDataMgr::GetChapter(2);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->classRoomSaveDic.at(1).roomState, save::RoomState::Open);
    EXPECT_EQ(logged(game, "出错了"), 0) << "classroom 1 was still to build";
    EXPECT_FALSE(guidance::NoviceGuideMgr::isBeginGuide);

    // Counted before the run, so saves already logged don't satisfy the check below.
    const int savesBefore = logged(game, "main save at");
    game.Run(300);
    EXPECT_GT(logged(game, "main save at"), savesBefore) << "chapter 2 saves once its opening is over";
}

TEST(ChapterGuides, ChapterTwoFirstShopBuildsShopOne) {
    testutil::TempDir dir;
    StartIn start(2);
    // Here chapter 2's opening is already behind the player, unlike in enteringChapter, so the
    // shop guide can be tested alone.
    testutil::GameRun game(dir, {.pastOpening = 2});
    ASSERT_TRUE(game.RunUntilScene(sceneOf(2)));
    game.Run(1);
    // Gives the player gold before the guide has them build the shop.
    PlayerDataMgr::SetGold(save::BigInteger("1000000000"), -1);
    // Starts the guide directly instead of playing until the game would offer it.
    guidance::NoviceGuideMgr::PlayThouchGuide(GuideStep::Guide_Chaper2_BuildShop);
    game.Run(0.5);
    ASSERT_EQ(PlayerDataMgr::GetNowGuidePro(), GuideStep::Guide_Chaper2_BuildShop);
    ASSERT_TRUE(tapThrough(game)) << "stuck at counter " << guidetest::counter();
    const save::NoviceGuideSave* flags = PlayerDataMgr::GetNowGuideSave();
    ASSERT_TRUE(flags && flags->Chaper2_BuildShop);
    save::Chapter* c = PlayerDataMgr::GetChapter(2);
    // Tests for the entry first, because at(1) throws when the shop is absent.
    ASSERT_TRUE(c && c->shopRoomSaveDic.contains(1));
    EXPECT_EQ(c->shopRoomSaveDic.at(1).roomState, save::RoomState::Open);
}

TEST(ChapterGuides, ChapterThreeArrivalEndsFifteenSecondsAfterItsLastTap) {
    testutil::TempDir dir;
    StartIn start(3);
    testutil::GameRun game(dir, enteringChapter(3));
    ASSERT_TRUE(game.RunUntilScene(sceneOf(3)));
    game.Run(1);
    ASSERT_EQ(PlayerDataMgr::GetNowGuidePro(), GuideStep::Guide_Chaper3_GameStart);
    // The last stretch ends by waiting, not by a tap. tapUntil keeps advancing the game in
    // half-second slices, so the wait still runs out within its limit.
    const std::vector<int> seen = tapUntil(game, GuideStep::Guide_ContinOver);
    EXPECT_EQ(seen, (std::vector<int>{18, 6})) << "stuck at counter " << guidetest::counter();
    const save::NoviceGuideSave* flags = PlayerDataMgr::GetNowGuideSave();
    ASSERT_TRUE(flags && flags->Chaper3_GameStart);
    // The progress value alone doesn't show that the guide's panel has left the screen.
    EXPECT_FALSE(ui::UIMgr::IsShowing<guidance::NoviceGuidePanel>());
}

TEST(ChapterGuides, ChapterFourOfficeGuideOpensTheOfficePanel) {
    testutil::TempDir dir;
    StartIn start(4);
    testutil::GameRun game(dir, {.pastOpening = 4});
    ASSERT_TRUE(game.RunUntilScene(sceneOf(4)));
    game.Run(1);
    // Goes through the guide's condition check, unlike the shop test; the assertion below confirms
    // that the check let the guide start.
    guidance::NoviceGuideMgr::ComputeGuideCond(GuideStep::Guide_Chaper4_Teacher);
    game.Run(0.5);
    ASSERT_EQ(PlayerDataMgr::GetNowGuidePro(), GuideStep::Guide_Chaper4_Teacher);
    ASSERT_TRUE(tapThrough(game)) << "stuck at counter " << guidetest::counter();
    const save::NoviceGuideSave* flags = PlayerDataMgr::GetNowGuideSave();
    ASSERT_TRUE(flags && flags->Chaper4_Teacher);
    // The guide's visible result: the flag says it finished, and this says it led the player to
    // the office.
    EXPECT_TRUE(ui::UIMgr::IsShowing<classrooms::OfficePanel>());
}

}  // namespace
