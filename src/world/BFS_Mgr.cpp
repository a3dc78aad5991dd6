// The greedy marker walk.
#include "world/BFS_Mgr.h"

#include <glm/geometric.hpp>

namespace world {

void BFSNode::Init() {
    Pos = transform().position();
    finded = false;
}

namespace {

// Ties keep the lower index.
int nearest(const std::vector<BFSNode*>& nodes, const glm::vec3& p) {
    // Index 0 is read before the loop, so the list must not be empty; GetMoveList returns on an
    // empty one before it calls here.
    int best = 0;
    float bestDistance = glm::distance(nodes[0]->Pos, p);
    for (int i = 1; i < int(nodes.size()); ++i) {
        float d = glm::distance(nodes[size_t(i)]->Pos, p);
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

}  // namespace

std::vector<glm::vec3> BFS_Mgr::GetMoveList(const std::vector<BFSNode*>& nodes, const glm::vec3& start,
                                            const glm::vec3& target) {
    m_BFSNodePosArray = nodes;
    nodeLenth = int(nodes.size());
    if (nodes.empty()) return {};
    BFSNode* first = nodes[size_t(nearest(nodes, start))];
    BFSNode* goal = nodes[size_t(nearest(nodes, target))];
    // One marker serves both ends, so there is nothing to walk; findedList and endPos keep the
    // values of the walk before.
    if (first == goal) return {first->Pos};

    findedList.clear();
    // The flags live on the markers and outlast a walk, so a leftover true would shut a marker out
    // of this one.
    for (BFSNode* n : nodes) n->finded = false;
    first->finded = true;
    findedList.push_back(first);
    endPos = goal->Pos;

    glm::vec3 current = first->Pos;
    for (;;) {
        BFSNode* next = nullptr;
        float nextToGoal = 0;
        for (BFSNode* n : nodes) {
            if (n->finded || glm::distance(n->Pos, current) >= kStepReach) continue;
            float d = glm::distance(n->Pos, endPos);
            if (!next || d < nextToGoal) {
                next = n;
                nextToGoal = d;
            }
        }
        // A dead end stops the walk without backtracking, so the list may end short of the goal.
        if (!next) break;
        // Each pass marks one more marker, which bounds the loop by the number of markers.
        next->finded = true;
        findedList.push_back(next);
        if (nextToGoal < kGoalReach) break;
        current = next->Pos;
    }
    std::vector<glm::vec3> out;
    out.reserve(findedList.size());
    for (BFSNode* n : findedList) out.push_back(n->Pos);
    return out;
}

}  // namespace world
