// The chapter completion view: the twelve facility checks per chapter and the rate they add up to.
#include "progression/MapAchievementPanel.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/Saturating.h"
#include "core/UpgradeChecks.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "save/PlayerDataMgr.h"
#include "tables/LanguageMgr.h"
#include "tables/TableFamilies.h"

namespace progression {

namespace {

using save::PlayerDataMgr;

// Gives null when the save has no entry for the chapter. The checks set their maximum before
// testing this, so a chapter without a save entry still adds its units to the total that Rate
// divides by.
save::Chapter* chapterOf(int chapter) {
    return PlayerDataMgr::GetChapter(chapter);
}

// Chapters count from 1 while table rows count from 0, so chapter 1 reads row 0. The same shift by
// one appears wherever a check turns a room or desk key into a row index.
const ChapterMaxRoomCount_Property* roomCounts(int chapter) {
    return ChapterMaxRoomCount_DataBase::GetPropertyByIndex(chapter - 1);
}

// A time level at or past the first level that reaches the limit; a track that never gets there fails.
bool atTimeBound(int level, float base, float reduce, float limit, bool strictlyAbove = false) {
    // The bound is the level at which the track starting at base and shrinking by reduce reaches
    // limit. With a bound of 5, level 5 passes by default, but strictlyAbove asks for level 6. An
    // empty bound fails at any level.
    const std::optional<int> bound = core::ServiceTimeBound(base, reduce, limit);
    return bound && (strictlyAbove ? level > *bound : level >= *bound);
}

// Counts the products whose level has reached the maximum that maxOf finds for their ID. The
// lookup goes by the ID stored in the product, not by the dictionary key. A product with an ID
// below 1, or one for which maxOf gives no value, is passed over and never counts as maxed.
template <class Props, class MaxOf>
int maxedProducts(const Props& propDic, MaxOf maxOf) {
    int n = 0;
    for (const auto& [key, p] : propDic)
        if (p.ID >= 1)
            if (const auto max = maxOf(p.ID); max && p.level >= *max) ++n;
    return n;
}

void setText(engine::Text* t, const std::string& s) {
    if (t) t->SetText(s);
}

}  // namespace

// A class room counts only when level, seats, service time and relic all meet their mark. The
// maximum comes from the chapter's row of room counts; with no row it is 0 and the loop does not
// run.
int MapAchievementPanel::CheckClassRoom(int chapter, int& max) {
    const auto* counts = roomCounts(chapter);
    max = counts ? counts->ClassRoomMaxCount : 0;
    save::Chapter* c = chapterOf(chapter);
    if (!c) return 0;
    int done = 0;
    // Goes over room numbers rather than saved entries, so a number that was never built is
    // skipped and simply stays missing from the done count.
    for (int k = max; k >= 1; --k) {
        auto it = c->classRoomSaveDic.find(k);
        if (it == c->classRoomSaveDic.end()) continue;
        const save::ClassRoomSave& room = it->second;
        // Two different keys are in play: the seat row follows the room's own classRoomID, the
        // study time row follows its position k. SubSat keeps the subtraction from wrapping at the
        // low end of the integer range.
        const auto* seats =
            ClassRoomSeat_DataBase::GetPropertyByIndex(core::SubSat(room.classRoomID, 1), chapter);
        const auto* time = ClassRoomStudyTime_DataBase::GetPropertyByIndex(k - 1, chapter);
        // The level must be exactly 100, while seats and time level may lie above their bounds.
        // Both table pointers are tested before use, so a missing row leaves the room undone
        // instead of being read through null.
        if (room.classRoomLev == 100 && seats && room.unLockSitCount >= seats->MaxSitCount && time &&
            atTimeBound(room.classRoomServerTimeLev, time->StudyTime, time->ReduceTime, time->LimitTime) &&
            room.IsOpenMagicRelic)
            ++done;
    }
    engine::log::Info("章节{0}教室建造完成:{1},总数：{2}", chapter, done, max);
    return done;
}

// Chapter 4 has no rooms of this kind, so its maximum is 0 and it does not weigh on the rate. For
// other chapters a room must have its items, level, seats and service time all finished.
int MapAchievementPanel::CheckLiveRoom(int chapter, int& max) {
    const auto* counts = roomCounts(chapter);
    max = chapter == 4 || !counts ? 0 : counts->LiveRoomMaxCount;
    save::Chapter* c = chapterOf(chapter);
    if (!c || max == 0) return 0;
    int done = 0;
    for (const auto& [k, room] : c->liveRoomSaveDic) {
        const auto* base = LiveRoomBase_DataBase::GetPropertyByIndex(k - 1, chapter);
        const auto* time = LiveRoomServerTime_DataBase::GetPropertyByIndex(k - 1, chapter);
        if (!base || !time || !base->PropsId) continue;
        bool dressed = true;
        // Item j in the save belongs to entry j - 1 of PropsId. The keys must therefore run from 1
        // without a gap: with keys 1 and 3 the size is 2, the search for key 2 fails and the room
        // is not dressed. An item beyond the end of PropsId, or one without a config row, fails
        // the same way.
        for (int j = 1; j <= static_cast<int>(room.liveRoomItemDic.size()) && dressed; ++j) {
            auto item = room.liveRoomItemDic.find(j);
            const auto* dress = j <= static_cast<int>(base->PropsId->size())
                                    ? LiveRoom_DressConfig_DataBase::GetPropertyByID(
                                          (*base->PropsId)[static_cast<std::size_t>(j - 1)], chapter)
                                    : nullptr;
            dressed =
                item != room.liveRoomItemDic.end() && dress && item->second.itemLevel >= dress->MaxLevel;
        }
        // This is the one check that passes strictlyAbove, so the time level has to go one past
        // the bound, where the other time checks accept the bound itself.
        if (dressed && room.liveRoomLevel >= 10 && room.unlockSitCount >= base->MaxSeatCount &&
            atTimeBound(room.liveTimeLevel, time->ServerTime1, time->ReduceTime1, base->LimitSleepTime, true))
            ++done;
    }
    engine::log::Info("章节{0}宿舍建造完成:{1},总数：{2}", chapter, done, max);
    return done;
}

// The result is all or nothing: 1 when the whole kind is finished, else 0. Level, seats and
// service time are read from room 1 alone, whereas the food items of every saved room must be at
// their maximum.
int MapAchievementPanel::CheckCanTingRoom(int chapter, int& max) {
    max = chapter == 4 ? 0 : 1;
    save::Chapter* c = chapterOf(chapter);
    if (!c || max == 0 || PlayerDataMgr::GetCanTingRoomUnlockCount(chapter) < 1) return 0;
    auto first = c->cantingRoomSaveDic.find(1);
    const auto* base = CanTingBase_DataBase::GetPropertyByIndex(0, chapter);
    const auto* time = CanTingServiceData_DataBase::GetPropertyByIndex(0, chapter);
    if (first == c->cantingRoomSaveDic.end() || !base || !time) return 0;
    const save::CanTingRoomSave& one = first->second;
    if (one.canTingLevel < 10 || one.unlockSitCount < base->MaxSeatCount ||
        !atTimeBound(one.canTingTimeLevel, time->ServerTime1, time->ReduceTime1, base->LimitSleepTime))
        return 0;
    for (const auto& [k, room] : c->cantingRoomSaveDic) {
        const auto* row = CanTingBase_DataBase::GetPropertyByIndex(k - 1, chapter);
        // A missing row, property list or item dictionary ends the check with 0, because an item
        // that cannot be compared with its maximum must not pass as finished.
        if (!row || !row->PropsId || !room.foodRoomItemDic) return 0;
        for (const auto& [i, food] : *room.foodRoomItemDic) {
            // Item keys start at 1 and index PropsId from 0, so the range test has to come before
            // the subtraction and the access below it.
            if (i < 1 || i > static_cast<int>(row->PropsId->size())) return 0;
            const auto* props = CanTingProps_DataBase::GetPropertyByID(
                (*row->PropsId)[static_cast<std::size_t>(i - 1)], chapter);
            if (!props || food.itemLevel < props->MaxLevel) return 0;
        }
    }
    engine::log::Info("章节{0}餐厅建造完成:{1},总数：{2}", chapter, 1, max);
    return 1;
}

// The units are the teachers of office 1, each measured against the maxLevel of its own row. A
// teacher without a row is left out.
int MapAchievementPanel::CheckOfficeRoom(int chapter, int& max) {
    const auto* counts = roomCounts(chapter);
    max = counts ? counts->ClassRoomMaxCount : 0;
    save::Chapter* c = chapterOf(chapter);
    if (!c) return 0;
    auto office = c->officeRoomSaveDic.find(1);
    if (office == c->officeRoomSaveDic.end()) return 0;
    int done = 0;
    for (const auto& [k, teacher] : office->second.teacherDic)
        if (const auto* row = Teachers_DataBase::GetPropertyByIndex(k - 1, chapter);
            row && teacher.level >= row->maxLevel)
            ++done;
    return done;
}

// Stands in for the promote check in chapter 2 and is not in Rate's list itself. The comparison
// yields a bool, stored as 0 or 1, so the single room is done only when both income and time level
// are at their maximum.
int MapAchievementPanel::CheckMaTraining(int chapter, int& max) {
    max = 1;
    save::Chapter* c = chapterOf(chapter);
    if (!c || PlayerDataMgr::GetTrainRoomUnlockCount(chapter) < 1) return 0;
    auto room = c->trainRoomSaveDic.find(1);
    const auto* row = AdcancerUpMsg_DataBase::GetPropertyByIndex(0, chapter);
    const int done = room != c->trainRoomSaveDic.end() && row && room->second.IncomeLevel >= row->MaxFeeLv &&
                     room->second.TimeLevel >= row->MaxTimeLv;
    engine::log::Info("章节{0}进阶器建造完成:{1},总数：{2}", chapter, done, max);
    return done;
}

int MapAchievementPanel::CheckPromoteRoom(int chapter, int& max) {
    // Chapter 2 is handed over before the range test, so max is set by CheckMaTraining and the
    // values below serve chapters 1, 3 and 4.
    if (chapter == 2) return CheckMaTraining(chapter, max);
    // A chapter outside 1 to 4 is logged as an error and gets a maximum of 0, which keeps the kind
    // out of the rate. A new chapter has to be given its number of units here before it can count.
    if (chapter < 1 || chapter > 4) {
        engine::log::Error("新章节待处理");
        max = 0;
        return 0;
    }
    max = chapter == 4 ? 1 : 2;
    save::Chapter* c = chapterOf(chapter);
    if (!c) return 0;
    int done = 0;
    // Keys are tried from 1 up to the number of saved rooms, and each needs its clerk, fee and
    // service level at the maximum of row k - 1.
    for (int k = 1; k <= static_cast<int>(c->promoteSaveDic.size()); ++k) {
        auto it = c->promoteSaveDic.find(k);
        const auto* row = AdcancerUpMsg_DataBase::GetPropertyByIndex(k - 1, chapter);
        if (it != c->promoteSaveDic.end() && row && it->second.Recruit_lv >= row->ClerkMaxLv &&
            it->second.Fee_lv >= row->MaxFeeLv && it->second.Service_lv >= row->MaxTimeLv)
            ++done;
    }
    engine::log::Info("章节{0}进阶器建造完成:{1},总数：{2}", chapter, done, max);
    return done;
}

int MapAchievementPanel::CheckVendingMachine(int chapter, int& max) {
    max = 1;
    save::Chapter* c = chapterOf(chapter);
    if (!c) return 0;
    const int maxed = maxedProducts(c->VendingMachineSave.propDic, [chapter](int id) -> std::optional<int> {
        const auto* row = VendingPropsUnlock_DataBase::GetPropertyByID(id, chapter);
        return row ? std::optional(row->MaxLevel) : std::nullopt;
    });
    engine::log::Info("章节{0}贩卖机建造完成:{1},总数：{2}", chapter, maxed, max);
    // Integer division turns products into units: 9 maxed products give 0, and the tenth gives 1.
    return maxed / 10;
}

int MapAchievementPanel::CheckCashCheck(int chapter, int& max) {
    max = 1;
    save::Chapter* c = chapterOf(chapter);
    if (!c) return 0;
    const auto& desks = c->cashCheckSaveDic;
    // Fewer saved desks than table rows means that some are not built yet, so the levels need not
    // be looked at.
    if (static_cast<int>(desks.size()) < CashCheckBasic_DataBase::GetArrayLenth(chapter)) return 0;
    // Desk 1 must hold at least 3, 4 or 5 lines in chapters 1, 2 and 3. In other chapters the
    // minimum is 0 and the test below is skipped, so a missing desk 1 does not fail there.
    const int minLines = chapter == 1 ? 3 : chapter == 2 ? 4 : chapter == 3 ? 5 : 0;
    auto first = desks.find(1);
    if (minLines > 0 &&
        (first == desks.end() || static_cast<int>(first->second.cashCheckItemList.size()) < minLines))
        return 0;
    // One line below its desk's MaxLev, or one desk without a row, fails the whole kind; there is
    // no partial credit.
    for (const auto& [k, desk] : desks) {
        const auto* row = CashCheckBasic_DataBase::GetPropertyByIndex(k - 1, chapter);
        if (!row) return 0;
        for (const auto& line : desk.cashCheckItemList)
            if (line.serverTimeLev < row->MaxLev) return 0;
    }
    engine::log::Info("所有报名处升级完");
    return 1;
}

int MapAchievementPanel::CheckChangeCloth(int chapter, int& max) {
    max = chapter == 4 ? 0 : 1;
    save::Chapter* c = chapterOf(chapter);
    if (!c || max == 0) return 0;
    auto room = c->changeClothSaveDic.find(1);
    const auto* row = ChangeClothBasic_DataBase::GetPropertyByIndex(0, chapter);
    // At least three lines must exist before their levels count. Without this, a room with few or
    // no lines would pass the loop below, since that loop only looks for a line that is too low.
    if (room == c->changeClothSaveDic.end() || !row || room->second.changeClothItemSaveList.size() < 3)
        return 0;
    for (const auto& line : room->second.changeClothItemSaveList)
        if (line.serverTimeLev < row->MaxLev) return 0;
    engine::log::Info("所有更衣室升级完");
    return 1;
}

// Only chapter 2 has this kind; elsewhere both the result and the maximum are 0. The service time
// bound is stored in the save beside the level, whereas the seat bound comes from the table.
int MapAchievementPanel::CheckLibraryRoom(int chapter, int& max) {
    max = chapter == 2 ? 1 : 0;
    if (max == 0) {
        engine::log::Info("所有图书馆升级完");
        return 0;
    }
    save::Chapter* c = chapterOf(chapter);
    if (!c) return 0;
    auto room = c->libraryRoomSaveDic.find(1);
    const auto* seats = LibraryRoomSeat_DataBase::GetPropertyByIndex(0);
    if (room == c->libraryRoomSaveDic.end() || !seats) return 0;
    const save::LibraryRoomSave& r = room->second;
    return r.ServiceTimeLevel >= r.ServiceTimeMaxLev && r.level >= 100 &&
           r.unlockSeatCount >= seats->MaxSitCount;
}

// Chapter 2 has three units, chapter 4 has two, and the others have none. Each shop needs its own
// level, clerk, service and products finished.
int MapAchievementPanel::CheckShopRoom(int chapter, int& max) {
    max = chapter == 2 ? 3 : chapter == 4 ? 2 : 0;
    save::Chapter* c = chapterOf(chapter);
    if (!c || max == 0) return 0;
    int done = 0;
    for (const auto& [k, shop] : c->shopRoomSaveDic) {
        // Stops the loop instead of skipping the entry, so shops that follow a waiting one in the
        // dictionary are not counted either.
        if (shop.roomState == save::RoomState::WaitOpen) break;
        const auto* service = ShopServiceData_DataBase::GetPropertyByID(shop.shopRoomID, chapter);
        const int maxed = maxedProducts(shop.propDic, [chapter](int id) -> std::optional<int> {
            const auto* row = ShopProps_DataBase::GetPropertyByID(id, chapter);
            return row ? std::optional(row->MaxLevel) : std::nullopt;
        });
        // More than 9 means that at least ten products must be at their maximum, whatever the
        // number of products the shop holds.
        if (service && shop.level >= 10 && shop.ClerkLv >= service->MaxClerkLv &&
            shop.serviceLv >= service->MaxServiceLevel && maxed > 9)
            ++done;
    }
    engine::log::Info("所有 商店升级完");
    return done;
}

// Works like the ordinary shop check, but asks for ten products in the dictionary where the other
// asks for shop level 10, and needs at least one unlocked shop before any is looked at.
int MapAchievementPanel::CheckSpecShopRoom(int chapter, int& max) {
    max = chapter == 2 || chapter == 3 ? 1 : 0;
    save::Chapter* c = chapterOf(chapter);
    if (!c || max == 0 || PlayerDataMgr::GetSpecShopRoomUnlockCount(chapter) < 1) return 0;
    int done = 0;
    for (const auto& [k, shop] : c->specShopRoomSaveDic) {
        const auto* service = SpecShopServiceData_DataBase::GetPropertyByID(shop.shopRoomID, chapter);
        const int maxed = maxedProducts(shop.propDic, [chapter](int id) -> std::optional<int> {
            const auto* row = SpecShopProps_DataBase::GetPropertyByID(id, chapter);
            return row ? std::optional(row->MaxLevel) : std::nullopt;
        });
        if (service && shop.propDic.size() >= 10 && shop.ClerkLv >= service->MaxClerkLv &&
            shop.serviceLv >= service->MaxServiceLevel && maxed > 9)
            ++done;
    }
    engine::log::Info("所有特殊商店升级完");
    return done;
}

// The grade is compared with the number of table rows, so a chapter with 6 rows is done from grade
// 6 on.
int MapAchievementPanel::CheckReception(int chapter, int& max) {
    max = 1;
    if (!chapterOf(chapter)) return 0;
    const int done = PlayerDataMgr::GetSchoolConceptGrade(chapter) >=
                     InstituteOfPhilosophy_DataBase::GetArrayLenth(chapter);
    if (done) engine::log::Info("所有接待处升级完");
    return done;
}

// Adds units, not kinds: a kind with 8 units weighs eight times as much as a kind with one. If the
// checks report 12 done of 48, the rate is 0.25. Being static, it needs no panel and touches no
// widget.
float MapAchievementPanel::Rate(int chapterID) {
    using Check = int (*)(int, int&);
    static constexpr Check kChecks[] = {CheckClassRoom,  CheckLiveRoom,     CheckCanTingRoom,
                                        CheckOfficeRoom, CheckPromoteRoom,  CheckVendingMachine,
                                        CheckCashCheck,  CheckChangeCloth,  CheckLibraryRoom,
                                        CheckShopRoom,   CheckSpecShopRoom, CheckReception};
    int done = 0, total = 0;
    for (Check check : kChecks) {
        // Starts at 0 for each check, so nothing is carried over from the previous kind.
        int max = 0;
        done += check(chapterID, max);
        total += max;
    }
    // With no units at all the rate is 0, which avoids a division by zero.
    return total > 0 ? float(done) / float(total) : 0.0f;
}

// Truncation keeps an unfinished chapter from being rounded up: 0.996 becomes 99.6 and shows as
// 99%.
std::string MapAchievementPanel::RateText(float rate) {
    return fmt::format("{}%", static_cast<int>(std::clamp(rate * 100.0f, 0.0f, 100.0f)));
}

// Only the fill and the text are clamped; the caller receives the rate as Rate computed it. Either
// widget may be missing.
float MapAchievementPanel::ComputeRate(int chapterID) {
    const float rate = Rate(chapterID);
    if (achiFilled_img) achiFilled_img->fillAmount = std::clamp(rate, 0.0f, 1.0f);
    setText(rote_text, RateText(rate));
    return rate;
}

void MapAchievementPanel::Awake() {
    auto text = [this](const char* name) {
        engine::Transform* t = transform().FindDeep(name);
        return t ? t->gameObject().GetComponent<engine::Text>() : nullptr;
    };
    MapName_text = text("MapName_text");
    Achievement_Text = text("Achievement_Text");
    wisdonText = text("wisdonText");
    peporName = text("peporName");
    achiFilledText = text("achiFilledText");
    achiStateText = text("achiStateText");
    DownDescText = text("DownDescText");
    rote_text = text("rote_text");
    if (engine::Transform* t = transform().FindDeep("achiFilled_img"))
        achiFilled_img = t->gameObject().GetComponent<engine::Image>();
    // Cleared first so that a second run would not append the icons again. OnInit matches list
    // positions to chapters, and a name that is not found adds no entry, so the positions only fit
    // when every icon before it exists.
    MapIconList.clear();
    for (int i = 1; i <= 4; ++i)
        if (engine::Transform* t = transform().FindDeep(fmt::format("MapIcon_{}", i)))
            MapIconList.push_back(t->gameObject().GetComponent<engine::Button>());
}

void MapAchievementPanel::OnInit(int chapter) {
    chapterMap = ChapterMap_DataBase::GetPropertyByIndex(chapter - 1);
    // Without a table row the four chapter texts keep what they showed before, while the rate and
    // the state below are still refreshed.
    if (chapterMap) {
        setText(MapName_text, LanguageMgr::GetTranstion(chapterMap->MapName));
        setText(Achievement_Text, LanguageMgr::GetTranstion(chapterMap->AchievementName));
        setText(wisdonText, LanguageMgr::GetTranstion(chapterMap->wisdomTip));
        setText(peporName, LanguageMgr::GetTranstion(chapterMap->peopleName));
    }
    setText(achiFilledText, LanguageMgr::GetTranstion(101, 9));
    setText(DownDescText, LanguageMgr::GetTranstion(101, 12));
    ComputeRate(chapter);
    // The state comes from the saved completion flag, not from the rate just computed, so the two
    // are independent. The flag picks the state text and its colour and also decides whether the
    // icon can be pressed.
    const bool built = PlayerDataMgr::GetBuildComplete(chapter);
    setText(achiStateText, built ? "<color=#739F38>" + LanguageMgr::GetTranstion(101, 10) + "</color>"
                                 : "<color=#ff0300>" + LanguageMgr::GetTranstion(101, 11) + "</color>");
    for (std::size_t i = 0; i < MapIconList.size(); ++i) {
        engine::Button* b = MapIconList[i];
        if (!b) continue;
        // List position 0 stands for chapter 1, so exactly the icon at chapter - 1 is shown and
        // the others are hidden.
        b->gameObject().SetActive(static_cast<int>(i) == chapter - 1);
        b->interactable = built;
    }
}

}  // namespace progression
