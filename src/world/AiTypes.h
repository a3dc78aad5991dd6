// Facing, pose, first errand, target, turn-back reason and kind of a walking student; shared with the
// teachers, the spawner and the facilities.
#pragma once

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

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

// The facing shown by the direction of `offset` (the unit vector SimpleNavigate::GetDesiredVelocity()
// makes of it), or none where that direction has no x or z part. A walking student asks every frame:
// comparing the offset's parts spares a square root and three divisions. Only where rounding could make
// the unit vector decide otherwise (parts within a millionth of each other, or sums too large or small to
// be safe) is the offset made a unit vector first, as GetDesiredVelocity() does.
inline std::optional<AiDir> FacingOfOffset(const glm::vec3& offset) {
    const float sum = glm::dot(offset, offset);
    const float ax = std::fabs(offset.x), az = std::fabs(offset.z), larger = std::max(ax, az);
    constexpr float kMargin = 1 + 0x1p-20f;
    if (sum > 0 && sum <= 0x1p100f && larger * larger * 0x1p60f >= sum &&
        (ax > az * kMargin || az > ax * kMargin))
        return ax > az ? (offset.x > 0 ? AiDir::Left : AiDir::Right)
                       : (offset.z < 0 ? AiDir::Up : AiDir::Down);
    const float length = std::sqrt(sum);
    if (!(length > 0)) return std::nullopt;
    const glm::vec3 v = offset / length;
    if (v.x == 0 && v.z == 0) return std::nullopt;
    return FacingOf(v.x, v.z);
}

// The reaction situations of a student's speech bubble (defined with the bubbles).
enum class E_BubbleSituation : std::int32_t;

}  // namespace world
