// The library's desk, chair and stand points and its floor-marker walks.
#include "living/LibraryRoomPathMgr.h"

#include <string>

#include "core/GlobeFunction.h"
#include "core/Random.h"
#include "engine/log/Log.h"
#include "world/AILogic.h"
#include "world/BFS_Mgr.h"

namespace living {

namespace {

// Gives null for a negative or past-the-end index, so the getters below can fall back to a default
// instead of reading out of range. The pointer goes into the list itself and is lost once that
// list changes.
template <class T>
const T* at(const std::vector<T>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? &list[static_cast<std::size_t>(i)] : nullptr;
}

}  // namespace

// Empties the lists first, so a second call does not double them. That also drops the registered
// stages and their free flags; AddStandPos has to run again for each stage afterwards.
void LibraryRoomPathMgr::Init() {
    ChairPosList.clear();
    SeatPosList.clear();
    standPosDic.clear();
    standPosDirDic.clear();
    emptyStandPosDic.clear();
    BFSNodePosArray.clear();
    if (const engine::Transform* chairs = transform().Find("ChairPos"))
        for (int d = 0; d < chairs->childCount(); ++d) {
            const engine::Transform* desk = chairs->GetChild(d);
            ChairPosList.push_back(desk->position());
            // Chairs of all desks go into one flat list in desk order, which is the slot
            // GetSeatPos takes. With two chairs per desk, slots 0 and 1 belong to desk 0 and slot
            // 6 is the first chair of desk 3.
            for (int c = 0; c < desk->childCount(); ++c) SeatPosList.push_back(desk->GetChild(c)->position());
        }
    StandPosTrans = transform().Find("StandPos");
    BFSNodeTrans = transform().Find("BFSNodes");
    if (BFSNodeTrans)
        for (int i = 0; i < BFSNodeTrans->childCount(); ++i)
            if (auto* node = BFSNodeTrans->GetChild(i)->gameObject().GetComponent<world::BFSNode>()) {
                node->Init();
                BFSNodePosArray.push_back(node);
            }
}

void LibraryRoomPathMgr::AddStandPos(int stage) {
    // A stage already present is left alone, so repeated calls from ShowRoomPaty keep the taken
    // places marked as taken.
    if (standPosDic.contains(stage) || !StandPosTrans) return;
    // Stages count from 1 and children from 0. Within the group, child 0 holds the spots and child
    // 1 the facings, paired by index.
    const engine::Transform* group = StandPosTrans->GetChild(stage - 1);
    const engine::Transform* spots = group ? group->GetChild(0) : nullptr;
    const engine::Transform* facings = group ? group->GetChild(1) : nullptr;
    if (!spots) {
        engine::log::Error("LibraryRoomPathMgr: no stand points for stage {}", stage);
        return;
    }
    // The entries are created after the check for spots, so a stage without them stays out of the
    // maps and out of the count GetRandomSeat draws from.
    auto& pos = standPosDic[stage];
    auto& dirs = standPosDirDic[stage];
    auto& free = emptyStandPosDic[stage];
    for (int i = 0; i < spots->childCount(); ++i) {
        pos.push_back(spots->GetChild(i)->position());
        free.push_back(true);
        // Up stands when the spot has no facing child or its name is not a number. One direction
        // is pushed per spot either way, which keeps the three lists the same length.
        int dir = static_cast<int>(world::AiDir::Up);
        const engine::Transform* named = facings ? facings->GetChild(i) : nullptr;
        if (named) {
            try {
                dir = std::stoi(named->gameObject().name());
            } catch (const std::exception&) {
                engine::log::Error("LibraryRoomPathMgr: facing '{}' is not a number", named->gameObject().name());
            }
        }
        dirs.push_back(dir);
    }
}

int LibraryRoomPathMgr::GetRandomSeat(int& seatIndex) const {
    seatIndex = 0;
    const int stages = static_cast<int>(standPosDic.size());
    if (stages == 0) return 0;
    // Takes the number of registered stages as the highest one, so it relies on stages being
    // registered from 1 without gaps. With three stages the draw is 1, 2 or 3.
    const int stage = stages == 1 ? 1 : core::Rand().Range(1, stages + 1);
    const auto it = standPosDic.find(stage);
    const int count = it == standPosDic.end() ? 0 : static_cast<int>(it->second.size());
    if (count > 0) seatIndex = core::Rand().Range(0, count);
    return stage;
}

glm::vec3 LibraryRoomPathMgr::GetStandPos(int stage, int index) const {
    const auto it = standPosDic.find(stage);
    const glm::vec3* p = it == standPosDic.end() ? nullptr : at(it->second, index);
    // An unknown stage or index gives the manager's own position, so a caller cannot tell a
    // missing point from a real one by the result.
    return p ? *p : transform().position();
}

world::AiDir LibraryRoomPathMgr::GetAiStandDir(int stage, int index) const {
    const auto it = standPosDirDic.find(stage);
    const int* d = it == standPosDirDic.end() ? nullptr : at(it->second, index);
    return static_cast<world::AiDir>(core::GlobeFunction::GetAiDir(d ? *d : 1));
}

bool LibraryRoomPathMgr::GetSeatEmypet(int stage, int index) const {
    const auto it = emptyStandPosDic.find(stage);
    // A place that does not exist reads as taken, so it is not handed out as free.
    if (it == emptyStandPosDic.end() || index < 0 || index >= static_cast<int>(it->second.size())) return false;
    return it->second[static_cast<std::size_t>(index)];
}

void LibraryRoomPathMgr::SetSeatEmpty(int stage, int index, bool empty) {
    const auto it = emptyStandPosDic.find(stage);
    if (it == emptyStandPosDic.end() || index < 0 || index >= static_cast<int>(it->second.size())) return;
    it->second[static_cast<std::size_t>(index)] = empty;
}

glm::vec3 LibraryRoomPathMgr::GetChairPos(int desk) const {
    const glm::vec3* p = at(ChairPosList, desk);
    return p ? *p : transform().position();
}

glm::vec3 LibraryRoomPathMgr::GetSeatPos(int slot) const {
    const glm::vec3* p = at(SeatPosList, slot);
    return p ? *p : transform().position();
}

std::vector<glm::vec3> LibraryRoomPathMgr::GetMoveToStandPosPathList(const world::AILogic& student,
                                                                     const glm::vec3& to) const {
    // The search starts from where the student stands now, not from a fixed entrance.
    return world::BFS_Mgr::GetMoveList(BFSNodePosArray, student.transform().position(), to);
}

}  // namespace living
