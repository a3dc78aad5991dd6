// Taps on the guide's dialogue as a player makes them: a line types one character per gap, a tap while it
// types only completes it, an empty line waits for two taps, and the build-classroom guide ignores taps until
// the camera has settled.
#include <gtest/gtest.h>

#include "GuideTaps.h"
#include "engine/ui/Selectable.h"
#include "save/PlayerDataMgr.h"
#include "tables/TableFamilies.h"

namespace {

using guidetest::counter;
using save::GuideStep;
using save::PlayerDataMgr;

guidance::NoviceGuidePanel* guidePanel() {
    return ui::UIMgr::GetUI<guidance::NoviceGuidePanel>();
}

TEST(GuideTaps, ALineTypesAndATapCompletesItBeforeTheNextGoesOn) {
    testutil::TempDir dir;
    testutil::GameRun game(dir);
    ASSERT_TRUE(game.RunUntilScene("Capter_1"));
    game.Run(5, [] { return guidePanel() && guidePanel()->printText; });
    guidance::NoviceGuidePanel* panel = guidePanel();
    ASSERT_TRUE(panel && panel->printText) << "the welcome does not type";
    ASSERT_GT(panel->descText.size(), 30u) << "the welcome line is too short to watch";

    // 45 frames a second: a character every third frame, a gap of 0.067 s.
    const int before = panel->i;
    game.Run(1);
    EXPECT_NEAR(panel->i - before, 15, 2);
    ASSERT_TRUE(panel->printText);

    const int line = counter();
    const std::string full = panel->descText;
    ASSERT_TRUE(game.TapGuide());
    game.Frame();
    EXPECT_FALSE(panel->printText);
    EXPECT_EQ(panel->ShownText(), full) << "the tap does not complete the line";
    EXPECT_EQ(counter(), line) << "the first tap went on";
    ASSERT_TRUE(game.TapGuide());
    game.Run(0.5);
    EXPECT_NE(counter(), line) << "the second tap did not go on";
}

TEST(GuideTaps, AnEmptyLineStopsTypingOnlyAtItsFirstTap) {
    testutil::TempDir dir;
    testutil::GameRun game(dir);
    ASSERT_TRUE(game.RunUntilScene("Capter_1"));
    game.Run(2);
    guidance::NoviceGuidePanel* panel = guidePanel();
    ASSERT_TRUE(panel);
    panel->SetGuideText("", true);
    game.Run(2);
    EXPECT_TRUE(panel->printText) << "an empty line stopped typing by itself";
    EXPECT_FALSE(panel->StopPrintText());
    EXPECT_TRUE(panel->StopPrintText());
}

TEST(GuideTaps, TheBuildClassroomGuideIgnoresTapsForOneAndAHalfSeconds) {
    guidetest::freshProcess();
    testutil::TempDir dir;
    testutil::GameRun game(dir, {.pastOpening = 1});
    ASSERT_TRUE(game.RunUntilScene("Capter_1"));
    game.Run(2);
    const auto* row = ClassRoomBasic_DataBase::GetPropertyByID(2, 1);
    ASSERT_TRUE(row);
    PlayerDataMgr::SetGold(save::BigInteger(row->CostGold) * 2, -1);
    game.Run(30, [] { return ui::UIMgr::IsShowing<guidance::NoviceGuidePanel>(); });
    ASSERT_EQ(PlayerDataMgr::GetNowGuidePro(), GuideStep::Guide_BuideClassRoom2);
    // Counter 18 shows row 20 and moves the camera; the counter then reads 19.
    for (double t = 0; t < 30 && counter() != 19; t += 0.5) {
        game.TapGuide();
        game.Run(0.5, [] { return counter() == 19; });
    }
    ASSERT_EQ(counter(), 19);
    guidance::NoviceGuidePanel* panel = guidePanel();
    engine::Button* pointer = panel && panel->Guide_GameBegin ? panel->Guide_GameBegin->OnClickBtn : nullptr;
    ASSERT_TRUE(pointer);
    for (int k = 0; k < 3; ++k) {
        game.TapGuide();
        game.Run(0.3);
    }
    EXPECT_FALSE(pointer->gameObject().activeSelf()) << "a tap before 1.5 s went on";
    EXPECT_EQ(counter(), 19);
    game.Run(0.8);
    game.TapGuide();
    game.Run(0.2);
    EXPECT_TRUE(pointer->gameObject().activeSelf()) << "the tap after 1.5 s did not point at classroom 2";
}

}  // namespace
