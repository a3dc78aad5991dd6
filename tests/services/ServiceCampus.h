// Campus runs the service tests share: a game past its opening, taken into a chapter, with the gate sending
// no newcomers so that each test brings its own students.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "../core/GameRun.h"
#include "composition/GameMgr.h"
#include "save/PlayerDataMgr.h"
#include "world/AIGenerator.h"

namespace servicetest {

inline testutil::GameRun::Options PastTheOpening() {
    testutil::GameRun::Options options;
    options.afterStartUp = [] { save::PlayerDataMgr::SetNowGuidePro(save::GuideStep::Guide_ContinOver); };
    return options;
}

// Runs from the start (chapter 1's campus) into `chapter`'s campus.
inline void ToChapter(testutil::GameRun& run, int chapter, double maxSeconds = 30) {
    ASSERT_TRUE(run.RunUntilScene("Capter_1"));
    if (chapter == 1) return;
    core::GameMgr::Instance()->AddNewChapter(chapter);
    core::GameMgr::Instance()->LoadJumpScene(chapter);
    ASSERT_TRUE(run.RunUntilScene("Capter_" + std::to_string(chapter), maxSeconds));
}

// Lets the campus settle, then stops the gate.
inline void SettleWithoutNewcomers(testutil::GameRun& run, double seconds = 0.2) {
    run.Run(seconds);
    world::AIGenerator::Instance()->m_startGeneratorAI = false;
}

// A student from the spawner with nothing to do yet.
inline world::AILogic* NewStudent() {
    world::AILogic* ai = world::AIGenerator::Instance()->GeneraOneAI(world::AiInitMoveTaget::None, 1,
                                                                     world::FakeAi_ModelID::FakeData_CashCheck);
    EXPECT_NE(ai, nullptr);
    return ai;
}

}  // namespace servicetest
