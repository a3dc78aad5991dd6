// The access point's tutorial progress and owned magicians: gaining, teams, experience and stars.
#include <algorithm>

#include "core/Saturating.h"
#include "engine/log/Log.h"
#include "save/HookCalls.h"
#include "save/PlayerDataMgr.h"

namespace save {
namespace {

using hookcalls::call;

// For hooks whose answer is needed: an empty hook yields the fallback. Naming R at the call fixes
// the result type whatever the fallback literal is.
template <class R, class F, class... A>
R callOr(R fallback, const F& f, A&&... a) {
    return f ? f(std::forward<A>(a)...) : fallback;
}

// One level's increments and the refreshed combat power.
void levelUp(HaveWizardGuideSave& m) {
    auto& rules = PlayerDataMgr::Hooks().magician;
    // Raised first, so both rules see the new level, and combat power is computed last, from what
    // UpgradeLevel left in the record. At the integer maximum the level stays put.
    m.level = core::IncSat(m.level);
    call(rules.UpgradeLevel, m, false);
    call(rules.ComputeConbatPower, m);
}

}  // namespace

// No loaded save reads as Guide_Null, the same value IsSaveAllowed takes for a finished tutorial.
GuideStep PlayerDataMgr::GetNowGuidePro() {
    if (!g_playerData) return GuideStep::Guide_Null;
    return g_playerData->NoviceGuide.GuideProgres;
}

// Changes memory only, and is dropped silently when no save is loaded.
void PlayerDataMgr::SetNowGuidePro(GuideStep step) {
    if (g_playerData) g_playerData->NoviceGuide.GuideProgres = step;
}

NoviceGuideSave* PlayerDataMgr::GetNowGuideSave() {
    return g_playerData ? &g_playerData->NoviceGuide : nullptr;
}

// Null means either no save or a magician not owned. Uses find, so asking never adds a record.
HaveWizardGuideSave* PlayerDataMgr::GetHaveWizardGuide(std::int32_t id) {
    if (!g_playerData) return nullptr;
    auto& dic = g_playerData->haveWizardGuideDic;
    auto it = dic.find(id);
    return it == dic.end() ? nullptr : &it->second;
}

Dict<std::int32_t, HaveWizardGuideSave>* PlayerDataMgr::GetHaveWizardGuideDic() {
    return g_playerData ? &g_playerData->haveWizardGuideDic : nullptr;
}

namespace {
// Shared by the totals below. An unset rule counts 0 for each magician, and the sum stops at the
// integer limit instead of wrapping round.
template <class Get>
std::int32_t sumOverMagicians(const Get& get) {
    auto* dic = PlayerDataMgr::GetHaveWizardGuideDic();
    if (!dic) {
        engine::log::Error("未找到巫师信息");
        return 0;
    }
    std::int32_t sum = 0;
    for (auto& [id, m] : *dic) sum = core::AddSat(sum, callOr<std::int32_t>(0, get, m));
    return sum;
}
}  // namespace

std::int32_t PlayerDataMgr::GetAllMagicianAttackMagic() {
    return sumOverMagicians(Hooks().magician.GetAttackMagic);
}
std::int32_t PlayerDataMgr::GetAllMagicianDefenseMagic() {
    return sumOverMagicians(Hooks().magician.GetDefenseMagic);
}
std::int32_t PlayerDataMgr::GetAllMagicianLifeMagic() {
    return sumOverMagicians(Hooks().magician.GetLifeMagic);
}
std::int32_t PlayerDataMgr::GetAllMagicianBlessingMagic() {
    return sumOverMagicians(Hooks().magician.GetBlessingMagic);
}

std::int32_t PlayerDataMgr::GetAllMagicianConbatPower() {
    // Tested here as well as in the sum, so that without a save the result is 0 and the course
    // bonus is not returned on its own.
    if (!GetHaveWizardGuideDic()) {
        engine::log::Error("未找到巫师信息");
        return 0;
    }
    // The course bonus is added once to the total, not once per magician.
    return sumOverMagicians(Hooks().magician.GetConbatPower) +
           callOr<std::int32_t>(0, Hooks().CourseSkillMagicValueBonus);
}

// Differs from the classroom variant only in the flag and the place, and both of those reach
// nothing but the animation hook; what is gained is the same.
void PlayerDataMgr::AddWizarGuide_toPromote(std::int32_t oldID, std::int32_t newId, std::int32_t promoteID) {
    addWizarGuide(oldID, newId, promoteID, true);
}

void PlayerDataMgr::AddWizarGuide_toClassRoom(std::int32_t oldID, std::int32_t newId, std::int32_t roomID) {
    addWizarGuide(oldID, newId, roomID, false);
}

void PlayerDataMgr::giveAdventureUnlockAction() {
    // The action looks up ShowAdventureUnlock when it runs, not when it is handed over, so a hook
    // installed in between is still used.
    call(Hooks().SetAdventureUnlockAction, std::function<void()>([] { call(Hooks().ShowAdventureUnlock); }));
}

// A magician already owned only raises its count; a new one gets a record, a place in its
// adventure team and the unlock hooks. Both ways end in one experience gain.
void PlayerDataMgr::addWizarGuide(std::int32_t oldID, std::int32_t newId, std::int32_t place,
                                  bool fromPromotion) {
    if (!g_playerData) return;
    auto& h = Hooks();
    if (HaveWizardGuideSave* owned = GetHaveWizardGuide(newId)) {
        owned->NumCount = core::IncSat(owned->NumCount);
        if (newId == 10005 && !callOr(false, h.IsMagicianTowerPanelOpen)) giveAdventureUnlockAction();
    } else {
        // Filled in completely before it enters the dictionary, so the Create hook works on a
        // record the save does not hold yet.
        HaveWizardGuideSave record;
        record.id = newId;
        call(h.magician.Create, newId, record);
        // Has to come before the experience step at the end, which finds the magician by id and
        // would do nothing without this record.
        g_playerData->haveWizardGuideDic[newId] = std::move(record);
        call(h.PlayPromoteSkeleton, oldID, newId, place, fromPromotion);
        AddMagicianTower(newId);
        if (newId == 10005) giveAdventureUnlockAction();
        call(h.UnlockAvatar, AvatarType::AP_Wizard, newId, -1);
        call(h.RecZeriviziRender);
    }
    AddWuzarGuideExp(newId);
}

// 0 means the magician belongs to no adventure map. The ids do not run in unbroken blocks: 10009
// is on map 1 although 10007 and 10008 are on map 2.
std::int32_t PlayerDataMgr::AdventureMapOf(std::int32_t id) {
    switch (id) {
        case 10005:
        case 10006:
        case 10009:
            return 1;
        case 10007:
        case 10008:
        case 10010:
            return 2;
        case 10011:
        case 10012:
        case 10013:
        case 10014:
            return 3;
        case 10015:
        case 10016:
        case 10017:
            return 4;
        default:
            return 0;
    }
}

void PlayerDataMgr::AddMagicianTower(std::int32_t id) {
    if (!g_playerData) return;
    const std::int32_t map = AdventureMapOf(id);
    if (map == 0) return;
    auto& dic = g_playerData->WizardAdventureSaveDic;
    auto it = dic.find(map);
    // The map's team is created when its first magician arrives.
    if (it == dic.end())
        it = dic.emplace(map, AdventureSave::New(map, Tables().BattleMaxCount(), Now())).first;
    AdventureSave& team = it->second;
    // Pads a short list with -1 so the three slots below can be indexed.
    if (team.MateID.size() < 3) team.MateID.resize(3, -1);
    // Only the first slot receives the magician; later arrivals just turn a further slot from -1
    // to 0. From {-1, -1, -1}, gaining 10005, 10006 and 10009 gives {10005, -1, -1}, {10005, 0,
    // -1} and {10005, 0, 0}. A fourth changes nothing.
    if (team.MateID[0] < 1) {
        team.MateID[0] = id;
        team.TrainMagicianID = id;
    } else if (team.MateID[1] < 0) {
        team.MateID[1] = 0;
    } else if (team.MateID[2] < 0) {
        team.MateID[2] = 0;
    }
}

// Answers only whether the table has such a row. The experience methods pass the star level as the
// second key.
bool PlayerDataMgr::GetMagicianLevelData(std::int32_t id, std::int32_t level) {
    return Tables().HasMagicianRow(id, level);
}

// The gain for receiving a magician once. At the level cap it returns before the hooks, so no
// experience event is raised.
void PlayerDataMgr::AddWuzarGuideExp(std::int32_t id) {
    HaveWizardGuideSave* m = GetHaveWizardGuide(id);
    if (!m) return;
    if (!GetMagicianLevelData(id, m->StarLevel)) {
        engine::log::Error("Magician_Property 获取数据有误");
        return;
    }
    if (m->level >= m->maxLevel) return;
    // A saved bonus of NaN gains nothing, one past any table's reach a bounded amount.
    const float gain = 1.0f + g_playerData->skillBonusCount.MagicianExpProb / 100.0f;
    // The fraction is cut off: a bonus of 50 gives 1.5 and counts as 1, a bonus of 100 counts as
    // 2. NaN fails the comparison and gives 0, and the upper bound keeps the cast within integer
    // range.
    m->curExp = core::AddSat(m->curExp, gain > 0.0f ? static_cast<std::int32_t>(std::min(gain, 1e6f)) : 0);
    // One level at most per gain; anything left over waits in curExp for the next one.
    if (m->upNeedExp > 0 && m->curExp >= m->upNeedExp) {
        m->curExp -= m->upNeedExp;
        levelUp(*m);
        call(Hooks().RecZeriviziRender);
    }
    call(Hooks().AddMagicianExpEvent);
    call(Hooks().ComputeMagicianUpStar, id);
}

namespace {
// Lets the two callers treat the same outcome differently: AddMagicianExp_diff counts AtCap as
// success, while AddMagicianExp raises its events for Applied alone.
enum class ExpResult { NotOwned, NoRow, AtCap, Applied };

// The shared loop of both experience operations.
ExpResult addExperience(std::int32_t id, std::int32_t exp, bool monsterCheck) {
    HaveWizardGuideSave* m = PlayerDataMgr::GetHaveWizardGuide(id);
    if (!m) return ExpResult::NotOwned;
    if (!PlayerDataMgr::GetMagicianLevelData(id, m->StarLevel)) {
        engine::log::Error("Magician_Property 获取数据有误");
        return ExpResult::NoRow;
    }
    if (m->level >= m->maxLevel) return ExpResult::AtCap;
    // An exp of 0 is valid and still runs the loop on what is already held; UpWuzarGuideStarLevel
    // relies on this.
    m->curExp = core::AddSat(m->curExp, exp);
    // An experience need of 0 or less would never stop the loop.
    while (m->upNeedExp > 0 && m->curExp >= m->upNeedExp) {
        m->curExp -= m->upNeedExp;
        m->level = core::IncSat(m->level);
        // Reaching the cap discards the rest, which also ends the loop, since 0 is below any
        // positive need.
        if (m->level >= m->maxLevel) m->curExp = 0;
        auto& rules = PlayerDataMgr::Hooks().magician;
        call(rules.UpgradeLevel, *m, false);
        call(rules.ComputeConbatPower, *m);
        if (monsterCheck) call(PlayerDataMgr::Hooks().RecZeriviziRender);
    }
    return ExpResult::Applied;
}
}  // namespace

void PlayerDataMgr::AddMagicianExp(std::int32_t id, std::int32_t exp) {
    if (addExperience(id, exp, true) != ExpResult::Applied) return;
    call(Hooks().AddMagicianExpEvent);
    call(Hooks().ComputeMagicianUpStar, id);
}

// With isInvoke false the levels are applied without the render and star hooks. False is returned
// only for a magician not owned or without a table row.
bool PlayerDataMgr::AddMagicianExp_diff(std::int32_t id, std::int32_t exp, bool isInvoke) {
    const ExpResult r = addExperience(id, exp, isInvoke);
    if (r == ExpResult::NotOwned || r == ExpResult::NoRow) return false;
    if (r == ExpResult::Applied && isInvoke) call(Hooks().ComputeMagicianUpStar, id);
    return true;
}

void PlayerDataMgr::UpWuzarGuideStarLevel(std::int32_t id, std::int32_t chapterID) {
    HaveWizardGuideSave* m = GetHaveWizardGuide(id);
    if (!m) return;
    call(Hooks().magician.UpStartLevel, *m);
    // Adds nothing, but checks the experience already held against the level cap and need as the
    // star hook left them, so waiting levels are taken now.
    AddMagicianExp(id, 0);
    call(Hooks().ComputeMagicianUpStar, -1);
    call(Hooks().RecZeriviziRender);
}

}  // namespace save
