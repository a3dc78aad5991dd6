// The captain, the monster and the attack effects of a battle view.
#include "adventure/battle/CombatFighters.h"

#include <fmt/format.h>

#include <algorithm>

#include "adventure/battle/BattleingPanel.h"
#include "adventure/magicians/WizardGuideRules.h"
#include "adventure/maps/AdventureRules.h"
#include "core/GlobeFunction.h"
#include "core/Saturating.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Value.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "save/PlayerDataMgr.h"
#include "tables/TableFamilies.h"
#include "ui/AutoHide.h"
#include "ui/SkeletonHelp.h"

namespace adventure {

using save::PlayerDataMgr;

// Scans the table for the id and returns a pointer to the table's own row, or null when there is
// none, so callers must check it.
const MagicianTowerSave_Property* TowerRow(std::int32_t magicianId) {
    for (const auto& row : MagicianTowerSave_Data::DataArray)
        if (row.ID == magicianId) return &row;
    return nullptr;
}

// Tries the loader first, then a lookup by name, and last settles for whatever the skeleton
// already holds. True therefore means there is something to animate, not that the named asset is
// the one loaded.
bool LoadBattleSkeleton(ui::SkeletonHelp_UIAnim* loader, engine::SkeletonGraphic* skeleton,
                        const std::string& name) {
    if (!skeleton || name.empty()) return false;
    if (loader) {
        loader->skeletonGraphic = skeleton;
        loader->LoadSkeletonDataAssetInEditor(name, "");
        // The loader's success is judged by the name of the data now in place; a partial match is
        // enough, so an asset name with extra text around it still counts.
        if (skeleton->valid() && skeleton->skeletonData()->name.find(name) != std::string::npos) return true;
    }
    if (engine::SkeletonDataPtr data = engine::SkeletonData::Find(name)) {
        skeleton->SetSkeletonData(data);
        skeleton->Initialize(true);
        return true;
    }
    return skeleton->valid();
}

// ---- captain ------------------------------------------------------------------------------------------

void Combat_Player::Init(const MagicianTowerSave_Property* row) {
    isPlayBigSkill = false;
    MagicianTowerData = row;
    // A wind still on its way belongs to the last battle.
    windMoving_ = false;
    if (wind) {
        if (auto* rect = wind->GetComponent<engine::RectTransform>()) windRest_ = rect->anchoredPosition();
        wind->SetActive(false);
    }
    if (!row || !skeleton) return;
    LoadBattleSkeleton(skeletonLoader, skeleton, row->SkeletonUIName.value_or(""));
    // One handler per load: the freshly initialised state carries no other.
    skeleton->onEvent = [this](engine::TrackEntry&, const engine::SkeletonEvent& e) { OnSkeletonEvent(e); };
}

// Total HP is the captain's power plus a percentage of each mate's, every share cut to a whole
// number. With the percentage at 50, a captain of 1000 and mates of 500 and 301 give 1000 + 250 +
// 150 = 1400, and a divisor of 25 makes attackPower 56.
void Combat_Player::InitHp(std::int32_t id, std::int32_t hp) {
    magicianId = id;
    const save::HaveWizardGuideSave* captain = PlayerDataMgr::GetHaveWizardGuide(id);
    totalHP = captain ? GetConbatPower(*captain) : 0;
    save::AdventureSave* record = battle ? battle->Record() : nullptr;
    if (record) {
        const float share = AppConst_Data::DataArray.AdventureMateProwerProb / 100.0f;
        // Slot 0 is the captain, already counted; only slots 1 and 2 are read as mates, and an id
        // below 1 is an empty slot.
        for (std::size_t i = 1; i < record->MateID.size() && i < 3; ++i) {
            const std::int32_t mate = record->MateID[i];
            if (mate < 1) continue;
            if (const save::HaveWizardGuideSave* m = PlayerDataMgr::GetHaveWizardGuide(mate))
                totalHP += static_cast<std::int32_t>(share * static_cast<float>(GetConbatPower(*m)));
        }
    }
    // -1 asks for full HP. Any other value, 0 included, is taken as it is.
    curHP = hp == -1 ? totalHP : hp;
    showHp();
    std::int32_t coe = AppConst_Data::DataArray.attackComputeCoe;
    if (coe < 1) coe = 25;
    attackPower = totalHP / coe;
    // Written back so that a -1 start leaves the real figure in the record, where the battle's
    // checks read it.
    if (record) Battle(*record).surplusHp = curHP;
}

void Combat_Player::showHp() {
    // The test on totalHP avoids dividing by zero when the captain has no power.
    if (hpBar) hpBar->fillAmount = curHP <= 0 || totalHP <= 0 ? 0.0f : float(curHP) / float(totalHP);
    hpString = curHP <= 0 ? "0" : core::GlobeFunction::NumberExtension(std::int64_t{curHP});
    if (hpText) hpText->SetText(hpString);
}

void Combat_Player::PlayWalkSkeleton() {
    if (skeleton && skeleton->valid()) skeleton->SetAnimation(0, "walk", true);
}

void Combat_Player::PlayIdleSkeleton() {
    if (skeleton && skeleton->valid()) skeleton->SetAnimation(0, "idle", true);
}

// Rolls for the big skill before looking at the skeleton, so isPlayBigSkill is set even when
// nothing can be drawn. It deals no damage itself; that waits for the animation's event.
void Combat_Player::PlayAttackSkeleton() {
    float x = 0;
    if (const save::HaveWizardGuideSave* captain = PlayerDataMgr::GetHaveWizardGuide(magicianId)) {
        x += GemSkillValue(WornGemRow(*captain), 5);
        x += WeaponSkillValue(WornWeaponRow(*captain), 5);
    }
    // Without a battle the roll is 100, so only a chance above 100 gives the big skill.
    const std::int32_t r = battle ? battle->Random().Range(1, 101) : 100;
    const float prob = MagicianTowerData ? static_cast<float>(MagicianTowerData->ultimateSkillProb) : 0.0f;
    // The comparison is strict: a chance of 10 plus 5 from worn items succeeds on rolls 1 to 14
    // and fails on 15.
    isPlayBigSkill = x + prob > static_cast<float>(r);
    if (!skeleton || !skeleton->valid()) return;
    skeleton->SetAnimation(0, isPlayBigSkill ? "bigskills" : "attack", false);
    // Captain 10013's normal attack holds its last frame.
    if (isPlayBigSkill || magicianId != 10013) skeleton->AddAnimation(0, "idle", true, 0);
}

// Spreads attackPower by 5 percent either way and drops the fraction: 46 ranges from 43.7 to 48.3,
// so hits are 43 to 48. Without a battle the hit is exactly attackPower.
std::int32_t Combat_Player::RollDamage() {
    const float a = static_cast<float>(attackPower);
    const float roll = battle ? battle->Random().Range(0.95f * a, 1.05f * a) : a;
    return static_cast<std::int32_t>(roll);
}

// The hit is timed by the animation: only an event named like the captain's SkeletonUIName counts,
// and other events are ignored.
void Combat_Player::OnSkeletonEvent(const engine::SkeletonEvent& e) {
    if (!MagicianTowerData || e.name != MagicianTowerData->SkeletonUIName.value_or("")) return;
    // Captain 10015's normal attack hits when the wind arrives, not at the event. The big skill,
    // or a view without a wind object, hits at once.
    if (magicianId == 10015 && !isPlayBigSkill && wind) {
        blowWind();
        return;
    }
    if (battle) battle->MonsterHit(RollDamage());
}

// Relies on OnSkeletonEvent having checked that wind exists.
void Combat_Player::blowWind() {
    // A wind still in the air lands before the next one sets off: no hit is lost.
    if (windMoving_) landWind();
    if (windSkeleton && !windSkeleton->valid())
        LoadBattleSkeleton(windLoader, windSkeleton, "student_10015_wind");
    float end = 0;
    wind->SetActive(true);
    if (windSkeleton && windSkeleton->valid())
        if (auto entry = windSkeleton->SetAnimation(0, "student_10015_wind", false))
            end = entry->AnimationEnd();
    windElapsed_ = 0;
    // The flight ends half a second before the animation does: a 1.7 second animation gives 1.2
    // seconds of travel.
    windDuration_ = std::max(0.0f, end - 0.5f);
    windFromX_ = windRest_.x;
    windMoving_ = true;
    // With no animation, or one of half a second or less, there is no flight to wait for, so the
    // hit lands now.
    if (windDuration_ <= 0) landWind();
}

void Combat_Player::landWind() {
    // Cleared before the hit, so one flight deals one hit. The damage is rolled on landing, not on
    // launch.
    windMoving_ = false;
    restWind();
    if (battle) battle->MonsterHit(RollDamage());
}

void Combat_Player::restWind() {
    if (!wind) return;
    if (auto* rect = wind->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition(windRest_);
    wind->SetActive(false);
}

void Combat_Player::Update() {
    if (!windMoving_ || !wind) return;
    windElapsed_ += static_cast<float>(engine::Time::deltaTime());
    // Progress is capped at 1, so a long frame cannot carry the wind past its target. After 0.3 of
    // 1.2 seconds it has covered a quarter of the way.
    const float t = windDuration_ > 0 ? std::min(1.0f, windElapsed_ / windDuration_) : 1.0f;
    if (auto* rect = wind->GetComponent<engine::RectTransform>())
        rect->SetAnchoredPosition({windFromX_ + (kWindTargetX - windFromX_) * t, windRest_.y});
    if (t >= 1.0f) landWind();
}

// Changes only the fighter's own HP and bar; surplusHp in the record is not touched here. HP stops
// at 0.
void Combat_Player::BuckleBlood(std::int32_t cost) {
    save::AdventureSave* record = battle ? battle->Record() : nullptr;
    if (record && record->isPlayAd) cost *= AppConst_Data::DataArray.playAdConsumeCoe;
    curHP -= cost;
    if (curHP < 0) curHP = 0;
    showHp();
}

// ---- monster ------------------------------------------------------------------------------------------

MonsterType Combat_Monster::Init(const MagicianTowerSave_Property* /*row*/, std::int32_t mapId) {
    // Must run before either HP setup, since both scale by the monsterType chosen here.
    save::AdventureSave* record = PlayerDataMgr::GetMagicianTowerSave(mapId);
    if (!record) return MonsterType::monster;
    const save::CombatState& state = Battle(*record);
    const BattleLevelData_Property* level = battle ? battle->BattleLevelData_proper : nullptr;
    const std::int32_t little = level ? level->LittleMonsterCount : 0;
    // The count of fallen monsters is also the index of this one: with 5 little monsters, counts 0
    // to 4 are little and 5 is the boss. Without a level row the limit is 0, so the result is a
    // boss.
    monsterType = state.CurMonsterCount < little ? MonsterType::monster : MonsterType::boss;
    died = false;
    if (const AdventureMap_Property* map = MapRow(mapId)) {
        const auto& names = monsterType == MonsterType::monster ? map->monsterName : map->BossName;
        // The look changes every five levels and repeats after three: levels 1 to 5 use name 0, 6
        // to 10 name 1, 11 to 15 name 2, and 16 starts again at 0.
        const std::size_t g = static_cast<std::size_t>((core::SubSat(record->cureLevel, 1) / 5) % 3);
        // When the list is missing or too short, the previous skeletonName stays in use.
        if (names && g < names->size()) skeletonName = (*names)[g];
    }
    if (skeleton && LoadBattleSkeleton(skeletonLoader, skeleton, skeletonName)) PlayIdleSkeleton();
    return monsterType;
}

// For a fresh monster: takes the base HP, fills both bars and saves the result to the record. A
// base of 400 becomes 2000 for a boss.
void Combat_Monster::InitHp_monster(std::int32_t hp) {
    if (hpFront) hpFront->fillAmount = 1;
    if (hpRear) hpRear->fillAmount = 1;
    if (monsterType == MonsterType::boss) hp *= 5;
    curHP = totalHP = hp;
    hpString = core::GlobeFunction::NumberExtension(std::int64_t{curHP});
    if (hpText) hpText->SetText(hpString);
    if (battle)
        if (save::CombatState* s = battle->State()) s->monsterSurplusHp = curHP;
}

// For a restored monster: hp is what is really left and is not scaled, while total is the base
// value and is. A boss with 500 left on a base of 400 shows 500 / 2000, a quarter of the bar. The
// record is only the source here and is not written.
void Combat_Monster::InitHp_monster_2(std::int32_t hp, std::int32_t total) {
    if (monsterType == MonsterType::boss) total *= 5;
    const float fill = total > 0 ? float(hp) / float(total) : 0.0f;
    if (hpFront) hpFront->fillAmount = fill;
    if (hpRear) hpRear->fillAmount = fill;
    hpString = core::GlobeFunction::NumberExtension(std::int64_t{hp});
    if (hpText) hpText->SetText(hpString);
    curHP = hp;
    totalHP = total;
}

// Meant to be called repeatedly until it returns true. The call that crosses 0 still returns
// false; the next one reports the arrival without moving.
bool Combat_Monster::AppearMonter() {
    if (posX <= 0) return true;
    posX -= speed * kCanvasUnitsPerWorld * static_cast<float>(engine::Time::deltaTime());
    placeRect();
    return false;
}

void Combat_Monster::BuckleBlood(std::int32_t hit) {
    if (const save::HaveWizardGuideSave* captain =
            battle ? PlayerDataMgr::GetHaveWizardGuide(battle->magicianID) : nullptr) {
        // Worn items outside their list were already refused (and logged) by the list reads.
        hit += static_cast<std::int32_t>(GemSkillValue(WornGemRow(*captain), 6));
        hit += static_cast<std::int32_t>(WeaponSkillValue(WornWeaponRow(*captain), 6));
    }
    // Shows the whole hit, bonuses included, even when it exceeds the HP left: 50 against 30 reads
    // "- 50" while HP stops at 0.
    damageString = fmt::format("- {0}", hit);
    if (damageText) damageText->SetText(damageString);
    // Uses curHP before the subtraction below, so the two lines must not be swapped. hpRear is
    // left alone for Update to bring down.
    if (hpFront) hpFront->fillAmount = totalHP > 0 ? float(curHP - hit) / float(totalHP) : 0.0f;
    curHP -= hit;
    if (curHP <= 0) {
        curHP = 0;
        hpString = "0";
        died = true;
    } else {
        hpString = core::GlobeFunction::NumberExtension(std::int64_t{curHP});
    }
    if (hpText) hpText->SetText(hpString);
}

void Combat_Monster::PlayHitSkeleton() {
    if (!skeleton || !skeleton->valid()) return;
    skeleton->SetAnimation(0, "hit", false);
    // Queued behind the single hit animation, so the monster returns to idling by itself.
    skeleton->AddAnimation(0, "idle", true, 0);
}

void Combat_Monster::PlayIdleSkeleton() {
    if (skeleton && skeleton->valid()) skeleton->SetAnimation(0, "idle", true);
}

void Combat_Monster::BackToStart() {
    posX = startX;
    placeRect();
}

void Combat_Monster::StandAtFight() {
    // AppearMonter treats 0 as arrived, so a monster placed here does not walk in again.
    posX = 0;
    placeRect();
}

void Combat_Monster::placeRect() {
    if (auto* rect = GetComponent<engine::RectTransform>())
        rect->SetAnchoredPosition({posX, rect->anchoredPosition().y});
}

void Combat_Monster::Update() {
    // The rear bar follows the front one down.
    if (hpFront && hpRear && hpRear->fillAmount > hpFront->fillAmount) {
        // Half a bar per second: falling from full to three quarters takes half a second.
        hpRear->fillAmount -= 0.5f * static_cast<float>(engine::Time::deltaTime());
        // Stops the rear bar at the front one when a frame's step would take it below.
        if (hpRear->fillAmount < hpFront->fillAmount) hpRear->fillAmount = hpFront->fillAmount;
    }
}

// ---- effects ------------------------------------------------------------------------------------------

void Combat_SkillEff::ReadFields(const engine::Value& fields) {
    // The current value is passed as the default, so a field that is absent keeps it.
    isBigSkill = fields.GetBool("isBigSkill", isBigSkill);
    hideTime = fields.GetFloat("hideTime", hideTime);
}

void Combat_SkillEff::place(glm::vec2 p) {
    if (auto* rect = GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition(p);
}

void Combat_SkillEff::Init(const MagicianTowerSave_Property* row) {
    auto* rect = GetComponent<engine::RectTransform>();
    // The starting position is saved only once, because every Init may move the effect; reading it
    // again would take the last place for the original one.
    if (!created_) {
        created_ = true;
        if (rect) createdPos_ = rect->anchoredPosition();
    }
    shown = row;
    // A length measured by play wins over everything; the fixed 1.7 for 10016 applies only while
    // none has been measured.
    if (lastEnd_ >= 0)
        hideTime = lastEnd_;
    else if (row && row->ID == 10016)
        hideTime = 1.7f;
    const std::int32_t id = row ? row->ID : 0;
    glm::vec2 at = createdPos_;
    if (isBigSkill) {
        switch (id) {
            case 10006:
            case 10009:
            case 10010:
            case 10013:
                // These big skills appear where the normal effect stands; without a normalEffect
                // they stay at the created position.
                if (normalEffect)
                    if (auto* n = normalEffect->GetComponent<engine::RectTransform>())
                        at = n->anchoredPosition();
                break;
            case 10011:
            case 10012:
            case 10014:
            case 10017:
                at = kBigPlace;
                break;
            default:
                break;
        }
    } else if (id == 10011) {
        at = kNormalPlace10011;
    }
    place(at);
    gameObject().SetActive(true);
}

void Combat_SkillEff::play(const std::string& name) {
    playing = name;
    if (!skeleton || name.empty()) return;
    // The same effect again keeps its skeleton and drawn pieces; only another one loads.
    const bool held =
        skeleton->valid() && (skeleton->skeletonData()->name == name ||
                              skeleton->skeletonData()->name == ui::SkeletonDataAssetName(name));
    if (!held && !LoadBattleSkeleton(skeletonLoader, skeleton, name)) return;
    // The animation inside the asset carries the same name as the effect. Its length is kept for
    // the next Init, which turns it into hideTime.
    if (auto entry = skeleton->SetAnimation(0, name, false)) lastEnd_ = entry->AnimationEnd();
}

// A normal skill plays the shown captain's own effect; a big one first settles whose skill to draw
// from ids, where slot 0 is the default. Returns true only when the normal effect was played in
// place of a big one.
bool Combat_SkillEff::playEffSkeleton(const std::vector<std::int32_t>& ids) {
    if (!shown) return false;
    // Rewinds the current animation, so an effect that is triggered again starts from its first
    // frame.
    if (skeleton && skeleton->valid())
        if (auto entry = skeleton->GetCurrent(0)) entry->SetTrackTime(0);
    bool borrowed = false;
    if (!isBigSkill) {
        play(shown->SkeletonSkillName.value_or(""));
    } else {
        std::int32_t member = ids.empty() ? 0 : ids[0];
        core::IRandom* random = battle ? &battle->Random() : nullptr;
        // Now and then a mate's big skill stands in for the captain's.
        if (random && random->Range(0, 100) < 5 && ids.size() > 1) {
            const int last = static_cast<int>(ids.size()) - 1;
            int slot = random->Range(1, last + 1);
            // An empty slot is drawn again, now with slot 0 included, so a team of {10001, 0, 0}
            // can settle on its captain. The limit of 64 tries keeps a list with no valid id from
            // looping forever.
            for (int guard = 0; ids[static_cast<std::size_t>(slot)] < 1 && guard < 64; ++guard)
                slot = random->Range(0, last + 1);
            // Checked again because the tries may have run out on an empty slot; member then keeps
            // the id from slot 0.
            if (ids[static_cast<std::size_t>(slot)] >= 1) member = ids[static_cast<std::size_t>(slot)];
        }
        const MagicianTowerSave_Property* drawn = TowerRow(member);
        // An id without a table row falls back to the row already shown.
        if (!drawn) drawn = shown;
        if (drawn->ID == 10002 || drawn->ID == 10003 || drawn->ID == 10004) {
            play(shown->SkeletonSkillName.value_or(""));
            borrowed = true;
        } else {
            play(drawn->ultimateSkillSkeleton.value_or(""));
        }
        // Comes after play, because Init takes hideTime from the length play has just measured;
        // the holder below then receives that value.
        Init(drawn);
    }
    if (holder) {
        holder->SetHideTime(hideTime);
        holder->OnShow();
    }
    return borrowed;
}

}  // namespace adventure
