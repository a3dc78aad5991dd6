// The chapter-2 shop build panel: one card per shop kind with its condition, cost and the recommended mark;
// a card's build button pays and builds the kind on the slot.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "ui/UIBase.h"

struct Shops_PropertyBase;
namespace engine {
class Button;
class Text;
}  // namespace engine

namespace services {

struct ShopBuildPanelData : ui::UIDataBase {
    int buildIndex = 0;
    engine::Ref<engine::GameObject> effParent;
    ShopBuildPanelData(int slot, engine::GameObject* parent) : buildIndex(slot), effParent(parent) {}
};

class ShopItem : public engine::Component {
public:
    const Shops_PropertyBase* shopSave = nullptr;
    int ShopId = 0;
    // What the card shows now, for tests and the refresh.
    bool built = false, conditionMet = false, affordable = false, recommended = false;
    std::string conditionText;

    ShopItem* OnStart(int position);
    void Init();
    void RefreshBtnState();
    void BuildShopRoom();
    engine::Button* Guide_GetTrans() const;

    // Whether the player meets a kind's condition: kinds 4 and 5 from chapter 4, others their magicians.
    static bool ConditionMet(const Shops_PropertyBase& row, int shopId);
    // The condition's text form: 13 with a level, 12 with two magicians, 11 with one.
    static int ConditionTextRow(const Shops_PropertyBase& row, int shopId);

private:
    engine::GameObject* child(const char* name) const;
    engine::Text* text(const char* name) const;
    void wire();
    engine::Button* wiredTo_ = nullptr;  // the button its listener was added to
};

class ShopBuildPanel : public ui::UIBase {
public:
    std::shared_ptr<ShopBuildPanelData> mPanelData;
    std::vector<ShopItem*> itemList;
    int buildShopId = 0;
    float curTime = 0;

    // Opens the panel on a waiting slot of the street.
    static void Show(int buildIndex, engine::GameObject* effectParent);

    void OnInit() override;
    void OnShow(const ui::UIDataPtr& data) override;
    void OnHide() override;
    void InitItem();
    // Builds the kind on the panel's slot and closes the panel (the card has paid).
    void SetBuildRoomList(int kind);
    engine::Button* Guide_GetTrans() const;
    void Guide_CloseUI();

protected:
    void Update() override;
};

}  // namespace services
