// Which side guide starts, which waits, and what ends them, on a new save over the shipped tables.
#include <gtest/gtest.h>

#include "../save/RecordsFixture.h"
#include "guidance/tutorial/NoviceGuideMgr.h"
#include "tables/TableFamilies.h"
#include "ui/EffectMgr.h"

namespace {

using guidance::NoviceGuideMgr;
using save::GuideStep;
using save::PlayerDataMgr;
using ui::EffectMgr;

// Feeds triggers to NoviceGuideMgr without any panel or scene and reads the outcome from three
// places: the progress step in the save, the isBeginGuide flag, and the waiting queue kept in
// EffectMgr. A trigger comes in through ComputeGuideCond or through a gold gain, and
// TouchGuideOver ends the running guide and lets the next waiting one go on. The flag and the
// queue are statics that outlive a test, so SetUp resets them together with the step before a test
// begins.
class GuideQueueTest : public save::test::RecordsTest {
protected:
    void SetUp() override {
        RecordsTest::SetUp();
        NoviceGuideMgr::Install();
        NoviceGuideMgr::isBeginGuide = false;
        EffectMgr::UpRoomEffIng = false;
        EffectMgr::UpRoomEffOverAction.clear();
        PlayerDataMgr::SetNowGuidePro(GuideStep::Guide_ContinOver);
    }
    void TearDown() override {
        NoviceGuideMgr::isBeginGuide = false;
        EffectMgr::UpRoomEffOverAction.clear();
        RecordsTest::TearDown();
    }
    save::NoviceGuideSave& guide() { return data().NoviceGuide; }
    GuideStep step() { return PlayerDataMgr::GetNowGuidePro(); }
    // Hands back a copy, so a later call on the manager cannot change a value a test already
    // holds.
    std::deque<GuideStep> waiting() { return EffectMgr::UpRoomEffOverAction; }
    // Writes the gold straight into the record instead of going through SetGold, because a gain
    // through SetGold can itself start the classroom 2 guide.
    void rich() { data().chapterDic[1].new_gold = save::BigInteger("1000000000000"); }
};

TEST_F(GuideQueueTest, TwoTriggersAtOnceStartTheFirstAndQueueTheSecond) {
    rich();
    // Level 10 in classroom 1 and the gold from rich() make two guides due in one call. Classroom
    // 2 wins although the trigger names the admissions guide, which goes to the queue.
    data().chapterDic[1].classRoomSaveDic[1].classRoomLev = 10;
    NoviceGuideMgr::ComputeGuideCond(GuideStep::Guide_RecruitStudent);
    EXPECT_EQ(step(), GuideStep::Guide_BuideClassRoom2);
    EXPECT_TRUE(NoviceGuideMgr::isBeginGuide);
    EXPECT_EQ(waiting(), std::deque<GuideStep>{GuideStep::Guide_RecruitStudent});
    // Ending the running guide sets its flag and takes the next step off the queue, so progress
    // passes straight to the admissions guide with no free play between. The second ending finds
    // the queue empty and therefore returns to free play and drops isBeginGuide.
    NoviceGuideMgr::TouchGuideOver(GuideStep::Guide_BuideClassRoom2);
    EXPECT_TRUE(guide().buideClassRoom);
    EXPECT_EQ(step(), GuideStep::Guide_RecruitStudent) << "the waiting guide goes on at once";
    EXPECT_TRUE(waiting().empty());
    NoviceGuideMgr::TouchGuideOver(GuideStep::Guide_RecruitStudent);
    EXPECT_EQ(step(), GuideStep::Guide_ContinOver);
    EXPECT_FALSE(NoviceGuideMgr::isBeginGuide);
}

TEST_F(GuideQueueTest, WhatStartsWaitsOrDoesNothing) {
    struct Case {
        const char* what;
        // Runs on the newly set up save before the trigger. It may be left empty when the fresh
        // state is already the case.
        std::function<void(save::PlayerData&)> prepare;
        GuideStep trigger;
        GuideStep expectStep;
        std::deque<GuideStep> expectWaiting;
    };
    const std::vector<Case> cases = {
        {"classroom 3 opens during a sequence: the tech tree waits",
         [](auto&) { EffectMgr::UpRoomEffIng = true; },
         GuideStep::Guide_TechTree,
         GuideStep::Guide_ContinOver,
         {GuideStep::Guide_TechTree}},
        {"nothing runs: the tech tree starts", {}, GuideStep::Guide_TechTree, GuideStep::Guide_TechTree, {}},
        {"a guide runs: the promotion guide waits once",
         [](auto&) {
             // The flag alone marks a guide as running here; the step stays at free play, which is
             // why the expected step is Guide_ContinOver. The queue already holds the promotion
             // guide, so a second entry would show as a missing duplicate check.
             NoviceGuideMgr::isBeginGuide = true;
             EffectMgr::UpRoomEffOverAction = {GuideStep::Guide_Promote};
         },
         GuideStep::Guide_Promote,
         GuideStep::Guide_ContinOver,
         {GuideStep::Guide_Promote}},
        {"promotion room 1 at level 2: ends at once",
         [](auto& p) { p.chapterDic[1].promoteSaveDic[1].promoteLevel = 2; },
         GuideStep::Guide_Promote,
         GuideStep::Guide_ContinOver,
         {}},
        {"progress 20: nothing",
         [](auto&) { PlayerDataMgr::SetNowGuidePro(GuideStep::over); },
         GuideStep::Guide_TechTree,
         GuideStep::over,
         {}},
        {"flag set: nothing",
         [](auto& p) { p.NoviceGuide.TechTree = true; },
         GuideStep::Guide_TechTree,
         GuideStep::Guide_ContinOver,
         {}},
        {"one gold short: no classroom guide",
         [](auto& p) {
             // Takes the price from the table and stays one below it, so the case sits on the
             // boundary whatever the table holds: a price of 500 would give 499.
             p.chapterDic[1].new_gold =
                 save::BigInteger(ClassRoomBasic_DataBase::GetPropertyByIndex(1, 1)->CostGold) - 1;
         },
         GuideStep::Guide_BuideClassRoom2,
         GuideStep::Guide_ContinOver,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // gtest calls SetUp once per test, so the loop calls it again to keep one case's flags,
        // levels and queue out of the next.
        SetUp();
        // Calling an empty std::function throws, hence the test before the call.
        if (c.prepare) c.prepare(data());
        NoviceGuideMgr::ComputeGuideCond(c.trigger);
        EXPECT_EQ(step(), c.expectStep);
        EXPECT_EQ(waiting(), c.expectWaiting);
    }
    // Repeats the promotion case from the table, which has no column for the flag.
    SetUp();
    data().chapterDic[1].promoteSaveDic[1].promoteLevel = 2;
    NoviceGuideMgr::ComputeGuideCond(GuideStep::Guide_Promote);
    EXPECT_TRUE(guide().Promote) << "a met goal sets the flag without showing anything";
}

TEST_F(GuideQueueTest, AGoldGainStartsAGuideOnlyInFreePlay) {
    rich();
    // isBeginGuide stays false here, so it is the step alone that holds the gain back. The same
    // gain of 10 starts the classroom guide once the step is free play again.
    PlayerDataMgr::SetNowGuidePro(GuideStep::Guide_TechTree);  // a side guide runs
    PlayerDataMgr::SetGold(save::BigInteger(10), 1);
    EXPECT_EQ(step(), GuideStep::Guide_TechTree);
    EXPECT_TRUE(waiting().empty());
    PlayerDataMgr::SetNowGuidePro(GuideStep::Guide_ContinOver);
    PlayerDataMgr::SetGold(save::BigInteger(10), 1);
    EXPECT_EQ(step(), GuideStep::Guide_BuideClassRoom2);
}

TEST_F(GuideQueueTest, NineFlagsMakeProgressTwentyWithoutTheChapterFourGuide) {
    save::NoviceGuideSave& g = guide();
    g.buideClassRoom = g.RecruitStudent = g.TechTree = g.Promote = g.vending = true;
    g.Chaper2_BeginGame = g.Chaper2_BuildShop = g.Chaper3_GameStart = true;
    // Eight flags are set by hand above and this ending sets the ninth, which moves progress to
    // 20.
    NoviceGuideMgr::TouchGuideOver(GuideStep::Guide_Office);
    EXPECT_EQ(step(), GuideStep::over);
    EXPECT_FALSE(g.Chaper4_Teacher);
}

TEST_F(GuideQueueTest, ChapterTwoWithTwoShopsSetsTheShopFlagAndStartsNothing) {
    enter(2);
    data().curChapterID = 2;
    // Two default-made shop records are enough to meet the goal, so the guide is marked done
    // without being shown.
    data().chapterDic[2].shopRoomSaveDic[1] = {};
    data().chapterDic[2].shopRoomSaveDic[2] = {};
    NoviceGuideMgr::ComputeGuideCond(GuideStep::Guide_Chaper2_BuildShop);
    EXPECT_TRUE(guide().Chaper2_BuildShop);
    EXPECT_EQ(step(), GuideStep::Guide_ContinOver);
}

}  // namespace
