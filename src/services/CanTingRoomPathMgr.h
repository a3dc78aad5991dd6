// The canteen's way-points (desks, seats, lanes, aisle, the counter's path, chapter 3's drink desks and game
// spots) and the plate display of one desk model.
#pragma once

#include <glm/vec3.hpp>

#include <map>
#include <vector>

#include "core/Singleton.h"
#include "engine/scene/Object.h"
#include "world/RoadPathMgr.h"

namespace world {
class BFSNode;
}

namespace services {

using world::PointList;

// One set of canteen points, read from its child groups: "DeskPoints" (desks, each with its places and
// their "Out" point), "OutPath" (the aisle), "InPath" (lanes), "TakeFood", and in chapter 3 "DeskType1",
// "DeskType2", "SeatPath", "OutPathGame", "SpecCircle", "DrinkIn", "DrinkPos", "GamePoint".
class CanTingRoomPoint : public engine::Component {
public:
    PointList takeFoodPathList, deskPosList, inSeatPosList, outSeatPosList, outPathPointList;
    PointList deskTyep_1_PointArray_Chapter3, deskTyep_2_PointArray_Chapter3,
        deskTyep_2_SeatPointArray_Chapter3;
    PointList seatPos_PointArray_Chapter3, DrinkIn_Chapter3_List, DrinkPos_Chapter3_List,
        GamePoint_Chapter3_List;
    std::map<int, PointList> inPathDic, inPathDic_Chapter3, outPathDic_Chapter3, OutPath_Game_Chapter3_Dic,
        outPathDic;
    std::vector<world::BFSNode*> gamePathNode_Chapater3;
    int m_chapterID = 1;

    void Init();
    glm::vec3 GetDeskPos(int i) const;
    glm::vec3 GetDeskPos_Chapter3(int i) const;
    glm::vec3 GetSeatPos_Type2_Chapter3(int i) const;
    const PointList& GetDeskPos_Type2_Chapter3() const { return deskTyep_2_PointArray_Chapter3; }
    const PointList& GetTakeFoodList() const { return takeFoodPathList; }
    const PointList* GetMoveToSeatPath(int seat) const;
    glm::vec3 GetSeatPos(int seat) const;
    const PointList* GetMoveOutList(int seat);
    glm::vec3 GetDrinkIn(int i) const;
    glm::vec3 GetDrinkPos(int i) const;
    glm::vec3 GameStandPos(int i) const;
    const PointList* OutPath_Game_Chapter3_List(int seat) const;
    const std::vector<world::BFSNode*>& GetGameBfsNodes() const { return gamePathNode_Chapater3; }
};

// The holder of the point sets; the canteen uses set 1.
class CanTingRoomPathMgr : public core::Singleton<CanTingRoomPathMgr> {
public:
    std::vector<CanTingRoomPoint*> canTinfRoomPointArray;

    void Init();
    CanTingRoomPoint* GetCanTingRoomPoint(int id) const;
};

// On each chapter-1/2 desk model: per place under "CanPang", entry 0 the empty table, entry 1 the plate.
class CanTingRoomSeat : public engine::Component {
public:
    std::map<int, std::vector<engine::Ref<engine::GameObject>>> canPanDic;
    void Init();
    void ShowCanPan(int place, bool show);
};

}  // namespace services
