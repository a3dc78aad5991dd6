// The shop upgrade panel, its goods tabs, goods detail and the service and clerk items.
#include "services/ShopUpgradePanel.h"
#include "engine/ui/Image.h"
#include "services/ServiceHooks.h"
#include "services/ServicePanel.h"

#include <fmt/format.h>

#include "core/AssetMgr.h"
#include "core/GlobeFunction.h"
#include "core/Saturating.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "save/PlayerDataMgr.h"
#include "services/ShopChecks.h"
#include "services/ShopRoomGoldUIMgr.h"
#include "services/ShopRoomMgr.h"
#include "services/TopUp.h"
#include "services/UpgradePanelRows.h"
#include "tables/LanguageMgr.h"
#include "tables/TableFamilies.h"
#include "ui/EffectMgr.h"
#include "ui/MusicMgr.h"
#include "ui/UIMgr.h"

namespace services {

using core::BigInteger;
using core::GlobeFunction;
using save::PlayerDataMgr;
using save::RoomState;

namespace {

int chapter() {
    return PlayerDataMgr::GetGameChaperId();
}

std::string amount(const BigInteger& v) {
    return GlobeFunction::NumberExtension(v);
}

// Gives null when the UI manager has no such panel, so callers test the result.
ShopUpgradePanel* openPanel() {
    return ui::UIMgr::GetUI<ShopUpgradePanel>();
}

void checkComplete(int level, int max) {
    // Goes on only when the goods has just reached its top level and CheckShopRoom agrees. The
    // hook may be unset and is tested before the call.
    if (level < max || !CheckShopRoom()) return;
    if (auto& hook = PlayerDataMgr::Hooks().CheckBuildRote) hook();
}

}  // namespace

// ---- widgets ---------------------------------------------------------------------------------------------

engine::GameObject* ShopWidgets::obj(const char* name) const {
    // A name that is not found gives null, and show and setText then do nothing. A missing or
    // misspelt widget is therefore passed over without a message.
    engine::Transform* t = transform().FindDeep(name);
    return t ? &t->gameObject() : nullptr;
}

engine::Text* ShopWidgets::text(const char* name) const {
    engine::GameObject* o = obj(name);
    return o ? o->GetComponent<engine::Text>() : nullptr;
}

engine::Button* ShopWidgets::button(const char* name) const {
    engine::GameObject* o = obj(name);
    return o ? o->GetComponent<engine::Button>() : nullptr;
}

void ShopWidgets::show(const char* name, bool on) const {
    if (engine::GameObject* o = obj(name)) o->SetActive(on);
}

void ShopWidgets::setText(const char* name, const std::string& value) const {
    if (engine::Text* t = text(name)) t->SetText(value);
}

// ---- a goods tab -----------------------------------------------------------------------------------------

void PropItem::wire() {
    // A tab cloned from a wired one carries that one's listener and its button: the listener is replaced.
    engine::Button* b = button("Msg_Btn");
    // wiredTo_ remembers the button this item has wired, so the repeated OnStart calls from
    // InitItem leave a wired button alone.
    if (!b || b == wiredTo_) return;
    b->onClick.RemoveAllListeners();
    b->onClick.AddListener([this] { RenderDatePanel(); });
    wiredTo_ = b;
}

PropItem* PropItem::OnStart(int slot, int tab, int goodsId) {
    wire();
    gameObject().SetActive(true);
    propState = PropState::None;
    isChoose = false;
    buildID = slot;
    index = tab;
    propid = goodsId;
    // InitDate comes last because it works from the slot, tab and goods set above, and InitText
    // lights the tab by isChoose.
    InitDate();
    return this;
}

void PropItem::InitDate() {
    propsSave = PlayerDataMgr::GetShopPropSave(buildID, propid);
    const auto* max = ShopProps_DataBase::GetPropertyByID(propid, chapter());
    maxLevel = max ? max->MaxLevel : 0;
    // The first goods must be unlocked before the next line, which picks the table row by the
    // saved level. A goods without a record uses the level 1 row as a preview.
    if (index == 0) SetFirstPropIsUnlock();
    ShopPropsData = PlayerDataMgr::GetShopPropData_Property(propid, propsSave ? propsSave->level : 1);
    // Every state widget is hidden first, so InitText and UpImageRender need only switch on what
    // the current state calls for.
    for (const char* n :
         {"unlockIcon_Img", "notlockIcon_obj", "Light_Obj", "Arrow_Btn", "lv_Text", "MaxLevl_Img"})
        show(n, false);
    show("propIcon_Img", true);
    ServicePanel::ShowIconIn(obj("propIcon_Img"), "shopicon",
                             ShopPropsData ? ShopPropsData->Icon.value_or("") : "");
    InitText();
    // Must follow InitText, which sets the propState tested here.
    UpImageRender();
}

// Gives the shop its first goods without taking gold. The record is read again because propsSave
// was null, and the income is computed anew to count the new goods. With a record present nothing
// happens.
void PropItem::SetFirstPropIsUnlock() {
    if (propsSave) return;
    PlayerDataMgr::UnlockShopProp(buildID, propid);
    propsSave = PlayerDataMgr::GetShopPropSave(buildID, propid);
    if (save::ShopRoomSave* shop = PlayerDataMgr::GetShopRoomData(buildID)) shop->ComputeShopIncome();
}

void PropItem::InitText() {
    if (propsSave && propsSave->level > 0) {
        show("Light_Obj", isChoose);
        show("lv_Text", true);
        setText("lv_Text", fmt::format("Lv.{}", propsSave->level));
        propState = PropState::PS_Unlock;
        return;
    }
    // The goods before this one is found as propid - 1, so a shop's goods ids have to be
    // consecutive. On tab 2, goods 13 stays locked until goods 12 has a level above 0.
    const save::ShopPropsSave* last = PlayerDataMgr::GetShopPropSave(buildID, propid - 1);
    if (index > 0 && (!last || last->level <= 0)) {
        show("propIcon_Img", false);
        propState = PropState::PS_Lock;
        return;
    }
    show("Light_Obj", isChoose);
    const auto* row1 = PlayerDataMgr::GetShopPropData_Property(propid, 1);
    const auto* unlock = ShopProps_DataBase::GetPropertyByID(propid, chapter());
    // The open icon needs both enough stars and enough gold; a missing table row counts as not
    // affordable.
    const bool can = row1 && unlock && PlayerDataMgr::GetSchoolStar(-1) >= row1->UnlockNeedStar &&
                     BigInteger(unlock->UnlockGold) <= PlayerDataMgr::GetGold(-1);
    show(can ? "unlockIcon_Img" : "notlockIcon_obj", true);
    propState = PropState::PS_WaitUnLock;
}

void PropItem::UpImageRender() {
    arrowShown = false;
    if (propState != PropState::PS_Unlock || !propsSave || !ShopPropsData) return;
    // A maxLevel of 0, left by a missing table row, falls into the other branch and shows the
    // goods as fully upgraded.
    if (propsSave->level < maxLevel) {
        arrowShown = BigInteger(ShopPropsData->UpGold) <= PlayerDataMgr::GetGold(-1) &&
                     PlayerDataMgr::GetSchoolStar(-1) >= ShopPropsData->UpgradeNeedStar;
        show("Arrow_Btn", arrowShown);
    } else {
        show("Arrow_Btn", false);
        show("lv_Text", false);
        show("MaxLevl_Img", true);
    }
}

void PropItem::RenderDatePanel() {
    if (propState != PropState::PS_Unlock && propState != PropState::PS_WaitUnLock) return;
    // RenderPropMsg clears the mark of whichever tab was chosen, this one included, so the light
    // and isChoose have to be set after it.
    if (ShopUpgradePanel* panel = openPanel()) panel->RenderPropMsg(ShopPropsData, index);
    show("Light_Obj", true);
    isChoose = true;
}

void PropItem::ChangeNotRenderData() {
    show("Light_Obj", false);
    isChoose = false;
}

void PropItem::SetTabLock() {
    gameObject().SetActive(true);
    for (const char* n : {"unlockIcon_Img", "notlockIcon_obj", "Light_Obj", "Arrow_Btn", "lv_Text",
                          "MaxLevl_Img", "propIcon_Img"})
        show(n, false);
    // Used for tabs beyond the shop's goods. InitItem keeps them out of propItemsList, so later
    // refreshes pass them by, and PS_Lock makes RenderDatePanel ignore them.
    propid = 0;
    propState = PropState::PS_Lock;
}

// ---- the goods detail ------------------------------------------------------------------------------------

void PropDataPanel::wire() {
    // OnStart runs at each tab change and after each purchase. Without this flag every run would
    // add another listener, and one tap would buy several times.
    if (wired_) return;
    wired_ = true;
    if (engine::Button* b = button("GreenBtn")) b->onClick.AddListener([this] { UpgradeOrUnlock(); });
}

void PropDataPanel::OnStart(int slot, const ShopPropsData_PropertyBase* row, int tab) {
    wire();
    // A null row leaves the goods shown before in place.
    if (!row) return;
    propData = row;
    ShopProps = ShopProps_DataBase::GetPropertyByID(row->PropId, chapter());
    buildId = slot;
    propIndex = tab;
    InitButton();
    InitText();
}

void PropDataPanel::InitText() {
    if (!propData) return;
    setText("name_Text", LanguageMgr::GetTranstion(propData->PropName));
    setText("desc_Text", LanguageMgr::GetTranstion(propData->PropDesc));
    engine::GameObject* icon = obj("Icon_img");
    ServicePanel::ShowIcon(icon ? icon->GetComponent<engine::Image>() : nullptr, "shopicon",
                           propData->Icon.value_or(""));
}

// Covers three cases: an owned goods below its maximum, one at its maximum, and one not yet
// unlocked. The first two read the row of the current level, the last one the unlock price and the
// level 1 row.
void PropDataPanel::InitButton() {
    if (!propData || !ShopProps) return;
    const save::ShopPropsSave* goods = PlayerDataMgr::GetShopPropSave(buildId, propData->PropId);
    const BigInteger gold = PlayerDataMgr::GetGold(-1);
    int need = 0;
    greenShown = false;
    if (goods && goods->level < ShopProps->MaxLevel) {
        std::string profit = amount(propData->Income);
        // The gain is the difference to the next level's income: 100 now and 130 next shows as 100
        // followed by a green +30. Without a next row only the current income appears.
        if (const auto* next = PlayerDataMgr::GetShopPropData_Property(propData->PropId, propData->level + 1))
            profit += " <color=#14C133>+" + amount(BigInteger(next->Income) - BigInteger(propData->Income)) +
                      "</color>";
        setText("profit_Text", profit);
        need = propData->UpgradeNeedStar;
        propState = PropState::PS_Unlock;
        // Gold alone chooses between the green and the gray button here; stars are weighed further
        // down. Only the texts of the button about to be shown are written.
        greenShown = BigInteger(propData->UpGold) <= gold;
        setText(greenShown ? "GreenBtn_Text" : "GrayBtn_Text", LanguageMgr::GetTranstion(1, 3));
        setText(greenShown ? "GreenGold_Text" : "GrayGold_Text", amount(propData->UpGold));
        show("Learne_obj", false);
    } else if (goods) {
        setText("profit_Text", amount(propData->Income));
        show("Learne_obj", true);
        show("GreenBtn", false);
        show("GrayBtn", false);
        show("StarGroup_Obj", false);
        // A goods at its maximum has nothing left to buy, so both buttons and the star group go,
        // and the early return keeps the code below from showing them again.
        refreshTopUp(0);
        return;
    } else {
        setText("profit_Text", "+" + amount(propData->Income));
        need = propData->UnlockNeedStar;
        propState = PropState::PS_WaitUnLock;
        greenShown = BigInteger(ShopProps->UnlockGold) <= gold;
        setText(greenShown ? "GreenBtn_Text" : "GrayBtn_Text", LanguageMgr::GetTranstion(1, 9));
        setText(greenShown ? "GreenGold_Text" : "GrayGold_Text", amount(ShopProps->UnlockGold));
        show("Learne_obj", false);
    }
    show("GreenBtn", greenShown);
    show("GrayBtn", !greenShown);
    // A need below 1 means no star condition. With a need of 5 and 4 stars owned, the number turns
    // red and the button is blocked.
    const bool starsShort = need >= 1 && PlayerDataMgr::GetSchoolStar(-1) < need;
    if (need < 1) {
        show("StarGroup_Obj", false);
    } else {
        show("StarGroup_Obj", true);
        setText("NeedStar_Text",
                fmt::format("<color={0}>{1}</color>", starsShort ? "#ff0300" : "#739F38", need));
        show("StarShort_Img", starsShort);
        // Stars short do not swap the button: a green one chosen by gold stays visible but cannot
        // be pressed, and greenShown turns false.
        if (engine::Button* b = button("GreenBtn")) b->interactable = !starsShort;
        if (starsShort) greenShown = false;
    }
    refreshTopUp(need);
}

void PropDataPanel::refreshTopUp(int need) {
    const save::ShopPropsSave* goods = PlayerDataMgr::GetShopPropSave(buildId, propData->PropId);
    const bool upgrading = goods != nullptr;
    const BigInteger price = upgrading ? BigInteger(propData->UpGold) : BigInteger(ShopProps->UnlockGold);
    // The top-up is offered only where more gold would be enough: the goods is below its maximum
    // or still to be unlocked, and the stars suffice.
    const bool possible =
        (!upgrading || goods->level < ShopProps->MaxLevel) && PlayerDataMgr::GetSchoolStar(-1) >= need;
    engine::GameObject* topUp = obj("MakeFull_Btn");
    services::RefreshTopUp(services::TopUpOn(topUp, false), button("GreenBtn"),
                           LanguageMgr::GetTranstion(1, upgrading ? 3 : 9), price, possible);
}

void PropDataPanel::UpgradeOrUnlock() {
    ui::MusicMgr::Play("upgradebtn");
    ShopUpgradePanel* panel = openPanel();
    if (!propData || !ShopProps || !panel) return;
    const int id = propData->PropId;
    const save::ShopPropsSave* goods = PlayerDataMgr::GetShopPropSave(buildId, id);
    const BigInteger gold = PlayerDataMgr::GetGold(-1);
    const int stars = PlayerDataMgr::GetSchoolStar(-1);
    if (goods) {
        // Checked again at the tap: a goods at its maximum, a price no longer covered or stars short pay
        // nothing.
        const auto* row = PlayerDataMgr::GetShopPropData_Property(id, goods->level);
        if (!row || goods->level >= ShopProps->MaxLevel || BigInteger(row->UpGold) > gold ||
            stars < row->UpgradeNeedStar)
            return panel->RefreshBtton();
        PlayerDataMgr::UpgradeShopProp(buildId, id);
        // SetGold takes a change, so a price is passed as a negative amount. The row was fetched
        // before the upgrade, which keeps the price that of the old level.
        PlayerDataMgr::SetGold(-BigInteger(row->UpGold), -1);
        // The level is read back from the save after the upgrade, so the detail shows the next
        // price and gain.
        const int level = PlayerDataMgr::GetShopPropSave(buildId, id)->level;
        panel->UpgradeItem(id, level, propIndex);
        // The overload with three arguments redraws the detail without clearing the chosen tab's
        // mark.
        panel->RenderPropMsg(PlayerDataMgr::GetShopPropData_Property(id, level), propIndex, false);
        checkComplete(level, ShopProps->MaxLevel);
    } else {
        const auto* row1 = PlayerDataMgr::GetShopPropData_Property(id, 1);
        const save::ShopPropsSave* last = PlayerDataMgr::GetShopPropSave(buildId, id - 1);
        const bool first = propIndex == 0;
        // Beyond the first tab, the goods with the previous id must already have a record. A
        // refused tap only refreshes the buttons, so they match the present gold and stars.
        if (!row1 || BigInteger(ShopProps->UnlockGold) > gold || stars < row1->UnlockNeedStar ||
            (!first && !last))
            return panel->RefreshBtton();
        // The record is created before the panel is told, since UnlockItem computes the income
        // anew from the saved goods.
        PlayerDataMgr::UnlockShopProp(buildId, id);
        PlayerDataMgr::SetGold(-BigInteger(ShopProps->UnlockGold), -1);
        propState = PropState::PS_Unlock;
        panel->UnlockItem(id, propIndex);
        panel->RenderPropMsg(row1, propIndex, false);
    }
    panel->RefreshItem();
    panel->RefreshBtton();
    InitText();
}

// ---- service and clerk -----------------------------------------------------------------------------------

void ShopUpgradeItem::OnStart(int slot) {
    shopRoomSave = PlayerDataMgr::GetShopRoomData(slot);
    RefreshBtnState();
}

void ShopUpgradeItem::RefreshBtnState() {
    switch (itemId) {
        // The panel's OnInit sets itemId before OnStart comes here; an item still at None only
        // logs an error.
        case ShopUpItem::S_Service:
            return InitService();
        case ShopUpItem::S_Clerk:
            return InitTrain();
        case ShopUpItem::None:
            engine::log::Error("商店升级脚本ID未选择");
    }
}

namespace {

struct Track {
    BigInteger cost;
    float time;
    int level, max;
};

// Gathers cost, time, level and maximum of either track, so display and payment use the same
// numbers. A stored cost of 0 or less means not yet computed and is worked out here. Without a
// table row the maximum is 0, which makes the track count as finished and blocks payment.
Track trackOf(save::ShopRoomSave& s, ShopUpItem item) {
    const auto* row = ShopServiceData_DataBase::GetPropertyByID(s.shopRoomID, chapter());
    if (item == ShopUpItem::S_Service) {
        if (s.serviceUpGold_new <= 0) s.ComputServiceUpGold();
        return {s.serviceUpGold_new, s.serviceTime, s.serviceLv, row ? row->MaxServiceLevel : 0};
    }
    if (s.ClerkUpGold_new <= 0) s.ComputClerkUpGold();
    return {s.ClerkUpGold_new, s.clerkTime, s.ClerkLv, row ? row->MaxClerkLv : 0};
}

}  // namespace

// Serves both tracks, as trackOf chooses by itemId; InitTrain simply calls it.
void ShopUpgradeItem::InitService() {
    if (!shopRoomSave) return;
    const Track t = trackOf(*shopRoomSave, itemId);
    // A cost still at 0 or below after trackOf computed it is an error, and the widgets keep their
    // last state.
    if (t.cost <= 0) {
        engine::log::Error("计算无效");
        return;
    }
    // The time is shown with one decimal, so 3 reads "3.0".
    setText("Time_Text", fmt::format("{:.1f}", t.time));
    if (t.level < t.max) {
        upgradeShown = t.cost <= PlayerDataMgr::GetGold(-1);
        setText(upgradeShown ? "green_BtngoldCount_Text" : "gray_goldBtnCount_Text", amount(t.cost));
        show("Upgrade_Btn", upgradeShown);
        show("GrayBtn_Obj", !upgradeShown);
        show("learne_Obj", false);
    } else {
        upgradeShown = false;
        show("Upgrade_Btn", false);
        show("GrayBtn_Obj", false);
        show("learne_Obj", true);
    }
}

void ShopUpgradeItem::InitTrain() {
    InitService();
}

// Only takes the gold. A true result obliges the caller to raise the level, as ServiceBtnEvent and
// ClerkBtnEvent do; on false nothing was paid.
bool ShopUpgradeItem::UpgradeSpendGold() {
    if (itemId == ShopUpItem::None) {
        engine::log::Error("商店升级脚本ID未选择");
        return false;
    }
    if (!shopRoomSave) return false;
    // Checked again at the tap: the last refresh may be a second old.
    const Track t = trackOf(*shopRoomSave, itemId);
    if (t.cost <= 0 || t.level >= t.max || t.cost > PlayerDataMgr::GetGold(-1)) return false;
    PlayerDataMgr::SetGold(-t.cost, -1);
    return true;
}

// ---- the panel -------------------------------------------------------------------------------------------

ShopUpgradePanelData::ShopUpgradePanelData(int slot)
    : _ShopSave(PlayerDataMgr::GetShopRoomData(slot)), _buildIndex(slot) {}

void ShopUpgradePanel::Show(int slot) {
    ui::UIMgr::ShowPanel<ShopUpgradePanel>(std::make_shared<ShopUpgradePanelData>(slot));
}

void ShopUpgradePanel::OnInit() {
    auto wire = [this](const char* name, std::function<void()> action) {
        // Buttons the panel lacks are skipped, so the wiring goes on with the rest.
        if (auto* b = Widget<engine::Button>(name)) b->onClick.AddListener(std::move(action));
    };
    wire("CloseBtn_Btn", [this] { Close(); });
    // Only opens the question. The shop is demolished by "CloseDestry2_Btn", while
    // "AbolishDestry_Btn" puts the question away.
    wire("Destroy_Btn", [this] { ui::SetActive(Obj("Destroy_Obj"), true); });
    wire("AbolishDestry_Btn", [this] { ui::SetActive(Obj("Destroy_Obj"), false); });
    wire("CloseDestry2_Btn", [this] { DestroyShopRoom(); });
    wire("LeftArrow_btn", [this] { LeftBtnChangeShop(); });
    wire("RightArrow_btn", [this] { RightBtnChangeShop(); });
    ui::SetActive(Obj("Destroy_Obj"), false);
    auto set = [this](const char* name, int sheet, int row) {
        if (auto* t = Widget<engine::Text>(name)) t->SetText(LanguageMgr::GetTranstion(sheet, row));
    };
    set("CloseDestry2Btn_Text", 1, 16);
    set("AbolishDestrybtn_Text", 1, 17);
    set("DestroyDesc_Text", 21, 10);
    SetSharedUpgradeLabels(set);
    set("SwitchShop_Text", 21, 8);
    auto item = [this](const char* name, ShopUpItem id) -> ShopUpgradeItem* {
        engine::GameObject* o = Obj(name);
        if (!o) return nullptr;
        // A component already on the object is reused, otherwise one is added. The id must be set
        // here, because OnStart picks the track by it.
        auto* it = o->GetComponent<ShopUpgradeItem>();
        if (!it) it = o->AddComponent<ShopUpgradeItem>();
        it->itemId = id;
        return it;
    };
    _ServiceItem = item("_ServiceItem", ShopUpItem::S_Service);
    _ClerkItem = item("_ClerkItem", ShopUpItem::S_Clerk);
    // The purchase listeners live on the panel, not on the item: the item pays, then the panel
    // raises the level and refreshes everything.
    if (engine::Button* b = _ServiceItem ? _ServiceItem->button("Upgrade_Btn") : nullptr)
        b->onClick.AddListener([this] { ServiceBtnEvent(); });
    if (engine::Button* b = _ClerkItem ? _ClerkItem->button("Upgrade_Btn") : nullptr)
        b->onClick.AddListener([this] { ClerkBtnEvent(); });
    if (engine::GameObject* o = Obj("PropDataPanel")) {
        propDataPanel = o->GetComponent<PropDataPanel>();
        if (!propDataPanel) propDataPanel = o->AddComponent<PropDataPanel>();
    }
}

void ShopUpgradePanel::OnShow(const ui::UIDataPtr& data) {
    // Data of another type, or none, keeps the slot from the last time; with no earlier slot
    // either, nothing is drawn.
    if (auto d = std::dynamic_pointer_cast<ShopUpgradePanelData>(data)) mPanelData = d;
    if (!mPanelData) return;
    // Chapter 4 shops cannot be demolished from this panel.
    ui::SetActive(Obj("Destroy_Btn"), chapter() != 4);
    shopRoomSave = PlayerDataMgr::GetShopRoomData(slot());
    if (!shopRoomSave) return;
    const auto* row =
        Shops_DataBase::GetPropertyByIndex(core::SubSat(shopRoomSave->shopRoomID, 1), chapter());
    if (auto* t = Widget<engine::Text>("Title_Text"))
        t->SetText(row ? LanguageMgr::GetTranstion(row->ShopName) : "");
    // The tabs must exist before the first one is opened below. They also come before
    // BeginUpgradeEff, so a first goods unlocked for free is already in the propDic handed to it.
    InitItem();
    if (_ServiceItem) _ServiceItem->OnStart(slot());
    if (_ClerkItem) _ClerkItem->OnStart(slot());
    if (!propItemsList.empty()) propItemsList.front()->RenderDatePanel();
    ComputeShopIncome();
    BeginUpgradeEff(slot(), shopRoomSave->level, shopRoomSave->shopRoomID, shopRoomSave->propDic,
                    ui::Eff_Id::CamTo_ShopRoom);
}

void ShopUpgradePanel::InitItem() {
    propItemsList.clear();
    engine::Transform* parent = Child("PropsConten_Trans");
    const auto* row = shopRoomSave ? Shops_DataBase::GetPropertyByIndex(
                                         core::SubSat(shopRoomSave->shopRoomID, 1), chapter())
                                   : nullptr;
    if (!parent || !row) return;
    engine::Transform* base = parent->GetChild(0);
    for (int i = 0; i < 10 && base; ++i) {
        // Tabs already under the parent are reused and missing ones cloned from the first child,
        // so opening the panel again adds none.
        engine::Transform* tab = parent->GetChild(i);
        if (!tab) tab = &engine::Instantiate(base->gameObject(), parent)->transform();
        auto* item = tab->gameObject().GetComponent<PropItem>();
        if (!item) item = tab->gameObject().AddComponent<PropItem>();
        // A shop with six goods fills tabs 0 to 5; tabs 6 to 9 get id 0 and are locked. A row
        // without a goods list locks all ten.
        const int id = row->PropsId && i < static_cast<int>(row->PropsId->size()) ? (*row->PropsId)[i] : 0;
        if (id <= 0) {
            item->SetTabLock();
            continue;
        }
        // Tabs start in ascending order, so the free unlock on tab 0 is saved before tab 1 asks
        // whether the goods before it is owned.
        propItemsList.push_back(item->OnStart(slot(), i, id));
    }
}

void ShopUpgradePanel::RefreshItem() {
    // InitDate leaves isChoose alone, so the chosen tab stays lit through a refresh.
    for (PropItem* item : propItemsList) item->InitDate();
}

// Brings everything that depends on gold, stars or levels up to date. It runs after purchases,
// after refused taps and from Update.
void ShopUpgradePanel::RefreshBtton() {
    if (propDataPanel) propDataPanel->InitButton();
    if (_ServiceItem) _ServiceItem->RefreshBtnState();
    if (_ClerkItem) _ClerkItem->RefreshBtnState();
    RefreshItem();
}

void ShopUpgradePanel::ComputeShopIncome() {
    if (!shopRoomSave) return;
    // Computes the income in the save first, then shows the revenue the hook reports for the shop;
    // with no hook the text shows 0.
    shopRoomSave->ComputeShopIncome();
    if (auto* t = Widget<engine::Text>("GoldCount_Text"))
        t->SetText(
            amount(Hooks().shopRevenue ? Hooks().shopRevenue(shopRoomSave->shopIndex) : save::BigInteger(0)));
}

void ShopUpgradePanel::RenderPropMsg(const ShopPropsData_PropertyBase* row, int tab) {
    // For a change of tab: the old mark goes here, and the tapped item sets its own once this
    // returns.
    for (PropItem* item : propItemsList)
        if (item->isChoose) item->ChangeNotRenderData();
    if (propDataPanel) propDataPanel->OnStart(slot(), row, tab);
}

void ShopUpgradePanel::RenderPropMsg(const ShopPropsData_PropertyBase* row, int tab, bool) {
    if (propDataPanel) propDataPanel->OnStart(slot(), row, tab);
}

void ShopUpgradePanel::UnlockItem(int goodsId, int tab) {
    // The goods is noted for the upgrade effects, then the shop manager is told to add it to the
    // street, and the income text follows last.
    NoteGoodsUnlocked(slot(), goodsId, tab);
    ShopRoomMgr::UnlockItem(slot(), mPanelData ? mPanelData->_ShopSave : nullptr);
    ComputeShopIncome();
}

void ShopUpgradePanel::UpgradeItem(int goodsId, int, int tab) {
    NoteGoodsUpgraded(slot(), goodsId, tab);
    ComputeShopIncome();
}

void ShopUpgradePanel::ServiceBtnEvent() {
    ui::MusicMgr::Play("upgradebtn");
    // The level rises only if the gold was taken. The refresh below runs either way, so a refused
    // tap also corrects an outdated button.
    if (_ServiceItem && _ServiceItem->UpgradeSpendGold()) PlayerDataMgr::UpgradeShopSercice(slot());
    RefreshBtton();
}

void ShopUpgradePanel::ClerkBtnEvent() {
    ui::MusicMgr::Play("upgradebtn");
    if (_ClerkItem && _ClerkItem->UpgradeSpendGold()) PlayerDataMgr::UpgradeShopClerk(slot());
    RefreshBtton();
}

void ShopUpgradePanel::switchTo(int s) {
    // The panel stays open and is merely filled again for the other slot, with its tabs, items and
    // effects set up anew by OnShow.
    OnShow(std::make_shared<ShopUpgradePanelData>(s));
}

void ShopUpgradePanel::LeftBtnChangeShop() {
    auto* shops = PlayerDataMgr::GetShopRoomDataList(-1, 0);
    if (!shops) return;
    if (chapter() == 4) {
        // Chapter 4 switches between slots 1 and 2 only, so either arrow leads to the other shop,
        // provided it is open.
        const int other = slot() == 1 ? 2 : 1;
        if (PlayerDataMgr::IsShopRoomOpen(other)) switchTo(other);
        return;
    }
    ui::MusicMgr::Play("click");
    if (shops->size() == 2) return;
    // Walks down to the nearest slot that is neither waiting nor destroyed. From slot 3 with slot
    // 2 waiting it goes to 1; from slot 1 it stays, as there is no wrap-around.
    for (int s = slot() - 1; s >= 1 && s != slot(); --s)
        if (auto it = shops->find(s); it != shops->end() && it->second.roomState != RoomState::WaitOpen &&
                                      it->second.roomState != RoomState::Destroyed)
            return switchTo(s);
}

void ShopUpgradePanel::RightBtnChangeShop() {
    auto* shops = PlayerDataMgr::GetShopRoomDataList(-1, 0);
    if (!shops) return;
    if (chapter() == 4) return LeftBtnChangeShop();
    ui::MusicMgr::Play("click");
    if (shops->size() == 2) return;
    // The mirror of the left arrow, ending at slot 3: from slot 1 with slot 2 destroyed it goes to
    // 3.
    for (int s = slot() + 1; s <= 3 && s != slot(); ++s)
        if (auto it = shops->find(s); it != shops->end() && it->second.roomState != RoomState::WaitOpen &&
                                      it->second.roomState != RoomState::Destroyed)
            return switchTo(s);
}

void ShopUpgradePanel::closeWithEffects() {
    // The effects gathered while the panel was open are settled before it is hidden, on every way
    // of closing that passes through here.
    PlayOrClearUpgradeEffs();
    ui::UIMgr::HideUI<ShopUpgradePanel>();
}

void ShopUpgradePanel::Close() {
    ui::MusicMgr::Play("return");
    closeWithEffects();
}

void ShopUpgradePanel::DestroyShopRoom() {
    ui::MusicMgr::Play("click");
    ui::SetActive(Obj("Destroy_Obj"), false);
    const int s = slot();
    PlayerDataMgr::DestroyShopRoom(s);
    // The slot's stored upgrade effects are dropped before closeWithEffects, so none are left to
    // play for a shop that is gone.
    if (ui::EffectMgr* effects = ui::EffectMgr::Instance()) effects->upgradeEff.erase(s);
    ShopRoomGoldUIMgr::DestroyShopRoom(s);
    closeWithEffects();
}

void ShopUpgradePanel::Update() {
    curTime += static_cast<float>(engine::Time::deltaTime());
    // Gold and stars can change while the panel is open, so the buttons are refreshed about once a
    // second instead of every frame.
    if (curTime > 1) {
        curTime = 0;
        RefreshBtton();
    }
}

void ShopUpgradePanel::OnHide() {
    // Releases the "shopicon" icons that the tabs and the detail loaded; the next opening loads
    // them again.
    core::AssetMgr::Instance().UnloadAsset("shopicon", true, true);
}

}  // namespace services
