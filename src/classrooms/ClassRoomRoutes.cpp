// Where a student goes after its lesson, by chapter, plot and result.
#include <glm/geometric.hpp>

#include "classrooms/ClassRoom.h"
#include "classrooms/ClassRoomMgr.h"
#include "classrooms/ClassRoomPathMgr.h"
#include "classrooms/ClassRoomTypePoint.h"
#include "classrooms/ClassRoomViewBind.h"
#include "core/PoolMgr.h"
#include "core/Random.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "living/LibraryRoomMgr.h"
#include "living/LiveRoomMgr.h"
#include "living/PromoteMgr.h"
#include "living/TrainingMgr.h"
#include "save/PlayerDataMgr.h"
#include "services/CanTingMgr.h"
#include "services/ShopRoomMgr.h"
#include "services/SpecShopMgr.h"
#include "tables/TableFamilies.h"
#include "world/AILogic.h"
#include "world/FlyDragonAction.h"
#include "world/FlyDragonMgr.h"
#include "world/RoadPathMgr.h"

namespace classrooms {

using save::PlayerDataMgr;
using world::AILogic;
using world::AiMoveTaget;
using world::PointList;

namespace {

// Chooses a student's way once its lesson is over. OnExitRoom picks the chapter's method, which
// looks at the plot and the lesson's result and sends the student to a next classroom, a promotion
// station, a shop or other stop, or out of the scene. Longer ways are chains of walks in which
// each arrival callback starts the next leg, so a leg that is not started leaves the student
// standing. For that reason a missing route ends in LeaveStranded. The studyed flag carries a
// failed lesson over to the next visit, where some plots then choose differently.
world::RoadPathMgr& roads() {
    return *world::RoadPathMgr::Instance();
}

// Walks a named route, then runs the next step; a missing route leaves by the first exit.
void walk(AILogic* s, const PointList* route, world::AiAction next) {
    // The next step is dropped along with the route, so nothing that depends on arriving will run.
    if (!route) return s->LeaveStranded("a route after the lesson is missing");
    s->SetAi_Walk();
    s->MoveToTarget(route, std::move(next));
}

void leaveFrom(AILogic* s, int plot) {
    s->SetAi_Walk();
    s->MoveBackToDestroyPosFromClass(s, plot);
}

void promote(int station, AILogic* s) {
    living::PromoteMgr::MoveToPromote(station, s, true);
}

void toShop(AILogic* s, int slot) {
    services::ShopRoomMgr::MoveToShop_Chapter4(s, slot);
}

void leave(AILogic* s) {
    s->SetAi_Walk();
    s->MoveToDestroyPos_1();
}

}  // namespace

void ClassRoom::MoveToClassRoom(int buildIndex, AILogic* student) {
    // Only an opened plot takes the student; otherwise it walks out of the scene instead of going
    // to a room that cannot receive it.
    if (PlayerDataMgr::IsClassRoomOpened(buildIndex))
        return ClassRoomMgr::MoveToClassRoom(buildIndex, student);
    leaveFrom(student, buildIndex);
}

void ClassRoom::OnExitRoom(AILogic* student) {
    if (!student) return;
    switch (PlayerDataMgr::GetGameChaperId()) {
        case 1:
            return ExitClass_Chapter_1(student);
        case 2:
            return ExitClass_Chapter_2(student);
        case 3:
            return ExitClass_Chapter_3(student);
        case 4:
            return ExitClass_Chapter_4(student);
        default:
            return student->LeaveStranded("no chapter");
    }
}

bool ClassRoom::MoveToPromote_1(int& id) const {
    id = 0;
    // Plot 7 leads to station 2 only while plot 8 is closed. Once 8 is open, 7 gives no station,
    // the student goes on to 8, and 8 leads to station 2.
    if (m_buildIndex == 4)
        id = 1;
    else if (m_buildIndex == 7 && !PlayerDataMgr::IsClassRoomOpened(8))
        id = 2;
    else if (m_buildIndex == 8)
        id = 2;
    return id != 0;
}

bool ClassRoom::MoveToPromote_3(int& id) const {
    // Plot 4 gives station 1 and plot 7 station 2; id 0 means no promotion from here.
    id = m_buildIndex == 4 ? 1 : m_buildIndex == 7 ? 2 : 0;
    return id != 0;
}

bool ClassRoom::MoveToPromote_4(int& id) const {
    id = m_buildIndex == 6 ? 1 : 0;
    return id != 0;
}

void ClassRoom::ExitClass_Chapter_1(AILogic* s) {
    // The lesson count starts over whatever the result.
    s->studyTimsInclass = 0;
    if (s->m_studySuccess) {
        s->studyed = false;
        int station = 0;
        if (MoveToPromote_1(station)) return promote(station, s);
        // Without a station the student moves up one plot, from 2 to 3 for example;
        // MoveToClassRoom turns it away if that plot is closed.
        return MoveToClassRoom(m_buildIndex + 1, s);
    }
    s->studyed = true;
    leaveFrom(s, m_buildIndex);
}

bool ClassRoom::IsMoveToCanTing_Chapter_2() const {
    const auto& c = AppConst_Data::DataArray;
    // Plots other than 4 and 5 have rate 0, which no draw from 1 upwards can be below.
    const int rate = m_buildIndex == 5   ? c.MoveToCanTingRate_C2_Class5
                     : m_buildIndex == 4 ? c.MoveToCanTingRate_C2_Class4
                                         : 0;
    // The comparison is strict: with a rate of 30, a draw of 29 goes to dinner and a draw of 30
    // does not.
    return rate > core::Rand().Range(1, 100);
}

void ClassRoom::MoveToCanTing_Chapter_2(AILogic* s) {
    // Set before the walk starts, so a later success in plot 5 does not send the same student to
    // dinner twice.
    s->isHaveDinner = true;
    walk(s, roads().Class_4_To_LiveRoom(), [](AILogic* a) {
        // The target is reset on arrival, before the canteen takes the student over.
        a->SetAiMoveTarget(AiMoveTaget::ClassRoom, 0);
        services::CanTingMgr::MoveInCanTing(1, a);
    });
}

void ClassRoom::ExitClass_Chapter_2(AILogic* s) {
    s->studyTimsInclass = 0;
    const int b = m_buildIndex;
    if (s->m_studySuccess) {
        if (b == 2 || b == 3) {
            if (living::LibraryRoomMgr::GetCanMoveInLibray())
                living::LibraryRoomMgr::MoveIn(s);
            else
                leaveFrom(s, b);
        } else if (b == 4) {
            if (IsMoveToCanTing_Chapter_2())
                MoveToCanTing_Chapter_2(s);
            else
                MoveToClassRoom(5, s);
        } else if (b == 1) {
            MoveToClassRoom(2, s);
        } else {
            // Drawn before the dinner flag is looked at, so a random number is used up even for a
            // student who has eaten.
            const bool draw = IsMoveToCanTing_Chapter_2();
            if (!s->isHaveDinner && draw)
                MoveToCanTing_Chapter_2(s);
            else
                living::TrainingMgr::MoveIn(s, 1);
        }
        // A success wipes out an earlier failure, so the next failure counts as a first one.
        s->studyed = false;
        return;
    }
    // Read now because the flag is set again at the end of this method; it tells a second failure
    // in a row from a first.
    const bool failedBefore = s->studyed;
    auto toSpecShop = [](AILogic* a) {
        a->SetAiMoveTarget(AiMoveTaget::ClassRoom, 0);
        services::SpecShopMgr::MoveIn(a);
    };
    // Plots 1 and 2 send a failed student straight out; from plot 3 on, a first failure can lead
    // to the special shop.
    if (b <= 2) {
        leaveFrom(s, b);
    } else if (b == 3) {
        // From plot 3 the way has two legs, the stairs and then the route that the higher plots
        // take directly. It is used only if the shop is in the scene and this is a first failure.
        if (!services::SpecShopMgr::m_isSpecShopShowInScene || failedBefore)
            leaveFrom(s, b);
        else
            walk(s, roads().Class_4_5_Stair_Up(),
                 [toSpecShop](AILogic* a) { walk(a, roads().Class_4_To_ShopRoom(), toSpecShop); });
    } else {
        if (failedBefore)
            leaveFrom(s, b);
        else
            walk(s, roads().Class_4_To_ShopRoom(), toSpecShop);
    }
    s->studyed = true;
}

void ClassRoom::ExitClass_Chapter_3(AILogic* s) {
    s->studyTimsInclass = 0;
    const int b = m_buildIndex;
    if (s->m_studySuccess) {
        s->studyed = false;
        // Stations come before the next-plot rule: plot 4 promotes although plot 5 follows it,
        // while 5 and 6 simply move up one.
        if (b == 4) return promote(1, s);
        if (b == 7) return promote(2, s);
        if (b < 7) return MoveToClassRoom(b + 1, s);
        engine::log::Error("错误");
        // Nothing sends it on: it leaves rather than stand there.
        return s->LeaveStranded("no route after the last classroom");
    }
    s->studyed = true;
    // Shared by the routes below; it runs on arrival and uses the living room number stored on the
    // student.
    auto takeBag = [](AILogic* a) {
        a->SetAiMoveTarget(AiMoveTaget::Shop, 0);
        living::LiveRoomMgr::TakeBag(a->m_targetLiveRoomID, a);
    };
    if (b < 5) return leaveFrom(s, b);
    if (b == 5 || b == 6) {
        // The order of the tests matters: a student with trainged set leaves even if it has a bag,
        // and a bag is preferred to the special shop.
        if (s->trainged) return leaveFrom(s, b);
        if (s->m_liveRoomBag)
            return walk(s, roads().Live_CanTingMoveFromClass(),
                        [takeBag](AILogic* a) { walk(a, roads().Live_CanTing_MoveIn(), takeBag); });
        if (!services::SpecShopMgr::m_isSpecShopShowInScene) return leaveFrom(s, b);
        // Set before the walk, so the next failure in these plots ends at the exit rather than in
        // the shop again.
        s->trainged = true;
        return walk(s, roads().ClassToShop_5_8(), [](AILogic* a) {
            // The shop's way out is used to get in: the student heads for its second point, so the
            // list needs at least two.
            const PointList* out = roads().ShopOut();
            if (!out || out->size() < 2) return a->LeaveStranded("no way into the special shop");
            a->MoveToTarget((*out)[1], [](AILogic* c) {
                c->SetAiMoveTarget(AiMoveTaget::ClassRoom, 0);
                services::SpecShopMgr::MoveIn(c);
            });
        });
    }
    if (b == 7) {
        ClassRoomTypePoint* point = TypePoint();
        // The way out belongs to the seat, so m_sitIndex must still hold the seat the student
        // used.
        const Points* out = point ? point->GetSpecOutPathList(s->m_sitIndex) : nullptr;
        if (!out) return s->LeaveStranded("no special way out of its seat");
        const int plot = b;
        s->SetAi_Walk();
        return s->MoveToTarget(*out, [plot, takeBag](AILogic* a) {
            // Tested on reaching the end of the special way, not at its start. Only a student with
            // a bag and without trainged goes on; the others leave.
            if (a->trainged || !a->m_liveRoomBag) return leaveFrom(a, plot);
            const PointList* to = roads().ClassToShop_5_8();
            if (!to || to->empty()) return a->LeaveStranded("no way to the dormitory");
            // Only the first point of this route is used, as the place where the way to the
            // canteen side begins.
            a->MoveToTarget(to->front(),
                            [takeBag](AILogic* c) { walk(c, roads().Live_CanTing_MoveIn(), takeBag); });
        });
    }
    s->LeaveStranded("no route after the last classroom");
}

void ClassRoom::ExitClass_Chapter_4(AILogic* s) {
    s->studyTimsInclass = 0;
    const int b = m_buildIndex;
    if (s->m_studySuccess) {
        s->studyed = false;
        switch (b) {
            case 1:
                // With fewer than three classrooms there is no third one to climb to, so even a
                // successful student goes by the shop.
                if (PlayerDataMgr::GetClassRoomCount() < 3) return MoveToShop_Chapter4(s);
                return walk(s, roads().ShopRoom_Stair_Up_1(),
                            [](AILogic* a) { ClassRoomMgr::MoveToClassRoom(3, a); });
            case 2:
                return walk(s, roads().ShopRoom_Stair_Up_2(),
                            [](AILogic* a) { ClassRoomMgr::MoveToClassRoom(4, a); });
            case 3:
            case 4:
                // Plots 3 and 4, reached by different stairs from 1 and 2, both lead on to 5.
                return ClassRoomMgr::MoveToClassRoom(5, s);
            case 5:
                return ClassRoomMgr::MoveToClassRoom(6, s);
            case 6:
                // The walk to the station is ordered here. FlyToPromote, despite its name, gets
                // the rider off and sends the dragon home.
                promote(1, s);
                FlyToPromote(s);
                s->SetCircleHight();
                return;
            default:
                return s->LeaveStranded("no route after this classroom");
        }
    }
    if (b == 6) {
        FlyToPromote(s);
        // A failed student also gets off its dragon first, then leaves from the promotion side
        // instead of taking a shop route.
        s->MoveBackToDestroyPosFromPromote(1);
        s->SetCircleHight();
        return;
    }
    MoveToShop_Chapter4(s);
    s->studyed = true;
}

void ClassRoom::FlyToPromote(AILogic* s) {
    // The rider gets off: back under the pool's object, where the walking students live. Left under its
    // dragon, it would be carried off by the dragon's next flight wherever it walks.
    if (core::PoolMgr* pools = core::PoolMgr::Instance()) s->transform().SetParent(&pools->transform(), true);
    s->ShowAiModel();
    const PointList* first = roads().GetClass6_FlyPath_Chapter4(0);
    // Riders from every seat get off at the second point of flight path 0; with a shorter path the
    // student stays where it is.
    if (first && first->size() >= 2) s->TeleporToTarget((*first)[1]);
    const int seat = s->m_sitIndex;
    world::FlyDragonAction* dragon = world::FlyDragonMgr::Instance()->GetFlyDragonAction(seat);
    // The student is already off and placed by now, so a seat without a dragon only skips the
    // flight back.
    if (!dragon) return;
    const PointList* own = roads().GetClass6_FlyPath_Chapter4(seat);
    const int chairLev = m_classRoomViewBind ? m_classRoomViewBind->m_recordChairLev : 1;
    // Without the view binding the dragon's present position serves as its resting place.
    const glm::vec3 idle = m_classRoomViewBind ? m_classRoomViewBind->GetDragonIdlePos(seat, chairLev)
                                               : dragon->transform().position();
    PointList back;
    // The flight home goes by the first point of the seat's own path, if there is one, and ends at
    // the resting place.
    if (own && !own->empty()) back.push_back(own->front());
    back.push_back(idle);
    // Half the straight distance to the resting place, ignoring the point in between: 12 units
    // give 6.
    dragon->SetAiFlyBack(0.5f * glm::distance(dragon->transform().position(), idle));
    dragon->MoveToPointListByTime(back, 2.0f, [](world::FlyDragonAction* d) {
        d->Stop();
        d->SetAiIdle();
    });
}

bool ClassRoom::IsMoveToAutoSell() {
    // Equality counts, so a rate of 40 accepts a draw of 40 and refuses 41.
    return AppConst_Data::DataArray.MoveToAutoSellRate >= static_cast<float>(core::Rand().Range(0, 100));
}

void ClassRoom::MoveToShop_Chapter4(AILogic* s) {
    // Whether the two shops are open is read once: the route keeps its choice even if one opens meanwhile.
    const bool shop1 = PlayerDataMgr::IsShopRoomOpen(1);
    const bool shop2 = PlayerDataMgr::IsShopRoomOpen(2);
    const int b = m_buildIndex;
    // The way out on the right side, used directly from plot 2 and after the stairs from plots 4
    // and 5 when shop 2 is closed.
    auto rightOut = [](AILogic* a) {
        walk(a, roads().Class1_Out_Chapter4_Right(), [](AILogic* c) { leave(c); });
    };
    if (b == 1) {
        if (shop1) return toShop(s, 1);
        return leaveFrom(s, 1);
    }
    if (b == 2) {
        if (shop2) return toShop(s, 2);
        return rightOut(s);
    }
    // Must come before the test for plot 5 below: here only its right side is taken, so what
    // reaches that test is the left side.
    if (b == 4 || (b == 5 && !s->isInClassLeftSide)) {
        return walk(s, roads().ShopRoom_Stair_Down_2(), [shop2, rightOut](AILogic* a) {
            if (shop2) return toShop(a, 2);
            rightOut(a);
        });
    }
    if (b == 3 || b == 5) {
        // Both ways end on the same stairs and at the same shop; the auto-sell stop is only a
        // detour before them.
        if (IsMoveToAutoSell()) return MoveToAutoSellThenShop(s, shop1);
        return MoveToShopImdia(s, shop1);
    }
    if (b == 6) {
        s->SetAi_Walk();
        // Each side of plot 6 walks to a fixed point first. The left side may then stop at the
        // auto-sell stand, while the right goes straight to the second stairs.
        if (s->isInClassLeftSide)
            return s->MoveToTarget(glm::vec3(15.5f, 1.722f, -27.22f), [this, shop1](AILogic* a) {
                if (IsMoveToAutoSell()) return MoveToAutoSellThenShop(a, shop1);
                MoveToShopImdia(a, shop1);
            });
        return s->MoveToTarget(glm::vec3(-8.82f, 1.722f, -27.22f),
                               [shop2](AILogic* a) { MoveOutClass6_Right_Chapter4(a, shop2); });
    }
    s->LeaveStranded("no shop route from this classroom");
}

void ClassRoom::MoveToAutoSellThenShop(AILogic* s, bool isShopOpen_1) {
    // This room is held by the callbacks because its coroutine makes the pause at the stand, so it
    // has to exist until the student gets there.
    walk(s, roads().LiveAutoRight(), [this, isShopOpen_1](AILogic* a) {
        a->MoveToTarget(roads().GetAutoSellStandPos(), [this, isShopOpen_1](AILogic* c) {
            c->SetAi_Idle(world::AiDir::Left);
            // An inactive room cannot run the pause, so the student moves on at once instead of
            // waiting at the stand for good.
            if (isActiveAndEnabled())
                StartCoroutine(LateMoveOutAutoSell(c, isShopOpen_1));
            else
                MoveToShopImdia(c, isShopOpen_1);
        });
    });
}

engine::Routine ClassRoom::LateMoveOutAutoSell(AILogic* s, bool isShopOpen_1) {
    // One second of standing at the stand, then the same stairs as a student who never stopped.
    co_await engine::WaitForSeconds(1.0);
    MoveToShopImdia(s, isShopOpen_1);
}

void ClassRoom::MoveToShopImdia(AILogic* s, bool isShopOpen_1) {
    walk(s, roads().ShopRoom_Stair_Down_1(), [isShopOpen_1](AILogic* a) {
        // The shop's state was passed in at the start of the route, so it is not asked again after
        // the stairs.
        if (isShopOpen_1) return toShop(a, 1);
        walk(a, roads().Class1_Out_Chapter4_Left(), [](AILogic* c) { leave(c); });
    });
}

void ClassRoom::MoveOutClass6_Left_Chapter4(AILogic* s, bool isShopOpen_1) {
    MoveToShopImdia(s, isShopOpen_1);
}

void ClassRoom::MoveOutClass6_Right_Chapter4(AILogic* s, bool isShopOpen_2) {
    walk(s, roads().ShopRoom_Stair_Down_2(), [isShopOpen_2](AILogic* a) {
        if (isShopOpen_2) return toShop(a, 2);
        walk(a, roads().Class1_Out_Chapter4_Right(), [](AILogic* c) { leave(c); });
    });
}

}  // namespace classrooms
