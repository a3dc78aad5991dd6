// The doors and countdown hosts the facilities register, and the student's way through them.
#include "world/StudentDoors.h"

#include <array>
#include <cstddef>

#include "engine/log/Log.h"
#include "world/AILogic.h"

namespace world {

namespace {

constexpr const char* kDoorNames[] = {
    "CashCheck",        "ClassRoom",    "Shops",    "ShopsChapter4",      "TransferOffer",
    "TakeBag",          "LostBag",      "Promote",  "PromoteFromCanteen", "Training",
    "BackToTraining",   "LiveRoom",     "Canteen",  "CanteenOnward",      "SpecShop",
    "LeaveClassRoom",   "LeavePromote", "FetchBag", "FetchBagChapter3",   "LeaveDormitory",
    "TransferAccepted",
};
static_assert(std::size(kDoorNames) == std::size_t(Door::Count));

// Built on first use: facilities may open their doors from static set-up code.
std::array<DoorStep, std::size_t(Door::Count)>& doors() {
    static std::array<DoorStep, std::size_t(Door::Count)> table;
    return table;
}

std::array<CountdownHost*, std::size_t(Countdown::Count)>& hosts() {
    static std::array<CountdownHost*, std::size_t(Countdown::Count)> table{};
    return table;
}

}  // namespace

void OpenDoor(Door door, DoorStep step) {
    if (door < Door::Count) doors()[std::size_t(door)] = std::move(step);
}

bool IsDoorOpen(Door door) {
    return door < Door::Count && bool(doors()[std::size_t(door)]);
}

void EnterDoor(Door door, AILogic* student, int arg) {
    if (IsDoorOpen(door)) return doors()[std::size_t(door)](student, arg);
    engine::log::Error("no facility behind door {}",
                       door < Door::Count ? kDoorNames[std::size_t(door)] : "?");
    // The lost bag is itself part of leaving stranded: no second way out.
    if (student && door != Door::LostBag) student->LeaveStranded("no way on");
}

void SetCountdownHost(Countdown kind, CountdownHost* host) {
    if (kind < Countdown::Count) hosts()[std::size_t(kind)] = host;
}

CountdownHost* GetCountdownHost(Countdown kind) {
    return kind < Countdown::Count ? hosts()[std::size_t(kind)] : nullptr;
}

}  // namespace world
