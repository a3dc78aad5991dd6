// The point-list mover: walks by speed and by time, arrival, stop and resume, loops and bad input.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "LogCapture.h"
#include "engine/app/FramesDrawn.h"
#include "engine/scene/World.h"
#include "world/SimpleNavigate.h"

namespace {

using glm::vec3;
using world::SimpleNavigate;

class Mover : public ::testing::Test {
protected:
    void SetUp() override {
        walker = engine::GameObject::Create("walker");
        nav = walker->AddComponent<SimpleNavigate>();
        world.Step(0.1);  // start pass
    }
    // Frames of 0.1 s until the walk is over; -1 when it runs longer than `limit`.
    int FramesToArrive(int limit = 200) {
        for (int i = 1; i <= limit; ++i) {
            world.Step(0.1);
            if (!nav->IsMoving()) return i;
        }
        return -1;
    }
    vec3 Pos() const { return walker->transform().position(); }

    testutil::LogCapture log;
    engine::World world;
    engine::GameObject* walker = nullptr;
    SimpleNavigate* nav = nullptr;
};

TEST_F(Mover, StandingOnTheOnlyPointEndsInOneFrame) {
    nav->MoveToPoint(vec3(0));
    EXPECT_TRUE(nav->IsMoving());
    EXPECT_EQ(FramesToArrive(), 1);
    EXPECT_EQ(Pos(), vec3(0));
}

// Speed 5, steps of 0.5: each 1-unit leg takes two frames to land; the frame that begins on a point
// moves nowhere and only turns to the next one, and the walk ends in the frame after the last landing.
TEST_F(Mover, WalksEveryPointAndEndsOnTheLast) {
    // Steps of 0.5: the third passes the first point, and its rest goes on towards the next one.
    nav->MoveToPointList(std::vector<vec3>{{1, 0, 0}, {1, 0, 1}});
    for (int i = 0; i < 3; ++i) world.Step(0.1);
    EXPECT_NEAR(glm::distance(Pos(), vec3(1, 0, 0.5f)), 0, 1e-5);
    EXPECT_EQ(nav->m_curIndex, 1);
    EXPECT_TRUE(nav->IsMoving());
    world.Step(0.1);  // lands on the last point and ends there
    EXPECT_NEAR(glm::distance(Pos(), vec3(1, 0, 1)), 0, 1e-5);
    EXPECT_FALSE(nav->IsMoving());
    EXPECT_EQ(nav->m_curIndex, 1);
}

// A walk of many points takes the same game time whatever the frame step, so the headless game's coarse
// step changes no arrival by more than a step.
TEST_F(Mover, ArrivalTimeDoesNotDependOnTheFrameStep) {
    std::vector<vec3> path;
    for (int i = 1; i <= 12; ++i) path.push_back(vec3(float(i) * 0.7f, 0, float(i % 2) * 0.3f));
    auto arrival = [&](double step) {
        walker->transform().SetPosition(vec3(0));
        nav->MoveToPointList(path);
        double t = 0;
        for (int i = 0; i < 10000 && nav->IsMoving(); ++i, t += step) world.Step(step);
        return t;
    };
    const double fine = arrival(1.0 / 45), coarse = arrival(5.0 / 45);
    EXPECT_NEAR(coarse, fine, 5.0 / 45 + 1e-9);
    EXPECT_NEAR(glm::distance(Pos(), path.back()), 0, 1e-5);
}

// Headless a walker far from its next point rests and then walks the rested frames in one step: it is
// where a drawn walk would be when a new path comes mid-walk, and it arrives on the same frame.
TEST_F(Mover, HeadlessRestingWalkersArriveWhereAndWhenDrawnOnesDo) {
    auto walk = [&](bool drawn) {
        engine::SetFramesDrawn(drawn);
        walker->transform().SetPosition(vec3(0));
        nav->MoveToPointList(std::vector<vec3>{{10.3f, 0, 0}, {10.3f, 0, 6}});
        for (int i = 0; i < 13; ++i) world.Step(5.0 / 45);
        nav->MoveToPointList(std::vector<vec3>{{0.2f, 0, 0.1f}});  // walks what the rest left out first
        const vec3 turned = Pos();
        int frames = 0;
        while (nav->IsMoving() && frames < 1000) world.Step(5.0 / 45), ++frames;
        engine::SetFramesDrawn(true);
        return std::pair(turned, frames);
    };
    const auto [drawnAt, drawnFrames] = walk(true);
    const auto [restedAt, restedFrames] = walk(false);
    EXPECT_NEAR(glm::distance(restedAt, drawnAt), 0, 1e-4);
    EXPECT_EQ(restedFrames, drawnFrames);
    EXPECT_NEAR(glm::distance(Pos(), vec3(0.2f, 0, 0.1f)), 0, 1e-5);
}

TEST_F(Mover, AnIntermediatePointIsLeftWithinTheStopDistance) {
    nav->SetMoveSpeed(1);  // steps of 0.1: the point is never landed on exactly
    walker->transform().SetPosition(vec3(0.95f, 0, 0));
    nav->MoveToPointList(std::vector<vec3>{{1, 0, 0}, {1, 0, 5}});
    world.Step(0.1);  // begins 0.05 short: moves onto it and turns to the next point
    EXPECT_EQ(nav->m_curIndex, 1);
    world.Step(0.1);
    EXPECT_GT(Pos().z, 0.05f);
}

TEST_F(Mover, ByTimeSpeedIsThePathLengthOverTheTime) {
    // 3 units to the first point, then legs of 4 and 5.
    nav->MoveToPointListByTime(std::vector<vec3>{{3, 0, 0}, {3, 0, 4}, {6, 0, 8}}, 2);
    EXPECT_FLOAT_EQ(nav->m_moveByTime_Speed, 6);
    EXPECT_EQ(nav->simpleNavigateMoveModel, world::SimpleNavigateMoveModel::MoveByTime);
    int frames = FramesToArrive();
    EXPECT_GE(frames, 20);
    EXPECT_LE(frames, 25);  // the stop distance and the final frame's wait come on top
    EXPECT_NEAR(glm::distance(Pos(), vec3(6, 0, 8)), 0, 1e-4);

    nav->MoveToPointListByTime(vec3(6, 0, 18), 4);
    EXPECT_FLOAT_EQ(nav->m_moveByTime_Speed, 2.5f);
}

TEST_F(Mover, ResetByTimeUsesTheStraightDistanceToTheEnd) {
    nav->MoveToPointListByTime(std::vector<vec3>{{0, 0, 4}, {3, 0, 4}}, 7);
    nav->ResetMoveByTimeSpeed(2.5f);
    EXPECT_FLOAT_EQ(nav->m_moveByTime_Speed, 2);  // 5 units straight, not 7 along the bend
}

// A time of nothing must not divide by zero: the walk is over where it would end.
TEST_F(Mover, ByTimeWithNoTimeArrivesAtOnce) {
    nav->MoveToPointListByTime(std::vector<vec3>{{3, 0, 0}, {3, 0, 4}}, 0);
    EXPECT_FALSE(nav->IsMoving());
    EXPECT_EQ(Pos(), vec3(3, 0, 4));
    nav->MoveToPointListByTime(vec3(-2, 0, 0), 0);
    EXPECT_FALSE(nav->IsMoving());
    EXPECT_EQ(Pos(), vec3(-2, 0, 0));
    nav->MoveToPointListByTime(std::vector<vec3>{{9, 0, 9}}, 10);
    nav->ResetMoveByTimeSpeed(0);
    EXPECT_FALSE(nav->IsMoving());
    EXPECT_EQ(Pos(), vec3(9, 0, 9));
    world.Step(0.1);
    EXPECT_TRUE(std::isfinite(Pos().x));
}

TEST_F(Mover, StopKeepsThePathAndStartResumesIt) {
    nav->MoveToPointList(std::vector<vec3>{{0, 0, 1}, {0, 0, 2}, {0, 0, 3}});
    for (int i = 0; i < 3; ++i) world.Step(0.1);
    nav->Stop();
    const vec3 stoppedAt = Pos();
    const int index = nav->m_curIndex;
    world.Step(0.1);
    EXPECT_EQ(Pos(), stoppedAt);
    nav->StartMove();
    world.Step(0.1);
    EXPECT_GE(nav->m_curIndex, index);  // on from where it stopped (this step reaches the next point)
    EXPECT_GT(Pos().z, stoppedAt.z);
    EXPECT_GT(FramesToArrive(), 0);
    EXPECT_NEAR(Pos().z, 3, 1e-5);
}

TEST_F(Mover, TheCallersListIsCopied) {
    std::vector<vec3> path{{0, 0, 1}, {0, 0, 2}};
    nav->MoveToPointList(path);
    path[1] = vec3(50, 0, 50);
    path.push_back(vec3(-50, 0, 0));
    EXPECT_GT(FramesToArrive(), 0);
    EXPECT_NEAR(glm::distance(Pos(), vec3(0, 0, 2)), 0, 1e-5);
}

TEST_F(Mover, NoListChangesNothing) {
    nav->MoveToPointList(std::vector<vec3>{{0, 0, 5}});
    world.Step(0.1);
    nav->MoveToPointList(nullptr);
    EXPECT_TRUE(nav->IsMoving());
    EXPECT_EQ(nav->GetTargetPoint(), vec3(0, 0, 5));
    nav->Stop();
    nav->MoveToPointList(nullptr);
    EXPECT_FALSE(nav->IsMoving());
}

TEST_F(Mover, AnEmptyPathIsOverWithoutHeadingAnywhere) {
    walker->transform().SetPosition(vec3(4, 0, 4));
    nav->MoveToPointList(std::vector<vec3>{});
    world.Step(0.1);
    EXPECT_FALSE(nav->IsMoving());
    EXPECT_EQ(Pos(), vec3(4, 0, 4));
    EXPECT_EQ(nav->GetTargetPoint(), vec3(0));
    EXPECT_TRUE(log.HasError("请先使用 SetPath() 去设置路径点！"));
}

TEST_F(Mover, IndexOutsideThePathIsLogged) {
    nav->MoveToPointList(std::vector<vec3>{{1, 0, 0}, {2, 0, 0}});
    EXPECT_EQ(nav->GetCurIndexPostion(1), vec3(2, 0, 0));
    EXPECT_EQ(nav->GetCurIndexPostion(2), vec3(0));
    EXPECT_EQ(nav->GetCurIndexPostion(-1), vec3(0));
    EXPECT_EQ(log.ErrorsWith("下标越界！"), 2);
}

TEST_F(Mover, ALoopRunsForEverBackToTheFirstPoint) {
    nav->SetLoop(true);
    nav->MoveToPointList(std::vector<vec3>{{1, 0, 0}, {0, 0, 0}});
    EXPECT_EQ(FramesToArrive(100), -1);
    EXPECT_TRUE(nav->IsMoving());
}

TEST_F(Mover, TurnsTowardsItsWayWhenRotationIsOn) {
    nav->RotationSpeed = 100;  // a full turn in one frame
    nav->MoveToPoint(vec3(5, 0, 0));
    world.Step(0.1);
    EXPECT_NEAR(walker->transform().forward().x, 1, 1e-4);
    nav->SetEnableRotate(false);
    nav->MoveToPoint(vec3(5, 0, -5));
    world.Step(0.1);
    EXPECT_NEAR(walker->transform().forward().x, 1, 1e-4);
}

TEST_F(Mover, DesiredVelocityIsAUnitVectorTowardsTheNextPoint) {
    nav->MoveToPoint(vec3(0, 0, -3));
    vec3 v = nav->GetDesiredVelocity();
    EXPECT_NEAR(v.z, -1, 1e-6);
    EXPECT_NEAR(glm::length(v), 1, 1e-6);
}

}  // namespace
