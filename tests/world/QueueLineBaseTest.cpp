// Queue lines: joining and the full line, the step forward 0.5 s apart, the head's countdown, the patience
// of the student at the fifth place, and the places a line reads.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <vector>

#include "LogCapture.h"
#include "core/GlobeFunction.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "save/PlayerDataMgr.h"
#include "tables/TableFamilies.h"
#include "world/AILogic.h"
#include "world/QueueLineBase.h"
#include "world/SimpleNavigate.h"

namespace {

using glm::vec3;
using world::AILogic;

// A line that notes what the facility would be told.
class TestLine : public world::QueueLineBase {
public:
    int queueOuts = 0;
    std::vector<AILogic*> timedOut;
    void CD_QueueOut() override { ++queueOuts; }
    void OnAiTimeOut(AILogic& student) override { timedOut.push_back(&student); }
};

class QueueLine : public ::testing::Test {
protected:
    void SetUp() override {
        save::PlayerDataMgr::g_playerData = std::make_unique<save::PlayerData>();
        save::PlayerDataMgr::g_playerData->curChapterID = 1;
        save::PlayerDataMgr::g_playerData->chapterDic[1];
        AppConst_Data::DataArray.AIPatience = 3;
        core::GlobeFunction::isOpenHangPanel = true;  // no idle slow-down without the tables' idle time
        engine::GameObject* o = engine::GameObject::Create("QueueLine");
        for (int i = 0; i < 5; ++i)
            engine::GameObject::Create("Pos_" + std::to_string(i), &o->transform())
                ->transform()
                .SetPosition({float(i), 0, 0});
        engine::GameObject::Create("LineCheck", &o->transform())->transform().SetPosition({6, 0, 0});
        line = o->AddComponent<TestLine>();
        line->Init();
        world.Step(dt);
    }
    void TearDown() override {
        AppConst_Data::DataArray.AIPatience = 0;
        core::GlobeFunction::isOpenHangPanel = false;
        save::PlayerDataMgr::Reset();
    }
    AILogic* NewStudent(vec3 at = {8, 0, 0}) {
        engine::GameObject* s = engine::GameObject::Create("Student_" + std::to_string(students.size()));
        s->AddComponent<world::SimpleNavigate>();
        AILogic* ai = s->AddComponent<AILogic>();
        engine::GameObject* model = engine::GameObject::Create("Model", &s->transform());
        ai->Init(10000, &model->transform(), world::AiInitMoveTaget::None);
        s->transform().SetPosition(at);
        students.push_back(ai);
        return ai;
    }
    void Run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += dt) world.Step(dt);
    }
    vec3 Pos(AILogic* ai) const { return ai->transform().position(); }
    std::int64_t InLine() { return core::GlobeFunction::Instance()->GetAllOfStudentInLine(); }

    static constexpr double dt = 0.05;
    testutil::LogCapture log;
    engine::World world;
    TestLine* line = nullptr;
    std::vector<AILogic*> students;
};

TEST_F(QueueLine, ReadsItsPlacesAndClampsThem) {
    ASSERT_GE(line->QueuePosArray.size(), 5u);
    EXPECT_EQ(line->GetLineCheckPoint(), vec3(6, 0, 0));
    EXPECT_EQ(line->GetQueuePos(7), vec3(4, 0, 0));
    EXPECT_EQ(line->GetQueuePos(-1), vec3(0, 0, 0));

    engine::GameObject* bare = engine::GameObject::Create("Bare");
    engine::GameObject::Create("P", &bare->transform())->transform().SetPosition({3, 0, 3});
    auto* other = bare->AddComponent<world::QueueLineBase>();
    other->Init();
    EXPECT_EQ(other->GetLineCheckPoint(), vec3(0.0f))
        << "a line without \"LineCheck\" sends newcomers to zero";
}

// Newcomers walk over the line-check point to the next place; a sixth is refused and the line is unchanged.
TEST_F(QueueLine, NewcomersTakeTheNextPlaceAndAFullLineRefuses) {
    const std::int64_t before = InLine();
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(line->JoinQueue(*NewStudent()));
    EXPECT_TRUE(line->IsCurLineQueueFull());
    EXPECT_EQ(InLine() - before, 5);
    AILogic* sixth = NewStudent();
    EXPECT_FALSE(line->JoinQueue(*sixth));
    EXPECT_EQ(line->GetQueueCount(), 5);
    EXPECT_EQ(sixth->GetQueueIndex(), -1);
    Run(10);
    for (int i = 0; i < 5; ++i) {
        EXPECT_LT(glm::distance(Pos(students[i]), vec3(float(i), 0, 0)), 0.11f) << i;
        EXPECT_TRUE(students[i]->IsPassLineCheck());
        EXPECT_EQ(students[i]->_aiActionState, world::AiActionState::Idle);
    }
    // Reaching the fifth place through the line check starts no patience.
    EXPECT_FALSE(students[4]->StartCountQueueLineTime);
}

