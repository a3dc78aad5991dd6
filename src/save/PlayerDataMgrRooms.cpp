// The access point's room members: record look-ups, open counts, chapter limits and the room figures that
// several facilities share (stages, study, sleep and service times, meal and dormitory payments).
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/SchoolRates.h"
#include "engine/log/Log.h"
#include "save/PlayerDataMgr.h"
#include "tables/TableFamilies.h"

namespace save {
namespace {

// Accepts a null map so look-ups can be chained, and never inserts; operator[] would add an empty
// room to the save for each unknown key.
template <class Map>
auto* findIn(Map* map, std::int32_t key) {
    using Value = typename Map::mapped_type;
    if (!map) return static_cast<Value*>(nullptr);
    auto it = map->find(key);
    return it == map->end() ? static_cast<Value*>(nullptr) : &it->second;
}

// Counts rooms in the Open state only; plots still waiting to open are left out.
template <class Map>
std::int32_t countOpen(const Map* map) {
    if (!map) return 0;
    return static_cast<std::int32_t>(std::count_if(
        map->begin(), map->end(), [](const auto& e) { return e.second.roomState == RoomState::Open; }));
}

// Counts records whatever their state, in contrast to countOpen.
template <class Map>
std::int32_t sizeOf(const Map* map) {
    return map ? static_cast<std::int32_t>(map->size()) : 0;
}

// -1 stands for the current chapter throughout these methods.
std::int32_t resolve(std::int32_t chapter) {
    return chapter == -1 ? PlayerDataMgr::GetGameChaperId() : chapter;
}

// One decimal, halves to even, of a time formed in single precision.
double oneDecimal(float t) {
    return core::RoundHalfEven(static_cast<double>(t), 1);
}

// ServerTime n − ReduceTime n × level, raised to 1 second, one decimal.
double serviceTime(float serverTime, float reduceTime, std::int32_t level) {
    float t = serverTime - reduceTime * static_cast<float>(level);
    if (t < 1.0f) t = 1.0f;
    return oneDecimal(t);
}

}  // namespace

// ---- records ----------------------------------------------------------------------------------------------

Dict<std::int32_t, ClassRoomSave>* PlayerDataMgr::GetClassRoomDataList(std::int32_t chaperID,
                                                                       std::int32_t chapterSceneID) {
    // The pointer leads into the save itself, so changes made through it are saved with the next
    // SaveData. The other list look-ups below work the same way.
    if (Chapter* c = GetChapter(chaperID)) return &c->classRoomSaveDic;
    engine::log::Error("找不到教室数据:{}:{}", chaperID, chapterSceneID);
    return nullptr;
}

// Looks up by building plot; GetClassRoomData_ToRoomId searches by the kind of classroom instead.
ClassRoomSave* PlayerDataMgr::GetClassRoomData(std::int32_t buildIndex, std::int32_t chaperID, std::int32_t) {
    Chapter* c = GetChapter(chaperID);
    ClassRoomSave* r = c ? findIn(&c->classRoomSaveDic, buildIndex) : nullptr;
    if (!r) engine::log::Info("找不到教室数据:{}", buildIndex);
    return r;
}

Dict<std::int32_t, CashCheckSave>* PlayerDataMgr::GetCashCheckDataDic(std::int32_t chaperID) {
    if (Chapter* c = GetChapter(chaperID)) return &c->cashCheckSaveDic;
    engine::log::Error("找不到收银台数据");
    return nullptr;
}

// Null covers both a missing chapter and a missing desk and is not logged here; GetCashierEffiency
// does its own logging.
List<CashCheckItemSave>* PlayerDataMgr::GetCashCheckDataList(std::int32_t cashCheckID,
                                                             std::int32_t chaperID) {
    Chapter* c = GetChapter(chaperID);
    CashCheckSave* desk = c ? findIn(&c->cashCheckSaveDic, cashCheckID) : nullptr;
    return desk ? &desk->cashCheckItemList : nullptr;
}

Dict<std::int32_t, ChangeClothSave>* PlayerDataMgr::GetChangeClothDataList(std::int32_t chaperID,
                                                                           std::int32_t chapterSceneID) {
    if (Chapter* c = GetChapter(chaperID)) return &c->changeClothSaveDic;
    engine::log::Error("找不到更衣室数据:{}:{}", chaperID, chapterSceneID);
    return nullptr;
}

ChangeClothSave* PlayerDataMgr::GetChangeClothData(std::int32_t id, std::int32_t chaperID,
                                                   std::int32_t chapterSceneID) {
    Chapter* c = GetChapter(chaperID);
    ChangeClothSave* r = c ? findIn(&c->changeClothSaveDic, id) : nullptr;
    if (!r) engine::log::Error("找不到更衣室数据:{}:{}", chaperID, chapterSceneID);
    return r;
}

// Walks the plots in dictionary order and returns the first open one of this kind. With plot 1
// open, plot 2 waiting for kind 4 and plot 3 open as kind 5, asking for kind 5 stops at plot 2 and
// gives null.
ClassRoomSave* PlayerDataMgr::GetClassRoomData_ToRoomId(std::int32_t roomID, std::int32_t chaperID,
                                                        std::int32_t) {
    Chapter* c = GetChapter(chaperID);
    if (!c) {
        engine::log::Info("找不到教室数据:{}", roomID);
        return nullptr;
    }
    for (auto& [key, room] : c->classRoomSaveDic) {
        if (room.classRoomID == roomID) {
            if (room.roomState == RoomState::Open) return &room;
            // A plot of the right kind that is not open does not end the search, even when it is
            // waiting; a later plot may hold the same kind.
            continue;
        }
        // Classrooms open in build order: a waiting plot of another kind ends the search.
        if (room.roomState == RoomState::WaitOpen) return nullptr;
    }
    return nullptr;
}

Dict<std::int32_t, LiveRoomSave>* PlayerDataMgr::GetLiveRoomDataList(std::int32_t chaperID,
                                                                     std::int32_t chapterSceneID) {
    if (Chapter* c = GetChapter(chaperID)) return &c->liveRoomSaveDic;
    engine::log::Error("找不到宿舍数据:{}:{}", chaperID, chapterSceneID);
    return nullptr;
}

LiveRoomSave* PlayerDataMgr::GetLiveRoomData(std::int32_t liveRoomID, std::int32_t chaperID,
                                             std::int32_t chapterSceneID) {
    Chapter* c = GetChapter(chaperID);
    LiveRoomSave* r = c ? findIn(&c->liveRoomSaveDic, liveRoomID) : nullptr;
    if (!r) engine::log::Error("找不到宿舍数据:{}:{}", chaperID, chapterSceneID);
    return r;
}

Dict<std::int32_t, CanTingRoomSave>* PlayerDataMgr::GetCanTingRoomDataList(std::int32_t chaperID,
                                                                           std::int32_t chapterSceneID) {
    if (Chapter* c = GetChapter(chaperID)) return &c->cantingRoomSaveDic;
    engine::log::Error("找不到餐厅数据:{}:{}", chaperID, chapterSceneID);
    return nullptr;
}

// Silent when nothing is found, since CanTingRoomOpen uses it for a plain yes-or-no question.
CanTingRoomSave* PlayerDataMgr::GetCanTingRoomData(std::int32_t CanTingID, std::int32_t chaperID) {
    Chapter* c = GetChapter(chaperID);
    return c ? findIn(&c->cantingRoomSaveDic, CanTingID) : nullptr;
}

Dict<std::int32_t, TrainingSave>* PlayerDataMgr::GetTraningRoomDataList(std::int32_t chaperID) {
    Chapter* c = GetChapter(chaperID);
    return c ? &c->trainRoomSaveDic : nullptr;
}

// The training room is always looked up under key 1. A missing chapter arrives as a null map,
// which findIn accepts.
TrainingSave* PlayerDataMgr::GetTrainRoomData(std::int32_t chaperID) {
    return findIn(GetTraningRoomDataList(chaperID), 1);
}

Dict<std::int32_t, SpecShopSave>* PlayerDataMgr::GetSpecShopRoomDataList(std::int32_t chaperID) {
    if (Chapter* c = GetChapter(chaperID)) return &c->specShopRoomSaveDic;
    engine::log::Error("找不到特殊商店数据:{}", chaperID);
    return nullptr;
}

Dict<std::int32_t, PromoteSave>* PlayerDataMgr::GetPromoteDataList(std::int32_t chaperID,
                                                                   std::int32_t chapterSceneID) {
    if (Chapter* c = GetChapter(chaperID)) return &c->promoteSaveDic;
    engine::log::Error("找不到进阶台数据:{}:{}", chaperID, chapterSceneID);
    return nullptr;
}

// Logs an error when the record is missing, so use IsPromoteOpen to ask whether one exists.
PromoteSave* PlayerDataMgr::GetPromoteData(std::int32_t promoteID, std::int32_t chaperID,
                                           std::int32_t chapterSceneID) {
    Chapter* c = GetChapter(chaperID);
    PromoteSave* r = c ? findIn(&c->promoteSaveDic, promoteID) : nullptr;
    if (!r) engine::log::Error("找不到进阶台数据:{}:{}:{}", promoteID, chaperID, chapterSceneID);
    return r;
}

Dict<std::int32_t, OfficeRoomSave>* PlayerDataMgr::GetOfficeRoomDataList(std::int32_t chaperID,
                                                                         std::int32_t chapterSceneID) {
    if (Chapter* c = GetChapter(chaperID)) return &c->officeRoomSaveDic;
    engine::log::Error("找不到办公室数据:{}:{}", chaperID, chapterSceneID);
    return nullptr;
}

OfficeRoomSave* PlayerDataMgr::GetOfficeRoomData(std::int32_t officeRoomID, std::int32_t chaperID,
                                                 std::int32_t) {
    Chapter* c = GetChapter(chaperID);
    return c ? findIn(&c->officeRoomSaveDic, officeRoomID) : nullptr;
}

// As with the training room, the library is the record with key 1.
LibraryRoomSave* PlayerDataMgr::GetLibraryRoomData(std::int32_t chaperID) {
    Chapter* c = GetChapter(chaperID);
    return c ? findIn(&c->libraryRoomSaveDic, 1) : nullptr;
}

// The fountain, like the magic tree below, belongs to the player and not to a chapter, so no
// chapter is asked for.
FountainSave* PlayerDataMgr::GetFountainSave() {
    return g_playerData ? &g_playerData->fountainSave : nullptr;
}

MagicTreeSave* PlayerDataMgr::GetMagicTreeSave() {
    return g_playerData ? &g_playerData->magicTreeSave : nullptr;
}

// ---- counts and open tests --------------------------------------------------------------------------------

std::int32_t PlayerDataMgr::GetLiveRoomUnlockCount(std::int32_t chapter) {
    return countOpen(GetLiveRoomDataList(resolve(chapter)));
}
std::int32_t PlayerDataMgr::GetCanTingRoomUnlockCount(std::int32_t chapter) {
    return countOpen(GetCanTingRoomDataList(resolve(chapter)));
}
std::int32_t PlayerDataMgr::GetTrainRoomUnlockCount(std::int32_t chapter) {
    return countOpen(GetTraningRoomDataList(resolve(chapter)));
}
std::int32_t PlayerDataMgr::GetShopRoomUnlockCount(std::int32_t chapter) {
    return countOpen(GetShopRoomDataList(resolve(chapter), 0));
}
std::int32_t PlayerDataMgr::GetSpecShopRoomUnlockCount(std::int32_t chapter) {
    return countOpen(GetSpecShopRoomDataList(resolve(chapter)));
}

// Includes rooms that are not open yet; GetLiveRoomUnlockCount gives the open ones.
std::int32_t PlayerDataMgr::GetLiveRoomDataCount(std::int32_t chaperID) {
    Chapter* c = GetChapter(chaperID);
    return c ? sizeOf(&c->liveRoomSaveDic) : 0;
}
// Goes by the number of records, not by roomState, so it can be higher than
// GetCanTingRoomUnlockCount.
std::int32_t PlayerDataMgr::GetCanTingOpenCount(std::int32_t chaperID) {
    Chapter* c = GetChapter(chaperID);
    return c ? sizeOf(&c->cantingRoomSaveDic) : 0;
}
std::int32_t PlayerDataMgr::GetTraningCount(std::int32_t chaperID) {
    Chapter* c = GetChapter(chaperID);
    return c ? sizeOf(&c->trainRoomSaveDic) : 0;
}
std::int32_t PlayerDataMgr::GetShopCount(std::int32_t chaperID) {
    Chapter* c = GetChapter(chaperID);
    return c ? sizeOf(&c->shopRoomSaveDic) : 0;
}
// Also a count of records in any state; whether a library is really open is answered by
// IsLibraryRoomOpened.
std::int32_t PlayerDataMgr::GetLibraryOpenCount(std::int32_t chaperID) {
    Chapter* c = GetChapter(chaperID);
    return c ? sizeOf(&c->libraryRoomSaveDic) : 0;
}
std::int32_t PlayerDataMgr::GetClassRoomCount() {
    Chapter* c = GetChapter(-1);
    return c ? sizeOf(&c->classRoomSaveDic) : 0;
}

// Looks the plot up directly rather than through GetClassRoomData, so asking about an unbuilt plot
// logs nothing.
bool PlayerDataMgr::IsClassRoomOpened(std::int32_t buildIndex, std::int32_t chaperID, std::int32_t) {
    Chapter* c = GetChapter(chaperID);
    const ClassRoomSave* r = c ? findIn(&c->classRoomSaveDic, buildIndex) : nullptr;
    return r && r->roomState == RoomState::Open;
}

bool PlayerDataMgr::IsLibraryRoomOpened(std::int32_t chaperID) {
    Chapter* c = GetChapter(chaperID);
    return c && countOpen(&c->libraryRoomSaveDic) > 0;
}

bool PlayerDataMgr::CanTingRoomOpen(std::int32_t CanTingID, std::int32_t chaperID) {
    const CanTingRoomSave* r = GetCanTingRoomData(CanTingID, chaperID);
    return r && r->roomState == RoomState::Open;
}

// Having a record is what counts as open here; its state is not looked at.
bool PlayerDataMgr::IsPromoteOpen(std::int32_t promoteID, std::int32_t chaperID) {
    Chapter* c = GetChapter(chaperID);
    return c && findIn(&c->promoteSaveDic, promoteID) != nullptr;
}

std::int32_t PlayerDataMgr::GetMaxRoomCount(RoomType type, std::int32_t chaperID) {
    // Rows are found by position: chapter 1 is row 0, chapter 3 is row 2. The table must therefore
    // stay in chapter order without gaps.
    const std::int32_t index = resolve(chaperID) - 1;
    const auto& rows = ChapterMaxRoomCount_Data::DataArray;
    const bool known = type == RoomType::ClassRoom || type == RoomType::LiveRoom ||
                       type == RoomType::OfficeRoom || type == RoomType::ShopRoom;
    // Both the room type and the row are checked before indexing. A type without a limit column
    // gives 0 and an error, the same as a chapter outside the table.
    if (!known || index < 0 || index >= static_cast<std::int32_t>(rows.size())) {
        engine::log::Error("读取数据出错");
        return 0;
    }
    const auto& row = rows[static_cast<std::size_t>(index)];
    switch (type) {
        case RoomType::ClassRoom:
            return row.ClassRoomMaxCount;
        case RoomType::LiveRoom:
            return row.LiveRoomMaxCount;
        case RoomType::OfficeRoom:
            return row.OfficeRoomMaxCount;
        case RoomType::ShopRoom:
            return row.ShopRoomMaxCount;
    }
    return 0;
}

// ---- room figures -----------------------------------------------------------------------------------------

std::int32_t PlayerDataMgr::GetClassRoomStage(std::int32_t buildIndex) {
    const ClassRoomSave* r = GetClassRoomData(buildIndex, -1, 0);
    return r ? r->classRoomLev / 10 + 1 : 1;
}

std::int32_t PlayerDataMgr::GetLibraryRoomStage() {
    // Every chapter that asks has its library; without one the stage is the first.
    const LibraryRoomSave* r = GetLibraryRoomData(-1);
    if (!r) return 1;
    // Same steps of ten, held between 1 and 10: level 95 gives 10, and level 100 would give 11 but
    // stays at 10.
    return std::clamp(r->level / 10 + 1, 1, 10);
}

// buildIndex finds the plot with its upgrade level, roomID finds the table row for that kind of
// lesson. If either is missing, the time is 10.
double PlayerDataMgr::GetClassRoomStudyTime(std::int32_t buildIndex, std::int32_t roomID) {
    const ClassRoomSave* room = GetClassRoomData(buildIndex, -1, 0);
    const auto* row = ClassRoomStudyTime_DataBase::GetPropertyByID(roomID, GetGameChaperId());
    if (!room || !row) return 10;
    const float s = GetTeacherSkill_ClassRoomStudyTimeProb(roomID, -1);
    // Upgrades past the kind's shortest lesson do not shorten it further (nor make it negative).
    const float base = std::max(
        row->LimitTime, row->StudyTime - row->ReduceTime * static_cast<float>(room->classRoomServerTimeLev));
    // The teacher skill is a signed percentage applied after the lower limit. A base of 15 with a
    // skill of -20 gives 12.0, and the result may fall below LimitTime.
    return oneDecimal(base * (1.0f + s / 100.0f));
}

// Each look-up runs only if the one before it succeeded, so a time row implies that base and room
// exist too and one test covers all three. 0 means something was missing.
float PlayerDataMgr::GetLiveRoomSleepTime(std::int32_t roomID) {
    const int chapter = GetGameChaperId();
    const auto* base = LiveRoomBase_DataBase::GetPropertyByID(roomID, chapter);
    const LiveRoomSave* room = base ? GetLiveRoomData(roomID, -1, 0) : nullptr;
    const auto* time = room ? LiveRoomServerTime_DataBase::GetPropertyByID(roomID, chapter) : nullptr;
    if (!time) return 0;
    // Level 1 is the unshortened time, hence the minus one. With 30 seconds and 2 per level, level
    // 4 gives 24, which a limit of 25 raises to 25. The result is not rounded.
    return std::max(base->LimitSleepTime,
                    time->ServerTime1 - time->ReduceTime1 * static_cast<float>(room->liveTimeLevel - 1));
}

// Built like the sleep time: the chained look-ups end in one test, level 1 takes the full time and
// the base row sets the lower limit.
float PlayerDataMgr::GetCanTingSeverTime(std::int32_t canTingID) {
    const int chapter = GetGameChaperId();
    const auto* base = CanTingBase_DataBase::GetPropertyByID(canTingID, chapter);
    const CanTingRoomSave* room = base ? GetCanTingRoomData(canTingID, -1) : nullptr;
    const auto* time = room ? CanTingServiceData_DataBase::GetPropertyByID(canTingID, chapter) : nullptr;
    if (!time) return 0;
    return std::max(base->LimitSleepTime,
                    time->ServerTime1 - time->ReduceTime1 * static_cast<float>(room->canTingTimeLevel - 1));
}

// Adds up the income of each dish slot at its level. BigInteger keeps large incomes from
// overflowing.
BigInteger PlayerDataMgr::GetCanTingRevenue(std::int32_t canTingID) {
    BigInteger sum = 0;
    const int chapter = GetGameChaperId();
    const CanTingRoomSave* room = GetCanTingRoomData(canTingID, -1);
    const auto* base = CanTingBase_DataBase::GetPropertyByID(canTingID, chapter);
    // The dish dictionary and the list of props may each be absent; the sum then stays 0.
    if (room && base && room->foodRoomItemDic && base->PropsId) {
        const auto& props = *base->PropsId;
        for (const auto& [slot, food] : *room->foodRoomItemDic) {
            // Slots count from 1 and the list from 0, so slot 1 reads props[0]. A saved slot
            // beyond the list is skipped, which keeps the index within bounds.
            if (slot < 1 || slot > static_cast<std::int32_t>(props.size())) continue;
            const std::int32_t propId = props[static_cast<std::size_t>(slot - 1)];
            for (const auto& row : CanTingPropsData_DataBase::GetArray(0, chapter))
                if (row.PropId == propId && row.level == food.itemLevel) sum += BigInteger(row.Income);
        }
    }
    const auto& bonus = Hooks().FruitSkillCanTingRevenue;
    // The hook has the last word and is called even with a sum of 0, so it also sees a canteen
    // that has no record.
    return bonus ? bonus(canTingID, sum) : sum;
}

// Works like the canteen sum over the dormitory's furniture, but no skill hook changes the result.
BigInteger PlayerDataMgr::GetDormRevenue(std::int32_t dormID) {
    BigInteger sum = 0;
    const int chapter = GetGameChaperId();
    const LiveRoomSave* room = GetLiveRoomData(dormID, -1, 0);
    if (!room) return sum;
    const auto* base = LiveRoomBase_DataBase::GetPropertyByID(dormID, chapter);
    const auto items = LiveRoom_DressItem_DataBase::GetArray(0, chapter);
    for (const auto& [slot, item] : room->liveRoomItemDic) {
        // Stays 0 when the slot has no entry in the list; such an item adds nothing unless a row
        // carries id 0.
        std::int32_t id = 0;
        if (base && base->PropsId && slot >= 1 && slot <= static_cast<std::int32_t>(base->PropsId->size()))
            id = (*base->PropsId)[static_cast<std::size_t>(slot - 1)];
        // Without a furniture table for the chapter there is nothing to match, and the revenue is
        // 0.
        if (items.IsNull()) continue;
        for (const auto& row : items)
            if (row.LiveRoomDressItemID == id && row.PropLv == item.itemLevel)
                sum += BigInteger(row.GoldIncome);
    }
    return sum;
}

// Service time of one cashier in seconds, so smaller is faster. 0 means the desk, the cashier or
// the table row is missing.
double PlayerDataMgr::GetCashierEffiency(std::int32_t cashCheckID, std::int32_t cashierID) {
    List<CashCheckItemSave>* list = GetCashCheckDataList(cashCheckID, -1);
    if (!list) {
        engine::log::Info("##不包含值{}", cashierID);
        return 0;
    }
    // Has to come before the list is indexed. It also confines cashierID to 0 through 4, which is
    // why the default case below can only be cashier 4.
    if (cashierID < 0 || cashierID > 4 || static_cast<std::int32_t>(list->size()) < cashierID + 1) return 0;
    const auto* row = CashCheckUpgrade_DataBase::GetPropertyByID(cashCheckID, GetGameChaperId());
    if (!row) return 0;
    const std::int32_t level = (*list)[static_cast<std::size_t>(cashierID)].serverTimeLev;
    // Cashiers count from 0 and the table columns from 1, so cashier 0 uses ServerTime1. Level 0
    // is the unshortened time here, unlike the dormitory levels, which start at 1.
    switch (cashierID) {
        case 0:
            return serviceTime(row->ServerTime1, row->ReduceTime1, level);
        case 1:
            return serviceTime(row->ServerTime2, row->ReduceTime2, level);
        case 2:
            return serviceTime(row->ServerTime3, row->ReduceTime3, level);
        case 3:
            return serviceTime(row->ServerTime4, row->ReduceTime4, level);
        default:
            return serviceTime(row->ServerTime5, row->ReduceTime5, level);
    }
}

// The lockers all belong to changing room 1, and their times come from the first row of the
// chapter's table. As with the cashiers, 0 means missing and never a real time, since serviceTime
// returns at least 1.
double PlayerDataMgr::GetLockerEffiency(std::int32_t lockerID) {
    const ChangeClothSave* room = GetChangeClothData(1, -1, 0);
    // Limits lockerID to 0 through 2 and to the lockers the save holds, so the default case below
    // is locker 2.
    if (!room || lockerID < 0 || lockerID > 2 ||
        static_cast<std::int32_t>(room->changeClothItemSaveList.size()) < lockerID + 1)
        return 0;
    const auto* row = ChangeClothUpgrade_DataBase::GetPropertyByIndex(0, GetGameChaperId());
    if (!row) return 0;
    const std::int32_t level =
        room->changeClothItemSaveList[static_cast<std::size_t>(lockerID)].serverTimeLev;
    switch (lockerID) {
        case 0:
            return serviceTime(row->ServerTime1, row->ReduceTime1, level);
        case 1:
            return serviceTime(row->ServerTime2, row->ReduceTime2, level);
        default:
            return serviceTime(row->ServerTime3, row->ReduceTime3, level);
    }
}

float PlayerDataMgr::GetAIPatience() {
    const AllFruitSkillBonusCount* bonus = GetSkillBonusCount();
    // Without a loaded bonus record the patience is the plain table value. A bonus of 25
    // multiplies it by 1.25.
    const float lineUp = bonus ? bonus->LineUpPatience : 0.0f;
    return AppConst_Data::DataArray.AIPatience * (1.0f + lineUp / 100.0f);
}

}  // namespace save
