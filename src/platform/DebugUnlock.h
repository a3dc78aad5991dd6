// The developer's "open everything" of the cheat panel: the current chapter's classrooms, dormitories,
// reception desks, changing room and library at their maxima.
#pragma once

namespace platform {

struct DebugUnlock {
    // Nothing in the loading and jump scenes; otherwise raises the chapter's records, then reloads.
    static void UnlockAll();
    // The record changes alone, without the reload (tests).
    static void UnlockRecords(int chapter);
};

}  // namespace platform
