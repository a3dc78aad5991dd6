// Facing, pose, first errand, target, turn-back reason and kind of a walking student; shared with the
// teachers, the spawner and the facilities.
#pragma once

#include <cstdint>

namespace world {

enum class AiDir : std::int32_t { None = 0, Up = 1, Down = 2, Left = 3, Right = 4 };

enum class AiActionState : std::int32_t {
    None = 0,
    Idle = 1,
    Walk = 2,
    SitDown = 3,
    Sing = 4,
    SingFail = 5,
    Look = 6,
    Fly = 7,
    Eat = 8,
    Casting = 9,
    ZhanBu = 10,
    Feeding = 11,
    LookMoon = 12,
    Pharmacy = 13,
    FailDown = 14,
    Study = 15,
    Traing_Step_1_Caseing = 16,
    FuWen = 17,
    ResearchZuoLi = 18,
    Research = 19,
    StandRead = 20,
};

// The clip set used while moving.
enum class AutoAnimationState : std::int32_t { Walk = 0, Fly = 1 };

enum class AiInitMoveTaget : std::int32_t {
    None = 0,
    FirstCashCheck = 1,
    HighLevAI = 2,
    ShoppingEven = 3,
    TransferStudentEven = 4,
    FlyHorseEven = 5,
    ChangeCloth = 6,
};

enum class AiMoveTaget : std::int32_t {
    None = 0,
    ClassRoom = 1,
    Promote = 2,
    CanTing = 3,
    LiveRoom = 4,
    Shop = 5,
    Despwan = 6,
};

enum class BackReason : std::int32_t {
    None = 0,
    NoClassRoom = 1,
    PromoteFail = 2,
    QueueFull = 3,
    StudyFail = 4
};

enum class StudyType : std::int32_t { None = 0, HigLevStudty = 1, Mugua_1 = 2, Mugua_2 = 3 };

// The facing a velocity shows: the larger of |x| and |z| decides; equal sizes go by z.
inline AiDir FacingOf(float vx, float vz) {
    float ax = vx < 0 ? -vx : vx;
    float az = vz < 0 ? -vz : vz;
    if (ax > az) return vx > 0 ? AiDir::Left : AiDir::Right;
    return vz < 0 ? AiDir::Up : AiDir::Down;
}

// The reaction situations of a student's speech bubble (defined with the bubbles).
enum class E_BubbleSituation : std::int32_t;

}  // namespace world
