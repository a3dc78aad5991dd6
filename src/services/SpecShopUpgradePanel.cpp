// The special shop's upgrade panel, its goods tabs, detail and service and clerk items.
#include "services/SpecShopUpgradePanel.h"
#include "services/ServicePanel.h"

#include <fmt/format.h>

#include "core/AssetMgr.h"
#include "core/GlobeFunction.h"
#include "core/Saturating.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "save/PlayerDataMgr.h"
#include "services/ShopChecks.h"
#include "services/SpecShopMgr.h"
#include "services/UpgradePanelRows.h"
#include "tables/LanguageMgr.h"
#include "tables/TableFamilies.h"
#include "ui/EffectMgr.h"
#include "ui/MusicMgr.h"
#include "ui/UIMgr.h"

namespace services {

using core::BigInteger;
using save::PlayerDataMgr;

namespace {

constexpr int kKey = 1;

// Read on each call and not stored, so the table lookups in these classes follow the player's
// current chapter.
int chapter() {
    return PlayerDataMgr::GetGameChaperId();
}

std::string amount(const BigInteger& v) {
    return core::GlobeFunction::NumberExtension(v);
}

SpecShopUpgradePanel* openPanel() {
    return ui::UIMgr::GetUI<SpecShopUpgradePanel>();
}

// Null means the goods is not unlocked yet, which the tabs and the detail use to choose between
// unlocking and upgrading.
const save::ShopPropsSave* goodsOf(int id) {
    return PlayerDataMgr::GetSpecShopPropSave(kKey, id);
}

const SpecShops_PropertyBase* firstRow() {
    return SpecShops_DataBase::GetPropertyByIndex(0, chapter());
}

const SpecShopServiceData_PropertyBase* serviceRow() {
    return SpecShopServiceData_DataBase::GetPropertyByIndex(0, chapter());
}

// Runs the CheckBuildRote hook only when the level just reached is the top one and
// CheckSpecShopRoom agrees. With a maximum of 10, a level of 9 returns before the room is looked
// at. The hook may be unset, so it is tested before the call.
void checkComplete(int level, int max) {
    if (level < max || !CheckSpecShopRoom()) return;
    if (auto& hook = PlayerDataMgr::Hooks().CheckBuildRote) hook();
}

}  // namespace

// ---- a goods tab -----------------------------------------------------------------------------------------

SpecPropItem* SpecPropItem::OnStart(int tab, int goodsId) {
    // A tab cloned from a wired one carries that one's listener and its button: the listener is replaced.
    if (engine::Button* b = button("Msg_Btn"); b && b != wiredTo_) {
        // OnStart runs each time the panel is shown, so the listener is added only while the
        // button is not the one already wired; otherwise one click would run RenderDatePanel
        // several times.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([this] { RenderDatePanel(); });
        wiredTo_ = b;
    }
    gameObject().SetActive(true);
    index = tab;
    propid = goodsId;
    isChoose = false;
    InitDate();
    return this;
}

// Rebuilds the tab from the save: unlocked, waiting to be unlocked, or locked behind the goods
// before it. RefreshBtton calls it about once a second and after purchases, so it must bear being
// run repeatedly; isChoose is read here but left as it is.
void SpecPropItem::InitDate() {
    propsSave = goodsOf(propid);
    const auto* max = SpecShopProps_DataBase::GetPropertyByID(propid, chapter());
    maxLevel = max ? max->MaxLevel : 0;
    // The first tab's goods is unlocked without payment as soon as the tab is drawn. The save
    // pointer was null, so it is fetched again, and the income is recomputed to count the new
    // goods.
    if (index == 0 && !propsSave) {
        PlayerDataMgr::UnlockSpecShopProp(kKey, propid);
        propsSave = goodsOf(propid);
        if (save::SpecShopSave* r = SpecShopMgr::Record()) r->ComputeShopIncome();
    }
    ShopPropsData = PlayerDataMgr::GetSpecShopPropData_Property(propid, propsSave ? propsSave->level : 1);
    ServicePanel::ShowIconIn(obj("propIcon_Img"), "shopicon",
                             ShopPropsData ? ShopPropsData->Icon.value_or("") : "");
    // Everything that depends on the state is hidden first, so the branches below only need to
    // show their own parts.
    for (const char* n : {"unlockIcon_Img", "notlockIcon_obj", "Arrow_Btn", "lv_Text", "MaxLevl_Img"})
        show(n, false);
    show("Light_Obj", isChoose);
    arrowShown = false;
    if (propsSave && propsSave->level > 0) {
        propState = PropState::PS_Unlock;
        if (propsSave->level < maxLevel) {
            show("lv_Text", true);
            setText("lv_Text", fmt::format("Lv.{}", propsSave->level));
            arrowShown = ShopPropsData && BigInteger(ShopPropsData->UpGold) <= PlayerDataMgr::GetGold(-1) &&
                         PlayerDataMgr::GetSchoolStar(-1) >= ShopPropsData->UpgradeNeedStar;
            show("Arrow_Btn", arrowShown);
        } else {
            show("MaxLevl_Img", true);
        }
        return;
    }
    // The goods before this one is looked up as propid - 1, so the ids of neighbouring tabs must
    // be consecutive: goods 12 stays locked until goods 11 has a level above 0. The first tab
    // skips this test.
    const save::ShopPropsSave* last = goodsOf(propid - 1);
    if (index > 0 && (!last || last->level <= 0)) {
        propState = PropState::PS_Lock;
        show("propIcon_Img", false);
        return;
    }
    propState = PropState::PS_WaitUnLock;
    // Two rows supply the unlock terms: the price comes from the goods row and the star count from
    // its level 1 row. If either is missing, the goods shows as not yet unlockable.
    const auto* unlock = SpecShopProps_DataBase::GetPropertyByID(propid, chapter());
    const auto* row1 = PlayerDataMgr::GetSpecShopPropData_Property(propid, 1);
    const bool can = unlock && row1 && BigInteger(unlock->UnlockGold) <= PlayerDataMgr::GetGold(-1) &&
                     PlayerDataMgr::GetSchoolStar(-1) >= row1->UnlockNeedStar;
    show(can ? "unlockIcon_Img" : "notlockIcon_obj", true);
}

void SpecPropItem::RenderDatePanel() {
    if (propState != PropState::PS_Unlock && propState != PropState::PS_WaitUnLock) return;
    // RenderPropMsg clears the choice and light on the chosen tab, which may be this one, so this
    // tab is marked only after the call.
    if (SpecShopUpgradePanel* panel = openPanel()) panel->RenderPropMsg(ShopPropsData, index);
    show("Light_Obj", true);
    isChoose = true;
}

// ---- the goods detail ------------------------------------------------------------------------------------

void SpecialPropDataPanel::OnStart(const SpecShopPropsData_PropertyBase* row, int tab) {
    // OnStart runs for each tab selected and again after a purchase, while the button stays the
    // same; the flag keeps it to one listener, so one click buys once.
    if (!wired_) {
        wired_ = true;
        if (engine::Button* b = button("GreenBtn")) b->onClick.AddListener([this] { UpgradeOrUnlock(); });
    }
    if (!row) return;
    propData = row;
    ShopProps = SpecShopProps_DataBase::GetPropertyByID(row->PropId, chapter());
    propIndex = tab;
    InitButton();
    setText("name_Text", LanguageMgr::GetTranstion(row->PropName));
    setText("desc_Text", LanguageMgr::GetTranstion(row->PropDesc));
    // The goods' picture beside its name, as the shop panel's detail shows it.
    engine::GameObject* icon = obj("Icon_img");
    ServicePanel::ShowIcon(icon ? icon->GetComponent<engine::Image>() : nullptr, "shopicon",
                           row->Icon.value_or(""));
}

// Draws the detail for three cases: top level, owned and not owned. It reads the gold and stars
// anew, so RefreshBtton can call it at any time; before a goods has been chosen it returns at
// once.
void SpecialPropDataPanel::InitButton() {
    if (!propData || !ShopProps) return;
    const save::ShopPropsSave* goods = goodsOf(propData->PropId);
    const BigInteger gold = PlayerDataMgr::GetGold(-1);
    int need = 0;
    if (goods && goods->level >= ShopProps->MaxLevel) {
        setText("profit_Text", amount(propData->Income));
        show("Learne_obj", true);
        show("GreenBtn", false);
        show("GrayBtn", false);
        show("StarGroup_Obj", false);
        greenShown = false;
        return;
    }
    show("Learne_obj", false);
    if (goods) {
        // The gain is the difference between the incomes of two neighbouring levels: 100 now and
        // 130 next is written as 100 with a green +30. Without a next row only the present income
        // is shown.
        std::string profit = amount(propData->Income);
        if (const auto* next =
                PlayerDataMgr::GetSpecShopPropData_Property(propData->PropId, propData->level + 1))
            profit += " <color=#14C133>+" + amount(BigInteger(next->Income) - BigInteger(propData->Income)) +
                      "</color>";
        setText("profit_Text", profit);
        need = propData->UpgradeNeedStar;
        propState = PropState::PS_Unlock;
        // Gold alone decides between the green and the grey button; a lack of stars is handled
        // further down. The label and price are written only to the button that will be visible.
        greenShown = BigInteger(propData->UpGold) <= gold;
        setText(greenShown ? "GreenBtn_Text" : "GrayBtn_Text", LanguageMgr::GetTranstion(1, 3));
        setText(greenShown ? "GreenGold_Text" : "GrayGold_Text", amount(propData->UpGold));
    } else {
        setText("profit_Text", "+" + amount(propData->Income));
        need = propData->UnlockNeedStar;
        propState = PropState::PS_WaitUnLock;
        greenShown = BigInteger(ShopProps->UnlockGold) <= gold;
        setText(greenShown ? "GreenBtn_Text" : "GrayBtn_Text", LanguageMgr::GetTranstion(1, 9));
        setText(greenShown ? "GreenGold_Text" : "GrayGold_Text", amount(ShopProps->UnlockGold));
    }
    show("GreenBtn", greenShown);
    show("GrayBtn", !greenShown);
    show("StarGroup_Obj", need >= 1);
    if (need >= 1) {
        // Too few stars can leave the green button in view but not clickable. With 5 needed and 3
        // owned, the 5 turns red and the shortage picture appears.
        const bool short_ = PlayerDataMgr::GetSchoolStar(-1) < need;
        setText("NeedStar_Text", fmt::format("<color={0}>{1}</color>", short_ ? "#ff0300" : "#739F38", need));
        show("StarShort_Img", short_);
        if (engine::Button* b = button("GreenBtn")) b->interactable = !short_;
    }
}

// Works from the current save and not from what the button shows, since gold or levels may have
// changed after the last draw. A refused purchase only refreshes the panel. After a purchase the
// detail is reopened on the goods' new row.
void SpecialPropDataPanel::UpgradeOrUnlock() {
    ui::MusicMgr::Play("upgradebtn");
    SpecShopUpgradePanel* panel = openPanel();
    if (!propData || !ShopProps || !panel) return;
    const int id = propData->PropId;
    const save::ShopPropsSave* goods = goodsOf(id);
    const BigInteger gold = PlayerDataMgr::GetGold(-1);
    const int stars = PlayerDataMgr::GetSchoolStar(-1);
    if (goods) {
        // The price is in the row of the level being left, so this row is fetched before the
        // upgrade changes the level: going from 3 to 4 costs the UpGold of row 3.
        const auto* row = PlayerDataMgr::GetSpecShopPropData_Property(id, goods->level);
        if (!row || goods->level >= ShopProps->MaxLevel || BigInteger(row->UpGold) > gold ||
            stars < row->UpgradeNeedStar)
            return panel->RefreshBtton();
        PlayerDataMgr::UpgradeSpecShopProp(kKey, id);
        PlayerDataMgr::SetGold(-BigInteger(row->UpGold), -1);
        const int level = goodsOf(id)->level;
        panel->UpgradeItem(id, propIndex);
        OnStart(PlayerDataMgr::GetSpecShopPropData_Property(id, level), propIndex);
        checkComplete(level, ShopProps->MaxLevel);
    } else {
        const auto* row1 = PlayerDataMgr::GetSpecShopPropData_Property(id, 1);
        if (!row1 || BigInteger(ShopProps->UnlockGold) > gold || stars < row1->UnlockNeedStar ||
            (propIndex > 0 && !goodsOf(id - 1)))
            return panel->RefreshBtton();
        PlayerDataMgr::UnlockSpecShopProp(kKey, id);
        PlayerDataMgr::SetGold(-BigInteger(ShopProps->UnlockGold), -1);
        panel->UnlockItem(id, propIndex);
        OnStart(row1, propIndex);
    }
    panel->RefreshBtton();
}

// ---- service and clerk -----------------------------------------------------------------------------------

namespace {

struct Track {
    BigInteger cost;
    float time;
    int level, max;
};

// A stored price of 0 or less counts as not computed yet and is computed here first. Without a
// service row the maximum is 0, so a level of 0 or more counts as finished and nothing can be
// bought.
Track trackOf(save::SpecShopSave& s, ShopUpItem item) {
    const auto* row = serviceRow();
    if (item == ShopUpItem::S_Service) {
        if (s.serviceUpGold_new <= 0) s.ComputServiceUpGold();
        return {s.serviceUpGold_new, s.serviceTime, s.serviceLv, row ? row->MaxServiceLevel : 0};
    }
    if (s.ClerkUpGold_new <= 0) s.ComputClerkUpGold();
    return {s.ClerkUpGold_new, s.clerkTime, s.ClerkLv, row ? row->MaxClerkLv : 0};
}

}  // namespace

void SpecialShopUpgradeItem::RefreshBtnState() {
    save::SpecShopSave* s = SpecShopMgr::Record();
    if (itemId == ShopUpItem::None) {
        engine::log::Error("商店升级脚本ID未选择");
        return;
    }
    if (!s) return;
    const Track t = trackOf(*s, itemId);
    if (t.cost <= 0) {
        engine::log::Error("{}", itemId == ShopUpItem::S_Service ? "计算失败" : "未计算");
        return;
    }
    setText("Time_Text", fmt::format("{:.1f}", t.time));
    // One of three parts is shown. At level 2 of 10 with a price of 500, 300 gold shows the grey
    // button, 500 gold shows the green one, and level 10 shows only the finished mark.
    upgradeShown = t.level < t.max && t.cost <= PlayerDataMgr::GetGold(-1);
    setText(upgradeShown ? "green_BtngoldCount_Text" : "gray_goldBtnCount_Text", amount(t.cost));
    show("Upgrade_Btn", t.level < t.max && upgradeShown);
    show("GrayBtn_Obj", t.level < t.max && !upgradeShown);
    show("learne_Obj", t.level >= t.max);
}

// Only takes the gold; the caller must raise the level when this returns true. The price is worked
// out again from the record, and on false nothing has been paid.
bool SpecialShopUpgradeItem::UpgradeSpendGold() {
    save::SpecShopSave* s = SpecShopMgr::Record();
    if (!s || itemId == ShopUpItem::None) return false;
    const Track t = trackOf(*s, itemId);
    if (t.cost <= 0 || t.level >= t.max || t.cost > PlayerDataMgr::GetGold(-1)) return false;
    PlayerDataMgr::SetGold(-t.cost, -1);
    return true;
}

// ---- the panel -------------------------------------------------------------------------------------------

void SpecShopUpgradePanel::Show() {
    ui::UIMgr::ShowPanel<SpecShopUpgradePanel>(std::make_shared<SpecShopUpgradePanelData>());
}

void SpecShopUpgradePanel::OnInit() {
    if (auto* b = Widget<engine::Button>("CloseBtn_Btn")) b->onClick.AddListener([this] { Close(); });
    // The special shop is never demolished: the panel offers no demolition.
    ui::SetActive(Obj("Destroy_Btn"), false);
    ui::SetActive(Obj("Destroy_Obj"), false);
    for (const char* n : {"LeftArrow_btn", "RightArrow_btn", "SwitchShop_Text"}) ui::SetActive(Obj(n), false);
    auto set = [this](const char* name, int sheet, int row) {
        if (auto* t = Widget<engine::Text>(name)) t->SetText(LanguageMgr::GetTranstion(sheet, row));
    };
    SetSharedUpgradeLabels(set);
    auto item = [this](const char* name, ShopUpItem id) -> SpecialShopUpgradeItem* {
        engine::GameObject* o = Obj(name);
        if (!o) return nullptr;
        auto* it = o->GetComponent<SpecialShopUpgradeItem>();
        if (!it) it = o->AddComponent<SpecialShopUpgradeItem>();
        // Must be set before the first RefreshBtnState, which otherwise logs an error and draws
        // nothing.
        it->itemId = id;
        return it;
    };
    _ServiceItem = item("_ServiceItem", ShopUpItem::S_Service);
    _ClerkItem = item("_ClerkItem", ShopUpItem::S_Clerk);
    if (engine::Button* b = _ServiceItem ? _ServiceItem->button("Upgrade_Btn") : nullptr)
        b->onClick.AddListener([this] { ServiceBtnEvent(); });
    if (engine::Button* b = _ClerkItem ? _ClerkItem->button("Upgrade_Btn") : nullptr)
        b->onClick.AddListener([this] { ClerkBtnEvent(); });
    if (engine::GameObject* o = Obj("PropDataPanel")) {
        propDataPanel = o->GetComponent<SpecialPropDataPanel>();
        if (!propDataPanel) propDataPanel = o->AddComponent<SpecialPropDataPanel>();
    }
}

void SpecShopUpgradePanel::OnShow(const ui::UIDataPtr&) {
    save::SpecShopSave* record = SpecShopMgr::Record();
    if (!record) return;
    if (auto* t = Widget<engine::Text>("Title_Text"))
        t->SetText(firstRow() ? LanguageMgr::GetTranstion(firstRow()->ShopName) : "");
    // InitItem comes first because it fills the tab list that the next steps use and may unlock
    // the first goods, so the income and the goods count handed to BeginUpgradeEff are taken after
    // it.
    InitItem();
    RefreshBtton();
    if (!propItemsList.empty()) propItemsList.front()->RenderDatePanel();
    ComputeShopIncome();
    BeginUpgradeEff(kKey, static_cast<int>(record->propDic.size()), record->shopRoomID, record->propDic,
                    ui::Eff_Id::CamTo_SpecShop);
}

// Matches children of the container to the table's goods by position: child i shows entry i.
// Existing children are reused on later openings, and copies of the first child are added only
// when there are too few.
void SpecShopUpgradePanel::InitItem() {
    propItemsList.clear();
    engine::Transform* parent = Child("PropsConten_Trans");
    const auto* row = firstRow();
    if (!parent || !row || !row->PropsId) return;
    engine::Transform* base = parent->GetChild(0);
    for (int i = 0; i < static_cast<int>(row->PropsId->size()) && base; ++i) {
        const int id = (*row->PropsId)[i];
        engine::Transform* tab = parent->GetChild(i);
        // An id of 0 or less marks an empty place: its tab is hidden and kept out of
        // propItemsList, so a position in that list can differ from the tab's index.
        if (id <= 0) {
            if (tab) tab->gameObject().SetActive(false);
            continue;
        }
        if (!tab) tab = &engine::Instantiate(base->gameObject(), parent)->transform();
        auto* item = tab->gameObject().GetComponent<SpecPropItem>();
        if (!item) item = tab->gameObject().AddComponent<SpecPropItem>();
        propItemsList.push_back(item->OnStart(i, id));
    }
}

void SpecShopUpgradePanel::RefreshBtton() {
    if (propDataPanel) propDataPanel->InitButton();
    if (_ServiceItem) _ServiceItem->RefreshBtnState();
    if (_ClerkItem) _ClerkItem->RefreshBtnState();
    for (SpecPropItem* item : propItemsList) item->InitDate();
}

void SpecShopUpgradePanel::ComputeShopIncome() {
    save::SpecShopSave* record = SpecShopMgr::Record();
    if (!record) return;
    record->ComputeShopIncome();
    if (auto* t = Widget<engine::Text>("GoldCount_Text")) t->SetText(amount(record->ShopIncome_new));
}

void SpecShopUpgradePanel::RenderPropMsg(const SpecShopPropsData_PropertyBase* row, int tab) {
    for (SpecPropItem* item : propItemsList)
        if (item->isChoose) {
            item->isChoose = false;
            item->show("Light_Obj", false);
        }
    if (propDataPanel) propDataPanel->OnStart(row, tab);
}

void SpecShopUpgradePanel::UnlockItem(int goodsId, int tab) {
    NoteGoodsUnlocked(kKey, goodsId, tab);
    // The goods' stars; the record's level stays as it is.
    if (save::SpecShopSave* record = SpecShopMgr::Record())
        if (const auto* row = SpecShops_DataBase::GetPropertyByID(record->shopRoomID, chapter())) {
            PlayerDataMgr::SetSchoolStar(row->UnlockGodAddStar, -1);
            record->AddSchoolStar = core::AddSat(record->AddSchoolStar, row->UnlockGodAddStar);
        }
    ComputeShopIncome();
}

void SpecShopUpgradePanel::UpgradeItem(int goodsId, int tab) {
    NoteGoodsUpgraded(kKey, goodsId, tab);
    ComputeShopIncome();
}

void SpecShopUpgradePanel::ServiceBtnEvent() {
    ui::MusicMgr::Play("upgradebtn");
    // The level rises only after UpgradeSpendGold has taken the gold. The record is read again for
    // the completion check because it needs the level after the upgrade.
    if (_ServiceItem && _ServiceItem->UpgradeSpendGold()) {
        PlayerDataMgr::UpgradeSpecShopSercice(kKey);
        if (const auto* row = serviceRow(); row && SpecShopMgr::Record())
            checkComplete(SpecShopMgr::Record()->serviceLv, row->MaxServiceLevel);
    }
    RefreshBtton();
}

void SpecShopUpgradePanel::ClerkBtnEvent() {
    ui::MusicMgr::Play("upgradebtn");
    if (_ClerkItem && _ClerkItem->UpgradeSpendGold()) {
        PlayerDataMgr::UpgradeSpecShopClerk(kKey);
        if (const auto* row = serviceRow(); row && SpecShopMgr::Record())
            checkComplete(SpecShopMgr::Record()->ClerkLv, row->MaxClerkLv);
    }
    RefreshBtton();
}

void SpecShopUpgradePanel::Close() {
    ui::MusicMgr::Play("return");
    PlayOrClearUpgradeEffs();
    ui::UIMgr::HideUI<SpecShopUpgradePanel>();
}

void SpecShopUpgradePanel::Update() {
    curTime += static_cast<float>(engine::Time::deltaTime());
    // Gold can change while the panel is open, so the buttons are judged again about once a
    // second. The counter restarts at 0: with frames of 0.4 s the refresh comes on every third
    // frame, at 1.2 s.
    if (curTime > 1) {
        curTime = 0;
        RefreshBtton();
    }
}

void SpecShopUpgradePanel::OnHide() {
    core::AssetMgr::Instance().UnloadAsset("shopicon", true, true);
}

}  // namespace services
