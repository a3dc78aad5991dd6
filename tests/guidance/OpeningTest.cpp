// A new player taps through the chapter-1 opening on the real campus; a player who quits half-way starts
// again at the welcome.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../core/GameRun.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "guidance/tasks/TaskManager.h"
#include "guidance/tutorial/GameBeginGuide.h"
#include "guidance/tutorial/NoviceGuideMgr.h"
#include "guidance/tutorial/NoviceGuidePanel.h"
#include "guidance/tutorial/PastOpening.h"
#include "save/PlayerDataMgr.h"
#include "tables/LanguageMgr.h"
#include "world/AILogic.h"

namespace {

using save::GuideStep;
using save::PlayerDataMgr;

// Plays the chapter 1 opening in a running game and judges it by the progress in the save, the
// gold and the log. Tapper drives it: it alternates short stretches of game time with taps and
// samples the state on the way, so a test can check the whole path and not just its end. The first
// test also compares the tapped save with one made by PastOpening, then lets free play run; the
// others cover a restart half-way and the timing of the first student's arrow.
int progress() {
    return int(PlayerDataMgr::GetNowGuidePro());
}

// Counts lines, not occurrences, over the whole log so far. A check for something new therefore
// needs a count taken beforehand.
int logged(testutil::GameRun& game, const std::string& part) {
    const auto& lines = game.log().lines;
    return int(std::count_if(lines.begin(), lines.end(),
                             [&](const auto& l) { return l.text.find(part) != std::string::npos; }));
}

// Taps the guide about twice a second until the progress reaches `until`, keeping every progress seen and
// whether the gold ever fell, and whether the pointing hand was ever seen tapping in its drawn form.
struct Tapper {
    testutil::GameRun& game;
    // Gains an entry when progress differs from the last one, so a step that came back would be
    // listed twice. The exact list 1 to 6 thus proves that no step was seen skipped or repeated.
    std::vector<int> seen{};
    bool goldFell = false;
    bool handTapped = false;
    // The gold on reaching progress 5, the base from which the task's reward is measured.
    save::BigInteger goldAtTask = 0;

