// The guides of the later campuses: chapter 2's opening (the arrival, then classroom 1) and its first shop,
// chapter 3's arrival, and chapter 4's teachers office after a failed lesson.
#include "classrooms/ClassRoom.h"
#include "classrooms/ClassRoomMgr.h"
#include "classrooms/OfficePanel.h"
#include "engine/log/Log.h"
#include "engine/ui/Selectable.h"
#include "guidance/tutorial/GameBeginGuide.h"
#include "guidance/tutorial/GuideScriptTools.h"
#include "guidance/tutorial/NoviceGuideMgr.h"
#include "save/PlayerDataMgr.h"
#include "services/ShopBuildPanel.h"
#include "tables/LanguageMgr.h"
#include "tables/TableFamilies.h"
#include "ui/EffectMgr.h"
#include "ui/HeadPanel.h"
#include "ui/HomePagePanel.h"
#include "ui/UIMgr.h"

namespace guidance {

namespace {

using save::GuideStep;
using save::PlayerDataMgr;
using script::camera;
using script::dragging;
using script::find;
using script::lookAt;
using ui::Eff_Id;

// Plays the openings and building guides of chapters 2 to 4. Each script raises the shared
// GuideDescCount on entry, returns if the old value is outside its range, and otherwise speaks a
// line whose tap calls it again, until a last step builds something or opens a panel. Finished
// guides are reported through TouchGuideOver. Chapter 2's opening comes in two parts, joined by a
// progress value that the first part sets and BeginBuildClass_Chaper2 checks. Camera moves are
// followed by a delay before anything in the campus is pointed at.
void showHome() {
    ui::UIMgr::ShowPanel<ui::HeadPanel>();
    ui::UIMgr::ShowPanel<ui::HomePagePanel>();
}

// A missing chapter counts as having no open room, so chapterTwoBuildTap then goes on to offer the
// build.
bool anyClassRoomOpen() {
    save::Chapter* c = PlayerDataMgr::GetChapter(-1);
    if (!c) return false;
    for (const auto& [index, room] : c->classRoomSaveDic)
        if (room.roomState == save::RoomState::Open) return true;
    return false;
}

// The end of chapter 2's opening: the chapter saves and fills from here on.
void endChapterTwoOpening() {
    showHome();
    NoviceGuideMgr::TouchGuideOver(GuideStep::Guide_Chaper2_BeginGame);
    NoviceGuideMgr::StartCampusEvents();
}

}  // namespace

// ---- Chapter 2's opening, first part (step 14, counter 42 to 46).

void GameBeginGuide::PlayGame_Chaper2() {
    // Counters 42 to 46 speak rows 44 to 48. The counter is raised even when the call is out of
    // range, so a stray call still shifts the steps that follow.
    const int counter = GuideDescCount++;
    if (counter < 42 || counter > 46) return;
    panel().RemoveAllBgBtnClickEvent();
    if (counter == 42) {
        ui::UIMgr::HideUILevel(ui::UILevel::View);
        dragging(false);
    }
    const GuideExpression face = counter == 43 ? GuideExpression::GE_Praise : GuideExpression::GE_Ordinary;
    const int row = counter + 2;
    if (counter == 45) {
        // After this tap the students appear at once, row 48 comes after 1 second through the next
        // call, and the camera turns to the desk after 2.
        say(row, true, face, [this] {
            GeneraAIStudet();
            hideBox();
            camera(Eff_Id::CamTo_Student);
            later(2, [] { camera(Eff_Id::CamTo_CashCheck, 0); });
            later(1, [this] { PlayGame_Chaper2(); });
        });
    } else if (counter == 46) {
        // The opening waits here for the first guide student's desk countdown (15).
        say(row, true, face, [this] {
            hideBox();
            // BeginBuildClass_Chaper2 refuses to start until this progress is set. By then the
            // counter is already 47, the other value it checks, so a desk countdown that ends
            // before this tap does not start the second part.
            PlayerDataMgr::SetNowGuidePro(GuideStep::Guide_Chaper2_BuildClass);
        });
    } else {
        line(row, true, face, &GameBeginGuide::PlayGame_Chaper2);
    }
}

// ---- Chapter 2's opening, second part (progress 15, counter 47 to 50).

void GameBeginGuide::BeginBuildClass_Chaper2() {
    if (!GuidePanel) return;
    if (PlayerDataMgr::GetNowGuidePro() != GuideStep::Guide_Chaper2_BuildClass) return;
    // Each desk line calls once; only the first call may start the second part, else it would skip lines.
    if (GuideDescCount != 47) return;
    PlayGame_Chaper2_BuildClassRoom();
}

void GameBeginGuide::PlayGame_Chaper2_BuildClassRoom() {
    // Counters 47 to 49 speak rows 49 to 51, but 50 jumps to row 55, because rows 52 to 54 belong
    // to the shop guide.
    const int counter = GuideDescCount++;
    if (counter < 47 || counter > 50) return;
    panel().RemoveAllBgBtnClickEvent();
    switch (counter) {
        case 47:
        case 48:
            ui::UIMgr::HideUILevel(ui::UILevel::View);
            line(counter + 2, true, GuideExpression::GE_Ordinary,
                 &GameBeginGuide::PlayGame_Chaper2_BuildClassRoom);
            break;
        case 49:
            say(51, true, GuideExpression::GE_Praise, [this] {
                hideBox();
                lookAt(Eff_Id::CamTo_ClassRoom, 1);
                // pointAt projects the classroom to the screen once and does not follow the
                // camera, so the pointer is placed only after the camera has had a second to move.
                later(1, [this] { chapterTwoBuildTap(); });
            });
            break;
        case 50:
            panel().SetHandImagPos(nullptr);
            say(55, true, GuideExpression::GE_Praise, [this] {
                hideBox();
                endChapterTwoOpening();
            });
            break;
        default:
            break;
    }
}

void GameBeginGuide::chapterTwoBuildTap() {
    FindTargets();
    // With a room already open the tap would unlock and charge for classroom 1 regardless, so the
    // opening ends here instead, without row 55.
    if (anyClassRoomOpen()) {
        engine::log::Error("出错了");
        hideBox();
        endChapterTwoOpening();
        return;
    }
    pointAt(Caper2_ClassRoomPos, [this] {
        // Set on both sides of the unlock, with a fresh lookup each time, so it also holds for a
        // room that can be found only afterwards or whose flag the unlock changed.
        if (auto* room = classrooms::ClassRoomMgr::FindClassRoom(1)) room->canMoveInClassRoom = false;
        if (auto* rooms = classrooms::ClassRoomMgr::Instance()) rooms->UnLockClassRoom(1, 1);
        if (auto* room = classrooms::ClassRoomMgr::FindClassRoom(1)) room->canMoveInClassRoom = false;
        if (auto* effects = ui::EffectMgr::Instance()) effects->PlayRoomListEff({{1, 1}});
        // The price goes in as a negative amount: a CostGold of 500 is passed as -500. Without a
        // table row nothing is charged, though the room is already unlocked.
        if (const auto* row = ClassRoomBasic_DataBase::GetPropertyByID(1, -1))
            PlayerDataMgr::SetGold(-save::BigInteger(row->CostGold), -1);
        dragging(true);
        hidePointer();
        // The counter is 50 by now, so this call speaks the closing row and ends the opening.
        PlayGame_Chaper2_BuildClassRoom();
    });
}

// ---- Chapter 2's first shop (step 16, counter 50 to 52).

void GameBeginGuide::Chaper2_BuildShop() {
    // Counters 50 and 51 speak rows 52 and 53. Counter 52 speaks row 54 and then nests the rest:
    // camera, shop site, build button, payment.
    const int counter = GuideDescCount++;
    if (counter < 50 || counter > 52) return;
    panel().RemoveAllBgBtnClickEvent();
    if (counter < 52) {
        line(counter + 2, true, GuideExpression::GE_Praise, &GameBeginGuide::Chaper2_BuildShop);
        return;
    }
    ui::UIMgr::HideUILevel(ui::UILevel::View);
    say(54, true, GuideExpression::GE_Praise, [this] {
        hideBox();
        lookAt(Eff_Id::CamTo_ShopRoom, 1);
        later(1, [this] {
            pointAt(Caper2_BuildShopPos, [this] {
                engine::Transform* anchor = find("LocalMgr/ShopRoom/ShopRoom_1");
                ui::UIMgr::ShowPanel<services::ShopBuildPanel>(std::make_shared<services::ShopBuildPanelData>(
                    1, anchor ? &anchor->gameObject() : nullptr));
                // Only the hand is taken away. The pointer button stays up without a handler until
                // the build panel can be asked for its button 0.2 seconds later.
                panel().SetHandImagPos(nullptr);
                later(0.2, [this] {
                    auto* build = ui::UIMgr::GetUI<services::ShopBuildPanel>();
                    engine::Button* button = build ? build->Guide_GetTrans() : nullptr;
                    pointAt(button ? &button->transform() : nullptr, [this] {
                        if (auto* b = ui::UIMgr::GetUI<services::ShopBuildPanel>()) b->SetBuildRoomList(1);
                        if (const auto* shop = Shops_DataBase::GetPropertyByIndex(0, -1))
                            PlayerDataMgr::SetGold(-save::BigInteger(shop->BuildGold), -1);
                        hidePointer();
                        NoviceGuideMgr::TouchGuideOver(GuideStep::Guide_Chaper2_BuildShop);
                    });
                });
            });
        });
    });
}

// ---- Chapter 3's arrival (step 18, counter 65 to 69; the row is the counter).

void GameBeginGuide::PlayGuide_Chaper3Start() {
    const int counter = GuideDescCount++;
    if (counter < 65 || counter > 69) return;
    panel().RemoveAllBgBtnClickEvent();
    if (counter <= 66) {
        guideExpression = GuideExpression::GE_Glad;
        dragging(false);
    } else if (counter == 67) {
        guideExpression = GuideExpression::GE_Praise;
    } else {
        guideExpression = GuideExpression::GE_Surprised;
    }
    // On counter 69 the handler set here would lead nowhere: its tap would come back with 70 and
    // return. The last line therefore gets a handler of its own.
    line(counter, true, guideExpression, &GameBeginGuide::PlayGuide_Chaper3Start);
    // One tap on the last line starts the arrival, also while it is being typed.
    if (counter == 69) panel().SetBgBtnClickEvent([this] { chapterThreeArrival(); });
}

// The students start at once, the camera turns to the desk after 4 seconds, and the guide is over
// after 15. Until then dragging stays off and the home panels are not brought back.
void GameBeginGuide::chapterThreeArrival() {
    GeneraAIStudet();
    hideBox();
    camera(Eff_Id::CamTo_Student);
    later(4, [] { camera(Eff_Id::CamTo_CashCheck, 0); });
    later(15, [] {
        showHome();
        NoviceGuideMgr::TouchGuideOver(GuideStep::Guide_Chaper3_GameStart);
        NoviceGuideMgr::StartCampusEvents();
        dragging(true);
        if (PlayerDataMgr::GetUnlockGemCon()) PlayerDataMgr::AddGem(1, 1);
    });
}

// ---- Chapter 4's teachers office (step 19, counter 74 to 75).

void GameBeginGuide::PlayGuide_Chaper4Teacher() {
    FindTargets();
    const int counter = GuideDescCount++;
    if (counter < 74 || counter > 75) return;
    panel().RemoveAllBgBtnClickEvent();
    if (counter == 74) {
        dragging(false);
        line(74, true, GuideExpression::GE_Ordinary, &GameBeginGuide::PlayGuide_Chaper4Teacher);
        return;
    }
    // Row 75 bypasses say so that its tap handler can come later. The old handler is already
    // removed, so taps do nothing for the first 0.5 seconds of the camera move, and
    // chapter4Teacher is not projected to the screen before that.
    panel().SetGuideText(LanguageMgr::GetTranstion(65, 75), true);
    camera(Eff_Id::CamTo_OfficeRoom, 0);
    later(0.5, [this] {
        panel().SetBgBtnClickEvent([this] {
            if (!panel().StopPrintText()) return;
            hideBox();
            pointAt(chapter4Teacher, [this] {
                classrooms::OfficePanel::Show();
                dragging(true);
                hideBox();
                hidePointer();
                NoviceGuideMgr::TouchGuideOver(GuideStep::Guide_Chaper4_Teacher);
            });
        });
    });
}

}  // namespace guidance
