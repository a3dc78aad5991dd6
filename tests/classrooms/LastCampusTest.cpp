// The last campus at its top: six classrooms at level 100 with every seat fill their rooms at scene start
// (the dragon room excepted), place one dragon per dragon seat, and a student who reaches the dragon room
// rides its seat's dragon and flies back to the promotion when the lesson ends, getting off its dragon.
#include <gtest/gtest.h>

#include "../core/GameRun.h"
#include "classrooms/ClassRoomMgr.h"
#include "classrooms/ClassRoomViewBind.h"
#include "composition/GameMgr.h"
#include "core/PoolMgr.h"
#include "tables/TableFamilies.h"
#include "world/AIGenerator.h"
#include "world/AILogic.h"
#include "world/FlyDragonAction.h"
#include "world/FlyDragonMgr.h"

namespace {

using save::PlayerDataMgr;

TEST(LastCampus, FullRoomsAndFlyingDragons) {
    testutil::TempDir dir;
    core::GameMgr::chapterOverride = 4;
    testutil::GameRun::Options options;
    options.afterStartUp = [] {
        save::PlayerData& data = *PlayerDataMgr::g_playerData;
        data.curChapterID = 4;
        PlayerDataMgr::SetNowGuidePro(save::GuideStep::Guide_ContinOver);
        auto& rooms = data.chapterDic[4].classRoomSaveDic;
        for (int plot = 1; plot <= 6; ++plot) {
            save::ClassRoomSave room(plot, save::RoomState::Open);
            room.classRoomLev = 100;
            const auto* seats = ClassRoomSeat_DataBase::GetPropertyByID(plot, 4);
            room.unLockSitCount = seats ? seats->MaxSitCount : 12;
            rooms[plot] = room;
        }
    };
    testutil::GameRun run(dir, options);
    ASSERT_TRUE(run.RunUntilScene("Capter_4"));
    run.Run(1);
    core::GameMgr::chapterOverride = 0;
    world::AIGenerator::Instance()->SetDonGenAi();
    for (int plot = 1; plot <= 5; ++plot) {
        classrooms::ClassRoom* room = classrooms::ClassRoomMgr::FindClassRoom(plot);
        ASSERT_NE(room, nullptr) << plot;
        EXPECT_GE(room->curAiCount, 4) << "plot " << plot << " is filled at scene start";
        ASSERT_NE(room->GetClassRoomViewBind(), nullptr);
        EXPECT_EQ(room->GetClassRoomViewBind()->ChairCount(), room->maxAiCount) << plot;
        EXPECT_EQ(room->GetClassRoomViewBind()->m_recordChairLev, 9) << plot;
    }
    classrooms::ClassRoom* dragons = classrooms::ClassRoomMgr::FindClassRoom(6);
    ASSERT_NE(dragons, nullptr);
    EXPECT_EQ(dragons->curAiCount, 0) << "the dragon room is never filled at scene start";
    world::FlyDragonMgr* flight = world::FlyDragonMgr::Instance();
    for (int seat = 0; seat < dragons->maxAiCount; ++seat)
        EXPECT_NE(flight->GetFlyDragonAction(seat), nullptr) << seat;

    world::AILogic* rider = world::AIGenerator::Instance()->GeneraOneAI(
        world::AiInitMoveTaget::None, 6, world::FakeAi_ModelID::FakeData_ClassRoom);
    ASSERT_NE(rider, nullptr);
    rider->isInClassLeftSide = true;
    dragons->EnterRoom(rider);
    run.Run(60, [&] { return rider->m_isStudying; });
    ASSERT_TRUE(rider->m_isStudying) << "the rider reached its dragon";
    world::FlyDragonAction* mount = flight->GetFlyDragonAction(rider->m_sitIndex);
    ASSERT_NE(mount, nullptr);
    EXPECT_EQ(mount->flyDrganState, world::FlyDrganState::FlyTo);
    run.Run(60, [&] { return !rider->m_isStudying; });
    EXPECT_FALSE(rider->m_isStudying);
    // Off the dragon, the rider walks on among the other students: left under it, the next flight would
    // carry it across the campus.
    ASSERT_NE(core::PoolMgr::Instance(), nullptr);
    EXPECT_EQ(rider->transform().parent(), &core::PoolMgr::Instance()->transform());
    EXPECT_EQ(mount->gameObject().GetComponentInChildren<world::AILogic>(true), nullptr);
    run.Run(2.5);
    EXPECT_EQ(mount->flyDrganState, world::FlyDrganState::Idle) << "the dragon flew back and rests";
    const glm::vec3 walking = rider->transform().position();
    mount->transform().SetPosition(mount->transform().position() + glm::vec3(40, 0, 0));
    EXPECT_LT(glm::distance(rider->transform().position(), walking), 1e-3f) << "a dragon's move leaves it be";
    // The save writer reports success at the error level, and the spawner's chapter-4 arrival effect has no
    // asset yet; nothing else may be logged as an error.
    for (const std::string& e : run.log().Errors())
        EXPECT_TRUE(e.find("数据成功") != std::string::npos ||
                    e.find("chuansongchuxian") != std::string::npos)
            << e;
}

}  // namespace
