// The dormitories on the real chapter campuses: unlock chains, the room a desk gives, a student's night
// (bed, ring, bag, fetching it), bunk beds, placeholders, the sleep-time track and the completion check.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include <glm/gtc/quaternion.hpp>

#include <fmt/format.h>
#include "../services/ServiceCampus.h"
#include "classrooms/ClassRoomMgr.h"
#include "core/GlobeFunction.h"
#include "core/UpgradeChecks.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "living/Dormitory.h"
#include "living/LiveRoomBed.h"
#include "living/LiveRoomMgr.h"
#include "living/LiveRoomViewBind.h"
#include "progression/MakeFullBtn.h"
#include "save/PlayerDataMgr.h"
#include "services/CashCheckMgr.h"
#include "services/CashCheckQueueLine.h"
#include "tables/LanguageMgr.h"
#include "tables/TableFamilies.h"
#include "ui/EffectMgr.h"
#include "ui/UIMgr.h"
#include "ui/UIParticlEffMgr.h"
#include "ui/UpgradeEff.h"
#include "world/AIGenerator.h"
#include "world/AILogic.h"
#include "world/LocalMgr.h"
#include "world/WaitOpen.h"

namespace {

using living::LiveRoom;
using living::LiveRoomBed;
using living::LiveRoomMgr;
using living::LiveRoomViewBind;
using save::PlayerDataMgr;
using save::RoomState;
using servicetest::PastTheOpening;
using servicetest::SettleWithoutNewcomers;
using servicetest::ToChapter;
using testutil::GameRun;
using world::AILogic;

// Names what stands at the room's anchor by its first child; an empty string means no anchor or
// nothing on it. The WaitOpen component is tested before the name, so a marker reads the same
// whatever its object is called. For a placed model the clone suffix is cut, "live_A(Clone)"
// giving "live_A"; a name without the suffix comes back whole, since find then yields npos.
std::string anchorShows(int room) {
    engine::Transform* node = world::LocalMgr::Instance()->GetLiveRoomViewParentTrans(room, 0);
    engine::Transform* first = node ? node->GetChild(0) : nullptr;
    if (!first) return "";
    if (first->gameObject().GetComponent<world::WaitOpen>()) return "WaitOpen";
    const std::string& name = first->gameObject().name();
    return name.substr(0, name.find("(Clone)"));
}

// A room with no record also reads as Destroyed, so a test that cares about the difference asks
// has() instead.
RoomState state(int room) {
    const save::LiveRoomSave* r = PlayerDataMgr::GetLiveRoomData(room, -1, 0);
    return r ? r->roomState : RoomState::Destroyed;
}

bool has(int room) {
    return PlayerDataMgr::GetLiveRoomData(room, -1, 0) != nullptr;
}

// Seats shown as the panel's close does it: the new seats get their beds.
void AddSeats(int room, int seats) {
    // The room needs a record already: the pointer is used unchecked in the lines below.
    save::LiveRoomSave* r = PlayerDataMgr::GetLiveRoomData(room, -1, 0);
    ui::UpgradeEff eff;
    eff.roomId = room;
    // Read before the count is overwritten; taken later, old and new would be equal and the
    // descriptor would name no added seats.
    eff.oldLevel = r->unlockSitCount;
    r->unlockSitCount = seats;
    eff.newLevel = seats;
    LiveRoomMgr::ShowSceneBed(eff);
}

// Null when the room is not live, has no view or has no such bed. The index is that of the bed,
// not of the seat: in a room with bunks, seat 8 lies in bed 0. The pointer is borrowed from the
// room's view, so the tests keep it only while the room lives.
LiveRoomBed* Bed(int room, int index) {
    LiveRoom* live = LiveRoomMgr::GetLiveRoom(room);
    LiveRoomViewBind* bind = live ? live->m_liveRoomViewBind.get() : nullptr;
    return bind ? bind->GetBed(index) : nullptr;
}

// An empty reference counts as not shown. The flag is the object's own, so a hidden parent does
// not change the answer.
bool Shown(const LiveRoomBed::ObjRef& o) {
    return o.get() && o->activeSelf();
}

// Gives each test its own temporary directory and game run. The run stays empty until Start is
// called, so every test calls it first and names its chapter there.
class Dorms : public ::testing::Test {
protected:
    // A fatal assertion ends just the function it stands in, so callers wrap this one in
    // ASSERT_NO_FATAL_FAILURE too; otherwise a test would go on in a campus that did not load.
    void Start(int chapter) {
        run = std::make_unique<GameRun>(dir, PastTheOpening());
        ASSERT_NO_FATAL_FAILURE(ToChapter(*run, chapter, 60));
        SettleWithoutNewcomers(*run);
    }
    void TearDown() override {
        // The hook may hold references to locals of a test body that has already ended, so it goes
        // before the run is torn down and nothing can call into them.
        classrooms::ClassRoomMgr::moveToClassRoomHook = nullptr;
        run.reset();
    }
    AILogic* Student() { return servicetest::NewStudent(); }
    // Room 1 open with its first `items` items at level 1 and `seats` places, and its panel shown.
    living::Dormitory* OpenRoomOne(int items, int seats) {
        // The record is filled as a local copy and then stored under key 1, replacing whatever
        // room 1 held before.
        save::LiveRoomSave r = LiveRoomMgr::GetNewWaitOpenLiveRoom(1);
        r.roomState = RoomState::Open;
        // The room level is the number of unlocked items, so it has to agree with the dictionary:
        // items = 2 means level 2 with entries 1 and 2 at level 1.
        r.liveRoomLevel = items;
        r.unlockSitCount = seats;
        for (int k = 1; k <= items; ++k) r.liveRoomItemDic[k].itemLevel = 1;
        (*PlayerDataMgr::GetLiveRoomDataList(-1, 0))[1] = r;
        // Shown after the record is stored, as the panel draws its beds and entries from it; the
        // half second lets the panel come up before it is looked for.
        ui::UIMgr::ShowPanel<living::Dormitory>(std::make_shared<living::DormitoryData>(1));
        run->Run(0.5);
        // Callers check this for null before using it.
        return ui::UIMgr::GetUI<living::Dormitory>();
    }
    // Declared before the run: members are destroyed in reverse order, so the directory outlives
    // the game that uses it.
    testutil::TempDir dir;
    std::unique_ptr<GameRun> run;
};

// Two chains are followed here: the fourth classroom adds room 1 and the fifth adds room 4, and
// opening a room adds the next one as WaitOpen until its chain ends at 3 or 6.
TEST_F(Dorms, ChapterOneChainsAddEachRoomOnceAndStopAtThreeAndSix) {
    ASSERT_NO_FATAL_FAILURE(Start(1));
    // Emptied first, so each record found later was added by the calls below and not by the loaded
    // save.
    PlayerDataMgr::GetLiveRoomDataList(-1, 0)->clear();
    // Three classrooms are one short of the threshold, so no record may appear yet.
    LiveRoomMgr::CheckUnlockLiveRoom(3);
    EXPECT_FALSE(has(1));
    LiveRoomMgr::CheckUnlockLiveRoom(4);
    EXPECT_EQ(state(1), RoomState::WaitOpen);
    EXPECT_EQ(anchorShows(1), "WaitOpen") << "the fourth classroom places the dormitory marker";
    // The player taps the marker with enough gold and stars: paid, the unlock sequence opens the room.
    const auto* row = LiveRoomBase_DataBase::GetPropertyByID(1, 1);
    // SetGold adds its amount to the balance rather than replacing it, so the player ends up with
    // twice the build price on top of what was there.
    PlayerDataMgr::SetGold(row->BuildGold * 2, -1);
    PlayerDataMgr::SetSchoolStar(row->Preconditio, -1);
    // Taken after the stars are handed out, so the difference checked later holds just what the
    // unlock itself pays.
    const int stars = PlayerDataMgr::GetSchoolStar(-1);
    run->Run(1.5);
    auto* marker = world::LocalMgr::Instance()
                       ->GetLiveRoomViewParentTrans(1, 0)
                       ->GetChild(0)
                       ->gameObject()
                       .GetComponent<world::WaitOpen>();
    ASSERT_NE(marker, nullptr);
    // The tap pays at once; the campus's own students go on paying fees while the sequence runs.
    const save::BigInteger gold = PlayerDataMgr::GetGold(-1);
    marker->OnClickWaitOpen();
    EXPECT_EQ(gold - PlayerDataMgr::GetGold(-1), row->BuildGold);
    // The wait can also end at its ten-second limit, so the state is asserted again before
    // anything relies on an open room.
    run->Run(10, [] { return state(1) == RoomState::Open; });
    ASSERT_EQ(state(1), RoomState::Open);
    // One unlock pays three grants together: for the room, for its first seat and for its first
    // food item.
    EXPECT_EQ(PlayerDataMgr::GetSchoolStar(-1) - stars,
              row->UnlockAddStar + row->UnlockSitAddStar + row->UnlockFoodAddStar);
    EXPECT_EQ(anchorShows(1), "live_A");
    EXPECT_EQ(state(2), RoomState::WaitOpen);
    // From here the rooms are opened directly, without marker or payment. Room 2 has to come
    // before room 3, because opening it is what adds the record of room 3.
    LiveRoomMgr::UnlockLiveRoom(2);
    LiveRoomMgr::UnlockLiveRoom(3);
    EXPECT_FALSE(has(4)) << "opening room 3 adds no room 4";
    LiveRoomMgr::CheckUnlockLiveRoom(5);
    EXPECT_EQ(state(4), RoomState::WaitOpen);
    // The order matters: opening 4 adds 5, and opening 5 adds 6.
    for (int id : {4, 5, 6}) LiveRoomMgr::UnlockLiveRoom(id);
    EXPECT_EQ(anchorShows(4), "live_D");
    EXPECT_EQ(PlayerDataMgr::GetLiveRoomDataList(-1, 0)->size(), 6u) << "opening room 6 adds nothing";
    EXPECT_EQ(LiveRoomMgr::GetLiveRoomOpenCount(), 6);
    // Room 6 is open already and nothing follows it. The expected log text says that all
    // dormitories are unlocked.
    LiveRoomMgr::UnlockLiveRoom(6);
    EXPECT_TRUE(run->log().HasInfo("所有的宿舍都已经解锁"));
}

// Here the second chain starts with the sixth classroom instead of the fifth and is one room
// shorter, so opening room 5 must leave no record for room 6.
TEST_F(Dorms, ChapterThreeChainsAreOneToThreeAndFourToFive) {
    ASSERT_NO_FATAL_FAILURE(Start(3));
    PlayerDataMgr::GetLiveRoomDataList(-1, 0)->clear();
    LiveRoomMgr::CheckUnlockLiveRoom(4);
    LiveRoomMgr::CheckUnlockLiveRoom(6);
    EXPECT_EQ(state(1), RoomState::WaitOpen);
    EXPECT_EQ(state(4), RoomState::WaitOpen);
    LiveRoomMgr::UnlockLiveRoom(4);
    EXPECT_EQ(anchorShows(4), "live_E");
    LiveRoomMgr::UnlockLiveRoom(5);
    EXPECT_FALSE(has(6));
}

// The room list is not cleared as in the other chapters' tests, since the room that is open from
// the start is itself what the first checks look at.
TEST_F(Dorms, ChapterTwoStartsWithRoomOneAndTheSecondClassroomAddsRoomTwo) {
    ASSERT_NO_FATAL_FAILURE(Start(2));
    EXPECT_EQ(state(1), RoomState::Open);
    EXPECT_EQ(anchorShows(1), "live_C");
    LiveRoomMgr::CheckUnlockLiveRoom(2);
    EXPECT_EQ(state(2), RoomState::WaitOpen);
    LiveRoomMgr::UnlockLiveRoom(2);
    EXPECT_EQ(anchorShows(2), "live_B");
    // Room 3 was added when room 2 opened; it ends this chain, so no fourth record follows.
    LiveRoomMgr::UnlockLiveRoom(3);
    EXPECT_FALSE(has(4));
}

// Opens rooms 1 and 2 and fills the first. Desk 2 then has to skip the full room and give room 2,
// while desks 1 and 3 have nothing to offer and answer -1.
TEST_F(Dorms, DesksGiveRoomsOfTheirSideAndBagsKeepARoomFull) {
    ASSERT_NO_FATAL_FAILURE(Start(1));
    PlayerDataMgr::GetLiveRoomDataList(-1, 0)->clear();
    LiveRoomMgr::CheckUnlockLiveRoom(4);
    LiveRoomMgr::UnlockLiveRoom(1);
    LiveRoomMgr::UnlockLiveRoom(2);
    LiveRoom* one = LiveRoomMgr::GetLiveRoom(1);
    one->AddAiToLiveRoom(Student());
    // A newly opened room 1 has a single place, so one student fills it. Asserted, because the
    // desk's answer of 2 below means something only if room 1 is really full.
    ASSERT_TRUE(one->IsLiveRoomFull());
    EXPECT_EQ(LiveRoomMgr::GetEmptyLiveRoomID_Chapter_1(2), 2);
    EXPECT_EQ(LiveRoomMgr::GetEmptyLiveRoomID_Chapter_1(3), -1) << "no right-hand room is open";
    EXPECT_EQ(LiveRoomMgr::GetEmptyLiveRoomID_Chapter_1(1), -1);
    // Rooms 1 and 2 belong to desk 2 and have two places between them, with one student in; desk 3
    // has no open room and counts zero for both.
    EXPECT_EQ(LiveRoomMgr::GetCashCheckLiveRoomGuestNum(2), std::make_pair(2, 1));
    EXPECT_EQ(LiveRoomMgr::GetCashCheckLiveRoomGuestNum(3), std::make_pair(0, 0));
}

// A student checks in, walks to its bed, sleeps with its ring filling, wakes and leaves its bag, goes to
// class, comes back for the bag, frees its seat and leaves.
TEST_F(Dorms, AStudentSleepsLeavesItsBagAndFetchesIt) {
    ASSERT_NO_FATAL_FAILURE(Start(1));
    PlayerDataMgr::GetLiveRoomDataList(-1, 0)->clear();
    LiveRoomMgr::CheckUnlockLiveRoom(4);
    LiveRoomMgr::UnlockLiveRoom(1);
    // The second place lets the checks below tell a seat that is still held (the lowest free one
    // is 1) from a freed one (it is 0 again).
    AddSeats(1, 2);
    int classroom = 0;
    AILogic* ai = Student();
    // Other students of the campus can go to class as well, so the hook records the room for this
    // student alone. Zero stands for not sent yet, which the wait below relies on.
    classrooms::ClassRoomMgr::moveToClassRoomHook = [&](int room, AILogic* who) {
        if (who == ai) classroom = room;
    };
    // Fixes the class the student comes from, so that the one it is sent to after waking can be
    // checked as a definite number.
    ai->m_studyClassIndex = 1;
    LiveRoom* live = LiveRoomMgr::GetLiveRoom(1);
    // First the student is counted into the room, then it is sent walking. The bed's own list
    // stays empty until it lies down, which is what the next wait looks for.
    live->AddAiToLiveRoom(ai);
    LiveRoomMgr::MoveInLiveRoom(1, ai);
    LiveRoomBed* bed = Bed(1, 0);
    ASSERT_NE(bed, nullptr);
    run->Run(60, [&] { return !bed->aiLogicList.empty(); });
    ASSERT_EQ(bed->aiLogicList.size(), 1u);
    EXPECT_EQ(ai->GetLiveRoomSeatIndex(), 0);
    EXPECT_TRUE(bed->m_startCD1);
    EXPECT_TRUE(Shown(bed->bed_1_a_sleep));
    run->Run(5);
    // The ring's progress is the x scale of its Program node, from 0 to 1. The bounds are wide on
    // purpose: after five seconds it must have moved and not be done, whatever sleep time the
    // table gives.
    const float fill = bed->circleObj_1->transform().Find("Program")->localScale().x;
    EXPECT_GT(fill, 0.05f);
    EXPECT_LT(fill, 0.95f);
    run->Run(60, [&] { return ai->GetHaveLiveRoomBag(); });
    EXPECT_TRUE(ai->GetHaveLiveRoomBag());
    EXPECT_TRUE(Shown(bed->bagObj_1));
    EXPECT_FALSE(Shown(bed->bed_1_a_sleep));
    run->Run(120, [&] { return classroom != 0; });
    EXPECT_EQ(classroom, 2) << "the next classroom after class 1";
    EXPECT_TRUE(live->Holds(ai)) << "away with its bag on the bed, it still counts";
    // Seat 0 is still taken by the bag, so the lowest free seat is the second one.
    EXPECT_EQ(live->GetEmptySeat(), 1);
    // Sends the student back from class. The seat is freed when the bag is fetched, not when this
    // call returns, hence the wait until the room no longer holds the student.
    LiveRoomMgr::TakeBag(1, ai);
    run->Run(60, [&] { return !live->Holds(ai); });
    EXPECT_FALSE(live->Holds(ai));
    EXPECT_FALSE(Shown(bed->bagObj_1));
    EXPECT_EQ(live->GetEmptySeat(), 0);
}

// Two lines counting down at once cannot be given the same last place: it is the first student's from the
// moment the desk assigns it.
TEST_F(Dorms, TheDeskReservesThePlaceWhenItAssignsIt) {
    ASSERT_NO_FATAL_FAILURE(Start(1));
    PlayerDataMgr::GetLiveRoomDataList(-1, 0)->clear();
    services::CashCheckMgr::Instance()->CheckUnLockCashCheck2(4);
    LiveRoomMgr::CheckUnlockLiveRoom(4);
    LiveRoomMgr::UnlockLiveRoom(1);
    services::CashCheckQueueLine* line = services::CashCheckMgr::GetQueueLine(2, 0);
    ASSERT_NE(line, nullptr);
    AILogic* first = Student();
    AILogic* second = Student();
    // Starting the countdown is what assigns the room. No frame runs between the two StartCD
    // calls, so the second student is served while the first is still counting down.
    line->StartCD(*first);
    EXPECT_EQ(first->GetTargetLiveRoomID(), 1);
    EXPECT_TRUE(LiveRoomMgr::GetLiveRoom(1)->Holds(first));
    line->StartCD(*second);
    // -1 is the target of a student that was given no room.
    EXPECT_EQ(second->GetTargetLiveRoomID(), -1) << "the one place is taken";
}

// Room 5 has eight beds. Seats 0 to 7 take one bed each, and seat 8 goes above seat 0, which turns
// bed 0 into a bunk while someone sleeps in it.
TEST_F(Dorms, TheNinthSeatMakesABunkAndTheSleeperKeepsItsCountdown) {
    ASSERT_NO_FATAL_FAILURE(Start(1));
    PlayerDataMgr::GetLiveRoomDataList(-1, 0)->clear();
    LiveRoomMgr::CheckUnlockLiveRoom(5);
    LiveRoomMgr::UnlockLiveRoom(4);
    LiveRoomMgr::UnlockLiveRoom(5);
    AddSeats(5, 8);
    LiveRoomBed* bed = Bed(5, 0);
    ASSERT_NE(bed, nullptr);
    EXPECT_NE(Bed(5, 7), nullptr);
    AILogic* ai = Student();
    LiveRoom* live = LiveRoomMgr::GetLiveRoom(5);
    live->AddAiToLiveRoom(ai);
    // Puts the student straight into its bed and starts the countdown, without the walk; it has
    // been counted into the room by the line before.
    live->AddFakeAI(ai);
    // No frame runs between this reading and the comparison below, so the countdown moved to the
    // other place must match it.
    const float left = bed->recordCdTime1;
    AddSeats(5, 9);
    EXPECT_TRUE(bed->m_doubleBed);
    // rfind with position 0 is a test for the prefix, so whatever follows it in the object's name
    // does not matter.
    EXPECT_EQ(bed->transform().GetChild(0)->gameObject().name().rfind("live_D_desk_4_a", 0), 0u);
    // A single bed uses place 1. In a bunk place 1 is the upper and place 2 the lower, so the
    // running countdown has to move from the first pair of fields to the second.
    EXPECT_TRUE(bed->m_startCD2) << "the sleeper is the lower place now";
    EXPECT_FALSE(bed->m_startCD1);
    EXPECT_FLOAT_EQ(bed->recordCdTime2, left);
    EXPECT_TRUE(Shown(bed->bed_4_a_sleepDown));
    // The new seat 8 is the upper place of bed 0.
    AILogic* upper = Student();
    live->AddAiToLiveRoom(upper);
    // The seat is picked when the student is laid down, lowest free one first. Marking 1 to 7 as
    // taken, with 0 held by the sleeper, leaves 8.
    for (int s = 1; s < 8; ++s) live->SetEmptySeat(s, false);
    live->AddFakeAI(upper);
    EXPECT_EQ(upper->GetLiveRoomSeatIndex(), 8);
    // Past the eight single places the beds are counted from the start again: seat 8 is bed 8 - 8
    // = 0.
    EXPECT_EQ(upper->GetLiveRoomBedIndex(), 0);
    EXPECT_TRUE(bed->m_startCD1);
    EXPECT_TRUE(Shown(bed->bed_4_a_sleepUp));
    // Each ring end wakes one student, in lying-down order.
    bed->recordCdTime1 = bed->recordCdTime2 = 0.01f;
    // Both countdowns were just cut to 0.01, so this short run lets both rings end.
    run->Run(0.2);
    EXPECT_TRUE(bed->aiLogicList.empty());
    EXPECT_TRUE(ai->GetHaveLiveRoomBag());
    EXPECT_TRUE(upper->GetHaveLiveRoomBag());
}

// The placeholder counts fit a third of the seats, rounded down, with at least one: 5 seats give
// 1, 6 give 2 and 16 give 5. The road lists are compared element by element, so their order counts
// too.
TEST(DormRules, PlaceholdersPerRoomAndBedNames) {
    for (auto [seats, fakes] : {std::pair{1, 1}, {2, 1}, {3, 1}, {5, 1}, {6, 2}, {16, 5}})
        EXPECT_EQ(LiveRoomMgr::FakeAiCount(seats), fakes) << seats << " seats";
    EXPECT_EQ(living::LiveRoomBed::Chapter2Roads(3, 1),
              (std::vector<std::string>{"LiveRoom_Stair_Down_2", "LiveRoom_ToClassroom_2"}));
    EXPECT_EQ(living::LiveRoomBed::Chapter2Roads(3, 2),
              (std::vector<std::string>{"LiveRoom_To_Classroom_4", "Class_4_5_Stair_Down"}));
    EXPECT_EQ(living::LiveRoomBed::Chapter2Roads(0, 2),
              (std::vector<std::string>{"LiveRoom_Stair_Down_2", "LiveRoom_ToClassroom_1"}));
}

TEST(DormRules, TheSleepTimeTrack) {
    using living::SleepTrack;
    // Each level takes 1 off the 30 of level 1, so level 21 sleeps 30 - 20 = 10. Limits slightly
    // above or below 10 must give the same top level.
    EXPECT_EQ(SleepTrack::TopLevel(30, 1, 10), 21);
    EXPECT_EQ(SleepTrack::TopLevel(30, 1, 10.1f), 21);
    EXPECT_EQ(SleepTrack::TopLevel(30, 1, 9.9f), 21);
    // The track's stars: at 6, 11, 16 and 21, and every level from the top on.
    std::vector<int> stars;
    for (int v = 2; v <= 22; ++v)
        if (SleepTrack::GrantsStars(v, 21)) stars.push_back(v);
    // The quarters of 21 are 5.25, 10.5, 15.75 and 21, and the stars come at the first whole level
    // to reach each. Level 22 is listed because every level from the top on counts.
    EXPECT_EQ(stars, (std::vector<int>{6, 11, 16, 21, 22}));
    EXPECT_FLOAT_EQ(SleepTrack::SleepTime(30, 1, 9.9f, 21), 10.0f) << "the button stays to level 22";
    // Unbounded, level 22 would sleep 30 - 21 = 9; the time is held at the limit of 9.9.
    EXPECT_FLOAT_EQ(SleepTrack::SleepTime(30, 1, 9.9f, 22), 9.9f);
    // A reduction of 0 never reaches the limit: bounded, logged, not a hang.
    EXPECT_FALSE(SleepTrack::TopLevel(30, 0, 10).has_value());
}

// Covers a student that disappears while its seat is held: FixAiLostBag has to release the seat,
// or the one-place room would stay full for good. The error in the log is part of the expected
// behaviour.
TEST_F(Dorms, ADespawnedStudentWithItsBagFreesItsSeat) {
    ASSERT_NO_FATAL_FAILURE(Start(1));
    PlayerDataMgr::GetLiveRoomDataList(-1, 0)->clear();
    LiveRoomMgr::CheckUnlockLiveRoom(4);
    LiveRoomMgr::UnlockLiveRoom(1);
    LiveRoom* live = LiveRoomMgr::GetLiveRoom(1);
    AILogic* ai = Student();
    live->AddAiToLiveRoom(ai);
    live->AddFakeAI(ai);
    ASSERT_TRUE(live->IsLiveRoomFull());
    LiveRoomMgr::FixAiLostBag(1, ai);
    EXPECT_FALSE(live->IsLiveRoomFull());
    EXPECT_EQ(live->GetEmptySeat(), 0);
    EXPECT_TRUE(run->log().HasError("FixBag"));
}

// Builds six finished rooms straight in the save, then takes one level away at a time to see that
// a single gap anywhere is enough to fail the check.
TEST_F(Dorms, TheCompletionCheckNeedsEveryRoomItemSeatAndSleepLevel) {
    ASSERT_NO_FATAL_FAILURE(Start(1));
    auto* rooms = PlayerDataMgr::GetLiveRoomDataList(-1, 0);
    rooms->clear();
    for (int id = 1; id <= 6; ++id) {
        const auto* base = LiveRoomBase_DataBase::GetPropertyByID(id, 1);
        const auto* time = LiveRoomServerTime_DataBase::GetPropertyByID(id, 1);
        save::LiveRoomSave r = LiveRoomMgr::GetNewWaitOpenLiveRoom(id);
        r.roomState = RoomState::Open;
        // Ten unlocked items, matching the ten dictionary entries filled below.
        r.liveRoomLevel = 10;
        r.unlockSitCount = base->MaxSeatCount;
        // A finished sleep track is one level above the bound computed from the table's start
        // time, step and limit; the bound itself is not enough, as the last check shows.
        r.liveTimeLevel =
            *core::ServiceTimeBound(time->ServerTime1, time->ReduceTime1, base->LimitSleepTime) + 1;
        // Dictionary keys run from 1 while the table's list of item ids starts at 0, hence k - 1
        // in the lookup.
        for (int k = 1; k <= 10; ++k)
            r.liveRoomItemDic[k].itemLevel =
                LiveRoom_DressConfig_DataBase::GetPropertyByID((*base->PropsId)[k - 1], 1)->MaxLevel;
        (*rooms)[id] = r;
    }
    // Every slot passes except the dormitory one, so the combined result depends on CheckLiveRoom
    // alone.
    std::array<std::function<bool()>, 12> checks;
    checks.fill([] { return true; });
    checks[1] = [] { return core::CheckLiveRoom(); };
    EXPECT_TRUE(core::RunBuildRoteChecks(checks));
    (*rooms)[6].liveRoomItemDic[3].itemLevel -= 1;
    EXPECT_FALSE(core::RunBuildRoteChecks(checks));
    EXPECT_TRUE(run->log().HasInfo("宿舍没有升级完"));
    (*rooms)[6].liveRoomItemDic[3].itemLevel += 1;
    (*rooms)[2].liveTimeLevel -= 1;
    // The item was put back to its top level first, so the missing sleep level of room 2 is the
    // one remaining gap.
    EXPECT_FALSE(core::CheckLiveRoom());
}

// The panel's bed icons: one a place below 12 places, a bunk for two from 12 on, lower places first.
TEST(DormRules, SeatIconsByPlacesAndBunks) {
    using T = living::Dormitory::E_SeatType;
    // The arguments are the room's places and how many are bought. With 16 places there are 8
    // bunks: 10 bought fill the 8 lower places first and the other 2 go on top, giving two full
    // icons and six half ones.
    const T n = T::SeaType_None, h = T::SeaType_Half, a = T::SeaType_All;
    EXPECT_EQ(living::Dormitory::SeatIcons(6, 2), (std::vector<T>{h, h, n, n, n, n}));
    EXPECT_EQ(living::Dormitory::SeatIcons(8, 8), (std::vector<T>(8, h)));
    EXPECT_EQ(living::Dormitory::SeatIcons(16, 10), (std::vector<T>{a, a, h, h, h, h, h, h}));
    EXPECT_EQ(living::Dormitory::SeatIcons(12, 0), (std::vector<T>(6, n)));
}

// Opened on a room with two items and three of its six places bought: six bed icons, three of them taken,
// and each item row with its drawn picture.
TEST_F(Dorms, ThePanelShowsItsBedsAndTheItemsPictures) {
    ASSERT_NO_FATAL_FAILURE(Start(1));
    auto* rooms = PlayerDataMgr::GetLiveRoomDataList(-1, 0);
    // Taken from the table, so the expected number of icons follows it.
    const int places = LiveRoomBase_DataBase::GetPropertyByID(1, 1)->MaxSeatCount;
    auto* panel = OpenRoomOne(2, 3);
    ASSERT_NE(panel, nullptr);
    engine::Transform* strip = panel->transform().FindDeep("SeatContent_Trans");
    ASSERT_NE(strip, nullptr);
    int icons = 0, taken = 0;
    // Hidden children of the strip are left out of the count. The room has fewer than 12 places,
    // so a taken place shows as the half icon, and the flag adds 0 or 1.
    for (int i = 0; i < strip->childCount(); ++i) {
        engine::GameObject& icon = strip->GetChild(i)->gameObject();
        if (!icon.activeSelf()) continue;
        ++icons;
        taken += icon.transform().Find("SeaType_Half")->gameObject().activeSelf();
    }
    EXPECT_EQ(icons, places);
    EXPECT_EQ(taken, 3);
    // Ten entries: two items that can be raised, the one to unlock next, seven locked.
    ASSERT_EQ(panel->PropItemList.size(), 10u);
    // Entries are numbered from 0 here, while item keys start at 1: entry 2 is the third item.
    auto shown = [&](int entry, const char* look) {
        return panel->PropItemList[static_cast<std::size_t>(entry)]
            ->transform()
            .Find(look)
            ->gameObject()
            .activeSelf();
    };
    // The two owned items and the one to unlock next; a loaded sprite is asked for, not just a
    // widget with a name.
    for (int i = 0; i < 3; ++i) {
        engine::Transform* picture =
            panel->PropItemList[static_cast<std::size_t>(i)]->transform().Find("PropItemIcon_Image");
        ASSERT_NE(picture, nullptr);
        EXPECT_NE(picture->gameObject().GetComponent<engine::Image>()->sprite, nullptr) << "entry " << i;
    }
    EXPECT_TRUE(shown(0, "PropItemUP_Image"));
    EXPECT_TRUE(shown(2, "PropItemCanUnLock_Img")) << "the next item offers its unlock";
    EXPECT_FALSE(shown(2, "PropItemLock_Image"));
    for (int i = 3; i < 10; ++i) EXPECT_TRUE(shown(i, "PropItemLock_Image")) << "entry " << i;
    // The description shows the beds first; choosing the third entry shows the unlock and buys it.
    ASSERT_NE(panel->Chosen(), nullptr);
    EXPECT_EQ(panel->Chosen()->key, 1);
    panel->Choose(2);
    ASSERT_NE(panel->Chosen(), nullptr);
    EXPECT_TRUE(panel->Chosen()->unlock);
    EXPECT_TRUE(panel->transform().FindDeep("UnLockBtn_Btn")->gameObject().activeSelf());
    EXPECT_NE(
        panel->transform().FindDeep("PropIcon_Image")->gameObject().GetComponent<engine::Image>()->sprite,
        nullptr);
    // Far more gold and stars than the item can need, so a refused purchase could not be put down
    // to money.
    PlayerDataMgr::SetGold(save::BigInteger(1) << 60, -1);
    PlayerDataMgr::SetSchoolStar(10000, -1);
    EXPECT_TRUE(panel->BuyChosen());
    EXPECT_EQ((*rooms)[1].liveRoomLevel, 3);
    // The purchase moves every state along by one entry: the third turns from unlockable to
    // raisable and the fourth from locked to unlockable.
    EXPECT_TRUE(shown(2, "PropItemUP_Image")) << "the new item can be raised at once";
    EXPECT_TRUE(shown(3, "PropItemCanUnLock_Img")) << "and the one after it offers its unlock";
    // A fresh room's sleep track lights none of its quarter marks.
    for (int k = 0; k < 4; ++k)
        EXPECT_FALSE(
            panel->transform().FindDeep("TimeIconDi_" + std::to_string(k))->gameObject().activeSelf());

    // A room with nothing left to buy offers no top-up and still refreshes (it once read the row before
    // the first).
    const auto* base = LiveRoomBase_DataBase::GetPropertyByID(1, 1);
    // A reference into the save, so the edits below change the room behind the panel's back and
    // show after the Refresh further down.
    save::LiveRoomSave& full = (*rooms)[1];
    full.liveRoomLevel = 10;
    full.unlockSitCount = places;
    for (int k = 1; k <= 10; ++k)
        full.liveRoomItemDic[k].itemLevel =
            LiveRoom_DressConfig_DataBase::GetPropertyByID((*base->PropsId)[k - 1], 1)->MaxLevel;
    panel->Refresh();
    // A button that was not created passes as well as one that is hidden.
    EXPECT_FALSE(panel->MakeFullBtn3_UpRoomLev && panel->MakeFullBtn3_UpRoomLev->gameObject().activeSelf());
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(shown(i, "MaxLev_Img")) << "entry " << i;
    EXPECT_TRUE(panel->transform().FindDeep("PropMaxLv_Img")->gameObject().activeSelf());
    EXPECT_FALSE(panel->transform().FindDeep("UnLockBtn_Btn")->gameObject().activeSelf());
}

// The room's own seat and sleep-time modules. Seats: the count with its word, the next place's price, the
// grey cover while gold is short, the purchase queued for the close, the top mark once all are bought.
// Sleep time: a purchase turns the flash to the new level with the slider's sparkle and pays the stars once,
// at the first quarter of the track. The dress purchases sparkle on the entry bought.
TEST_F(Dorms, TheSeatAndSleepTimeModulesBuyAndFlash) {
    ASSERT_NO_FATAL_FAILURE(Start(1));
    auto* rooms = PlayerDataMgr::GetLiveRoomDataList(-1, 0);
    auto* panel = OpenRoomOne(1, 1);
    ASSERT_NE(panel, nullptr);
    // The return type is spelled out so that the lambda hands back the object itself; a deduced
    // type would drop the reference.
    auto node = [&](const char* name) -> engine::GameObject& {
        engine::Transform* t = panel->transform().FindDeep(name);
        EXPECT_NE(t, nullptr) << name;
        return t->gameObject();
    };
    auto text = [&](const char* name) { return node(name).GetComponent<engine::Text>()->text(); };
    auto shown = [&](const char* name) { return node(name).activeSelf(); };
    const auto* base = LiveRoomBase_DataBase::GetPropertyByID(1, 1);
    const auto* seats = LiveRoomSeat_DataBase::GetPropertyByID(1, 1);
    const auto* st = LiveRoomServerTime_DataBase::GetPropertyByID(1, 1);
    // The list of seat prices is a pointer and is dereferenced below, so it is checked along with
    // the rows.
    ASSERT_TRUE(base && seats && st && seats->UnlockSeatCost);

    EXPECT_EQ(text("SeatNum_Text"), "1");
    EXPECT_EQ(text("SeatTitle_Text"), LanguageMgr::GetTranstion(37, 11)) << "one bed";
    // With one place bought, the next price is the first in the list, at index 0.
    EXPECT_EQ(text("SeatUpgradePrice_Text"),
              core::GlobeFunction::NumberExtension(save::BigInteger((*seats->UnlockSeatCost)[0])));
    // Adds the negative of the balance, which brings it to exactly zero.
    PlayerDataMgr::SetGold(-PlayerDataMgr::GetGold(-1), -1);
    panel->Refresh();
    EXPECT_TRUE(shown("SeatLockBtn_Btn")) << "short of gold";
    // The purchase itself refuses too, so the grey cover is not what guards the gold.
    EXPECT_FALSE(panel->BuySeat());
    PlayerDataMgr::SetGold(save::BigInteger(1) << 60, -1);
    panel->Refresh();
    EXPECT_FALSE(shown("SeatLockBtn_Btn"));
    EXPECT_TRUE(panel->BuySeat());
    EXPECT_EQ((*rooms)[1].unlockSitCount, 2);
    EXPECT_EQ(text("SeatNum_Text"), "2");
    EXPECT_EQ(text("SeatTitle_Text"), LanguageMgr::GetTranstion(37, 4));
    ui::EffectMgr* effects = ui::EffectMgr::Instance();
    ASSERT_TRUE(effects && effects->upgradeEff.contains(1));
    EXPECT_EQ(effects->upgradeEff[1]->newLevel, 2) << "the new bed shows when the panel closes";
    (*rooms)[1].unlockSitCount = base->MaxSeatCount;
    // The count was set directly in the save, so the panel has to be told to redraw.
    panel->Refresh();
    EXPECT_FALSE(shown("SeatUpgradeBtn_Btn"));
    EXPECT_TRUE(shown("SeatMaxLv_Img"));
    EXPECT_FALSE(panel->BuySeat()) << "no place left to buy";

    // The sleep time up to the first quarter of its track.
    const auto top = living::SleepTrack::TopLevel(st->ServerTime1, st->ReduceTime1, base->LimitSleepTime);
    ASSERT_TRUE(top.has_value());
    // Level 1 is where the track starts, so the search begins at 2. It must end, since every level
    // from the top on grants stars; with a top of 21 it would stop at 6.
    int quarter = 2;
    while (!living::SleepTrack::GrantsStars(quarter, *top)) ++quarter;
    ui::UIParticlEffMgr* fx = ui::UIParticlEffMgr::Instance();
    ASSERT_TRUE(fx && fx->SliderEff2);
    EXPECT_FALSE(shown("StudyTimeSplash"));
    const int stars = PlayerDataMgr::GetSchoolStar(-1);
    // One purchase per level. The star total has to stay at its starting value up to the level
    // before the quarter and rise once on reaching it.
    for (int v = 2; v <= quarter; ++v) {
        ASSERT_TRUE(panel->BuySleepTime()) << "to level " << v;
        EXPECT_EQ(PlayerDataMgr::GetSchoolStar(-1), stars + (v == quarter ? base->UpTimeAddStar : 0)) << v;
    }
    EXPECT_EQ((*rooms)[1].liveTimeLevel, quarter);
    EXPECT_TRUE(shown("StudyTimeSplash"));
    // The flash turns by the share of the track reached: for level 6 of 21 that is 360 / 21 * 6,
    // about 102.9 degrees, leaving about 77.1 around z.
    const glm::quat turned(glm::radians(
        glm::vec3(180, 180, 180 - 360.0f / static_cast<float>(*top) * static_cast<float>(quarter))));
    // A quaternion and its negative describe the same rotation, so the absolute dot product is
    // compared, with 1 meaning equal.
    EXPECT_NEAR(std::abs(glm::dot(node("StudyTimeSplash").transform().localRotation(), turned)), 1.0f, 1e-4)
        << "the flash points at the new level";
    // The flag has to be down again after the redraw, or the next refresh would flash without a
    // purchase.
    EXPECT_FALSE(living::LiveRoomMgr::isUpgradeSleepTime) << "one flash a purchase";
    auto* sparkle =
        fx->SliderEff2->transform().GetChild(0)->gameObject().GetComponent<engine::ParticleSystem>();
    ASSERT_NE(sparkle, nullptr);
    EXPECT_TRUE(sparkle->isPlaying());
    EXPECT_TRUE(shown("TimeIconDi_0"));
    EXPECT_EQ(text("DormUpgradeSeconds_Text"),
              fmt::format("{}{}", PlayerDataMgr::GetLiveRoomSleepTime(1), LanguageMgr::GetTranstion(1, 20)));

    // Raising the beds sparkles on their entry; unlocking the next item plays the unlock effect.
    ASSERT_TRUE(fx->UpgradeSys && fx->UnlockeSys);
    // Both effects are stopped and cleared first, so that one found playing below was started by
    // the purchase just made.
    fx->UpgradeSys->Stop(true, true);
    fx->UnlockeSys->Stop(true, true);
    panel->Choose(0);
    EXPECT_TRUE(panel->BuyChosen());
    EXPECT_TRUE(fx->UpgradeSys->isPlaying());
    EXPECT_FALSE(fx->UnlockeSys->isPlaying());
    PlayerDataMgr::SetSchoolStar(10000, -1);
    // The room was opened with one item, so the second entry is the one to unlock next.
    panel->Choose(1);
    ASSERT_NE(panel->Chosen(), nullptr);
    EXPECT_TRUE(panel->Chosen()->unlock);
    EXPECT_TRUE(panel->BuyChosen());
    EXPECT_TRUE(fx->UnlockeSys->isPlaying());
    EXPECT_EQ((*rooms)[1].liveRoomLevel, 2);
}

// The quarter marks of the sleep track with 30/1/10 (top level 21): each lights once the level passes its
// quarter of 21, and all four at the top.
TEST(DormTrack, QuarterMarksLightAsTheLevelPassesEachQuarter) {
    // Chosen around the edges of 5.25, 10.5, 15.75 and 21: level 5 is just short of the first
    // quarter and 6 past it, and 20 still lacks the fourth mark, which lights at 21 itself and
    // stays lit beyond it.
    const struct {
        int v, lit;
    } cases[] = {{1, 0}, {5, 0}, {6, 1}, {11, 2}, {16, 3}, {20, 3}, {21, 4}, {22, 4}};
    for (const auto& c : cases) {
        int lit = 0;
        for (int k = 0; k < 4; ++k) lit += living::Dormitory::QuarterMarkShown(c.v, 21, k);
        EXPECT_EQ(lit, c.lit) << "level " << c.v;
    }
}

// An entry's looks by its state.
TEST(DormTrack, EntryLooksFollowTheirState) {
    using living::E_PropShowType;
    using living::PropItem_1;
    // The second argument matters for the unlockable state: true shows the unlock offer, false the
    // not-unlocked look instead. The picture stays grey even when the offer shows, because the
    // item is not owned yet.
    const PropItem_1::Look lock = PropItem_1::LookOf(E_PropShowType::E_Lock, false);
    EXPECT_TRUE(lock.lock && lock.notUnlock && !lock.level);
    const PropItem_1::Look ready = PropItem_1::LookOf(E_PropShowType::E_CanUnLock, true);
    EXPECT_TRUE(ready.canUnlockFrame && ready.canUnlock && !ready.notUnlock && ready.grey && !ready.level);
    const PropItem_1::Look poor = PropItem_1::LookOf(E_PropShowType::E_CanUnLock, false);
    EXPECT_TRUE(!poor.canUnlock && poor.notUnlock);
    EXPECT_TRUE(PropItem_1::LookOf(E_PropShowType::E_CanUpGrade, true).up);
    EXPECT_TRUE(PropItem_1::LookOf(E_PropShowType::E_CoinShort, true).down);
    // At the top level the level display and the raise arrow both give way to the top mark, even
    // though the second argument is true.
    const PropItem_1::Look top = PropItem_1::LookOf(E_PropShowType::E_MaxLevel, true);
    EXPECT_TRUE(top.max && !top.level && !top.up);
}

}  // namespace
