// What the services ask of the facilities above them: the dormitories a reception desk fills, the
// school's bonuses on the services' incomes, and the tutorial's steps. The dormitories and the tutorial
// fill it in from their own folders; an unset entry finds no room, adds nothing and starts no step.
#pragma once

#include <functional>
#include <utility>

#include "core/BigInt.h"

namespace world {
class AILogic;
}

namespace services {

struct ServiceHooks {
    // ---- the dormitories -------------------------------------------------------------------------------
    // A free dormitory for reception desk `desk` in chapter 1, and for any desk in chapter 2; -1: none.
    std::function<int(int desk)> freeRoomChapter1;
    std::function<int()> freeRoomChapter2;
    // The dormitory already counts the student in.
    std::function<bool(int room, world::AILogic* student)> roomHolds;
    // The place in the dormitory is the student's from now on.
    std::function<void(int room, world::AILogic* student)> reserveBed;
    // Beds and guests of the dormitories a desk fills.
    std::function<std::pair<int, int>(int desk)> bedsAndGuests;
    // The dormitories set up with the other rooms of a chapter.
    std::function<void()> initRooms;

    // ---- the bonuses -----------------------------------------------------------------------------------
    std::function<core::BigInteger()> signUpRevenue;
    std::function<core::BigInteger(int room)> liveRoomRevenue;
    std::function<core::BigInteger(int shop)> shopRevenue;

    // ---- the tutorial ----------------------------------------------------------------------------------
    std::function<void()> nextGuide;
    std::function<void()> lockerRoomGuideOver;
    std::function<void()> chapter2BuildClassGuide;
};

ServiceHooks& Hooks();

}  // namespace services
