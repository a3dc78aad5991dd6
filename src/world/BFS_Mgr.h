// The waypoint walk inside shops, the special shop and the canteen: a greedy walk over floor markers.
#pragma once

#include <glm/vec3.hpp>

#include <vector>

#include "engine/scene/Component.h"

namespace world {

// One floor marker of a room.
class BFSNode : public engine::Component {
public:
    glm::vec3 Pos{0};
    bool finded = false;

    // Caches the marker's world position; the room's owner calls it once when it reads its layout.
    void Init();
};

// Static state only: not re-entrant, main thread only.
class BFS_Mgr {
public:
    static constexpr float kStepReach = 2.0f;  // a neighbour lies strictly closer than this
    static constexpr float kGoalReach = 0.5f;  // the walk ends strictly closer than this to the goal

    // From the marker nearest `start` towards the marker nearest `target`, each step taking the unvisited
    // neighbour nearest the goal; the marker positions of the walk, the start marker first. The list is
    // the caller's. No markers give an empty list.
    static std::vector<glm::vec3> GetMoveList(const std::vector<BFSNode*>& nodes, const glm::vec3& start,
                                              const glm::vec3& target);

    static inline std::vector<BFSNode*> findedList;
    static inline glm::vec3 endPos{0};
    static inline int nodeLenth = 0;
    static inline std::vector<BFSNode*> m_BFSNodePosArray;
};

}  // namespace world
