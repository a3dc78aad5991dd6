// The shop upgrade panel: the shop's goods tabs with the chosen goods' detail, the service and clerk
// upgrades, the arrows to the neighbouring shops and the demolition; the purchases show on the campus when
// the panel closes.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "save/PlayerData.h"
#include "ui/UIBase.h"

struct ShopPropsData_PropertyBase;
struct ShopProps_PropertyBase;
namespace engine {
class Button;
class Text;
}  // namespace engine

namespace services {

enum class PropState { None = 0, PS_Unlock = 1, PS_WaitUnLock = 2, PS_Lock = 3, PS_Choose = 4 };
enum class ShopUpItem { None = 0, S_Service = 1, S_Clerk = 2 };

// Widgets of a component found by name below its object.
class ShopWidgets : public engine::Component {
public:
    engine::GameObject* obj(const char* name) const;
    engine::Text* text(const char* name) const;
    engine::Button* button(const char* name) const;
    void show(const char* name, bool on) const;
    void setText(const char* name, const std::string& value) const;
};

class ShopUpgradePanel;

// One goods tab.
class PropItem : public ShopWidgets {
public:
    const ShopPropsData_PropertyBase* ShopPropsData = nullptr;
    const save::ShopPropsSave* propsSave = nullptr;
    int maxLevel = 0, index = 0, propid = 0, buildID = 0;
    bool isChoose = false;
    PropState propState = PropState::None;

    PropItem* OnStart(int slot, int tab, int goodsId);
    void InitDate();
    void SetFirstPropIsUnlock();
    void InitText();
    void UpImageRender();
    void RenderDatePanel();
    void ChangeNotRenderData();
    void SetTabLock();
    bool arrowShown = false;

private:
    void wire();
    engine::Button* wiredTo_ = nullptr;  // the button its listener was added to
};

// The chosen goods' detail and its unlock or upgrade button.
class PropDataPanel : public ShopWidgets {
public:
    const ShopPropsData_PropertyBase* propData = nullptr;
    const ShopProps_PropertyBase* ShopProps = nullptr;
    PropState propState = PropState::None;
    int buildId = 0, propIndex = 0;
    bool greenShown = false;

    void OnStart(int slot, const ShopPropsData_PropertyBase* row, int tab);
    void InitButton();
    void InitText();
    // The green button: unlock or upgrade, with price, stars and level checked again here.
    void UpgradeOrUnlock();

private:
    // The top-up button beside the green one, by the callers' rule of the top-up offer.
    void refreshTopUp(int need);
    void wire();
    bool wired_ = false;
};

// The service or the clerk item.
class ShopUpgradeItem : public ShopWidgets {
public:
    ShopUpItem itemId = ShopUpItem::None;
    save::ShopRoomSave* shopRoomSave = nullptr;
    bool upgradeShown = false;

    void OnStart(int slot);
    void RefreshBtnState();
    void InitService();
    void InitTrain();
    // Pays the next level when it is still affordable and below the maximum; false otherwise.
    bool UpgradeSpendGold();
};

struct ShopUpgradePanelData : ui::UIDataBase {
    save::ShopRoomSave* _ShopSave = nullptr;
    int _buildIndex = 0;
    explicit ShopUpgradePanelData(int slot);
};

class ShopUpgradePanel : public ui::UIBase {
public:
    std::shared_ptr<ShopUpgradePanelData> mPanelData;
    save::ShopRoomSave* shopRoomSave = nullptr;
    std::vector<PropItem*> propItemsList;
    PropDataPanel* propDataPanel = nullptr;
    ShopUpgradeItem* _ServiceItem = nullptr;
    ShopUpgradeItem* _ClerkItem = nullptr;
    float curTime = 0;

    static void Show(int slot);
    void OnInit() override;
    void OnShow(const ui::UIDataPtr& data) override;
    void OnHide() override;
    void InitItem();
    void RefreshItem();
    void RefreshBtton();
    void ComputeShopIncome();
    void RenderPropMsg(const ShopPropsData_PropertyBase* row, int tab);
    void RenderPropMsg(const ShopPropsData_PropertyBase* row, int tab, bool);
    void UnlockItem(int goodsId, int tab);
    void UpgradeItem(int goodsId, int level, int tab);
    void ServiceBtnEvent();
    void ClerkBtnEvent();
    void LeftBtnChangeShop();
    void RightBtnChangeShop();
    void Close();
    void DestroyShopRoom();
    int slot() const { return mPanelData ? mPanelData->_buildIndex : 0; }

protected:
    void Update() override;

private:
    void closeWithEffects();
    void switchTo(int s);
};

}  // namespace services
