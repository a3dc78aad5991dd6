// Frame time of the current World: scaled and unscaled seconds, deltas, time scale, frame count.
#pragma once

#include "engine/scene/World.h"

namespace engine {

// Static reads of World::Current(); all zero when there is no World. Scaled time stops at time scale 0;
// unscaled time always runs (fixed steps when headless).
class Time {
public:
    static double time();
    // Inline: every moving thing asks for it every frame.
    static double deltaTime() { return World::Current() ? World::Current()->deltaTime() : 0; }
    static double unscaledTime();
    static double unscaledDeltaTime();
    static double timeScale();
    // Shared with the App: the game's setting replaces the --time-scale flag's.
    static void SetTimeScale(double scale);
    static long long frameCount();
    // Real seconds since the process started, read from the steady clock (not from frames).
    static double realtimeSinceStartup();
    // The step the game's smoothing formulas use (never changes the frame rate).
    static double fixedDeltaTime() { return fixedDelta_; }
    static void SetFixedDeltaTime(double seconds) { fixedDelta_ = seconds; }

private:
    static inline double fixedDelta_ = 0.02;
};

}  // namespace engine
