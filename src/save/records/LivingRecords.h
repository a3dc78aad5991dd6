// Saved records of the living and study buildings: dormitories, library, training ground, promotion
// stations, fountain, magic tree, tech-tree fruits and the two skill-bonus caches.
#pragma once

#include "save/SaveTypes.h"

namespace save {

// One (source, amount) pair of a skill; the source is a whole number kept as a float.
struct FruitSikllEffect {
    static constexpr ClassName kSerialClass{"Veltrum.FruitSikllEffect", kLibrary};
    // A float holds whole numbers exactly up to 16777216; above that neighbouring ids can merge,
    // as 16777217 becomes 16777216. Sources have to stay within that range to be told apart.
    float functionID = 0;
    float skillProb = 0;

    FruitSikllEffect() = default;
    // Takes the source as an integer and converts it here, so callers don't pass a fractional
    // source through this constructor.
    FruitSikllEffect(std::int32_t id, float amount) : functionID(static_cast<float>(id)), skillProb(amount) {}
    // Floats are compared exactly, without a tolerance: two amounts that differ in the last bit
    // make the pairs unequal.
    bool operator==(const FruitSikllEffect&) const = default;
    template <class V>
    void Visit(V& v) {
        v("functionID", functionID);
        v("skillProb", skillProb);
    }
};

// Fruit-skill totals of the whole save. The field of skill 24 stands before the list of skill 23.
struct AllFruitSkillBonusCount {
    static constexpr ClassName kSerialClass{"Veltrum.AllFruitSkillBonusCount", kLibrary};
    // The single-number totals start at 0 and the per-source ones as empty lists, so a fresh
    // record grants no bonus.
    float StudySucRateModifiedValue = 0;
    float PromoteSucceedProb = 0;
    // A percentage added on top of the full amount: PromoteSave::SetExp_Count multiplies by prob /
    // 100 + 1, so 25 turns 80 experience into 100 and 0 leaves it at 80.
    float MagicianExpProb = 0;
    // Kept as pairs because the amount depends on the source; a reader has to look up the pair of
    // its source instead of taking one total.
    List<FruitSikllEffect> MagicianPromProb_Arr;
    float StudentMoveSpeedProb = 0;
    float LineUpPatience = 0;
    float GetWeaponProb = 0;
    List<FruitSikllEffect> GetFruitProb_arr;
    std::int32_t SignUpFree = 0;
    float LifeMagicProb = 0;
    float AttackMagicProb = 0;
    float BuffMagicProb = 0;
    float DefenseMagicProb = 0;
    float CursedMagicProb = 0;
    float MagicValueProb = 0;
    float AddholyWaterProb = 0;
    float SchoolBenefitProb = 0;
    std::int32_t AddAcceStudyTime = 0;
    float NewStudentCountProb = 0;
    float DoubleTimeCount = 0;
    float Studtprob21 = 0;
    float PromoteProb22 = 0;
    float WishHouse24 = 0;
    List<FruitSikllEffect> MagicianPromProb23_Arr;
    std::int32_t OfflineTime25 = 0;
    std::int32_t CashCheckRevene26 = 0;
    float WatchAdsGold27 = 0;
    float OfflineWatchAdsGold28 = 0;

