// The dressing of a loaded shop model: one display part per unlocked goods, its pieces by goods level,
// and the goods stands each goods and level brings; also the shop's tap target.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "save/PlayerData.h"

namespace services {

class ShopRoomViewBind : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> shopRoomPartArray;
    int m_shopRoomIndex = 0;
    int m_shopRoomID = 0;

    void Init(int slot, const save::ShopRoomSave& record);
    void InitShopRoomLevUpPart();
    void ShowRoomPaty(int shopLevel);
    void UnLockItem(int shopLevel);
    void UpgradeItem(int goods, int before, int after);
    void HandleDiffShopUnlockItem(int goods, int level);
    void SetChildState(int goods, int level, bool cumulative);
    int GetShopRoomIndex() const { return m_shopRoomIndex; }
    int GetShopRoomID() const { return m_shopRoomID; }

    // The display rule of a goods: 0 leaves the pieces as they are, 1 single, 2 cumulative.
    static int DisplayMode(int kind, int chapter, int goods);

private:
    void addStands(int goods, int level);
};

// The special shop's model: part g - 1 shows goods number g; only level-1 stands.
class SpecShopRoomViewBind : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> shopRoomPartArray;
    void Init(int index, const save::SpecShopSave& record);
    void InitShopRoomLevUpPart();
    void ShowRoomPaty(int count);
    void UnLockItem(int level);
};

}  // namespace services
