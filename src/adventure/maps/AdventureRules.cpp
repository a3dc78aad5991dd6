// The adventure record's own rules (attempts, team slots, progress, training figures, texts).
#include "adventure/maps/AdventureRules.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "adventure/magicians/WizardGuideRules.h"
#include "core/Regenerations.h"
#include "core/Saturating.h"
#include "core/TimeHelp.h"
#include "engine/log/Log.h"
#include "save/PlayerDataMgr.h"
#include "tables/LanguageMgr.h"
#include "tables/TableFamilies.h"

namespace adventure {

using save::PlayerDataMgr;

std::int32_t MapOfMagician(std::int32_t magicianId) {
    return PlayerDataMgr::AdventureMapOf(magicianId);
}

// The sets live in a static table, so the returned reference stays valid. An id outside 1 to 4
// gets the empty set, so callers can loop over the result without checking.
const std::vector<std::int32_t>& MapMagicians(std::int32_t mapId) {
    static const std::vector<std::int32_t> kSets[5] = {{},
                                                       {10005, 10006, 10009},
                                                       {10007, 10008, 10010},
                                                       {10011, 10012, 10013, 10014},
                                                       {10015, 10016, 10017}};
    return mapId >= 1 && mapId <= 4 ? kSets[mapId] : kSets[0];
}

// The new state is stored in the record, so later calls return the same one and the reference can
// be written through.
save::CombatState& Battle(save::AdventureSave& save) {
    if (!save.CombatState) save.CombatState = save::CombatState::New();
    return *save.CombatState;
}

// Missing slots are filled with -1, and slots already there keep their values. The clamp is
// skipped for a level count of 0 or less, because std::clamp needs its lower bound not to exceed
// the upper one.
save::CombatState& RepairRecord(save::AdventureSave& save, std::int32_t maxLevelCount) {
    if (save.MateID.size() < 3) save.MateID.resize(3, -1);
    if (maxLevelCount > 0) save.cureLevel = std::clamp(save.cureLevel, 1, maxLevelCount);
    return Battle(save);
}

void InitCombatState(save::CombatState& state) {
    state.timer = -1;
    state.playerState = save::PlayerBattaleState::none;
    state.CurMonsterCount = 0;
    state.surplusHp = -1;
    state.monsterSurplusHp = -1;
    state.combatTime = 0;
    for (save::AwardType t : {save::AwardType::Jewel, save::AwardType::water, save::AwardType::fruit,
                              save::AwardType::exp, save::AwardType::gem})
        state.awardDic_new[t].count = 0;
}

void InitTraining(save::AdventureSave& save) {
    save.TrainRevene = 0;
    save.trainTotalTime = 0;
    save.isPlayAd = false;
}

// With a maximum of 5, a count of 5 or more stamps the current time, is set to 5 and drops to 4. A
// count of 3 drops to 2 and keeps the older stamp, so regeneration already under way is not lost.
// The count does not go below 0. The countdown is set in seconds from a table value in minutes.
void UseCambatCount(save::AdventureSave& save) {
    const std::int32_t max = AppConst_Data::DataArray.BattleMaxCount;
    if (save.curCanBattleCount >= max) {
        save.battleRegainTime = PlayerDataMgr::Now();
        save.curCanBattleCount = max;
    }
    if (save.curCanBattleCount > 0) save.curCanBattleCount -= 1;
    save.battleRegain_TimeDown = static_cast<float>(AppConst_Data::DataArray.AddBattleCountTime * 60);
}

// The interval is passed as the table holds it, without the factor of 60 that UseCambatCount
// applies.
void CheckCombatCount(save::AdventureSave& save) {
    core::CheckCombatCount(save, AppConst_Data::DataArray.AddBattleCountTime,
                           AppConst_Data::DataArray.BattleMaxCount);
}

// In a team slot, -1 is locked, 0 is open and empty, and a larger value is a magician's id. Owning
// n magicians of a map opens its first n slots. With two owned, {10005, -1, -1} becomes {10005, 0,
// -1}; a slot beyond the count is locked even if it held an id.
void ComputelockMagician() {
    auto* dic = PlayerDataMgr::GetAllMagicianTowerSave();
    if (!dic) return;
    auto owned = [](std::int32_t mapId) {
        std::int32_t n = 0;
        for (std::int32_t id : MapMagicians(mapId))
            if (PlayerDataMgr::GetHaveWizardGuide(id)) ++n;
        return n;
    };
    // Erasing goes over fixed keys, before the loop over the map, so no iterator in use is
    // invalidated.
    for (std::int32_t mapId : {1, 2, 3})
        if (dic->count(mapId) && owned(mapId) == 0) dic->erase(mapId);
    for (auto& [mapId, save] : *dic) {
        std::int32_t n = 0;
        // Key 5 is logged and leaves n at 0, as does any key outside 1 to 4, so all three slots of
        // such a record are locked.
        if (mapId == 5)
            engine::log::Error("待处理");
        else if (mapId >= 1 && mapId <= 4)
            n = owned(mapId);
        if (save.MateID.size() < 3) save.MateID.resize(3, -1);
        for (std::int32_t i = 0; i < 3; ++i) {
            std::int32_t& slot = save.MateID[static_cast<std::size_t>(i)];
            if (n < i + 1)
                slot = -1;
            else if (slot < 0)
                slot = 0;
        }
    }
}

// Level 1 gives 0, level 16 gives 15 / 45 = 33 and level 46 gives 100. The result is not clamped.
std::int32_t ProgressPercent(std::int32_t battleLevel) {
    const float p = static_cast<float>(core::SubSat(battleLevel, 1)) / 45.0f * 100.0f;
    return static_cast<std::int32_t>(std::nearbyint(p));
}

namespace {
// Ids below 1 are the locked and empty slot values; they count as 0 without a lookup, as does a
// magician the player does not own.
std::int32_t shownPower(std::int32_t id) {
    const save::HaveWizardGuideSave* m = id >= 1 ? PlayerDataMgr::GetHaveWizardGuide(id) : nullptr;
    return m ? GetConbatPower(*m) : 0;
}
}  // namespace

// Slot 0 is the captain and counts in full; slots 1 and 2 count by share, and later slots are
// ignored. At a share of 50 percent, a captain of 1000 and a mate of 501 give 1000 + 250 = 1250.
// The clamp comes before the cast because converting a float outside the integer's range is
// undefined.
std::int32_t TeamPower(const save::AdventureSave& save) {
    if (save.MateID.empty()) return 0;
    std::int32_t power = shownPower(save.MateID[0]);
    const float share = AppConst_Data::DataArray.AdventureMateProwerProb / 100.0f;
    for (std::size_t i = 1; i < save.MateID.size() && i < 3; ++i)
        if (save.MateID[i] >= 1)
            power = core::AddSat(
                power, static_cast<std::int32_t>(std::clamp(
                           share * static_cast<float>(shownPower(save.MateID[i])), -2.0e9f, 2.0e9f)));
    return power;
}

std::int32_t TrainTime(std::int32_t upNeedExp) {
    return AppConst_Data::DataArray.TrainBaseTime + AppConst_Data::DataArray.AddOneExpNeedTime * upNeedExp;
}

// Started fractions round up before the base price is added. At 2 jewels a minute and a base of 5,
// 90 seconds cost 3 + 5 = 8 and 91 seconds cost 4 + 5 = 9.
std::int32_t FinishEarlyPrice(float remaining) {
    return static_cast<std::int32_t>(
               std::ceil(remaining / 60.0f * AppConst_Data::DataArray.OneMinNeedJewel)) +
           AppConst_Data::DataArray.TrainBaseJewelCount;
}

// Hours are not wrapped into days: 90061 seconds read "25:01:01".
std::string TimeText(std::int64_t t) {
    if (t <= 0) return "00:00:00";
    return fmt::format("{:02}:{:02}:{:02}", t / 3600, (t / 60) % 60, t % 60);
}

// Negative input shows as "00:00", and 3725 seconds read "62:05".
std::string ClockText(std::int32_t s) {
    if (s < 0) s = 0;
    return fmt::format("{:02}:{:02}", s / 60, s % 60);
}

// The first row with this map and level supplies the name. Without one the name part is empty, but
// the place and the difficulty are still written.
std::string LevelName(std::int32_t mapId, std::int32_t level, bool full) {
    const BattleLevelData_Property* row = nullptr;
    for (const auto& r : BattleLevelData_Data::DataArray)
        if (r.ID == mapId && r.Level == level) {
            row = &r;
            break;
        }
    // Places run from 1 to 5 in each group: level 5 is place 5, level 6 is place 1 and level 10 is
    // place 5 again.
    const std::int32_t place = level % 5 == 0 ? 5 : level % 5;
    std::string name =
        fmt::format("{0} {1}", row ? LanguageMgr::GetTranstion(row->levelName) : std::string{}, place);
    if (!full) return name;
    // Difficulty changes every 15 levels, so level 15 still has the first label and level 16 takes
    // the second.
    if (level <= 15)
        name += " - <color=#FFFFFF>" + LanguageMgr::GetTranstion(101, 17) + "</color>";
    else if (level <= 30)
        name += " - <color=#F0B355>" + LanguageMgr::GetTranstion(101, 16) + "</color>";
    else
        name += " - <color=#EF7A52>" + LanguageMgr::GetTranstion(101, 15) + "</color>";
    return name;
}

// The interface draws colour tags in #RRGGBB form only: named colours are spelled out and size tags dropped
// (their text kept), so the card's texts read as written without showing their markup.
std::string DisplayText(std::string s) {
    // The search resumes behind the inserted text, so a replacement that contained the searched
    // text could not loop forever.
    auto replaceAll = [&s](std::string_view from, std::string_view to) {
        for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
            s.replace(at, from.size(), to);
    };
    replaceAll("<color=white>", "<color=#FFFFFF>");
    // Erasing pulls the rest of the text to `at`, so the search goes on from the same place and
    // finds adjacent tags. A tag without a closing bracket ends the loop and stays in the text.
    for (std::size_t at = s.find("<size="); at != std::string::npos; at = s.find("<size=", at)) {
        const std::size_t close = s.find('>', at);
        if (close == std::string::npos) break;
        s.erase(at, close - at + 1);
    }
    replaceAll("</size>", "");
    return s;
}

}  // namespace adventure
