// A student's reactions on the chapter-1 campus: the lost count, one text bubble per situation on the whole
// campus, the evaluations and praise they leave, the bubble going down with the student, and a student
// whom no route leads out.
#include <gtest/gtest.h>

#include "../core/GameRun.h"
#include "../core/ScriptedRandom.h"
#include "classrooms/ClassRoomMgr.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "living/LiveRoomMgr.h"
#include "tables/LanguageMgr.h"
#include "ui/ScreenToWorldMgr.h"
#include "world/AIGenerator.h"
#include "world/AILogic.h"
#include "world/BubbleUI.h"

namespace {

using testutil::GameRun;
using world::AILogic;
using world::E_BubbleSituation;

class Reactions : public ::testing::Test {
protected:
    void SetUp() override {
        GameRun::Options options;
        options.afterStartUp = [] { save::PlayerDataMgr::SetNowGuidePro(save::GuideStep::Guide_ContinOver); };
        run = std::make_unique<GameRun>(dir, options);
        ASSERT_TRUE(run->RunUntilScene("Capter_1"));
        run->Run(0.5);
        spawner = world::AIGenerator::Instance();
        ASSERT_NE(spawner, nullptr);
        spawner->SetDonGenAi();  // only the students of the test
        core::SetRand(&draws);   // every roll passes
    }
    void TearDown() override {
        core::SetRand(nullptr);
        living::LiveRoomMgr::fixAiLostBagHook = nullptr;
        run.reset();
    }
    AILogic* Student() {
        AILogic* ai =
            spawner->GeneraOneAI(world::AiInitMoveTaget::None, 1, world::FakeAi_ModelID::FakeData_CashCheck);
        EXPECT_NE(ai, nullptr);
        return ai;
    }
    bool Shown(E_BubbleSituation s) {
        auto& shared = core::GlobeFunction::Instance()->BubbleShowDict;
        auto it = shared.find(int(s));
        return it != shared.end() && it->second;
    }
    size_t Evaluations() { return run->data().chapterDic[1].PriseShowList.size(); }

    testutil::TempDir dir;
    std::unique_ptr<GameRun> run;
    world::AIGenerator* spawner = nullptr;
    ScriptedRandom draws{{0}};
};

// Two students out of patience at the reception within 5 s: the first shows the text and leaves an
// evaluation, the second only an emoji; both count as lost. The bubbles go down after 5 s.
TEST_F(Reactions, OneTextBubbleOfASituationAtATime) {
    AILogic* first = Student();
    AILogic* second = Student();
    const auto lost = core::GlobeFunction::Instance()->GetALLossStudent();
    const size_t evaluations = Evaluations();
    first->ShowBubbleBox(E_BubbleSituation::E_CashCheck_TimeOut, -1);
    EXPECT_TRUE(first->isShowwing);
    EXPECT_TRUE(Shown(E_BubbleSituation::E_CashCheck_TimeOut));
    EXPECT_EQ(Evaluations(), evaluations + 1);
    second->ShowBubbleBox(E_BubbleSituation::E_CashCheck_TimeOut, -1);
    EXPECT_TRUE(second->isShowwing);
    EXPECT_EQ(Evaluations(), evaluations + 1) << "an emoji bubble records nothing";
    EXPECT_EQ(core::GlobeFunction::Instance()->GetALLossStudent() - lost, 2);
    ASSERT_NE(first->shownBubble, nullptr);
    EXPECT_TRUE(first->shownBubble->gameObject().activeInHierarchy());
    // The words are on a card in the interface's second follow layer, over the student.
    auto* bubble = first->shownBubble->gameObject().GetComponent<world::BubbleUI>();
    ASSERT_NE(bubble, nullptr);
    engine::GameObject* card = bubble->label();
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->activeInHierarchy());
    auto* layers = ui::ScreenToWorldMgr::Instance();
    ASSERT_NE(layers, nullptr);
    EXPECT_EQ(card->transform().parent(), layers->FollowParentTrans_2);
    auto* words = card->GetComponentInChildren<engine::Text>(true);
    ASSERT_NE(words, nullptr);
    EXPECT_FALSE(bubble->shownText().empty());
    EXPECT_NE(bubble->shownText(), LanguageMgr::kError);
    EXPECT_NE(words->text().find(bubble->shownText()), std::string::npos) << words->text();
    run->Frame();
    auto* rect = card->GetComponent<engine::RectTransform>();
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->anchoredPosition(), layers->GetUILocalPostion(first->shownBubble->position()));
    run->Run(5.2);
    EXPECT_FALSE(card->activeInHierarchy()) << "the card goes with its bubble";
    EXPECT_FALSE(first->isShowwing);
    EXPECT_FALSE(second->isShowwing);
    EXPECT_FALSE(Shown(E_BubbleSituation::E_CashCheck_TimeOut));
}

