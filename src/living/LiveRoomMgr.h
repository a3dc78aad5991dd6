// The dormitories as far as the reception and the canteen need them now: occupants per saved room, the
// free room of a desk, the stay of the sleep time and the bag fetched on the way out. The dormitories
// replace this stand-in.
#pragma once

#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "world/AILogic.h"

namespace living {

// One dormitory's occupants: a student counts from its check-in until it has fetched its bag.
struct LiveRoom {
    int liveRoomID = 0;
    std::vector<world::AILogic*> inLiveRoomAiList;
    // No duplicates.
    void AddAiToLiveRoom(world::AILogic* ai);
    bool Holds(const world::AILogic* ai) const;
};

struct LiveRoomMgr {
    // Set by tests to see the beds freed.
    static inline std::function<void(int, world::AILogic*)> fixAiLostBagHook;

    // A new scene: every room empty.
    static void Init();
    // The room of that id (made on first use).
    static LiveRoom* GetLiveRoom(int liveRoomID);
    // The first open dormitory in save order among rooms 1 to 3 (desk 2) or 4 and up (desk 3) with fewer
    // occupants than unlocked seats; -1 when none.
    static int GetEmptyLiveRoomID_Chapter_1(int deskID);
    // The first open dormitory in save order with a free place; -1 when none.
    static int GetEmptyLiveRoomID_Chapter_2();
    // (beds, guests) over the open dormitories the desk serves (chapter 1: desk 2 rooms 1 to 3, desk 3
    // rooms 4 and up, desk 1 none; later chapters all).
    static std::pair<int, int> GetCashCheckLiveRoomGuestNum(int deskID);
    // The student walks into its room, sleeps for the room's sleep time and goes on to the canteen or a
    // class; its bag stays in the room.
    static void MoveInLiveRoom(int liveRoomID, world::AILogic* ai);
    // Frees the place of a student despawned with its bag still in the room.
    static void FixAiLostBag(int liveRoomID, world::AILogic* ai);
    // The student takes its bag and is sent out; its place frees and the desk waiting for a bed retries.
    static void TakeBag(int liveRoomID, world::AILogic* ai);
    // Sleeping students at scene load; the stand-in rooms have no beds.
    static void AddFakeAI(int) {}

    static inline std::map<int, LiveRoom> rooms;

private:
    static void FreePlace(int liveRoomID, world::AILogic* ai);
    static void AfterSleep(world::AILogic* ai);
};

}  // namespace living
