// The classroom point registry: plots in order, each with its point sets by classroom id.
#include "classrooms/ClassRoomPathMgr.h"

#include <algorithm>
#include <charconv>

#include "classrooms/ClassRoomTypePoint.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"

namespace classrooms {

// Turns the scene's objects into a lookup from plot number and classroom id to a point set. The
// registry files the children of one root object by plot number, then has each plot collect the
// point sets among its own children. Lookups first make sure that at least one plot is still alive
// and read the scene again if none is. A failed lookup ends in null, so callers must check.
void ClassRoomPoint::Init() {
    // Emptied first, because InitClassRoomAiPoint can run this again for the same plot.
    _classRoomTypePointArray.clear();
    engine::Transform& t = transform();
    for (int i = 0; i < t.childCount(); ++i) {
        engine::GameObject& child = t.GetChild(i)->gameObject();
        auto* point = child.GetComponent<ClassRoomTypePoint>();
        if (!point) point = child.AddComponent<ClassRoomTypePoint>();
        point->Init();
        _classRoomTypePointArray.push_back(point);
    }
}

ClassRoomTypePoint* ClassRoomPoint::GetClassRoomPoint(int classRoomID) const {
    for (ClassRoomTypePoint* p : _classRoomTypePointArray)
        if (p && p->classRoomID == classRoomID) return p;
    engine::log::Error("NullChairPoint:{}", classRoomID);
    return nullptr;
}

ClassRoomPathMgr& ClassRoomPathMgr::Instance() {
    static ClassRoomPathMgr instance;
    return instance;
}

void ClassRoomPathMgr::Init() {
    _classClassRoomPointArray.clear();
    engine::GameObject* root = engine::FindObject("ClassRoomPathMgr", true);
    // The list stays empty here, so the next lookup searches the scene again.
    if (!root) return;
    engine::Transform& t = root->transform();
    for (int i = 0; i < t.childCount(); ++i) {
        engine::GameObject& child = t.GetChild(i)->gameObject();
        auto* point = child.GetComponent<ClassRoomPoint>();
        if (!point) point = child.AddComponent<ClassRoomPoint>();
        // A plot's points are named after its build index; unnamed ones count in order.
        int plot = i + 1;
        // The number after the last underscore wins: a third child whose name ends in "_7" is plot
        // 7. If no digits follow, from_chars leaves the count of 3.
        const std::string& n = child.name();
        if (const auto cut = n.rfind('_'); cut != std::string::npos)
            std::from_chars(n.data() + cut + 1, n.data() + n.size(), plot);
        if (plot < 1 || plot > 64) continue;
        // Grows only as far as needed; plot 5 read first leaves four null entries before it, which
        // later children may fill.
        if (static_cast<int>(_classClassRoomPointArray.size()) < plot) _classClassRoomPointArray.resize(plot);
        _classClassRoomPointArray[plot - 1] = point;
    }
    // Reading waits until all plots are bound, so a child replaced by a later one with the same
    // number is not read.
    for (auto& p : _classClassRoomPointArray)
        if (p) p->Init();
}

void ClassRoomPathMgr::Ensure() const {
    // True for an empty list as well; one living plot is enough to keep the list.
    const bool stale = std::none_of(_classClassRoomPointArray.begin(), _classClassRoomPointArray.end(),
                                    [](const engine::Ref<ClassRoomPoint>& p) { return p.get() != nullptr; });
    if (stale) const_cast<ClassRoomPathMgr*>(this)->Init();
}

ClassRoomPoint* ClassRoomPathMgr::GetClassRoomPoint(int buildIndex) const {
    Ensure();
    // Plots count from 1 and entries from 0, so plot 1 is entry 0.
    if (buildIndex < 1 || buildIndex > static_cast<int>(_classClassRoomPointArray.size())) return nullptr;
    return _classClassRoomPointArray[buildIndex - 1].get();
}

void ClassRoomPathMgr::InitClassRoomAiPoint(int buildIndex) {
    if (ClassRoomPoint* p = GetClassRoomPoint(buildIndex)) p->Init();
}

ClassRoomTypePoint* ClassRoomPathMgr::GetClassRoomChairPoint(int buildIndex, int classRoomID) const {
    ClassRoomPoint* plot = GetClassRoomPoint(buildIndex);
    ClassRoomTypePoint* point = plot ? plot->GetClassRoomPoint(classRoomID) : nullptr;
    if (!point) engine::log::Error("Wrong ClassRoom:{}", buildIndex);
    return point;
}

}  // namespace classrooms
