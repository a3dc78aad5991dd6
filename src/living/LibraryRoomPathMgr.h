// The library's points: one desk point per desk with its two chairs, the stand points of each registered
// stage with their facings, and the floor markers that the walks inside the library follow.
#pragma once

#include <glm/vec3.hpp>

#include <map>
#include <vector>

#include "core/Singleton.h"
#include "world/AiTypes.h"

namespace world {
class AILogic;
class BFSNode;
}  // namespace world

namespace living {

class LibraryRoomPathMgr : public core::Singleton<LibraryRoomPathMgr> {
public:
    std::vector<glm::vec3> ChairPosList;
    std::vector<glm::vec3> SeatPosList;
    engine::Transform* StandPosTrans = nullptr;
    engine::Transform* BFSNodeTrans = nullptr;
    std::map<int, std::vector<glm::vec3>> standPosDic;
    std::map<int, std::vector<int>> standPosDirDic;
    std::map<int, std::vector<bool>> emptyStandPosDic;
    std::vector<world::BFSNode*> BFSNodePosArray;

    void Init();
    // Registers the stand points of stage k once.
    void AddStandPos(int stage);
    // A registered stage, drawn evenly, and a stand point of it; the free flags are not looked at. Stage 0
    // when no stage has points.
    int GetRandomSeat(int& seatIndex) const;
    glm::vec3 GetStandPos(int stage, int index) const;
    world::AiDir GetAiStandDir(int stage, int index) const;
    bool GetSeatEmypet(int stage, int index) const;
    void SetSeatEmpty(int stage, int index, bool empty);
    glm::vec3 GetChairPos(int desk) const;
    glm::vec3 GetSeatPos(int slot) const;
    int DeskCount() const { return static_cast<int>(ChairPosList.size()); }
    std::vector<glm::vec3> GetMoveToStandPosPathList(const world::AILogic& student, const glm::vec3& to) const;
};

}  // namespace living
