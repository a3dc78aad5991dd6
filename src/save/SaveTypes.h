// Field kinds and enumerations shared by every saved record of the player data.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/serial/Record.h"

namespace save {

// The assembly name written beside every class of our own. Changing it makes old saves unreadable.
inline constexpr std::string_view kLibrary =
    "Quillmere, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

using engine::serial::Array;
using engine::serial::ClassName;
using BigInteger = engine::serial::BigInteger;
using DateTime = engine::serial::DateTime;

template <class T>
using List = std::vector<T>;
template <class K, class V>
using Dict = std::map<K, V>;
// A list, map or tuple that the file may hold as null.
template <class T>
using Nullable = std::optional<T>;
// A record that may be missing (null in the file). Held by value so that records copy and compare.
template <class T>
using Ref = std::optional<T>;

enum class RoomState : std::int32_t { Open = 0, WaitOpen = 1, Building = 2, Locked = 3, Destroyed = 4 };
constexpr ClassName SerialClassOf(RoomState) {
    return {"Veltrum.RoomState", kLibrary};
}

// Tutorial progress. Values 0 to 5 are the chapter-1 opening.
enum class GuideStep : std::int32_t {
    start = 0,
    Guide_GameBegin = 1,
    Guide_CashierDesk = 2,
    Guide_lockerRoom = 3,
    Guide_ClassRoom = 4,
    Guide_Task = 5,
    Guide_ContinOver = 6,
    Guide_BuideClassRoom2 = 7,
    Guide_RecruitStudent = 8,
    Guide_TechTree = 9,
    Guide_Promote = 10,
    Guide_VendingMachine = 11,
    Guide_Office = 12,
    Guide_Chaper1_Over = 13,
    Guide_Chaper2_BeginGame = 14,
    Guide_Chaper2_BuildClass = 15,
    Guide_Chaper2_BuildShop = 16,
    Guide_Chaper2_Over = 17,
    Guide_Chaper3_GameStart = 18,
    Guide_Chaper4_Teacher = 19,
    over = 20,
    Guide_Null = 21,
};
constexpr ClassName SerialClassOf(GuideStep) {
    return {"GuideStep", kLibrary};
}

enum class TouchAdType : std::int32_t {
    T_UpSpeed = 0,
    T_AddStudent = 1,
    T_ShopReward = 2,
    T_recruitStuden = 3,
    T_SchoolCelebration = 4,
    T_Down = 5,
};
constexpr ClassName SerialClassOf(TouchAdType) {
    return {"TouchAdType", kLibrary};
}

enum class TouchAdState : std::int32_t { Start = 0, inProgress = 1, Over = 2, down = 3 };
constexpr ClassName SerialClassOf(TouchAdState) {
    return {"Veltrum.TouchAdState", kLibrary};
}

enum class SpecialEventType : std::int32_t {
    ST_Start = 0,
    ST_DailyPaper = 1,
    ST_ClearMonster = 2,
    ST_CollageEchange = 3,
    ST_Down = 4,
};
constexpr ClassName SerialClassOf(SpecialEventType) {
    return {"Veltrum.SpecialEventType", kLibrary};
}

enum class EventState : std::int32_t {
    ES_Start = 0,
    ES_SettlementIng = 1,
    ES_SettlementOver = 2,
    ES_Over = 3
};
constexpr ClassName SerialClassOf(EventState) {
    return {"Veltrum.EventState", kLibrary};
}

enum class RewardGrade : std::int32_t { C = 0, B = 1, A = 2, S = 3, SS = 4 };
constexpr ClassName SerialClassOf(RewardGrade) {
    return {"Veltrum.RewardGrade", kLibrary};
}

enum class DivinationType : std::int32_t {
    ZB_none = 0,
    ZB_Jewel = 1,
    ZB_Gold = 2,
    ZB_studtyMoveSpeed = 3,
    ZB_ClassRoom = 4,
    ZB_ShopRoom = 5,
    ZB_LiveRoom = 6,
    ZB_CanTing = 7,
    ZB_Promote = 8,
};
constexpr ClassName SerialClassOf(DivinationType) {
    return {"Veltrum.DivinationType", kLibrary};
}

enum class AdvanceLevel : std::int32_t { ZERO = 0, AL_Primary = 1, AL_Intermediate = 2 };
constexpr ClassName SerialClassOf(AdvanceLevel) {
    return {"Veltrum.AdvanceLevel", kLibrary};
}

// The task state travels with `GameTask`, which is written without a namespace, and so is this.
enum class E_TaskStatue : std::int32_t {
    E_UnReceived = 0,
    E_InProgress = 1,
    E_CanReward = 2,
    E_HasFinish = 3
};
constexpr ClassName SerialClassOf(E_TaskStatue) {
    return {"E_TaskStatue", kLibrary};
}

enum class PlayerBattaleState : std::int32_t {
    none = 0,
    start = 1,
    walk = 2,
    AppearMonter = 3,
    idle = 4,
    attack = 5,
    wait = 6,
    over = 7,
};
constexpr ClassName SerialClassOf(PlayerBattaleState) {
    return {"Veltrum.PlayerBattaleState", kLibrary};
}

enum class AwardType : std::int32_t { Jewel = 0, water = 1, fruit = 2, exp = 3, gem = 4, weapon = 5 };
constexpr ClassName SerialClassOf(AwardType) {
    return {"Veltrum.AwardType", kLibrary};
}

enum class RankingSpecAwardType : std::int32_t {
    all = 0,
    classRoom = 1,
    liveRoom = 2,
    canting = 3,
    shopRoom = 4,
    none = 5,
};
constexpr ClassName SerialClassOf(RankingSpecAwardType) {
    return {"Veltrum.RankingSpecAwardType", kLibrary};
}

}  // namespace save
