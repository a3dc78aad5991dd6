// Where a student goes after the canteen, and chapter 3's drink desks and game spots on the way.
#include <algorithm>

#include "core/Random.h"
#include "engine/log/Log.h"
#include "save/PlayerDataMgr.h"
#include "services/CanTingMgr.h"
#include "services/CanTingRoomPathMgr.h"
#include "services/ServiceWalks.h"
#include "services/ShopWalk.h"
#include "services/SpecShopMgr.h"
#include "tables/TableFamilies.h"
#include "world/AILogic.h"
#include "world/BFS_Mgr.h"
#include "world/RoadPathMgr.h"
#include "world/StudentDoors.h"

namespace services {

using save::PlayerDataMgr;
using world::AiDir;
using world::AILogic;
using world::AiMoveTaget;

namespace {

// Null when the path manager does not exist or knows no points for canteen 1, so callers test the
// result before using it. The routines ask again after their wait instead of keeping the pointer
// from before it.
CanTingRoomPoint* points() {
    CanTingRoomPathMgr* paths = CanTingRoomPathMgr::Instance();
    return paths ? paths->GetCanTingRoomPoint(1) : nullptr;
}

// The vending stand or the second exit, by the student's vending roll.
void vendingOrLeave(AILogic* ai, const char* toStand, const char* toExit) {
    // The vending roll is drawn when this is called, that is, once the student has already walked
    // out. The return ends the function, so a student sent to the stand never also gets the exit
    // route.
    if (ai->MoveToAutoSell())
        return WalkRoute(ai, toStand, [](AILogic* a) {
            a->MoveToTarget(world::RoadPathMgr::Instance()->GetAutoSellStandPos(),
                            [](AILogic* s) { s->OnStandAutoSell(); });
        });
    WalkRoute(ai, toExit, [](AILogic* a) { a->MoveToDestroyPos_2(); });
}

}  // namespace

// Null is dropped here, and the chapter methods below use the student unchecked, so go through
// this method unless the pointer is known to be good. The chapter is read at the moment of the
// call, which is after the meal and any drink or game.
void CanTingMgr::MoveToClassOrPromote(AILogic* student) {
    if (!student) return;
    switch (PlayerDataMgr::GetGameChaperId()) {
        case 1:
            return MoveToClassOrPromote_Chapter_1(student);
        case 2:
            return MoveToClassOrPromote_Chapter_2(student);
        case 3:
            return MoveToClassOrPromote_Chapter_3(student);
        default:
            return;
    }
}

// Runs the action at once on the same student and does nothing if the action is empty.
void CanTingMgr::MoveToClassFromLive_CanTingPoint(AILogic* student, world::AiAction action) {
    if (action) action(student);
}

void CanTingMgr::MoveToClassOrPromote_Chapter_1(AILogic* student) {
    int id = 0;
    // GetAiMoveTarget also fills id, which only the promote case uses. The lambdas there capture
    // id by value because they run at the end of a walk, when this local is gone.
    const AiMoveTaget target = student->GetAiMoveTarget(id);
    student->SetAi_Walk();
    switch (target) {
        case AiMoveTaget::ClassRoom:
            return WalkRoute(student, "Live-CanTing-MoveOut", [](AILogic* a) {
                WalkRoute(a, "Live-CanTing-MoveInClass", [](AILogic* s) {
                    MoveToClassFromLive_CanTingPoint(s, [](AILogic* t) {
                        int next = t->m_studyClassIndex + 1;
                        const bool high = t->studyType == world::StudyType::HigLevStudty;
                        // Normally the next room is one further on. A student of the high study
                        // type that is at index 2 or 6 keeps its index instead: index 2 gives 2,
                        // while index 3 gives 4. An ordinary student at index 2 gets 3.
                        if (high && (t->m_studyClassIndex == 2 || t->m_studyClassIndex == 6))
                            next = t->m_studyClassIndex;
                        // Cleared for every high student, whatever its index, and only after the
                        // type was read into high above, since the choice of room depends on it.
                        if (high) t->studyType = world::StudyType::None;
                        // Caps the room at the number of classrooms the save reports: with 5
                        // rooms, index 5 gives 6 and is brought back to 5.
                        next = std::min(next, PlayerDataMgr::GetMaxRoomCount(save::RoomType::ClassRoom, -1));
                        world::EnterDoor(world::Door::ClassRoom, t, next);
                    });
                });
            });
        case AiMoveTaget::Promote:
            return WalkRoute(student, "Live-CanTing-MoveOut", [id](AILogic* a) {
                WalkRoute(a, "Live-CanTing-MoveInClass",
                          [id](AILogic* s) { world::EnterDoor(world::Door::PromoteFromCanteen, s, id); });
            });
        case AiMoveTaget::Despwan:
            // A student still carrying its dormitory bag skips both the vending roll and the exit
            // and goes through the bag door with its target room's id.
            if (student->GetHaveLiveRoomBag())
                return world::EnterDoor(world::Door::TakeBag, student, student->GetTargetLiveRoomID());
            {
                // Rolled once before the walk and carried along by value, so the choice is already
                // fixed when the shared first route ends and the two ways part.
                const bool vending = student->MoveToAutoSell();
                return WalkRoute(student, "Live-CanTing-MoveOut", [vending](AILogic* a) {
                    if (vending)
                        return WalkRoute(a, "Live-MoveToShop", [](AILogic* s) {
                            s->MoveToTarget(world::RoadPathMgr::Instance()->GetAutoSellStandPos(),
                                            [](AILogic* t) { t->OnStandAutoSell(); });
                        });
                    WalkRoute(a, "CashCheck2-MoveOut", [](AILogic* s) { s->MoveToDestroyPos_2(); });
                });
            }
        default:
            // A student sent without a way on after its meal leaves rather than stand in the canteen.
            return student->LeaveStranded("no way on after the canteen");
    }
}

// Only the classroom target has a route in this chapter. The other targets end in LeaveStranded,
// so a student with an unexpected target is still taken out of the canteen; two of them are logged
// as errors first.
void CanTingMgr::MoveToClassOrPromote_Chapter_2(AILogic* student) {
    int id = 0;
    switch (student->GetAiMoveTarget(id)) {
        case AiMoveTaget::ClassRoom:
            return WalkRoute(student, "LiveRoom_To_Classroom_4", [](AILogic* a) {
                const int next = a->m_studyClassIndex + 1;
                // Rooms stop at 5 here: index 4 leads to room 5, while index 5 gives 6 and goes to
                // the training door instead.
                if (next > 5) return world::EnterDoor(world::Door::Training, a, 1);
                world::EnterDoor(world::Door::ClassRoom, a, next);
            });
        case AiMoveTaget::Despwan:
            engine::log::Error("错误，此处不应该去销毁");
            return student->LeaveStranded("no way on after the canteen");
        case AiMoveTaget::Promote:
            engine::log::Error("错误，第二章没有进阶器");
            return student->LeaveStranded("no way on after the canteen");
        default:
            return student->LeaveStranded("no way on after the canteen");
    }
}

void CanTingMgr::MoveToClassOrPromote_Chapter_3(AILogic* student) {
    int id = 0;
    student->SetAi_Walk();
    switch (student->GetAiMoveTarget(id)) {
        case AiMoveTaget::ClassRoom:
            return WalkRoute(student, "Shop-Out", [](AILogic* a) {
                WalkRoute(a, "ShopToClass-5-8", [](AILogic* s) {
                    // The cap is a fixed 7, not the saved room count: index 6 gives 7, and index 7
                    // stays at 7.
                    world::EnterDoor(world::Door::ClassRoom, s, std::min(s->m_studyClassIndex + 1, 7));
                });
            });
        case AiMoveTaget::Promote:
            engine::log::Error("错误，没有进阶器");
            return student->LeaveStranded("no way on after the canteen");
        case AiMoveTaget::Shop: {
            // Only the first point of the route is used as a short step out. If the route is
            // missing or empty, onward runs straight away, so the student still gets its next
            // goal.
            const world::PointList* out = world::RoadPathMgr::Instance()->GetRoute("Shop-Out");
            auto onward = [](AILogic* a) {
                // Unlike the despawn case below, no chance is rolled: with the special shop in the
                // scene, each student with this target goes in. The trained flag is set before the
                // hand-over to the shop.
                if (SpecShopMgr::m_isSpecShopShowInScene) {
                    a->trainged = true;
                    return SpecShopMgr::MoveIn(a);
                }
                vendingOrLeave(a, "Live-AuotSell-Right", "ShopToClass-1-4");
            };
            if (out && !out->empty()) return student->MoveToTarget(out->front(), onward);
            return onward(student);
        }
        case AiMoveTaget::Despwan:
            return WalkRoute(student, "Shop-Out", [](AILogic* a) {
                if (CanMoveToSpecShop()) return SpecShopMgr::MoveIn(a);
                vendingOrLeave(a, "Live-AuotSell-Right", "ShopToClass-1-4");
            });
        default:
            return student->LeaveStranded("no way on after the canteen");
    }
}

// The number is drawn before the shop is checked, so a draw is used up even when the shop is not
// shown. With a rate of 30, draws 1 to 30 pass; a rate of 0 never does.
bool CanTingMgr::CanMoveToSpecShop() {
    const int r = core::Rand().Range(1, 100);
    return SpecShopMgr::m_isSpecShopShowInScene && AppConst_Data::DataArray.MoveToSpecShopRate >= r;
}

// ---- chapter 3's drink desks and game spots
// ----------------------------------------------------------------

int CanTingMgr::MoveToGameZoomOrDrinkZoom(int canTingLevel) {
    // The rate decides whether the student stays at all. With a rate of 40, a draw of 41 leaves
    // and a draw of 40 stays. Below canteen level 4 staying means a drink; from level 4 a second
    // draw picks between drink and game.
    const int r = core::Rand().Range(1, 101);
    if (r > AppConst_Data::DataArray.PlayGameRateChapter3) return -1;
    if (canTingLevel < 4) return 1;
    return core::Rand().Range(1, 3) == 1 ? 1 : 2;
}

// In these arrays true means free. The lowest free desk wins, and -1 means that all are taken.
// Nothing is reserved here: the caller must clear the flag itself before anything else can ask.
int CanTingMgr::GetEmptyDrinkIndex() const {
    for (int k = 0; k < drinkDeskCount; ++k)
        if (emptySeatPosArray_Drink[static_cast<std::size_t>(k)]) return k;
    return -1;
}

int CanTingMgr::GetEmptyGameIndex(int canTingLevel) const {
    // Below level 7 only the first two spots are looked at, so at level 6 with spots 0 and 1 taken
    // the answer is -1 whatever the flags of 2 and 3 say.
    const int spots = canTingLevel < 7 ? 2 : 4;
    for (int k = 0; k < spots; ++k)
        if (emptySeatPosArray_Game[static_cast<std::size_t>(k)]) return k;
    return -1;
}

void CanTingMgr::GoDrinkOrGame(AILogic* student, int seat) {
    CanTingRoomPoint* p = points();
    const save::CanTingRoomSave* record = PlayerDataMgr::GetCanTingRoomData(1, -1);
    // Without a saved record the canteen counts as level 1, which rules out games.
    const int level = record ? record->canTingLevel : 1;
    const PointList* out = p ? p->GetMoveOutList(seat) : nullptr;
    const int choice = MoveToGameZoomOrDrinkZoom(level);
    if (choice == -1) return WalkThen(student, out, [](AILogic* a) { MoveToClassOrPromote(a); });
    if (choice == 1) {
        return WalkThen(student, out, [out, p](AILogic* a) {
            CanTingMgr* mgr = Instance();
            // The desk is looked up after the walk out, by what is free at that moment, and its
            // flag is cleared in the same callback, so two students cannot be given one desk.
            const int desk = mgr->GetEmptyDrinkIndex();
            if (desk < 0 || !p) return WalkThen(a, out, [](AILogic* s) { MoveToClassOrPromote(s); });
            a->canTingDrinkOrGameIndex = desk;
            mgr->emptySeatPosArray_Drink[static_cast<std::size_t>(desk)] = false;
            a->MoveToTarget(p->GetDrinkIn(desk), [p, desk](AILogic* s) {
                s->MoveToTarget(p->GetDrinkPos(desk), [p, desk](AILogic* t) {
                    // The seat is reached by a jump from the drink point, not by walking.
                    // LateMoveToClassOrPromote_Drink jumps back to that same point before the
                    // student walks again, so the two must stay matched.
                    t->TeleporToTarget(p->GetSeatPos_Type2_Chapter3(desk));
                    t->SetAi_Drink(AiDir::Left);
                    CanTingMgr* m = Instance();
                    m->StartCoroutine(m->LateMoveToClassOrPromote_Drink(t, desk));
                });
            });
        });
    }
    // Unlike a drink desk, the spot is chosen and claimed before the student sets off, so it
    // counts as taken during the whole walk.
    const int spot = GetEmptyGameIndex(level);
    if (spot < 0 || !p) return WalkThen(student, out, [](AILogic* a) { MoveToClassOrPromote(a); });
    student->canTingDrinkOrGameIndex = spot;
    emptySeatPosArray_Game[static_cast<std::size_t>(spot)] = false;
    WalkThen(student, p->OutPath_Game_Chapter3_List(seat), [p, spot](AILogic* a) {
        // The path is searched from where the student really stands once the way out is done, so
        // it cannot be worked out in advance.
        const PointList walk = world::BFS_Mgr::GetMoveList(p->GetGameBfsNodes(), a->transform().position(),
                                                           p->GameStandPos(spot));
        auto stand = [p, spot](AILogic* s) {
            s->MoveToTarget(p->GameStandPos(spot), [spot](AILogic* t) {
                // Odd spots face down and even spots face up.
                t->SetAi_Idle(spot % 2 == 1 ? AiDir::Down : AiDir::Up);
                CanTingMgr* m = Instance();
                m->StartCoroutine(m->LateMoveToClassOrPromote_Game(t, spot));
            });
        };
        WalkThen(a, walk.empty() ? nullptr : &walk, stand);
    });
}

engine::Routine CanTingMgr::LateMoveToClassOrPromote_Drink(AILogic* student, int desk) {
    engine::Ref<AILogic> keep(student);
    co_await engine::WaitForSeconds(drinkOrGameWait);
    // Freed before the student is checked, so a desk is not lost when its student disappeared
    // during the wait.
    emptySeatPosArray_Drink[static_cast<std::size_t>(desk)] = true;
    AILogic* a = keep.get();
    CanTingRoomPoint* p = points();
    if (!a || !p) co_return;
    // The drink is put away and the student set back on the drink point before it walks, since it
    // was placed on the seat by a jump.
    a->HideAiDrink();
    a->TeleporToTarget(p->GetDrinkPos(desk));
    a->SetAi_Walk();
    a->MoveToTarget(p->GetDrinkIn(desk), [p](AILogic* s) {
        s->MoveToTarget(p->GetDrinkIn(-1), [](AILogic* t) { MoveToClassOrPromote(t); });
    });
}

engine::Routine CanTingMgr::LateMoveToClassOrPromote_Game(AILogic* student, int spot) {
    engine::Ref<AILogic> keep(student);
    co_await engine::WaitForSeconds(drinkOrGameWait);
    // As with the desks, the spot is given back first, even if the student is gone.
    emptySeatPosArray_Game[static_cast<std::size_t>(spot)] = true;
    AILogic* a = keep.get();
    CanTingRoomPoint* p = points();
    if (!a || !p) co_return;
    // The way back is searched from the student's present position to the canteen's check point,
    // and the chapter's route starts from there.
    const PointList walk =
        world::BFS_Mgr::GetMoveList(p->GetGameBfsNodes(), a->transform().position(), canTingAreaCheckPos);
    WalkThen(a, walk.empty() ? nullptr : &walk, [](AILogic* s) { MoveToClassOrPromote(s); });
}

}  // namespace services
