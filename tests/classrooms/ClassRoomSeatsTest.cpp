// The walks between a classroom's door and its seats on the real chapter-1 and chapter-2 campuses, and the
// dispatch of the entry, exit and pose rules by classroom and chapter.
#include <gtest/gtest.h>

#include "../core/GameRun.h"
#include "classrooms/ClassRoomMgr.h"
#include "classrooms/ClassRoomPathMgr.h"
#include "classrooms/ClassRoomTypePoint.h"
#include "classrooms/ClassRoomViewBind.h"
#include "composition/GameMgr.h"
#include "ui/UpgradeEff.h"
#include "world/AIGenerator.h"
#include "world/AILogic.h"
#include "world/RoadPathMgr.h"
#include "world/SimpleNavigate.h"

namespace {

using classrooms::ClassRoom;
using classrooms::ClassRoomTypePoint;
using classrooms::Points;
using P = ClassRoomTypePoint::Pattern;
using save::PlayerDataMgr;
using world::AiDir;
using world::AILogic;

class Seats : public ::testing::Test {
protected:
    void SetUp() override {
        run = std::make_unique<testutil::GameRun>(dir);
        ASSERT_TRUE(run->RunUntilScene("Capter_1"));
        run->Run(0.5);
        world::AIGenerator::Instance()->SetDonGenAi();
        room = classrooms::ClassRoomMgr::FindClassRoom(1);
        ASSERT_NE(room, nullptr);
        point = room->TypePoint();
        ASSERT_NE(point, nullptr);
        ASSERT_GE(point->sitPosArray.size(), 3u);
    }
    AILogic* Student() {
        return world::AIGenerator::Instance()->GeneraOneAI(world::AiInitMoveTaget::None, 1,
                                                           world::FakeAi_ModelID::FakeData_CashCheck);
    }
    static Points Walk(const AILogic* s) { return s->simpleNavigate->m_pointList; }
    static Points Join(Points a, const Points& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }

    testutil::TempDir dir;
    std::unique_ptr<testutil::GameRun> run;
    ClassRoom* room = nullptr;
    ClassRoomTypePoint* point = nullptr;
};

// Classroom 1 of chapter 1 with one seat: the door path, then straight to the seat's side. With two seats,
// seat 1 goes through the row's aisle point and its first approach point; on the way out seat 0 leaves
// through its first approach point and the row's exit, although it came in the short way.
TEST_F(Seats, TheFirstClassroomsShortAndLongWays) {
    save::ClassRoomSave& record = PlayerDataMgr::g_playerData->chapterDic[1].classRoomSaveDic[1];
    record.unLockSitCount = 1;
    room->Init(1);
    AILogic* only = Student();
    point->EnterRoom(room, only);
    EXPECT_EQ(only->m_sitIndex, 0);
    EXPECT_EQ(Walk(only), Join(point->enterDoorPosArray, {point->presit_3_PosArray[0]}));

    record.unLockSitCount = 2;
    room->Init(1);
    room->SetEmptySit(0, false);
    AILogic* second = Student();
    point->EnterRoom(room, second);
    EXPECT_EQ(second->m_sitIndex, 1);
    EXPECT_EQ(Walk(second),
              Join(point->enterDoorPosArray,
                   {point->enterPosArray[0], point->presit_1_PosArray[1], point->presit_3_PosArray[1]}));

    AILogic* leaving = Student();
    leaving->m_sitIndex = 0;
    point->ExitRoom(room, leaving);
    EXPECT_EQ(Walk(leaving),
              Join({point->presit_1_PosArray[0], point->exitPosArray[0]}, point->exitDoorPosArray));
}

// The dressing follows the record: a level-55 room with 6 seats shows level parts 0 to 5 and 6 chairs of
// the chair level its stage has reached. An upgrade to 95 passes a chair threshold and rebuilds them all at
// the new level; a seat bought without one adds just its chair. The top stage keeps the top chairs.
TEST_F(Seats, TheDressingFollowsLevelAndSeats) {
    save::ClassRoomSave& record = PlayerDataMgr::g_playerData->chapterDic[1].classRoomSaveDic[1];
    record.classRoomLev = 55;
    record.unLockSitCount = 6;
    auto* mgr = classrooms::ClassRoomMgr::Instance();
    mgr->RenderOpenClassRoom(1, record);
    run->Frame();
    classrooms::ClassRoomViewBind* view = room->GetClassRoomViewBind();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->classRoomPartArray.size(), 10u);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(view->classRoomPartArray[i]->activeSelf(), i <= 5) << "part " << i;
    EXPECT_EQ(view->ChairCount(), 6);
    EXPECT_EQ(view->m_recordChairLev, 5);
    engine::GameObject* firstChair = view->chairInsList[0].get();
    ASSERT_NE(firstChair, nullptr);
    EXPECT_EQ(firstChair->transform().position(), point->chairPosArray[0]);