// With the dialogue display off a success still praises classroom 1 and leaves a praising evaluation, but
// no bubble shows and the student's flag stays clear, so its next reaction is not swallowed.
TEST_F(Reactions, NothingShownSetsNoFlag) {
    save::PlayerDataMgr::SetDialogueDisplay(false);
    AILogic* ai = Student();
    save::ClassRoomSave* room = save::PlayerDataMgr::GetClassRoomData(1);
    ASSERT_NE(room, nullptr);
    const auto praise = room->PraiseNum;
    const size_t evaluations = Evaluations();
    ai->ShowBubbleBox(E_BubbleSituation::E_Class_StudySuc, 1);
    EXPECT_EQ(room->PraiseNum, praise + 1);
    ASSERT_EQ(Evaluations(), evaluations + 1);
    EXPECT_EQ(run->data().chapterDic[1].PriseShowList.back()[1], 1) << "a praising evaluation";
    EXPECT_FALSE(ai->isShowwing);
    EXPECT_FALSE(Shown(E_BubbleSituation::E_Class_StudySuc));
    ai->ShowBubbleBox(E_BubbleSituation::E_Class_StudySuc, 1);
    EXPECT_EQ(room->PraiseNum, praise + 2);
}

// A student disabled while its bubble is up (a pool clean-up) takes it down: its flag and the situation's
// entry clear, and the next student of that situation gets the text bubble again. Init clears the flag too.
TEST_F(Reactions, TheBubbleGoesDownWithTheStudent) {
    AILogic* ai = Student();
    ai->ShowBubbleBox(E_BubbleSituation::E_Class_Full, 2);
    ASSERT_TRUE(ai->isShowwing);
    engine::Transform* bubble = ai->shownBubble;
    ai->gameObject().SetActive(false);
    EXPECT_FALSE(ai->isShowwing);
    EXPECT_FALSE(Shown(E_BubbleSituation::E_Class_Full));
    EXPECT_FALSE(bubble->gameObject().activeSelf()) << "the bubble went back to its pool";
    AILogic* next = Student();
    const size_t evaluations = Evaluations();
    next->ShowBubbleBox(E_BubbleSituation::E_Class_Full, 2);
    EXPECT_TRUE(Shown(E_BubbleSituation::E_Class_Full));
    EXPECT_EQ(Evaluations(), evaluations + 1);
    next->Init(10000, next->GetMoldeTrans(), world::AiInitMoveTaget::None);
    EXPECT_FALSE(next->isShowwing);
    EXPECT_FALSE(Shown(E_BubbleSituation::E_Class_Full));
}

// Chapter 1 has no way out of a classroom above slot 8: the student gives its dormitory bed back and leaves
// by the first exit instead of standing there for ever.
TEST_F(Reactions, AStudentWithNoWayOutLeavesByTheFirstExit) {
    AILogic* ai = Student();
    ai->transform().SetPosition(spawner->SpawnPointTrans->position());
    ai->SetTargetLiveRoomID(2);
    ai->SetHaveLiveRoomBag(true);
    int freed = 0;
    living::LiveRoomMgr::fixAiLostBagHook = [&](int room, AILogic*) { freed += room == 2; };
    ai->MoveBackToDestroyPosFromClass(ai, 9);
    EXPECT_EQ(freed, 1);
    EXPECT_FALSE(ai->GetHaveLiveRoomBag());
    run->Run(120, [&] { return !ai->m_isInit; });
    EXPECT_FALSE(ai->m_isInit) << "the student never reached the despawn point";
    EXPECT_EQ(freed, 1);
    EXPECT_EQ(run->log().ErrorsWith("有包裹"), 0);
}

// A lesson that ends in success pays the classroom's tuition once: the gold rises by the tuition, not to
// twice the purse.
TEST_F(Reactions, ASuccessfulLessonPaysItsTuitionOnce) {
    classrooms::ClassRoom* room = classrooms::ClassRoomMgr::FindClassRoom(1);
    ASSERT_NE(room, nullptr);
    AILogic* ai = Student();
    const save::BigInteger before = save::PlayerDataMgr::GetGold();
    const save::BigInteger tuition = save::PlayerDataMgr::GetClassRoomTuition(1, room->m_classRoomID);
    ASSERT_GT(tuition, 0);
    room->LeaveSit(ai, nullptr);
    ASSERT_TRUE(ai->GetStudySuccess()) << "every roll passes";
    EXPECT_EQ(save::PlayerDataMgr::GetGold(), before + tuition);
}

}  // namespace
