// The fly-in of a drop: its icon hops out of the fallen monster, rests, then flies into the bag button.
#pragma once

#include <array>
#include <cstdint>
#include <random>

#include "engine/scene/Component.h"
#include "save/SaveTypes.h"

namespace engine {
class RectTransform;
}

namespace adventure {

class Combat_AwardAnimat : public engine::Component {
public:
    static constexpr double kJumpTime = 0.5, kRestTime = 0.5, kFlyTime = 0.8;
    static constexpr float kJumpHeight = 90;

    // One icon per award type, children of this object named "Fly_0" to "Fly_5".
    std::array<engine::RectTransform*, 6> icons{};
    // The bag button the icons fly into; it gives a little bounce at each arrival.
    engine::RectTransform* bagIcon = nullptr;
    // Arrivals so far (the bag's bounce counts them).
    std::int32_t arrived = 0;

    void OnShow(save::AwardType type);
    void OnHild();

protected:
    void Awake() override;

private:
    // The hop's sideways offset is presentation only: it never draws from the battle's generator.
    std::minstd_rand random_{12345};
};

}  // namespace adventure
