// The late-game sample fitted to the loaded tables.
#include "composition/ContentLateGameSave.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "core/GameVersion.h"
#include "core/UpgradeChecks.h"
#include "living/LibraryRoomSave.h"
#include "living/TrainingMgr.h"
#include "save/CheckPlayerDate.h"
#include "save/PlayerDataMgr.h"
#include "save/SampleSaves.h"
#include "save/SaveTables.h"
#include "tables/TableFamilies.h"
#include "tables/TableRegistry.h"

namespace save {
namespace {

// Whether the chapter has a table of the family: asking a chapter without one for its rows logs a miss.
bool hasTable(std::string_view family, int chapter) {
    return tables::FindTable(std::string(family) + "_" + std::to_string(chapter) + "_Data") != nullptr;
}

template <class Map>
void keepKeys(Map& map, int count) {
    for (auto it = map.begin(); it != map.end();)
        it = it->first < 1 || it->first > count ? map.erase(it) : ++it;
}

template <class T>
std::vector<std::int32_t> idsOf(const T* row) {
    return row ? row->PropsId.ToVector() : std::vector<std::int32_t>{};
}

// The browse and checkout times of a shop at its service and clerk levels, as an upgrade leaves them: a
// record with no time holds its shoppers for ever.
template <class Row>
void fitTimes(ShopFields& shop, const Row* row) {
    if (!row) return;
    shop.serviceTime = static_cast<float>(row->ServiceBaseTime) -
                       row->ServiceAddTime * static_cast<float>(shop.serviceLv - 1);
    shop.clerkTime =
        static_cast<float>(row->CutOffBaseTime) - row->CutOffTimeUp * static_cast<float>(shop.ClerkLv - 1);
}

template <class Levels>
void fitGoods(ShopFields& shop, const std::vector<std::int32_t>& ids, const Levels& maxLevel) {
    shop.propDic.clear();
    for (std::int32_t id : ids) {
        ShopPropsSave p(id);
        p.level = std::max(1, maxLevel(id).value_or(1));
        shop.propDic[id] = p;
    }
    shop.level = static_cast<std::int32_t>(ids.size());
}

void fitChapter(Chapter& ch, int c, const SaveTables& t) {
    const auto* counts = ChapterMaxRoomCount_DataBase::GetPropertyByIndex(c - 1);
    const int classrooms = counts ? counts->ClassRoomMaxCount : 0;
    const int dorms = counts ? counts->LiveRoomMaxCount : 0;
    const int shops = counts ? counts->ShopRoomMaxCount : 0;

    keepKeys(ch.classRoomSaveDic, classrooms);
    for (auto& [id, room] : ch.classRoomSaveDic) {
        if (auto seats = t.ClassRoomSeatMax(c, id - 1)) room.unLockSitCount = *seats;
    }
    // Failed students leave their classroom on the waiting list, ten at most: a listed room the campus
    // lacks would send its high-level student to no door.
    ch.highLevAIList.clear();
    for (int i = 0; classrooms > 0 && i < 10; ++i) ch.highLevAIList.push_back(i % classrooms + 1);
    std::erase_if(ch.classRoomSkillUnlock, [&](auto& kv) { return kv.first / 10 > classrooms; });
    for (auto* list : {&ch.TeacherskillBonusCount.studyProb_ar, &ch.TeacherskillBonusCount.classFreeProb_ar,
                       &ch.TeacherskillBonusCount.classFreeGold_ar})
        std::erase_if(*list, [&](auto& e) { return e.functionID > float(classrooms); });

    keepKeys(ch.liveRoomSaveDic, c <= 3 ? dorms : 0);
    for (auto& [d, dorm] : ch.liveRoomSaveDic) {
        auto row = t.LiveRoomBase(c, d - 1);
        if (!row) continue;
        dorm.unlockSitCount = row->MaxSeatCount;
        dorm.liveRoomItemDic.clear();
        for (size_t i = 0; i < row->PropsId.size(); ++i)
            dorm.liveRoomItemDic[std::int32_t(i) + 1] =
                LiveRoomItem{std::max(1, t.LiveRoomDressMaxLevel(c, row->PropsId[i]).value_or(1))};
    }

    keepKeys(ch.shopRoomSaveDic, c == 2 || c == 4 ? shops : (c == 3 ? shops : 0));
    const int shopTypes = hasTable("Shops", c) ? Shops_DataBase::GetArrayLenth(c) : 0;
    for (auto& [slot, shop] : ch.shopRoomSaveDic) {
        const auto* row =
            shopTypes > 0 ? Shops_DataBase::GetPropertyByIndex((slot - 1) % shopTypes, c) : nullptr;
        if (!row) continue;
        shop.shopRoomID = row->ID;
        if (auto service = t.ShopService(c, row->ID)) {
            shop.ClerkLv = service->MaxClerkLv;
            shop.serviceLv = service->MaxServiceLevel;
        }
        fitTimes(shop, ShopServiceData_DataBase::GetPropertyByID(row->ID, c));
        fitGoods(shop, idsOf(row), [&](int id) { return t.ShopPropMaxLevel(c, id); });
    }
    if (shopTypes == 0) ch.shopRoomSaveDic.clear();

    const int specTypes = hasTable("SpecShops", c) ? SpecShops_DataBase::GetArrayLenth(c) : 0;
    keepKeys(ch.specShopRoomSaveDic, specTypes > 0 ? 1 : 0);
    for (auto& [slot, shop] : ch.specShopRoomSaveDic) {
        const auto* row = SpecShops_DataBase::GetPropertyByIndex(0, c);
        if (!row) continue;
        shop.shopRoomID = row->ID;
        if (auto service = t.SpecShopService(c, row->ID)) {
            shop.ClerkLv = service->MaxClerkLv;
            shop.serviceLv = service->MaxServiceLevel;
        }
        fitTimes(shop, SpecShopServiceData_DataBase::GetPropertyByID(row->ID, c));
        fitGoods(shop, idsOf(row), [&](int id) { return t.SpecShopPropMaxLevel(c, id); });
    }

    if (auto canteen = ch.cantingRoomSaveDic.find(1); canteen != ch.cantingRoomSaveDic.end()) {
        auto row = c <= 3 ? t.CanTingBase(c, 0) : std::nullopt;
        if (!row) {
            ch.cantingRoomSaveDic.clear();
        } else {
            canteen->second.unlockSitCount = row->MaxSeatCount;
            auto& foods = canteen->second.foodRoomItemDic.emplace();
            for (size_t i = 0; i < row->PropsId.size(); ++i)
                foods[std::int32_t(i) + 1] =
                    FoodItmInfo{std::max(1, t.CanTingPropsMaxLevel(c, row->PropsId[i]).value_or(1))};
        }
    }

    if (auto office = ch.officeRoomSaveDic.find(1); office != ch.officeRoomSaveDic.end()) {
        const int teachers = Teachers_DataBase::GetArrayLenth(c);
        keepKeys(office->second.teacherDic, teachers);
        for (auto& [id, teacher] : office->second.teacherDic)
            teacher.level = std::max(1, t.TeacherMaxLevel(c, id - 1).value_or(1));
    }

    // The stations the chapter's classrooms open, no more: the scene has no place for others. Their
    // fees follow from their levels once the chapter is current (FitLateGameEconomy).
    int stations = 0;
    for (int k = 1; k <= classrooms; ++k) stations += core::PromoteUnlocksAt(c, k) ? 1 : 0;
    keepKeys(ch.promoteSaveDic, stations);
    for (auto& [id, station] : ch.promoteSaveDic)
        if (const auto* row = AdcancerUpMsg_DataBase::GetPropertyByIndex(id - 1, c)) {
            station.Service_lv = std::clamp(station.Service_lv, 1, row->MaxTimeLv);
            station.Fee_lv = std::clamp(station.Fee_lv, 1, row->MaxFeeLv);
            station.Recruit_lv = std::clamp(station.Recruit_lv, 1, row->ClerkMaxLv);
            station.SetService_Time(c);  // the panel and the ring read it
        }

    // The achievement records the chapter starts with, as a new chapter makes them: the list shows one
    // row per record and reads each row's table line by its place.
    ch.achievementProgerDic.clear();
    AddMissingAchievements(ch, t, true);

    // A campus monster's reward and its kind are fixed from its row on the first look at it, as a newly
    // shown monster's are: a reward written ahead would stand with no kind.
    for (auto& monster : ch.NewSceneEventSaveList) {
        monster.Reward_new = -1;
        monster.RewardType = 0;
    }

    // The reception desks the chapter has, each line at its desk's top level.
    const int desks = hasTable("CashCheckBasic", c) ? CashCheckBasic_DataBase::GetArrayLenth(c) : 0;
    keepKeys(ch.cashCheckSaveDic, desks);
    for (auto& [id, desk] : ch.cashCheckSaveDic)
        if (const auto* row = CashCheckBasic_DataBase::GetPropertyByIndex(id - 1, c))
            for (auto& line : desk.cashCheckItemList) line.serverTimeLev = row->MaxLev;

    // Only chapter 2 has a library. Its record carries the stage, income and study countdown its level
    // and time level give, as the upgrades leave them: a record without a countdown stalls its readers.
    if (c != 2) ch.libraryRoomSaveDic.clear();
    for (auto& [id, library] : ch.libraryRoomSaveDic) {
        library.level = std::clamp(library.level, 1, 100);
        library.Stage = std::min(library.level / 10 + 1, 10);
        if (auto seats = t.LibrarySeatMax(0)) library.unlockSeatCount = *seats;
        living::ComputeServerTime(library);  // sets the top time level first
        library.ServiceTimeLevel = library.ServiceTimeMaxLev;
        living::ComputeServerTime(library);
        living::ComputeIncome(library);
    }

    // Chapter 2's training ground: its exam times follow its time level, and its circles promote to the
    // magicians the chapter's row names, as the ground's opening leaves them; the panel shows each one's
    // head and chance, and a time of 0 would read as no exam at all.
    if (c == 2)
        for (auto& [id, training] : ch.trainRoomSaveDic) {
            if (const auto* row = AdcancerUpMsg_DataBase::GetPropertyByIndex(0, c))
                training.TimeLevel = std::clamp(training.TimeLevel, 1, row->MaxTimeLv);
            living::ComputeCurseExamTime(training, c);
            if (const auto* adv = Advancer_DataBase::GetPropertyByIndex(0, c); adv && adv->CanAdvancerMagcian)
                training.AdmissionMagicianList = adv->CanAdvancerMagcian.ToVector();
        }

    const auto* vending = VendingMachine_DataBase::GetPropertyByIndex(0, c);
    ch.VendingMachineSave.propDic.clear();
    for (std::int32_t id : idsOf(vending)) {
        ShopPropsSave p(id);
        p.level = std::max(1, t.VendingPropMaxLevel(c, id).value_or(1));
        ch.VendingMachineSave.propDic[id] = p;
    }
}

}  // namespace

void FitLateGameEconomy() {
    PlayerData* p = PlayerDataMgr::g_playerData.get();
    if (!p) return;
    PlayerDataMgr::LinkTables();  // the rows of "the current chapter" follow the save's
    const std::int32_t current = p->curChapterID;
    for (auto& [c, ch] : p->chapterDic) {
        // The records' own arithmetic reads the current chapter's tables.
        p->curChapterID = c;
        ch.VendingMachineSave.ComputeShopIncome();
        for (auto& [slot, shop] : ch.shopRoomSaveDic) {
            shop.ComputeShopIncome();
            shop.ComputServiceUpGold();
            shop.ComputClerkUpGold();
        }
        for (auto& [slot, shop] : ch.specShopRoomSaveDic) {
            shop.ComputeShopIncome();
            shop.ComputServiceUpGold();
            shop.ComputClerkUpGold();
        }
        // A station as its opening makes it, then raised to the sample's levels: its fee (which pays
        // the promotion's reward) is the one those levels give.
        for (auto& [id, station] : ch.promoteSaveDic) {
            PromoteSave fresh(id);
            fresh.promoteLevel = station.promoteLevel;
            fresh.Fee_lv = station.Fee_lv;
            fresh.Service_lv = station.Service_lv;
            fresh.Recruit_lv = station.Recruit_lv;
            fresh.SetFee_Count();
            fresh.SetExp_Count(c);
            fresh.SetService_Time(c);
            fresh.SetRecruit_Count();
            station = std::move(fresh);
        }
    }
    p->curChapterID = current;
}

PlayerData ContentLateGameSave(const SaveTables& tables, DateTime now) {
    PlayerData p = LateGameSave(tables, now);
    p.gameVersion = std::string(core::kGameVersion);
    // Every chapter's opening and every side guide is behind such a player: a chapter whose opening
    // still runs holds its saves back.
    auto& guide = p.NoviceGuide;
    guide.buideClassRoom = guide.RecruitStudent = guide.TechTree = guide.Promote = guide.vending =
        guide.office = true;
    guide.Chaper2_BeginGame = guide.Chaper2_BuildShop = guide.Chaper3_GameStart = guide.Chaper4_Teacher =
        true;
    for (auto& [id, chapter] : p.chapterDic) fitChapter(chapter, id, tables);
    // The running divination names a row of its kind.
    if (p.dailyDivinationSave) {
        const auto& rows = DailyDivination_Data::DataArray;
        auto row = std::find_if(rows.begin(), rows.end(), [&](const auto& r) {
            return r.buffType == static_cast<std::int32_t>(p.dailyDivinationSave->diviType);
        });
        if (row == rows.end()) row = rows.begin();
        if (row != rows.end()) p.dailyDivinationSave->awardID = row->ID;
    }
    return p;
}

}  // namespace save
