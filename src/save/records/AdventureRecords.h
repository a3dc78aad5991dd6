// Saved records of magicians, gems and weapons, adventure battles, the tower ranking and campus monsters.
#pragma once

#include "save/SaveTypes.h"

namespace save {

// One owned magician, keyed by magician id.
struct HaveWizardGuideSave {
    // The name stored in the file is given here as text, so it does not follow a renaming of the
    // C++ struct.
    static constexpr ClassName kSerialClass{"Veltrum.HaveWizardGuideSave", kLibrary};
    std::int32_t id = 0;
    std::int32_t level = 1;
    std::int32_t curExp = 0;
    std::int32_t upNeedExp = 0;
    std::int32_t conbatPower = 0;
    std::int32_t maxLevel = 0;
    std::int32_t StarLevel = 0;
    std::int32_t NumCount = 1;
    float AttackMagic = 0;
    float DefenseMagic = 0;
    float LifeMagic = 0;
    float BlessingMagic = 0;
    // This and weaponIndex start at -1, which is no list position, so a new record cannot be taken
    // for one that points at entry 0.
    std::int32_t GemIndex = -1;
    std::int32_t weaponIndex = -1;

    // Compares member by member and floats exactly, so a record that holds a NaN is not equal even
    // to itself.
    bool operator==(const HaveWizardGuideSave&) const = default;
    // The visitor receives each field by reference under its saved name. It can reach only what it
    // is handed, so a new member must be added here as well as above.
    template <class V>
    void Visit(V& v) {
        v("id", id);
        v("level", level);
        v("curExp", curExp);
        v("upNeedExp", upNeedExp);
        v("conbatPower", conbatPower);
        v("maxLevel", maxLevel);
        v("StarLevel", StarLevel);
        v("NumCount", NumCount);
        v("AttackMagic", AttackMagic);
        v("DefenseMagic", DefenseMagic);
        v("LifeMagic", LifeMagic);
        v("BlessingMagic", BlessingMagic);
        v("GemIndex", GemIndex);
        v("weaponIndex", weaponIndex);
    }
};

// One owned gem or weapon; the wearer is recorded in the magician's record.
struct GemSave {
    static constexpr ClassName kSerialClass{"Veltrum.GemSave", kLibrary};
    std::int32_t ID = 0;
    std::int32_t level = 0;
    std::int32_t EquippedMagicianID = 0;

    // Declaring the two-argument constructor removes the implicit default one, which is needed
    // wherever an empty record is created first and filled afterwards.
    GemSave() = default;
    // Leaves EquippedMagicianID at 0.
    GemSave(std::int32_t id, std::int32_t lv) : ID(id), level(lv) {}
    bool operator==(const GemSave&) const = default;
    template <class V>
    void Visit(V& v) {
        v("ID", ID);
        v("level", level);
        v("EquippedMagicianID", EquippedMagicianID);
    }
};

// The value type of CombatState::awardDic_new. It adds an id and a level to the count, where the
// older-style awardDic holds a bare number for each award type.
struct CombatAward {
    static constexpr ClassName kSerialClass{"Veltrum.CombatAward", kLibrary};
    std::int32_t count = 0;
    std::int32_t id = 0;
    std::int32_t level = 0;

    bool operator==(const CombatAward&) const = default;
    template <class V>
    void Visit(V& v) {
        v("count", count);
        v("id", id);
        v("level", level);
    }
};

// The running battle of one adventure map.
struct CombatState {
    static constexpr ClassName kSerialClass{"Veltrum.CombatState", kLibrary};
    PlayerBattaleState playerState = PlayerBattaleState::none;
    std::int32_t CurMonsterCount = 0;
    // Starts at -1, as monsterSurplusHp does, which keeps an unset value apart from zero hit
    // points left.
    std::int32_t surplusHp = -1;
    std::int32_t monsterSurplusHp = -1;
    float combatTime = 0;
    // May be null, and New leaves it so because it fills only awardDic_new; test it before use.
    Nullable<Dict<AwardType, std::int32_t>> awardDic;
    Dict<AwardType, CombatAward> awardDic_new;
    float timer = -1;
    // Where the battle's generator stands (its seed, -1 for none, and the words drawn since), so that a
    // battle closed mid-fight goes on as it would have run. Older files lack both.
    std::int64_t randomSeed = -1;
    // Has meaning only together with randomSeed. With seed 7 and 12 draws, a generator seeded with
    // 7 and moved on by 12 words continues at the 13th.
    std::int64_t randomDraws = 0;
    // Lists the two fields by the names that Visit passes, so the spelling must agree in both
    // places.
    static constexpr std::string_view kSerialOptional[] = {"randomSeed", "randomDraws"};

