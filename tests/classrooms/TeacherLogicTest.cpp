// The teacher: facing from the walk, set up in its classroom or walking in from the office by the
// chapter's routes, the wander cycle with its watch point by stage, and a broken arrival queue.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <string>
#include <vector>

#include "../core/ScriptedRandom.h"
#include "LogCapture.h"
#include "classrooms/OfficeRoomMgr.h"
#include "classrooms/TeacherLogic.h"
#include "engine/anim/Animation.h"
#include "engine/scene/World.h"
#include "save/PlayerDataMgr.h"
#include "world/RoadPathMgr.h"
#include "world/SimpleNavigate.h"

namespace {

using classrooms::TeacherLogic;
using glm::vec3;
using save::PlayerDataMgr;
using world::AiActionState;
using world::AiDir;
using Points = std::vector<vec3>;

engine::GameObject* At(const std::string& name, vec3 p, engine::GameObject* parent) {
    engine::GameObject* o = engine::GameObject::Create(name, parent ? &parent->transform() : nullptr);
    o->transform().SetPosition(p);
    return o;
}

void Route(engine::GameObject* parent, const std::string& name, const Points& points) {
    engine::GameObject* r = At(name, vec3(0), parent);
    for (const vec3& p : points) At("P", p, r);
}

engine::GameObject* Part(const char* name, engine::GameObject* parent, std::vector<const char*> clips,
                         float length = 1) {
    engine::GameObject* o = engine::GameObject::Create(name, &parent->transform());
    auto* anim = o->AddComponent<engine::Animation>();
    for (const char* clip : clips) {
        auto c = std::make_shared<engine::AnimationClip>();
        c->name = clip;
        c->length = length;
        anim->AddClip(c, clip);
    }
    return o;
}

// Classroom slot 1 holds classroom 7 (chapter 1 and 4) and slot 2 and 4 classroom 4; every chapter's
// routes lie on distinct points, so the walk's order of points tells which routes it took.
const vec3 kWatch{6, 0, 6};
const Points kWander{{4, 0, 4}, {5, 0, 4}};
const Points kMoveIn{{3, 0, 3}, {4, 0, 3}};
const Points kDesk{{-1, 0, -1}};
const vec3 kOfficeDoor{-2, 0, -1};

class Teacher : public ::testing::Test {
protected:
    void SetUp() override {
        PlayerDataMgr::g_playerData = std::make_unique<save::PlayerData>();
        PlayerDataMgr::g_playerData->curChapterID = 1;
        for (int c = 1; c <= 4; ++c) PlayerDataMgr::g_playerData->chapterDic[c];
        core::SetRand(&rand);

        engine::GameObject* rooms = At("ClassRoomPathMgr", vec3(0), nullptr);
        for (auto [slot, id] : {std::pair{1, 7}, {2, 4}, {4, 4}}) {
            engine::GameObject* plot = At("ClassRoomPoint_" + std::to_string(slot), vec3(0), rooms);
            engine::GameObject* type = At("ClassRoomTypePoint_" + std::to_string(id), vec3(0), plot);
            engine::GameObject* pos = At("TeacherPos", vec3(0), type);
            At("3", kWatch, pos);  // faces left at the watch point
            Route(pos, "Walk", kWander);
            Route(pos, "MoveIn", kMoveIn);
        }
        engine::GameObject* office = At("TeacherMgr", vec3(0), nullptr);
        At("OfficeDoor", kOfficeDoor, office);
        // The teachers' way out of the office: here the door alone.
        At("P", kOfficeDoor, At("TeachOutPath", vec3(0), office));
        Route(office, "OfficeSeats", kDesk);
        // The office's desk and door paths are read once a scene: an earlier test's campus must not
        // stand in for this one.
        classrooms::OfficePathMgr::Init();
        classrooms::OfficeRoomMgr::TeachOutPathList.clear();

        engine::GameObject* roads = At("RoadPathMgr", vec3(0), nullptr);
        roads->AddComponent<world::RoadPathMgr>();
        Route(roads, "OfficeToClass", {{-3, 0, 0}});
        Route(roads, "OfficeToClass_2", {{-3, 0, 1}});
        Route(roads, "ChangeCloth-MoveToClassRoom", {{-3, 0, 2}});
        Route(roads, "ShopToClass-1-4", {{-4, 0, 2}});
        Route(roads, "ShopToClass-5-8", {{-4, 0, 3}});
        Route(roads, "TeacherMoveInLeft_Chapter4", {{0, 0, -5}, {1, 0, -5}});
        Route(roads, "ShopInPath", {{2, 0, -4}, {2, 0, -3}, {3, 0, -4}, {3, 0, -3}});
        Route(roads, "ShopRoom_Stair_Up_1", {{5, 0, -2}});
        Route(roads, "ShopRoom_Stair_Up_2", {{6, 0, -2}});
    }
    void TearDown() override {
        core::SetRand(nullptr);
        PlayerDataMgr::Reset();
    }

