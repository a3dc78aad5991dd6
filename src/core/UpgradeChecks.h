// Chapter-completion helpers: driver, time bound, chapter guard, and the service facilities' checks.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string_view>

namespace core {

// Levels searched for a service time to reach its limit before the track counts as never reaching it.
inline constexpr int kMaxTimeBoundLevel = 10000;

// The first level b = 1, 2, 3, ... at which base − reduce × b − limit ≤ 0.02 s; none when no level up to
// kMaxTimeBoundLevel gets there (a reduce of 0 or less above the limit), and the check is then not met.
std::optional<int> ServiceTimeBound(float base, float reduce, float limit);

// What the completion driver logs for the first facility kind that is not fully upgraded, in check order:
// classrooms, dormitories, canteens, office, promotion stations, vending machine, reception desks,
// changing room, library, shops, special shops, school concept.
inline constexpr std::array<std::string_view, 12> kBuildCheckFailLines = {
    "教室没有升级完",   "宿舍没有升级完",   "餐厅没有升级完",     "办公室没有升级完",
    "进阶器没有升级完", "贩卖机没有升级完", "报名处没有升级完",   "更衣室没有升级完",
    "图书馆没有升级完", " 商店没有升级完",  "特殊商店没有升级完", "接待处没有升级完"};

// Runs the twelve checks in that order and stops at the first that fails, logging its line. True when
// every check passed.
bool RunBuildRoteChecks(const std::array<std::function<bool()>, 12>& checks);

// ---- the service facilities' checks, on the current chapter's records and tables (in
// UpgradeChecksServices.cpp).
// Every desk of the CashCheckBasic rows exists, desk 1 has its chapter's lines (3, 4, 5; none in chapter
// 4) and every line is at its desk's MaxLev.
bool CheckCashCheck();
// Chapter 4: true. Room 1 has 3 lines, each at ChangeClothBasic's MaxLev.
bool CheckChangeCloth();
// Chapter 4: true. A canteen is open; canteen 1 has 10 foods, MaxSeatCount seat units and a time level
// past its time bound; every food of every canteen is at its MaxLevel.
bool CheckCanTingRoom();
// Chapter 4: true. Every dormitory of the chapter is open, at 10 items, its seats and past its sleep-time
// bound, and every item of every record is at its MaxLevel (in UpgradeChecksLiveRoom.cpp).
bool CheckLiveRoom();

// ---- the promotion stations' check (in living/PromoteChecks.cpp).
// Chapter 2: CheckMaTraining. Otherwise at least 2 stations (1 in chapter 4), each at its AdcancerUpMsg
// row's MaxFeeLv, MaxTimeLv and ClerkMaxLv.
bool CheckPromoteRoom();
// Whether building the chapter's classRoomCount-th classroom opens a promotion station (chapters 1 and 3:
// the 4th and 7th; chapter 4: the 6th; none in chapter 2).
bool PromoteUnlocksAt(int chapter, int classRoomCount);

// ---- the study facilities' checks (in UpgradeChecksLiving.cpp).
// Outside chapter 2: true, with the log. Library 1 has its study time at the maximum, level 100 and
// LibraryRoomSeat's MaxSitCount desks.
bool CheckLibraryRoom();
// A training ground is open and room 1 has its income and time levels at AdcancerUpMsg row 0's maxima.
bool CheckMaTraining();

// Branches that meet a chapter the game does not have.
void UnlockChapterDebug();

}  // namespace core
