// The shops as far as the save and the campus need them now. The shop facility replaces these stand-ins.
#pragma once

#include <cstdint>
#include <functional>

#include <glm/vec3.hpp>

#include <vector>

#include "engine/scene/Component.h"
#include "world/AiTypes.h"

namespace world {
class AILogic;
}

namespace services {

enum class ShopType { Ty_Shop = 0, Ty_SpecShop = 1, Ty_Vending = 2 };
// The gold-pile key of the special shop beside the shop slots.
struct ShopIndexKey {
    static constexpr int Ty_SpecShop = 100;
};

// A shop building on the campus.
class ShopRoom : public engine::Component {
public:
    int m_buildIndex = 0;
    int m_shopRoomID = 0;
};

// A shop's stand groups and checkout; the stand-in shop has no stands, and its checkout lets the student go.
class ShopRoomTypePoint : public engine::Component {
public:
    int GetStandPosCount() const { return 0; }
    int GetRandomSeat(const std::vector<int>&, int& place) const {
        place = -1;
        return -1;
    }
    std::vector<glm::vec3> GetMoveToStandPosPathList(world::AILogic*, glm::vec3& standPos) const {
        standPos = glm::vec3(0.0f);
        return {};
    }
    bool IsSeatEmpty(int, int) const { return false; }
    void SetEmptySeat(int, int, bool) {}
    world::AiDir GetAiStandDir(int, int) const { return world::AiDir::Up; }
    void MoveToQueueLine(world::AILogic* ai);
    void CdFinishThenMoveOut(world::AILogic* ai, bool moveNextIn);
};

struct ShopRoomPathMgr {
    // The stand groups of a shop; none until the shop facility lays them out.
    static ShopRoomTypePoint* GetShopRoomTypePoint(int, int) { return nullptr; }
};

struct ShopRoomGoldUIMgr {
    // One sale on the gold pile of a shop slot (the shop facility replaces this).
    static void AddGold(int, ShopType) {}
};

struct ShopRoomMgr {
    // ---- demolition (ShopRoomMgrDestroy.cpp) -----------------------------------------------------------
    // Marks the current chapter's slot demolished and every later slot that is not open as waiting to open;
    // the shop facility also removes the building and sends its shoppers away.
    static void DestroyShopRoom(std::int32_t buildIndex);
    // ---- end of demolition -----------------------------------------------------------------------------

    // ---- visits (ShopRoomMgrVisits.cpp) ----------------------------------------------------------------
    // Set by tests to take the students themselves; slot 0 is the shop street.
    static inline std::function<void(world::AILogic*, int)> moveToShopHook;
    // Sends the student shopping (marks it as sent); with no shop built yet it walks on out.
    static void MoveToShop(world::AILogic* ai);
    // A chapter-4 visit through slot 1 or 2; a closed shop sends the student off the map.
    static void MoveToShop_Chapter4(world::AILogic* ai, int slot);
    // Shoppers in the open shops at scene load: none while no shop has stands.
    static void AddFakeAI() {}
    // ---- end of visits ---------------------------------------------------------------------------------
};

}  // namespace services