    // A teacher with the four direction models and, when asked, the seated ones.
    TeacherLogic& Make(bool seats = false) {
        engine::GameObject* o = engine::GameObject::Create("Teacher_Basic");
        nav = o->AddComponent<world::SimpleNavigate>();
        nav->MoveSpeed = 4;
        nav->EnableRotation = false;
        teacher = o->AddComponent<TeacherLogic>();
        model = engine::GameObject::Create("Teacher_1", &o->transform());
        engine::GameObject* ur = engine::GameObject::Create("UpAndRight", &model->transform());
        engine::GameObject* dl = engine::GameObject::Create("DownAndLeft", &model->transform());
        Part("back", ur, {"walk", "idle"});
        Part("front", ur, {"walk", "idle"});
        Part("front", dl, {"walk", "idle"});
        Part("back", dl, {"walk", "idle"});
        if (seats) {
            Part("zuoli", ur, {"zuoli"}, 2);
            Part("zuoli", dl, {"zuoli"}, 4);
        }
        return *teacher;
    }
    void Frame() { world.Step(dt); }
    // The points the teacher walks to, in order, until it stands with nothing queued (or time runs out).
    Points Walk(double seconds = 60) {
        Points visited;
        for (double t = 0; t < seconds; t += dt) {
            if (nav->IsMoving()) {
                const vec3 target = nav->m_pointList[size_t(nav->m_curIndex)];
                if (visited.empty() || glm::distance(visited.back(), target) > 1e-4f)
                    visited.push_back(target);
            }
            Frame();
            if (!nav->IsMoving() && teacher->m_arrivedActionCount == 0 &&
                teacher->_aiActionState != AiActionState::SitDown)
                break;
        }
        return visited;
    }
    vec3 Pos() const { return teacher->transform().position(); }
    void Level(int slot, int id, int level) {
        auto& room = PlayerDataMgr::GetChapter(-1)->classRoomSaveDic[slot];
        room = save::ClassRoomSave(id, save::RoomState::Open);
        room.classRoomLev = level;
    }

