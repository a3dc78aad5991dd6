// The access point's gems and weapons: adding, warehouse slots, upgrades, wearing, taking off and breaking
// items down into wizard chips. A magician points at its item by list position, so every removal shifts
// the positions above it.
#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "core/Saturating.h"
#include "engine/log/Log.h"
#include "save/HookCalls.h"
#include "save/PlayerDataMgr.h"
#include "tables/TableFamilies.h"

namespace save {
namespace {

using hookcalls::call;
using hookcalls::prefsInt;

// Runs gems and weapons through one set of helpers, with a Kind record saying which list, slot
// counter, worn field and messages to use. The public members choose kGem or kWeapon, and add what
// the two don't share, such as level tables and tips hooks. Items sit in a list on g_playerData,
// and each magician stores a position in it, or -1 for nothing worn. When a worn item changes, the
// wearer's field or the item's level is updated first, then combat power is recomputed and the
// monsters are refreshed.
void setPrefsInt(std::string_view key, std::int32_t value) {
    call(PlayerDataMgr::Hooks().SetPlayerPrefs_int, key, value);
}

// Counts one more action in its preference counter and reports the round counts.
void milestone(std::string_view counter, std::string_view event, std::string_view key) {
    // The new count is stored whether or not it is reported. Counts 1, 10, 20, 50 and 100 send an
    // event, so the tenth action sends "count_10" and the eleventh just raises the counter.
    const std::int32_t count = prefsInt(counter) + 1;
    setPrefsInt(counter, count);
    static constexpr std::array<std::int32_t, 5> kMilestones{1, 10, 20, 50, 100};
    if (std::find(kMilestones.begin(), kMilestones.end(), count) != kMilestones.end())
        call(PlayerDataMgr::Hooks().SendEvent, event, key, fmt::format("count_{0}", count));
}

// Call this after the worn position or the item's level has its new value, since the hook receives
// the magician as it stands at that moment.
void recompute(HaveWizardGuideSave& m) {
    call(PlayerDataMgr::Hooks().magician.ComputeConbatPower, m);
}

void refreshMonsters() {
    call(PlayerDataMgr::Hooks().RecZeriviziRender);
}

// Everything that differs between the two kinds of item.
struct Kind {
    // Pointers to members, not to data: `p->*k.list` picks the gem or weapon list of whichever
    // player data is loaded, so the constants stay valid when that is replaced.
    List<GemSave> PlayerData::*list;
    std::int32_t PlayerData::*slots;
    std::int32_t HaveWizardGuideSave::*worn;
    // The kind counts as unlocked once this chapter has an entry in chapterDic.
    std::int32_t unlockChapter;
    const char* full;
    const char* missing;
    const char* upgradeOutOfRange;
    const char* wornOutOfRange;
    const char* badIndex;
    // Preference counters and analytics; weapons keep none.
    bool counted;
};

// The values are matched to Kind's fields by position, so a new or moved field has to be changed
// in both constants. The text for wornOutOfRange takes the magician's id and the position, the one
// for badIndex the position alone.
const Kind kGem{&PlayerData::gemSaveList,
                &PlayerData::GemWarehouseCount,
                &HaveWizardGuideSave::GemIndex,
                3,
                "仓库已满",
                "宝石系统为空",
                "宝石升级越界",
                "巫师佩戴的宝石不存在:{0}:{1}",
                "宝石下标越界:{0}",
                true};
const Kind kWeapon{&PlayerData::weaponSaveList,
                   &PlayerData::weaponWarehouseCount,
                   &HaveWizardGuideSave::weaponIndex,
                   2,
                   "武器仓库已满",
                   "武器系统为空",
                   "武器升级越界",
                   "巫师佩戴的武器不存在:{0}:{1}",
                   "武器下标越界:{0}",
                   false};

bool unlocked(const Kind& k) {
    return PlayerDataMgr::g_playerData && PlayerDataMgr::g_playerData->chapterDic.count(k.unlockChapter) > 0;
}

template <class Rows>
std::int32_t freeSlots(const Rows& rows) {
    // Slots that cost no jewels are the ones a player starts with.
    return static_cast<std::int32_t>(
        std::count_if(rows.begin(), rows.end(), [](const auto& r) { return r.UnlockNeedJewel == 0; }));
}

std::int32_t warehouseCount(const Kind& k) {
    PlayerData* p = PlayerDataMgr::g_playerData.get();
    if (!p) return 0;
    // A reference into the save, so this getter also writes: the first call on a count of 0 stores
    // the starting number, and later calls return it directly.
    std::int32_t& slots = p->*k.slots;
    if (slots > 0) return slots;
    if (k.counted) {
        slots = freeSlots(GemWarehouse_DataBase::GetArray());
        // Raises the gem backpack counter by the starting slots, so that the later single unlocks
        // continue from there.
        setPrefsInt("gemBackpack", prefsInt("gemBackpack") + slots);
    } else {
        slots = freeSlots(weaponWarehouse_DataBase::GetArray());
    }
    return slots;
}

bool canGet(const Kind& k) {
    if (!unlocked(k)) return false;
    return static_cast<std::int64_t>((PlayerDataMgr::g_playerData.get()->*k.list).size()) < warehouseCount(k);
}

// Tests for room itself, so callers need not ask canGet first. A locked kind fails silently and a
// full warehouse is logged; the result lets the caller show its tip just for an item that was
// really added.
bool add(const Kind& k, std::int32_t id, std::int32_t level) {
    if (!unlocked(k)) return false;
    List<GemSave>& list = PlayerDataMgr::g_playerData.get()->*k.list;
    if (static_cast<std::int64_t>(list.size()) >= warehouseCount(k)) {
        engine::log::Error("{}", k.full);
        return false;
    }
    // New items go at the end, which leaves the positions stored by magicians valid.
    list.emplace_back(id, level);
    call(PlayerDataMgr::Hooks().PlayMusicEff, "getgem");
    return true;
}

// The item at `index`, logging the kind's miss texts.
GemSave* itemForUpgrade(const Kind& k, std::int32_t index) {
    // The result points into the list, so it must be used before anything adds or removes an item.
    PlayerData* p = PlayerDataMgr::g_playerData.get();
    if (!p) {
        engine::log::Error("{}", k.missing);
        return nullptr;
    }
    List<GemSave>& list = p->*k.list;
    if (index < 0 || index >= static_cast<std::int32_t>(list.size())) {
        engine::log::Error("{}", k.upgradeOutOfRange);
        return nullptr;
    }
    return &list[static_cast<std::size_t>(index)];
}

void upgraded(const Kind& k, std::int32_t index) {
    for (auto& [id, m] : PlayerDataMgr::g_playerData->haveWizardGuideDic)
        if (m.*k.worn == index) {
            recompute(m);
            refreshMonsters();
            return;
        }
}

void equip(const Kind& k, std::int32_t index, std::int32_t magicianID) {
    HaveWizardGuideSave* target = PlayerDataMgr::GetHaveWizardGuide(magicianID);
    if (!target) {
        engine::log::Error("巫师为空");
        return;
    }
    const List<GemSave>& list = PlayerDataMgr::g_playerData.get()->*k.list;
    // A position past the list would leave the magician pointing at nothing.
    if (index < 0 || index >= static_cast<std::int32_t>(list.size())) {
        // The format text comes from the Kind record at run time, so fmt needs the runtime wrapper
        // in place of its compile-time check.
        engine::log::Error(fmt::runtime(k.badIndex), index);
        return;
    }
    // Keeps an item on one magician at a time: the former wearer is set to -1 and recomputed. If
    // that is the target itself, it gets the item back below.
    for (auto& [id, m] : PlayerDataMgr::g_playerData->haveWizardGuideDic)
        if (m.*k.worn == index) {
            m.*k.worn = -1;
            recompute(m);
            break;
        }
    if (k.counted) milestone("gemEquip", "other_gemEquip", "gemEquip_count");
    // Overwriting the position is all it takes to lay down the target's previous item, which stays
    // in the warehouse list.
    target->*k.worn = index;
    recompute(*target);
    refreshMonsters();
}

void unload(const Kind& k, std::int32_t magicianID) {
    HaveWizardGuideSave* m = PlayerDataMgr::GetHaveWizardGuide(magicianID);
    if (!m) {
        engine::log::Error("巫师为空");
        return;
    }
    // The item itself remains in the list; just the link to it is cut.
    m->*k.worn = -1;
    recompute(*m);
    refreshMonsters();
}

// The attribute lookup is passed in because gems and weapons have different row types. Both types
// need a DecompositionGetChip field.
template <class Row>
void breakDown(const Kind& k, std::int32_t index, bool doubleFenJie, const Row* (*attribute)(int, int)) {
    PlayerData* p = PlayerDataMgr::g_playerData.get();
    if (!p) return;
    List<GemSave>& list = p->*k.list;
    if (index < 0 || index >= static_cast<std::int32_t>(list.size())) return;
    // Brings the stored positions in line with the removal below. When item 2 goes, its wearer
    // gets -1, a magician at 4 moves to 3, and one at 1 stays. Without the shift, everyone above
    // would end up wearing the neighbouring item.
    for (auto& [id, m] : p->haveWizardGuideDic) {
        std::int32_t& worn = m.*k.worn;
        if (worn == index) {
            worn = -1;
            recompute(m);
            refreshMonsters();
        } else if (worn > index) {
            worn -= 1;
        }
    }
    if (k.counted) milestone("gemResolve", "other_gemResolve", "gemResolve_count");
    const GemSave item = list[static_cast<std::size_t>(index)];
    // The chips depend on both id and level, and doubling turns 15 into 30. If no row matches, the
    // miss is logged, no chips are given and the item is still removed.
    if (const Row* row = attribute(item.ID, item.level))
        PlayerDataMgr::SetWizardChip(row->DecompositionGetChip * (doubleFenJie ? 2 : 1));
    else
        engine::log::Error("未找到分解数据:{0}:{1}", item.ID, item.level);
    list.erase(list.begin() + index);
}

GemSave* worn(const Kind& k, const HaveWizardGuideSave& m) {
    const std::int32_t index = m.*k.worn;
    // Wearing nothing is a normal state and returns null without a log entry. Other positions
    // outside the list are reported with the magician's id.
    if (index == -1 || !PlayerDataMgr::g_playerData) return nullptr;
    List<GemSave>& list = PlayerDataMgr::g_playerData.get()->*k.list;
    if (index < 0 || index >= static_cast<std::int32_t>(list.size())) {
        engine::log::Error(fmt::runtime(k.wornOutOfRange), m.id, index);
        return nullptr;
    }
    return &list[static_cast<std::size_t>(index)];
}

}  // namespace

// ---- gems
// ---------------------------------------------------------------------------------------------------

List<GemSave>* PlayerDataMgr::GetGemSave() {
    return g_playerData ? &g_playerData->gemSaveList : nullptr;
}

bool PlayerDataMgr::GetUnlockGemCon() {
    return unlocked(kGem);
}

std::int32_t PlayerDataMgr::GetGemWarehouseCount() {
    return warehouseCount(kGem);
}

bool PlayerDataMgr::IsCanGetGem() {
    return canGet(kGem);
}

void PlayerDataMgr::AddGem(std::int32_t id, std::int32_t level) {
    if (add(kGem, id, level)) call(Hooks().SetMagicianTipsObj);
}

void PlayerDataMgr::UpgradeGem(std::int32_t index) {
    GemSave* gem = itemForUpgrade(kGem, index);
    if (!gem) return;
    milestone("gemUpgrade", "other_gemUpgrade", "gemUpgrade_count");
    // Raise first, then cap: with a maxLevel of 10, a gem at 10 goes to 11 and back to 10. Without
    // a base row there is no cap. The wearer is recomputed afterwards, when the level is final.
    gem->level = core::IncSat(gem->level);
    if (const auto* base = GemBase_DataBase::GetPropertyByID(gem->ID))
        gem->level = std::min(gem->level, base->maxLevel);
    upgraded(kGem, index);
}

void PlayerDataMgr::SetEquippedMagicianWithGem(std::int32_t index, std::int32_t magicianID) {
    // equip reads the item list through g_playerData without testing it, so the test belongs here.
    if (!g_playerData) {
        engine::log::Error("宝石系统为空");
        return;
    }
    equip(kGem, index, magicianID);
}

void PlayerDataMgr::UnloadGem(std::int32_t magicianID) {
    unload(kGem, magicianID);
}

void PlayerDataMgr::FenJieGem(std::int32_t index, bool doubleFenJie) {
    breakDown(kGem, index, doubleFenJie, &PlayerDataMgr::GetGemLevelProper);
}

void PlayerDataMgr::UnlockGemWarehouseCount() {
    if (!g_playerData) return;
    // One more slot is recorded twice, in the save for the capacity check and in the preference
    // counter, whose new value is sent with the event.
    g_playerData->GemWarehouseCount = core::IncSat(g_playerData->GemWarehouseCount);
    const std::int32_t backpack = prefsInt("gemBackpack") + 1;
    setPrefsInt("gemBackpack", backpack);
    call(Hooks().SendEvent, "diamond__backpack", "backpack_num", std::to_string(backpack));
}

const GemAttribute_Property* PlayerDataMgr::GetGemLevelProper(std::int32_t id, std::int32_t level) {
    // Id and level must both match, and the first such row is returned. breakDown relies on null
    // for a pair the table lacks.
    for (const auto& row : GemAttribute_Data::DataArray)
        if (row.ID == id && row.GemLeve == level) return &row;
    return nullptr;
}

GemSave* PlayerDataMgr::GetWornGem(const HaveWizardGuideSave& magician) {
    return worn(kGem, magician);
}

// ---- weapons
// ------------------------------------------------------------------------------------------------

List<GemSave>* PlayerDataMgr::GetWeaponSave() {
    return g_playerData ? &g_playerData->weaponSaveList : nullptr;
}

bool PlayerDataMgr::GetUnlockWeapon() {
    return unlocked(kWeapon);
}

std::int32_t PlayerDataMgr::GetWeaponWarehouseCount() {
    return warehouseCount(kWeapon);
}

bool PlayerDataMgr::IsCanGetWeapon() {
    return canGet(kWeapon);
}

void PlayerDataMgr::AddWeapon(std::int32_t id, std::int32_t level) {
    if (add(kWeapon, id, level)) call(Hooks().SetMagicianTipsObj_weapon);
}

void PlayerDataMgr::UpgradeWeapon(std::int32_t index) {
    GemSave* weapon = itemForUpgrade(kWeapon, index);
    if (!weapon) return;
    // The same raise and cap as for gems, but without a milestone, as weapons keep no counters.
    weapon->level = core::IncSat(weapon->level);
    if (const auto* base = weaponBase_DataBase::GetPropertyByID(weapon->ID))
        weapon->level = std::min(weapon->level, base->maxLevel);
    upgraded(kWeapon, index);
}

void PlayerDataMgr::SetEquippedMagicianWithWeapon(std::int32_t index, std::int32_t magicianID) {
    // Returns silently when there is no player data, where the gem version logs an error.
    if (!g_playerData) return;
    equip(kWeapon, index, magicianID);
}

void PlayerDataMgr::UnloadWeapon(std::int32_t magicianID) {
    unload(kWeapon, magicianID);
}

void PlayerDataMgr::FenJieWeapon(std::int32_t index, bool doubleFenJie) {
    breakDown(kWeapon, index, doubleFenJie, &PlayerDataMgr::GetWeaponLevelProper);
}

void PlayerDataMgr::UnlockWeaponWarehouseCount() {
    // Just the save changes here: unlocking a weapon slot touches no preference counter and sends
    // no event.
    if (g_playerData) g_playerData->weaponWarehouseCount = core::IncSat(g_playerData->weaponWarehouseCount);
}

const weaponAttribute_Property* PlayerDataMgr::GetWeaponLevelProper(std::int32_t id, std::int32_t level) {
    for (const auto& row : weaponAttribute_Data::DataArray)
        if (row.ID == id && row.WeaponLeve == level) return &row;
    return nullptr;
}

GemSave* PlayerDataMgr::GetWornWeapon(const HaveWizardGuideSave& magician) {
    return worn(kWeapon, magician);
}

}  // namespace save
