// Opening every building of a chapter at its maximum, for testing late-game states.
#include "platform/DebugUnlock.h"

#include <algorithm>

#include "core/SceneFlow.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "save/PlayerDataMgr.h"
#include "save/SaveTables.h"
#include "tables/TableFamilies.h"

namespace platform {

using save::PlayerDataMgr;

// Raises one chapter's save records to their top levels in two passes, then reloads the game. The
// first pass covers rooms, desks, office, vending machine and library, and the second covers
// training or promotion and the shops. Both change the chapter record in place through
// PlayerDataMgr, take many of their limits from SaveTables, and do nothing when the chapter has no
// record. UnlockAll picks the current chapter, runs both passes and only then calls the reload
// hook, so the reload comes after the raised records.
void DebugUnlock::UnlockRecords(int chapter) {
    save::Chapter* c = PlayerDataMgr::GetChapter(chapter);
    if (!c) return;
    const save::SaveTables& t = PlayerDataMgr::Tables();
    // This lookup counts chapters from zero, while most others here take the chapter number as it
    // is. Without an answer the count is 0, so no classroom is touched but the rest of the method
    // still runs.
    const int slots = t.ClassRoomMaxCount(chapter - 1).value_or(0);
    for (int slot = 1; slot <= slots; ++slot) {
        // Chapter 1's last build slot offers three classrooms; the unlock takes the last of them.
        const int id = chapter == 1 && slot == 8 ? 10 : slot;
        // An existing record keeps its own classRoomID; the id above only serves a new one. The
        // seat lookup below therefore reads the stored id: a new slot 8 in chapter 1 gets room 10
        // and seat row 9, while a slot 8 already holding room 9 uses row 8.
        auto [it, added] =
            c->classRoomSaveDic.try_emplace(slot, save::ClassRoomSave(id, save::RoomState::Open));
        save::ClassRoomSave& room = it->second;
        room.roomState = save::RoomState::Open;
        room.OpenSkillTuple = save::Array<bool>(4, true);
        room.IsOpenMagicRelic = true;
        room.classRoomLev = 100;
        room.classRoomStage = 10;
        if (auto seats = t.ClassRoomSeatMax(chapter, room.classRoomID - 1)) room.unLockSitCount = *seats;
    }
    if (chapter >= 1 && chapter <= 3) {
        // Dormitories the chapter holds: open, top level, every bed and furnishing at its maximum.
        for (auto& [d, dorm] : c->liveRoomSaveDic) {
            dorm.roomState = save::RoomState::Open;
            dorm.liveRoomLevel = 10;
            // Dormitory keys start at 1 and table rows at 0. Without a row the dormitory is still
            // opened and levelled, but its beds and furnishings stay as they were.
            if (auto row = t.LiveRoomBase(chapter, d - 1)) {
                dorm.unlockSitCount = row->MaxSeatCount;
                // Furnishings are stored by position, not by id, while the maximum is looked up by
                // id. With PropsId {7, 9} the entries written are 1 and 2.
                for (std::size_t i = 0; i < row->PropsId.size(); ++i)
                    if (auto max = t.LiveRoomDressMaxLevel(chapter, row->PropsId[i]))
                        dorm.liveRoomItemDic[std::int32_t(i) + 1].itemLevel = *max;
            }
        }
        // Desk 1 has 3, 4 or 5 lines in chapters 1, 2, 3; every line of every desk at its maximum.
        for (int key = 1; key <= (chapter == 1 ? 3 : 2); ++key) {
            auto [desk, added] = c->cashCheckSaveDic.try_emplace(key, save::CashCheckSave::New());
            auto& lines = desk->second.cashCheckItemList;
            // Lines are only added, so a desk that already has more keeps them, and they are
            // raised too. In chapter 3 desk 1 gets at least 5 lines and desk 2 at least 1.
            const std::size_t wanted = key == 1 ? std::size_t(chapter + 2) : 1;
            while (lines.size() < wanted) lines.emplace_back();
            if (auto max = t.CashCheckMaxLev(chapter, 0))
                for (auto& line : lines) line.serverTimeLev = *max;
        }
        // The changing room: at least three lockers at the maximum.
        auto [room, added] = c->changeClothSaveDic.try_emplace(1, save::ChangeClothSave::New());
        auto& lockers = room->second.changeClothItemSaveList;
        while (lockers.size() < 3) lockers.emplace_back();
        if (auto max = t.ChangeClothMaxLev(chapter, 0))
            for (auto& locker : lockers) locker.serverTimeLev = *max;
    }
    if (chapter >= 1 && chapter <= 3)
        if (auto first = c->cantingRoomSaveDic.find(1); first != c->cantingRoomSaveDic.end()) {
            // Unlike the desks, the canteen is not created here: only a record already stored
            // under key 1 is raised.
            save::CanTingRoomSave& canteen = first->second;
            canteen.roomState = save::RoomState::Open;
            canteen.canTingLevel = 10;
            if (auto row = t.CanTingBase(chapter, 0)) {
                canteen.unlockSitCount = row->MaxSeatCount;
                // The dish dictionary may not exist yet, and the loop below dereferences it. It is
                // created only when absent, so entries already there survive.
                if (!canteen.foodRoomItemDic) canteen.foodRoomItemDic.emplace();
                for (std::size_t i = 0; i < row->PropsId.size(); ++i)
                    if (auto max = t.CanTingPropsMaxLevel(chapter, row->PropsId[i]))
                        (*canteen.foodRoomItemDic)[std::int32_t(i) + 1].itemLevel = *max;
            }
        }
    // The office and its hired teachers, the vending machine's goods and the school concept.
    if (auto office = c->officeRoomSaveDic.find(1); office != c->officeRoomSaveDic.end()) {
        office->second.roomState = save::RoomState::Open;
        for (auto& [id, teacher] : office->second.teacherDic)
            if (auto max = t.TeacherMaxLevel(chapter, id - 1)) teacher.level = *max;
    }
    c->VendingMachineSave.isUpgrade = true;
    for (auto& [id, prop] : c->VendingMachineSave.propDic)
        if (auto max = t.VendingPropMaxLevel(chapter, prop.ID)) prop.level = *max;
    // The grade never goes down, and the target is capped at 20. With a grade of 12, a table count
    // of 15 gives 15 and a count of 30 gives 20; a grade of 25 stays 25. Without a count the
    // target is 20.
    c->recruitInfo.SchoolConceptGrade = std::max(
        c->recruitInfo.SchoolConceptGrade, std::min(20, t.InstituteOfPhilosophyCount(chapter).value_or(20)));
    if (chapter == 2)
        if (auto lib = c->libraryRoomSaveDic.find(1); lib != c->libraryRoomSaveDic.end()) {
            save::LibraryRoomSave& l = lib->second;
            l.roomState = save::RoomState::Open;
            // This maximum comes from the record itself, not from a table.
            l.ServiceTimeLevel = l.ServiceTimeMaxLev;
            l.level = 100;
            if (auto seats = t.LibrarySeatMax(0)) l.unlockSeatCount = *seats;
        }
}

namespace {

// The goods of a shop kind's row, each at its top level.
template <class Row, class Levels>
void topGoods(save::ShopFields& shop, const Row* row, const Levels& maxLevel) {
    if (!row || !row->PropsId) return;
    for (std::int32_t id : *row->PropsId) {
        // Goods the shop lacks are added, and the level of those it has is overwritten. The result
        // is at least 1: a maximum of 8 gives 8, while 0 or no maximum gives 1.
        auto [it, added] = shop.propDic.try_emplace(id, save::ShopPropsSave(id));
        it->second.level = std::max(1, maxLevel(id).value_or(1));
    }
}

// Works for any service row with MaxClerkLv and MaxServiceLevel, so the special shop and the
// street shops share it. Without a row both levels stay unchanged.
template <class Service>
void topService(save::ShopFields& shop, const std::optional<Service>& service) {
    if (!service) return;
    shop.ClerkLv = service->MaxClerkLv;
    shop.serviceLv = service->MaxServiceLevel;
}

// Chapter 2's training ground, or chapters 1 and 3's two promotion stations, at their top levels.
void unlockPromotion(save::Chapter& c, int chapter, const save::SaveTables& t) {
    if (chapter == 2) {
        auto [it, added] = c.trainRoomSaveDic.try_emplace(1);
        save::TrainingSave& ground = it->second;
        if (auto row = t.AdcancerUpMsg(chapter, 0)) {
            ground.IncomeLevel = row->MaxFeeLv;
            ground.TimeLevel = row->MaxTimeLv;
        }
        // Set even when the table has no row, and before the recompute, so that the hook sees the
        // final levels and seat count.
        ground.unlockSitCount = 5;
        // The hook is wired from outside and may be empty; calling an empty std::function would
        // throw.
        if (DebugUnlock::RecomputeTraining) DebugUnlock::RecomputeTraining(ground, chapter);
        return;
    }
    for (int id = 1; id <= 2; ++id) {
        auto [it, added] = c.promoteSaveDic.try_emplace(id, save::PromoteSave(id));
        save::PromoteSave& station = it->second;
        if (auto row = t.AdcancerUpMsg(chapter, id - 1)) {
            station.Recruit_lv = station.promoteLevel = row->ClerkMaxLv;
            station.Fee_lv = station.MaxLevel = row->MaxFeeLv;
            station.Service_lv = row->MaxTimeLv;
        }
        // These three calls come after the levels are assigned and run for each station, with or
        // without a table row.
        station.SetFee_Count();
        station.SetExp_Count(chapter);
        station.SetService_Time(chapter);
    }
}

// The special shop of chapters 2 and 3: open, every goods and both services at the top.
void unlockSpecShop(save::Chapter& c, int chapter, const save::SaveTables& t) {
    auto [it, added] = c.specShopRoomSaveDic.try_emplace(1);
    save::SpecShopSave& shop = it->second;
    shop.shopRoomID = 1;
    shop.roomState = save::RoomState::Open;
    topGoods(shop, SpecShops_DataBase::GetPropertyByID(1, chapter),
             [&](int id) { return t.SpecShopPropMaxLevel(chapter, id); });
    topService(shop, t.SpecShopService(chapter, 1));
    // The figures are computed last, once goods, clerk and service levels are in place; moved
    // earlier, they would run before the new levels are set.
    shop.ComputServiceUpGold();
    shop.ComputClerkUpGold();
    shop.ComputeShopIncome();
}

// Chapter 2's shop street: three slots made when it has none, then every open shop up to the first one
// waiting to open at the top.
void unlockShopStreet(save::Chapter& c, int chapter, const save::SaveTables& t) {
    if (c.shopRoomSaveDic.empty())
        for (int slot = 1; slot <= 3; ++slot) c.shopRoomSaveDic[slot].roomState = save::RoomState::WaitOpen;
    for (auto& [slot, shop] : c.shopRoomSaveDic) {
        // The loop stops here rather than skipping the slot. With slots open, open, waiting, open,
        // only the first two are raised. A street just filled above has nothing but waiting slots,
        // so none is raised.
        if (shop.roomState == save::RoomState::WaitOpen) break;
        shop.level = 10;
        // Goods and service are looked up by the kind of shop in the slot, not by the slot number.
        topGoods(shop, Shops_DataBase::GetPropertyByID(shop.shopRoomID, chapter),
                 [&](int id) { return t.ShopPropMaxLevel(chapter, id); });
        topService(shop, t.ShopService(chapter, shop.shopRoomID));
        shop.ComputServiceUpGold();
        shop.ComputClerkUpGold();
        shop.ComputeShopIncome();
    }
}

}  // namespace

// Chapter 1 gets only the promotion stations, chapter 2 all three steps and chapter 3 the stations
// and the special shop. The helpers take the chapter by reference, so the null check here covers
// them all.
void DebugUnlock::UnlockFacilities(int chapter) {
    save::Chapter* c = PlayerDataMgr::GetChapter(chapter);
    if (!c) return;
    const save::SaveTables& t = PlayerDataMgr::Tables();
    if (chapter >= 1 && chapter <= 3) unlockPromotion(*c, chapter, t);
    if (chapter == 2 || chapter == 3) unlockSpecShop(*c, chapter, t);
    if (chapter == 2) unlockShopStreet(*c, chapter, t);
}

void DebugUnlock::UnlockAll() {
    engine::World* world = engine::World::Current();
    // With no current world the name matches neither scene below, so the unlock still goes ahead.
    const std::string scene = world ? world->scenes().ActiveSceneName() : std::string();
    if (scene == "Loading" || scene == "JumpScene") return;
    const int chapter = PlayerDataMgr::GetGameChaperId();
    UnlockRecords(chapter);
    UnlockFacilities(chapter);
    if (core::SceneFlow::ReloadGame) core::SceneFlow::ReloadGame();
    if (chapter == 1) {
        // The chapter is looked up again after the reload hook instead of keeping a pointer across
        // it.
        if (save::Chapter* c = PlayerDataMgr::GetChapter(1)) c->curBuildComplete = true;
    } else if (chapter == 2) {
        PlayerDataMgr::ResAvatar();
    }
}

}  // namespace platform
