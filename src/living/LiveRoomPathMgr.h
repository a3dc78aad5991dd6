// The walking points inside the dormitory rooms: where each bed stands and the walk from the door to it.
#pragma once

#include <vector>

#include "core/Singleton.h"
#include "world/RoadPathMgr.h"

namespace living {

using world::PointList;

// One room's points: child 0 holds one way in per bed index (its children the waypoints, the last where
// the student lies down), child 1 one point per bed index where the bed stands, and "GroundParent".
class LiveRoomPoint : public engine::Component {
public:
    PointList bedPointArray;
    engine::Transform* groundTrans = nullptr;
    std::vector<PointList> bedPathList;
    std::vector<PointList> bedPathRevesList;

    void Init();
    void InitBenPath();
    // Empty for a bed index the room has no points for.
    const PointList& GetBedInPath(int index) const;
    const PointList& GetBedOutPath(int index) const;
};

// Holds the rooms' point sets in room order: element id - 1 belongs to room id.
class LiveRoomPathMgr : public core::Singleton<LiveRoomPathMgr> {
public:
    std::vector<LiveRoomPoint*> liveRoomPointArray;

    // Finds the chapter scene's holder and reads its points; none in a chapter without dormitories.
    static void Init();
    static LiveRoomPathMgr* Current() { return current_.get(); }
    LiveRoomPoint* GetLiveRoomPoint(int liveRoomID) const;
    // The bed's place; zero (logged) when the room has no such point.
    glm::vec3 GetBedPoint(int liveRoomID, int index) const;
    const PointList& GetBedInPath(int liveRoomID, int index) const;
    const PointList& GetBedOutPath(int liveRoomID, int index) const;

private:
    static inline engine::Ref<LiveRoomPathMgr> current_;
};

}  // namespace living
