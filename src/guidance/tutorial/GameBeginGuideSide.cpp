// The six side guides of the first campus: building classroom 2, admissions, the tech tree, the promotion
// station with the dormitory tour, the vending stand and the teachers office. Each call shows the line of
// the shared counter and moves the counter on; the taps drive the real panels.
#include "classrooms/ClassRoom.h"
#include "classrooms/ClassRoomMgr.h"
#include "classrooms/OfficePanel.h"
#include "classrooms/OfficeRoomMgr.h"
#include "classrooms/ReceptionPanel.h"
#include "engine/log/Log.h"
#include "guidance/tutorial/GameBeginGuide.h"
#include "guidance/tutorial/GuideScriptTools.h"
#include "guidance/tutorial/NoviceGuideMgr.h"
#include "living/AdvancePanel.h"
#include "living/ReceiveHolyWaterUI.h"
#include "living/TechtreePanel.h"
#include "save/PlayerDataMgr.h"
#include "services/ShopRoomGoldUIMgr.h"
#include "services/ShopTypes.h"
#include "services/VendingMachinePanel.h"
#include "tables/LanguageMgr.h"
#include "tables/TableFamilies.h"
#include "ui/EffectMgr.h"
#include "ui/HomePagePanel.h"
#include "ui/MusicMgr.h"
#include "ui/UIMgr.h"

