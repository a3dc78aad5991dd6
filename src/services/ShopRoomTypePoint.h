// One shop kind's layout in a slot of the street: its goods stands, walk nodes, cashier point and the
// three-place checkout; the slot's holder of those layouts and the street's holder of the slots.
#pragma once

#include <glm/vec3.hpp>

#include <vector>

#include "engine/scene/Component.h"
#include "services/CheckoutLine.h"
#include "services/StandGroups.h"

namespace services {

class ShopRoom;
class ShopRoomTypePoint;

// The checkout of a shop: the head is served for its shop's clerk time.
class ShopQueueLine : public CheckoutLine {
public:
    void MoveToQueueLine(world::AILogic* ai, ShopRoomTypePoint* point);
    void StartCD(world::AILogic& student) override;
};

class ShopRoomTypePoint : public engine::Component {
public:
    int shopID = 0;
    engine::Ref<ShopQueueLine> shopQueueLine;
    engine::Ref<engine::GameObject> casherTrans;
    StandGroups stands;

    void Init();
    // The kinds' goods numbers that add stands, by the kind and the chapter; null for none.
    static const std::vector<int>* GetAddShopArray(int kind, int chapter);
    bool IsAddPosLv(int goods) const;
    void AddStandPos(int slot, int goods, int level);
    void RemoveStandPos() { stands.Clear(); }

    int GetStandPosCount() const { return stands.GetStandPosCount(); }
    int GetRandomSeat(const std::vector<int>& visited, int& index) const {
        return stands.GetRandomSeat(visited, index);
    }
    void SetEmptySeat(int key, int index, bool free) { stands.SetEmptySeat(key, index, free); }
    bool IsSeatEmpty(int key, int index) const { return stands.IsSeatEmpty(key, index); }
    glm::vec3 GetTargetPos(int key, int index) const { return stands.GetTargetPos(key, index); }
    world::AiDir GetAiStandDir(int key, int index) const { return stands.GetAiStandDir(key, index); }
    std::vector<glm::vec3> GetMoveToStandPosPathList(world::AILogic* ai, glm::vec3& standPos) const {
        return stands.GetMoveToStandPosPathList(ai, standPos);
    }
    std::vector<glm::vec3> GetMoveToQueueLinePathList(world::AILogic* ai, const glm::vec3& target) const;

    void MoveToQueueLine(world::AILogic* ai);
    void CdFinishThenMoveOut(world::AILogic* ai, bool moveNextIn);
    void MoveToDespawnOrClassRoom(world::AILogic* ai);
    static void OnExitShopRoom(world::AILogic* ai);
    static void ClearAiState(world::AILogic* ai);
    void MoveOutByDestroy(world::AILogic* ai, ShopRoom* shop);
    void MoveOutByDestroyQueueLine();
    bool IsShopRoomEvenOpen() const;

private:
    bool initialised_ = false;
};

// One slot's layouts, one per kind ("TypePoint_<kind>").
class ShopRoomPoint : public engine::Component {
public:
    std::vector<ShopRoomTypePoint*> _shopRoomTypePointArray;
    void Collect();
    void Init(int kind);
    ShopRoomTypePoint* GetShopRoomTypePoint(int kind, bool log = true);
};

// The scene's slot layouts under "ShopRoomPathMgr"; slot n is "ShopRoomPoint_<n>".
class ShopRoomPathMgr {
public:
    static void Init();
    static ShopRoomPoint* GetShopRoomPoint(int slot);
    static void InitShopRoomAiPoint(int slot, int kind);
    static ShopRoomTypePoint* GetShopRoomTypePoint(int slot, int kind);
    static void AddStandPos(int slot, int kind, int goods, int level);
    static void RemoveStandPos(int slot, int kind);
    static void MoveOutByDestroy(int slot, int kind, world::AILogic* ai, ShopRoom* shop);
    static void MoveOutByDestroyQueueLine(int slot, int kind);
    static bool IsShopRoomEvenOpen(int slot, int kind);

private:
    static inline std::vector<engine::Ref<ShopRoomPoint>> _shopRoomPointArray;
};

}  // namespace services