    bool operator==(const AllFruitSkillBonusCount&) const = default;
    template <class V>
    void Visit(V& v) {
        v("StudySucRateModifiedValue", StudySucRateModifiedValue);
        v("PromoteSucceedProb", PromoteSucceedProb);
        v("MagicianExpProb", MagicianExpProb);
        v("MagicianPromProb_Arr", MagicianPromProb_Arr);
        v("StudentMoveSpeedProb", StudentMoveSpeedProb);
        v("LineUpPatience", LineUpPatience);
        v("GetWeaponProb", GetWeaponProb);
        v("GetFruitProb_arr", GetFruitProb_arr);
        v("SignUpFree", SignUpFree);
        v("LifeMagicProb", LifeMagicProb);
        v("AttackMagicProb", AttackMagicProb);
        v("BuffMagicProb", BuffMagicProb);
        v("DefenseMagicProb", DefenseMagicProb);
        v("CursedMagicProb", CursedMagicProb);
        v("MagicValueProb", MagicValueProb);
        v("AddholyWaterProb", AddholyWaterProb);
        v("SchoolBenefitProb", SchoolBenefitProb);
        v("AddAcceStudyTime", AddAcceStudyTime);
        v("NewStudentCountProb", NewStudentCountProb);
        v("DoubleTimeCount", DoubleTimeCount);
        v("Studtprob21", Studtprob21);
        v("PromoteProb22", PromoteProb22);
        // Follows the declared order, with 24 ahead of the list of 23. Keep the two sequences
        // alike when adding a field.
        v("WishHouse24", WishHouse24);
        v("MagicianPromProb23_Arr", MagicianPromProb23_Arr);
        v("OfflineTime25", OfflineTime25);
        v("CashCheckRevene26", CashCheckRevene26);
        v("WatchAdsGold27", WatchAdsGold27);
        v("OfflineWatchAdsGold28", OfflineWatchAdsGold28);
    }
};

// Teacher-skill totals of one chapter.
struct AllTeacherSkillBonusCount {
    static constexpr ClassName kSerialClass{"Veltrum.AllTeacherSkillBonusCount", kLibrary};
    // Totals come in three shapes: lists with one amount per source, floats marked _f and whole
    // numbers marked _i. The _f and _i fields of the same subject are separate values, and neither
    // is derived from the other here.
    List<FruitSikllEffect> studyProb_ar;
    List<FruitSikllEffect> classFreeProb_ar;
    List<FruitSikllEffect> classRoomStudyTimeProb_ar;
    List<FruitSikllEffect> promoteTime_ar;
    float shopingGoldProb_f = 0;
    float canTingGoldProb_f = 0;
    float promoteGoldProb_f = 0;
    List<FruitSikllEffect> classFreeGold_ar;
    std::int32_t shopindGold_i = 0;
    std::int32_t canTingGold_i = 0;
    std::int32_t promoteGold_i = 0;
    // One pair and not a list, despite the suffix it shares with the lists. It starts as source 0
    // with amount 0, so there is no empty state to test for.
    FruitSikllEffect learningSuccProbMoney_ar;
    float ReducesNegCommentProb_f = 0;

    bool operator==(const AllTeacherSkillBonusCount&) const = default;
    template <class V>
    void Visit(V& v) {
        v("studyProb_ar", studyProb_ar);
        v("classFreeProb_ar", classFreeProb_ar);
        v("classRoomStudyTimeProb_ar", classRoomStudyTimeProb_ar);
        v("promoteTime_ar", promoteTime_ar);
        v("shopingGoldProb_f", shopingGoldProb_f);
        v("canTingGoldProb_f", canTingGoldProb_f);
        v("promoteGoldProb_f", promoteGoldProb_f);
        v("classFreeGold_ar", classFreeGold_ar);
        v("shopindGold_i", shopindGold_i);
        v("canTingGold_i", canTingGold_i);
        v("promoteGold_i", promoteGold_i);
        v("learningSuccProbMoney_ar", learningSuccProbMoney_ar);
        v("ReducesNegCommentProb_f", ReducesNegCommentProb_f);
    }
};

// One item of a dormitory, stored by value in the dormitory's item map. It doesn't know its own
// key; the map entry is what identifies it.
struct LiveRoomItem {
    static constexpr ClassName kSerialClass{"Veltrum.LiveRoomItem", kLibrary};
    std::int32_t itemLevel = 0;

