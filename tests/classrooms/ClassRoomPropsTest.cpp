// The desk props of the top stages as a lesson meets them on their own campus: chapter 2's flight room,
// whose flyer throws its ball at the goal post and flies on, and chapter 3's fire room, whose practice
// relaunches the desk's fire at every loop of the clip and puts it out when the lesson ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "../core/GameRun.h"
#include "classrooms/ClassRoom.h"
#include "classrooms/ClassRoomDesk.h"
#include "classrooms/ClassRoomMgr.h"
#include "composition/GameMgr.h"
#include "engine/anim/Animation.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "save/PlayerDataMgr.h"
#include "world/AIGenerator.h"
#include "world/AILogic.h"

namespace {

using classrooms::ClassRoom;
using classrooms::ClassRoomDesk;
using save::PlayerDataMgr;
using world::AILogic;

// A campus of `chapter` past its opening whose plots 1 to `plot` are open, `plot` at `level` with one seat,
// the gate closed and the room emptied, and one student sent to it.
class TopStageLesson : public ::testing::Test {
protected:
    void Start(int chapter, int plot, int level) {
        testutil::GameRun::Options options;
        options.pastOpening = chapter;
        options.afterStartUp = [=] {
            auto& rooms = PlayerDataMgr::g_playerData->chapterDic[chapter].classRoomSaveDic;
            for (int p = 1; p <= plot; ++p)
                if (!rooms.contains(p) || rooms[p].roomState != save::RoomState::Open)
                    rooms[p] = save::ClassRoomSave(p, save::RoomState::Open);
            rooms[plot].classRoomLev = level;
            rooms[plot].unLockSitCount = 1;
        };
        core::GameMgr::chapterOverride = chapter;
        run = std::make_unique<testutil::GameRun>(dir, options);
        ASSERT_TRUE(run->RunUntilScene("Capter_" + std::to_string(chapter))) << run->scene() << Errors();
        run->Run(0.5);
        world::AIGenerator::Instance()->SetDonGenAi();
        room = classrooms::ClassRoomMgr::FindClassRoom(plot);
        ASSERT_NE(room, nullptr);
        for (AILogic* s : std::vector<AILogic*>(room->aiEnterRoomList)) {
            s->m_startStudyCD = false;
            s->recordClassRoom = nullptr;
            s->Despawn();
        }
        room->aiEnterRoomList.clear();
        room->curAiCount = 0;
        room->emptySitArray.fill(true);
        for (AILogic* other : engine::FindObjectsOfType<AILogic>()) other->gameObject().SetActive(false);
        student = world::AIGenerator::Instance()->GeneraOneAI(world::AiInitMoveTaget::None, 1,
                                                              world::FakeAi_ModelID::FakeData_CashCheck);
        ASSERT_NE(student, nullptr);
        room->MoveToAreaCheckPoint(student);
        run->Run(90, [&] { return student->m_isStudying; });
        ASSERT_TRUE(student->m_isStudying) << "the student reached its seat";
        for (ClassRoomDesk* d : engine::FindObjectsOfType<ClassRoomDesk>())
            if (d->m_handleAiLogic == student) desk = d;
        ASSERT_NE(desk, nullptr) << "the seat's desk took the lesson";
    }

    void TearDown() override {
        run.reset();
        core::GameMgr::chapterOverride = 0;
    }

    std::string Errors() {
        std::string out;
        for (const auto& line : run->log().lines)
            if (line.level == engine::log::Level::Error) out += "\n" + line.text;
        return out;
    }

    testutil::TempDir dir;
    std::unique_ptr<testutil::GameRun> run;
    ClassRoom* room = nullptr;
    AILogic* student = nullptr;
    ClassRoomDesk* desk = nullptr;
};

// Stage 9 of chapter 2's flight room, without the speed-up: the flyer circles, throws ("touqiu") once it
// comes near the goal post, and flies on when the throw ends; the lesson's end stops the watch.
TEST_F(TopStageLesson, TheFlightRoomsFlyerThrowsAtThePostAndFliesOn) {
    ASSERT_NO_FATAL_FAILURE(Start(2, 2, 85));
    ASSERT_FALSE(PlayerDataMgr::GetUpSpeedClassRoom());
    EXPECT_TRUE(desk->startShotBall) << "waiting for the post";
    ASSERT_NE(desk->aiCurAnim, nullptr);
    bool threw = false, flewOn = false;
    float nearestAtThrow = 1e9f, nearest = 1e9f;
    run->Run(60, [&] {
        nearest = std::min(nearest, glm::distance(student->transform().position(), desk->class2_MenzhuVec));
        if (!threw && desk->aiCurAnim->IsPlaying("touqiu")) {
            threw = true;
            nearestAtThrow = glm::distance(student->transform().position(), desk->class2_MenzhuVec);
        }
        if (threw && desk->aiCurAnim->IsPlaying("fly")) flewOn = true;
        return flewOn || !student->m_isStudying;
    });
    EXPECT_TRUE(threw) << "the ball is thrown during the lesson; nearest " << nearest << " start "
                       << desk->startShotBall << desk->startCountTime;
    EXPECT_LT(nearestAtThrow, 2.2f) << "at the post";
    EXPECT_FALSE(desk->startShotBall) << "one throw per pass";
    EXPECT_TRUE(flewOn) << "the flight goes on after the throw";
    run->Run(120, [&] { return !student->m_isStudying; });
    EXPECT_FALSE(desk->startShotBall);
    EXPECT_FALSE(desk->startCountTime);
}

// Stage 9 of chapter 3's fire room: the desk's fire stands ready, relaunches as the practice clip loops,
// and goes out at the lesson's end.
TEST_F(TopStageLesson, TheFireRoomsPracticeRelaunchesItsFireAndTheLessonsEndPutsItOut) {
    ASSERT_NO_FATAL_FAILURE(Start(3, 6, 85));
    EXPECT_TRUE(desk->m_startChapter_room6_stage_3);
    engine::GameObject* fire = desk->m_startChapter_room6_stage_3_trans.get();
    ASSERT_NE(fire, nullptr);
    EXPECT_TRUE(fire->activeSelf());
    engine::ParticleSystem* sparks = desk->m_startChapter_room6_stage_partic;
    ASSERT_NE(sparks, nullptr);
    ASSERT_NE(desk->aiCurAnim, nullptr);
    bool relaunched = false;
    run->Run(30, [&] {
        relaunched |= desk->aiCurAnim->IsPlaying("practice") && sparks->isPlaying();
        return relaunched || !student->m_isStudying;
    });
    EXPECT_TRUE(relaunched) << "a loop of the practice clip lights the fire";
    run->Run(120, [&] { return !student->m_isStudying; });
    ASSERT_FALSE(student->m_isStudying);
    EXPECT_FALSE(desk->m_startChapter_room6_stage_3);
    EXPECT_FALSE(fire->activeSelf()) << "the fire goes out with the lesson";
}

}  // namespace
