// The task chain on a new save over the shipped tables: every condition met and unmet with its bar, the
// rebuild and the move from the old saved list, and the claim with its analytics.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../save/RecordsFixture.h"
#include "LogCapture.h"
#include "guidance/tasks/TaskDecideCheck.h"
#include "guidance/tasks/TaskManager.h"
#include "guidance/tasks/TaskSystemPanel.h"

namespace {

using guidance::TaskDecideCheck;
using guidance::TaskManager;
using save::E_TaskStatue;
using save::PlayerDataMgr;
using save::RoomState;

// Counts the Error lines that contain `part`; each match adds 1 through the bool. A count, unlike
// HasError, can show that a message was logged once and not again on the next poll.
int errorsWith(const testutil::LogCapture& log, const std::string& part) {
    int n = 0;
    for (const auto& l : log.lines)
        n += l.level == engine::log::Level::Error && l.text.find(part) != std::string::npos;
    return n;
}

class TaskChainTest : public save::test::RecordsTest {
protected:
    // Looks chapter 1 up anew on each call, so no reference to it is kept across the repeated
    // SetUp() calls below.
    save::Chapter& one() { return data().chapterDic[1]; }
};

// One condition with the two save states around its threshold. `met` is applied on top of whatever
// `unmet` left, not on a fresh save, so it has to change just what is still lacking.
struct CheckCase {
    int id;
    std::vector<int> values;
    std::function<void(save::Chapter&)> unmet;  // from the new save; may be empty
    // Also gets the player's data, because condition 10 reads a record kept there and not in a
    // chapter.
    std::function<void(save::Chapter&, save::PlayerData&)> met;
    // The bar's value before and after, and its full length. The target is compared in the unmet
    // state, so it must be right before the condition holds.
    double barUnmet, barMet, target;
};

// A template because the room dictionaries hold different record types that share a roomState
// field. A missing key is created by the indexing.
template <class Dict>
void openRoom(Dict& d, int key) {
    d[key].roomState = RoomState::Open;
}

TEST_F(TaskChainTest, EveryConditionIsFalseThenTrueAndSetsItsBar) {
    // Fills a whole shop record. Slot and kind are separate: condition 25 asks for kind 3, stays
    // false with kind 2 in slot 1, and turns true with kind 3 in slot 2, so the match is on the
    // kind.
    auto shop = [](save::Chapter& c, int slot, int kind, int level, int service, int clerk) {
        save::ShopRoomSave& s = c.shopRoomSaveDic[slot];
        s.roomState = RoomState::Open;
        s.shopRoomID = kind;
        s.level = level;
        s.serviceLv = service;
        s.ClerkLv = clerk;
    };
    const std::vector<CheckCase> cases = {
        {1,
         {1, 0, 0},
         [](auto& c) { c.classRoomSaveDic[1].roomState = RoomState::WaitOpen; },
         [](auto& c, auto&) { c.classRoomSaveDic[1].roomState = RoomState::Open; },
         0,
         1,
         1},
        {2,
         {1, 0, 0},
         [](auto& c) { c.classRoomSaveDic[2].classRoomLev = 5; },  // not open: does not count
         [](auto& c, auto&) { c.classRoomSaveDic[1].classRoomLev = 2; },
         0,
         1,
         1},
        {3,
         {1, 0, 0},
         {},
         [](auto& c, auto&) { c.cashCheckSaveDic[1].cashCheckItemList[0].serverTimeLev = 2; },
         0,
         1,
         1},
        {4, {2, 0, 0}, {}, [](auto&, auto&) { PlayerDataMgr::SetUpSchoolConceptGrade(-1); }, 0, 1, 1},
        {5,
         {9, 0, 0},
         {},
         [](auto& c, auto&) { c.classRoomSaveDic[8] = save::ClassRoomSave(9, RoomState::Open); },
         0,
         1,
         1},
        {6, {1, 5, 0}, {}, [](auto& c, auto&) { c.classRoomSaveDic[1].classRoomLev = 5; }, 1, 5, 5},
        {7,
         {1, 3, 0},
         [](auto& c) { c.classRoomSaveDic[1].classRoomServerTimeLev = 2; },
         [](auto& c, auto&) { c.classRoomSaveDic[1].classRoomServerTimeLev = 3; },
         2,
         3,
         3},
        {8,
         {3, 0, 0},
         {},
         [](auto&, auto&) {
             // Two raises take the bar from 1 to 3, the target. Condition 4 above needs a single
             // raise, to grade 2.
             PlayerDataMgr::SetUpSchoolConceptGrade(-1);
             PlayerDataMgr::SetUpSchoolConceptGrade(-1);
         },
         1,
         3,
         3},
        {9,
         {1, 4, 0},
         [](auto& c) { c.classRoomSaveDic[1].unLockSitCount = 3; },
         [](auto& c, auto&) { c.classRoomSaveDic[1].unLockSitCount = 4; },
         3,
         4,
         4},
        {10, {10005, 2, 0}, {}, [](auto&, auto& p) { p.haveWizardGuideDic[10005].NumCount = 2; }, 0, 2, 2},
        {11,
         {2, 0, 0},
         {},
         [](auto& c, auto&) { c.changeClothSaveDic[1].changeClothItemSaveList.resize(2); },
         0,
         1,
         1},
        {12,
         {2, 3, 0},
         {},
         [](auto& c, auto&) {
             // The values {2, 3, 0} mean item 2 at level 3. Item 2 is index 1, so the list has to
             // be grown to two entries before its level can be set; until it exists the bar stands
             // at 0.
             auto& l = c.changeClothSaveDic[1].changeClothItemSaveList;
             l.resize(2);
             l[1].serverTimeLev = 3;
         },
         0,
         3,
         3},
        {13,
         {2, 0, 0},
         {},
         [](auto& c, auto&) { c.cashCheckSaveDic[1].cashCheckItemList.resize(2); },
         0,
         1,
         1},
        {14,
         {1, 5, 0},
         {},
         [](auto& c, auto&) { c.cashCheckSaveDic[1].cashCheckItemList[0].serverTimeLev = 5; },
         1,
         5,
         5},
        {15, {1, 2, 0}, {}, [](auto& c, auto&) { c.promoteSaveDic[1].Recruit_lv = 2; }, 0, 2, 2},
        {16, {1, 2, 0}, {}, [](auto& c, auto&) { c.promoteSaveDic[1].Service_lv = 2; }, 0, 2, 2},
        {17, {1, 2, 0}, {}, [](auto& c, auto&) { c.promoteSaveDic[1].Fee_lv = 2; }, 0, 2, 2},
        {18, {1, 0, 0}, {}, [](auto& c, auto&) { openRoom(c.liveRoomSaveDic, 1); }, 0, 1, 1},
        {19,
         {1, 1, 0},
         {},
         [](auto& c, auto&) {
             // The room is opened first and then given item 1. The bar moves from 0 to 1, the
             // second value of {1, 1, 0}.
             openRoom(c.liveRoomSaveDic, 1);
             c.liveRoomSaveDic[1].liveRoomItemDic[1] = {};
         },
         0,
         1,
         1},
        {20,
         {1, 3, 0},
         {},
         [](auto& c, auto&) {
             // Needs the room as well as the seats: room 1 is opened and given three seats, which
             // is what the bar then shows.
             openRoom(c.liveRoomSaveDic, 1);
             c.liveRoomSaveDic[1].unlockSitCount = 3;
         },
         0,
         3,
         3},
        {21, {1, 0, 0}, {}, [](auto& c, auto&) { openRoom(c.cantingRoomSaveDic, 1); }, 0, 1, 1},
        {22,
         {1, 0, 0},
         {},
         [](auto& c, auto&) {
             openRoom(c.cantingRoomSaveDic, 1);
             // The food dictionary is optional, so it has to be created before the next line
             // dereferences it. Dereferencing it while empty would be undefined behaviour.
             c.cantingRoomSaveDic[1].foodRoomItemDic.emplace();
             (*c.cantingRoomSaveDic[1].foodRoomItemDic)[1] = {};
         },
         0,
         1,
         1},
        {23,
         {2, 0, 0},
         {},
         [](auto& c, auto&) {
             // Here the first value is the seat count itself and not a room id: {2, 0, 0} is met
             // by two seats in room 1.
             openRoom(c.cantingRoomSaveDic, 1);
             c.cantingRoomSaveDic[1].unlockSitCount = 2;
         },
         0,
         2,
         2},
        {24,
         {2, 0, 0},
         {},
         [](auto& c, auto&) {
             // Makes the list of entry 2 exactly one item long, so that index 0 exists for the
             // next line. The bar then shows that item's level, 2, against 0 before.
             c.cashCheckSaveDic[2].cashCheckItemList.resize(1, {});
             c.cashCheckSaveDic[2].cashCheckItemList[0].serverTimeLev = 2;
         },
         0,
         2,
         2},
        {25,
         {3, 0, 0},
         [shop](auto& c) { shop(c, 1, 2, 1, 1, 1); },
         [shop](auto& c, auto&) { shop(c, 2, 3, 1, 1, 1); },
         0,
         1,
         1},
        {26, {3, 4, 0}, {}, [shop](auto& c, auto&) { shop(c, 1, 3, 4, 1, 1); }, 0, 4, 4},
        {27, {3, 4, 0}, {}, [shop](auto& c, auto&) { shop(c, 1, 3, 1, 4, 1); }, 0, 4, 4},
        {28, {3, 4, 0}, {}, [shop](auto& c, auto&) { shop(c, 1, 3, 1, 1, 4); }, 0, 4, 4},
        {29,
         {50, 0, 0},
         [](auto& c) { c.schoolStar = 49; },
         [](auto& c, auto&) { c.schoolStar = 50; },
         49,
         50,
         50},
        {30,
         {100, 0, 0},
         [](auto& c) { c.new_taskGold = 99; },
         [](auto& c, auto&) { c.new_taskGold = 100; },
         99,
         100,
         100},
        {31, {1, 0, 0}, {}, [](auto& c, auto&) { openRoom(c.libraryRoomSaveDic, 1); }, 0, 1, 1},
        {32, {1, 3, 0}, {}, [](auto& c, auto&) { c.libraryRoomSaveDic[1].level = 3; }, 0, 3, 3},
        {33,
         {1, 4, 0},
         [](auto& c) { c.libraryRoomSaveDic[1].unlockSeatCount = 3; },
         [](auto& c, auto&) { c.libraryRoomSaveDic[1].unlockSeatCount = 4; },
         6,
         8,
         8},
        {34, {1, 3, 0}, {}, [](auto& c, auto&) { c.libraryRoomSaveDic[1].ServiceTimeLevel = 3; }, 0, 3, 3},
        {35, {1, 0, 0}, {}, [](auto& c, auto&) { openRoom(c.specShopRoomSaveDic, 1); }, 0, 1, 1},
        {36,
         {1, 2, 0},
         {},
         [](auto& c, auto&) {
             // Two props in the open shop with id 1 give a bar of 2. The props are default
             // records, so it is their number that counts here and not their content.
             save::SpecShopSave& s = c.specShopRoomSaveDic[1];
             s.roomState = RoomState::Open;
             s.shopRoomID = 1;
             s.propDic[1] = {};
             s.propDic[2] = {};
         },
         0,
         2,
         2},
    };
    // Ties the table to the number of checks: a condition added to TaskDecideCheck without a row
    // here stops the test at once.
    ASSERT_EQ(int(cases.size()), TaskDecideCheck::kCount);
    for (const CheckCase& c : cases) {
        SCOPED_TRACE("condition " + std::to_string(c.id));
        // Called by hand so that each row starts from a new save. Without it one row would leak
        // into the next: condition 2 leaves classroom 1 at level 2, and condition 6 expects its
        // bar to start at 1.
        SetUp();
        TaskDecideCheck check;
        // Calling an empty std::function throws, so rows that are already unmet on a new save skip
        // this step.
        if (c.unmet) c.unmet(one());
        // Run also fills barValue and barTarget, so it has to come before they are read. The bar
        // is filled in even when the answer is false.
        EXPECT_FALSE(check.Run(c.id, c.values));
        EXPECT_DOUBLE_EQ(check.barValue, c.barUnmet);
        // The target need not equal the raw value. Condition 33 counts two per seat: its value of
        // 4 gives a target of 8, and three unlocked seats show as 6.
        EXPECT_DOUBLE_EQ(check.barTarget, c.target);
        c.met(one(), data());
        // The same object is run again, so this also shows that the second run replaces the bar of
        // the first.
        EXPECT_TRUE(check.Run(c.id, c.values));
        EXPECT_DOUBLE_EQ(check.barValue, c.barMet);
    }
}

TEST_F(TaskChainTest, BadConditionsAndShortValuesNeverCrashAndNeverHold) {
    TaskDecideCheck check;
    testutil::LogCapture log;
    // 0 and 37 are the ids just outside the table's 1 to 36. Both answer false instead of failing.
    EXPECT_FALSE(check.Run(0, {1, 0, 0}));
    EXPECT_FALSE(check.Run(37, {1, 0, 0}));
    EXPECT_TRUE(log.HasError("task condition 37 has no check"));
}

TEST_F(TaskChainTest, ATaskWithBadValuesLogsAndIsNeverClaimable) {
    TaskManager chain;
    // Rebuild fills GameTaskList, so it has to run before a task in it can be altered.
    chain.Rebuild();
    testutil::LogCapture log;
    // With parentheses the arguments are a count and a value: one element equal to 1, not the pair
    // {1, 1}.
    chain.GameTaskList[0].ConditionValueArr.emplace(1, 1);  // one value only
    // One second is longer than the 0.75 s between polls, so each of these ticks checks the task.
    // Two polls are needed to show that the error is logged a single time.
    chain.Tick(1);
    chain.Tick(1);
    EXPECT_EQ(chain.GameTaskList[0].taskStatue, E_TaskStatue::E_InProgress);
    EXPECT_EQ(errorsWith(log, "condition values"), 1) << "logged once";
    // Points the chain at an id with no row. The next poll must log this and carry on.
    chain.checkTaskID = 9999;  // beyond the last row
    chain.Tick(1);
    EXPECT_GE(errorsWith(log, "no task 9999"), 1);
}

TEST_F(TaskChainTest, ANewChapterStartsAtTaskOneAndAnOldListGivesItsPlace) {
    // Capturing has to start before Rebuild, because the message checked below is logged during
    // it.
    testutil::LogCapture log;
    TaskManager chain;
    chain.Rebuild();
    // The message gives the id as found in the save, 0 on a new one. Rebuild then stores 1, which
    // the next line checks.
    EXPECT_TRUE(log.HasInfo("本地正在进行的任务id是0"));
    EXPECT_EQ(PlayerDataMgr::GetInprogressTaskID(1), 1);
    ASSERT_FALSE(chain.GameTaskList.empty());
    EXPECT_EQ(chain.GameTaskList[0].taskStatue, E_TaskStatue::E_InProgress);
    EXPECT_EQ(chain.GameTaskList[1].taskStatue, E_TaskStatue::E_UnReceived);
    EXPECT_TRUE(chain.isChecking);

    // An old saved status list and the task id that Rebuild should derive from it.
    struct Case {
        std::vector<E_TaskStatue> legacy;
        int id;
    };
    using S = E_TaskStatue;
    // The task in progress decides the place. In the second list task 2 is still waiting for its
    // reward, yet the result is 3. A list with every task finished gives kAllDone, and one with
    // nothing started gives task 1.
    for (const Case& c : std::vector<Case>{{{S::E_HasFinish, S::E_InProgress, S::E_UnReceived}, 2},
                                           {{S::E_HasFinish, S::E_CanReward, S::E_InProgress}, 3},
                                           {{S::E_HasFinish, S::E_HasFinish}, TaskManager::kAllDone},
                                           {{S::E_UnReceived}, 1}}) {
        // An id of 0 makes Rebuild look at the old list. The previous case left its own id here,
        // so it has to be cleared each time.
        one().InprogressTaskId = 0;
        one().GameTaskList.emplace();
        for (size_t i = 0; i < c.legacy.size(); ++i) {
            save::GameTask t;
            // Task ids start at 1 while the list starts at 0.
            t.TaskId = int(i) + 1;
            t.taskStatue = c.legacy[i];
            one().GameTaskList->push_back(t);
        }
        // A new manager for each case, so that nothing but the save carries over.
        TaskManager again;
        again.Rebuild();
        EXPECT_EQ(PlayerDataMgr::GetInprogressTaskID(1), c.id);
        // Accepts either form of dropped: no list at all, or an empty one.
        EXPECT_FALSE(one().GameTaskList && !one().GameTaskList->empty()) << "the old list is dropped";
        // Polling goes on unless the whole chain is done.
        EXPECT_EQ(again.isChecking, c.id != TaskManager::kAllDone);
    }
}

TEST_F(TaskChainTest, APollMakesTheTaskClaimableAndTheClaimMovesOnWithItsCounters) {
    TaskManager chain;
    chain.Rebuild();
    chain.Tick(0.5f);
    EXPECT_EQ(chain.GameTaskList[0].taskStatue, E_TaskStatue::E_InProgress) << "not before 0.75 s";
    // Time adds up over ticks: 0.5 + 0.3 = 0.8 s passes the 0.75 s mark, although neither tick
    // does so alone.
    chain.Tick(0.3f);
    EXPECT_EQ(chain.GameTaskList[0].taskStatue, E_TaskStatue::E_CanReward) << "classroom 1 is open";
    EXPECT_TRUE(chain.isShowTips);
    // Claim takes the task id, counted from 1, so this is GameTaskList[0]. It finishes that task,
    // starts the next, saves the new id and clears the tip.
    chain.Claim(1);
    EXPECT_EQ(chain.GameTaskList[0].taskStatue, E_TaskStatue::E_HasFinish);
    EXPECT_EQ(chain.GameTaskList[1].taskStatue, E_TaskStatue::E_InProgress);
    EXPECT_EQ(PlayerDataMgr::GetInprogressTaskID(1), 2);
    EXPECT_FALSE(chain.isShowTips);

    // Ids run from 1 without gaps, so the size of the list is also the last id.
    const int last = int(chain.GameTaskList.size());
    // Claim goes by the id it is given: task 2 is the one in progress here, yet claiming the last
    // task ends the chain.
    chain.Claim(last);
    EXPECT_EQ(PlayerDataMgr::GetInprogressTaskID(1), TaskManager::kAllDone);
}

TEST_F(TaskChainTest, OnlyEveryTenthTaskFromTwentyIsSent) {
    testutil::LogCapture log;
    // 19 and 21 are not multiples of ten. 90 is one but is not sent either, while 80 is, so the
    // range has an upper end between them.
    for (int id : {19, 20, 21, 80, 90}) guidance::TaskSystemPanel::TaskEvent(id);
    // Searches the log for the sent value as a substring, so "t_2" would match "t_20" too. The ids
    // here all have two digits, which keeps them apart.
    auto sent = [&](const std::string& v) {
        for (const auto& l : log.lines)
            if (l.text.find("值=>" + v) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(sent("t_20"));
    EXPECT_TRUE(sent("t_80"));
    EXPECT_FALSE(sent("t_21"));
    EXPECT_FALSE(sent("t_19"));
    EXPECT_FALSE(sent("t_90"));
}

}  // namespace
