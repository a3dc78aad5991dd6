// The vending stand's panel: its product tabs in id order, the chosen product's unlock or upgrade, and the
// jewel expansion that opens the slots past the fifth.
#pragma once

#include <memory>
#include <vector>

#include "services/ShopUpgradePanel.h"
#include "ui/UIBase.h"

struct VendingPropsLevelData_PropertyBase;
struct VendingPropsUnlock_PropertyBase;

namespace services {

class VendingItem : public ShopWidgets {
public:
    int slotIndex = 0, propID = 0, level = 0;
    bool choosable = false, canUnlock = false, canUpgrade = false;
    const VendingPropsLevelData_PropertyBase* propdata = nullptr;
    const VendingPropsUnlock_PropertyBase* propdUnlockData = nullptr;

    void OnBegin(int slot, bool refresh);
    void UnlockItem(bool refresh);
    void NotUnlock(bool refresh);
    void ChooseItem(bool on);

private:
    bool wired_ = false;
};

class VendingPropMsg : public ShopWidgets {
public:
    const VendingPropsLevelData_PropertyBase* propdata = nullptr;
    const VendingPropsUnlock_PropertyBase* propdUnlockData = nullptr;
    int id = 0;

    void OnBegin(int productId);
    void UnlockItemMessage();
    void NotUnlockItem();
    // The two buttons, with the price, stars and level checked again at the tap.
    void ItemUpgrade();
    void ItemUnlock();

private:
    void stars(int need);
    bool wired_ = false;
};

class VendingMachinePanel : public ui::UIBase {
public:
    int ChoseID = 1001;
    std::vector<VendingItem*> itemList;
    VendingPropMsg* vendingPropMsg = nullptr;
    float curTime = 0;

    static void Show();
    void OnInit() override;
    void OnShow(const ui::UIDataPtr& data) override;
    void OnHide() override;
    void OnBegainStart();
    void OnInitText();
    void ChoseItem(int productId);
    void ShowItemData(int productId);
    void ItemUpgrade(int productId);
    void ItemUnlock(int productId);
    // The expansion: only with five products unlocked, not yet expanded, and the jewels to pay.
    void VendingMachineUpgrade();
    // The tutorial's calls: the detail row's upgrade button and its upgrade (paid when the gold suffices),
    // the close button.
    engine::Transform* Guide_GetUpgradeBtn() const;
    void Guide_ItemUpgrade();
    engine::Transform* Guide_GetCloseBtn() const;

protected:
    void Update() override;
};

}  // namespace services
