// The table values that a new save and the start-up repair read, behind one small interface.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "save/SaveTypes.h"

namespace save {

struct ChapterMapRow {
    BigInteger InitGold = 0;
    std::int32_t InitSchoolStar = 0;
    std::int32_t MaxStarLev = 0;
};

struct ClassRoomStageRow {
    std::vector<std::int32_t> MagicianPromoteID;
    std::vector<float> MagicianPromoteProb;
};

struct AchievementRow {
    std::int32_t EAchievemID = 0;
    std::vector<std::int32_t> Precondition;
};

// A room base row: its seat maximum and its furniture or food ids.
struct SeatsAndPropsRow {
    std::int32_t MaxSeatCount = 0;
    std::vector<std::int32_t> PropsId;
};

struct AdcancerUpMsgRow {
    std::int32_t MaxFeeLv = 0;
    std::int32_t MaxTimeLv = 0;
    std::int32_t ClerkMaxLv = 0;
};

struct ShopServiceRow {
    std::int32_t MaxClerkLv = 0;
    std::int32_t MaxServiceLevel = 0;
};

struct TechTreeFruitRow {
    std::int32_t ID = 0;
    std::int32_t MaxLevel = 0;
};

// Rows by position take a 0-based index; rows by id take the row's id. Chapters are 1 to 4. An absent row
// (or a table that the chapter lacks) is nothing, and the caller skips what needed it.
//
// This base answers the tuning values with the defaults below and holds no table rows, so a save built
// from it alone has no table-derived content; the configuration tables override every method.
class SaveTables {
public:
    virtual ~SaveTables() = default;

    // Global tuning values.
    virtual std::int32_t CurrentTowerUpCount() const { return 5; }
    virtual std::int32_t MaxTowerUpcount() const { return 10; }
    // The ranking tower's floors; unknown when the tables give no figure.
    virtual std::optional<std::int32_t> TowerFloors() const { return {}; }
    virtual std::int32_t InitJewel() const { return 50; }     // first element of `InitJewel`
    virtual std::int32_t InitholyWater() const { return 0; }  // first element of `InitholyWater`
    virtual std::int32_t BattleMaxCount() const { return 10; }

    // New save and new chapter.
    virtual std::optional<ChapterMapRow> ChapterMap(int index) const { return {}; }
    virtual std::vector<std::int32_t> WizardGuideIds() const { return {}; }
    virtual std::optional<ClassRoomStageRow> ClassRoomStage(int chapter, int index) const { return {}; }
    virtual std::optional<std::int32_t> ClassRoomUnlockRoomAddStart(int chapter, int classRoomId) const {
        return {};
    }
    // `UnlockAddStar` + `UnlockSitAddStar` of the chapter-2 dormitory row `id`.
    virtual std::optional<std::int32_t> LiveRoomBase2UnlockStars(int id) const { return {}; }
    // `Income` of the first row of the chapter's vending goods levels.
    virtual std::optional<BigInteger> VendingFirstIncome(int chapter) const { return {}; }
    virtual std::vector<AchievementRow> Achievements() const { return {}; }
    virtual int ClassRoomStudyTimeCount(int chapter) const { return 0; }
    virtual int ShopsCount(int chapter) const { return 0; }

    // Limits read by the start-up repair.
    virtual std::optional<std::int32_t> ClassRoomMaxCount(int index) const { return {}; }
    // Dormitories a chapter holds (ids 1 to this), from the same row as `ClassRoomMaxCount`.
    virtual std::optional<std::int32_t> LiveRoomMaxCount(int index) const { return {}; }
    // The study-time level at which the lessons of classroom kind `classRoomId` reach their shortest.
    virtual std::optional<std::int32_t> ClassRoomStudyTimeMaxLev(int chapter, int classRoomId) const {
        return {};
    }
    virtual std::optional<std::int32_t> ClassRoomSeatMax(int chapter, int index) const { return {}; }
    virtual std::optional<SeatsAndPropsRow> LiveRoomBase(int chapter, int index) const { return {}; }
    virtual std::optional<std::int32_t> LiveRoomDressMaxLevel(int chapter, int id) const { return {}; }
    virtual std::optional<SeatsAndPropsRow> CanTingBase(int chapter, int index) const { return {}; }
    virtual std::optional<std::int32_t> CanTingPropsMaxLevel(int chapter, int id) const { return {}; }
    virtual std::optional<std::int32_t> TeacherMaxLevel(int chapter, int index) const { return {}; }
    virtual std::optional<AdcancerUpMsgRow> AdcancerUpMsg(int chapter, int index) const { return {}; }
    virtual std::optional<std::int32_t> VendingPropMaxLevel(int chapter, int id) const { return {}; }
    virtual std::optional<std::int32_t> CashCheckMaxLev(int chapter, int index) const { return {}; }
    virtual std::optional<std::int32_t> ChangeClothMaxLev(int chapter, int index) const { return {}; }
    virtual std::optional<std::int32_t> LibrarySeatMax(int index) const { return {}; }
    virtual std::optional<ShopServiceRow> ShopService(int chapter, int id) const { return {}; }
    virtual std::optional<ShopServiceRow> SpecShopService(int chapter, int id) const { return {}; }
    virtual std::optional<std::int32_t> ShopPropMaxLevel(int chapter, int id) const { return {}; }
    virtual std::optional<std::int32_t> SpecShopPropMaxLevel(int chapter, int id) const { return {}; }
    // Row counts; nothing when the table is missing.
    virtual std::optional<int> InstituteOfPhilosophyCount(int chapter) const { return {}; }
    virtual std::optional<int> MagicTreeCount() const { return {}; }
    virtual std::optional<int> FountainCount() const { return {}; }
    virtual std::optional<std::int32_t> GemMaxLevel(int id) const { return {}; }
    virtual std::optional<std::int32_t> WeaponMaxLevel(int id) const { return {}; }
    virtual std::vector<TechTreeFruitRow> TechTreeFruits() const { return {}; }

    // Magicians: whether the `Magician` table has a row for (id, star level).
    virtual bool HasMagicianRow(int id, int starLevel) const { return false; }
};

}  // namespace save
