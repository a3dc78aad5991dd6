// The developer's "open everything" of the cheat panel: the current chapter's classrooms, dormitories,
// reception desks, changing room, library, promotion stations or training ground, special shop and shop
// street at their maxima.
#pragma once

#include <functional>

namespace save {
struct TrainingSave;
}

namespace platform {

struct DebugUnlock {
    // The training ground's figures recomputed for a chapter after its levels were raised; wired by the
    // start-up (the training rules are the living facilities').
    static inline std::function<void(save::TrainingSave&, int chapter)> RecomputeTraining;

    // Nothing in the loading and jump scenes; otherwise raises the chapter's records, then reloads.
    static void UnlockAll();
    // The record changes alone, without the reload (tests): the rooms and desks ...
    static void UnlockRecords(int chapter);
    // ... and the promotion stations (the training ground in chapter 2), the special shop and the street.
    static void UnlockFacilities(int chapter);
};

}  // namespace platform
