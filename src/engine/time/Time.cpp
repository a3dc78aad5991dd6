// Time reads forwarded to the current World.
#include "engine/time/Time.h"

#include "engine/scene/World.h"
#include "engine/time/Clock.h"

namespace engine {

// Forwards reads and the time scale setting to the current World, with a fixed fallback when there
// is none.
double Time::time() {
    return World::Current() ? World::Current()->time() : 0;
}
double Time::unscaledTime() {
    return World::Current() ? World::Current()->unscaledTime() : 0;
}
double Time::unscaledDeltaTime() {
    return World::Current() ? World::Current()->unscaledDeltaTime() : 0;
}
double Time::timeScale() {
    // Falls back to 1, not 0, so code that multiplies or divides by the scale still works without
    // a World.
    return World::Current() ? World::Current()->timeScale() : 1;
}
void Time::SetTimeScale(double scale) {
    if (World* w = World::Current()) w->SetTimeScale(scale);
}
double Time::realtimeSinceStartup() {
    // Needs no World, as it reads the wall clock directly.
    return WallClock::RealtimeSinceStartup();
}
long long Time::frameCount() {
    return World::Current() ? World::Current()->frameCount() : 0;
}

}  // namespace engine