    // The desk opens its book while its seat studies and closes it after.
    engine::Transform* model = firstChair->transform().GetChild(0);
    ASSERT_GE(model->childCount(), 2);
    EXPECT_FALSE(model->GetChild(1)->gameObject().activeSelf());
    view->HandClassRoomDeskState(0, true, nullptr);
    EXPECT_TRUE(model->GetChild(1)->gameObject().activeSelf());
    EXPECT_FALSE(model->GetChild(0)->gameObject().activeSelf());
    view->HandClassRoomDeskState(0, false, nullptr);
    EXPECT_TRUE(model->GetChild(0)->gameObject().activeSelf());

    ui::UpgradeEff up;
    up.oldLevel = 55;
    up.newLevel = 95;
    record.classRoomLev = 95;
    view->UpGradeClassRoom(up);
    EXPECT_EQ(view->m_recordChairLev, 9);
    EXPECT_EQ(view->ChairCount(), 6);
    EXPECT_NE(view->chairInsList[0].get(), firstChair) << "rebuilt at the new chair level";
    // From stage 7 classroom 1's teacher stands at the board: its desk (part 1) goes.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(view->classRoomPartArray[i]->activeSelf(), i != 1) << "part " << i;

    engine::GameObject* kept = view->chairInsList[0].get();
    record.unLockSitCount = 7;
    ui::UpgradeEff seat;
    seat.oldLevel = seat.newLevel = 95;
    seat.isUpChair = true;
    view->UpGradeClassRoom(seat);
    EXPECT_EQ(view->ChairCount(), 7);
    EXPECT_EQ(view->chairInsList[0].get(), kept) << "only the new seat's chair is placed";
    EXPECT_EQ(classrooms::ClassRoomViewBind::GetChairLev(1, 10, 1), 9)
        << "the top stage keeps the top chairs";
    EXPECT_EQ(classrooms::ClassRoomViewBind::GetChairLev(1, 1, 1), 1);

    // The teacher's watch shows the dragon prop in place of the top level part, and its walk the reverse.
    view->ShowDragon(true);
    ASSERT_NE(view->dragonAnimTrans.get(), nullptr);
    EXPECT_TRUE(view->dragonAnimTrans->activeSelf());
    EXPECT_FALSE(view->classRoomPartArray[9]->activeSelf());
    view->ShowDragon(false);
    EXPECT_FALSE(view->dragonAnimTrans->activeSelf());
    EXPECT_TRUE(view->classRoomPartArray[9]->activeSelf());
}