    static constexpr double dt = 0.05;
    testutil::LogCapture log;
    // Draws: the first choice (1), the wander point (0), then the next choice: 1 again, redrawn as 3.
    ScriptedRandom rand{{0, 0, 0, 2}};
    engine::World world;
    world::SimpleNavigate* nav = nullptr;
    TeacherLogic* teacher = nullptr;
    engine::GameObject* model = nullptr;
};

TEST_F(Teacher, FacesTheWayItWalks) {
    const struct {
        vec3 to;
        AiDir facing;
    } cases[] = {{{1, 0, 0}, AiDir::Left},
                 {{1, 0, 1}, AiDir::Down},
                 {{0, 0, -2}, AiDir::Up},
                 {{-3, 0, 1}, AiDir::Right}};
    TeacherLogic& t = Make();
    t.Init(1, &model->transform(), 1, 7, false, false);
    for (const auto& c : cases) {
        t.arrivedActionList.clear();
        t.m_arrivedActionCount = 0;
        t.TeleporToTarget(vec3(0));
        t.MoveToTarget(c.to, nullptr);
        EXPECT_EQ(t._aiDir, AiDir::None) << "a new walk applies its facing on its first moving frame";
        Frame();
        EXPECT_EQ(t._aiDir, c.facing) << c.to.x << ", " << c.to.z;
        const std::pair<engine::GameObject*, AiDir> models[] = {{t.dirUpObj.get(), AiDir::Up},
                                                                {t.dirDownObj.get(), AiDir::Down},
                                                                {t.dirLeftObj.get(), AiDir::Left},
                                                                {t.dirRightObj.get(), AiDir::Right}};
        for (auto [o, dir] : models) EXPECT_EQ(o->activeSelf(), dir == c.facing);
    }
    EXPECT_TRUE(t.walkUpAnim->IsPlaying("walk"));
}

// Set up at scene start: no seat, the first wander walk in the same frame, then idle facing down.
TEST_F(Teacher, SetUpInItsClassroomWandersAtOnce) {
    TeacherLogic& t = Make(true);
    t.Init(1, &model->transform(), 1, 7, false, false);
    EXPECT_TRUE(t.m_isInit);
    EXPECT_EQ(t._aiActionState, AiActionState::Walk);
    EXPECT_TRUE(nav->IsMoving());
    EXPECT_EQ(nav->GetTargetPoint(), kWander[0]);
    EXPECT_EQ(t.m_teacheWalkPosArrayLenth, 2);
    EXPECT_EQ(t.teacherWatchPos, kWatch);
    EXPECT_EQ(t.watchDir, AiDir::Left);
    EXPECT_FALSE(t.zuoli_UpObj->activeSelf());
    EXPECT_FALSE(t.zuoli_DownObj->activeSelf());
    EXPECT_FLOAT_EQ(t.sitDownTime, 4) << "the down seat's clip is read last";

    Walk();
    EXPECT_NEAR(glm::distance(Pos(), kWander[0]), 0, 1e-3);
    EXPECT_EQ(t._aiActionState, AiActionState::Idle);
    EXPECT_TRUE(t.dirDownObj->activeSelf());
    EXPECT_TRUE(t.walkDownAnim->IsPlaying("idle"));
    EXPECT_TRUE(t.m_startWalk);
    EXPECT_NEAR(t.m_walkTime, 8, dt + 1e-4) << "the lowest of 8 to 15, already counting";
}

// The second choice draws 3; whether the teacher then watches depends on its classroom's stage.
TEST_F(Teacher, WatchesOnlyAboveItsClassroomsStage) {
    const struct {
        int chapter, slot, id, level;
        bool watches;
    } cases[] = {
        {1, 1, 7, 60, true},   // stage 7 above 6
        {1, 1, 7, 59, false},  // stage 6
        {2, 2, 4, 0, true},    // threshold 0: from stage 1 on
        {4, 2, 4, 90, false},  // chapter 4 never watches
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "chapter " << c.chapter << ", classroom " << c.id << ", level " << c.level);
        PlayerDataMgr::g_playerData->curChapterID = c.chapter;
        Level(c.slot, c.id, c.level);
        rand = ScriptedRandom({0, 0, 0, 2, 1});
        TeacherLogic& t = Make();
        t.Init(1, &model->transform(), c.slot, c.id, false, false);
        Walk();
        ASSERT_TRUE(t.m_startWalk);
        const double idle = t.m_walkTime;
        for (double s = 0; s <= idle + dt; s += dt) Frame();
        EXPECT_FALSE(t.m_startWalk);
        EXPECT_EQ(t.recordLastRandomNum, 3);
        Walk();
        if (c.watches) {
            EXPECT_NEAR(glm::distance(Pos(), kWatch), 0, 1e-3);
            EXPECT_TRUE(t.m_startWatch);
            EXPECT_NEAR(t.m_watchTime, 5, dt + 1e-4);
            EXPECT_TRUE(t.dirLeftObj->activeSelf()) << "faces the way its watch marker names";
            // After a watch comes a walk.
            for (double s = 0; s <= 5 + dt; s += dt) Frame();
            EXPECT_FALSE(t.m_startWatch);
            EXPECT_NE(t.recordLastRandomNum, 3);
            EXPECT_TRUE(nav->IsMoving());
            EXPECT_NE(nav->GetTargetPoint(), kWatch);
        } else {
            EXPECT_NEAR(glm::distance(Pos(), kWander[1]), 0, 1e-3) << "walks instead";
            EXPECT_TRUE(t.m_startWalk);
        }
        engine::Destroy(&t.gameObject());
        Frame();
    }
}

