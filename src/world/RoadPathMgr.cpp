// Reading the named routes from the scene, once per route and scene.
#include "world/RoadPathMgr.h"

#include <algorithm>

#include "engine/log/Log.h"

namespace world {

namespace {

// Reads walking routes from the scene hierarchy into point lists and keeps them for later callers.
// GetRoute finds a direct child by name and GetChildTrans flattens everything below it through
// this depth-first walk. Vending stands and fly paths have accessors of their own.
void collect(const engine::Transform& t, bool includeInactive, PointList& out) {
    for (int i = 0; i < t.childCount(); ++i) {
        const engine::Transform* c = t.GetChild(i);
        // Skipping an inactive object also skips everything below it.
        if (!includeInactive && !c->gameObject().activeSelf()) continue;
        out.push_back(c->position());
        collect(*c, includeInactive, out);
    }
}

// Searches one level only; if names repeat, the first child wins.
engine::GameObject* directChild(const engine::Transform& parent, std::string_view name) {
    for (int i = 0; i < parent.childCount(); ++i) {
        engine::Transform* c = parent.GetChild(i);
        if (c->gameObject().name() == name) return &c->gameObject();
    }
    return nullptr;
}

}  // namespace

PointList RoadPathMgr::GetChildTrans(const engine::Transform& parent, bool includeInactive, bool reverse) {
    PointList out;
    collect(parent, includeInactive, out);
    // Reverses the flattened list: A with child A1, then B, becomes B, A1, A.
    if (reverse) std::reverse(out.begin(), out.end());
    return out;
}

const PointList* RoadPathMgr::GetRoute(std::string_view objectName) {
    auto it = routes_.find(objectName);
    // A kept route is reused only while its object reference still yields an object; otherwise it
    // is looked up and read again.
    if (it != routes_.end() && it->second.object.get()) return &it->second.points;
    engine::GameObject* found = directChild(transform(), objectName);
    // A missing route is not remembered, so the next call searches again.
    if (!found) return nullptr;
    if (it == routes_.end()) it = routes_.emplace(std::string(objectName), Route{}).first;
    it->second.object = found;
    it->second.points = GetChildTrans(found->transform(), true, false);
    return &it->second.points;
}

glm::vec3 RoadPathMgr::GetAutoSellStandPos() {
    autoSellCurIndex += 1;
    // The counter runs 1, 2, 3, 1, giving indices 0, 1, 2, 0. With only two stands the last is
    // repeated: 0, 1, 1.
    if (autoSellCurIndex > 3) autoSellCurIndex = 1;
    const PointList* stands = GetAutoSellStandList();
    size_t index = size_t(autoSellCurIndex - 1);
    // The scene must lay out three stands; a shorter list hands out what it has.
    if (!stands || stands->empty()) {
        engine::log::Error("AutoSellStand: no stand points");
        return glm::vec3(0);
    }
    return (*stands)[std::min(index, stands->size() - 1)];
}

const PointList* RoadPathMgr::GetClass6_FlyPath_Chapter4(int seatIndex) {
    if (!flyPathsRead_) {
        // Set before the search, so a scene without these paths is searched only once.
        flyPathsRead_ = true;
        if (engine::GameObject* paths = directChild(transform(), "Class6_FlyPath_Chapter4")) {
            const engine::Transform& t = paths->transform();
            for (int i = 0; i < t.childCount(); ++i) {
                const engine::Transform* seat = t.GetChild(i);
                // The seat's child position is its key. The entry is created even for a seat
                // without points, which therefore gives an empty list, not null.
                PointList& points = class6_FlyPathDic[i];
                for (int k = 0; k < seat->childCount(); ++k) points.push_back(seat->GetChild(k)->position());
            }
        }
    }
    auto it = class6_FlyPathDic.find(seatIndex);
    return it == class6_FlyPathDic.end() ? nullptr : &it->second;
}

}  // namespace world
