// The special shop as far as the campus needs it now: not on the map. The special shop replaces this.
#pragma once

#include <glm/vec3.hpp>

#include <vector>

#include "world/AILogic.h"

namespace services {

struct SpecShopMgr {
    static inline bool m_isSpecShopShowInScene = false;
    static void MoveIn(world::AILogic* ai) {
        if (ai) ai->MoveToDestroyPos_1();
    }
    static int GetStandPosCount() { return 0; }
    static int GetRandomSeat(const std::vector<int>&, int& place) {
        place = -1;
        return -1;
    }
    static std::vector<glm::vec3> GetMoveToStandPosPathList(world::AILogic*, glm::vec3& standPos) {
        standPos = glm::vec3(0.0f);
        return {};
    }
    static bool IsSeatEmpty(int, int) { return false; }
    static void SetEmptySeat(int, int, bool) {}
    static world::AiDir GetAiStandDir(int, int) { return world::AiDir::Up; }
    static void MoveToQueueLine(world::AILogic* ai) {
        if (ai) ai->ShowSpecShopingServerCD(2);
    }
    static void CdFinishThenMoveOut(world::AILogic* ai) {
        if (ai) ai->MoveToDestroyPos_1();
    }
};

}  // namespace services