// The head leaves: the others move up one by one, 0.5 s apart, the first 0.5 s after the start.
TEST_F(QueueLine, TheLineStepsForwardHalfASecondApart) {
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(line->PlaceInLine(*NewStudent()));
    world.Step(dt);
    const std::int64_t before = InLine();
    line->HeadLeaves(*students[0]);
    EXPECT_EQ(line->GetQueueCount(), 4);
    EXPECT_EQ(InLine() - before, -1);
    auto moving = [&](int k) { return students[k]->simpleNavigate->IsMoving(); };
    Run(0.45);
    EXPECT_FALSE(moving(1));
    Run(0.1);
    EXPECT_TRUE(moving(1));
    EXPECT_FALSE(moving(2));
    Run(0.5);
    EXPECT_TRUE(moving(2));
    EXPECT_FALSE(moving(3));
    Run(5);
    for (int k = 1; k < 5; ++k)
        EXPECT_LT(glm::distance(Pos(students[k]), vec3(float(k - 1), 0, 0)), 0.11f) << k;
}

// The head's countdown: 5 s after StartCD the line is told once.
TEST_F(QueueLine, TheHeadCountdownEndsOnce) {
    line->m_isUseQueueLineCD = true;
    AILogic* head = NewStudent();
    ASSERT_TRUE(line->PlaceInLine(*head));
    EXPECT_EQ(head->GetQueueIndex(), -1);
    EXPECT_TRUE(line->m_isShowCD);
    Run(4.9);
    EXPECT_EQ(line->queueOuts, 0);
    Run(0.2);
    EXPECT_EQ(line->queueOuts, 1);
    Run(6);
    EXPECT_EQ(line->queueOuts, 1);
}

// A full line whose fifth student (queue index 4, sent there by a step forward) runs out of patience: it
// leaves the line and the facility sends it away. In a line of four its patience does not run down.
TEST_F(QueueLine, TheFifthStudentLosesPatienceOnlyInAFullLine) {
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(line->PlaceInLine(*NewStudent()));
    for (AILogic* ai : students) EXPECT_FALSE(ai->StartCountQueueLineTime);

    // Put a patient student at the fifth place of a full line by hand, as a step forward does.
    AILogic* fifth = line->inQueueAiList.back();
    fifth->SetQueueIndex(4);
    fifth->QueueLineTime = 3;
    fifth->StartCountQueueLineTime = true;
    Run(2.9);
    EXPECT_TRUE(line->timedOut.empty());
    Run(0.2);
    ASSERT_EQ(line->timedOut.size(), 1u);
    EXPECT_EQ(line->timedOut[0], fifth);
    EXPECT_EQ(line->GetQueueCount(), 4);
    EXPECT_FALSE(line->IsInLine(*fifth));

    AILogic* fourth = line->inQueueAiList.back();
    fourth->SetQueueIndex(4);
    fourth->QueueLineTime = 0.5f;
    fourth->StartCountQueueLineTime = true;
    Run(2);
    EXPECT_EQ(line->timedOut.size(), 1u) << "a line of four does not run the patience down";
    EXPECT_FLOAT_EQ(fourth->QueueLineTime, 0.5f);
}

// Arrival after a step forward at place 4 starts the table's patience.
TEST_F(QueueLine, SteppingForwardToTheFifthPlaceStartsPatience) {
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(line->PlaceInLine(*NewStudent()));
    AILogic* last = students[4];
    // Without the countdown option the student keeps the index it got when it joined: 4.
    line->ReMoveAiToQueue(*students[0]);
    line->inQueueAiList.insert(line->inQueueAiList.begin(), students[0]);
    line->m_curQueueCount = 5;
    engine::Routine r = line->LateMoveInNext(4);
    line->StartCoroutine(std::move(r));
    Run(3);
    EXPECT_TRUE(last->StartCountQueueLineTime);
    EXPECT_NEAR(last->QueueLineTime, 3 - 2.5, 0.2);
    Run(1);
    ASSERT_EQ(line->timedOut.size(), 1u);
    EXPECT_EQ(line->timedOut[0], last);
}

// The base time-out: out of the line, the student leaves the campus; a scene without the first leg's route
// sends it straight on to the exit rather than leave it standing where it waited.
TEST_F(QueueLine, TheBaseTimeOutLeavesEvenWithoutTheFirstLeg) {
    engine::GameObject* o = engine::GameObject::Create("BaseLine");
    for (int i = 0; i < 5; ++i)
        engine::GameObject::Create("Pos_" + std::to_string(i), &o->transform())
            ->transform()
            .SetPosition({float(i), 0, 3});
    auto* base = o->AddComponent<world::QueueLineBase>();
    base->Init();
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(base->PlaceInLine(*NewStudent()));
    AILogic* fifth = base->inQueueAiList.back();
    fifth->QueueLineTime = 0.2f;
    fifth->StartCountQueueLineTime = true;
    Run(0.5);
    EXPECT_FALSE(base->IsInLine(*fifth));
    Run(1);
    EXPECT_FALSE(fifth->m_isInit) << "the student never left";
}

}  // namespace
