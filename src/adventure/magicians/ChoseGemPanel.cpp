// The gem and weapon screen: sorting, selection and every change through the access point.
#include "adventure/magicians/ChoseGemPanel.h"

#include <fmt/format.h>

#include <algorithm>

#include "adventure/magicians/WizardGuidePanel.h"
#include "adventure/magicians/WizardGuideRules.h"
#include "core/GlobeFunction.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "save/PlayerDataMgr.h"
#include "tables/LanguageMgr.h"
#include "tables/TableFamilies.h"
#include "ui/UIMgr.h"

namespace adventure {

using save::PlayerDataMgr;

namespace {
// Lists the owned weapons or gems and lets the player equip, upgrade, break down or store them,
// either for one magician or as a general warehouse. Opening sets the mode and the tab, builds a
// sorted list of slot indices from the save, picks a selection and draws. Actions work on the
// selected slot index, change the save and then redraw from it, so the screen keeps no copy of the
// items. The list order is worked out only when the slots are built, not on every redraw. A small
// confirmation panel that runs a given action is also here.
void playSound(std::string_view name) {
    if (auto& play = PlayerDataMgr::Hooks().PlayMusicEff) play(name);
}
// Best first: grade decides, then level, then the larger slot index. Grade 3 level 1 therefore
// comes before grade 2 level 9. Slot indices are unique, so two different slots never tie.
bool higher(const GemSlotInfo& a, const GemSlotInfo& b) {
    if (a.grade != b.grade) return a.grade > b.grade;
    if (a.level != b.level) return a.level > b.level;
    return a.index > b.index;
}
}  // namespace

std::vector<std::int32_t> SortGemSlots(const std::vector<GemSlotInfo>& slots, std::int32_t magicianId,
                                       bool warehouse) {
    // Splits the slots into worn by this magician, unworn, worn by someone else, and unfilled. A
    // wearer of 0 means nobody.
    std::vector<GemSlotInfo> own, free, others, rest;
    for (const GemSlotInfo& s : slots) {
        if (!s.filled)
            rest.push_back(s);
        else if (s.wearer == 0)
            free.push_back(s);
        else if (!warehouse && s.wearer == magicianId)
            own.push_back(s);
        else
            others.push_back(s);
    }
    // Unworn items are grouped by family before quality, so a weak item of family 1 stands ahead
    // of a strong one of family 2.
    std::stable_sort(free.begin(), free.end(), [](const GemSlotInfo& a, const GemSlotInfo& b) {
        if (a.family != b.family) return a.family < b.family;
        return higher(a, b);
    });
    std::stable_sort(others.begin(), others.end(), higher);
    std::vector<std::int32_t> out;
    auto add = [&](const std::vector<GemSlotInfo>& v) {
        for (const GemSlotInfo& s : v) out.push_back(s.index);
    };
    add(own);
    // The warehouse lists worn items before unworn ones. A magician's screen puts the magician's
    // own item first, then what is free to take, then what others wear.
    if (warehouse) {
        add(others);
        add(free);
    } else {
        add(free);
        add(others);
    }
    // Unfilled slots come last, in the order they were given.
    add(rest);
    return out;
}

void ChoseGemPanel::OnBegain(std::int32_t magician, ChoseType type, bool isFenJie) {
    choseType = type == ChoseType::all_to_Weapon ? ChoseType::Weapon
                : type == ChoseType::all_to_Gem  ? ChoseType::Gem
                                                 : type;
    // With isFenJie set, the call only refreshes the list after a breakdown, so this flag and the
    // selection are left alone and FenJie picks the next item itself.
    if (!isFenJie) isOnltFenJie = type == ChoseType::all;
    isWarehouse = false;
    magicianId = magician;
    // Magician and mode must be set before this call, because the sorting depends on both.
    build();
    if (!isFenJie) selected = order.empty() ? -1 : order.front();
    draw();
}

void ChoseGemPanel::OnBegain(ChoseType type, bool isFenJie) {
    if (!isFenJie) isOnltFenJie = type == ChoseType::all;
    // The warehouse opens on the weapon tab (gems only when asked for).
    choseType = type == ChoseType::all_to_Gem ? ChoseType::Gem
                : type == ChoseType::Gem      ? ChoseType::Gem
                                              : ChoseType::Weapon;
    isWarehouse = true;
    // No magician belongs to the warehouse; the value 0 also keeps the details box from glinting
    // in draw.
    magicianId = 0;
    build();
    if (!isFenJie) selected = order.empty() ? -1 : order.front();
    draw();
}

void ChoseGemPanel::build() {
    if (!PlayerDataMgr::GetUnlockWeapon()) {
        engine::log::Error("只有一章,不能打开武器宝石系统");
        return;
    }
    // A request for gems falls back to weapons while gems are locked. This has to come before the
    // tab is read below, as everything after it depends on the choice.
    if (choseType == ChoseType::Gem && !PlayerDataMgr::GetUnlockGemCon()) choseType = ChoseType::Weapon;
    gameObject().SetActive(true);
    const bool weapon = IsWeapon();
    const auto* list = weapon ? PlayerDataMgr::GetWeaponSave() : PlayerDataMgr::GetGemSave();
    const std::int32_t capacity =
        weapon ? PlayerDataMgr::GetWeaponWarehouseCount() : PlayerDataMgr::GetGemWarehouseCount();
    const std::int32_t rows = weapon ? static_cast<std::int32_t>(weaponWarehouse_Data::DataArray.size())
                                     : static_cast<std::int32_t>(GemWarehouse_Data::DataArray.size());
    std::vector<GemSlotInfo> slots;
    // Covers the table's slots and the unlocked ones, whichever reach further. Slots are added in
    // index order, so slots[i] is slot i, which the filter at the end relies on.
    for (std::int32_t i = 0; i < std::max(rows, capacity); ++i) {
        GemSlotInfo s;
        s.index = i;
        // A slot is filled when it lies within the unlocked capacity and the save has an item
        // there. With 20 table rows, a capacity of 8 and 5 items, slots 0 to 4 are filled, 5 to 7
        // are empty and 8 to 19 are locked.
        if (list && i < capacity && i < static_cast<std::int32_t>(list->size())) {
            const save::GemSave& item = (*list)[static_cast<std::size_t>(i)];
            s.filled = true;
            s.level = item.level;
            if (weapon) {
                if (const auto* r = PlayerDataMgr::GetWeaponLevelProper(item.ID, item.level))
                    s.family = r->WeaponType, s.grade = r->Grade;
            } else if (const auto* r = PlayerDataMgr::GetGemLevelProper(item.ID, item.level)) {
                s.family = r->GemType, s.grade = r->Grade;
            }
            // The save keeps the worn slot with the magician, not with the item, so the wearer is
            // found by searching the magicians for this index.
            for (const auto& [id, m] : *PlayerDataMgr::GetHaveWizardGuideDic())
                if ((weapon ? m.weaponIndex : m.GemIndex) == i) {
                    s.wearer = id;
                    break;
                }
        }
        slots.push_back(s);
    }
    order = SortGemSlots(slots, magicianId, isWarehouse);
    // Only filled slots lead the order; keep the empty and locked ones out of a selection.
    order.erase(std::remove_if(order.begin(), order.end(),
                               [&](std::int32_t i) { return !slots[static_cast<std::size_t>(i)].filled; }),
                order.end());
}

// Expects a slot index from the save, not a position in the list.
void ChoseGemPanel::ChooseItem(std::int32_t index) {
    selected = index;
    draw();
}

// Follows a change to the save: the collection screen, if there is one, is told first, then this
// panel is redrawn. The order is not rebuilt, so an item just equipped keeps its place in the
// list.
void ChoseGemPanel::changed() {
    if (collection) collection->ChangeGem();
    draw();
}

void ChoseGemPanel::Awake() {
    // The listeners are added once; a second round would make one tap run its action twice.
    if (wired_) return;
    wired_ = true;
    // Buttons missing from the layout are skipped silently.
    auto bind = [this](const std::string& name, std::function<void()> f) {
        if (engine::Transform* t = transform().FindDeep(name))
            if (auto* b = t->gameObject().GetComponent<engine::Button>())
                b->onClick.AddListener(std::move(f));
    };
    for (int k = 0; k < 20; ++k)
        bind("GemItem_" + std::to_string(k), [this, k] {
            // The row is matched to an item at the tap, not at binding, because the order changes
            // with every build. Rows beyond the end of the list do nothing.
            if (k < static_cast<int>(order.size())) {
                playSound("click");
                ChooseItem(order[static_cast<std::size_t>(k)]);
            }
        });
    bind("Equip_Btn", [this] { Equip(); });
    bind("TakeOff_Btn", [this] { TakeOff(); });
    bind("Upgrade_Btn", [this] { UpgradeGem(selected); });
    bind("FenJie_Btn", [this] { FenJie(false); });
    bind("GemClose_Btn", [this] {
        playSound("return");
        gameObject().SetActive(false);
    });
    bind("GemTab_Btn", [this] {
        // While gems are locked, the tab leaves a message in tip and the current list stays as it
        // is.
        if (!PlayerDataMgr::GetUnlockGemCon()) {
            tip = LanguageMgr::GetTranstion(105, 13);
            return;
        }
        // Switching tabs keeps the mode: the two-argument form opens the warehouse, the other one
        // the magician's screen.
        if (isWarehouse)
            OnBegain(ChoseType::all_to_Gem, false);
        else
            OnBegain(magicianId, ChoseType::Gem, false);
    });
    bind("WeaponTab_Btn", [this] {
        if (isWarehouse)
            OnBegain(ChoseType::all_to_Weapon, false);
        else
            OnBegain(magicianId, ChoseType::Weapon, false);
    });
}

void ChoseGemPanel::draw() {
    // Both helpers ignore names the layout does not have.
    auto setText = [this](const std::string& name, const std::string& value) {
        if (engine::Transform* t = transform().FindDeep(name))
            if (auto* text = t->gameObject().GetComponent<engine::Text>()) text->SetText(value);
    };
    auto setActive = [this](const std::string& name, bool active) {
        if (engine::Transform* t = transform().FindDeep(name)) t->gameObject().SetActive(active);
    };
    const bool weapon = IsWeapon();
    const auto* list = weapon ? PlayerDataMgr::GetWeaponSave() : PlayerDataMgr::GetGemSave();
    setText("GemTitle_Text", weapon ? LanguageMgr::GetTranstion(105, 12) : LanguageMgr::GetTranstion(97, 17));
    setText("Chip_Text",
            LanguageMgr::GetTranstion(97, 1) + ": " +
                core::GlobeFunction::NumberExtension(std::int64_t{PlayerDataMgr::GetWizardChip()}));
    // Returns the magician who wears the given slot on the current tab, or 0 when nobody does.
    auto wearer = [&](std::int32_t index) {
        for (const auto& [id, m] : *PlayerDataMgr::GetHaveWizardGuideDic())
            if ((weapon ? m.weaponIndex : m.GemIndex) == index) return id;
        return 0;
    };
    // Gives the level and name on the first line and the skill with its value on the second, such
    // as "Lv.3 Name" above "Skill +5". An index outside the save, including the -1 of no
    // selection, gives an empty text and so clears the details.
    auto describe = [&](std::int32_t index) -> std::string {
        if (!list || index < 0 || index >= static_cast<std::int32_t>(list->size())) return "";
        const save::GemSave& item = (*list)[static_cast<std::size_t>(index)];
        std::string name;
        if (weapon) {
            if (const auto* r = PlayerDataMgr::GetWeaponLevelProper(item.ID, item.level))
                name =
                    LanguageMgr::GetTranstion(r->Name) + "\n" +
                    LanguageMgr::GetTranstion(r->WeaponSkillDesc1, fmt::format(" +{0}", r->WeaponSkillProb1));
        } else if (const auto* r = PlayerDataMgr::GetGemLevelProper(item.ID, item.level)) {
            name = LanguageMgr::GetTranstion(r->Name) + "\n" +
                   LanguageMgr::GetTranstion(r->GemSkillDesc1, fmt::format(" +{0}", r->GemSkillProb1));
        }
        return fmt::format("Lv.{0} {1}", item.level, name);
    };
    for (int k = 0; k < 20; ++k) {
        const std::string name = "GemItem_" + std::to_string(k);
        // Rows past the end of the list are hidden, which also clears those left from a longer
        // list.
        if (k >= static_cast<int>(order.size())) {
            setActive(name, false);
            continue;
        }
        setActive(name, true);
        const std::int32_t index = order[static_cast<std::size_t>(k)];
        // A row has space for the first line alone, so the text is cut at the line break. A text
        // without a break is kept whole.
        const std::string text = describe(index).substr(0, describe(index).find('\n'));
        if (engine::Transform* t = transform().FindDeep(name))
            if (engine::Transform* n = t->FindDeep("Item_Text"))
                if (auto* label = n->gameObject().GetComponent<engine::Text>())
                    label->SetText((index == selected ? "<icon=arrow_right> " : "") + text +
                                   (wearer(index) ? " ✓" : ""));
    }
    setText("Detail_Text", describe(selected));
    const std::int32_t who = wearer(selected);
    // The details box glints only for what the screen's magician wears.
    GearEffect effect;
    // The test for 0 is needed because an unworn item also has wearer 0, which would otherwise
    // match the warehouse's magician id.
    if (magicianId != 0 && who == magicianId && list && selected >= 0 &&
        selected < static_cast<std::int32_t>(list->size())) {
        const save::GemSave& item = (*list)[static_cast<std::size_t>(selected)];
        effect = weapon ? WeaponEffect(PlayerDataMgr::GetWeaponLevelProper(item.ID, item.level))
                        : GemEffect(PlayerDataMgr::GetGemLevelProper(item.ID, item.level));
    }
    // Called even when nothing is worn, with the effect left at its default, so that an earlier
    // selection's glint does not simply stay.
    ShowGearEffect(transform(), "DetailEff", effect);
    // An item worn by another magician can be equipped as well. Equip and take off never show
    // together, and the warehouse shows neither.
    setActive("Equip_Btn", !isWarehouse && selected >= 0 && who != magicianId);
    setActive("TakeOff_Btn", !isWarehouse && selected >= 0 && who == magicianId);
    setActive("Upgrade_Btn", selected >= 0);
    setActive("FenJie_Btn", selected >= 0);
    setText("Equip_Btn_Text", LanguageMgr::GetTranstion(97, 3));
    setText("TakeOff_Btn_Text", LanguageMgr::GetTranstion(97, 24));
    setText("Upgrade_Btn_Text", LanguageMgr::GetTranstion(1, 3));
    setText("FenJie_Btn_Text", LanguageMgr::GetTranstion(97, 2));
}

void ChoseGemPanel::Equip() {
    // The warehouse has no magician to equip, and a selection of -1 is no slot.
    if (isWarehouse || selected < 0) return;
    playSound("click");
    if (IsWeapon())
        PlayerDataMgr::SetEquippedMagicianWithWeapon(selected, magicianId);
    else
        PlayerDataMgr::SetEquippedMagicianWithGem(selected, magicianId);
    changed();
}

// Takes off whatever the magician wears on this tab, without looking at the selection. The two
// agree on screen because draw offers the button only while the worn item is selected.
void ChoseGemPanel::TakeOff() {
    if (isWarehouse) return;
    if (IsWeapon())
        PlayerDataMgr::UnloadWeapon(magicianId);
    else
        PlayerDataMgr::UnloadGem(magicianId);
    changed();
}

// Raises the item in the given slot by paying chips. Returns false, with nothing spent, for a bad
// index, a missing table row, an item at its highest level or too few chips.
bool ChoseGemPanel::UpgradeGem(std::int32_t index) {
    const auto* list = IsWeapon() ? PlayerDataMgr::GetWeaponSave() : PlayerDataMgr::GetGemSave();
    if (!list || index < 0 || index >= static_cast<std::int32_t>(list->size())) return false;
    const save::GemSave& item = (*list)[static_cast<std::size_t>(index)];
    std::int32_t cost = 0, maxLevel = 0;
    if (IsWeapon()) {
        // The price comes from the row of the item's current level, the highest level from its
        // base row, so both rows are needed.
        const auto* r = PlayerDataMgr::GetWeaponLevelProper(item.ID, item.level);
        const auto* b = weaponBase_DataBase::GetPropertyByID(item.ID);
        if (!r || !b) return false;
        cost = r->UpgradeNeedChip;
        maxLevel = b->maxLevel;
    } else {
        const auto* r = PlayerDataMgr::GetGemLevelProper(item.ID, item.level);
        const auto* b = GemBase_DataBase::GetPropertyByID(item.ID);
        if (!r || !b) return false;
        cost = r->UpgradeNeedChip;
        maxLevel = b->maxLevel;
    }
    // Checked again at the tap: the chips and the cap may have changed since the box was drawn.
    if (item.level >= maxLevel || PlayerDataMgr::GetWizardChip() < cost) return false;
    // The setter takes a change, not a new balance, so spending passes a negative amount.
    PlayerDataMgr::SetWizardChip(-cost);
    if (IsWeapon())
        PlayerDataMgr::UpgradeWeapon(index);
    else
        PlayerDataMgr::UpgradeGem(index);
    playSound("gemup");
    changed();
    return true;
}

// Breaks the selected item down. The doubled form costs jewels and is refused with a message when
// there are too few; the plain form is free.
bool ChoseGemPanel::FenJie(bool doubled) {
    const auto* list = IsWeapon() ? PlayerDataMgr::GetWeaponSave() : PlayerDataMgr::GetGemSave();
    if (!list || selected < 0 || selected >= static_cast<std::int32_t>(list->size())) return false;
    const std::int32_t price = IsWeapon() ? AppConst_Data::DataArray.FenJieWeaponNeedJewel
                                          : AppConst_Data::DataArray.FenJieGemNeedJewel;
    if (doubled && PlayerDataMgr::GetMagicStone() < price) {
        playSound("click");
        tip = LanguageMgr::GetTranstion(101, 1);
        return false;
    }
    playSound("decomposition");
    // The place in the list is noted before the breakdown, because the rebuilt list no longer
    // holds the item to search for.
    const auto position = std::find(order.begin(), order.end(), selected) - order.begin();
    if (IsWeapon())
        PlayerDataMgr::FenJieWeapon(selected, doubled);
    else
        PlayerDataMgr::FenJieGem(selected, doubled);
    if (doubled) PlayerDataMgr::SetMagicStone(-price);
    // Rebuilds the list in the same mode and on the same tab. The last argument keeps the first
    // item from being selected, since the neighbour is chosen below.
    if (isWarehouse)
        OnBegain(IsWeapon() ? ChoseType::all_to_Weapon : ChoseType::all_to_Gem, true);
    else
        OnBegain(magicianId, IsWeapon() ? ChoseType::all_to_Weapon : ChoseType::all_to_Gem, true);
    changed();
    // The item that moved into the position, else the one before it, else nothing.
    std::ptrdiff_t p = std::min<std::ptrdiff_t>(position, static_cast<std::ptrdiff_t>(order.size()) - 1);
    // When the last of three items goes, position 2 is cut to 1 and the item before it is
    // selected. When the only item goes, the result is -1 and nothing is selected.
    selected = p >= 0 ? order[static_cast<std::size_t>(p)] : -1;
    // The redraw inside changed still used the old selection, so the panel is drawn once more.
    draw();
    return true;
}

bool ChoseGemPanel::UnlockSlot() {
    const bool weapon = IsWeapon();
    // The number of unlocked slots is also the index of the first locked one: with 8 unlocked,
    // slots 0 to 7 are open and row 8 holds the next price.
    const std::int32_t capacity =
        weapon ? PlayerDataMgr::GetWeaponWarehouseCount() : PlayerDataMgr::GetGemWarehouseCount();
    // Stays -1 when no table row is left to unlock, which the check below turns into a refusal.
    std::int32_t price = -1;
    if (weapon && capacity < static_cast<std::int32_t>(weaponWarehouse_Data::DataArray.size()))
        price = weaponWarehouse_Data::DataArray[static_cast<std::size_t>(capacity)].UnlockNeedJewel;
    if (!weapon && capacity < static_cast<std::int32_t>(GemWarehouse_Data::DataArray.size()))
        price = GemWarehouse_Data::DataArray[static_cast<std::size_t>(capacity)].UnlockNeedJewel;
    if (price < 0 || PlayerDataMgr::GetMagicStone() < price) return false;
    PlayerDataMgr::SetMagicStone(-price);
    if (weapon)
        PlayerDataMgr::UnlockWeaponWarehouseCount();
    else
        PlayerDataMgr::UnlockGemWarehouseCount();
    // The capacity has changed, so the slots are gathered and sorted anew.
    build();
    return true;
}

void GemTipsPanel::OnInit() {
    if (auto* b = Widget<engine::Button>("Yes_Btn")) b->onClick.AddListener([this] { Yes(); });
    if (auto* b = Widget<engine::Button>("No_Btn")) b->onClick.AddListener([this] { No(); });
    if (auto* t = Widget<engine::Text>("Yes_Text")) t->SetText(LanguageMgr::GetTranstion(1, 16));
    if (auto* t = Widget<engine::Text>("No_Text")) t->SetText(LanguageMgr::GetTranstion(1, 17));
}

void GemTipsPanel::OnShow(const ui::UIDataPtr& data) {
    // The cast gives null for missing data or data of another kind. The panel then shows the
    // default message, and Yes merely closes it.
    const auto* d = dynamic_cast<const GemTipsPanelData*>(data.get());
    action = d ? d->YesBtn_action : nullptr;
    // The weapon message takes precedence when both flags are set.
    message = d && d->isWeapon    ? LanguageMgr::GetTranstion(74, 7)
              : d && d->isLottery ? LanguageMgr::GetTranstion(74, 4)
                                  : LanguageMgr::GetTranstion(74, 3);
    if (auto* t = Widget<engine::Text>("Desc_Text")) t->SetText(message);
}

void GemTipsPanel::Yes() {
    // The action is copied and run after the panel is hidden, so it can open this panel again with
    // a new action without disturbing the one in progress.
    auto run = action;
    ui::UIMgr::HideUI<GemTipsPanel>();
    if (run) run();
}

void GemTipsPanel::No() {
    ui::UIMgr::HideUI<GemTipsPanel>();
}

}  // namespace adventure
