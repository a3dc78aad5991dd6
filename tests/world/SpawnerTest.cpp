// The spawner on the chapter-1 campus: the flow at its interval, no flow at all for a rate of about zero,
// and the chapter-4 waves from alternating sides.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <set>
#include <vector>

#include "../core/GameRun.h"
#include "../core/ScriptedRandom.h"
#include "services/CashCheckMgr.h"
#include "world/AIGenerator.h"
#include "world/AILogic.h"

namespace {

using testutil::GameRun;
using world::AILogic;

class Spawner : public ::testing::Test {
protected:
    void SetUp() override {
        GameRun::Options options;
        options.afterStartUp = [] { save::PlayerDataMgr::SetNowGuidePro(save::GuideStep::Guide_ContinOver); };
        run = std::make_unique<GameRun>(dir, options);
        ASSERT_TRUE(run->RunUntilScene("Capter_1"));
        run->Run(0.5);
        spawner = world::AIGenerator::Instance();
        ASSERT_NE(spawner, nullptr);
        ASSERT_TRUE(spawner->m_startGeneratorAI);
        // Every new student of chapters 1 to 3 heads for the reception at once: that call is its arrival.
        services::CashCheckMgr::moveToCashCheckHook = [this](int, AILogic* ai) {
            arrivals.push_back(run->world().time());
            ai->ClearAllAiActions();
        };
    }
    void TearDown() override {
        services::CashCheckMgr::moveToCashCheckHook = nullptr;
        core::SetRand(nullptr);
        run.reset();
    }

    // Runs `seconds` and gives the game time, from now, at which each student turned initialised (a
    // pooled one may have lived before), with the side it came from.
    // `eachFrame` sees every frame with the number of students seen before it.
    std::vector<std::pair<double, bool>> NewStudents(double seconds,
                                                     const std::function<void(size_t)>& eachFrame = {}) {
        std::vector<std::pair<double, bool>> seen;
        std::set<AILogic*> before;
        for (AILogic* ai : engine::FindObjectsOfType<AILogic>())
            if (ai->m_isInit) before.insert(ai);
        const double start = run->world().time();
        while (run->world().time() - start < seconds) {
            run->Frame();
            if (eachFrame) eachFrame(seen.size());
            std::set<AILogic*> now;
            for (AILogic* ai : engine::FindObjectsOfType<AILogic>())
                if (ai->m_isInit) now.insert(ai);
            for (AILogic* ai : now)
                if (!before.count(ai)) seen.emplace_back(run->world().time() - start, ai->spawnSide);
            before = std::move(now);
        }
        return seen;
    }

    testutil::TempDir dir;
    std::unique_ptr<GameRun> run;
    world::AIGenerator* spawner = nullptr;
    std::vector<double> arrivals;
};

// A rate of about zero gives an interval of 0: nobody comes, rather than one student every frame; a later
// interval starts the flow again, one student at a time.
TEST_F(Spawner, AnIntervalOfAboutZeroBringsNobody) {
    spawner->SetAiGeneraTime(0);
    run->Run(10);
    EXPECT_TRUE(arrivals.empty()) << arrivals.size() << " students in 10 s";

    spawner->SetAiGeneraTime(3);
    const double start = run->world().time();
    run->Run(10);
    ASSERT_GE(arrivals.size(), 3u);
    EXPECT_LE(arrivals.size(), 4u);
    EXPECT_LT(arrivals[0] - start, 0.1) << "the waiting countdown was already run out";
    EXPECT_NEAR(arrivals[1] - arrivals[0], 3, 2 * GameRun::kFrame);
}

// A frame that runs the countdown past zero lends the rest to the next one: the flow keeps its interval at
// the headless game's coarse frame as at the window's, where rounding each interval up to whole frames
// would let in 27 students in a minute instead of 30.
TEST_F(Spawner, TheFlowKeepsItsIntervalWhateverTheFrameLength) {
    for (double frame : {GameRun::kFrame, 9 * GameRun::kFrame}) {
        spawner->SetAiGeneraTime(2.01);
        arrivals.clear();
        const double start = run->world().time();
        while (run->world().time() - start < 60 - 1e-9) run->world().Step(frame);
        EXPECT_GE(arrivals.size(), 29u) << "frame " << frame;
        EXPECT_LE(arrivals.size(), 31u) << "frame " << frame;
    }
}

// Chapter 4 at 12 students a minute: four waves of exactly three, 15 s apart; the first 1.1 s after the
// spawner starts counting and from the left, the next from the right; the students of a wave come 0.5 s
// apart, and the side's particle shows from just before the wave until 0.5 s after its last student.
TEST_F(Spawner, ChapterFourWavesAlternateSides) {
    run->data().curChapterID = 4;
    core::GlobeFunction::chapter4Wizards.AddwizardIDtOArray(std::array<int, 1>{10000});
    spawner->curInterRev_Chapter4 = 12;
    spawner->m_genNum = 4;
    spawner->m_recordGeneraAI_Time = 15;
    spawner->isInit = true;
    spawner->LeftOfRight_Chapter4 = false;
    ASSERT_NE(spawner->LeftSpawnParticObj, nullptr);
    ASSERT_NE(spawner->RightSpawnParticObj, nullptr);

    bool leftShownBeforeFirst = false;
    const auto seen = NewStudents(19, [&](size_t before) {
        if (before == 0 && spawner->LeftSpawnParticObj->activeSelf()) leftShownBeforeFirst = true;
    });
    core::GlobeFunction::chapter4Wizards = {};
    ASSERT_EQ(seen.size(), 6u);
    EXPECT_TRUE(leftShownBeforeFirst);
    EXPECT_NEAR(seen[0].first, 1.1, 2 * GameRun::kFrame);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(seen[i].second) << i;
        EXPECT_FALSE(seen[3 + i].second) << i;
        EXPECT_NEAR(seen[i].first - seen[0].first, 0.5 * i, 2 * GameRun::kFrame) << i;
        EXPECT_NEAR(seen[3 + i].first - seen[0].first, 15 + 0.5 * i, 3 * GameRun::kFrame) << i;
    }
    EXPECT_FALSE(spawner->LeftSpawnParticObj->activeSelf()) << "the left side's particle stayed on";
    EXPECT_FALSE(spawner->RightSpawnParticObj->activeSelf());
}