// Which pattern each classroom walks in each chapter, the rows of the rooms that number them their own way,
// and the directions of the rooms whose students stand facing a way.
TEST(SeatRules, PatternsRowsAndFacings) {
    struct Case {
        int id, chapter;
        P enter, exit;
    } cases[] = {{1, 1, P::P1_Chapter_1_2, P::P1_Chapter_1_2},
                 {1, 3, P::P2_Chapter_1, P::P2_Chapter_1},
                 {8, 2, P::P2_Chapter_2, P::P2_Chapter_2},
                 {4, 2, P::P9, P::P9},
                 {5, 4, P::P5_Chapter4, P::P5_Chapter4},
                 {6, 4, P::P6_Chapter4, P::ExitAtOnce},
                 {7, 4, P::None, P::None},
                 {7, 3, P::P7_Chapter_3, P::P7_Chapter_3},
                 {10, 3, P::P9, P::P9},
                 {11, 1, P::None, P::None}};
    for (const Case& c : cases) {
        EXPECT_EQ(ClassRoomTypePoint::EnterPattern(c.id, c.chapter), c.enter) << c.id << " in " << c.chapter;
        EXPECT_EQ(ClassRoomTypePoint::ExitPattern(c.id, c.chapter), c.exit) << c.id << " in " << c.chapter;
    }
    const int rows6[][2] = {{0, 1}, {1, 0}, {2, 0}, {5, 2}};
    for (auto [seat, row] : rows6) EXPECT_EQ(ClassRoomTypePoint::RowOf(P::P6_Chapter_1_2, seat), row) << seat;
    EXPECT_EQ(ClassRoomTypePoint::RowOf(P::P5_Chapter4, 3), 0);
    EXPECT_EQ(ClassRoomTypePoint::RowOf(P::P5_Chapter4, 4), 1);
    EXPECT_EQ(ClassRoomTypePoint::GetClass9_AiDir(2), AiDir::Right);
    EXPECT_EQ(ClassRoomTypePoint::GetClass9_AiDir(5), AiDir::Left);
    EXPECT_EQ(ClassRoomTypePoint::GetClass9_AiDir(7), AiDir::Up);
    const AiDir dirs10[] = {AiDir::Right, AiDir::Up, AiDir::Down, AiDir::Left, AiDir::Up};
    for (int seat = 0; seat < 5; ++seat)
        EXPECT_EQ(ClassRoomTypePoint::GetClass10_AiDir(seat), dirs10[seat]) << seat;
}

// The flying room of the second campus lets every seat out through that seat's own exit point and point s of
// its way to the door. The scene once held an exit point per row only, and the students of the back seats
// were stranded with their bags still in a dormitory.
TEST(SecondCampusSeats, TheFlyingRoomLetsEverySeatOut) {
    testutil::TempDir dir;
    core::GameMgr::chapterOverride = 2;
    testutil::GameRun::Options options;
    options.pastOpening = 2;
    testutil::GameRun run(dir, options);
    const bool entered = run.RunUntilScene("Capter_2");
    core::GameMgr::chapterOverride = 0;
    ASSERT_TRUE(entered);
    run.Run(0.5);
    world::AIGenerator::Instance()->SetDonGenAi();
    ClassRoom* room = classrooms::ClassRoomMgr::FindClassRoom(2);
    ASSERT_NE(room, nullptr);
    ClassRoomTypePoint* point = classrooms::ClassRoomPathMgr::Instance().GetClassRoomChairPoint(2, 2);
    ASSERT_NE(point, nullptr);
    const world::PointList* route = world::RoadPathMgr::Instance()->Chapter_2_Class2_Exit();
    ASSERT_NE(route, nullptr);
    const std::size_t seats = point->sitPosArray.size();
    ASSERT_EQ(seats, 12u);
    ASSERT_GE(route->size(), seats);
    run.log().Clear();
    for (int s = 0; s < static_cast<int>(seats); ++s) {
        AILogic* student = world::AIGenerator::Instance()->GeneraOneAI(
            world::AiInitMoveTaget::None, 1, world::FakeAi_ModelID::FakeData_CashCheck);
        ASSERT_NE(student, nullptr);
        student->m_sitIndex = s;
        point->ExitRoom(room, student);
        Points way{point->exitPosArray.at(s), (*route)[s]};
        way.insert(way.end(), point->exitDoorPosArray.begin(), point->exitDoorPosArray.end());
        EXPECT_EQ(student->simpleNavigate->m_pointList, way) << "seat " << s;
    }
    EXPECT_EQ(run.log().Errors(), std::vector<std::string>{});
}

}  // namespace
