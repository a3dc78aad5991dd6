// The shop street: its slots, their build, render and demolition, and the students' way into, between and
// out of the shops.
#pragma once

#include <glm/vec3.hpp>

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/time/Routine.h"
#include "save/PlayerData.h"
#include "services/ShopTypes.h"
#include "ui/UpgradeEff.h"

namespace world {
class AILogic;
}

namespace services {

class ShopRoomViewBind;

// One slot of the street, on "ShopRoomMgr/ShopRoom_<n>".
class ShopRoom : public engine::Component {
public:
    int m_buildIndex = 0;
    int m_shopRoomID = 0;
    engine::Ref<ShopRoomViewBind> m_shopRoomViewBind;
    std::vector<world::AILogic*> inShopAiList;
    int m_curAiCount = 0;
    int m_maxAiCouunt = 0;
    bool m_opened = false;
    engine::Ref<engine::GameObject> areaCheckTrans;
    std::vector<glm::vec3> moveInPath, moveOutPath;
    engine::Ref<engine::GameObject> shopRoomViewParentTrans;
    engine::Ref<engine::GameObject> casherTrans;
    save::ShopRoomSave recordDestroyedShopRoomSave;
    double waitAllAiLevSec = 3.0;

    void Init(int slot, save::ShopRoomSave& record);
    void UnLockShopRoom(int slot, save::ShopRoomSave& record);
    void HandleOpen(int slot, save::ShopRoomSave& record);
    void HandleWaitOpen();
    void HnadleDestory();
    void InitAraeTrans();
    const char* GetShopRoomAbName() const;
    glm::vec3 GetCashScale() const;

    void MoveToAreaCheck(world::AILogic* ai, ShopRoom* shop);
    void MoveToAreaCheck_Chapter4(world::AILogic* ai);
    void StartShopping(world::AILogic* ai, ShopRoom* shop);
    void MoveOut(world::AILogic* ai);
    void InShopRoomOut(world::AILogic* ai);
    void MoveOut_Chapter4(world::AILogic* ai);
    void DestoryShop();
    void MoveOutByDestory();
    engine::Routine WaitAllAiLeave(bool wait);
    void AddAiToList(world::AILogic* ai);
    void RemoveAiFromList(world::AILogic* ai);
    void AddFakeAI(world::AILogic* ai, ShopRoom* shop);

private:
    void areaCheck(world::AILogic* ai, bool chapter4);
    int openShopCount() const;
};

class ShopRoomMgr {
public:
    static void Init();
    static void CheckUnlockShopRoom(int classRoomBuildIndex);
    static void AddFirstShopRoom(int slot, int kind);
    static save::ShopRoomSave GetNewWaitOpenShopRoom(int slot, int kind);
    static void UnlockShopRoom(int slot, int kind);
    // After a build: the kind's first goods when the record lacks it, the shop's income and the goods'
    // school stars.
    static void AddFirstGoods(int slot, int kind);
    static bool IsShopRoomAllOpened();
    static int GetShopRoomUnlockCount();
    static void RenderOpenShopRoom(int slot, save::ShopRoomSave* record);
    static void RenderWaitOpenShopRoom(int slot, save::ShopRoomSave* record);
    static void UnlockItem(int slot, save::ShopRoomSave* record);
    static void ShowSceneProp(const ui::UpgradeEff& eff);
    static void UpgradeItem(int slot, int goods, int before, int after);
    // Marks the slot demolished (and later slots not open as waiting), then takes the shop down.
    static void DestroyShopRoom(std::int32_t slot);

    static void MoveToShop(world::AILogic* ai);
    static void MoveToShop_Chapter4(world::AILogic* ai, int slot);
    static void MoveInNextShop(world::AILogic* ai);
    static void MoveToNextShop(world::AILogic* ai);
    static ShopRoom* GetNextShopRoom(world::AILogic* ai, bool& locked);
    static ShopRoom* GetShopRoom(int slot);
    static void AddMaxAiCount(int slot, int count);
    static bool IsShopRoomEvenOpen();
    static void AddFakeAI();

    // Set by tests to take the students themselves; slot 0 is the shop street.
    static inline std::function<void(world::AILogic*, int)> moveToShopHook;

private:
    static void testSlot(world::AILogic* ai, bool nextOnFail);
    static inline std::vector<engine::Ref<ShopRoom>> shopRoomArray;
};

}  // namespace services
