// The battle view's states: start, walk, appearance, attacks, falls, victory, defeat, revive and leaving.
#include "adventure/battle/BattleingPanel.h"

#include <fmt/format.h>

#include <limits>

#include "adventure/battle/BattlePanel.h"
#include "adventure/battle/CombatFighters.h"
#include "adventure/battle/CombatMgr.h"
#include "adventure/battle/Combat_AwardAnimat.h"
#include "adventure/battle/Combat_AwardPanel.h"
#include "adventure/battle/Combat_Bag.h"
#include "adventure/battle/Combat_BattleStartAnimae.h"
#include "adventure/battle/RunMap.h"
#include "adventure/maps/AdventureRules.h"
#include "core/TimeHelp.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Value.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "save/PlayerDataMgr.h"
#include "tables/TableFamilies.h"

namespace adventure {

using save::PlayerBattaleState;
using save::PlayerDataMgr;

namespace {
// Far more words than a battle of any length draws; a saved place past it is refused.
constexpr std::int64_t kMaxResumedDraws = 10'000'000;
}  // namespace

// Returns the first row that matches both map and level, or null. With a null row MonsterTotal and
// BaseMonsterHp give 0 and the follow-up of a hit does nothing.
const BattleLevelData_Property* LevelRow(std::int32_t mapId, std::int32_t level) {
    for (const auto& row : BattleLevelData_Data::DataArray)
        if (row.ID == mapId && row.Level == level) return &row;
    return nullptr;
}

// Matches on ChapterID, not on a row id. Null is allowed: the revive then leaves the background as
// it is.
const AdventureMap_Property* MapRow(std::int32_t mapId) {
    for (const auto& row : AdventureMap_Data::DataArray)
        if (row.ChapterID == mapId) return &row;
    return nullptr;
}

// Looks the record up on every call, so callers hold no pointer across frames. It is null before
// player data is loaded, and the battle steps return early on that.
save::AdventureSave* BattleingPanel::Record() const {
    return PlayerDataMgr::g_playerData ? PlayerDataMgr::GetMagicianTowerSave(mapId) : nullptr;
}

save::CombatState* BattleingPanel::State() const {
    save::AdventureSave* record = Record();
    return record ? &Battle(*record) : nullptr;
}

// Draws must go through this method rather than random_.p, or the saved place falls behind. A
// generator given by SetRandom is kept and merely wrapped. The owner is set on each call because
// copying a view leaves the copy's wrapper without one.
core::IRandom& BattleingPanel::Random() {
    if (!random_.p)
        random_.p = std::make_unique<core::MtRandom>(
            static_cast<std::uint32_t>(core::Rand().Range(0, std::numeric_limits<int>::max())));
    recorded_.owner_ = this;
    return recorded_;
}

int BattleingPanel::RecordedRandom::Range(int min, int max) {
    // The draw comes first, so that the place written afterwards already counts it.
    const int r = owner_->random_.p->Range(min, max);
    owner_->recordRandomPlace();
    return r;
}

float BattleingPanel::RecordedRandom::Range(float min, float max) {
    const float r = owner_->random_.p->Range(min, max);
    owner_->recordRandomPlace();
    return r;
}

void BattleingPanel::recordRandomPlace() {
    // Only a core::MtRandom has a place to save; with another generator the record stays
    // untouched.
    const auto* seeded = dynamic_cast<const core::MtRandom*>(random_.p.get());
    save::CombatState* state = seeded ? State() : nullptr;
    if (!state) return;
    const core::RandomPlace place = seeded->Place();
    state->randomSeed = place.seed;
    state->randomDraws = static_cast<std::int64_t>(place.draws);
}

// Replaces the view's generator by one put back at the saved seed and draw count. When the saved
// values are refused, random_.p stays as it was, and if it is empty the next call of Random()
// seeds a new one.
void BattleingPanel::resumeRandom(const save::CombatState& state) {
    // A record from before the place was kept (or of a scripted test generator) goes on with whatever
    // generator the view has.
    if (state.randomSeed < 0 || state.randomSeed > std::numeric_limits<std::uint32_t>::max() ||
        state.randomDraws < 0)
        return;
    // A place no battle reaches (a damaged or hand-made file) would take the twister minutes to wind on to.
    if (state.randomDraws > kMaxResumedDraws) {
        engine::log::Error("battle generator place {} is past any battle's draws: drawing afresh",
                           state.randomDraws);
        return;
    }
    auto resumed = std::make_unique<core::MtRandom>();
    resumed->Resume(
        {static_cast<std::uint32_t>(state.randomSeed), static_cast<std::uint64_t>(state.randomDraws)});
    random_.p = std::move(resumed);
}

// Each current value serves as its own default, so a prefab that leaves a field out keeps the
// value set in the header. The attackTime read here lasts only until SetPlayerSkeleton chooses one
// for the captain.
void BattleingPanel::ReadFields(const engine::Value& fields) {
    WalkTime = fields.GetFloat("WalkTime", WalkTime);
    attackTime = fields.GetFloat("attackTime", attackTime);
    appearMonterTime = fields.GetFloat("appearMonterTime", appearMonterTime);
    monsterDeathTime = fields.GetFloat("monsterDeathTime", monsterDeathTime);
}

void BattleingPanel::Awake() {
    if (confirmBox) confirmBox->SetActive(false);
    if (bag) bag->SetActive(false);
    // Takes the monster's placed position as its start position.
    if (monster) monster->startX = monster->posX;
}

void BattleingPanel::OnEnable() {
    save::CombatState* state = State();
    // A finished battle keeps its award panel when the view is switched off and on again; in other
    // states a leftover panel is hidden.
    if (awardPanel && (!state || state->playerState != PlayerBattaleState::over)) awardPanel->Hide();
    if (confirmBox) confirmBox->SetActive(false);
    if (startBanner) startBanner->OnHild();
    if (awardAnimat) awardAnimat->OnHild();
}

std::int32_t BattleingPanel::MonsterTotal() const {
    return BattleLevelData_proper
               ? BattleLevelData_proper->LittleMonsterCount + BattleLevelData_proper->BossCount
               : 0;
}

// Splits the level's total health into equal shares, with a boss counting as five. A total of 1000
// with 5 little monsters and 1 boss gives 1000 / (5 + 5) = 100. Integer division drops the
// remainder, and a level without monsters gives 0.
std::int32_t BattleingPanel::BaseMonsterHp() const {
    if (!BattleLevelData_proper) return 0;
    const std::int32_t divisor =
        BattleLevelData_proper->LittleMonsterCount + 5 * BattleLevelData_proper->BossCount;
    return divisor == 0 ? 0 : BattleLevelData_proper->TotalHp / divisor;
}

void BattleingPanel::stopBackground(bool stop) {
    // The flag is named for attacks, but it is also set during the opening and after a victory or
    // defeat.
    if (runMap) runMap->isAttack = stop;
}

// Binds the view to a map and captain and must run before OnBeginBattle, which uses the mapId and
// magicianID set here. A null row gives captain id 0 and leaves attackTime at 1.3.
void BattleingPanel::SetPlayerSkeleton(const MagicianTowerSave_Property* row, std::int32_t map) {
    mapId = map;
    MagicianTowerData = row;
    magicianID = row ? row->ID : 0;
    mapRow = MapRow(map);
    if (player) {
        player->battle = this;
        player->Init(row);
        player->PlayIdleSkeleton();
    }
    attackTime = 1.3f;
    // attackTime is the number of seconds between attacks, so a larger attackSpeed means slower
    // attacks. A positive value in the table wins over the list by id below, and an id not in that
    // list takes the row's minSpeed.
    if (row && row->attackSpeed > 0) {
        attackTime = row->attackSpeed;
    } else {
        switch (magicianID) {
            case 10005:
            case 10014:
                attackTime = 2.0f;
                break;
            case 10008:
                attackTime = 1.8f;
                break;
            case 10009:
                attackTime = 2.5f;
                break;
            case 10011:
                attackTime = 1.33f;
                break;
            case 10012:
                attackTime = 2.33f;
                break;
            case 10016:
                attackTime = 2.7f;
                break;
            case 10006:
            case 10007:
            case 10010:
            case 10013:
            case 10015:
            case 10017:
                attackTime = 1.5f;
                break;
            default:
                if (row) attackTime = row->minSpeed;
                break;
        }
    }
}

void BattleingPanel::setMonsterCount() {
    const save::CombatState* state = State();
    monsterCountString = fmt::format("{0}/{1}", state ? state->CurMonsterCount : 0, MonsterTotal());
    if (monsterCountText) monsterCountText->SetText(monsterCountString);
}

// Resets the record for a new battle and sets up both sides. The level row has to be found before
// the monster count and monster health are worked out, since both derive from it. Without a record
// nothing starts.
void BattleingPanel::OnBeginBattle(std::int32_t level) {
    save::AdventureSave* record = Record();
    if (!record) return;
    for (Combat_SkillEff* e : {normalEff, bigEff})
        if (e) e->gameObject().SetActive(false);
    if (battlePanel) battlePanel->SetExpObjAcive(false);
    record->SetOfflineTime(PlayerDataMgr::Now());
    save::CombatState& state = Battle(*record);
    // The state is reset before the generator's place is written, so the place belongs to the new
    // battle.
    InitCombatState(state);
    Random();  // a fresh battle records its generator's place before its first draw
    recordRandomPlace();
    state.playerState = PlayerBattaleState::start;
    record->cureLevel = level;
    // Clears the mark that PlayAdOverContiue sets when a lost battle is revived.
    record->isPlayAd = false;
    // Pads the team to three slots, so {10005} becomes {10005, -1, -1}. The next line reads slot 0
    // and would go out of bounds on an empty list.
    if (record->MateID.size() < 3) record->MateID.resize(3, -1);
    MagicianTowerData = TowerRow(record->MateID[0]);
    if (player) player->PlayIdleSkeleton();
    bagCountString = "0";
    if (bagCountText) bagCountText->SetText(bagCountString);
    CombatMgr::Instance()->AddBattleList(this);
    BattleLevelData_proper = LevelRow(record->chapterID, level);
    if (monster) {
        monster->battle = this;
        monster->BackToStart();
    }
    UseCambatCount(*record);
    setMonsterCount();
    // No clock value equals -1, so the second last shown by an earlier battle cannot suppress an
    // update.
    shownSecond_ = -1;
    refreshClock(true);
    if (player) {
        player->battle = this;
        player->InitHp(magicianID, -1);
    }
    if (monster) monster->InitHp_monster(BaseMonsterHp());
    if (startBanner && gameObject().activeInHierarchy()) {
        startBanner->OnHild();
        startBanner->OnShow(false);
    }
    engine::log::Info("冒险战斗开始: 地图{0} 关卡{1} 队伍血量{2}", mapId, level, state.surplusHp);
    // An inactive view skips the opening, and this method then leaves the battle in the start
    // state.
    if (gameObject().activeInHierarchy()) StartCoroutine(opening());
}

// Holds the battle in the start state while the opening banner shows, then sets it walking.
engine::Routine BattleingPanel::opening() {
    save::CombatState* state = State();
    if (!state || state->playerState != PlayerBattaleState::start) co_return;
    stopBackground(true);
    if (openingBanner) openingBanner->SetActive(true);
    co_await engine::WaitForSeconds(openingWait);
    // The battle may have been left or changed during the wait, so the state is fetched and
    // checked again instead of using the old pointer.
    state = State();
    if (!state || state->playerState != PlayerBattaleState::start) co_return;
    state->playerState = PlayerBattaleState::walk;
    state->timer = WalkTime;
    stopBackground(false);
    if (player) player->PlayWalkSkeleton();
    if (openingBanner) openingBanner->SetActive(false);
}

void BattleingPanel::refreshClock(bool force) {
    const save::CombatState* state = State();
    const std::int32_t s = state ? static_cast<std::int32_t>(state->combatTime) : 0;
    // The text is rebuilt only when the whole second changes: 75.2 and 75.9 both count as 75.
    if (!force && s == shownSecond_) return;
    shownSecond_ = s;
    clockString = ClockText(s);
    if (clockText) clockText->SetText(clockString);
}

// Counts the state timer down and the battle clock up each frame. Apart from the end of an
// appearance, it does not act on the timer; the driver calls the state steps. A battle that is
// over changes neither value, so its final time stays.
void BattleingPanel::Update() {
    save::CombatState* state = State();
    if (!state || state->playerState == PlayerBattaleState::over) return;
    const float dt = static_cast<float>(engine::Time::deltaTime());
    state->timer -= dt;
    if (runMap) runMap->LoopMoveBG();
    // The monster's own AppearMonter is called each frame of this state until it returns true, so
    // the appearance ends with that and not with the timer.
    if (state->playerState == PlayerBattaleState::AppearMonter && monster && monster->AppearMonter()) {
        state->playerState = PlayerBattaleState::attack;
        // With no time left on the timer, the first attack need not wait for a full attackTime.
        state->timer = 0;
        if (player) player->PlayIdleSkeleton();
        stopBackground(true);
    }
    state->combatTime += dt;
    refreshClock(false);
}

// Brings in the next monster: back to the start position, set up for this map, then given its
// health. The state changes even when the view has no monster part.
void BattleingPanel::AppearMonter() {
    save::CombatState* state = State();
    if (!state) return;
    state->playerState = PlayerBattaleState::AppearMonter;
    state->timer = appearMonterTime;
    if (!monster) return;
    monster->battle = this;
    monster->BackToStart();
    if (monster->Init(MagicianTowerData, mapId) == MonsterType::boss) {
        if (bossBanner) bossBanner->SetActive(true);
        if (startBanner && gameObject().activeInHierarchy()) startBanner->OnShow(true);
    }
    // The base share is passed for a boss as well; the factor of five is not applied here.
    monster->InitHp_monster(BaseMonsterHp());
    monster->PlayIdleSkeleton();
}

void BattleingPanel::PlayerAttack() {
    save::CombatState* state = State();
    if (!state) return;
    // Sets the pause before the next attack. The damage is not dealt here but in MonsterHit.
    state->timer = attackTime;
    if (player) player->PlayAttackSkeleton();
}

// Sends the team walking again, with the background moving and a full WalkTime on the timer.
void BattleingPanel::GoToNextMonster() {
    save::CombatState* state = State();
    if (!state) return;
    state->playerState = PlayerBattaleState::walk;
    state->timer = WalkTime;
    if (player) player->PlayWalkSkeleton();
    stopBackground(false);
}

void BattleingPanel::SetPlayerWalk() {
    if (player) player->PlayWalkSkeleton();
    stopBackground(true);
}

bool BattleingPanel::GetPlayerBigAttack() const {
    return player && player->isPlayBigSkill;
}

// Plays the effect, works out the damage, takes it from the monster and then settles the result.
// The order matters, because the follow-up reads the monster's health after the damage.
void BattleingPanel::MonsterHit(std::int32_t hit) {
    save::AdventureSave* record = Record();
    const bool big = GetPlayerBigAttack();
    float f = 1.0f;
    // A copy of the mate ids, empty when there is no record, so the effects can still be called.
    const std::vector<std::int32_t> ids = record ? record->MateID : std::vector<std::int32_t>{};
    if (!big) {
        if (normalEff) {
            normalEff->battle = this;
            normalEff->Init(MagicianTowerData);
            normalEff->playEffSkeleton(ids);
        }
    } else if (magicianID != 10008 && bigEff) {
        bigEff->battle = this;
        bigEff->Init(MagicianTowerData);
        // The effect's result decides the bonus: true raises an ultimate's damage by a fifth.
        // Captain 10008 skips this effect and so never gets the bonus.
        if (bigEff->playEffSkeleton(ids)) f = 1.2f;
    }
    if (monster) monster->PlayHitSkeleton();
    // Only an ultimate is scaled. A hit of 100 with a multiplier of 2.5 deals 250, or 300 with the
    // bonus; a fraction is cut off. Without the captain's row the hit stays unscaled.
    if (big && MagicianTowerData)
        hit = static_cast<std::int32_t>(f *
                                        (MagicianTowerData->ultimateSkillHarmMult * static_cast<float>(hit)));
    if (monster) monster->BuckleBlood(hit);
    monsterHitFollowUp();
}

// Settles a hit for both sides. The team's health is also its fuel: each hit costs
// EachAttackNeedPower, whether or not the monster falls. Both healths are copied into the record
// before the outcome is chosen, so the saved battle matches the fighters.
void BattleingPanel::monsterHitFollowUp() {
    save::AdventureSave* record = Record();
    if (!BattleLevelData_proper || !record || !player || !monster) return;
    save::CombatState& state = Battle(*record);
    player->BuckleBlood(BattleLevelData_proper->EachAttackNeedPower);
    state.monsterSurplusHp = monster->curHP;
    state.surplusHp = player->curHP;
    const std::int32_t total = MonsterTotal();
    // While the team has health left, the battle goes on. Below this block the team is spent, and
    // the outcome depends on whether this monster fell and whether it was the last.
    if (state.surplusHp > 0) {
        if (state.monsterSurplusHp <= 0) {
            monsterDid();
            if (magicianID == 10017) player->PlayIdleSkeleton();
        }
        return;
    }
    if (state.monsterSurplusHp > 0) {
        // The count does not include the monster that just fell. With 10 in total, 9 + 1 wins,
        // while a count of 4 goes to the branch below and loses.
        PlayerLose();
    } else if (state.CurMonsterCount + 1 >= total) {
        // The last monster fell with the last of the team's health: a win.
        state.CurMonsterCount += 1;
        engine::log::Info("冒险怪物倒下: 地图{0} 第{1}/{2}只", mapId, state.CurMonsterCount, total);
        ComputeMonsterAward();
        PlayerVictory();
    } else {
        state.timer = WalkTime;
        state.CurMonsterCount += 1;
        // The fallen monster still counts and pays its drops before the defeat. A saved health of
        // 0 makes a later revive walk to the next monster instead of attacking this one.
        state.monsterSurplusHp = 0;
        monster->BackToStart();
        engine::log::Info("冒险怪物倒下: 地图{0} 第{1}/{2}只", mapId, state.CurMonsterCount, total);
        ComputeMonsterAward();
        PlayerLose();
    }
}

// Counts a monster that fell while the team still has health, pays its drops, and after a pause
// either ends the battle or moves it on.
void BattleingPanel::monsterDid() {
    save::CombatState* state = State();
    if (!state) return;
    state->timer = WalkTime;
    state->CurMonsterCount += 1;
    state->monsterSurplusHp = 0;
    if (monster) monster->BackToStart();
    setMonsterCount();
    engine::log::Info("冒险怪物倒下: 地图{0} 第{1}/{2}只", mapId, state->CurMonsterCount, MonsterTotal());
    // Drops are paid at once and not after the pause, so leaving the attack state meanwhile does
    // not lose them.
    ComputeMonsterAward();
    // The pause after a fall: the walk timer set above outlasts it, so no attack starts meanwhile.
    const std::int32_t fallen = state->CurMonsterCount;
    Invoke("MonsterDid", 1.5, [this, fallen] {
        save::CombatState* s = State();
        // A late call must not act on a changed battle. If another monster has fallen since, or
        // the state is no longer attack, the saved count or state differs and the call does
        // nothing.
        if (!s || s->playerState != PlayerBattaleState::attack || s->CurMonsterCount != fallen) return;
        if (s->CurMonsterCount >= MonsterTotal()) {
            PlayerVictory();
        } else {
            // Between two monsters the battle waits for monsterDeathTime.
            s->playerState = PlayerBattaleState::wait;
            s->timer = monsterDeathTime;
        }
    });
}

void BattleingPanel::ToggleBag() {
    if (!bag) return;
    if (auto& play = PlayerDataMgr::Hooks().PlayMusicEff) play("click");
    const bool show = !bag->activeSelf();
    bag->SetActive(show);
    // The bag's content is read from the record only on opening.
    if (show && combatBag)
        if (save::AdventureSave* record = Record()) combatBag->OnShow(*record);
}

// The battle keeps running while the question box is open. A view without a box leaves at once.
void BattleingPanel::OnLeave() {
    if (auto& play = PlayerDataMgr::Hooks().PlayMusicEff) play("return");
    if (battlePanel) battlePanel->SetExpObjAcive(false);
    if (confirmBox)
        confirmBox->SetActive(true);
    else
        ChangeToChoosePanel();
}

void BattleingPanel::OnLeaveConfirm(bool leave) {
    if (auto& play = PlayerDataMgr::Hooks().PlayMusicEff) play(leave ? "return" : "click");
    if (confirmBox) confirmBox->SetActive(false);
    if (leave) ChangeToChoosePanel();
}

// Closes the question box and the bag first, so neither stays open along with the result.
void BattleingPanel::showAwardPanel(bool isWin, bool isFrist) {
    if (confirmBox) confirmBox->SetActive(false);
    if (bag) bag->SetActive(false);
    if (awardPanel) {
        awardPanel->battle = this;
        awardPanel->OnBegain(isWin, isFrist);
    }
    if (battlePanel) battlePanel->SetHomePageCambatTipPos();
}

// Ends the battle as won. It counts as a first clear when the level played equals the record's
// battleLevel(), so replaying another level sends no event.
void BattleingPanel::PlayerVictory() {
    save::AdventureSave* record = Record();
    if (!record) return;
    save::CombatState& state = Battle(*record);
    const bool isFrist = record->cureLevel == record->battleLevel();
    if (isFrist) {
        // Only the six captains listed send an event. Captain 10009 with battleLevel() at 4 sends
        // event_adventure3 with the key adventure3_num and the value LV_1_5.
        const char* event = nullptr;
        const char* key = nullptr;
        switch (magicianID) {
            case 10005:
                event = "event_adventure1";
                key = "adventure1_num";
                break;
            case 10006:
                event = "event_adventure2";
                key = "adventure2_num";
                break;
            case 10009:
                event = "event_adventure3";
                key = "adventure3_num";
                break;
            case 10007:
                event = "event_adventure4";
                key = "adventure4_num";
                break;
            case 10008:
                event = "event_adventure5";
                key = "adventure5_num";
                break;
            case 10010:
                event = "event_adventure6";
                key = "adventure6_num";
                break;
            default:
                break;
        }
        if (event)
            if (auto& send = PlayerDataMgr::Hooks().SendEvent)
                send(event, key, fmt::format("LV_1_{0}", record->battleLevel() + 1));
    }
    if (player) player->PlayIdleSkeleton();
    // Set before the award panel opens: Update then stops the clock, and OnEnable keeps the panel.
    state.playerState = PlayerBattaleState::over;
    stopBackground(true);
    engine::log::Info("冒险战斗胜利: 地图{0} 关卡{1} 用时{2}秒{3}", mapId, record->cureLevel,
                      static_cast<std::int32_t>(state.combatTime), isFrist ? " 首通" : "");
    showAwardPanel(true, isFrist);
}

// Ends the battle as lost, without touching the count or the drops collected so far.
void BattleingPanel::PlayerLose() {
    save::AdventureSave* record = Record();
    if (!record) return;
    save::CombatState& state = Battle(*record);
    state.playerState = PlayerBattaleState::over;
    stopBackground(true);
    if (player) player->PlayIdleSkeleton();
    if (monster) monster->PlayIdleSkeleton();
    engine::log::Info("冒险战斗失败: 地图{0} 关卡{1} 击败{2}/{3}", mapId, record->cureLevel,
                      state.CurMonsterCount, MonsterTotal());
    showAwardPanel(false, false);
}

// Continues a lost battle with the team's health set up anew, while the monster count and drops
// stay. The saved monster health decides where it goes on: 0 or less means that monster has
// fallen, so the team walks; otherwise the attack on the same monster resumes.
void BattleingPanel::PlayAdOverContiue() {
    save::AdventureSave* record = Record();
    if (!record) return;
    save::CombatState& state = Battle(*record);
    record->isPlayAd = true;
    if (player) player->InitHp(magicianID, -1);
    if (state.monsterSurplusHp <= 0) {
        state.playerState = PlayerBattaleState::walk;
        state.timer = WalkTime;
        stopBackground(false);
        if (player) player->PlayWalkSkeleton();
    } else {
        state.playerState = PlayerBattaleState::attack;
        state.timer = attackTime;
        if (player) player->PlayAttackSkeleton();
        if (monster) monster->PlayIdleSkeleton();
    }
    if (runMap && mapRow && mapRow->MapBgName && !mapRow->MapBgName->empty()) {
        // Five levels share a background: levels 1 to 5 use index 0 and level 6 uses index 1.
        // Levels past the list keep its last entry, so level 23 with three backgrounds uses index
        // 2 and not 4.
        const std::size_t page = static_cast<std::size_t>((record->cureLevel - 1) / 5);
        runMap->SetBgSpeite((*mapRow->MapBgName)[std::min(page, mapRow->MapBgName->size() - 1)]);
    }
    if (awardPanel) awardPanel->Hide();
}

// Drops the running battle and returns to the level choice. The record is fetched through this
// view, and the clean-up below still runs when there is none.
void BattleingPanel::ChangeToChoosePanel() {
    save::AdventureSave* record = Record();
    if (battlePanel) battlePanel->ChangeToChoosePanel();
    if (record) {
        record->IsBattleing = false;
        save::CombatState& state = Battle(*record);
        InitCombatState(state);
        // A gem or weapon of an abandoned battle is not kept for the next one.
        for (save::AwardType t : {save::AwardType::gem, save::AwardType::weapon})
            if (auto it = state.awardDic_new.find(t); it != state.awardDic_new.end())
                it->second.id = it->second.level = 0;
    }
    // Stops the pause started in monsterDid, so it cannot run into the next battle.
    CancelInvoke("MonsterDid");
    if (monster) monster->BackToStart();
    // Undoes the AddBattleList call made when the battle began.
    CombatMgr::Instance()->RemoveBattleList(this);
}

void BattleingPanel::SetExpFill(const save::HaveWizardGuideSave& save, std::int32_t oldLevel, bool isTrain) {
    if (battlePanel) battlePanel->SetExpFill(save, oldLevel, isTrain);
}

}  // namespace adventure