    bool operator==(const LiveRoomItem&) const = default;
    template <class V>
    void Visit(V& v) {
        v("itemLevel", itemLevel);
    }
};

// One dormitory; the constructor sets nothing, its creators fill it.
struct LiveRoomSave {
    static constexpr ClassName kSerialClass{"Veltrum.LiveRoomSave", kLibrary};
    std::int32_t liveRoomLevel = 0;
    // Starts empty, so an item may have no entry at all, which differs from an entry at level 0.
    Dict<std::int32_t, LiveRoomItem> liveRoomItemDic;
    std::int32_t unlockSitCount = 0;
    std::int32_t liveTimeLevel = 0;
    // Open by default, unlike the library and the fountain, which start at WaitOpen. A creator
    // that wants a dormitory still closed has to set the state itself.
    RoomState roomState = RoomState::Open;

    bool operator==(const LiveRoomSave&) const = default;
    template <class V>
    void Visit(V& v) {
        v("liveRoomLevel", liveRoomLevel);
        v("liveRoomItemDic", liveRoomItemDic);
        v("unlockSitCount", unlockSitCount);
        v("liveTimeLevel", liveTimeLevel);
        v("roomState", roomState);
    }
};

// Base promotion chance of one magician kind, in percent.
struct MagicianPromoteProbSave {
    static constexpr ClassName kSerialClass{"Veltrum.MagicianPromoteProbSave", kLibrary};
    std::int32_t id = 0;
    float prob = 0;

    MagicianPromoteProbSave() = default;
    // Sets the id alone; the chance stays 0 until the creator fills it in.
    explicit MagicianPromoteProbSave(std::int32_t magicianId) : id(magicianId) {}
    bool operator==(const MagicianPromoteProbSave&) const = default;
    template <class V>
    void Visit(V& v) {
        v("id", id);
        v("prob", prob);
    }
};

// The library. A new record waits to be opened but already counts level, stage, seats and
// service-time level from 1, so the levels alone don't tell whether it is open; roomState does.
struct LibraryRoomSave {
    static constexpr ClassName kSerialClass{"Veltrum.LibraryRoomSave", kLibrary};
    std::int32_t level = 1;
    RoomState roomState = RoomState::WaitOpen;
    std::int32_t Stage = 1;
    std::int32_t unlockSeatCount = 1;
    std::int32_t ServiceTimeLevel = 1;
    std::int32_t ServiceTimeMaxLev = 0;
    // The large-number income and the 64-bit Income below are independent fields. Both are
    // compared and visited, and the record itself doesn't copy one into the other.
    BigInteger Income_new = 0;
    std::int64_t Income = 0;
    float nowServerTime = 0;

    bool operator==(const LibraryRoomSave&) const = default;
    template <class V>
    void Visit(V& v) {
        v("level", level);
        v("roomState", roomState);
        v("Stage", Stage);
        v("unlockSeatCount", unlockSeatCount);
        v("ServiceTimeLevel", ServiceTimeLevel);
        v("ServiceTimeMaxLev", ServiceTimeMaxLev);
        v("Income_new", Income_new);
        v("Income", Income);
        v("nowServerTime", nowServerTime);
    }
};

// The training ground (exam room) of chapter 2, key 1.
struct TrainingSave {
    static constexpr ClassName kSerialClass{"Veltrum.TrainingSave", kLibrary};
    // Starts at 0, while the income and time levels start at 1; don't assume one common base for
    // the levels of this record.
    std::int32_t level = 0;
    std::int32_t unlockSitCount = 1;
    RoomState roomState = RoomState::Open;
    std::int32_t IncomeLevel = 1;
    // The income is held in three forms: this 64-bit number, the BigInteger and the nullable
    // string. Nothing in the record keeps them in step, so code that changes one has to decide
    // about the others.
    std::int64_t IncomeCount = 0;
    BigInteger IncomeCount_new = 0;
    std::int32_t ExpAward = 0;
    Nullable<std::string> IncomeCount_newStr;
    std::int32_t TimeLevel = 1;
    float CurseExamRate = 0;
    float CurseExamTime = 0;
    float FlighitExamRate = 0;
    float FlighitExamTime = 0;
    List<std::int32_t> AdmissionMagicianList;
    float AdmissionRateTime = 0;