// Chapter 3, hired during play: seated (up side) at its desk, then the office door, then the changing
// room while fewer than four classrooms are open, the shop street once four are.
TEST_F(Teacher, ChapterThreeRouteDependsOnTheOpenClassrooms) {
    PlayerDataMgr::g_playerData->curChapterID = 3;
    for (int open : {3, 4}) {
        SCOPED_TRACE(testing::Message() << open << " classrooms open");
        for (int slot = 1; slot <= 4; ++slot) Level(slot, slot == 1 ? 7 : 4, 0);
        if (open == 3)
            PlayerDataMgr::GetChapter(-1)->classRoomSaveDic[3].roomState = save::RoomState::WaitOpen;
        TeacherLogic& t = Make(true);
        t.Init(1, &model->transform(), 1, 7, true, true);
        EXPECT_EQ(t._aiActionState, AiActionState::SitDown);
        EXPECT_TRUE(t.zuoli_UpObj->activeSelf());
        EXPECT_FALSE(t.dirDownObj->activeSelf());
        EXPECT_EQ(Pos(), kDesk[0]);
        // Still seated just before its clip's length (the down seat's, 4 s) has passed.
        for (double s = 0; s < 3.9; s += dt) Frame();
        EXPECT_FALSE(nav->IsMoving());
        EXPECT_EQ(t._aiActionState, AiActionState::SitDown);

        const Points walked = Walk();
        const Points expected =
            open == 3
                ? Points{kDesk[0], kOfficeDoor, {-3, 0, 0}, {-3, 0, 2}, kMoveIn[0], kMoveIn[1], kWander[0]}
                : Points{kDesk[0], kOfficeDoor, {-3, 0, 1}, {-4, 0, 2}, kMoveIn[0], kMoveIn[1], kWander[0]};
        EXPECT_EQ(walked, expected);
        EXPECT_TRUE(t.m_startWalk) << "the wander cycle follows the walk in";
        engine::Destroy(&t.gameObject());
        Frame();
    }
}

// Chapter 4 has no office desk: placed on the left way in, slot 2 goes straight from the shop street into
// its classroom, slot 4 climbs the second stairs first.
TEST_F(Teacher, ChapterFourWalksInThroughTheShopStreet) {
    PlayerDataMgr::g_playerData->curChapterID = 4;
    for (int slot : {2, 4}) {
        SCOPED_TRACE(testing::Message() << "slot " << slot);
        TeacherLogic& t = Make(true);
        t.Init(1, &model->transform(), slot, 4, true, true);
        EXPECT_EQ(Pos(), vec3(0, 0, -5));
        EXPECT_NE(t._aiActionState, AiActionState::SitDown) << "no seat in chapter 4";
        const Points walked = Walk();
        Points expected{{3, 0, -4}, {3, 0, -3}};
        if (slot == 4) expected.push_back({6, 0, -2});
        expected.insert(expected.end(), {kMoveIn[0], kMoveIn[1], kWander[0]});
        EXPECT_EQ(walked, expected);
        engine::Destroy(&t.gameObject());
        Frame();
    }
}

// A route the scene lacks ends the chain there: the teacher stands, with nothing queued.
TEST_F(Teacher, MissingRouteLeavesTheTeacherStanding) {
    PlayerDataMgr::g_playerData->curChapterID = 4;
    engine::Destroy(engine::FindObject("RoadPathMgr/ShopRoom_Stair_Up_1"));
    Frame();
    TeacherLogic& t = Make();
    t.Init(1, &model->transform(), 3, 4, true, true);
    const Points walked = Walk();
    EXPECT_EQ(walked, (Points{{0, 0, -5}, {1, 0, -5}, {2, 0, -4}, {2, 0, -3}}));
    EXPECT_FALSE(nav->IsMoving());
    EXPECT_EQ(t.m_arrivedActionCount, 0);
    EXPECT_FALSE(t.m_startWalk);
}

TEST_F(Teacher, AnEmptyCallbackIsLoggedAndEmptiesTheCount) {
    TeacherLogic& t = Make();
    t.Init(1, &model->transform(), 1, 7, false, false);
    Walk();
    t.m_startWalk = false;
    t.arrivedActionList.push_back(nullptr);
    t.arrivedActionList.push_back([](TeacherLogic*) {});
    t.m_arrivedActionCount = 2;
    Frame();
    EXPECT_TRUE(log.HasError("Teacher_Basic: 移动逻辑出错"));
    EXPECT_EQ(t.m_arrivedActionCount, 0);
}

}  // namespace
