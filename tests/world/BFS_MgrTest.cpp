// The waypoint walk over floor markers: start and goal markers, greedy steps, early ends, repeat calls.
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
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

// Each walk, and the same call again (every marker starts unvisited, so it gives the same walk).
TEST_F(Waypoints, WalksFromTheStartMarkerTowardsTheGoal) {
    struct Case {
        const char* what;
        std::vector<vec3> markers;
        vec3 start, goal;
        std::vector<vec3> walk;
    };
    const Case cases[] = {
        {"start and goal at the same marker give one point",
         {{0, 0, 0}, {1.5f, 0, 0}, {3, 0, 0}},
         {1.4f, 0, 0.3f},
         {1.6f, 0, -0.2f},
         {{1.5f, 0, 0}}},
        // The branch marker is nearer the start but farther from the goal.
        {"greedy steps towards the goal past a side branch",
         {{0, 0, 0}, {0, 0, 1.5f}, {1.5f, 0, 0}, {3, 0, 0}, {4.5f, 0, 0}},
         {-1, 0, 0},
         {5, 0, 0},
         {{0, 0, 0}, {1.5f, 0, 0}, {3, 0, 0}, {4.5f, 0, 0}}},
        {"markers too far apart give only the start",
         {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}},
         {0, 0, 0},
         {4, 0, 0},
         {{0, 0, 0}}},
        // The goal marker is out of reach from marker 1; marker 2, 0.4 from it, is taken and ends the walk.
        {"ends on a marker close to the goal",
         {{0, 0, 0}, {1.5f, 0, 0}, {3.4f, 0, 0}, {3.8f, 0, 0}},
         {0, 0, 0},
         {3.9f, 0, 0},
         {{0, 0, 0}, {1.5f, 0, 0}, {3.4f, 0, 0}}},
        {"no markers, no walk", {}, {0, 0, 0}, {1, 1, 1}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto nodes = Markers(c.markers);
        EXPECT_EQ(BFS_Mgr::GetMoveList(nodes, c.start, c.goal), c.walk);
        EXPECT_EQ(BFS_Mgr::GetMoveList(nodes, c.start, c.goal), c.walk) << "a repeated call";
        for (BFSNode* n : nodes) engine::DestroyImmediate(&n->gameObject());
    }
}

TEST_F(Waypoints, TiesKeepTheLowerIndex) {
    auto nodes = Markers({{-1, 0, 0}, {1, 0, 0}, {1, 0, 1.5f}});
    EXPECT_EQ(BFS_Mgr::GetMoveList(nodes, vec3(0), vec3(1, 0, 1.6f)).front(), vec3(-1, 0, 0));
}

}  // namespace
