// The battle view of one map card: the state steps of a battle, the hit follow-up, victory, defeat, the
// revive, leaving, the drops of every fallen monster, and the resume with its offline settlement.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Random.h"
#include "engine/scene/Component.h"
#include "save/records/AdventureRecords.h"

struct BattleLevelData_Property;
struct AdventureMap_Property;
struct MagicianTowerSave_Property;

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace adventure {

class BattlePanel;
class Combat_AwardAnimat;
class Combat_AwardPanel;
class Combat_Bag;
class Combat_BattleStartAnimae;
class Combat_Monster;
class Combat_Player;
class Combat_SkillEff;
class RunMap;

class BattleingPanel : public engine::Component {
public:
    // View settings.
    float WalkTime = 3.5f;
    float attackTime = 1.3f;
    float appearMonterTime = 5.0f;
    float monsterDeathTime = 0.6f;
    float openingWait = 1.5f;

    std::int32_t mapId = 0;
    std::int32_t magicianID = 0;
    const BattleLevelData_Property* BattleLevelData_proper = nullptr;
    const AdventureMap_Property* mapRow = nullptr;
    const MagicianTowerSave_Property* MagicianTowerData = nullptr;

    // Parts of the view; each may be missing (headless tests build only what they look at).
    Combat_Player* player = nullptr;
    Combat_Monster* monster = nullptr;
    Combat_SkillEff* normalEff = nullptr;
    Combat_SkillEff* bigEff = nullptr;
    Combat_AwardPanel* awardPanel = nullptr;
    RunMap* runMap = nullptr;
    BattlePanel* battlePanel = nullptr;
    engine::GameObject* openingBanner = nullptr;
    engine::GameObject* bossBanner = nullptr;
    engine::GameObject* confirmBox = nullptr;
    engine::GameObject* bag = nullptr;
    Combat_Bag* combatBag = nullptr;
    Combat_AwardAnimat* awardAnimat = nullptr;
    Combat_BattleStartAnimae* startBanner = nullptr;
    engine::Text* clockText = nullptr;
    engine::Text* monsterCountText = nullptr;
    engine::Text* bagCountText = nullptr;
    std::string clockString, monsterCountString, bagCountString = "0";

    // The record of this view's map, and its battle (made fresh when the file had none).
    save::AdventureSave* Record() const;
    save::CombatState* State() const;

    // Every draw of this battle. Seeded from the game's generator on first use unless a test set one; a
    // seeded generator keeps its place in the battle's record after each draw, and a resumed battle takes
    // its generator back from there.
    core::IRandom& Random();
    void SetRandom(std::unique_ptr<core::IRandom> random) { random_.p = std::move(random); }

    void SetPlayerSkeleton(const MagicianTowerSave_Property* row, std::int32_t mapId);
    void OnBeginBattle(std::int32_t level);
    bool ContinueBattle(std::int32_t mapId);

    // State steps, called by the driver.
    void AppearMonter();
    void PlayerAttack();
    void GoToNextMonster();
    void SetPlayerWalk();

    // One hit of the captain: effects, damage, then the follow-up.
    void MonsterHit(std::int32_t hit);
    void PlayerVictory();
    void PlayerLose();
    void PlayAdOverContiue();
    void ChangeToChoosePanel();
    // The bag button: shows the drops collected so far, or hides the bag.
    void ToggleBag();
    // The leave button asks first; leaving from the box pays nothing.
    void OnLeave();
    void OnLeaveConfirm(bool leave);
    bool GetPlayerBigAttack() const;

    // Drops.
    void ComputeMonsterAward();
    std::int32_t RandomByWeight(std::vector<std::int32_t>& weights);
    void AddPropToBag();
    void ComputeOfflineCombat();

    // Monster health of this level: b for a little monster, 5b for a boss.
    std::int32_t BaseMonsterHp() const;
    std::int32_t MonsterTotal() const;
    void SetExpFill(const save::HaveWizardGuideSave& save, std::int32_t oldLevel, bool isTrain);

    // Fields: the view settings above.
    void ReadFields(const engine::Value& fields) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void monsterHitFollowUp();
    void monsterDid();
    void refreshClock(bool force);
    void setMonsterCount();
    void showAwardPanel(bool isWin, bool isFrist);
    engine::Routine opening();
    void stopBackground(bool stop);
    // The fly-in of one drop, only while the view is on screen (not in an offline settlement).
    void flyIn(save::AwardType type);
    bool settlingOffline_ = false;

    // A copy of the view (a prefab instance) draws from a generator of its own.
    struct OwnRandom {
        std::unique_ptr<core::IRandom> p;
        OwnRandom() = default;
        OwnRandom(const OwnRandom&) {}
    };
    // Hands each draw to the generator, then writes where it stands into the record.
    class RecordedRandom final : public core::IRandom {
    public:
        RecordedRandom() = default;
        RecordedRandom(const RecordedRandom&) {}  // a copy's owner is set on its first use
        RecordedRandom& operator=(const RecordedRandom&) { return *this; }
        int Range(int min, int max) override;
        float Range(float min, float max) override;
        BattleingPanel* owner_ = nullptr;
    };
    void recordRandomPlace();
    void resumeRandom(const save::CombatState& state);
    OwnRandom random_;
    RecordedRandom recorded_;
    std::vector<std::int32_t> weights_;
    std::int32_t shownSecond_ = -1;
};

const BattleLevelData_Property* LevelRow(std::int32_t mapId, std::int32_t level);
const AdventureMap_Property* MapRow(std::int32_t mapId);

}  // namespace adventure
