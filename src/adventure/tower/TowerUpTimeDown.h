// The climb count's regeneration: the catch-up after an absence and the one-second countdown of the next
// climb, kept on an object of its own for the whole run.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/DateTime.h"
#include "core/Singleton.h"

namespace adventure {

class TowerUpTimeDown : public core::Singleton<TowerUpTimeDown> {
public:
    std::int64_t TimeDownSeconds = 0;
    core::DateTime timeNow{};
    bool isTimeDown = false;
    bool isRushOffLinTime = false;

    // The tower panel's count text: nothing for the plain count, or the running countdown's text.
    static inline std::function<void(const std::optional<std::string>&)> RushTimeDown;

    // Creates the component.
    static void Sign();
    void CalcuOffLineTime();
    void StarTimeDown(std::int64_t seconds);
    void CheckTimeDowning();
    float GetTimeDown() const { return float(TimeDownSeconds); }
    // One countdown tick; the component runs it every frame.
    void Tick();

    void Start() override;
    void Update() override;
};

}  // namespace adventure
