// The walking student's ways off the campus by chapter, the doors out of the facilities, the vending stop
// and the rolls that decide the detours.
#include <string>

#include "core/GlobeFunction.h"
#include "core/Random.h"
#include "engine/log/Log.h"
#include "save/PlayerDataMgr.h"
#include "tables/TableFamilies.h"
#include "world/AIGenerator.h"
#include "world/AILogic.h"
#include "world/RoadPathMgr.h"
#include "world/RouteWalks.h"
#include "world/StudentDoors.h"

namespace world {

using save::PlayerDataMgr;

namespace {

// Sends students along named routes in chains, where each walk carries its next step as a
// callback. A route that can't be found is logged and the next step runs at once, so a chain goes
// on to its end despite missing route data. The exits feed into one another: MoveToDestroyPos_3
// leads to _2, _2 to _1, and _1 ends in Despawn. Moves into and out of facilities go through
// EnterDoor, and the chapter number and percentage rolls pick the branches.
int chapterNow() {
    return PlayerDataMgr::GetGameChaperId();
}

bool coin() {
    return core::Rand().Range(0, 2) == 1;
}

// The walk state is restored before `next` runs, so the next step starts from a walking student
// and not from the idle pose. `next` is called without a check and must not be empty.
engine::Routine waitThen(AILogic* self, double seconds, AiAction next) {
    co_await engine::WaitForSeconds(seconds);
    self->SetAi_Walk();
    next(self);
}

}  // namespace

// Draws are whole numbers from 1, so a value of 0 never passes. With draws of 1 to 100, a value of
// 30 passes on 1 to 30, which is 30 percent.
bool PercentRoll(float value) {
    return value >= static_cast<float>(core::Rand().Range(1, 101));
}

void Walk(AILogic* ai, const char* name, AiAction next) {
    const PointList* route = RoadPathMgr::Instance()->GetRoute(name);
    if (!route || route->empty()) {
        engine::log::Error("{}: no route {}", ai->name(), name);
        if (next) next(ai);
        return;
    }
    ai->MoveToTarget(route, std::move(next));
}

// Heads for a single point instead of the whole route; a negative n means the last one. On a route
// of five points, -1 and 4 both give the fifth, while 5 is logged and `next` runs at once.
void WalkToPoint(AILogic* ai, const char* name, int n, AiAction next) {
    const PointList* route = RoadPathMgr::Instance()->GetRoute(name);
    if (!route || route->empty() || n >= static_cast<int>(route->size())) {
        engine::log::Error("{}: no point {} of route {}", ai->name(), n, name);
        if (next) next(ai);
        return;
    }
    ai->MoveToTarget(n < 0 ? route->back() : (*route)[n], std::move(next));
}

// ---- final exits -------------------------------------------------------------------------------------

void AILogic::MoveToDestroyPos_1() {
    auto toDespawnPoint = [](AILogic* ai) {
        AIGenerator* spawner = AIGenerator::Instance();
        // Without a spawner the target is the student's own position, so the chain still reaches
        // Despawn.
        const glm::vec3 at = spawner ? spawner->GetDispawnPoint() : ai->transform().position();
        ai->MoveToTarget(at, [](AILogic* a) {
            a->Despawn();
            // The effect hangs on the spawner, not on the student, so its position is an offset
            // from the spawner, raised by 0.7. A spawner at (2, 0, 3) with its point at (5, 0, 3)
            // gives (3, 0.7, 0).
            if (chapterNow() == 4)
                if (AIGenerator* s = AIGenerator::Instance())
                    a->PlaySpawnEffect(&s->transform(), s->GetDispawnPoint() - s->transform().position() +
                                                            glm::vec3(0, 0.7f, 0));
        });
    };
    if (chapterNow() == 4) {
        // The side is drawn once and captured by value, because the callback can run after this
        // method has returned.
        const bool left = coin();
        Walk(this, "Despawn-Out-1", [left, toDespawnPoint](AILogic* ai) {
            Walk(ai, left ? "Despawn-Out-1-Left_Chapter4" : "Despawn-Out-1-Right-Cgaoter4", toDespawnPoint);
        });
        return;
    }
    Walk(this, "Despawn-Out-1", toDespawnPoint);
}

void AILogic::MoveToDestroyPos_2() {
    Walk(this, "Despawn-Out-2", [](AILogic* ai) { ai->MoveToDestroyPos_1(); });
}

void AILogic::MoveToDestroyPos_3() {
    Walk(this, coin() ? "Promote-MoveLeft-2" : "Promote-MoveRight-Out-2",
         [](AILogic* ai) { ai->MoveToDestroyPos_2(); });
}

void AILogic::LeaveStranded(const char* why) {
    engine::log::Info("{}: {}, leaves the campus", name(), why);
    // The bag goes to its door while m_liveRoomBag is still set; clearing the flag afterwards
    // keeps a second call from handing it over again.
    if (m_liveRoomBag) {
        EnterDoor(Door::LostBag, this, m_targetLiveRoomID);
        m_liveRoomBag = false;
    }
    m_isStudying = false;
    isInShop = false;
    SetAi_Walk();
    MoveToDestroyPos_1();
}

// ---- the transfer student ----------------------------------------------------------------------------

void AILogic::TranferFail() {
    MoveToDestroyPos_1();
}

// ---- the ways out of a facility, opened by the facility ------------------------------------------------

void AILogic::TranferSucess() {
    EnterDoor(Door::TransferAccepted, this);
}

void AILogic::MoveBackToDestroyPosFromClass(AILogic* ai, int buildIndex) {
    EnterDoor(Door::LeaveClassRoom, ai, buildIndex);
}

void AILogic::MoveBackToDestroyPosFromPromote(int promoteID) {
    EnterDoor(Door::LeavePromote, this, promoteID);
}

// The permission travels as EnterDoor's number: 1 for allowed, 0 for not.
void AILogic::GoToTakeBag_Chapter_1_2(AILogic* ai, bool canTingAllowed) {
    EnterDoor(Door::FetchBag, ai, canTingAllowed ? 1 : 0);
}

void AILogic::GoToTakeBag_Chapter_3(AILogic* ai) {
    EnterDoor(Door::FetchBagChapter3, ai);
}

void AILogic::MoveOutFromLiveRoom() {
    EnterDoor(Door::LeaveDormitory, this);
}

// ---- the vending machine and the detour rolls ---------------------------------------------------------

bool AILogic::MoveToAutoSell() {
    switch (chapterNow()) {
        case 1:
        case 3: {
            // The roll is made before the room list is looked at, so it uses up a random number
            // even when too few rooms decide the answer. At least six rooms are needed, and a null
            // list counts as no.
            const bool roll = PercentRoll(AppConst_Data::DataArray.MoveToAutoSellRate);
            const auto* rooms = PlayerDataMgr::GetClassRoomDataList();
            return roll && rooms && rooms->size() > 5;
        }
        case 2:
            return true;
        default:
            return false;
    }
}

void AILogic::OnStandAutoSell() {
    const int chapter = chapterNow();
    if (chapter < 1 || chapter > 3) return;
    SetAi_Idle(AiDir::Up);
    // The shared 1.5-second wait at the machine; a disabled student stops waiting with its other routines.
    auto afterWait = [](AILogic* ai) {
        // The chapter is read again after the wait, not carried over from its start.
        if (chapterNow() == 2)
            return Walk(ai, "ShopRoom_Stair_Up_1", [](AILogic* a) { EnterDoor(Door::Shops, a); });
        Walk(ai, "ShopToClass-1-4", [](AILogic* a) { a->MoveToDestroyPos_2(); });
    };
    // The idle pose is already set here; an inactive student keeps it and gets no follow-up walk.
    if (!gameObject().activeInHierarchy()) return;
    StartCoroutine(waitThen(this, 1.5, afterWait));
}

bool AILogic::IsMoveToShop(BackReason reason) {
    const auto& t = AppConst_Data::DataArray;
    switch (reason) {
        case BackReason::NoClassRoom:
            return PercentRoll(static_cast<float>(t.MoveToShop_NoClassRoom_Rate));
        case BackReason::PromoteFail:
            return PercentRoll(static_cast<float>(t.MoveToShop_PromoteFail_Rate));
        case BackReason::QueueFull:
            return PercentRoll(static_cast<float>(t.MoveToShop_QueueFull_Rate));
        case BackReason::StudyFail:
            return PercentRoll(static_cast<float>(t.MoveToShop_StudyFail_Rate));
        default:
            return false;
    }
}

bool AILogic::MoveToShopByStudentType2_Chapter2() {
    // The roll comes first, so each call draws a random number whatever the student's type or
    // shopping flag.
    return PercentRoll(static_cast<float>(AppConst_Data::DataArray.MoveToShop_StudentType2_Rate)) &&
           studyType == StudyType::Mugua_2 && !isShoppinged;
}

bool AILogic::IsHaveEatAnmation() const {
    return chapterNow() == 1 && (m_modelID == 10003 || m_modelID == 10004 || m_modelID == 10005);
}

}  // namespace world