    // A fresh battle record: drop entries for jewels to gems, weapons added when first needed.
    static CombatState New() {
        // Only New adds the zeroed award entries; a default-constructed CombatState has an empty
        // awardDic_new.
        CombatState s;
        for (AwardType t :
             {AwardType::Jewel, AwardType::water, AwardType::fruit, AwardType::exp, AwardType::gem})
            s.awardDic_new[t] = CombatAward{};
        return s;
    }
    bool operator==(const CombatState&) const = default;
    template <class V>
    void Visit(V& v) {
        v("playerState", playerState);
        v("CurMonsterCount", CurMonsterCount);
        v("surplusHp", surplusHp);
        v("monsterSurplusHp", monsterSurplusHp);
        v("combatTime", combatTime);
        v("awardDic", awardDic);
        v("awardDic_new", awardDic_new);
        v("timer", timer);
        v("randomSeed", randomSeed);
        v("randomDraws", randomDraws);
    }
};

// The adventure record of one map (1 to 4): levels, attempts, training and the team.
struct AdventureSave {
    static constexpr ClassName kSerialClass{"Veltrum.AdventureSave", kLibrary};
    std::int32_t chapterID = 0;
    std::int32_t cureLevel = 1;
    std::int32_t _battleLevel = 1;
    bool isPlayAd = false;
    std::int32_t curCanBattleCount = 0;
    DateTime battleRegainTime;
    // This and beginTraining_TimeDown start at -1, a value that no remaining time can have, so 0
    // stays free to mean that a countdown has run out.
    float battleRegain_TimeDown = -1;
    DateTime beginTrainingTime;
    float beginTraining_TimeDown = -1;
    std::int32_t TrainRevene = 0;
    std::int32_t TrainMagicianID = 0;
    std::int32_t trainTotalTime = 0;
    DateTime OfflineTime;
    bool IsBattleing = false;
    bool IsTraining = false;
    // The member has the same name as its type, so the type needs its full qualification: inside
    // this struct the bare name means the member. The value is optional and must be tested before
    // it is read.
    Ref<::save::CombatState> CombatState;
    // Three team slots, each -1 at first. TrainMagicianID starts at 0 instead, so one test for
    // unset does not fit both.
    Array<std::int32_t> MateID = Array<std::int32_t>(3, -1);

    // A new map record; `battleMaxCount` is the tuning value of full attempts.
    static AdventureSave New(std::int32_t mapId, std::int32_t battleMaxCount, DateTime now) {
        AdventureSave s;
        s.chapterID = mapId;
        s.curCanBattleCount = battleMaxCount;
        // All three times start at the same moment, so a new map has no regain, training or
        // offline time behind it.
        s.battleRegainTime = s.beginTrainingTime = s.OfflineTime = now;
        // A default AdventureSave has no battle record at all; New supplies one with its award
        // entries in place.
        s.CombatState = ::save::CombatState::New();
        return s;
    }
    // Caps the level on reading only: a stored 45 gives 45 and a stored 50 gives 46, while Visit
    // still saves the 50. There is no lower bound, so zero or a negative value passes through.
    std::int32_t battleLevel() const { return _battleLevel < 46 ? _battleLevel : 46; }
    void SetOfflineTime(DateTime now) { OfflineTime = now; }

    bool operator==(const AdventureSave&) const = default;
    template <class V>
    void Visit(V& v) {
        v("chapterID", chapterID);
        v("cureLevel", cureLevel);
        v("_battleLevel", _battleLevel);
        v("isPlayAd", isPlayAd);
        v("curCanBattleCount", curCanBattleCount);
        v("battleRegainTime", battleRegainTime);
        v("battleRegain_TimeDown", battleRegain_TimeDown);
        v("beginTrainingTime", beginTrainingTime);
        v("beginTraining_TimeDown", beginTraining_TimeDown);
        v("TrainRevene", TrainRevene);
        v("TrainMagicianID", TrainMagicianID);
        v("trainTotalTime", trainTotalTime);
        v("OfflineTime", OfflineTime);
        v("IsBattleing", IsBattleing);
        v("IsTraining", IsTraining);
        v("CombatState", CombatState);
        v("MateID", MateID);
    }
};

// One generated rival of the tower ranking.
struct RankingRobotData {
    static constexpr ClassName kSerialClass{"Veltrum.RankingRobotData", kLibrary};
    std::int32_t _floos = 0;
    std::int32_t cambatPower = 0;
    std::int32_t nameIndex = -1;

