// The reception desks and the changing room on the real chapter campuses: a new student's way from the
// gate through the shortest line, the fee and the booth to classroom 1; line choice, turn-away, restart,
// unlocks and upgrades; the boarders of chapter 2; the doors by level; the completion checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "ServiceCampus.h"
#include "classrooms/ClassRoomMgr.h"
#include "composition/GameMgr.h"
#include "core/UpgradeChecks.h"
#include "living/FruitSkillMgr.h"
#include "living/LiveRoomMgr.h"
#include "save/PlayerDataMgr.h"
#include "services/CashCheckMgr.h"
#include "services/ChangeClothMgr.h"
#include "tables/TableFamilies.h"
#include "ui/UpgradeEff.h"
#include "world/AIGenerator.h"
#include "world/AILogic.h"

namespace {

using save::PlayerDataMgr;
using services::CashCheckBase;
using services::CashCheckMgr;
using services::CashCheckQueueLine;
using services::ChangeCloth;
using services::ChangeClothMgr;
using servicetest::PastTheOpening;
using servicetest::SettleWithoutNewcomers;
using servicetest::ToChapter;
using testutil::GameRun;
using world::AILogic;

// Sends off the students standing in a line and stops its countdown.
void EmptyLine(CashCheckQueueLine* line) {
    // Walks a copy of the list, because ReMoveAiToQueue takes students out of inQueueAiList while
    // the loop is running.
    for (AILogic* s : std::vector<AILogic*>(line->inQueueAiList.begin(), line->inQueueAiList.end())) {
        line->ReMoveAiToQueue(*s);
        s->Despawn();
    }
    line->m_isShowCD = false;
}

// Each test gets its own game and save directory on the chapter 1 campus, with desk 1 at hand.
// Students present when the scene loads may still stand in its lines, so tests that count heads
// call ClearDesk first.
class Reception : public ::testing::Test {
protected:
    void SetUp() override {
        // The opening has to be over, because a guide step can override the normal rules: during
        // Guide_lockerRoom a service takes 2 s whatever the table says.
        run = std::make_unique<GameRun>(dir, PastTheOpening());
        // A failed ASSERT inside ToChapter returns only from that helper. This wrapper carries the
        // failure up, so SetUp stops before it uses a campus that was not reached.
        ASSERT_NO_FATAL_FAILURE(ToChapter(*run, 1));
        // No newcomers: each test brings its own students.
        SettleWithoutNewcomers(*run);
        desk = CashCheckMgr::Instance()->GetCashCheck(1);
        ASSERT_NE(desk, nullptr);
    }
    void TearDown() override {
        // The hook is static and tests store lambdas in it that capture their locals by reference.
        // It is cleared before the game is torn down, so nothing can call into a finished test.
        classrooms::ClassRoomMgr::moveToClassRoomHook = nullptr;
        run.reset();
    }

    AILogic* Student() { return servicetest::NewStudent(); }
    // Empties every line of the desk (the students at scene load leave the campus).
    void ClearDesk(CashCheckBase* d) {
        for (CashCheckQueueLine* line : d->GetAllQuerueLine()) {
            // The countdown and the served student are reset before the queue is emptied, so the
            // line does not go on serving someone who has been despawned.
            line->m_isShowCD = false;
            line->m_aiLogic = nullptr;
            // The head is fetched anew on each turn, since removing it moves the next student up.
            // The loop ends when the line has no head left.
            while (AILogic* head = line->GetFirstQueueAi()) {
                line->ReMoveAiToQueue(*head);
                head->ClearAllAiActions();
                head->Despawn();
            }
        }
    }
    // The desk with `lines` saved and open lines.
    void OpenLines(CashCheckBase* d, int lines) {
        // The saved list only ever grows here: asking for 2 lines on a desk that has 3 leaves 3.
        // UnLock_RenderModel must follow, because it is what brings the saved lines into the
        // scene.
        auto* list = PlayerDataMgr::GetCashCheckDataList(d->m_cashCheckID, -1);
        while (static_cast<int>(list->size()) < lines) list->emplace_back();
        d->UnLock_RenderModel();
    }
    // Adds to whoever already stands in the line, so an exact count needs an empty line first. A
    // refused student records a failure and ends the filling early.
    void Fill(CashCheckQueueLine* line, int count) {
        for (int i = 0; i < count; ++i) ASSERT_TRUE(line->PlaceInLine(*Student()));
    }

