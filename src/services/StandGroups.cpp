// Goods stands: groups added by goods and level from the scene, random picks over the unvisited groups.
#include "services/StandGroups.h"

#include <algorithm>
#include <charconv>

#include "core/GlobeFunction.h"
#include "core/Random.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "world/AILogic.h"

namespace services {

// Must run before Add, which finds no stands until StandarPos is remembered. The node list is
// emptied first, so a second call does not double the nodes, while stand groups already added
// stay.
void StandGroups::Init(engine::Transform& root) {
    engine::Transform* stands = root.Find("StandarPos");
    standarPos_ = stands ? &stands->gameObject() : nullptr;
    nodes_.clear();
    if (engine::Transform* circle = root.Find("Circle")) {
        for (int i = 0; i < circle->childCount(); ++i) {
            engine::GameObject& o = circle->GetChild(i)->gameObject();
            auto* node = o.GetComponent<world::BFSNode>();
            if (!node) node = o.AddComponent<world::BFSNode>();
            node->Init();
            nodes_.push_back(node);
        }
    }
}

// Goods and level count from 1 and the scene's children from 0: goods 3, level 2 is child 1 of
// child 2. Levels of one goods share a group, so 2 spots for level 1 and then 3 for level 2 give
// indices 0 to 4. Repeats are not detected, so each goods and level should be added once.
int StandGroups::Add(int goods, int level, bool allowed) {
    engine::GameObject* root = standarPos_.get();
    if (!allowed || !root || goods < 1 || level < 1) return 0;
    engine::Transform* goodsNode = root->transform().GetChild(goods - 1);
    if (!goodsNode || level - 1 >= goodsNode->childCount()) return 0;
    engine::Transform* group = goodsNode->GetChild(level - 1);
    const int n = group->childCount();
    Group* g = find(goods);
    if (!g) {
        groups_.push_back(Group{goods, {}, {}, {}});
        g = &groups_.back();
        g->pos.reserve(n);
    }
    for (int i = 0; i < n; ++i) {
        engine::Transform* spot = group->GetChild(i);
        // The facing is the number at the start of the name of the spot's first child; without a
        // child or a leading number it stays 0.
        int facing = 0;
        if (engine::Transform* name = spot->GetChild(0)) {
            const std::string& s = name->gameObject().name();
            std::from_chars(s.data(), s.data() + s.size(), facing);
        }
        // The three lists grow together, so one index means the same spot in each.
        g->pos.push_back(spot->position());
        g->dir.push_back(facing);
        g->empty.push_back(1);
    }
    return n;
}

const StandGroups::Group* StandGroups::find(int key) const {
    for (const Group& g : groups_)
        if (g.key == key) return &g;
    return nullptr;
}

StandGroups::Group* StandGroups::find(int key) {
    for (Group& g : groups_)
        if (g.key == key) return &g;
    return nullptr;
}

int StandGroups::FreeCount() const {
    int n = 0;
    for (const Group& g : groups_) n += static_cast<int>(std::count(g.empty.begin(), g.empty.end(), 1));
    return n;
}

int StandGroups::PositionCount() const {
    int n = 0;
    for (const Group& g : groups_) n += static_cast<int>(g.pos.size());
    return n;
}

// Picks an unvisited goods group and a spot in it, ignoring whether the spot is free; IsSeatEmpty
// tells that. Returns -1 when everything is visited, and a valid key with index -1 when the group
// has no spots. visited should hold each key once, as its size is compared with the number of
// groups.
int StandGroups::GetRandomSeat(const std::vector<int>& visited, int& index) const {
    const int c = static_cast<int>(groups_.size());
    int unvisited = 0;
    for (const Group& g : groups_)
        if (std::find(visited.begin(), visited.end(), g.key) == visited.end()) ++unvisited;
    if (static_cast<int>(visited.size()) >= c || unvisited == 0) {
        engine::log::Error("已经逛完了所有的展位，BUG");
        index = -1;
        return -1;
    }
    const Group* g = nullptr;
    // Draws until an unvisited group comes up; the count above guarantees there is one, so the
    // loop can end.
    do {
        g = &groups_[core::Rand().Range(0, c)];
    } while (std::find(visited.begin(), visited.end(), g->key) != visited.end());
    index = g->pos.empty() ? -1 : core::Rand().Range(0, static_cast<int>(g->pos.size()));
    return g->key;
}

void StandGroups::SetEmptySeat(int key, int index, bool free) {
    Group* g = find(key);
    if (!g || index < 0 || index >= static_cast<int>(g->empty.size())) return;
    g->empty[index] = free ? 1 : 0;
}

// An unknown key or index counts as taken.
bool StandGroups::IsSeatEmpty(int key, int index) const {
    const Group* g = find(key);
    return g && index >= 0 && index < static_cast<int>(g->empty.size()) && g->empty[index];
}

// An unknown seat gives the origin, so the result alone does not show the failure.
glm::vec3 StandGroups::GetTargetPos(int key, int index) const {
    const Group* g = find(key);
    if (!g || index < 0 || index >= static_cast<int>(g->pos.size())) return glm::vec3(0);
    return g->pos[index];
}

world::AiDir StandGroups::GetAiStandDir(int key, int index) const {
    const Group* g = find(key);
    if (!g || index < 0 || index >= static_cast<int>(g->dir.size())) return world::AiDir::Up;
    return static_cast<world::AiDir>(core::GlobeFunction::GetAiDir(g->dir[index]));
}

std::vector<glm::vec3> StandGroups::PathTo(const glm::vec3& from, const glm::vec3& to) const {
    return world::BFS_Mgr::GetMoveList(nodes_, from, to);
}

// The student's shopSeatKey and shopSeatIndex must be set first; standPos receives the spot they
// name, and the path starts where the student stands.
std::vector<glm::vec3> StandGroups::GetMoveToStandPosPathList(world::AILogic* ai, glm::vec3& standPos) const {
    standPos = GetTargetPos(ai->shopSeatKey, ai->shopSeatIndex);
    return PathTo(ai->transform().position(), standPos);
}

}  // namespace services
