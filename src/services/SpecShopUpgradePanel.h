// The special shop's upgrade panel: one goods tab per goods of the table's first row, the goods detail, the
// service and clerk upgrades; its new goods show in the shop when the panel closes.
#pragma once

#include <memory>
#include <vector>

#include "services/ShopUpgradePanel.h"

struct SpecShopPropsData_PropertyBase;
struct SpecShopProps_PropertyBase;

namespace services {

class SpecPropItem : public ShopWidgets {
public:
    int index = 0, propid = 0, maxLevel = 0;
    bool isChoose = false, arrowShown = false;
    PropState propState = PropState::None;
    const save::ShopPropsSave* propsSave = nullptr;
    const SpecShopPropsData_PropertyBase* ShopPropsData = nullptr;

    SpecPropItem* OnStart(int tab, int goodsId);
    void InitDate();
    void RenderDatePanel();

private:
    engine::Button* wiredTo_ = nullptr;  // the button its listener was added to
};

class SpecialPropDataPanel : public ShopWidgets {
public:
    const SpecShopPropsData_PropertyBase* propData = nullptr;
    const SpecShopProps_PropertyBase* ShopProps = nullptr;
    PropState propState = PropState::None;
    int propIndex = 0;
    bool greenShown = false;

    void OnStart(const SpecShopPropsData_PropertyBase* row, int tab);
    void InitButton();
    // Unlock or upgrade, price, stars and level checked again here.
    void UpgradeOrUnlock();

private:
    bool wired_ = false;
};

class SpecialShopUpgradeItem : public ShopWidgets {
public:
    ShopUpItem itemId = ShopUpItem::None;
    bool upgradeShown = false;
    void RefreshBtnState();
    bool UpgradeSpendGold();
};

struct SpecShopUpgradePanelData : ui::UIDataBase {
    int _buildIndex = 1;
};

class SpecShopUpgradePanel : public ui::UIBase {
public:
    std::vector<SpecPropItem*> propItemsList;
    SpecialPropDataPanel* propDataPanel = nullptr;
    SpecialShopUpgradeItem* _ServiceItem = nullptr;
    SpecialShopUpgradeItem* _ClerkItem = nullptr;
    float curTime = 0;

    static void Show();
    void OnInit() override;
    void OnShow(const ui::UIDataPtr& data) override;
    void OnHide() override;
    void InitItem();
    void RefreshBtton();
    void ComputeShopIncome();
    void RenderPropMsg(const SpecShopPropsData_PropertyBase* row, int tab);
    void UnlockItem(int goodsId, int tab);
    void UpgradeItem(int goodsId, int tab);
    void ServiceBtnEvent();
    void ClerkBtnEvent();
    void Close();

protected:
    void Update() override;
};

}  // namespace services
