// The whole game on the chapter-1 campus: students come in through the gate at the spawn interval, queue
// at the reception, are served, take their lessons or queue at the classroom, and walk out again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "../core/GameRun.h"
#include "core/PoolMgr.h"
#include "services/CashCheckMgr.h"
#include "world/AIGenerator.h"
#include "world/AILogic.h"

namespace {

using testutil::GameRun;
using world::AILogic;

std::vector<AILogic*> Students() {
    std::vector<AILogic*> out;
    for (AILogic* ai : engine::FindObjectsOfType<AILogic>())
        if (ai->m_isInit) out.push_back(ai);
    return out;
}

// A save past the chapter-1 opening, so that the campus runs as it does for a player.
GameRun::Options PastTheOpening() {
    GameRun::Options options;
    options.afterStartUp = [] { save::PlayerDataMgr::SetNowGuidePro(save::GuideStep::Guide_ContinOver); };
    return options;
}

TEST(CampusFlow, StudentsQueueAtTheReceptionAreServedAndLeave) {
    testutil::TempDir dir;
    GameRun run(dir, PastTheOpening());
    ASSERT_TRUE(run.RunUntilScene("Capter_1"));
    run.Run(0.5);
    world::AIGenerator* spawner = world::AIGenerator::Instance();
    ASSERT_NE(spawner, nullptr);
    ASSERT_TRUE(spawner->m_startGeneratorAI);
    const float interval = spawner->m_recordGeneraAI_Time;
    ASSERT_GT(interval, 0.0f);
    services::CashCheckQueueLine* line = services::CashCheckMgr::GetQueueLine(1);
    ASSERT_NE(line, nullptr);

    // Every student that comes through the gate is seen by its object; a despawned one drops out.
    std::set<AILogic*> seen;
    int mostInLine = 0, served = 0, left = 0;
    std::set<AILogic*> inLineBefore;
    for (double t = 0; t < 240; t += GameRun::kFrame) {
        run.Frame();
        for (AILogic* ai : Students()) seen.insert(ai);
        mostInLine = std::max(mostInLine, line->GetQueueCount());
        std::set<AILogic*> inLine(line->inQueueAiList.begin(), line->inQueueAiList.end());
        for (AILogic* ai : inLineBefore)
            if (!inLine.count(ai)) ++served;
        inLineBefore = inLine;
        for (AILogic* ai : seen)
            if (!ai->m_isInit) ++left;
        std::erase_if(seen, [](AILogic* ai) { return !ai->m_isInit; });
    }
    EXPECT_GT(mostInLine, 1) << "the reception line never held more than one student";
    EXPECT_LE(mostInLine, 5);
    EXPECT_GT(served, 3);
    EXPECT_GT(left, 2) << "students did not walk out";
    for (const std::string& e : run.log().Errors())
        if (e.find("数据成功") == std::string::npos)
            ADD_FAILURE() << e;  // the save logs its success as an error

    if (const char* keep = std::getenv("QM_KEEP_CAMPUS_DATA")) {
        save::PlayerDataMgr::SaveData();
        save::SaveFileByThread::Flush();
        std::filesystem::copy(
            dir.path(), keep,
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    }
}

}  // namespace