namespace guidance {

namespace {

using save::GuideStep;
using save::PlayerDataMgr;
using script::anchorChild;
using script::camera;
using script::dragging;
using script::guideEvent;
using script::lookAt;
using ui::Eff_Id;

// Raises the chapter's gold to `price` + 1 when it is short of the price.
void topUpTo(const save::BigInteger& price) {
    // Reads the balance once and passes SetGold the difference, since SetGold takes an amount to
    // add, not a new balance. With 30 gold and a price of 100 it adds 71, which leaves 101; with
    // 100 or more nothing changes.
    const save::BigInteger gold = PlayerDataMgr::GetGold(-1);
    if (gold < price) PlayerDataMgr::SetGold(price - gold + 1, -1);
}

}  // namespace

// Shows a row whose tap runs a step method again. The method has already moved the counter on, so
// the second run lands on the next case; passing the calling method itself is what makes a chain
// of plain lines.
void GameBeginGuide::line(int row, bool aid, GuideExpression expression, void (GameBeginGuide::*again)()) {
    say(row, aid, expression, [this, again] { (this->*again)(); });
}

// Puts away the dialog box together with the background tap. Scripts call it before a glide or a
// pointed tap, so that a tap on the background can't run the finished line's action a second time.
void GameBeginGuide::hideBox() {
    panel().GuideDialogBoxActive(false);
    panel().RemoveAllBgBtnClickEvent();
}

// ---- Classroom 2 (step 7, counter 17 to 18).

void GameBeginGuide::PlayGuide_BuildClassRoom2() {
    // The old value picks the case while the member already holds the next one, so each call plays
    // one stage. Called at 17 it shows row 19 and leaves 18; called at 18 it plays the glide and
    // leaves 19, the value admissions begins with. Values outside the step also move the counter
    // before returning.
    const int counter = GuideDescCount++;
    NoviceGuidePanel& p = panel();
    p.SetHandImagPos(nullptr);
    p.RemoveAllBgBtnClickEvent();
    if (counter == 17) {
        ui::UIMgr::HideUILevel(ui::UILevel::View);
        // Camera dragging stays off from here until the tap on the classroom marker turns it on
        // again, so the player can't pull the view away from the glide.
        dragging(false);
        line(19, false, GuideExpression::GE_Ordinary, &GameBeginGuide::PlayGuide_BuildClassRoom2);
        return;
    }
    if (counter != 18) return;
    // The text is set straight on the panel instead of through say, because here the background
    // tap must be attached later, by the delayed call below.
    p.SetGuideText(LanguageMgr::GetTranstion(65, 20), false);
    camera(Eff_Id::CamTo_ClassRoom, 1);
    // Taps before the glide has settled do nothing; after it, one tap goes on even while typing.
    later(1.5, [this] {
        panel().SetBgBtnClickEvent([this] {
            panel().StopPrintText();
            panel().GuideDialogBoxActive(false);
            panel().RemoveAllBgBtnClickEvent();
            // Uses the last entry of the target list; an empty list gives pointAt a null target
            // instead of reading back() of an empty vector.
            pointAt(ClassRoomTargetPos.empty() ? nullptr : ClassRoomTargetPos.back(), [this] {
                auto* rooms = classrooms::ClassRoomMgr::Instance();
                // The flag is set to false on both sides of the unlock, and the room is looked up
                // afresh the second time, so it ends up false even if unlocking changes it or the
                // room can only be found afterwards.
                if (auto* room = classrooms::ClassRoomMgr::FindClassRoom(2)) room->canMoveInClassRoom = false;
                if (rooms) rooms->UnLockClassRoom(2, 2);
                if (auto* room = classrooms::ClassRoomMgr::FindClassRoom(2)) room->canMoveInClassRoom = false;
                guideEvent("guide_4");
                if (auto* effects = ui::EffectMgr::Instance()) effects->PlayRoomListEff({{2, 2}});
                // Takes the classroom's table price from the gold by adding a negative amount.
                // Without a table row for id 2 nothing is charged, and the unlock above still
                // stands.
                if (const auto* row = ClassRoomBasic_DataBase::GetPropertyByID(2, -1))
                    PlayerDataMgr::SetGold(-save::BigInteger(row->CostGold), -1);
                dragging(true);
                hidePointer();
                // The step is reported finished last, after dragging is back on and the pointer is
                // gone, because a waiting step may start inside this call and set up its own
                // camera and pointer.
                NoviceGuideMgr::TouchGuideOver(GuideStep::Guide_BuideClassRoom2);
            });
        });
    });
}

// ---- Admissions (step 8, counter 19 to 23).

void GameBeginGuide::PlauGuide_RecuitStudent() {
    // Every stage of admissions comes through here, started by a tap on a line or by a tap on a
    // pointed target. The counter runs 19, 20, 21, 22, 23; other values fall to the empty default,
    // though the counter and the background tap have changed by then.
    const int counter = GuideDescCount++;
    panel().RemoveAllBgBtnClickEvent();
    // Looked up on each call because the panel is opened only by the tap of stage 21. Stages 19 to
    // 21 don't use it; 22 and 23 do, and pass a null target on if it isn't there.
    auto* reception = ui::UIMgr::GetUI<classrooms::ReceptionPanel>();
    classrooms::AdmissionPanel* admission = reception ? reception->Guide_GetAdmissionPanel() : nullptr;
    switch (counter) {
        case 19:
            ui::UIMgr::HideUILevel(ui::UILevel::View);
            hidePointer();
            line(21, true, GuideExpression::GE_Ordinary, &GameBeginGuide::PlauGuide_RecuitStudent);
            dragging(false);
            break;
        case 20:
            // This line hides the box before running the next stage, since stage 21 has no text of
            // its own and only glides and points.
            say(22, true, GuideExpression::GE_Ordinary, [this] {
                hideBox();
                PlauGuide_RecuitStudent();
            });
            break;
        case 21:
            lookAt(Eff_Id::CamTo_Reception, 2);
            // Waits a second after the glide starts before pointing at the target.
            later(1, [this] {
                pointAt(RecruitStudentPos, [this] {
                    ui::UIMgr::ShowPanel<classrooms::ReceptionPanel>(
                        std::make_shared<classrooms::ReceptionPanelData>(2));
                    hidePointer(false);
                    // Runs the next stage directly, right after ShowPanel, so that stage 22 can
                    // look the panel up and find its upgrade button.
                    PlauGuide_RecuitStudent();
                });
            });
            break;
        case 22:
            // The gold is raised before the button is pointed at, so that the upgrade the player
            // is told to make can be paid for.
            if (admission) topUpTo(admission->Guide_NeedUpGold());
            pointAt(admission ? admission->Guide_GetBtnTran() : nullptr, [this] {
                // The panel is fetched again inside the tap instead of being captured, because the
                // tap comes at an unknown later time and the earlier pointer may no longer hold.
                auto* r = ui::UIMgr::GetUI<classrooms::ReceptionPanel>();
                if (auto* a = r ? r->Guide_GetAdmissionPanel() : nullptr) a->Guide_MissionUpgrade();
                hidePointer(false);
                PlauGuide_RecuitStudent();
            });
            break;
        case 23:
            // The closing tap does the work itself: it plays the sound, hides the panel and clears
            // the room effect flag, then gives the camera back before the step is reported
            // finished.
            pointAt(reception ? reception->Guide_GetClooseBtn() : nullptr, [this] {
                ui::MusicMgr::Play("return");
                ui::UIMgr::HideUI<classrooms::ReceptionPanel>();
                ui::EffectMgr::UpRoomEffIng = false;
                hidePointer();
                dragging(true);
                NoviceGuideMgr::TouchGuideOver(GuideStep::Guide_RecruitStudent);
            });
            break;
        default:
            break;
    }
}

// ---- The tech tree (step 9, counter 21 to 28).

void GameBeginGuide::PlauGuide_TechTree() {
    // Needs the counter at 21 on the first call. Admissions leaves it at 24, which is also inside
    // this range, so starting without setting it would skip the opening lines and the fountain.
    const int counter = GuideDescCount++;
    if (counter < 21 || counter > 28) return;
    panel().SetHandImagPos(nullptr);
    panel().RemoveAllBgBtnClickEvent();
    if (counter == 21) {
        ui::UIMgr::HideUILevel(ui::UILevel::View);
        dragging(false);
    }
    // Text rows run two ahead of the counter: 21 shows row 23 and 28 shows row 30. Inserting a
    // line therefore shifts both the cases and the rows after it.
    const int row = counter + 2;
    switch (counter) {
        case 23:
            say(row, true, GuideExpression::GE_Ordinary, [this] {
                hideBox();
                lookAt(Eff_Id::CamTo_Fountain, 0);
                later(1, [this] {
                    living::ReceiveHolyWaterUI* fountain = living::ReceiveHolyWaterUI::Current();
                    // The fountain is told to get its water ready first, and only then is its
                    // bubble's place read and kept in FountainPos as the target of the pointer.
                    if (fountain) fountain->Guide_ReceiveHolyWater();
                    FountainPos = fountain ? fountain->GetTimeUIPos_Guide() : nullptr;
                    pointAt(FountainPos, [this] {
                        if (auto* f = living::ReceiveHolyWaterUI::Current()) f->Guide_OnClickUI();
                        hidePointer();
                        PlauGuide_TechTree();
                    });
                });
            });
            break;
        case 26:
            say(row, true, GuideExpression::GE_Ordinary, [this] {
                hideBox();
                // The home page is shown before its button is looked up, as the pointer needs the
                // button of a panel that exists.
                ui::UIMgr::ShowPanel<ui::HomePagePanel>();
                auto* home = ui::UIMgr::GetUI<ui::HomePagePanel>();
                pointAt(home ? home->Guide_GetTrechTreeBtnPos() : nullptr, [this] {
                    ui::UIMgr::ShowPanel<living::TechtreePanel>();
                    hidePointer();
                    PlauGuide_TechTree();
                });
            });
            break;
        case 27:
            say(row, true, GuideExpression::GE_Ordinary, [this] {
                hideBox();
                // Relies on the tap of stage 26 having opened the tech tree. The tap below looks
                // the panel up once more before unlocking, and goes on to the closing stage even
                // if it isn't found.
                auto* tree = ui::UIMgr::GetUI<living::TechtreePanel>();
                pointAt(tree ? tree->Guide_GetUpgradeBtn() : nullptr, [this] {
                    if (auto* t = ui::UIMgr::GetUI<living::TechtreePanel>()) t->Guide_UnlockFruit();
                    guideEvent("guide_5");
                    hidePointer();
                    PlauGuide_TechTree();
                });
            });
            break;
        case 28:
            say(row, true, GuideExpression::GE_Ordinary, [this] {
                hideBox();
                auto* tree = ui::UIMgr::GetUI<living::TechtreePanel>();
                pointAt(tree ? tree->Guide_CloseBtn() : nullptr, [this] {
                    ui::MusicMgr::Play("return");
                    ui::UIMgr::HideUI<living::TechtreePanel>();
                    hidePointer();
                    // Ends the dragging lock set at counter 21; this is the one place in the step
                    // that lifts it.
                    dragging(true);
                    NoviceGuideMgr::TouchGuideOver(GuideStep::Guide_TechTree);
                });
            });
            break;
        default:
            // Counters 21, 22, 24 and 25 are plain lines: a tap simply calls this method again
            // with the next value.
            line(row, true, GuideExpression::GE_Ordinary, &GameBeginGuide::PlauGuide_TechTree);
            break;
    }
}

// ---- The promotion station (step 10, counter 29 to 34), then the campus tour (59 to 62).

void GameBeginGuide::PlauGuide_Promote() {
    // Starts at 29, the value the tech tree leaves behind. Counters 29, 31 and 32 are plain lines,
    // 30 moves the camera, 33 opens the promotion panel and 34 passes control to the campus tour.
    const int counter = GuideDescCount++;
    if (counter < 29 || counter > 34) return;
    panel().SetHandImagPos(nullptr);
    panel().RemoveAllBgBtnClickEvent();
    if (counter == 29) {
        ui::UIMgr::HideUILevel(ui::UILevel::View);
        dragging(false);
    }
    const int row = counter + 2;
    switch (counter) {
        case 30:
            say(row, true, GuideExpression::GE_Ordinary, [this] {
                hideBox();
                lookAt(Eff_Id::Eff_Promote, 1);
                // The next line comes a second after the glide begins, with no tap needed.
                later(1, [this] { PlauGuide_Promote(); });
            });
            break;
        case 33:
            say(row, true, GuideExpression::GE_Ordinary, [this] {
                hideBox();
                pointAt(PromotePos, [this] {
                    auto data = std::make_shared<living::AdvancePanelData>();
                    data->_promoteID = 1;
                    ui::UIMgr::ShowPanel<living::AdvancePanel>(data);
                    // The price is read from the panel, so the top-up can only come after
                    // ShowPanel.
                    if (auto* advance = ui::UIMgr::GetUI<living::AdvancePanel>())
                        topUpTo(advance->Guide_NeedUpGold());
                    panel().SetHandImagPos(nullptr);
                    later(0.2, [this] { promoteUpgradeTap(); });
                });
            });
            break;
        case 34:
            say(row, true, GuideExpression::GE_Ordinary, [this] {
                // The counter stands at 35 by now and is overwritten, because the tour accepts
                // only 59 to 62; left at 35, its first call would return at once and the step
                // would never finish.
                GuideDescCount = 59;
                BeginLiveRoomGuide();
            });
            break;
        default:
            line(row, true, GuideExpression::GE_Ordinary, &GameBeginGuide::PlauGuide_Promote);
            break;
    }
}

// Two taps in a row without moving the counter: the first upgrades and sends the event, the second
// closes the panel. The second then calls PlauGuide_Promote, which still finds 34 and shows its
// last line.
void GameBeginGuide::promoteUpgradeTap() {
    auto* advance = ui::UIMgr::GetUI<living::AdvancePanel>();
    pointAt(advance ? advance->GuidePos_Trans : nullptr, [this] {
        auto* a = ui::UIMgr::GetUI<living::AdvancePanel>();
        if (a) a->Guide_UpgradeLevel();
        guideEvent("guide_6");
        pointAt(a ? a->Guide_CloseBtn() : nullptr, [this] {
            if (auto* shown = ui::UIMgr::GetUI<living::AdvancePanel>()) shown->Guide_Close();
            hidePointer();
            PlauGuide_Promote();
        });
    });
}

// The second half of the promotion step. Dragging, turned off at counter 29, stays off through the
// tour, and the step is reported finished here at 62, not in PlauGuide_Promote.
void GameBeginGuide::BeginLiveRoomGuide() {
    const int counter = GuideDescCount++;
    if (counter < 59 || counter > 62) return;
    panel().RemoveAllBgBtnClickEvent();
    const int row = counter + 2;
    switch (counter) {
        case 59:
            ui::UIMgr::HideUILevel(ui::UILevel::View);
            line(row, true, GuideExpression::GE_Ordinary, &GameBeginGuide::BeginLiveRoomGuide);
            break;
        case 60:
            say(row, true, GuideExpression::GE_Ordinary, [this] {
                hideBox();
                lookAt(Eff_Id::CamTo_LiveRoom, 1);
                later(1, [this] {
                    pointAt(LiveRoomGuidePos, [this] {
                        if (auto* effects = ui::EffectMgr::Instance())
                            effects->PlayUnlockRoomEff(1, 1, Eff_Id::CamTo_LiveRoom, anchorChild("LiveRoom"));
                        hidePointer();
                        // The pause of 1.5 seconds gives the unlock effect time on screen before
                        // the next line covers it.
                        later(1.5, [this] { BeginLiveRoomGuide(); });
                    });
                });
            });
            break;
        case 61:
            say(row, true, GuideExpression::GE_Ordinary, [this] {
                hideBox();
                lookAt(Eff_Id::CamTo_CashCheck, 2);
                later(1.5, [this] { BeginLiveRoomGuide(); });
            });
            break;
        case 62:
            say(row, true, GuideExpression::GE_Ordinary, [this] {
                hideBox();
                dragging(true);
                NoviceGuideMgr::TouchGuideOver(GuideStep::Guide_Promote);
            });
            break;
        default:
            break;
    }
}

// ---- The vending stand (step 11, counter 35 to 41).

void GameBeginGuide::PlayGuide_Vending() {
    // Expects 35 at the start. The promotion step leaves 63 after its tour, so the counter has to
    // be set before this step or the range check below ends the call.
    const int counter = GuideDescCount++;
    if (counter < 35 || counter > 41) return;
    panel().RemoveAllBgBtnClickEvent();
    if (counter == 35) {
        ui::UIMgr::HideUILevel(ui::UILevel::View);
        dragging(false);
    }
    if (counter <= 37) hidePointer(false);
    const int row = counter + 2;
    switch (counter) {
        case 36:
            // Here the glide and the line start together, while the stages in the other steps
            // glide after the line has been tapped.
            lookAt(Eff_Id::CamTo_Vending, 0);
            line(row, true, GuideExpression::GE_Ordinary, &GameBeginGuide::PlayGuide_Vending);
            break;
        case 38:
            say(row, true, GuideExpression::GE_Ordinary, [this] {
                hideBox();
                // Slot 0 of VendingPos is the stand itself; slot 1 is filled later with its gold
                // bubble. The panel is opened before the next stage runs, because that stage's tap
                // looks for the upgrade button on it.
                pointAt(VendingPos.empty() ? nullptr : VendingPos[0], [this] {
                    hidePointer();
                    services::VendingMachinePanel::Show();
                    PlayGuide_Vending();
                });
            });
            break;
        case 39:
            say(row, true, GuideExpression::GE_Ordinary, [this] {
                hideBox();
                auto* stand = ui::UIMgr::GetUI<services::VendingMachinePanel>();
                pointAt(stand ? stand->Guide_GetUpgradeBtn() : nullptr, [this] {
                    hidePointer();
                    if (auto* s = ui::UIMgr::GetUI<services::VendingMachinePanel>()) s->Guide_ItemUpgrade();
                    PlayGuide_Vending();
                });
            });
            break;
        case 40:
            say(row, true, GuideExpression::GE_Ordinary, [this] {
                hideBox();
                auto* stand = ui::UIMgr::GetUI<services::VendingMachinePanel>();
                pointAt(stand ? stand->Guide_GetCloseBtn() : nullptr, [this] { vendingCloseTap(); });
            });
            break;
        case 41:
            say(row, true, GuideExpression::GE_Ordinary, [this] {
                hideBox();
                dragging(true);
                // Cleared before the hand-over: a waiting step starts inside it with its own counter.
                GuideDescCount = 0;
                NoviceGuideMgr::TouchGuideOver(GuideStep::Guide_VendingMachine);
            });
            break;
        default:
            line(row, true, GuideExpression::GE_Ordinary, &GameBeginGuide::PlayGuide_Vending);
            break;
    }
}

// Runs between counters 40 and 41: it closes the panel, makes sure there is gold to collect and
// points at the bubble. The counter moves only when the collect tap calls PlayGuide_Vending, which
// then shows the last line.
void GameBeginGuide::vendingCloseTap() {
    using services::ShopIndexKey;
    using services::ShopRoomGoldUIMgr;
    using services::ShopType;
    guideEvent("guide_7");
    panel().SetHandImagPos(nullptr);
    ui::UIMgr::HideUI<services::VendingMachinePanel>();
    // An empty bubble gets one sale, so the collect tap that follows always pays something.
    if (ShopRoomGoldUIMgr::StoredAmount(ShopIndexKey::ID_Vending, ShopType::Ty_Vending) <= 0)
        ShopRoomGoldUIMgr::AddGold(ShopIndexKey::ID_Vending, ShopType::Ty_Vending);
    services::ShopRoomGoldClickUI* bubble = ShopRoomGoldUIMgr::Get(ShopIndexKey::ID_Vending);
    // Grows the list so that index 1 can be written, keeping the stand in slot 0. The bubble is
    // looked up after the sale above, and a missing one leaves slot 1 null.
    if (VendingPos.size() < 2) VendingPos.resize(2, nullptr);
    VendingPos[1] = bubble ? &bubble->transform() : nullptr;
    pointAt(VendingPos[1], [this] {
        services::ShopRoomGoldUIMgr::ReceiveGold(services::ShopIndexKey::ID_Vending);
        hidePointer();
        PlayGuide_Vending();
    });
}

// ---- The teachers office (step 12, counter 54 to 58).

void GameBeginGuide::PlayGuide_Office() {
    // Expects 54 at the start and runs to 58. Counters 54 and 55 are plain lines with the angry
    // face, rows 56 and 57; from 56 on the praising face is used.
    const int counter = GuideDescCount++;
    if (counter < 54 || counter > 58) return;
    panel().RemoveAllBgBtnClickEvent();
    const GuideExpression face = counter <= 55 ? GuideExpression::GE_Angry : GuideExpression::GE_Praise;
    if (counter <= 55) ui::UIMgr::HideUILevel(ui::UILevel::View);
    const int row = counter + 2;
    switch (counter) {
        case 56:
            say(row, true, face, [this] {
                hideBox();
                lookAt(Eff_Id::CamTo_OfficeRoom, 0);
                later(0.5, [this] {
                    // The same anchor is pointed at twice: this tap unlocks the office and plays
                    // its effect, while the tap of the next stage opens the office panel.
                    pointAt(OfficePosPos, [this] {
                        classrooms::OfficeRoomMgr::UnLockOfficeRoom();
                        if (auto* effects = ui::EffectMgr::Instance())
                            effects->PlayUnlockRoomEff(1, 1, Eff_Id::CamTo_OfficeRoom,
                                                       anchorChild("OfficeRoom"));
                        hidePointer();
                        PlayGuide_Office();
                    });
                });
            });
            break;
        case 57:
            say(row, true, face, [this] {
                hideBox();
                pointAt(OfficePosPos, [this] {
                    classrooms::OfficePanel::Show();
                    // The unlock button is looked up only after a short wait, once Show has had
                    // time to bring the panel up, and the panel is fetched again when the tap
                    // arrives.
                    later(0.2, [this] {
                        auto* office = ui::UIMgr::GetUI<classrooms::OfficePanel>();
                        pointAt(office ? office->Guide_GetUnlockBtnPos() : nullptr, [this] {
                            if (auto* o = ui::UIMgr::GetUI<classrooms::OfficePanel>())
                                o->Guide_UnlockTeacher();
                            hidePointer();
                            PlayGuide_Office();
                        });
                    });
                });
            });
            break;
        case 58:
            say(row, true, face, [this] {
                hideBox();
                NoviceGuideMgr::TouchGuideOver(GuideStep::Guide_Office);
            });
            break;
        default:
            line(row, true, face, &GameBeginGuide::PlayGuide_Office);
            break;
    }
}

}  // namespace guidance