    // Capped at 300 on reading, while comparison and saving use the raw _floos. Robots stored with
    // 350 and 400 both report 300 here, yet they compare as different.
    std::int32_t floos() const { return _floos < 300 ? _floos : 300; }
    bool operator==(const RankingRobotData&) const = default;
    template <class V>
    void Visit(V& v) {
        v("_floos", _floos);
        v("cambatPower", cambatPower);
        v("nameIndex", nameIndex);
    }
};

// Holds the generated rivals together with the reward state around them. The current and next
// special reward are single enum values, while the specAward countdowns have one field for each
// RankingSpecAwardType except none.
struct WizardTower_RankingSave {
    static constexpr ClassName kSerialClass{"Veltrum.WizardTower_RankingSave", kLibrary};
    List<RankingRobotData> robotList;
    DateTime RecRankingTime;
    DateTime RewardDayTime;
    bool isCanReceive = false;
    // The zero value of this enum is all, and none is 5, so a default record already names a type
    // here. It does not show by itself that a reward is active.
    RankingSpecAwardType SpecRewardType = RankingSpecAwardType::all;
    RankingSpecAwardType NextSpecRewardType = RankingSpecAwardType::all;
    DateTime getRewardTime;
    std::int32_t RewardTime = 0;
    // Saved separately from RewardProb, and nothing in this record keeps the two in step.
    float RewardProb_f = 0;
    std::int32_t RewardProb = 0;
    // The five countdowns start at -1, which differs from one that has reached 0.
    float specAward_All_DownTime = -1;
    float specAward_LiveRoom_DownTime = -1;
    float specAward_canting_DownTime = -1;
    float specAward_classRoom_DownTime = -1;
    float specAward_shopRoom_DownTime = -1;
    std::int32_t curRanking = 0;

    bool operator==(const WizardTower_RankingSave&) const = default;
    template <class V>
    void Visit(V& v) {
        v("robotList", robotList);
        v("RecRankingTime", RecRankingTime);
        v("RewardDayTime", RewardDayTime);
        v("isCanReceive", isCanReceive);
        v("SpecRewardType", SpecRewardType);
        v("NextSpecRewardType", NextSpecRewardType);
        v("getRewardTime", getRewardTime);
        v("RewardTime", RewardTime);
        v("RewardProb_f", RewardProb_f);
        v("RewardProb", RewardProb);
        v("specAward_All_DownTime", specAward_All_DownTime);
        v("specAward_LiveRoom_DownTime", specAward_LiveRoom_DownTime);
        v("specAward_canting_DownTime", specAward_canting_DownTime);
        v("specAward_classRoom_DownTime", specAward_classRoom_DownTime);
        v("specAward_shopRoom_DownTime", specAward_shopRoom_DownTime);
        v("curRanking", curRanking);
    }
};

// A counter and a time saved as their own record, outside WizardTower_RankingSave. Neither field
// updates the other, so code that restarts the count must also set the time.
struct RankingTowerAds {
    static constexpr ClassName kSerialClass{"Veltrum.RankingTowerAds", kLibrary};
    std::int32_t spurCount = 0;
    DateTime begainTime;

    bool operator==(const RankingTowerAds&) const = default;
    template <class V>
    void Visit(V& v) {
        v("spurCount", spurCount);
        v("begainTime", begainTime);
    }
};

// A campus monster of a chapter; entry i of the chapter's list is monster i + 1.
struct SceneMonsterEvent {
    static constexpr ClassName kSerialClass{"Veltrum.SceneMonsterEvent", kLibrary};
    EventState eventState = EventState::ES_Start;
    // Monsters are numbered from 1, so the default 0 matches none of them; entry 0 of the list is
    // monster 1.
    std::int32_t monsterID = 0;
    std::int32_t RewardType = 0;
    std::int64_t Reward = 0;
    // Can hold amounts beyond the 64-bit limit of Reward, about 9.2 quintillion. It starts at -1,
    // so a real reward of 0 can be told from one that was not set.
    BigInteger Reward_new = -1;
    std::int32_t posIndex = -1;
    std::int32_t cambatCapacity = 0;
    bool isDeath = false;
    bool isShow = false;
    std::int32_t count = 0;
    bool isFirst = false;
    bool over = false;
    float startDownTime = 0;

    bool operator==(const SceneMonsterEvent&) const = default;
    template <class V>
    void Visit(V& v) {
        v("eventState", eventState);
        v("monsterID", monsterID);
        v("RewardType", RewardType);
        v("Reward", Reward);
        v("Reward_new", Reward_new);
        v("posIndex", posIndex);
        v("cambatCapacity", cambatCapacity);
        v("isDeath", isDeath);
        v("isShow", isShow);
        v("count", count);
        v("isFirst", isFirst);
        v("over", over);
        v("startDownTime", startDownTime);
    }
};

// The value type of a map that no code fills; it exists only so the map's type can be named in a file.
struct MagicianTowerSave {
    static constexpr ClassName kSerialClass{"Veltrum.MagicianTowerSave", kLibrary};

    bool operator==(const MagicianTowerSave&) const = default;
    // Has no fields to pass on, but must exist because code templated over the records calls Visit
    // on whichever type it is given.
    template <class V>
    void Visit(V&) {}
};

}  // namespace save
