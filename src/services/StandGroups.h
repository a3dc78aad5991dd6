// Goods stands of a shop or the special shop: positions per goods group, their facings and free flags,
// the walk nodes inside, and the stand picks of a browsing student.
#pragma once

#include <glm/vec3.hpp>

#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "world/AiTypes.h"
#include "world/BFS_Mgr.h"

namespace engine {
class Transform;
}
namespace world {
class AILogic;
}

namespace services {

class StandGroups {
public:
    struct Group {
        int key = 0;  // goods number
        std::vector<glm::vec3> pos;
        std::vector<int> dir;
        std::vector<char> empty;  // 1 = free
    };

    // Reads the walk nodes under "Circle" (adding their node components) and remembers "StandarPos".
    void Init(engine::Transform& root);
    // The positions of goods g's level-l group; the number added (0 when the scene has no such group or
    // `allowed` is false).
    int Add(int goods, int level, bool allowed);
    void Clear() { groups_.clear(); }

    int GetStandPosCount() const { return static_cast<int>(groups_.size()); }
    int FreeCount() const;
    int PositionCount() const;
    int GetRandomSeat(const std::vector<int>& visited, int& index) const;
    void SetEmptySeat(int key, int index, bool free);
    bool IsSeatEmpty(int key, int index) const;
    glm::vec3 GetTargetPos(int key, int index) const;
    world::AiDir GetAiStandDir(int key, int index) const;
    std::vector<glm::vec3> PathTo(const glm::vec3& from, const glm::vec3& to) const;
    std::vector<glm::vec3> GetMoveToStandPosPathList(world::AILogic* ai, glm::vec3& standPos) const;
    const std::vector<world::BFSNode*>& Nodes() const { return nodes_; }
    const std::vector<Group>& Groups() const { return groups_; }

private:
    const Group* find(int key) const;
    Group* find(int key);

    engine::Ref<engine::GameObject> standarPos_;
    std::vector<world::BFSNode*> nodes_;
    std::vector<Group> groups_;
};

}  // namespace services
