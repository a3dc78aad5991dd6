// The dormitory rooms' bed points and bed walks, read once at scene start.
#include "living/LiveRoomPathMgr.h"

#include <algorithm>

#include "engine/log/Log.h"

namespace living {

namespace {

// Copies the bed positions and bed walks of the dormitory rooms out of the scene and answers
// lookups by room id and bed index. Init finds the holder, collects its room components and has
// each one read its child transforms into plain lists; the lookups read those lists, so Init must
// have run first. Room ids start at 1, bed indices at 0. Lookups that return a list by reference
// fall back to this shared empty one, so they never refer to a temporary.
const PointList kNone;

PointList childPositions(const engine::Transform* t) {
    PointList out;
    if (!t) return out;
    for (int i = 0; i < t->childCount(); ++i) out.push_back(t->GetChild(i)->position());
    return out;
}

const PointList& at(const std::vector<PointList>& lists, int i) {
    if (i < 0 || i >= static_cast<int>(lists.size())) return kNone;
    return lists[static_cast<std::size_t>(i)];
}

}  // namespace

void LiveRoomPoint::Init() {
    bedPointArray = childPositions(transform().GetChild(1));
    groundTrans = transform().Find("GroundParent");
    InitBenPath();
}

void LiveRoomPoint::InitBenPath() {
    // Clearing first lets a repeated call rebuild the lists instead of appending every way twice.
    bedPathList.clear();
    bedPathRevesList.clear();
    const engine::Transform* ways = transform().GetChild(0);
    if (!ways) return;
    for (int i = 0; i < ways->childCount(); ++i) {
        PointList in = childPositions(ways->GetChild(i));
        // The walk out is the walk in read backwards: points P0, P1, P2 become P2, P1, P0. It has
        // to be built before the next line moves the source away.
        PointList out(in.rbegin(), in.rend());
        bedPathList.push_back(std::move(in));
        bedPathRevesList.push_back(std::move(out));
    }
}

const PointList& LiveRoomPoint::GetBedInPath(int index) const {
    return at(bedPathList, index);
}

const PointList& LiveRoomPoint::GetBedOutPath(int index) const {
    return at(bedPathRevesList, index);
}

void LiveRoomPathMgr::Init() {
    // With no holder in the scene this becomes null, and Current() then returns null, so callers
    // must check it.
    current_ = engine::FindObjectOfType<LiveRoomPathMgr>();
    LiveRoomPathMgr* self = current_.get();
    if (!self) return;
    self->liveRoomPointArray = self->gameObject().GetComponentsInChildren<LiveRoomPoint>(true);
    for (LiveRoomPoint* p : self->liveRoomPointArray) p->Init();
}

LiveRoomPoint* LiveRoomPathMgr::GetLiveRoomPoint(int liveRoomID) const {
    if (liveRoomID < 1 || liveRoomID > static_cast<int>(liveRoomPointArray.size())) return nullptr;
    return liveRoomPointArray[static_cast<std::size_t>(liveRoomID - 1)];
}

glm::vec3 LiveRoomPathMgr::GetBedPoint(int liveRoomID, int index) const {
    const LiveRoomPoint* p = GetLiveRoomPoint(liveRoomID);
    if (!p || index < 0 || index >= static_cast<int>(p->bedPointArray.size())) {
        engine::log::Error("宿舍{}没有床位点{}", liveRoomID, index);
        return glm::vec3(0);
    }
    return p->bedPointArray[static_cast<std::size_t>(index)];
}

const PointList& LiveRoomPathMgr::GetBedInPath(int liveRoomID, int index) const {
    const LiveRoomPoint* p = GetLiveRoomPoint(liveRoomID);
    return p ? p->GetBedInPath(index) : kNone;
}

const PointList& LiveRoomPathMgr::GetBedOutPath(int liveRoomID, int index) const {
    const LiveRoomPoint* p = GetLiveRoomPoint(liveRoomID);
    return p ? p->GetBedOutPath(index) : kNone;
}

}  // namespace living
