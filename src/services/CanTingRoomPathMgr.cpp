// The canteen's way-points and desk plates.
#include "services/CanTingRoomPathMgr.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "save/PlayerDataMgr.h"
#include "world/BFS_Mgr.h"

namespace services {

namespace {

// Reads the canteen's way-points from the scene's child transforms into position lists and
// seat-keyed paths, then answers look-ups on them. CanTingRoomPathMgr::Init finds the point sets
// and fills each one, so it has to run before the getters. Chapters 1 and 2 share one group of
// containers and chapter 3 has its own; the chapter stored at that time decides which group the
// seat getters read. A position outside its list comes back as the origin, a path that does not
// exist as nullptr. CanTingRoomSeat works apart from this and only switches objects on a desk
// model.
PointList childPositions(const engine::Transform* t) {
    PointList out;
    if (!t) return out;
    for (int i = 0; i < t->childCount(); ++i) out.push_back(t->GetChild(i)->position());
    return out;
}

glm::vec3 at(const PointList& list, int i) {
    if (i < 0 || i >= static_cast<int>(list.size())) return glm::vec3(0);
    return list[static_cast<std::size_t>(i)];
}

// Lane k's points 3 to 6 lead to these seats (the lane's first three points are its common start).
constexpr int kLaneSeats[4][4] = {{0, 8, 4, 12}, {1, 9, 5, 13}, {2, 10, 6, 14}, {3, 11, 7, 15}};

}  // namespace

// The chapter is read once here and the getters go by the stored value, so a change of chapter
// takes effect only after another Init.
void CanTingRoomPoint::Init() {
    m_chapterID = save::PlayerDataMgr::GetGameChaperId();
    const engine::Transform& t = transform();
    takeFoodPathList = childPositions(t.Find("TakeFood"));
    if (m_chapterID == 1 || m_chapterID == 2) {
        deskPosList.clear();
        inSeatPosList.clear();
        outSeatPosList.clear();
        const engine::Transform* desks = t.Find("DeskPoints");
        if (desks) {
            for (int d = 0; d < desks->childCount(); ++d)
                deskPosList.push_back(desks->GetChild(d)->position());
            // Two passes over the desks give the seat numbers: the first takes places 0 and 1 of
            // each desk, the second places 2 and 3. With four desks, place 2 of desk 1 becomes
            // seat 8 + 2 = 10. CanTingRoomViewBind turns seat numbers back into desk and place by
            // the same order, so both must change together.
            for (int pair = 0; pair < 2; ++pair)
                for (int d = 0; d < desks->childCount(); ++d)
                    for (int c = pair * 2; c < pair * 2 + 2; ++c) {
                        const engine::Transform* place = desks->GetChild(d)->GetChild(c);
                        if (!place) continue;
                        inSeatPosList.push_back(place->position());
                        const engine::Transform* out = place->GetChild(0);
                        // A place without an exit child uses its own position, which keeps the in
                        // and out lists equally long, so one seat number indexes both.
                        outSeatPosList.push_back(out ? out->position() : place->position());
                    }
        }
        outPathPointList = childPositions(t.Find("OutPath"));
        inPathDic.clear();
        if (const engine::Transform* lanes = t.Find("InPath"))
            for (int k = 0; k < std::min(4, lanes->childCount()); ++k) {
                const PointList lane = childPositions(lanes->GetChild(k));
                // Three points are only the common start; such a lane leads to no seat and its
                // seats get no path.
                if (lane.size() < 4) continue;
                // Every point from index 3 on ends the path of one seat. Lane 1 with j = 5 gives
                // seat kLaneSeats[1][2] = 5 the points 0, 1, 2 and 5. The limit of 7 matches the
                // four seats per lane in the table.
                for (int j = 3; j < std::min(7, static_cast<int>(lane.size())); ++j)
                    inPathDic[kLaneSeats[k][j - 3]] = {lane[0], lane[1], lane[2],
                                                       lane[static_cast<std::size_t>(j)]};
            }
        // GetMoveOutList caches its paths here; clearing them makes it rebuild from the points
        // just read.
        outPathDic.clear();
        return;
    }
    if (m_chapterID != 3) return;
    deskTyep_1_PointArray_Chapter3 = childPositions(t.Find("DeskType1"));
    deskTyep_2_PointArray_Chapter3 = childPositions(t.Find("DeskType2"));
    deskTyep_2_SeatPointArray_Chapter3.clear();
    // One seat per desk in the same order, so index i means the same desk in both lists.
    for (const glm::vec3& p : deskTyep_2_PointArray_Chapter3)
        deskTyep_2_SeatPointArray_Chapter3.push_back(p + glm::vec3(0.04f, -0.207f, 0.08f));
    inPathDic_Chapter3.clear();
    outPathDic_Chapter3.clear();
    if (const engine::Transform* paths = t.Find("SeatPath"))
        for (int k = 0; k < paths->childCount(); ++k) {
            PointList in = childPositions(paths->GetChild(k));
            inPathDic_Chapter3[k] = in;
            // The way out is the way in walked backwards. The entry path is stored first because
            // the reversal happens in place.
            std::reverse(in.begin(), in.end());
            outPathDic_Chapter3[k] = in;
        }
    seatPos_PointArray_Chapter3.clear();
    // Each desk adds two seats, so desk d owns seats 2d and 2d + 1: desk 2 has seats 4 and 5.
    for (const glm::vec3& d : deskTyep_1_PointArray_Chapter3) {
        seatPos_PointArray_Chapter3.push_back(d + glm::vec3(0, -0.52f, 0.85f));
        seatPos_PointArray_Chapter3.push_back(d + glm::vec3(-0.168f, -0.55f, -0.8f));
    }
    OutPath_Game_Chapter3_Dic.clear();
    if (const engine::Transform* games = t.Find("OutPathGame"))
        for (int k = 0; k < games->childCount(); ++k)
            OutPath_Game_Chapter3_Dic[k] = childPositions(games->GetChild(k));
    gamePathNode_Chapater3.clear();
    if (const engine::Transform* nodes = t.Find("SpecCircle"))
        for (world::BFSNode* n : nodes->gameObject().GetComponentsInChildren<world::BFSNode>(true)) {
            n->Init();
            gamePathNode_Chapater3.push_back(n);
        }
    DrinkIn_Chapter3_List = childPositions(t.Find("DrinkIn"));
    DrinkPos_Chapter3_List = childPositions(t.Find("DrinkPos"));
    GamePoint_Chapter3_List = childPositions(t.Find("GamePoint"));
}

glm::vec3 CanTingRoomPoint::GetDeskPos(int i) const {
    return at(deskPosList, i);
}
glm::vec3 CanTingRoomPoint::GetDeskPos_Chapter3(int i) const {
    return at(deskTyep_1_PointArray_Chapter3, i);
}
glm::vec3 CanTingRoomPoint::GetSeatPos_Type2_Chapter3(int i) const {
    return at(deskTyep_2_SeatPointArray_Chapter3, i);
}

// The pointer leads into the map and holds until the next Init clears it.
const PointList* CanTingRoomPoint::GetMoveToSeatPath(int seat) const {
    const auto& dic = (m_chapterID == 1 || m_chapterID == 2) ? inPathDic : inPathDic_Chapter3;
    if (m_chapterID > 3) return nullptr;
    auto it = dic.find(seat);
    return it == dic.end() ? nullptr : &it->second;
}

glm::vec3 CanTingRoomPoint::GetSeatPos(int seat) const {
    if (m_chapterID == 1 || m_chapterID == 2) return at(inSeatPosList, seat);
    if (m_chapterID == 3) return at(seatPos_PointArray_Chapter3, seat);
    return glm::vec3(0);
}

// Chapter 3 paths were built by Init. For chapters 1 and 2 a path is put together on the first
// request for the seat and kept, which is why this getter is not const.
const PointList* CanTingRoomPoint::GetMoveOutList(int seat) {
    if (m_chapterID == 3) {
        auto it = outPathDic_Chapter3.find(seat);
        return it == outPathDic_Chapter3.end() ? nullptr : &it->second;
    }
    if (m_chapterID != 1 && m_chapterID != 2) return nullptr;
    if (auto it = outPathDic.find(seat); it != outPathDic.end()) return &it->second;
    if (seat < 0 || seat >= static_cast<int>(outSeatPosList.size())) return nullptr;
    PointList path{outSeatPosList[static_cast<std::size_t>(seat)]};
    // Seats eight apart share an aisle point: seats 5 and 13 both use point 5.
    const int aisle = seat % 8;
    if (aisle < static_cast<int>(outPathPointList.size())) {
        path.push_back(outPathPointList[static_cast<std::size_t>(aisle)]);
        // The aisle has two halves ending at points 3 and 7. Seat 13 passes point 5 and then 7;
        // seat 11 starts at point 3, which is already the end, so it is not added twice.
        const int end = aisle < 4 ? 3 : 7;
        if (end < static_cast<int>(outPathPointList.size()) && end != aisle)
            path.push_back(outPathPointList[static_cast<std::size_t>(end)]);
    }
    // The finished path is cached, so the route has to be available before the first request; a
    // path built without it stays that way until the next Init.
    if (const PointList* out = world::RoadPathMgr::Instance()->GetRoute("CanTing-MoveOut-1"))
        path.insert(path.end(), out->begin(), out->end());
    return &(outPathDic[seat] = std::move(path));
}

// Shifted by one: i = 0 reads the second child of "DrinkIn".
glm::vec3 CanTingRoomPoint::GetDrinkIn(int i) const {
    return at(DrinkIn_Chapter3_List, i + 1);
}
glm::vec3 CanTingRoomPoint::GetDrinkPos(int i) const {
    return at(DrinkPos_Chapter3_List, i);
}
glm::vec3 CanTingRoomPoint::GameStandPos(int i) const {
    return at(GamePoint_Chapter3_List, i);
}
const PointList* CanTingRoomPoint::OutPath_Game_Chapter3_List(int seat) const {
    auto it = OutPath_Game_Chapter3_Dic.find(seat);
    return it == OutPath_Game_Chapter3_Dic.end() ? nullptr : &it->second;
}

void CanTingRoomPathMgr::Init() {
    canTinfRoomPointArray = gameObject().GetComponentsInChildren<CanTingRoomPoint>(true);
    for (CanTingRoomPoint* p : canTinfRoomPointArray) p->Init();
}

// Ids count from 1, so id 1 is element 0; any other id outside the list gives nullptr.
CanTingRoomPoint* CanTingRoomPathMgr::GetCanTingRoomPoint(int id) const {
    if (id < 1 || id > static_cast<int>(canTinfRoomPointArray.size())) return nullptr;
    return canTinfRoomPointArray[static_cast<std::size_t>(id - 1)];
}

void CanTingRoomSeat::Init() {
    canPanDic.clear();
    const engine::Transform* places = transform().Find("CanPang");
    if (!places) return;
    for (int k = 0; k < places->childCount(); ++k) {
        auto& list = canPanDic[k];
        const engine::Transform* place = places->GetChild(k);
        for (int j = 0; j < place->childCount(); ++j) list.emplace_back(&place->GetChild(j)->gameObject());
    }
}

// The two entries are switched in opposite directions, so one is shown while the other is hidden.
// An unknown place is ignored, and a place with a single object has just that one switched.
void CanTingRoomSeat::ShowCanPan(int place, bool show) {
    auto it = canPanDic.find(place);
    if (it == canPanDic.end()) return;
    if (it->second.size() > 0 && it->second[0]) it->second[0]->SetActive(!show);
    if (it->second.size() > 1 && it->second[1]) it->second[1]->SetActive(show);
}

}  // namespace services
