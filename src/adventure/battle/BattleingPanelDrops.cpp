// What every fallen monster drops into the battle's record, and the bag button's count.
#include <fmt/format.h>

#include "adventure/battle/BattleingPanel.h"
#include "adventure/battle/Combat_AwardAnimat.h"
#include "adventure/maps/AdventureRules.h"
#include "core/GlobeFunction.h"
#include "engine/log/Log.h"
#include "engine/ui/Text.h"
#include "save/PlayerDataMgr.h"
#include "tables/TableFamilies.h"

namespace adventure {

using save::AwardType;
using save::PlayerDataMgr;

namespace {

// A missing list or an index outside it reads as 0. Callers rely on that: 0 as a drop code is
// refused by addByCode, and 0 as an amount adds nothing.
std::int32_t at(const tables::NumberArray<std::int32_t>& v, std::int32_t i) {
    if (!v || i < 0 || i >= static_cast<std::int32_t>(v->size())) return 0;
    return (*v)[static_cast<std::size_t>(i)];
}

// Drop codes are the award type plus one.
void addByCode(save::CombatState& state, std::int32_t code, std::int32_t amount) {
    // Codes 1 to 6 become award types 0 to 5, so code 3 adds to type 2. Anything else, including
    // the 0 that at() gives for a missing entry, is dropped here before the cast.
    if (code < 1 || code > 6) return;
    state.awardDic_new[static_cast<AwardType>(code - 1)].count += amount;
}

}  // namespace

// Turns the weights into running sums and returns the zero-based slot the roll falls into, or -1.
// Weights {20, 30, 50} become {20, 50, 100}: a roll of 19 gives slot 0, while 20 gives slot 1. A
// slot of weight 0 spans no numbers and is never picked.
std::int32_t BattleingPanel::RandomByWeight(std::vector<std::int32_t>& w) {
    if (w.empty()) return -1;
    // Done in place, so the vector no longer holds weights afterwards; ComputeMonsterAward refills
    // weights_ from the level row before each draw.
    for (std::size_t k = 1; k < w.size(); ++k) w[k] += w[k - 1];
    const std::int32_t sum = w.back();
    const std::int32_t r = sum > 0 ? Random().Range(0, sum) : 0;
    if (r >= 0 && r < w[0]) {
        engine::log::Info("随机奖品为1");
        return 0;
    }
    for (std::size_t k = 0; k + 1 < w.size(); ++k)
        if (w[k] <= r && r < w[k + 1]) {
            // The log counts prizes from 1, the return value from 0.
            engine::log::Info("随机奖品为{0}", k + 2);
            return static_cast<std::int32_t>(k + 1);
        }
    return -1;
}

// Expects CurMonsterCount to include the monster that has just fallen. With LittleMonsterCount at
// 5, a count of 5 pays out a little monster and a count of 6 the boss.
void BattleingPanel::ComputeMonsterAward() {
    save::CombatState* state = State();
    const BattleLevelData_Property* level = BattleLevelData_proper;
    if (!state || !level) return;
    // The monster just fought is the one before the count.
    const bool boss = state->CurMonsterCount - 1 >= level->LittleMonsterCount;
    if (!boss) {
        weights_ = level->MonsterDropPropsCoe.value_or(std::vector<std::int32_t>{});
        const std::int32_t c = RandomByWeight(weights_);
        state->awardDic_new[AwardType::exp].count += level->monsterExp;
        // No valid pick (weights summing to 0) drops no item.
        if (c >= 0) addByCode(*state, at(level->MonsterDropProps, c), at(level->MonsterDropPropsCount, c));
        AddPropToBag();
        flyIn(AwardType::exp);
        // A missing code reads as 0 and becomes type -1 here, which flyIn refuses.
        if (c >= 0) flyIn(static_cast<AwardType>(at(level->MonsterDropProps, c) - 1));
        return;
    }
    weights_ = level->BossDropPropsCoe.value_or(std::vector<std::int32_t>{});
    const std::int32_t i = RandomByWeight(weights_);
    // Slot 0 of BossDropPropsCount is the fixed jewel amount, paid whatever the weighted draw
    // gives.
    state->awardDic_new[AwardType::Jewel].count += at(level->BossDropPropsCount, 0);
    state->awardDic_new[AwardType::exp].count += level->bossExp;
    // Shifted by one because slot 0 is the fixed part: a pick of 2 pays slot 3 of both lists.
    if (i >= 0) addByCode(*state, at(level->BossDropProps, i + 1), at(level->BossDropPropsCount, i + 1));
    // One roll sends the boss down either the gem or the weapon path, never both; a gem roll that
    // fails does not fall back to a weapon.
    const std::int32_t r = Random().Range(0, 100);
    if (r <= 49) {
        // The check for at least 1 matters because the roll can be 0, which would pass the <= test
        // even with a chance of 0.
        if (PlayerDataMgr::GetUnlockGemCon() && PlayerDataMgr::IsCanGetGem() &&
            level->BossDropGemCount >= 1 && Random().Range(0, 101) <= level->BossDropGemCount) {
            weights_ = level->DropGemProb.value_or(std::vector<std::int32_t>{});
            const std::int32_t g = RandomByWeight(weights_);
            const std::int32_t n =
                level->BossDropGeme ? static_cast<std::int32_t>(level->BossDropGeme->size()) : 0;
            if (g >= 0 && n > 0) {
                save::CombatAward& gem = state->awardDic_new[AwardType::gem];
                gem.count += 1;
                // The weighted pick only chooses the level; the id comes from a separate draw over
                // the whole gem list.
                gem.level = at(level->DropGemLevel, g);
                gem.id = at(level->BossDropGeme, Random().Range(0, n));
                flyIn(AwardType::gem);
            }
        }
    } else {
        if (PlayerDataMgr::GetUnlockWeapon() && PlayerDataMgr::IsCanGetWeapon() &&
            level->BossDropWeaponCount >= 1 && Random().Range(0, 101) <= level->BossDropWeaponCount) {
            weights_ = level->DropWeaponProb.value_or(std::vector<std::int32_t>{});
            const std::int32_t g = RandomByWeight(weights_);
            const std::int32_t n =
                level->BossDropWeapon ? static_cast<std::int32_t>(level->BossDropWeapon->size()) : 0;
            if (g >= 0 && n > 0) {
                save::CombatAward& weapon = state->awardDic_new[AwardType::weapon];
                weapon.count += 1;
                weapon.level = at(level->DropWeaponLevel, g);
                weapon.id = at(level->BossDropWeapon, Random().Range(0, n));
                flyIn(AwardType::weapon);
            }
        }
    }
    AddPropToBag();
    flyIn(AwardType::Jewel);
    flyIn(AwardType::exp);
    flyIn(static_cast<AwardType>(at(level->BossDropProps, i + 1) - 1));
}

// Purely visual: the award is already in the record when this runs. Offline settlement silences it
// through settlingOffline_, and the range check catches types cast from table codes.
void BattleingPanel::flyIn(AwardType type) {
    if (settlingOffline_ || !awardAnimat || static_cast<std::int32_t>(type) < 0 ||
        static_cast<std::int32_t>(type) > 5)
        return;
    awardAnimat->OnShow(type);
}

// Counts kinds of award, not amounts: 40 jewels and 200 exp show as 2. It reads the record, so it
// has to run after the counts have changed.
void BattleingPanel::AddPropToBag() {
    const save::CombatState* state = State();
    std::int32_t kinds = 0;
    if (state)
        for (const auto& [type, award] : state->awardDic_new) {
            if (award.count < 1) continue;
            // A gem or weapon entry without an id names no actual item, so it does not count as a
            // kind.
            if ((type == AwardType::gem || type == AwardType::weapon) && award.id <= 0) continue;
            ++kinds;
        }
    bagCountString = core::GlobeFunction::NumberExtension(std::int64_t{kinds});
    if (bagCountText) bagCountText->SetText(bagCountString);
}

}  // namespace adventure