    bool operator==(const TrainingSave&) const = default;
    template <class V>
    void Visit(V& v) {
        v("level", level);
        v("unlockSitCount", unlockSitCount);
        v("roomState", roomState);
        v("IncomeLevel", IncomeLevel);
        v("IncomeCount", IncomeCount);
        v("IncomeCount_new", IncomeCount_new);
        v("ExpAward", ExpAward);
        v("IncomeCount_newStr", IncomeCount_newStr);
        v("TimeLevel", TimeLevel);
        v("CurseExamRate", CurseExamRate);
        v("CurseExamTime", CurseExamTime);
        v("FlighitExamRate", FlighitExamRate);
        v("FlighitExamTime", FlighitExamTime);
        v("AdmissionMagicianList", AdmissionMagicianList);
        v("AdmissionRateTime", AdmissionRateTime);
    }
};

// The fountain. It saves a point in time and not a remaining wait, so the time passed has to be
// worked out against a current clock.
struct FountainSave {
    static constexpr ClassName kSerialClass{"Veltrum.FountainSave", kLibrary};
    RoomState roomState = RoomState::WaitOpen;
    std::int32_t level = 1;
    DateTime LastFountainTime;

    bool operator==(const FountainSave&) const = default;
    template <class V>
    void Visit(V& v) {
        v("roomState", roomState);
        v("level", level);
        v("LastFountainTime", LastFountainTime);
    }
};

// The magic tree; its harvest time carries the fountain's field name.
struct MagicTreeSave {
    static constexpr ClassName kSerialClass{"Veltrum.MagicTreeSave", kLibrary};
    std::int32_t level = 1;
    // Shares its key with the fountain's field, so the key alone doesn't tell which building it
    // belongs to; kSerialClass does.
    DateTime LastFountainTime;

    bool operator==(const MagicTreeSave&) const = default;
    template <class V>
    void Visit(V& v) {
        v("level", level);
        v("LastFountainTime", LastFountainTime);
    }
};

// One promotion station.
struct PromoteSave {
    static constexpr ClassName kSerialClass{"Veltrum.PromoteSave", kLibrary};
    std::int32_t promoteLevel = 0;
    // The station constructor doesn't set this one, so a newly opened station still has 0 here.
    std::int32_t MaxLevel = 0;
    // Counts from 1, while table rows are fetched by index from 0: station 1 reads row 0.
    std::int32_t id = 0;
    // The station's grade, taken from its row and not raised by upgrades. It decides how
    // SetPromoteMagician fills the slots; at ZERO that method picks nobody.
    AdvanceLevel Level = AdvanceLevel::ZERO;
    // Drives both the reward and the experience, so call SetFee_Count and SetExp_Count after
    // changing it. The three _lv fields count from 1 in the formulas, where level 1 gives the base
    // figure.
    std::int32_t Fee_lv = 0;
    std::int32_t Service_lv = 0;
    std::int32_t Recruit_lv = 0;
    // The set methods write the BigInteger twin and leave this field alone; the same goes for the
    // three 64-bit upgrade prices below. Read the _new fields for computed amounts.
    std::int64_t Fee_Count = 0;
    BigInteger Fee_Count_new = 0;
    std::int32_t AwardExp = 0;
    float Service_Time = 0;
    std::int32_t Recruit_Count = 0;
    std::int64_t FeeUp_Gold = 0;
    std::int64_t ServiceUp_Gold = 0;
    std::int64_t RecruitUp_Gold = 0;
    BigInteger FeeUp_Gold_new = 0;
    BigInteger ServiceUp_Gold_new = 0;
    BigInteger RecruitUp_Gold_new = 0;
    // The candidates. Their order isn't fixed: at an intermediate station SetPromoteMagician
    // rearranges the list by chance.
    List<std::int32_t> PromoteAllMagician;
    // Three slots, where 0 marks an empty one. A primary station uses the first slot; an
    // intermediate one fills them from the front.
    Array<std::int32_t> PromoteMagician = Array<std::int32_t>(3, 0);

