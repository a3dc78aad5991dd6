// The save's table values read from the loaded configuration tables.
#pragma once

#include "save/SaveTables.h"

namespace save {

// Reads the generated table families and the global tuning row; rows by position are checked against the
// table's length first, so an absent row is simply absent.
class GameSaveTables final : public SaveTables {
public:
    // PlayerData::New copies this straight into a new save's TowerUpCount.
    std::int32_t CurrentTowerUpCount() const override;
    std::int32_t MaxTowerUpcount() const override;
    std::optional<std::int32_t> TowerFloors() const override;
    // The magicStone a new save starts with; InitholyWater does the same for holyWater.
    std::int32_t InitJewel() const override;
    std::int32_t InitholyWater() const override;
    std::int32_t BattleMaxCount() const override;

    // index counts from 0, so InitChapterData passes the chapter number less one: chapter 1 reads
    // index 0. When the row is absent, the chapter's gold and stars stay as they were.
    std::optional<ChapterMapRow> ChapterMap(int index) const override;
    std::vector<std::int32_t> WizardGuideIds() const override;
    std::optional<ClassRoomStageRow> ClassRoomStage(int chapter, int index) const override;
    // Unlike the index lookups, both arguments are passed as numbers counted from 1: (3, 1) asks
    // for classroom 1 of chapter 3.
    std::optional<std::int32_t> ClassRoomUnlockRoomAddStart(int chapter, int classRoomId) const override;
    std::optional<std::int32_t> LiveRoomBase2UnlockStars(int id) const override;
    std::optional<BigInteger> VendingFirstIncome(int chapter) const override;
    // The order matters: the row at position 0 becomes achievement key 1, so moving rows changes
    // which row a saved key stands for.
    std::vector<AchievementRow> Achievements() const override;
    // Becomes an array length through a cast to an unsigned size, so it must not be negative.
    int ClassRoomStudyTimeCount(int chapter) const override;
    // A count of 0 or less makes the load checks skip a chapter's shop keys.
    int ShopsCount(int chapter) const override;

    // The count doubles as the highest valid room key: with 12, keys 1 to 12 are known and 13 is
    // dropped by the salvage. An empty result turns that check off.
    std::optional<std::int32_t> ClassRoomMaxCount(int index) const override;
    std::optional<std::int32_t> LiveRoomMaxCount(int index) const override;
    std::optional<std::int32_t> ClassRoomStudyTimeMaxLev(int chapter, int classRoomId) const override;
    std::optional<std::int32_t> ClassRoomSeatMax(int chapter, int index) const override;
    std::optional<SeatsAndPropsRow> LiveRoomBase(int chapter, int index) const override;
    std::optional<std::int32_t> LiveRoomDressMaxLevel(int chapter, int id) const override;
    std::optional<SeatsAndPropsRow> CanTingBase(int chapter, int index) const override;
    std::optional<std::int32_t> CanTingPropsMaxLevel(int chapter, int id) const override;
    std::optional<std::int32_t> TeacherMaxLevel(int chapter, int index) const override;
    std::optional<AdcancerUpMsgRow> AdcancerUpMsg(int chapter, int index) const override;
    std::optional<std::int32_t> VendingPropMaxLevel(int chapter, int id) const override;
    std::optional<std::int32_t> CashCheckMaxLev(int chapter, int index) const override;
    std::optional<std::int32_t> ChangeClothMaxLev(int chapter, int index) const override;
    std::optional<std::int32_t> LibrarySeatMax(int index) const override;
    std::optional<ShopServiceRow> ShopService(int chapter, int id) const override;
    std::optional<ShopServiceRow> SpecShopService(int chapter, int id) const override;
    std::optional<std::int32_t> ShopPropMaxLevel(int chapter, int id) const override;
    std::optional<std::int32_t> SpecShopPropMaxLevel(int chapter, int id) const override;
    std::optional<int> InstituteOfPhilosophyCount(int chapter) const override;
    std::optional<int> MagicTreeCount() const override;
    std::optional<int> FountainCount() const override;
    std::optional<std::int32_t> GemMaxLevel(int id) const override;
    std::optional<std::int32_t> WeaponMaxLevel(int id) const override;
    std::vector<TechTreeFruitRow> TechTreeFruits() const override;
    bool HasMagicianRow(int id, int starLevel) const override;
};

}  // namespace save