// A recruit event with three students left: the flying horse lets them off 1.5 s apart, and each one
// counts as delivered.
TEST_F(Spawner, TheFlyingHorseReleasesItsRecruitsInTurn) {
    save::TouchAdSave& recruit =
        save::PlayerDataMgr::GetChapter(-1)->touchAdSave[save::TouchAdType::T_recruitStuden];
    recruit.surplusConsumersCount = 3;
    spawner->SetDonGenAi();
    spawner->StartCoroutine(spawner->GeneraFlyHorseAi());
    const auto seen = NewStudents(6);
    ASSERT_EQ(seen.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(seen[i].first, 1.5 * (i + 1), 2 * GameRun::kFrame) << i;
    EXPECT_EQ(recruit.surplusConsumersCount, 0);
}

// A recruit whose model cannot be loaded never stands on the campus, so the event keeps it to deliver.
TEST_F(Spawner, ARecruitThatCannotBeMadeStaysOwed) {
    run->data().curChapterID = 4;
    run->data().chapterDic[4];
    core::GlobeFunction::chapter4Wizards.AddwizardIDtOArray(std::array<int, 1>{99999});  // no such model
    save::TouchAdSave& recruit =
        save::PlayerDataMgr::GetChapter(-1)->touchAdSave[save::TouchAdType::T_recruitStuden];
    recruit.surplusConsumersCount = 3;
    spawner->SetDonGenAi();
    spawner->StartCoroutine(spawner->GeneraFlyHorseAi());
    const auto seen = NewStudents(4);
    core::GlobeFunction::chapter4Wizards = {};
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(recruit.surplusConsumersCount, 3);
}

}  // namespace

// The third campus's first classrooms get the changed student, whose template is its own and who has no
// magician row: made without a table miss, wearing that template. A magician of the table still takes its
// model from the row.
TEST_F(Spawner, TheThirdCampusChangedStudentNeedsNoMagicianRow) {
    run->data().curChapterID = 3;
    run->data().chapterDic[3];
    spawner->SetDonGenAi();
    run->log().Clear();
    AILogic* changed =
        spawner->GeneraOneAI(world::AiInitMoveTaget::None, 1, world::FakeAi_ModelID::FakeData_ClassRoom);
    ASSERT_NE(changed, nullptr);
    EXPECT_EQ(changed->m_modelID, 10031);
    ASSERT_GT(changed->transform().childCount(), 0);
    bool wearsItsOwn = false;
    for (int i = 0; i < changed->transform().childCount(); ++i)
        wearsItsOwn = wearsItsOwn ||
                      changed->transform().GetChild(i)->gameObject().name().rfind("Student-10031", 0) == 0;
    EXPECT_TRUE(wearsItsOwn);
    AILogic* magician =
        spawner->GeneraOneAI(world::AiInitMoveTaget::None, 6, world::FakeAi_ModelID::FakeData_ClassRoom);
    ASSERT_NE(magician, nullptr);
    EXPECT_EQ(magician->m_modelID, 10011);
    EXPECT_EQ(run->log().Errors(), std::vector<std::string>{});
}
