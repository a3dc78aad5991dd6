// The access point's library and exam-room levels, the fountain and magic-tree records, the achievement
// progress and the chapter's fully-built flag.
#include <algorithm>
#include <limits>

#include "core/Saturating.h"
#include "engine/log/Log.h"
#include "save/HookCalls.h"
#include "save/PlayerDataMgr.h"
#include "tables/TableFamilies.h"

namespace save {
namespace {

using hookcalls::call;

// Looks the key up without inserting it, so asking for an absent entry gives null and leaves the
// save as it was. The pointer leads into the dictionary itself: writes through it change the save,
// and it must not be kept once the entry may have been erased.
template <class T>
T* findIn(Dict<std::int32_t, T>& dic, std::int32_t key) {
    auto it = dic.find(key);
    return it == dic.end() ? nullptr : &it->second;
}

// Chapter 1 has neither a library nor an exam room; only the current-chapter form is refused outright.
bool refusedInFirstChapter(std::int32_t chapterID) {
    // -1 means the current chapter. An explicit 1 passes this test and is left to the later
    // lookups.
    if (chapterID != -1 || PlayerDataMgr::GetGameChaperId() != 1) return false;
    engine::log::Error("第一张没有图书馆");
    return true;
}

// Null stands for a missing chapter as well as a missing room, so the callers below need one check
// for both.
LibraryRoomSave* library(std::int32_t index, std::int32_t chapterID) {
    Chapter* c = PlayerDataMgr::GetChapter(chapterID);
    return c ? findIn(c->libraryRoomSaveDic, index) : nullptr;
}

// Goes through GetAchievementDic, so a missing chapter is logged there, while an index without an
// entry gives null silently.
AchievementSave* achievement(std::int32_t index, std::int32_t chapterID) {
    Dict<std::int32_t, AchievementSave>* dic = PlayerDataMgr::GetAchievementDic(chapterID);
    return dic ? findIn(*dic, index) : nullptr;
}

}  // namespace

// ---- library and exam room
// ----------------------------------------------------------------------------------

Dict<std::int32_t, LibraryRoomSave>* PlayerDataMgr::GetLibraryRoomDataList(std::int32_t chaperID) {
    // Hands out the stored dictionary, not a copy, so a caller's edits land in the save.
    if (Chapter* c = GetChapter(chaperID)) return &c->libraryRoomSaveDic;
    engine::log::Error("找不到图书管数据:{}", chaperID);
    return nullptr;
}

// The result says whether the stage changed, not whether the upgrade happened: false covers an
// ordinary level as well as a refused call or a missing room.
bool PlayerDataMgr::UnlockOrUpGradeLibraryProp(std::int32_t index, std::int32_t chapterID) {
    if (refusedInFirstChapter(chapterID)) return false;
    LibraryRoomSave* room = library(index, chapterID);
    if (!room) return false;
    // The stage test needs the level from before the raise. Old level 19 becomes 20 and moves the
    // stage; old level 20 becomes 21 and does not; old level 99 becomes 100 and is excluded.
    const std::int32_t old = room->level;
    room->level = core::IncSat(room->level);
    // Stages change at levels 10, 20, ... 90; level 100 stays in the tenth stage.
    const bool stageUp = old % 10 == 9 && old != 99;
    if (stageUp) room->Stage = core::IncSat(room->Stage);
    // Runs last, so that the income is computed from a room whose level and stage are both already
    // raised.
    call(Hooks().LibraryComputeIncome, *room);
    return stageUp;
}

// Raises the level first and recomputes afterwards; a missing room or chapter is skipped without a
// log.
void PlayerDataMgr::UpGradeLibraryServerTime(std::int32_t index, std::int32_t chapterID) {
    if (LibraryRoomSave* room = library(index, chapterID)) {
        room->ServiceTimeLevel = core::IncSat(room->ServiceTimeLevel);
        call(Hooks().LibraryComputeServerTime, *room);
    }
}

void PlayerDataMgr::UpGradeLibrarySeatCount(std::int32_t index, std::int32_t chapterID) {
    if (LibraryRoomSave* room = library(index, chapterID))
        room->unlockSeatCount = core::IncSat(room->unlockSeatCount);
}

// Raises the time level by one. Each level that is a multiple of ten also resets the seat count
// and awards school stars to the current chapter.
void PlayerDataMgr::GUpExamRoomTimeLevel(std::int32_t buildID, std::int32_t chapterID) {
    if (refusedInFirstChapter(chapterID)) return;
    Chapter* c = GetChapter(chapterID);
    if (!c) {
        engine::log::Error("获取考场数据失败");
        return;
    }
    TrainingSave* room = findIn(c->trainRoomSaveDic, buildID);
    if (!room) return;
    room->TimeLevel = core::IncSat(room->TimeLevel);
    if (room->TimeLevel % 10 == 0) {
        // Seats are derived from the level rather than counted up: level 10 gives 2 seats, level
        // 20 gives 3. Anything else written to the count is replaced at the next multiple of ten.
        room->unlockSitCount = room->TimeLevel / 10 + 1;
        const std::int32_t current = GetGameChaperId();
        // Row 0 is read only once the chapter's table is known to hold a row. The -1 passed with
        // the stars means the same current chapter whose row was read.
        if (Advancer_DataBase::GetArrayLenth(current) > 0)
            if (const auto* row = Advancer_DataBase::GetPropertyByIndex(0, current))
                SetSchoolStar(row->UpTenLevelAddStar, -1);
    }
    // Called for every raise, not only each tenth, and after the seat count has been settled.
    call(Hooks().TrainingComputeCurseExamTime, *room);
}

// Both hooks depend on the raised income level being stored first: one recomputes the income, the
// other the experience award.
void PlayerDataMgr::GUpExamRoomIncomeLevel(std::int32_t buildID, std::int32_t chapterID) {
    Chapter* c = GetChapter(chapterID);
    if (!c) {
        engine::log::Error("获取考场数据失败");
        return;
    }
    TrainingSave* room = findIn(c->trainRoomSaveDic, buildID);
    if (!room) return;
    room->IncomeLevel = core::IncSat(room->IncomeLevel);
    call(Hooks().TrainingComputeInComeCount, *room);
    call(Hooks().TrainingComputeExpAward, *room);
}

// ---- fountain and magic tree
// --------------------------------------------------------------------------------

std::int32_t PlayerDataMgr::GetFountainLevel() {
    // Reads the save directly, so a missing save gives level 0 without the error that the setter
    // logs.
    return g_playerData ? g_playerData->fountainSave.level : 0;
}

void PlayerDataMgr::SetFountainLevel(std::int32_t level) {
    if (FountainSave* f = GetFountainSave())
        f->level = level;
    else
        engine::log::Error("未获取 数据");
}

DateTime PlayerDataMgr::GetLastFountainTime() {
    // With no record the present moment is returned, so a caller measuring the time since then
    // gets about zero rather than a huge span.
    if (FountainSave* f = GetFountainSave()) return f->LastFountainTime;
    engine::log::Error("未获取 数据");
    return Now();
}

void PlayerDataMgr::SetLastFountainTime() {
    if (FountainSave* f = GetFountainSave())
        f->LastFountainTime = Now();
    else
        engine::log::Error("未获取 数据");
}

DateTime PlayerDataMgr::GetMagicTreeTime() {
    // The tree's time sits in a field with the same name as the fountain's, but in its own record,
    // so stamping one leaves the other alone.
    if (MagicTreeSave* t = GetMagicTreeSave()) return t->LastFountainTime;
    engine::log::Error("未获取 数据");
    return Now();
}

void PlayerDataMgr::SetLastMagicTreeTime() {
    if (MagicTreeSave* t = GetMagicTreeSave())
        t->LastFountainTime = Now();
    else
        engine::log::Error("未获取 数据");
}

// Stores the level as given, neither adding to the old one nor checking a range.
void PlayerDataMgr::SetMagicTreeLevel(std::int32_t level) {
    if (MagicTreeSave* t = GetMagicTreeSave())
        t->level = level;
    else
        engine::log::Error("未获取 数据");
}

// ---- achievements and the fully-built flag
// ------------------------------------------------------------------

Dict<std::int32_t, AchievementSave>* PlayerDataMgr::GetAchievementDic(std::int32_t chapterID) {
    if (Chapter* c = GetChapter(chapterID)) return &c->achievementProgerDic;
    engine::log::Error("未获取成就数据");
    return nullptr;
}

// Non-negative values act as a high-water mark: with a count of 3, a value of 7 stores 7, and a
// later 5 leaves it at 7. Use AddAchievementCount for progress that adds up.
void PlayerDataMgr::SetAchievementToValue(std::int32_t index, std::int32_t value, std::int32_t chapterID) {
    AchievementSave* a = achievement(index, chapterID);
    if (!a) return;
    if (value < 0) {
        // A taken reward: the count marks it, whatever progress stood before.
        a->count = value;
        a->index = index;
    } else {
        a->count = std::max(a->count, value);
    }
    // Reached even when the maximum left the count unchanged, so a notice to the panel does not
    // prove progress.
    InFormUIPanel(index);
}

// Adds to the count instead of taking the maximum. A missing chapter ends the call early, but a
// missing entry still notifies the panel.
void PlayerDataMgr::AddAchievementCount(std::int32_t index, std::int32_t add, std::int32_t chapterID) {
    Dict<std::int32_t, AchievementSave>* dic = GetAchievementDic(chapterID);
    if (!dic) return;
    if (AchievementSave* a = findIn(*dic, index)) a->count = core::AddSat(a->count, add);
    InFormUIPanel(index);
}

void PlayerDataMgr::AddAchievementCount_One(std::int32_t index, std::int32_t chapterID) {
    AddAchievementCount(index, 1, chapterID);
}

// Matches on achId, not on the dictionary key, so several entries that share one id all advance,
// and the panel is told the key of each.
void PlayerDataMgr::SetAchievemenyCount_ToEnum(EAchievemId id, std::int32_t add, std::int32_t chapterID) {
    Dict<std::int32_t, AchievementSave>* dic = GetAchievementDic(chapterID);
    if (!dic) return;
    // A claimed goal (count -1) counts no further: adding to it would reopen the claim.
    for (auto& [key, a] : *dic) {
        if (a.achId != static_cast<std::int32_t>(id) || a.count < 0) continue;
        // The sum is taken in 64 bits so that it cannot wrap before the clamp. The floor of 0
        // matters too: a count of 3 with -5 added gives 0, because a negative count would read as
        // claimed.
        const std::int64_t sum = std::int64_t(a.count) + add;
        a.count = std::int32_t(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<std::int32_t>::max()));
        InFormUIPanel(key);
    }
}

void PlayerDataMgr::InFormUIPanel(std::int32_t index) {
    call(Hooks().AchievementUpdateItem, index);
}

// False means either a chapter that is not fully built or no such chapter.
bool PlayerDataMgr::GetBuildComplete(std::int32_t chapterID) {
    Chapter* c = GetChapter(chapterID);
    return c && c->curBuildComplete;
}

// Can only set the flag, so repeating the call changes nothing; a missing chapter is ignored.
void PlayerDataMgr::SetBuildComplete(std::int32_t chapterID) {
    if (Chapter* c = GetChapter(chapterID)) c->curBuildComplete = true;
}

}  // namespace save
