// The one interface between the walking student and the facilities: the doors a facility opens to take a
// student in, and the hosts a student calls back when a countdown runs out.
#pragma once

#include <cstdint>
#include <functional>

namespace world {

class AILogic;

// A way into a facility. Each facility opens its own doors from its folder at start-up; the student, the
// spawner and the other facilities hand a student on through them and never name the facility.
enum class Door : std::uint8_t {
    CashCheck,           // arg: the desk
    ClassRoom,           // arg: the classroom's build index
    Shops,               // the shop street by chapter
    ShopsChapter4,       // arg: the stair's slot, 1 or 2
    TransferOffer,       // the transfer student's advert offer
    TakeBag,             // arg: the dormitory
    LostBag,             // arg: the dormitory; the bag is given back without the walk
    Promote,             // arg: the station; from a classroom (and the transfer student)
    PromoteFromCanteen,  // arg: the station
    Training,            // arg: the training step
    BackToTraining,      // arg: the training step the student left for the special shop
    LiveRoom,            // arg: the dormitory; the student moves in
    Canteen,             // arg: the canteen
    CanteenOnward,       // from the canteen's door on to a classroom or a station
    SpecShop,            // the special shop
    // The ways out of a facility: where a student goes once it is done there.
    LeaveClassRoom,  // arg: the classroom's build index
    LeavePromote,    // arg: the station
    FetchBag,        // chapters 1 and 2; arg: 1 when the canteen may come first
    FetchBagChapter3,
    LeaveDormitory,
    TransferAccepted,
    Count
};

// What runs when a student goes through a door.
using DoorStep = std::function<void(AILogic* student, int arg)>;

// Opens (or replaces) a door. An empty step closes it.
void OpenDoor(Door door, DoorStep step);
bool IsDoorOpen(Door door);
// Hands the student on. A door no facility opened is logged, and the student leaves the campus rather
// than stand without a next step.
void EnterDoor(Door door, AILogic* student, int arg = 0);

// The countdowns a facility starts on a student; one host per kind.
enum class Countdown : std::uint8_t {
    Study,
    Eat,
    Shopping,
    ShopCheckout,
    SpecShopping,
    SpecShopCheckout,
    TrainStep1,
    TrainStep2,
    TrainStep3,
    Reading,
    Count
};

// The facility side of a countdown: the student runs the bar, the host decides what follows.
class CountdownHost {
public:
    virtual ~CountdownHost() = default;
    // The countdown ran out; the student's bar is already down.
    virtual void Ended(AILogic& student, Countdown kind) = 0;
    // Every frame of a running countdown whose host asked for it (a browsing student walks the stands).
    virtual void During(AILogic& /*student*/, Countdown /*kind*/, float /*dt*/) {}
    // The training ground's casting loop reached its effect.
    virtual void Cast(AILogic& /*student*/) {}
};

// Registers the host of a kind of countdown (null: none).
void SetCountdownHost(Countdown kind, CountdownHost* host);
CountdownHost* GetCountdownHost(Countdown kind);

}  // namespace world
