// Calls of the campus creatures into the student spawner, which is not built yet. Each forwards to a hook
// that is empty unless a test sets it; the spawner replaces the stand-in with its own routine.
#pragma once

#include <functional>

namespace world {
class FlyHorseAction;
}

namespace world::standin {

struct AIGenerator {
    static inline std::function<void(FlyHorseAction*)> generaFlyHorseAiHook;
    // Starts the release of the recruited students by the landed horse (the spawner replaces this).
    static void StartGeneraFlyHorseAi(FlyHorseAction* horse) {
        if (generaFlyHorseAiHook) generaFlyHorseAiHook(horse);
    }
};

}  // namespace world::standin