    testutil::TempDir dir;
    std::unique_ptr<GameRun> run;
    CashCheckBase* desk = nullptr;
};

// Plays the whole way in running game time instead of calling the stations one by one, so a broken
// hand-over between desk, booth and classroom shows up as a student that does not arrive.
TEST_F(Reception, ANewStudentPaysTheFeeChangesBehindADoorAndGoesToClassroomOne) {
    ClearDesk(desk);
    // The booth's lines are emptied as well, so that the student does not have to wait behind
    // those who were there at scene load.
    if (ChangeCloth* room = ChangeClothMgr::Instance()->GetChangeCloth(1))
        for (auto* line : room->changeClothQueueLineArray)
            while (AILogic* s = line->GetFirstQueueAi()) line->ReMoveAiToQueue(*s);
    int classroom = 0;
    AILogic* arrived = nullptr;
    AILogic* ai = Student();
    // The hook receives every student sent to a classroom, not just the one under test. The others
    // are merely stopped; only ai sets classroom and arrived, which ends the run below.
    classrooms::ClassRoomMgr::moveToClassRoomHook = [&](int index, AILogic* s) {
        s->ClearAllAiActions();
        if (s != ai) return;
        classroom = index;
        arrived = s;
    };
    // Gold and fee are both read before the student sets off, so that the payment falls between
    // the two readings of the gold.
    const save::BigInteger before = PlayerDataMgr::GetGold(-1);
    const save::BigInteger fee = living::FruitSkillMgr::Instance().GetSignUpRevenue();
    CashCheckMgr::MoveToCashCheck(1, ai);
    bool queued = false, changing = false;
    // The condition is evaluated while the game runs. Both flags latch with ||, because the
    // student has left the desk and the booth again by the time it arrives and a check after the
    // run would find it in neither line.
    run->Run(120, [&] {
        queued = queued || desk->GetCashCheckQueueLineByIndex(0)->IsInLine(*ai);
        if (ChangeCloth* room = ChangeClothMgr::Instance()->GetChangeCloth(1))
            changing = changing || room->GetChangeClothQueueLine(0)->IsInLine(*ai);
        return arrived != nullptr;
    });
    EXPECT_TRUE(queued);
    EXPECT_TRUE(changing);
    ASSERT_EQ(arrived, ai);
    EXPECT_EQ(classroom, 1);
    // The student was spawned for the desk and must now wear the changed model. The booth test
    // further down expects 10021 and 10031 for chapters 2 and 3.
    EXPECT_EQ(ai->m_modelID, 10001);
    // Guards the next check: with a fee of 0, a gain of at least the fee would hold even if
    // nothing had been paid.
    EXPECT_GT(fee, 0);
    // The lessons of the students seated at scene load pay meanwhile too.
    EXPECT_GE(PlayerDataMgr::GetGold(-1) - before, fee);
}

TEST_F(Reception, TheShortestOpenLineTakesTheStudentAndTiesGoToTheLowerLine) {
    ClearDesk(desk);
    OpenLines(desk, 3);
    struct Case {
        std::vector<int> counts;
        int expected;
    };
    for (const Case& c : std::vector<Case>{{{2, 2, 1}, 2}, {{1, 1, 1}, 0}, {{3, 1, 1}, 1}, {{0, 4, 0}, 0}}) {
        // Fill adds to a line, so without this the counts of one case would carry over into the
        // next.
        ClearDesk(desk);
        for (int k = 0; k < 3; ++k)
            Fill(desk->GetCashCheckQueueLineByIndex(k), c.counts[static_cast<size_t>(k)]);
        EXPECT_EQ(desk->GetMinQueueLine(), desk->GetCashCheckQueueLineByIndex(c.expected));
    }
}

TEST_F(Reception, EveryOpenLineFullTurnsTheNewcomerAwayEvenWithALockedLineEmpty) {
    ClearDesk(desk);
    OpenLines(desk, 2);
    Fill(desk->GetCashCheckQueueLineByIndex(0), 5);
    Fill(desk->GetCashCheckQueueLineByIndex(1), 5);
    EXPECT_TRUE(desk->IsAllLineFull());
    EXPECT_EQ(desk->GetCashCheckQueueLineByIndex(2)->GetQueueCount(), 0);
    AILogic* ai = Student();
    // Calls the arrival step directly and skips the walk from the gate. This is the point where
    // the desk either places a student in a line or sends it away.
    desk->OnArrivedCheckPoint(ai);
    for (CashCheckQueueLine* line : desk->GetAllQuerueLine()) EXPECT_FALSE(line->IsInLine(*ai));
    // It walks off by the desk's way out.
    EXPECT_FALSE(ai->arrivedActionList.empty());
}

TEST_F(Reception, TheRestartServesTheLongestWaitingLine) {
    ClearDesk(desk);
    OpenLines(desk, 3);
    CashCheckQueueLine* three = desk->GetCashCheckQueueLineByIndex(0);
    CashCheckQueueLine* four = desk->GetCashCheckQueueLineByIndex(1);
    Fill(three, 3);
    Fill(four, 4);
    // Puts both lines in the same state, with no countdown and a head that has arrived, so that
    // the queue length is all that tells them apart.
    for (CashCheckQueueLine* line : {three, four}) {
        line->m_isShowCD = false;
        line->GetFirstQueueAi()->SetIsFirstQueueAndArrived(true);
    }
    // Despite the Min in its name, this call is expected to return the longer queue, four students
    // over three, among the lines without a countdown.
    EXPECT_EQ(desk->GetMinAndNotInCDQueueLine(), four);
    // One restart starts one line: the line of four counts down while the line of three goes on
    // waiting.
    desk->CashCehck_1_StartCD();
    EXPECT_TRUE(four->IsShowCD());
    EXPECT_FALSE(three->IsShowCD());
}

TEST_F(Reception, TheHeadWaitsWhileEveryChangingLineIsFullAndTheDeskRestartsWhenOneLetsAStudentOut) {
    ClearDesk(desk);
    ChangeCloth* room = ChangeClothMgr::Instance()->GetChangeCloth(1);
    ASSERT_NE(room, nullptr);
    services::ChangeClothQueueLine* changing = room->GetChangeClothQueueLine(0);
    while (changing->GetQueueCount() < 5) ASSERT_TRUE(changing->PlaceInLine(*Student()));
    ASSERT_TRUE(ChangeClothMgr::IsAllLineFull());
    CashCheckQueueLine* line = desk->GetCashCheckQueueLineByIndex(0);
    Fill(line, 1);
    // The student has reached the head of the line, yet its service has not started. The flag
    // checked next shows that it is ready and waits only for room at the booth.
    EXPECT_FALSE(line->IsShowCD());
    EXPECT_TRUE(line->GetFirstQueueAi()->IsFirstQueueAndArrived());
    // The booth lets its student out: the desk starts again.
    changing->m_cdTime = 0.01f;
    // The countdown set to 0.01 s runs out well inside the 0.2 s run. Nothing here calls the desk,
    // so its new countdown must come from the booth letting a student out.
    changing->m_isShowCD = true;
    run->Run(0.2);
    EXPECT_TRUE(line->IsShowCD());
}

TEST_F(Reception, TheFifthStudentGivesUpAndTheFourthNeverDoes) {
    ClearDesk(desk);
    CashCheckQueueLine* line = desk->GetCashCheckQueueLineByIndex(0);
    Fill(line, 5);
    // Both pointers are taken before the tick, since the positions in the list shift once a
    // student leaves.
    AILogic* fourth = line->inQueueAiList[3];
    AILogic* fifth = line->inQueueAiList[4];
    // Fourth and fifth get the same 0.1 s and the tick lasts 0.2 s, so both times run out. Only
    // the place in the line can explain why one goes and the other stays.
    fourth->QueueLineTime = 0.1f;
    fourth->StartCountQueueLineTime = true;
    fifth->QueueLineTime = 0.1f;
    fifth->StartCountQueueLineTime = true;
    line->m_isShowCD = false;  // nobody is served meanwhile
    line->Tick(0.2f);
    EXPECT_FALSE(line->IsInLine(*fifth));
    EXPECT_TRUE(line->IsInLine(*fourth));
}

TEST_F(Reception, ServiceTimesFollowTheOpeningAndTheSpeedUp) {
    CashCheckQueueLine* line = desk->GetCashCheckQueueLineByIndex(0);
    const float table = static_cast<float>(PlayerDataMgr::GetCashierEffiency(1, 0));
    EXPECT_FLOAT_EQ(line->ServiceTime(), table);
    PlayerDataMgr::SetNowGuidePro(save::GuideStep::Guide_lockerRoom);
    // The guide step takes precedence over the table and gives a fixed 2 s.
    EXPECT_FLOAT_EQ(line->ServiceTime(), 2.0f);
    // Returns to the state after the opening, so that the speed-up below is tested under the
    // normal rules.
    PlayerDataMgr::SetNowGuidePro(save::GuideStep::Guide_ContinOver);
    // A long service cut short by the speed-up: 1.5 s left on a rainbow ring.
    ClearDesk(desk);
    Fill(line, 1);
    // Sets up a service by hand: 10 s long with 8 s still to go. The speed-up has to bring the 8 s
    // down to 1.5 s.
    line->recoedCD = 10;
    line->m_cdTime = 8;
    line->m_isShowCD = true;
    line->SetCdTime_StarUpSpeed();
    EXPECT_FLOAT_EQ(line->m_cdTime, 1.5f);
    EXPECT_EQ(line->m_recordColor, world::StudyCD_Color::Rainbow);
    // A tick of zero length updates the line without using up time. With 1.5 s of 10 s left, the
    // ring stands at 1 - 1.5 / 10 = 0.85.
    line->Tick(0);
    EXPECT_NEAR(line->RingFill(), 0.85f, 1e-4f);
}

TEST_F(Reception, UnlocksStopAtTheChapterLimitAndUpgradesStopAtFifty) {
    CashCheckMgr* mgr = CashCheckMgr::Instance();
    const int stars = PlayerDataMgr::GetSchoolStar(-1);
    // A new game has one line at desk 1, so two unlocks reach the chapter's limit of three.
    mgr->UnLockOneLine(1);
    mgr->UnLockOneLine(1);
    EXPECT_EQ(PlayerDataMgr::GetCashCheckDataList(1, -1)->size(), 3u);
    EXPECT_GT(PlayerDataMgr::GetSchoolStar(-1), stars);
    // The new lines take students only once the panel's close shows them.
    EXPECT_EQ(desk->cashCheckCount, 1);
    // Stands in for the panel's close: buildId names the desk whose saved lines are to be shown,
    // and the open line count then goes from 1 to 3.
    ui::UpgradeEff eff;
    eff.buildId = 1;
    mgr->UnLock_RenderModel(eff);
    EXPECT_EQ(desk->cashCheckCount, 3);
    // The stars are read again at the limit, so that a refused unlock which still granted stars
    // would be noticed.
    const int starsAtLimit = PlayerDataMgr::GetSchoolStar(-1);
    mgr->UnLockOneLine(1);
    EXPECT_EQ(PlayerDataMgr::GetCashCheckDataList(1, -1)->size(), 3u);
    EXPECT_EQ(PlayerDataMgr::GetSchoolStar(-1), starsAtLimit);
    auto& first = PlayerDataMgr::GetCashCheckDataList(1, -1)->front();
    // Writes level 49 straight into the save instead of buying every upgrade before it. The first
    // upgrade then reaches 50, and the second must leave it there.
    first.serverTimeLev = 49;
    mgr->UpgradeServerTime(1, 0);
    EXPECT_EQ(first.serverTimeLev, 50);
    mgr->UpgradeServerTime(1, 0);
    EXPECT_EQ(first.serverTimeLev, 50);
}

TEST_F(Reception, ClassroomCountsOpenDesksTwoAndThreeInChapterOne) {
    // This points at the live dictionary, so a desk opened by the calls below shows up without
    // fetching it again.
    auto* desks = PlayerDataMgr::GetCashCheckDataDic(-1);
    CashCheckMgr* mgr = CashCheckMgr::Instance();
    // The argument is the number of classrooms. Three open nothing, four open desk 2 and five open
    // desk 3, so this one method handles both desks in spite of its name.
    mgr->CheckUnLockCashCheck2(3);
    EXPECT_FALSE(desks->contains(2));
    mgr->CheckUnLockCashCheck2(4);
    EXPECT_TRUE(desks->contains(2));
    EXPECT_FALSE(desks->contains(3));
    mgr->CheckUnLockCashCheck2(5);
    EXPECT_TRUE(desks->contains(3));
    // Desk 3 exists: with a dormitory free at neither desk, the shorter line 0 wins.
    CashCheckBase* two = mgr->GetCashCheck(2);
    CashCheckBase* three = mgr->GetCashCheck(3);
    ASSERT_TRUE(two && three);
    // Two students wait at desk 2 and one at desk 3, so the shorter queue decides for desk 3.
    Fill(two->GetCashCheckQueueLineByIndex(0), 2);
    Fill(three->GetCashCheckQueueLineByIndex(0), 1);
    EXPECT_EQ(mgr->GetTargetCashCheckID(), 3);
    Fill(three->GetCashCheckQueueLineByIndex(0), 1);
    // Both desks now have two waiting, so length no longer decides. With its line raised to level
    // 8, desk 3 is expected to win the tie.
    PlayerDataMgr::GetCashCheckDataList(3, -1)->front().serverTimeLev = 8;
    EXPECT_EQ(mgr->GetTargetCashCheckID(), 3);
}

TEST(ChangingDoors, TheDoorFollowsTheLevelInStagesOfFifteen) {
    struct Case {
        int level, stage;
    };
    // The stage goes up at levels 15 and 30 and then stays at 3, so level 50 does not lead to a
    // fourth door.
    for (const Case& c :
         {Case{1, 1}, Case{14, 1}, Case{15, 2}, Case{29, 2}, Case{30, 3}, Case{44, 3}, Case{50, 3}})
        EXPECT_EQ(ChangeCloth::DoorStage(c.level), c.stage) << c.level;
    // The door numbers fit (first argument - 1) x 3 + second argument: 1 and 1 give 1, 2 and 2
    // give 5, 3 and 3 give 9.
    EXPECT_EQ(ChangeCloth::DoorModelName(1, 1), "door1");
    EXPECT_EQ(ChangeCloth::DoorModelName(2, 2), "door5");
    EXPECT_EQ(ChangeCloth::DoorModelName(3, 3), "door9");
}

TEST_F(Reception, AChangingUpgradeAcrossAStageReplacesTheDoorWhenThePanelCloses) {
    ChangeCloth* room = ChangeClothMgr::Instance()->GetChangeCloth(1);
    ASSERT_NE(room, nullptr);
    auto& line = PlayerDataMgr::GetChangeClothData(1, -1, 0)->changeClothItemSaveList.front();
    struct Case {
        int from, to;
        bool replaced;
    };
    // Passing a multiple of 15 rebuilds the door, while 15 to 16 keeps it. From 44 to 45 the door
    // is replaced as well, although the stage is already at its highest value of 3.
    for (const Case& c : {Case{14, 15, true}, Case{15, 16, false}, Case{44, 45, true}}) {
        line.serverTimeLev = c.from;
        // Kept only to compare addresses. It must not be dereferenced after the close, since the
        // old door may be gone by then.
        engine::GameObject* before = room->changeClothObjDic[0].get();
        ui::UpgradeEff eff;
        // The old level travels in the effect under the line's index, while the new one is read
        // from the save. The save therefore has to be raised before CloseUIRenderModel is called.
        eff.lockerOldLevel[0] = c.from;
        line.serverTimeLev = c.to;
        ChangeClothMgr::Instance()->CloseUIRenderModel(eff);
        run->Frame();
        EXPECT_EQ(room->changeClothObjDic[0].get() != before, c.replaced) << c.from << " to " << c.to;
    }
}

// Starts from a new game in which no check passes, builds a complete state in the save, then takes
// away one thing at a time to show that both the number of lines and their levels count.
TEST_F(Reception, TheCompletionChecksNeedEveryLineAtItsTopLevel) {
    EXPECT_FALSE(core::CheckCashCheck());
    EXPECT_FALSE(core::CheckChangeCloth());
    EXPECT_FALSE(core::CheckCanTingRoom());
    auto* desks = PlayerDataMgr::GetCashCheckDataDic(-1);
    for (int id = 1; id <= CashCheckBasic_DataBase::GetArrayLenth(1); ++id) {
        // Indexing creates the entries for desks that a new game does not have yet, so all the
        // chapter's desks end up in the save.
        auto& d = (*desks)[id];
        // Desk 1 is complete with three lines, the other desks with one each. The table is read by
        // position from 0, which is why the loop below uses id - 1 for ids that start at 1.
        d.cashCheckItemList.assign(id == 1 ? 3 : 1, save::CashCheckItemSave{});
        for (auto& l : d.cashCheckItemList)
            l.serverTimeLev = CashCheckBasic_DataBase::GetPropertyByIndex(id - 1, 1)->MaxLev;
    }
    EXPECT_TRUE(core::CheckCashCheck());
    // The remaining lines are all at their top level, so the check can fail only because desk 1 is
    // one line short.
    desks->at(1).cashCheckItemList.pop_back();
    EXPECT_FALSE(core::CheckCashCheck());
    auto& lockers = PlayerDataMgr::GetChangeClothData(1, -1, 0)->changeClothItemSaveList;
    lockers.assign(3, save::ChangeClothItemSave{});
    for (auto& l : lockers) l.serverTimeLev = ChangeClothBasic_DataBase::GetPropertyByIndex(0, 1)->MaxLev;
    EXPECT_TRUE(core::CheckChangeCloth());
    // Here the number of lines is right and a single level is missing from one of them, which must
    // be enough to fail the check.
    lockers[2].serverTimeLev -= 1;
    EXPECT_FALSE(core::CheckChangeCloth());
}

TEST(ReceptionChapter2, ABoarderSignsUpAtDeskOneChecksInAtDeskTwoAndSleeps) {
    testutil::TempDir dir;
    GameRun run(dir, PastTheOpening());
    ASSERT_NO_FATAL_FAILURE(ToChapter(run, 2, 60));
    SettleWithoutNewcomers(run);
    auto* rooms = PlayerDataMgr::GetLiveRoomDataList(-1, 0);
    ASSERT_TRUE(rooms && !rooms->empty());
    // Seats bought and shown, as the dormitory panel's close does it.
    for (auto& [id, room] : *rooms) {
        // The old count has to be read before it is raised, because the pair describes the change.
        // A room with 4 seats reports 4 to 10; one with 12 keeps them and reports 12 to 12.
        ui::UpgradeEff seats;
        seats.roomId = id;
        seats.oldLevel = room.unlockSitCount;
        room.unlockSitCount = std::max(room.unlockSitCount, 10);
        seats.newLevel = room.unlockSitCount;
        living::LiveRoomMgr::ShowSceneBed(seats);
    }
    CashCheckBase* two = CashCheckMgr::Instance()->GetCashCheck(2);
    ASSERT_NE(two, nullptr);
    CashCheckQueueLine* line = two->GetCashCheckQueueLineByIndex(0);
    EmptyLine(line);
    AILogic* ai = world::AIGenerator::Instance()->GeneraOneAI(world::AiInitMoveTaget::None, 1,
                                                              world::FakeAi_ModelID::FakeData_CashCheck);
    ASSERT_NE(ai, nullptr);
    // The study type is what makes this student a boarder. The next test shows that one without a
    // type is given no dormitory.
    ai->studyType = world::StudyType::Mugua_1;
    const save::BigInteger before = PlayerDataMgr::GetGold(-1);
    // Signed up at desk 1, it walks on to the check-in desk.
    CashCheckMgr::MoveToCashCheck(1, ai);
    bool served = false;
    // Waits for two things in order: the desk serves the student, then the student has left the
    // line. Without the latched flag the second half would already be true at the start, before it
    // has joined the line at all.
    run.Run(120, [&] {
        served = served || line->m_aiLogic == ai;
        return served && !line->IsInLine(*ai);
    });
    EXPECT_TRUE(served);
    const int room = ai->GetTargetLiveRoomID();
    ASSERT_GT(room, 0);
    // The place in the dormitory is taken at check-in, before the student has walked up there.
    EXPECT_TRUE(living::LiveRoomMgr::GetLiveRoom(room)->Holds(ai));
    EXPECT_GE(PlayerDataMgr::GetGold(-1), before);
    // It walks up to its dormitory, sleeps there and wakes with its bag left on the bed.
    run.Run(150, [&] { return ai->GetHaveLiveRoomBag(); });
    EXPECT_TRUE(ai->GetHaveLiveRoomBag());
}

}  // namespace

