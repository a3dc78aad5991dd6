// The figures of a battle view: the captain (team health, attack power, attack choice and hits), the
// current monster (health, walk-in, damage taken) and the two attack effects.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/scene/Component.h"
#include "save/SaveTypes.h"

namespace adventure {
enum class MonsterType : std::int32_t { monster = 0, boss = 1 };
}

struct MagicianTowerSave_Property;
struct AdventureMap_Property;

namespace engine {
class GameObject;
class Image;
class SkeletonGraphic;
class Text;
struct SkeletonEvent;
class TrackEntry;
}  // namespace engine

namespace ui {
class AutoHide;
class SkeletonHelp_UIAnim;
}  // namespace ui

namespace adventure {

class BattleingPanel;

// Plays a skeleton by bundle name; a skeleton registered under that name (tests) serves when the bundle has
// none. False when neither exists.
bool LoadBattleSkeleton(ui::SkeletonHelp_UIAnim* loader, engine::SkeletonGraphic* skeleton,
                        const std::string& name);

class Combat_Player : public engine::Component {
public:
    std::int32_t curHP = 0;
    std::int32_t totalHP = 0;
    std::int32_t attackPower = 0;
    bool isPlayBigSkill = false;
    const MagicianTowerSave_Property* MagicianTowerData = nullptr;
    std::int32_t magicianId = 0;

    BattleingPanel* battle = nullptr;
    ui::SkeletonHelp_UIAnim* skeletonLoader = nullptr;
    engine::SkeletonGraphic* skeleton = nullptr;
    engine::Image* hpBar = nullptr;
    engine::Text* hpText = nullptr;
    std::string hpString;  // what the health text reads

    // Captain 10015's wind carries each normal hit across to the monster.
    engine::GameObject* wind = nullptr;
    ui::SkeletonHelp_UIAnim* windLoader = nullptr;
    engine::SkeletonGraphic* windSkeleton = nullptr;
    static constexpr float kWindTargetX = 400.0f;

    void Init(const MagicianTowerSave_Property* row);
    void InitHp(std::int32_t id, std::int32_t hp);
    void PlayWalkSkeleton();
    void PlayIdleSkeleton();
    void PlayAttackSkeleton();
    void BuckleBlood(std::int32_t cost);
    // A custom event of the captain's skeleton; the one named like the skeleton is a hit.
    void OnSkeletonEvent(const engine::SkeletonEvent& e);
    // The damage of one hit: a roll from 0.95 to 1.05 of the attack power.
    std::int32_t RollDamage();
    bool WindMoving() const { return windMoving_; }

protected:
    void Update() override;

private:
    void showHp();
    void blowWind();
    void landWind();
    void restWind();
    glm::vec2 windRest_{0, 0};
    bool windMoving_ = false;
    float windElapsed_ = 0, windDuration_ = 0, windFromX_ = 0;
};

class Combat_Monster : public engine::Component {
public:
    std::int32_t curHP = 0;
    std::int32_t totalHP = 0;
    MonsterType monsterType = MonsterType::monster;
    float speed = 0.8f;
    // Canvas units one world unit spans; a monster crosses 400 units in the view's 5 s appearance.
    static constexpr float kCanvasUnitsPerWorld = 100.0f;
    float startX = 400.0f;
    float posX = 400.0f;  // anchored x; 0 is the fighting position
    std::string skeletonName;

    BattleingPanel* battle = nullptr;
    ui::SkeletonHelp_UIAnim* skeletonLoader = nullptr;
    engine::SkeletonGraphic* skeleton = nullptr;
    engine::Image* hpFront = nullptr;
    engine::Image* hpRear = nullptr;
    engine::Text* hpText = nullptr;
    engine::Text* damageText = nullptr;
    std::string hpString, damageString;
    bool died = false;  // the death animation was started

    MonsterType Init(const MagicianTowerSave_Property* row, std::int32_t mapId);
    void SetMonsterType(MonsterType type) { monsterType = type; }
    void InitHp_monster(std::int32_t hp);
    void InitHp_monster_2(std::int32_t hp, std::int32_t total);
    bool AppearMonter();
    void BuckleBlood(std::int32_t hit);
    void PlayHitSkeleton();
    void PlayIdleSkeleton();
    void BackToStart();
    void StandAtFight();

protected:
    void Update() override;

private:
    void placeRect();
};

class Combat_SkillEff : public engine::Component {
public:
    bool isBigSkill = false;
    const MagicianTowerSave_Property* shown = nullptr;
    BattleingPanel* battle = nullptr;
    ui::SkeletonHelp_UIAnim* skeletonLoader = nullptr;
    engine::SkeletonGraphic* skeleton = nullptr;
    ui::AutoHide* holder = nullptr;
    engine::GameObject* normalEffect = nullptr;  // the big effect of some captains stands where it does
    float hideTime = 1.0f;                       // the configured delay, until an effect has played
    std::string playing;                         // the last effect animation started

    static constexpr glm::vec2 kNormalPlace10011{0, -17.5f};
    static constexpr glm::vec2 kBigPlace{0, 50};

    void Init(const MagicianTowerSave_Property* row);
    // Plays the effect for the team; true when a borrowed normal effect stands in for the big skill.
    bool playEffSkeleton(const std::vector<std::int32_t>& ids);
    void SetAutoHideTime(float t) { hideTime = t; }

    // Fields: "isBigSkill", "hideTime".
    void ReadFields(const engine::Value& fields) override;

private:
    void play(const std::string& name);
    void place(glm::vec2 p);
    float lastEnd_ = -1;  // the end time of the last played effect; below 0 before the first
    bool created_ = false;
    glm::vec2 createdPos_{0, 0};
};

// The presentation row of a captain, by magician id.
const MagicianTowerSave_Property* TowerRow(std::int32_t magicianId);

}  // namespace adventure
