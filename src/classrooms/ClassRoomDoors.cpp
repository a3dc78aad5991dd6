// The classrooms' doors: a student's way into its classroom, its way out after the lesson by chapter,
// and the end of a lesson's countdown.
#include "classrooms/ClassRoomDoors.h"

#include "classrooms/ClassRoom.h"
#include "classrooms/ClassRoomBuildInPanel.h"
#include "classrooms/ClassRoomMgr.h"
#include "classrooms/OfficeRoomMgr.h"
#include "save/PlayerDataMgr.h"
#include "services/ReceiveVendingMachineUI.h"
#include "tables/TableFamilies.h"
#include "world/AILogic.h"
#include "world/CampusHooks.h"
#include "world/RouteWalks.h"
#include "world/StudentDoors.h"

namespace classrooms {

using save::PlayerDataMgr;
using world::AILogic;
using world::AiMoveTaget;
using world::Door;
using world::EnterDoor;
using world::PercentRoll;
using world::StudyType;
using world::Walk;
using world::WalkToPoint;

namespace {

// Picks the way out by chapter, then by plot number b, with the bag pickup taking priority where a
// chapter has one. Every handled case returns as soon as its walk is started; a case that finds no
// route breaks out of the switch and ends at LeaveStranded.
void leaveClassRoom(AILogic* ai, int b) {
    const int chapter = PlayerDataMgr::GetGameChaperId();
    switch (chapter) {
        case 1:
            if (b >= 1 && b <= 4) return ai->MoveToDestroyPos_2();
            if (b >= 5 && b <= 8) {
                if (ai->m_liveRoomBag) return ai->GoToTakeBag_Chapter_1_2(ai, true);
                return ai->MoveToDestroyPos_3();
            }
            break;
        case 2:
            if (ai->m_liveRoomBag) {
                // The target room is copied into the callback because the pickup door is entered
                // only after the walks finish, when this function has long returned.
                const int d = ai->m_targetLiveRoomID;
                auto takeBag = [d](AILogic* a) { EnterDoor(Door::TakeBag, a, d); };
                // Chains two routes and then the pickup. The second walk starts from the first
                // one's completion callback, so the order of the names is the order walked.
                auto two = [takeBag](const char* first, const char* second) {
                    return [=](AILogic* a) { Walk(a, first, [=](AILogic* s) { Walk(s, second, takeBag); }); };
                };
                if (b == 1) return two("Class_1_To_LiveRoom", "LiveRoom_Stair_Up_2")(ai);
                // The live room number decides the side: from plot 2, d = 2 goes by
                // Class_2_To_LiveRoom, while d = 3 climbs Class_4_5_Stair_Up instead.
                if (b == 2 && d < 3) return two("Class_2_To_LiveRoom", "LiveRoom_Stair_Up_2")(ai);
                if (b == 2) return two("Class_4_5_Stair_Up", "Class_4_To_LiveRoom")(ai);
                // Plot 3 uses the upper stairs from d = 2 on, but only once classroom 3 counts as
                // opened; otherwise it falls to the next line and shares plot 2's lower route.
                if (b == 3 && d >= 2 && PlayerDataMgr::IsClassRoomOpened(3))
                    return two("Class_4_5_Stair_Up", "Class_4_To_LiveRoom")(ai);
                if (b == 3) return two("Class_2_To_LiveRoom", "LiveRoom_Stair_Up_2")(ai);
                if (b == 4 || b == 5) return Walk(ai, "Class_4_To_LiveRoom", takeBag);
                break;
            }
            {
                // Drawn before the student's type and shopping flag are looked at, so every
                // student without a bag who leaves in chapter 2 takes a roll. This block returns
                // on all its paths and never runs on into chapter 3.
                const bool roll =
                    PercentRoll(static_cast<float>(AppConst_Data::DataArray.MoveToShop_StudentType2_Rate));
                if (roll && ai->studyType == StudyType::Mugua_2 && !ai->isShoppinged) {
                    // Set before the walk begins, so the student already carries this target while
                    // on its way to the shop.
                    ai->m_AiMoveTaget = AiMoveTaget::Despwan;
                    auto shop = [](AILogic* a) {
                        Walk(a, "ShopRoom_Stair_Up_1", [](AILogic* s) { EnterDoor(Door::Shops, s); });
                    };
                    // Plots below 4 can head straight for the stair point; plots from 4 up must
                    // first come down their own stairs, then join the same shop walk.
                    if (b < 4) return WalkToPoint(ai, "ShopRoom_Stair_Down_1", -1, shop);
                    return Walk(ai, "Class_4_5_Stair_Down",
                                [shop](AILogic* a) { WalkToPoint(a, "ShopRoom_Stair_Down_1", -1, shop); });
                }
                if (b < 4) return ai->MoveToDestroyPos_2();
                return Walk(ai, "Class_4_5_Stair_Down", [](AILogic* a) { a->MoveToDestroyPos_2(); });
            }
        case 3:
            if (b >= 1 && b <= 4) return ai->MoveToDestroyPos_2();
            if (b >= 5 && b <= 7) {
                if (ai->m_liveRoomBag) return ai->GoToTakeBag_Chapter_3(ai);
                return ai->MoveToDestroyPos_3();
            }
            break;
        case 4: {
            // Both helpers keep the bare route pointer until a walk ends, so they must be given
            // string literals or other text that outlives the callback.
            auto out = [](const char* route) {
                return [route](AILogic* a) { Walk(a, route, [](AILogic* s) { s->MoveToDestroyPos_1(); }); };
            };
            auto stairsThenOut = [out](const char* stairs, const char* route) {
                return [=](AILogic* a) { Walk(a, stairs, out(route)); };
            };
            switch (b) {
                case 1:
                case 3:
                    return out("Class1_Out_Chapter4_Left")(ai);
                case 2:
                    return out("Class1_Out_Chapter4_Right")(ai);
                case 4:
                    return stairsThenOut("ShopRoom_Stair_Down_2", "Class1_Out_Chapter4_Right")(ai);
                case 5:
                    // Plot 5 has stairs on both sides, and the side the student sat on picks the
                    // stairs and the matching exit route, which must stay paired.
                    if (ai->isInClassLeftSide)
                        return stairsThenOut("ShopRoom_Stair_Down_1", "Class1_Out_Chapter4_Left")(ai);
                    return stairsThenOut("ShopRoom_Stair_Down_2", "Class1_Out_Chapter4_Right")(ai);
                case 6:
                    // Plot 6 chooses by side like plot 5, but first moves to a fixed point on that
                    // side, x = 15.5 for left and x = -8.82 for right, before the stairs.
                    if (ai->isInClassLeftSide)
                        return ai->MoveToTarget(
                            glm::vec3(15.5f, 1.722f, -27.22f),
                            stairsThenOut("ShopRoom_Stair_Down_1", "Class1_Out_Chapter4_Left"));
                    return ai->MoveToTarget(
                        glm::vec3(-8.82f, 1.722f, -27.22f),
                        stairsThenOut("ShopRoom_Stair_Down_2", "Class1_Out_Chapter4_Right"));
                default:
                    break;
            }
            break;
        }
        default:
            break;
    }
    // Reached for a chapter other than 1 to 4 or a plot its chapter has no route for, such as plot
    // 8 in chapter 3 or a bag carrier from plot 6 in chapter 2.
    ai->LeaveStranded("no way out of the classroom");
}

// A lesson's countdown ran out: the student leaves its seat in the classroom that started it.
class StudyHost final : public world::CountdownHost {
public:
    // The room comes from the student's own record, not from a plot number. The cast gives null
    // when there is no record or it is not a ClassRoom, and then nothing happens.
    void Ended(AILogic& ai, world::Countdown) override {
        if (auto* room = dynamic_cast<ClassRoom*>(ai.recordClassRoom.get())) {
            engine::GameObject* bar = ai.greenCdObj.get();
            // The countdown bar may be missing, so LeaveSit can receive a null transform here.
            room->LeaveSit(&ai, bar ? &bar->transform() : nullptr);
        }
    }
};

// Lives for the whole program because the countdown registry is handed its address.
StudyHost studyHost;

}  // namespace

void OpenClassRoomDoors() {
    world::OpenDoor(Door::ClassRoom, [](AILogic* s, int index) { ClassRoomMgr::MoveToClassRoom(index, s); });
    world::OpenDoor(Door::LeaveClassRoom, leaveClassRoom);
    world::SetCountdownHost(world::Countdown::Study, &studyHost);

    // The entries look the manager up when they are called, not here, so they may be registered
    // before a scene has one. Those that test the instance do nothing while it is null.
    world::CampusHooks& hooks = world::Hooks();
    hooks.fakeCrowd[int(world::FakeCrowd::ClassRooms)] = [](int chapter) {
        ClassRoomMgr::AddFakeAI(chapter);
    };
    // The vending machine's coin timer lives on the classroom manager's object.
    hooks.vendingMachineStarts = [] {
        if (auto* mgr = ClassRoomMgr::Instance())
            mgr->gameObject().AddComponent<services::ReceiveVendingMachineUI>()->OnBegin();
    };
    using world::TagType;
    hooks.buildOnPlot[TagType::ClassRoom] = [](int buildIndex, int id) {
        if (auto* mgr = ClassRoomMgr::Instance()) mgr->UnLockClassRoom(buildIndex, id);
    };
    // The office needs neither plot nor id, but the entry keeps the two-argument shape shared by
    // the other plot types.
    hooks.buildOnPlot[TagType::OfficeRoom] = [](int, int) { OfficeRoomMgr::UnLockOfficeRoom(); };
    hooks.letIntoClassRoom = [](int buildIndex, bool open) {
        // Both the manager and the plot's lesson logic are checked, as GetClassRoom gives null for
        // a plot the scene lacks.
        if (auto* mgr = ClassRoomMgr::Instance())
            if (ClassRoom* room = mgr->GetClassRoom(buildIndex)) room->canMoveInClassRoom = open;
    };
    hooks.showPlotTip = [](const world::PlotTip& tip) {
        ClassRoomBuildTipBar::Show(
            ClassRoomBuildTipBarData{tip.iconPath, tip.roomName, tip.coinShort, tip.tipText});
    };
    hooks.showClassRoomChoice = [](int buildIndex, int id) { ClassRoomBuildInPanel::Show(buildIndex, id); };
    hooks.classRoomPlotWaits = [](int buildIndex) {
        if (auto* mgr = ClassRoomMgr::Instance()) mgr->HandleWaitOpen(buildIndex);
    };
}

}  // namespace classrooms
