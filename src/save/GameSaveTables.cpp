// The save's view of the configuration tables.
#include "save/GameSaveTables.h"

#include "core/UpgradeChecks.h"
#include "tables/TableFamilies.h"

namespace save {
namespace {

// A per-chapter row by position, nothing past the end (and no miss log).
template <class DB>
auto rowAt(int chapter, int index) -> decltype(DB::GetPropertyByIndex(index, chapter)) {
    // Callers turn a 1-based key into a position by subtracting one, so key 0 arrives as -1 and
    // must be caught here as well as the far end. With 5 rows, 0 to 4 pass.
    if (index < 0 || index >= DB::GetArrayLenth(chapter)) return nullptr;
    return DB::GetPropertyByIndex(index, chapter);
}

// A row of a one-table family by position.
template <class Data>
auto oneRowAt(int index) -> const typename decltype(Data::DataArray)::value_type* {
    // The size is cast to int so that a negative index is compared as signed. The pointer returned
    // leads into the table itself, not to a copy.
    if (index < 0 || index >= static_cast<int>(Data::DataArray.size())) return nullptr;
    return &Data::DataArray[static_cast<std::size_t>(index)];
}

// Carries a missing row through as an empty optional, so the getters below need no null check of
// their own. The lambdas passed in return by value, which keeps the result independent of the row.
template <class Row, class Get>
auto field(const Row* row, Get get) -> std::optional<decltype(get(*row))> {
    if (!row) return std::nullopt;
    return get(*row);
}

// Gives the row structs their own copy of a list instead of a view into the table.
template <class T>
std::vector<T> orEmpty(const tables::NumberArray<T>& v) {
    return v.ToVector();
}

// The array may be unset as well as empty, hence the test before the dereference. Both cases give
// 0, which a caller can't tell from a stored 0.
std::int32_t first(const tables::NumberArray<std::int32_t>& v) {
    return v && !v->empty() ? v->front() : 0;
}

}  // namespace

// In this table DataArray is one record rather than a list of rows, so its fields are read
// directly and there is no missing-row case.
std::int32_t GameSaveTables::CurrentTowerUpCount() const {
    return AppConst_Data::DataArray.CurrentTowerUpCount;
}
std::int32_t GameSaveTables::MaxTowerUpcount() const {
    return AppConst_Data::DataArray.MaxTowerUpcount;
}
// An empty table gives no value instead of 0; the repair caps TowerLayer at this count plus one,
// and a 0 would push each save down to layer 1. With 50 floors the cap is 51.
std::optional<std::int32_t> GameSaveTables::TowerFloors() const {
    const int n = RankTower_DataBase::GetArrayLenth();
    return n > 0 ? std::optional<std::int32_t>(n) : std::nullopt;
}
std::int32_t GameSaveTables::InitJewel() const {
    return first(AppConst_Data::DataArray.InitJewel);
}
std::int32_t GameSaveTables::InitholyWater() const {
    return first(AppConst_Data::DataArray.InitholyWater);
}
std::int32_t GameSaveTables::BattleMaxCount() const {
    return AppConst_Data::DataArray.BattleMaxCount;
}

std::optional<ChapterMapRow> GameSaveTables::ChapterMap(int index) const {
    const auto* r = oneRowAt<ChapterMap_Data>(index);
    if (!r) return {};
    return ChapterMapRow{r->InitGold, r->InitSchoolStar, r->MaxStarLev};
}

// Ids come in table order, one per row, with duplicates kept.
std::vector<std::int32_t> GameSaveTables::WizardGuideIds() const {
    std::vector<std::int32_t> ids;
    for (const auto& r : WizardGuide_Data::DataArray) ids.push_back(r.ID);
    return ids;
}

// The index is flat across classrooms: topStage asks for (id - 1) * 10 + stage - 1, so classroom
// 3, stage 4 is row 23. It probes from stage 10 downwards and reads an empty result as "no such
// stage", so a missing row must stay distinct from a row with empty lists.
std::optional<ClassRoomStageRow> GameSaveTables::ClassRoomStage(int chapter, int index) const {
    const auto* r = rowAt<ClassRoomStage_DataBase>(chapter, index);
    if (!r) return {};
    return ClassRoomStageRow{orEmpty(r->MagicianPromoteID), orEmpty(r->MagicianPromoteProb)};
}

std::optional<std::int32_t> GameSaveTables::ClassRoomUnlockRoomAddStart(int chapter, int classRoomId) const {
    return field(ClassRoomBasic_DataBase::GetPropertyByID(classRoomId, chapter),
                 [](auto& r) { return r.UnlockRoomAddStart; });
}

// The sum of both star columns, the room's own and the one for its seats.
std::optional<std::int32_t> GameSaveTables::LiveRoomBase2UnlockStars(int id) const {
    return field(LiveRoomBase_2_Data::GetLiveRoomBase_2_DataByID(id),
                 [](auto& r) { return r.UnlockAddStar + r.UnlockSitAddStar; });
}

// Position 0 is the first row in table order, whatever its id. An empty table fails the range
// check in rowAt and gives no value.
std::optional<BigInteger> GameSaveTables::VendingFirstIncome(int chapter) const {
    return field(rowAt<VendingPropsLevelData_DataBase>(chapter, 0),
                 [](auto& r) { return BigInteger(r.Income); });
}

std::vector<AchievementRow> GameSaveTables::Achievements() const {
    std::vector<AchievementRow> rows;
    for (const auto& r : Achievement_Data::DataArray)
        rows.push_back({r.EAchievemID, orEmpty(r.Precondition)});
    return rows;
}

int GameSaveTables::ClassRoomStudyTimeCount(int chapter) const {
    return ClassRoomStudyTime_DataBase::GetArrayLenth(chapter);
}
// The repair uses this count as the highest valid shop kind: with 6 rows, kinds 0 to 6 stay and 7
// is dropped. A count of 0 makes it skip that check and keep the shops.
int GameSaveTables::ShopsCount(int chapter) const {
    return Shops_DataBase::GetArrayLenth(chapter);
}

// The position is the chapter number minus one, so chapter 1 reads row 0. A chapter outside the
// table gives no value, and trimClassrooms then leaves the rooms alone.
std::optional<std::int32_t> GameSaveTables::ClassRoomMaxCount(int index) const {
    return field(oneRowAt<ChapterMaxRoomCount_Data>(index), [](auto& r) { return r.ClassRoomMaxCount; });
}
std::optional<std::int32_t> GameSaveTables::LiveRoomMaxCount(int index) const {
    return field(oneRowAt<ChapterMaxRoomCount_Data>(index), [](auto& r) { return r.LiveRoomMaxCount; });
}
// The cap is not a column but is worked out from the base time, the reduction and the limit.
// repairChapter also uses the call as an existence test: if a room's kind has no value here while
// its plot key has one, the room takes the key as its kind.
std::optional<std::int32_t> GameSaveTables::ClassRoomStudyTimeMaxLev(int chapter, int classRoomId) const {
    // By id without the lookup's miss log: a hostile save may name any kind.
    for (int i = 0, n = ClassRoomStudyTime_DataBase::GetArrayLenth(chapter); i < n; ++i) {
        const auto* r = ClassRoomStudyTime_DataBase::GetPropertyByIndex(i, chapter);
        if (r && r->ClassRoomID == classRoomId)
            return core::ServiceTimeBound(r->StudyTime, r->ReduceTime, r->LimitTime);
    }
    return {};
}
std::optional<std::int32_t> GameSaveTables::ClassRoomSeatMax(int chapter, int index) const {
    return field(rowAt<ClassRoomSeat_DataBase>(chapter, index), [](auto& r) { return r.MaxSitCount; });
}
// The order of PropsId matters, since clampProps pairs position i with item key i + 1. With
// PropsId {7, 9}, the item under key 2 is capped by prop 9.
std::optional<SeatsAndPropsRow> GameSaveTables::LiveRoomBase(int chapter, int index) const {
    return field(rowAt<LiveRoomBase_DataBase>(chapter, index), [](auto& r) {
        return SeatsAndPropsRow{r.MaxSeatCount, orEmpty(r.PropsId)};
    });
}
// The id is a prop id taken from PropsId, not the item's key in the save.
std::optional<std::int32_t> GameSaveTables::LiveRoomDressMaxLevel(int chapter, int id) const {
    return field(LiveRoom_DressConfig_DataBase::GetPropertyByID(id, chapter),
                 [](auto& r) { return r.MaxLevel; });
}
std::optional<SeatsAndPropsRow> GameSaveTables::CanTingBase(int chapter, int index) const {
    return field(rowAt<CanTingBase_DataBase>(chapter, index), [](auto& r) {
        return SeatsAndPropsRow{r.MaxSeatCount, orEmpty(r.PropsId)};
    });
}
std::optional<std::int32_t> GameSaveTables::CanTingPropsMaxLevel(int chapter, int id) const {
    return field(CanTingProps_DataBase::GetPropertyByID(id, chapter), [](auto& r) { return r.MaxLevel; });
}
// Found by position, so the repair's teacher id minus one only hits the right row while the table
// is ordered by id from 1.
std::optional<std::int32_t> GameSaveTables::TeacherMaxLevel(int chapter, int index) const {
    return field(rowAt<Teachers_DataBase>(chapter, index), [](auto& r) { return r.maxLevel; });
}
// The braces fill the struct by position: fee, time, clerk. In chapter 2 the repair takes row 0
// for the training room and uses fee and time alone; elsewhere it takes one row per promotion
// station and uses all three, with the time cap limiting Service_lv.
std::optional<AdcancerUpMsgRow> GameSaveTables::AdcancerUpMsg(int chapter, int index) const {
    return field(rowAt<AdcancerUpMsg_DataBase>(chapter, index), [](auto& r) {
        return AdcancerUpMsgRow{r.MaxFeeLv, r.MaxTimeLv, r.ClerkMaxLv};
    });
}
std::optional<std::int32_t> GameSaveTables::VendingPropMaxLevel(int chapter, int id) const {
    return field(VendingPropsUnlock_DataBase::GetPropertyByID(id, chapter),
                 [](auto& r) { return r.MaxLevel; });
}
// One row per desk, and its cap applies to each line of that desk.
std::optional<std::int32_t> GameSaveTables::CashCheckMaxLev(int chapter, int index) const {
    return field(rowAt<CashCheckBasic_DataBase>(chapter, index), [](auto& r) { return r.MaxLev; });
}
std::optional<std::int32_t> GameSaveTables::ChangeClothMaxLev(int chapter, int index) const {
    return field(rowAt<ChangeClothBasic_DataBase>(chapter, index), [](auto& r) { return r.MaxLev; });
}
std::optional<std::int32_t> GameSaveTables::LibrarySeatMax(int index) const {
    return field(oneRowAt<LibraryRoomSeat_Data>(index), [](auto& r) { return r.MaxSitCount; });
}
// Looked up by the shop's kind, not by the plot it stands on.
std::optional<ShopServiceRow> GameSaveTables::ShopService(int chapter, int id) const {
    return field(ShopServiceData_DataBase::GetPropertyByID(id, chapter), [](auto& r) {
        return ShopServiceRow{r.MaxClerkLv, r.MaxServiceLevel};
    });
}
// Returns the same row type as ShopService, which lets clampShop treat both sorts of shop with one
// template.
std::optional<ShopServiceRow> GameSaveTables::SpecShopService(int chapter, int id) const {
    return field(SpecShopServiceData_DataBase::GetPropertyByID(id, chapter), [](auto& r) {
        return ShopServiceRow{r.MaxClerkLv, r.MaxServiceLevel};
    });
}
std::optional<std::int32_t> GameSaveTables::ShopPropMaxLevel(int chapter, int id) const {
    return field(ShopProps_DataBase::GetPropertyByID(id, chapter), [](auto& r) { return r.MaxLevel; });
}
std::optional<std::int32_t> GameSaveTables::SpecShopPropMaxLevel(int chapter, int id) const {
    return field(SpecShopProps_DataBase::GetPropertyByID(id, chapter), [](auto& r) { return r.MaxLevel; });
}
// The number of rows doubles as the highest grade. An empty table gives no value, because a cap of
// 0 would wipe the saved grade.
std::optional<int> GameSaveTables::InstituteOfPhilosophyCount(int chapter) const {
    int n = InstituteOfPhilosophy_DataBase::GetArrayLenth(chapter);
    if (n <= 0) return {};
    return n;
}
// Here too the row count is the level cap, so 30 rows allow level 30, and no rows means no cap.
std::optional<int> GameSaveTables::MagicTreeCount() const {
    if (MagicTree_Data::DataArray.empty()) return {};
    return static_cast<int>(MagicTree_Data::DataArray.size());
}
std::optional<int> GameSaveTables::FountainCount() const {
    if (Fountain_Data::DataArray.empty()) return {};
    return static_cast<int>(Fountain_Data::DataArray.size());
}
// The first row with the id decides. An unknown id gives no value, and the repair then leaves the
// saved level as it is.
std::optional<std::int32_t> GameSaveTables::GemMaxLevel(int id) const {
    for (const auto& r : GemBase_Data::DataArray)
        if (r.ID == id) return r.maxLevel;
    return {};
}
std::optional<std::int32_t> GameSaveTables::WeaponMaxLevel(int id) const {
    for (const auto& r : weaponBase_Data::DataArray)
        if (r.ID == id) return r.maxLevel;
    return {};
}
// The repair walks these rows and looks up the saved fruit by ID, so a saved fruit without a row
// keeps its level.
std::vector<TechTreeFruitRow> GameSaveTables::TechTreeFruits() const {
    std::vector<TechTreeFruitRow> rows;
    for (const auto& r : TechTreeFruit_Data::DataArray) rows.push_back({r.ID, r.MaxLevel});
    return rows;
}
// The table has a row per magician and star level, so both must match. The repair calls this up to
// 21 times per magician, from star 20 down plus once for the saved star, and each miss scans the
// whole table.
bool GameSaveTables::HasMagicianRow(int id, int starLevel) const {
    for (const auto& r : Magician_Data::DataArray)
        if (r.MagicianId == id && r.level == starLevel) return true;
    return false;
}

}  // namespace save
