// The save manager's hand-over on a chapter scene, as the start-up wires it: an unfinished opening plays
// its tutorial, anything else goes on with the game.
#include <gtest/gtest.h>

#include <string>

#include "composition/Wiring.h"
#include "core/SaveMgr.h"
#include "engine/scene/World.h"
#include "save/PlayerDataMgr.h"

namespace {

using save::GuideStep;

// Loads a chapter scene once for each row of a table and compares the guide step left in the save
// with the step the row expects. The hooks are wired before the first scene arrives, since the
// hand-over is tested as the start-up connects it. Each row replaces the player data held by
// PlayerDataMgr, so no flag or step leaks from one row to the next, while the SaveMgr singleton
// stays the same throughout.
TEST(SaveHandOver, TheChapterSceneStartsTheOpeningThatTheSaveAsksFor) {
    core::WireFrameworkHooks();
    // Steps are compared per chapter: in chapter 1, step 5 goes back to start but 6 stays. In
    // chapter 2, step 9 becomes Guide_Chaper2_BeginGame only while chapter2Done is false, and
    // Guide_Null is left alone.
    struct Case {
        int chapter;
        GuideStep step;
        bool chapter2Done, chapter3Done;
        GuideStep after;
    } cases[] = {
        {1, GuideStep(5), false, false, GuideStep::start},
        {1, GuideStep(6), false, false, GuideStep(6)},
        {2, GuideStep(9), false, false, GuideStep::Guide_Chaper2_BeginGame},
        {2, GuideStep::Guide_Null, false, false, GuideStep::Guide_Null},
        {2, GuideStep(9), true, false, GuideStep(9)},
        {3, GuideStep(7), false, false, GuideStep::Guide_Chaper3_GameStart},
        {3, GuideStep(7), false, true, GuideStep(7)},
        {4, GuideStep(7), false, false, GuideStep(7)},
    };
    engine::World world;
    for (const Case& c : cases) {
        save::PlayerDataMgr::Reset();
        save::PlayerDataMgr::g_playerData = std::make_unique<save::PlayerData>();
        save::PlayerData& data = *save::PlayerDataMgr::g_playerData;
        data.curChapterID = c.chapter;
        // The subscript is there for its side effect: it gives the current chapter an entry.
        data.chapterDic[c.chapter];
        data.NoviceGuide.GuideProgres = c.step;
        data.NoviceGuide.Chaper2_BeginGame = c.chapter2Done;
        data.NoviceGuide.Chaper3_GameStart = c.chapter3Done;
        core::SaveMgr* mgr = core::SaveMgr::Instance();
        mgr->SceneManager_sceneLoaded("Capter_" + std::to_string(c.chapter));
        EXPECT_FALSE(mgr->m_isLoadingScene);
        EXPECT_EQ(data.NoviceGuide.GuideProgres, c.after) << c.chapter << " step " << int(c.step);
    }
    // "Loading" and "JumpScene" only mark the manager as outside a chapter.
    core::SaveMgr::Instance()->SceneManager_sceneLoaded("JumpScene");
    EXPECT_TRUE(core::SaveMgr::Instance()->m_isLoadingScene);
    // The player data is static, so it is dropped here before another test can see it.
    save::PlayerDataMgr::Reset();
}

}  // namespace