    // The panel and its hand come and go during the opening, so each lookup accepts null and the
    // method just waits for a later look.
    void watchHand() {
        auto* panel = ui::UIMgr::GetUI<guidance::NoviceGuidePanel>();
        engine::GameObject* hand = panel ? panel->HandSpine_obj : nullptr;
        if (!hand || !hand->activeInHierarchy()) return;
        auto* skeleton = hand->GetComponent<engine::SkeletonGraphic>();
        auto entry = skeleton ? skeleton->GetCurrent(0) : nullptr;
        engine::Transform* pointer = hand->transform().FindDeep("Pointer");
        auto* picture = pointer ? pointer->gameObject().GetComponent<engine::Image>() : nullptr;
        // Once true it stays true. All parts must hold in the same look: a looping tap on track 0,
        // the hand picture on the pointer, and a ripple.
        handTapped = handTapped || (entry && entry->animationName == "tap" && entry->loop && picture &&
                                    picture->Icon() == "guide_hand" && hand->transform().FindDeep("Ripple"));
    }
    void watch() {
        watchHand();
        const int p = progress();
        if (seen.empty() || seen.back() != p) {
            seen.push_back(p);
            if (p == 5) goldAtTask = PlayerDataMgr::GetGold(-1);
        }
    }
    // Returns whether progress reached the wanted step in time. Each round is at most half a
    // second of game time, so the default of 400 allows 800 rounds.
    bool run(int until, double maxSeconds = 400) {
        save::BigInteger last = PlayerDataMgr::GetGold(-1);
        for (double t = 0; t < maxSeconds && progress() != until; t += 0.5) {
            // The stop condition doubles as the sampler, so steps and gold are looked at during
            // the half second and not just at its end.
            game.Run(0.5, [&] {
                watch();
                const save::BigInteger now = PlayerDataMgr::GetGold(-1);
                // Compares with the previous sample, not with the start, so a later gain cannot
                // hide a payment: 500, 450, 738 counts as a fall though it ends higher.
                goldFell = goldFell || now < last;
                last = now;
                return progress() == until;
            });
            // No tap once the step is reached, since it would already act on what follows.
            if (progress() != until) game.TapGuide();
            // The tap may itself have moved progress, so it is looked at again before more time
            // passes.
            watch();
        }
        return progress() == until;
    }
};

TEST(Opening, ANewPlayerTapsThroughTheChapterOneOpening) {
    testutil::TempDir dir;
    testutil::GameRun game(dir);
    ASSERT_TRUE(game.RunUntilScene("Capter_1"));
    game.Run(1);
    EXPECT_EQ(progress(), 1) << "the welcome starts on its own";
    // Nobody taps: the opening holds the campus, no student comes and nothing is saved.
    game.Run(70);
    EXPECT_EQ(progress(), 1);
    EXPECT_EQ(logged(game, "comes in"), 0);
    // Shows that a save did come due during the wait and was refused. Without it, the absence of a
    // save could just mean that the timer had not run out.
    EXPECT_GE(logged(game, "main save held back"), 1);

    Tapper tapper{game};
    ASSERT_TRUE(tapper.run(6)) << "stuck at progress " << progress();
    EXPECT_EQ(tapper.seen, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_FALSE(tapper.goldFell) << "the opening's upgrades are free";
    EXPECT_TRUE(tapper.handTapped) << "the guide's hand points at its targets with its drawn tap";
    // A lower bound, because other income since progress 5 would add to the difference.
    EXPECT_GE(PlayerDataMgr::GetGold(-1) - tapper.goldAtTask, save::BigInteger(288))
        << "task 1 pays 288 gold";
    EXPECT_EQ(PlayerDataMgr::GetInprogressTaskID(-1), 2);
    for (const char* guide : {"guide_1", "guide_2", "guide_3"}) EXPECT_EQ(logged(game, guide), 1) << guide;
    EXPECT_LE(logged(game, "comes in"), 3) << "only the guide students come during the opening";
    EXPECT_EQ(logged(game, "点击升级教室1"), 1)
        << "the classroom step goes through the classroom upgrade panel";

    save::Chapter* c = PlayerDataMgr::GetChapter(1);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->classRoomSaveDic.at(1).classRoomLev, 2);
    EXPECT_EQ(c->cashCheckSaveDic.at(1).cashCheckItemList.at(0).serverTimeLev, 2);
    EXPECT_FALSE(guidance::NoviceGuideMgr::isBeginGuide);

    // A save made past the opening without playing it holds the same rooms, stars, flags and task.
    struct Left {
        // The parts of a save that the tapped and the skipped opening must agree on. The defaulted
        // comparison covers every field, so a field added here is compared without further code.
        int classLevel, seats, deskLevel, stars, task;
        save::GuideStep step;
        bool operator==(const Left&) const = default;
    };
    // Reads whichever save is current, so the same function serves the tapped save and the one
    // swapped in below.
    auto left = [] {
        save::Chapter* ch = PlayerDataMgr::GetChapter(1);
        return Left{ch->classRoomSaveDic.at(1).classRoomLev,
                    ch->classRoomSaveDic.at(1).unLockSitCount,
                    ch->cashCheckSaveDic.at(1).cashCheckItemList.at(0).serverTimeLev,
                    PlayerDataMgr::GetSchoolStar(1),
                    PlayerDataMgr::GetInprogressTaskID(1),
                    PlayerDataMgr::GetNowGuidePro()};
    };
    const Left tapped = left();
    {
        // The tapped save is set aside, not copied. PastOpening works on the current save, so a
        // new one takes its place, made with the same tables and game version.
        auto played = std::move(PlayerDataMgr::g_playerData);
        PlayerDataMgr::g_playerData = std::make_unique<save::PlayerData>(
            save::PlayerData::New(PlayerDataMgr::Tables(), PlayerDataMgr::Now(), played->gameVersion, 2));
        ASSERT_TRUE(guidance::PastOpening(1));
        EXPECT_TRUE(left() == tapped) << "save new --past-opening leaves what the taps leave";
        // The game goes on for another 300 seconds below and must do so on the save it was played
        // with.
        PlayerDataMgr::g_playerData = std::move(played);
    }

    const int savesBefore = logged(game, "main save at");
    game.Run(300);
    EXPECT_GT(logged(game, "main save at"), savesBefore) << "the timed save writes once the opening is over";
    // The opening itself allowed up to three arrivals, so a total above three means that students
    // came afterwards.
    EXPECT_GT(logged(game, "comes in"), 3) << "the spawner runs in free play";
}

TEST(Opening, QuitsDuringTheOpeningAndStartsAgainAtTheWelcome) {
    testutil::TempDir dir;
    testutil::GameRun game(dir);
    ASSERT_TRUE(game.RunUntilScene("Capter_1"));
    Tapper tapper{game};
    ASSERT_TRUE(tapper.run(3));
    // Saving is held back during the opening, so progress 3 is lost with the restart and the
    // welcome comes again.
    game.Restart();
    ASSERT_TRUE(game.RunUntilScene("Capter_1"));
    game.Run(1);
    EXPECT_EQ(progress(), 1);
    auto* panel = ui::UIMgr::GetUI<guidance::NoviceGuidePanel>();
    ASSERT_TRUE(panel);
    // Lets the line type out, as ShownText grows by a character at a time. At about 15 characters
    // a second, three seconds give some 45.
    game.Run(3);
    EXPECT_EQ(panel->ShownText(), LanguageMgr::GetTranstion(65, 3)) << "the welcome's first line";
}

// The first guide student walks in under an arrow that goes ten seconds later, wherever the student is by
// then.
TEST(Opening, TheFirstGuideStudentsArrowGoesTenSecondsAfterItCame) {
    testutil::TempDir dir;
    testutil::GameRun game(dir);
    ASSERT_TRUE(game.RunUntilScene("Capter_1"));
    auto* panel = ui::UIMgr::GetUI<guidance::NoviceGuidePanel>();
    ASSERT_TRUE(panel);
    // Searches anew on each call instead of keeping a pointer, because the arrow is expected to
    // disappear. It gives null while the panel has no host or the first student has not come. The
    // name is matched by its beginning, so a suffix does not matter.
    auto arrow = [&]() -> engine::Transform* {
        guidance::GameBeginGuide* host = panel->Guide_GameBegin;
        world::AILogic* first = host ? host->FirstAi : nullptr;
        if (!first) return nullptr;
        for (int i = 0; i < first->transform().childCount(); ++i)
            if (first->transform().GetChild(i)->gameObject().name().rfind("guidearrow", 0) == 0)
                return first->transform().GetChild(i);
        return nullptr;
    };
    double waited = 0;
    // Steps of 0.1 s fix the arrow's arrival to within 0.1 s, which the checks below depend on.
    // Taps still come about twice a second, on every fifth step or so.
    for (; waited < 200 && !arrow(); waited += 0.1) {
        game.Run(0.1);
        if (!arrow() && int(waited * 10) % 5 == 0) game.TapGuide();
    }
    ASSERT_TRUE(arrow()) << "no arrow over the first guide student";
    // The arrow may already be up to 0.1 s old, so this looks at an age of 9.5 to 9.6 s, and the
    // next look comes at 10.5 to 10.6 s. The two stand on either side of the ten seconds.
    game.Run(9.5);
    EXPECT_TRUE(arrow()) << "the arrow went early";
    game.Run(1);
    EXPECT_FALSE(arrow()) << "the arrow is still there after ten seconds";
}

}  // namespace
