// The waypoint walk over floor markers: start and goal markers, greedy steps, early ends, repeat calls.
#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "world/BFS_Mgr.h"

namespace {

using glm::vec3;
using world::BFS_Mgr;
using world::BFSNode;

class Waypoints : public ::testing::Test {
protected:
    std::vector<BFSNode*> Markers(std::vector<vec3> at) {
        std::vector<BFSNode*> out;
        for (vec3 p : at) {
            engine::GameObject* o = engine::GameObject::Create("circle");
            o->transform().SetPosition(p);
            out.push_back(o->AddComponent<BFSNode>());
            out.back()->Init();
        }
        return out;
    }
    engine::World world;
};

TEST_F(Waypoints, StartAndTargetAtTheSameMarkerGiveOnePoint) {
    auto nodes = Markers({{0, 0, 0}, {1.5f, 0, 0}, {3, 0, 0}});
    EXPECT_EQ(BFS_Mgr::GetMoveList(nodes, vec3(1.4f, 0, 0.3f), vec3(1.6f, 0, -0.2f)),
              (std::vector<vec3>{{1.5f, 0, 0}}));
}

TEST_F(Waypoints, GreedyStepsTowardsTheGoal) {
    // A row with a side branch: the branch marker is nearer the start but farther from the goal.
    auto nodes = Markers({{0, 0, 0}, {0, 0, 1.5f}, {1.5f, 0, 0}, {3, 0, 0}, {4.5f, 0, 0}});
    EXPECT_EQ(BFS_Mgr::GetMoveList(nodes, vec3(-1, 0, 0), vec3(5, 0, 0)),
              (std::vector<vec3>{{0, 0, 0}, {1.5f, 0, 0}, {3, 0, 0}, {4.5f, 0, 0}}));
    // The same call again starts with every marker unvisited and gives the same walk.
    EXPECT_EQ(BFS_Mgr::GetMoveList(nodes, vec3(-1, 0, 0), vec3(5, 0, 0)).size(), 4u);
}

TEST_F(Waypoints, TiesKeepTheLowerIndex) {
    auto nodes = Markers({{-1, 0, 0}, {1, 0, 0}, {1, 0, 1.5f}});
    EXPECT_EQ(BFS_Mgr::GetMoveList(nodes, vec3(0), vec3(1, 0, 1.6f)).front(), vec3(-1, 0, 0));
}

TEST_F(Waypoints, MarkersTooFarApartGiveOnlyTheStart) {
    auto nodes = Markers({{0, 0, 0}, {2, 0, 0}, {4, 0, 0}});
    EXPECT_EQ(BFS_Mgr::GetMoveList(nodes, vec3(0), vec3(4, 0, 0)), (std::vector<vec3>{{0, 0, 0}}));
}

TEST_F(Waypoints, EndsOnAMarkerCloseToTheGoal) {
    // The goal marker 3 is out of reach from marker 1; marker 2, 0.4 from it, is taken and ends the walk.
    auto nodes = Markers({{0, 0, 0}, {1.5f, 0, 0}, {3.4f, 0, 0}, {3.8f, 0, 0}});
    EXPECT_EQ(BFS_Mgr::GetMoveList(nodes, vec3(0), vec3(3.9f, 0, 0)),
              (std::vector<vec3>{{0, 0, 0}, {1.5f, 0, 0}, {3.4f, 0, 0}}));
}

TEST_F(Waypoints, NoMarkersNoWalk) {
    EXPECT_TRUE(BFS_Mgr::GetMoveList({}, vec3(0), vec3(1)).empty());
}

}  // namespace