namespace {

// A head for whom the check-in desk has no way on (no study type) is served and leaves the campus, and the
// student behind it is served next instead of waiting for ever.
TEST(ReceptionChapter2, AHeadWithoutAStudyTypeLeavesRatherThanBlockItsLine) {
    testutil::TempDir dir;
    GameRun run(dir, PastTheOpening());
    ASSERT_NO_FATAL_FAILURE(ToChapter(run, 2, 60));
    SettleWithoutNewcomers(run);
    // Gives every dormitory ten seats in the save, so that a lack of free places cannot be the
    // reason why a student is not served.
    for (auto& [id, room] : *PlayerDataMgr::GetLiveRoomDataList(-1, 0)) room.unlockSitCount = 10;
    CashCheckQueueLine* line = CashCheckMgr::GetQueueLine(2);
    ASSERT_NE(line, nullptr);
    EmptyLine(line);
    // EmptyLine stops the countdown but leaves the served student as it was. Without this reset
    // the line could still refer to someone who has just been despawned.
    line->m_aiLogic = nullptr;
    auto make = [](world::StudyType type) {
        AILogic* ai = world::AIGenerator::Instance()->GeneraOneAI(world::AiInitMoveTaget::None, 1,
                                                                  world::FakeAi_ModelID::FakeData_CashCheck);
        ai->studyType = type;
        return ai;
    };
    AILogic* stray = make(world::StudyType::None);
    AILogic* boarder = make(world::StudyType::Mugua_1);
    // The order matters: the student without a type must be at the head, so that the boarder can
    // be served only after the line has got past it.
    ASSERT_TRUE(line->PlaceInLine(*stray));
    ASSERT_TRUE(line->PlaceInLine(*boarder));
    bool boarderServed = false;
    // Stops as soon as the line takes the boarder. The limit of 60 s turns a blocked line into a
    // failed check rather than an endless run.
    run.Run(60, [&] {
        boarderServed = boarderServed || line->m_aiLogic == boarder;
        return boarderServed;
    });
    EXPECT_FALSE(line->IsInLine(*stray));
    EXPECT_TRUE(boarderServed);
    // A target of -1 means that no dormitory was assigned, so the student was served without
    // taking up a bed.
    EXPECT_EQ(stray->GetTargetLiveRoomID(), -1) << "no dormitory was given to it";
}

}  // namespace

