// A running battle restored when its view comes back, and the time away fought in a simplified form.
#include <fmt/format.h>

#include "adventure/battle/BattlePanel.h"
#include "adventure/battle/BattleingPanel.h"
#include "adventure/battle/CombatFighters.h"
#include "adventure/battle/CombatMgr.h"
#include "adventure/battle/RunMap.h"
#include "adventure/magicians/WizardGuideRules.h"
#include "adventure/maps/AdventureRules.h"
#include "core/Saturating.h"
#include "core/TimeHelp.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "save/PlayerDataMgr.h"
#include "tables/TableFamilies.h"

namespace adventure {

using save::PlayerBattaleState;
using save::PlayerDataMgr;

// Rebuilds the view from the saved record in dependent steps: repair the record, find captain and
// level, settle the time away, then load HP and choose the scene from what the settlement left.
// Returns false if the record, the captain's row or a level row is missing, before the battle is
// added to CombatMgr.
bool BattleingPanel::ContinueBattle(std::int32_t map) {
    if (runMap) {
        runMap->OnInit(true);
        runMap->isAttack = true;
    }
    if (openingBanner) openingBanner->SetActive(false);
    mapId = map;
    save::AdventureSave* record = Record();
    if (!record) return false;
    const AdventureMap_Property* mapData = MapRow(map);
    save::CombatState& state = RepairRecord(*record, mapData ? mapData->maxLeveCount : 0);
    SetPlayerSkeleton(TowerRow(record->MateID[0]), map);
    if (!MagicianTowerData) {
        engine::log::Error("没有队长数据:{0}", record->MateID[0]);
        return false;
    }
    // If the level has no row, the row already held stays in use; the restore fails only when
    // there is none at all.
    if (const BattleLevelData_Property* row = LevelRow(map, record->cureLevel)) BattleLevelData_proper = row;
    if (!BattleLevelData_proper) {
        engine::log::Error("没有关卡数据:{0}_{1}", map, record->cureLevel);
        return false;
    }
    resumeRandom(state);
    // Needs the level row set above, and must precede InitHp, which loads the surplusHp left by
    // the settlement.
    ComputeOfflineCombat();
    if (player) {
        // Set before InitHp, which reaches the record through battle; without it the mates' shares
        // would be missing from the total and surplusHp would not be written back.
        player->battle = this;
        player->InitHp(magicianID, state.surplusHp);
    }
    CombatMgr::Instance()->AddBattleList(this);
    AddPropToBag();
    if (runMap && mapRow && mapRow->MapBgName && !mapRow->MapBgName->empty()) {
        // Each background covers five levels: levels 1 to 5 use page 0, level 12 gives 11 / 5 = 2.
        // Levels beyond the list keep its last entry, and the empty check above stops size() - 1
        // from wrapping.
        const std::size_t page = static_cast<std::size_t>(core::SubSat(record->cureLevel, 1) / 5);
        runMap->SetBgSpeite((*mapRow->MapBgName)[std::min(page, mapRow->MapBgName->size() - 1)]);
    }
    shownSecond_ = -1;
    refreshClock(true);
    setMonsterCount();
    if (battlePanel) battlePanel->SetLevelName(LevelName(map, record->cureLevel, true));

    const std::int32_t total = MonsterTotal();
    const std::int32_t b = BaseMonsterHp();
    // The order counts: Init needs battle to find the level row and decide between boss and little
    // monster, and InitHp_monster_2 needs that type to scale the base HP b.
    auto setUpMonster = [&] {
        if (!monster) return;
        monster->battle = this;
        monster->PlayIdleSkeleton();
        monster->Init(MagicianTowerData, map);
        monster->InitHp_monster_2(state.monsterSurplusHp, b);
    };
    // Tested before the captain's HP, so a captain who spent the last of it on the final monster
    // still wins.
    if (state.CurMonsterCount >= total) {
        if (monster) monster->BackToStart();
        PlayerVictory();
    } else if (state.surplusHp <= 0) {
        setUpMonster();
        if (monster) {
            // In a defeat a monster with HP left is shown at the fighting spot; otherwise it waits
            // at its start.
            if (state.monsterSurplusHp >= 1)
                monster->StandAtFight();
            else
                monster->BackToStart();
        }
        PlayerLose();
    } else if (state.monsterSurplusHp >= 1) {
        // Both sides still have HP, so the fight resumes with a new attack and a full attackTime
        // on the timer.
        if (player) player->PlayAttackSkeleton();
        state.playerState = PlayerBattaleState::attack;
        state.timer = attackTime;
        setUpMonster();
        if (monster) monster->StandAtFight();
    } else {
        // No monster is standing, so the captain goes back to walking, with a full WalkTime ahead.
        if (player) player->PlayWalkSkeleton();
        stopBackground(false);
        state.timer = WalkTime;
    }
    return true;
}

// Replays the absence in fixed steps on the saved state: the captain pays the attack cost, then
// the monster takes a flat hit. With a hit of 100, a monster of 250 HP falls on the third step,
// and the surplus 50 is not carried to the next one.
void BattleingPanel::ComputeOfflineCombat() {
    save::AdventureSave* record = Record();
    const BattleLevelData_Property* level = BattleLevelData_proper;
    if (!record || !level || !record->IsBattleing) return;
    save::CombatState& state = Battle(*record);
    if (state.surplusHp < 1) return;
    const save::DateTime now = PlayerDataMgr::Now();
    std::int64_t a = core::TimeHelp::DiffSecondByTwoDateTime(core::DateTime{record->OfflineTime.ticks},
                                                             core::DateTime{now.ticks}, 2147483647);
    // A shorter absence changes nothing, and OfflineTime is not stamped either.
    if (a < AppConst_Data::DataArray.AdventureOfflineLowerTime) return;
    std::int32_t coe = AppConst_Data::DataArray.attackComputeCoe;
    // Keeps the division below from meeting zero; Combat_Player::InitHp uses the same fallback.
    if (coe < 1) coe = 25;
    const save::HaveWizardGuideSave* captain = PlayerDataMgr::GetHaveWizardGuide(record->MateID[0]);
    // Only the captain's own power counts here, without the mates' shares, the random spread or
    // the worn items' bonus of a live hit. Power 5000 at a divisor of 25 hits for 200.
    const std::int32_t d = (captain ? GetConbatPower(*captain) : 0) / coe;
    // A step of less than a second would never use the time up.
    const std::int32_t step = std::max(AppConst_Data::DataArray.offlineAttackTime, 1);
    std::int32_t cost = level->EachAttackNeedPower;
    if (record->isPlayAd) cost *= AppConst_Data::DataArray.playAdConsumeCoe;
    const std::int32_t total = MonsterTotal();
    const std::int32_t b = BaseMonsterHp();
    const std::int32_t fallenBefore = state.CurMonsterCount;
    std::int32_t steps = 0;
    // A monster HP of 0 is allowed in: it means the next monster has yet to appear. Such a step
    // costs the captain HP and brings the monster, but lands no hit.
    while (state.CurMonsterCount < total && state.monsterSurplusHp >= 0 && state.surplusHp >= 1) {
        const std::int32_t hpBefore = state.surplusHp;
        const std::int32_t monsterBefore = state.monsterSurplusHp;
        const std::int32_t countBefore = state.CurMonsterCount;
        state.surplusHp -= cost;
        bool nextMonster = state.monsterSurplusHp == 0;
        if (state.monsterSurplusHp >= 1) {
            state.monsterSurplusHp -= d;
            if (state.monsterSurplusHp <= 0) {
                // Raised before the award, because ComputeMonsterAward judges the fallen monster
                // by the count minus one.
                state.CurMonsterCount += 1;
                // Keeps flyIn quiet while awards are only being recorded; left on, it would
                // silence the live battle too.
                settlingOffline_ = true;
                ComputeMonsterAward();
                settlingOffline_ = false;
                nextMonster = true;
            }
        }
        if (nextMonster) {
            // The count is now the index of the monster to come: with 5 little monsters, a count
            // of 5 brings the boss.
            const bool boss = state.CurMonsterCount >= level->LittleMonsterCount;
            state.monsterSurplusHp = boss ? 5 * b : b;
            if (monster) monster->SetMonsterType(boss ? MonsterType::boss : MonsterType::monster);
        }
        state.combatTime += static_cast<float>(step);
        // The last step may overrun the time left: 7 seconds in steps of 3 make three steps and
        // add 9 to combatTime.
        a -= step;
        ++steps;
        if (a <= 0) break;
        // A step that changes nothing would repeat until the time ran out: nothing more can happen.
        if (state.surplusHp == hpBefore && state.monsterSurplusHp == monsterBefore &&
            state.CurMonsterCount == countBefore) {
            state.combatTime += static_cast<float>(a);  // the clock still counts the whole absence
            break;
        }
    }
    // The last step can overdraw the HP. The clamp also matters for Combat_Player::InitHp, which
    // takes -1 as a request for full HP: an overdrawn -1 would bring the captain back whole.
    if (state.surplusHp < 0) state.surplusHp = 0;
    // Stamped, so that the next restore settles only the time after this one.
    record->SetOfflineTime(now);
    engine::log::Info("冒险离线结算: 地图{0} {1}步 击败{2}只 剩余血量{3}", mapId, steps,
                      state.CurMonsterCount - fallenBefore, state.surplusHp);
}

}  // namespace adventure
