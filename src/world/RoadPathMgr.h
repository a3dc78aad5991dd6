// The registry of the named walking routes laid out in each chapter scene.
#pragma once

#include <glm/vec3.hpp>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "world/RoadPathNames.h"

namespace world {

using PointList = std::vector<glm::vec3>;

// Each route is a direct child of the registry's object; the objects below it, depth first, are its
// points. A route is read on its first use in the scene and kept: every caller gets the same list and
// must not change it (the movers copy what they are given). A missing route gives null, every time.
class RoadPathMgr : public core::Singleton<RoadPathMgr> {
public:
    RoadPathMgr() = default;
    RoadPathMgr(const RoadPathMgr&) : RoadPathMgr() {}

    // The route of that scene object's name, or null when the scene has none.
    const PointList* GetRoute(std::string_view objectName);

#define QM_ROAD_PATH_ACCESSOR(accessor, objectName) \
    const PointList* accessor() {                   \
        return GetRoute(objectName);                \
    }
    QM_ROAD_PATHS(QM_ROAD_PATH_ACCESSOR)
#undef QM_ROAD_PATH_ACCESSOR

    // The world positions of the objects below `parent`, each before its own children; the parent
    // itself is left out.
    static PointList GetChildTrans(const engine::Transform& parent, bool includeInactive = true,
                                   bool reverse = false);

    // The next of the vending machine's three stand points, in turn (0, 1, 2, 0, ...).
    glm::vec3 GetAutoSellStandPos();
    // The fly path of one dragon seat of the chapter-4 classroom 6; null for a seat the scene lacks.
    const PointList* GetClass6_FlyPath_Chapter4(int seatIndex);

    int autoSellCurIndex = 0;
    std::map<int, PointList> class6_FlyPathDic;

private:
    struct Route {
        engine::Ref<engine::GameObject> object;
        PointList points;
    };
    std::map<std::string, Route, std::less<>> routes_;
    bool flyPathsRead_ = false;
};

}  // namespace world