namespace {

// Chapter 3's classrooms start filled with changed students (model 10031), whose robe no magician row
// describes: they come without a lookup and the chapter's start logs no missing row.
TEST(ChangingBooths, ChapterThreesChangedStudentsComeWithoutAMissingRow) {
    testutil::TempDir dir;
    GameRun run(dir, PastTheOpening());
    ASSERT_NO_FATAL_FAILURE(ToChapter(run, 3, 60));
    // Asking the spawner for a classroom student yields one that has already changed, whereas the
    // desk kind used elsewhere still has to pass the booth.
    AILogic* ai = world::AIGenerator::Instance()->GeneraOneAI(world::AiInitMoveTaget::None, 1,
                                                              world::FakeAi_ModelID::FakeData_ClassRoom);
    ASSERT_NE(ai, nullptr);
    EXPECT_EQ(ai->m_modelID, 10031);
    // Looks only for the message that DataArray has no such ID. Other logged errors do not fail
    // this test.
    for (const std::string& e : run.log().Errors())
        EXPECT_EQ(e.find("DataArray中没有该ID"), std::string::npos) << e;
}

// Chapters 2 and 3 dress their booths by stage: chapter 2's second-stage booth turns its fan while a student
// changes, puffs steam as it steps out and takes the place of the lobby's flower stand; chapter 3's lantern
// throws sparks when the door rattles. Either way the student comes out in its chapter's changed model.
TEST(ChangingBooths, EachChaptersBoothPlaysItsOwnPartsAroundAChange) {
    struct Case {
        int chapter, changedModel;
    };
    for (const Case& c : {Case{2, 10021}, Case{3, 10031}}) {
        SCOPED_TRACE(c.chapter);
        // Each chapter gets its own directory and game inside the loop, so the second case does
        // not inherit the save of the first.
        testutil::TempDir dir;
        GameRun run(dir, PastTheOpening());
        ASSERT_NO_FATAL_FAILURE(ToChapter(run, c.chapter, 60));
        SettleWithoutNewcomers(run);
        ChangeCloth* room =
            ChangeClothMgr::Instance() ? ChangeClothMgr::Instance()->GetChangeCloth(1) : nullptr;
        ASSERT_NE(room, nullptr);
        auto* line = room->GetChangeClothQueueLine(0);
        while (AILogic* s = line->GetFirstQueueAi()) {
            line->ReMoveAiToQueue(*s);
            s->ClearAllAiActions();
            s->Despawn();
        }
        line->m_isShowCD = false;
        // Raised across the first stage, as the panel's close applies it.
        auto& level =
            PlayerDataMgr::GetChangeClothData(1, -1, 0)->changeClothItemSaveList.front().serverTimeLev;
        ui::UpgradeEff eff;
        // The chained assignment sets the saved level and the reported old level to 14 together.
        // The next line raises the save to 15, so the close sees a step from stage 1 to stage 2.
        eff.lockerOldLevel[0] = level = 14;
        level = 15;
        ChangeClothMgr::Instance()->CloseUIRenderModel(eff);
        run.Frame();
        // The second argument has to let hidden objects be found too: in chapter 2 the stand must
        // exist and be inactive at the same time.
        engine::GameObject* stand = engine::FindObject(
            "ground_scence2/dating/dating_other/dating_other1/dating_other1_zhuangshi", true);
        if (c.chapter == 2) {
            ASSERT_NE(stand, nullptr);
            EXPECT_FALSE(stand->activeSelf());
            ASSERT_TRUE(line->doorAnimation_part);
            ASSERT_TRUE(line->doorZhengQiParticleSystem);
        } else {
            ASSERT_FALSE(line->doorParticArray_Chapter3_part.empty());
        }
        AILogic* arrived = nullptr;
        AILogic* ai = servicetest::NewStudent();
        classrooms::ClassRoomMgr::moveToClassRoomHook = [&](int, AILogic* s) {
            s->ClearAllAiActions();
            if (s == ai) arrived = s;
        };
        // Sends the student directly to the booth. The reception desk plays no part in this test.
        ChangeClothMgr::MoveIn(1, ai);
        bool fanTurned = false, sparked = false, steamed = false;
        run.Run(120, [&] {
            // Fan and sparks count only while this student is the one being served. The steam is
            // checked outside this condition, because it comes as the student steps out and may no
            // longer be the one in the booth.
            if (line->m_aiLogic == ai) {
                fanTurned =
                    fanTurned || (line->doorAnimation_part && line->doorAnimation_part->IsPlaying("idle"));
                for (const auto& p : line->doorParticArray_Chapter3_part)
                    sparked = sparked || (p && p->isPlaying());
            }
            steamed =
                steamed || (line->doorZhengQiParticleSystem && line->doorZhengQiParticleSystem->isPlaying());
            return arrived != nullptr;
        });
        // The hook holds references to locals of this pass of the loop, so it is cleared before
        // they and the game go out of scope.
        classrooms::ClassRoomMgr::moveToClassRoomHook = nullptr;
        ASSERT_EQ(arrived, ai);
        EXPECT_EQ(ai->m_modelID, c.changedModel);
        // Comparing with the chapter checks both directions: chapter 2 must show fan and steam but
        // no sparks, chapter 3 sparks but neither of the others.
        EXPECT_EQ(fanTurned, c.chapter == 2);
        EXPECT_EQ(steamed, c.chapter == 2);
        EXPECT_EQ(sparked, c.chapter == 3);
        if (c.chapter == 2) {
            EXPECT_FALSE(line->doorAnimation_part->isPlaying()) << "the fan stops with the change";
        }
    }
}

}  // namespace