    // Leaves the id and levels at 0 and computes nothing. Fill those in before calling a set
    // method, since the formulas use level - 1.
    PromoteSave() = default;
    // A newly opened station: its candidates and grade from its row, every level 1, every figure computed.
    explicit PromoteSave(std::int32_t id);
    // The figures of the current levels, from the station's upgrade row (experience and time: of
    // `chapterID`, -1 the current chapter).
    void SetFee_Count();
    // Has no default chapter, so the caller must name one. It also rewrites the fee upgrade price
    // from that chapter's row; when SetFee_Count runs too, the later call decides the price.
    void SetExp_Count(std::int32_t chapterID);
    void SetService_Time(std::int32_t chapterID = -1);
    // Takes its price from the station's own row in the current chapter, the table that also lists
    // the candidates, and not from the upgrade row.
    void SetRecruit_Count();
    // The magicians the station promotes to, chosen by its grade and the candidates' chances.
    void SetPromoteMagician();

    // The order of the candidate list counts, so ranking the same magicians anew can make two
    // otherwise equal records differ.
    bool operator==(const PromoteSave&) const = default;
    template <class V>
    void Visit(V& v) {
        v("promoteLevel", promoteLevel);
        v("MaxLevel", MaxLevel);
        v("id", id);
        v("Level", Level);
        v("Fee_lv", Fee_lv);
        v("Service_lv", Service_lv);
        v("Recruit_lv", Recruit_lv);
        v("Fee_Count", Fee_Count);
        v("Fee_Count_new", Fee_Count_new);
        v("AwardExp", AwardExp);
        v("Service_Time", Service_Time);
        v("Recruit_Count", Recruit_Count);
        v("FeeUp_Gold", FeeUp_Gold);
        v("ServiceUp_Gold", ServiceUp_Gold);
        v("RecruitUp_Gold", RecruitUp_Gold);
        v("FeeUp_Gold_new", FeeUp_Gold_new);
        v("ServiceUp_Gold_new", ServiceUp_Gold_new);
        v("RecruitUp_Gold_new", RecruitUp_Gold_new);
        v("PromoteAllMagician", PromoteAllMagician);
        v("PromoteMagician", PromoteMagician);
    }
};

// One planted tech-tree fruit.
struct TechTreeSave {
    static constexpr ClassName kSerialClass{"Veltrum.TechTreeSave", kLibrary};
    std::int32_t truitId = 0;
    std::int32_t TruitLevl = 1;
    // Three slots, as many as skillProb_arr has; 0 is the value before a skill is read from the
    // level row.
    Array<std::int32_t> skillId_Arr = Array<std::int32_t>(3, 0);
    std::int32_t CloseTreeID = 0;
    // Three empty lists at first, one per skill slot. A slot can hold several sources, unlike a
    // teacher's, which has a single pair.
    Array<List<FruitSikllEffect>> skillProb_arr = Array<List<FruitSikllEffect>>(3);

    TechTreeSave() = default;
    // A newly planted fruit at level 1, its skills read from its level row.
    explicit TechTreeSave(std::int32_t fruitId);
    // Rebuilds the skill ids and lists from the fruit's level row; without a row they stay as they are.
    void CompcutSkill();
    // Stores, for every skill slot and every source of it, the total over all fruits.
    void SynchronizeToSave() const;

    bool operator==(const TechTreeSave&) const = default;
    template <class V>
    void Visit(V& v) {
        v("truitId", truitId);
        v("TruitLevl", TruitLevl);
        v("skillId_Arr", skillId_Arr);
        v("CloseTreeID", CloseTreeID);
        v("skillProb_arr", skillProb_arr);
    }
};

}  // namespace save
