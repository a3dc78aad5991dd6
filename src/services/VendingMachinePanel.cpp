// The vending stand's panel, its product tabs and the product detail.
#include "services/VendingMachinePanel.h"

#include <fmt/format.h>

#include "core/AssetMgr.h"
#include "core/GlobeFunction.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "save/PlayerDataMgr.h"
#include "services/ShopChecks.h"
#include "tables/LanguageMgr.h"
#include "tables/TableFamilies.h"
#include "ui/MusicMgr.h"
#include "ui/UIMgr.h"

namespace services {

using core::BigInteger;
using save::PlayerDataMgr;

namespace {

// Draws the stand's panel from the player's save and turns taps into payments. OnBegainStart
// builds the tabs and paints each from its slot; a tap on a tab goes through the panel, which
// lights it and fills the detail. The detail's buttons pay, write the new level to the save and
// then call the panel back to repaint. Tabs and detail hold what they read at their last OnBegin,
// which Update repeats about once a second. A product counts as unlocked from level 1, and the
// product with the id one lower must be unlocked before it.
int chapter() {
    return PlayerDataMgr::GetGameChaperId();
}

// The chapter's first row, or null; the callers test for null before they use it.
const VendingMachine_PropertyBase* machine() {
    return VendingMachine_DataBase::GetPropertyByIndex(0, chapter());
}

// Gives 0 when the row or its list is missing or the slot lies past the end: with six products,
// slot 5 still has one and slot 6 gives 0.
int productAt(int slot) {
    const auto* m = machine();
    return m && m->PropsId && slot < static_cast<int>(m->PropsId->size()) ? (*m->PropsId)[slot] : 0;
}

// Level 0 stands for not unlocked and covers both a missing save and a product absent from
// propDic.
int levelOf(int id) {
    const save::VendingMachineSave* v = PlayerDataMgr::GetVendingMachineData();
    if (!v) return 0;
    auto it = v->propDic.find(id);
    return it == v->propDic.end() ? 0 : it->second.level;
}

std::string amount(const BigInteger& v) {
    return core::GlobeFunction::NumberExtension(v);
}

VendingMachinePanel* openPanel() {
    return ui::UIMgr::GetUI<VendingMachinePanel>();
}

// A product's picture from the "vendingmachine" bundle.
void setIcon(const ShopWidgets& widgets, const char* name, const VendingPropsLevelData_PropertyBase* row) {
    // A missing widget, row or icon name leaves the picture as it was.
    engine::GameObject* o = widgets.obj(name);
    auto* image = o ? o->GetComponent<engine::Image>() : nullptr;
    if (image && row && row->Icon)
        image->sprite = core::AssetMgr::Instance().LoadTexture("vendingmachine", *row->Icon);
}

}  // namespace

// ---- a product tab ---------------------------------------------------------------------------------------

void VendingItem::OnBegin(int slot, bool refresh) {
    // OnBegin runs again at every refresh, so the listener is added on the first run only;
    // otherwise one tap would fire it many times.
    if (!wired_) {
        wired_ = true;
        if (engine::Button* b = button("ChoseBtn"))
            b->onClick.AddListener([this] {
                // Both members are read at the tap, not when the listener is added, so it follows
                // whatever the last OnBegin put in this tab.
                if (!choosable) return;
                if (VendingMachinePanel* panel = openPanel()) {
                    panel->ChoseItem(propID);
                    panel->ShowItemData(propID);
                }
            });
    }
    slotIndex = slot;
    level = 0;
    show("lockIcon", false);
    const save::VendingMachineSave* v = PlayerDataMgr::GetVendingMachineData();
    // Slots 0 to 4 are open from the start; slot 5 and up wait for the expansion. A closed slot is
    // masked and returns before any product is looked up.
    const bool open = slot < 5 || (v && v->isUpgrade);
    if (!open) {
        for (const char* n : {"PropIcon_Img", "CanUnlockIconObj", "Level_Text", "MaxImage", "UpIconObj"})
            show(n, false);
        show("mask_Obj", true);
        choosable = canUnlock = canUpgrade = false;
        return;
    }
    // Only a first assumption: NotUnlock takes it back when the preceding product is still locked.
    choosable = true;
    // The timed refresh passes true and leaves the light alone; without this test the chosen tab
    // would go dark about a second after the choice.
    if (!refresh) show("lightObj", false);
    show("mask_Obj", false);
    show("NotUnlock_Obj", false);
    // The unlock row is found by slot, the product id through the PropsId list, so table and list
    // must keep the same order.
    propdUnlockData = VendingPropsUnlock_DataBase::GetPropertyByIndex(slot, chapter());
    propID = productAt(slot);
    level = levelOf(propID);
    if (level < 1) {
        // A locked product has no level row of its own yet, so the row of level 1 supplies its
        // picture.
        propdata = PlayerDataMgr::GetVendingPropData_Property(propID, 1);
        NotUnlock(refresh);
    } else {
        propdata = PlayerDataMgr::GetVendingPropData_Property(propID, level);
        UnlockItem(refresh);
    }
    setIcon(*this, "PropIcon_Img", propdata);
}

void VendingItem::UnlockItem(bool) {
    show("lockIcon", false);
    show("PropIcon_Img", true);
    show("CanUnlockIconObj", false);
    canUnlock = false;
    // Without an unlock row the maximum is 0 and the product is shown as fully upgraded. With a
    // maximum of 10, level 9 still shows "Lv.9" and level 10 shows MaxImage.
    const int max = propdUnlockData ? propdUnlockData->MaxLevel : 0;
    if (level < max) {
        show("Level_Text", true);
        setText("Level_Text", fmt::format("Lv.{}", level));
        show("MaxImage", false);
        canUpgrade = propdata && BigInteger(propdata->UpGold) <= PlayerDataMgr::GetGold(-1) &&
                     PlayerDataMgr::GetSchoolStar(-1) >= propdata->UpgradeNeedStar;
        show("UpIconObj", canUpgrade);
    } else {
        canUpgrade = false;
        show("Level_Text", false);
        show("UpIconObj", false);
        show("MaxImage", true);
    }
}

void VendingItem::NotUnlock(bool) {
    canUpgrade = false;
    for (const char* n : {"UpIconObj", "MaxImage", "Level_Text"}) show(n, false);
    // Products open one after another: 1003 is offered once 1002 has level 1. It can then be
    // chosen even while gold or stars fall short, so that the detail can show its price; otherwise
    // the tab is masked and ignores taps.
    if (levelOf(propID - 1) >= 1) {
        show("PropIcon_Img", false);
        show("lockIcon", true);
        const auto* row = VendingPropsUnlock_DataBase::GetPropertyByID(propID, chapter());
        canUnlock = row && BigInteger(row->UnlockGold) <= PlayerDataMgr::GetGold(-1) &&
                    PlayerDataMgr::GetSchoolStar(-1) >= row->UnlockNeedStar;
        show("CanUnlockIconObj", true);
        if (engine::Button* b = button("CanUnlockIconObj")) b->interactable = canUnlock;
    } else {
        canUnlock = false;
        show("CanUnlockIconObj", false);
        choosable = false;
        show("mask_Obj", true);
        show("NotUnlock_Obj", true);
    }
}

void VendingItem::ChooseItem(bool on) {
    show("lightObj", on);
}

// ---- the detail ------------------------------------------------------------------------------------------

void VendingPropMsg::stars(int need) {
    // A product that needs no stars hides the whole row. With a need of 20, a player with 15 stars
    // sees 20 in red and the shortage mark, one with 20 stars sees it in green without the mark.
    if (need <= 0) return show("StartObj", false);
    show("StartObj", true);
    const bool short_ = PlayerDataMgr::GetSchoolStar(-1) < need;
    setText("StartCountText", fmt::format("<color={}>{}</color>", short_ ? "#ff0300" : "#739F38", need));
    show("StartShortObj", short_);
}

// Repaints the whole detail for one product and may be called at any time after a change. Both
// rows are loaded before UnlockItemMessage or NotUnlockItem runs, since those two read the members
// and not the tables.
void VendingPropMsg::OnBegin(int productId) {
    if (!wired_) {
        wired_ = true;
        if (engine::Button* b = button("UnlockBtn")) b->onClick.AddListener([this] { ItemUnlock(); });
        if (engine::Button* b = button("GreenBtn")) b->onClick.AddListener([this] { ItemUpgrade(); });
    }
    id = productId;
    show("lockIcon_img", false);
    setText("GreenBtnText", LanguageMgr::GetTranstion(1, 3));
    setText("UnlockBtnText", LanguageMgr::GetTranstion(1, 9));
    setText("PropProfit", LanguageMgr::GetTranstion(37, 3));
    propdUnlockData = VendingPropsUnlock_DataBase::GetPropertyByID(id, chapter());
    const int level = levelOf(id);
    if (level >= 1) {
        propdata = PlayerDataMgr::GetVendingPropData_Property(id, level);
        // UnlockItemMessage overwrites this text when there is a next level, so the order matters;
        // at the maximum the plain income stays.
        if (propdata) setText("GoldCountText", amount(propdata->Income));
        UnlockItemMessage();
        show("PropIcon", true);
    } else {
        propdata = PlayerDataMgr::GetVendingPropData_Property(id, 1);
        // The plus sign marks this as the income that unlocking would add, taken from level 1.
        if (propdata) setText("GoldCountText", "+" + amount(propdata->Income));
        NotUnlockItem();
        show("lockIcon_img", true);
        show("PropIcon", false);
    }
    setIcon(*this, "PropIcon", propdata);
    if (propdata) {
        setText("propName", LanguageMgr::GetTranstion(propdata->PropName));
        setText("PropDesc", LanguageMgr::GetTranstion(propdata->PropDesc));
    }
}

void VendingPropMsg::UnlockItemMessage() {
    show("UnlockBtn", false);
    if (!propdata || !propdUnlockData) return;
    const int level = levelOf(id);
    // Returns before the next level and the price are read, as the last level has no upgrade to
    // offer.
    if (level >= propdUnlockData->MaxLevel) {
        show("LearneObj", true);
        for (const char* n : {"StartObj", "GreenBtn", "GrayBtn"}) show(n, false);
        return;
    }
    show("LearneObj", false);
    // Shows the income with the gain of the next level behind it: 100 now and 130 next gives 100
    // followed by a green +30.
    if (const auto* next = PlayerDataMgr::GetVendingPropData_Property(id, level + 1))
        if (engine::Text* t = text("GoldCountText"))
            t->SetText(amount(propdata->Income) + "<color=#739F38>+" +
                       amount(BigInteger(next->Income) - BigInteger(propdata->Income)) + "</color>");
    const int need = propdata->UpgradeNeedStar;
    stars(need);
    // Gold and stars must both suffice. The result shows either GreenBtn or GrayBtn, never both,
    // and each has its own price text.
    const bool ok = BigInteger(propdata->UpGold) <= PlayerDataMgr::GetGold(-1) &&
                    PlayerDataMgr::GetSchoolStar(-1) >= need;
    show("GrayBtn", !ok);
    show("GreenBtn", ok);
    // A price of 0 prints a translated text in place of the number.
    if (ok)
        setText("GreenBtnCountText", BigInteger(propdata->UpGold) == 0 ? LanguageMgr::GetTranstion(1, 27)
                                                                       : amount(propdata->UpGold));
    else {
        setText("GrayBtnText", LanguageMgr::GetTranstion(1, 3));
        setText("GrayCountText", amount(propdata->UpGold));
    }
}

void VendingPropMsg::NotUnlockItem() {
    show("GreenBtn", false);
    if (!propdUnlockData) return;
    stars(propdUnlockData->UnlockNeedStar);
    // The same test as for an upgrade, but with the price and stars of the unlock row; here
    // UnlockBtn takes the place of GreenBtn.
    const bool ok = BigInteger(propdUnlockData->UnlockGold) <= PlayerDataMgr::GetGold(-1) &&
                    PlayerDataMgr::GetSchoolStar(-1) >= propdUnlockData->UnlockNeedStar;
    show("GrayBtn", !ok);
    show("UnlockBtn", ok);
    if (ok)
        setText("UnlockBtnCountText", amount(propdUnlockData->UnlockGold));
    else {
        // GrayBtn serves both locked and unlocked products, so its label is written anew each
        // time: row 9 for an unlock, row 3 for an upgrade.
        setText("GrayBtnText", LanguageMgr::GetTranstion(1, 9));
        setText("GrayCountText", amount(propdUnlockData->UnlockGold));
    }
}

void VendingPropMsg::ItemUpgrade() {
    const int level = levelOf(id);
    // The price comes from the row of the level now in the save, not from propdata, which dates
    // from the last repaint.
    const auto* row = level >= 1 ? PlayerDataMgr::GetVendingPropData_Property(id, level) : nullptr;
    // Checked again at the tap: at the maximum, short of gold or of stars nothing is paid.
    if (row && propdUnlockData && level < propdUnlockData->MaxLevel &&
        BigInteger(row->UpGold) <= PlayerDataMgr::GetGold(-1) &&
        PlayerDataMgr::GetSchoolStar(-1) >= row->UpgradeNeedStar) {
        // SetGold takes the change, not the new total, hence the minus sign. Stars are a condition
        // only and are not spent.
        PlayerDataMgr::SetGold(-BigInteger(row->UpGold), -1);
        PlayerDataMgr::VendingPropUpAndUnlock(id, level + 1);
    }
    // Runs whether or not anything was paid, so a refused tap also brings the display up to date.
    if (VendingMachinePanel* panel = openPanel()) panel->ItemUpgrade(id);
    // The level is read again because the lines above may have raised it. The hook runs when this
    // product stands at its maximum and CheckVendingMachine agrees.
    if (propdUnlockData && levelOf(id) >= propdUnlockData->MaxLevel && CheckVendingMachine())
        if (auto& hook = PlayerDataMgr::Hooks().CheckBuildRote) hook();
}

void VendingPropMsg::ItemUnlock() {
    // Stops a product that is already unlocked from being paid for twice, and one whose
    // predecessor is still locked from being bought out of turn.
    if (levelOf(id) >= 1 || !propdUnlockData || levelOf(id - 1) < 1) return;
    if (BigInteger(propdUnlockData->UnlockGold) > PlayerDataMgr::GetGold(-1) ||
        PlayerDataMgr::GetSchoolStar(-1) < propdUnlockData->UnlockNeedStar)
        return;
    PlayerDataMgr::SetGold(-BigInteger(propdUnlockData->UnlockGold), -1);
    // Unlocking earns stars, while upgrading a product adds none here. This comes before the panel
    // repaints, so the new star count already decides what the tabs offer.
    if (const auto* m = machine()) PlayerDataMgr::SetSchoolStar(m->UnlockPropAddStar, -1);
    PlayerDataMgr::VendingPropUpAndUnlock(id, 1);
    if (VendingMachinePanel* panel = openPanel()) panel->ItemUnlock(id);
}

// ---- the panel -------------------------------------------------------------------------------------------

void VendingMachinePanel::Show() {
    ui::UIMgr::ShowPanel<VendingMachinePanel>();
}

void VendingMachinePanel::OnInit() {
    if (auto* b = Widget<engine::Button>("CloseBtn_Btn"))
        b->onClick.AddListener([] { ui::UIMgr::HideUI<VendingMachinePanel>(); });
    if (auto* b = Widget<engine::Button>("BgBtn"))
        b->onClick.AddListener([this] {
            // Presses the close button instead of hiding the panel itself, so both ways out run
            // the same listeners.
            if (auto* close = Widget<engine::Button>("CloseBtn_Btn")) close->Press();
        });
    if (auto* b = Widget<engine::Button>("CanUnlock_Btn"))
        b->onClick.AddListener([this] { VendingMachineUpgrade(); });
    auto set = [this](const char* name, int sheet, int row) {
        if (auto* t = Widget<engine::Text>(name)) t->SetText(LanguageMgr::GetTranstion(sheet, row));
    };
    set("Title_Text", 76, 1);
    set("Hand_Text", 76, 3);
    set("CanUnlockBtn_Text", 76, 8);
    set("GrayUnlockBtn_Text", 76, 8);
    ui::SetActive(Obj("StarShort_obj"), false);
    if (engine::GameObject* o = Obj("vendingPropMsg")) {
        // Uses the component already on the object or adds one. Without the object the pointer
        // stays null, which is why the other methods test it.
        vendingPropMsg = o->GetComponent<VendingPropMsg>();
        if (!vendingPropMsg) vendingPropMsg = o->AddComponent<VendingPropMsg>();
    }
}

void VendingMachinePanel::OnShow(const ui::UIDataPtr&) {
    // Must precede ChoseItem: it fills itemList and puts out the lights of the open tabs, so the
    // light of 1001 would be lost in the reverse order.
    OnBegainStart();
    OnInitText();
    ChoseItem(1001);
    if (vendingPropMsg) vendingPropMsg->OnBegin(1001);
}

void VendingMachinePanel::OnBegainStart() {
    const auto* m = machine();
    const int n = m && m->PropsId ? static_cast<int>(m->PropsId->size()) : 0;
    // The tabs are built at the first call; later calls only repaint them.
    if (itemList.empty()) {
        engine::Transform* parent = Child("conten");
        engine::Transform* base = parent ? parent->GetChild(0) : nullptr;
        for (int i = 0; i < n && base; ++i) {
            engine::Transform* tab = parent->GetChild(i);
            // Tabs already in the layout are reused and the rest are cloned from the first. With
            // eight products and five children, 0 to 4 are taken as they are and 5 to 7 are
            // clones.
            if (!tab) tab = &engine::Instantiate(base->gameObject(), parent)->transform();
            auto* item = tab->gameObject().GetComponent<VendingItem>();
            if (!item) item = tab->gameObject().AddComponent<VendingItem>();
            itemList.push_back(item);
        }
    }
    for (std::size_t i = 0; i < itemList.size(); ++i) itemList[i]->OnBegin(static_cast<int>(i), false);
    const save::VendingMachineSave* v = PlayerDataMgr::GetVendingMachineData();
    const int unlocked = v ? static_cast<int>(v->propDic.size()) : 0;
    auto* line = Widget<engine::Text>("UpGrade_Text");
    // Three states: expanded hides both buttons, exactly five products without the expansion
    // offers it at its price, and any other count shows the hint text alone.
    if (v && v->isUpgrade) {
        if (line) line->SetText(LanguageMgr::GetTranstion(76, 9));
        ui::SetActive(Obj("CanUnlock_Btn"), false);
        ui::SetActive(Obj("GrayUnlock_Btn"), false);
    } else if (unlocked == 5 && m) {
        // Picks the button and the price text that goes with it: a price of 50 with 30 magic
        // stones shows the grey pair.
        const bool rich = PlayerDataMgr::GetMagicStone() >= m->UpgradeNeedJewel;
        ui::SetActive(Obj("CanUnlock_Btn"), rich);
        ui::SetActive(Obj("GrayUnlock_Btn"), !rich);
        if (auto* t = Widget<engine::Text>(rich ? "CanUnlockBtnCount_Text" : "GrayUnlockBtnCount_Text"))
            t->SetText(std::to_string(m->UpgradeNeedJewel));
    } else {
        if (line) line->SetText(LanguageMgr::GetTranstion(76, 7));
        ui::SetActive(Obj("CanUnlock_Btn"), false);
        ui::SetActive(Obj("GrayUnlock_Btn"), false);
    }
}

void VendingMachinePanel::OnInitText() {
    const save::VendingMachineSave* v = PlayerDataMgr::GetVendingMachineData();
    if (auto* t = Widget<engine::Text>("GoldCount_Text"))
        t->SetText(amount(v ? v->ShopIncome_new : BigInteger(0)) + "/<size=25>" +
                   LanguageMgr::GetTranstion(1, 19) + "</size>");
}

void VendingMachinePanel::ChoseItem(int productId) {
    // The old light goes out before ChoseID is overwritten, since afterwards the previous tab
    // could no longer be found.
    for (VendingItem* item : itemList)
        if (item->propID == ChoseID) item->ChooseItem(false);
    ChoseID = productId;
    for (VendingItem* item : itemList)
        if (item->propID == productId) item->ChooseItem(true);
}

void VendingMachinePanel::ShowItemData(int productId) {
    if (vendingPropMsg) vendingPropMsg->OnBegin(productId);
}

void VendingMachinePanel::ItemUpgrade(int productId) {
    ui::MusicMgr::Play("click");
    // Only the chosen tab is repainted at once; the upgrade marks of the others, which depend on
    // the gold just spent, follow with the next refresh in Update.
    for (VendingItem* item : itemList)
        if (item->propID == ChoseID) item->OnBegin(item->slotIndex, false);
    if (vendingPropMsg) vendingPropMsg->OnBegin(productId);
    OnInitText();
}

void VendingMachinePanel::ItemUnlock(int productId) {
    ui::MusicMgr::Play("click");
    // All tabs are repainted because an unlock can open the next product and can bring the count
    // to the five that the expansion needs. ChoseItem follows, as this puts the lights out.
    OnBegainStart();
    OnInitText();
    ChoseItem(productId);
    if (vendingPropMsg) vendingPropMsg->OnBegin(productId);
}

void VendingMachinePanel::VendingMachineUpgrade() {
    const auto* m = machine();
    save::VendingMachineSave* v = PlayerDataMgr::GetVendingMachineData();
    if (!m || !v || PlayerDataMgr::GetMagicStone() < m->UpgradeNeedJewel) return;
    // Checked again at the tap: only the stand with exactly five products and not yet expanded.
    if (v->isUpgrade || v->propDic.size() != 5) return;
    ui::MusicMgr::Play("click");
    PlayerDataMgr::SetMagicStone(-m->UpgradeNeedJewel);
    // Set before the repaint, which reads it to open the slots from 5 on and to hide the expansion
    // buttons.
    v->isUpgrade = true;
    OnBegainStart();
    OnInitText();
}

void VendingMachinePanel::Update() {
    // Adds up frame times and refreshes once the sum passes 1: frames of 0.4 give 0.4, 0.8 and
    // 1.2, so the third one refreshes. This picks up gold and stars that changed elsewhere.
    curTime += static_cast<float>(engine::Time::deltaTime());
    if (curTime <= 1) return;
    curTime = 0;
    for (VendingItem* item : itemList) item->OnBegin(item->slotIndex, true);
    if (vendingPropMsg) vendingPropMsg->OnBegin(ChoseID);
}

void VendingMachinePanel::OnHide() {
    // Releases the bundle that setIcon loads from; the repaint in the next OnShow asks for the
    // pictures again.
    core::AssetMgr::Instance().UnloadAsset("vendingmachine", false, true);
}

engine::Transform* VendingMachinePanel::Guide_GetUpgradeBtn() const {
    engine::Button* b = vendingPropMsg ? vendingPropMsg->button("GreenBtn") : nullptr;
    // An inactive GreenBtn means the price can't be met or there is nothing to upgrade, so the
    // tutorial is given GrayBtn instead.
    if (b && !b->gameObject().activeSelf()) b = vendingPropMsg->button("GrayBtn");
    return b ? &b->transform() : nullptr;
}

void VendingMachinePanel::Guide_ItemUpgrade() {
    if (vendingPropMsg) vendingPropMsg->ItemUpgrade();
}

engine::Transform* VendingMachinePanel::Guide_GetCloseBtn() const {
    engine::Button* b = Widget<engine::Button>("CloseBtn_Btn");
    return b ? &b->transform() : nullptr;
}

}  // namespace services
