// The guide's shared tools (targets, pointer, guide students) and the scripts of the chapter-1 opening.
#include "guidance/tutorial/GameBeginGuide.h"

#include "classrooms/ClassRoomMgr.h"
#include "core/AssetMgr.h"
#include "engine/log/Log.h"
#include "engine/render/ModelRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "guidance/tasks/TaskSystemPanel.h"
#include "guidance/tutorial/GuideScriptTools.h"
#include "guidance/tutorial/NoviceGuideMgr.h"
#include "platform/SDKManager.h"
#include "save/PlayerDataMgr.h"
#include "services/CashCheckMgr.h"
#include "services/CashCheckPanel.h"
#include "services/CashCheckQueueLine.h"
#include "services/ChangeClothMgr.h"
#include "tables/LanguageMgr.h"
#include "ui/EffectMgr.h"
#include "ui/HeadPanel.h"
#include "ui/HomePagePanel.h"
#include "ui/MusicMgr.h"
#include "ui/UIMgr.h"
#include "world/AIGenerator.h"
#include "world/AILogic.h"
#include "world/CameraExcursion.h"
#include "world/SimpleNavigate.h"

namespace guidance {

namespace {

using save::GuideStep;
using save::PlayerDataMgr;
using script::camera;
using script::dragging;
using script::find;
using script::guideEvent;
using ui::Eff_Id;

}  // namespace

// Runs the chapter-1 opening as scripts that are called again for each step: a call reads a shared
// counter, GuideDescCount or OnPosIndex, sets up one step, and leaves a tap handler or a timer
// that carries the script on. Spoken lines go through say, which waits for taps on the dialogue
// background. Pointed-at steps go through pointAt, which lays one button over the target and
// performs the target's action in code. The later chapters use the same counters and helpers, so a
// section has to start from the counter value its script expects.
void GameBeginGuide::OnInit() {
    if (!GuidePanel) GuidePanel = ui::UIMgr::GetUI<NoviceGuidePanel>();
}

// Fetches the panel on demand, so helpers need not call OnInit first. The result is dereferenced
// unchecked: GetUI must be able to deliver the panel by then.
NoviceGuidePanel& GameBeginGuide::panel() {
    OnInit();
    return *GuidePanel;
}

// Looks up every campus target again on each call, which replaces pointers into a campus that is
// no longer loaded. The pointer button is different: it is searched for below GuidePanel and kept
// once found, so the panel has to be fetched before this call.
void GameBeginGuide::FindTargets() {
    if (!OnClickBtn)
        if (engine::Transform* t = GuidePanel ? GuidePanel->transform().Find("OnClickBtn") : nullptr)
            OnClickBtn = t->gameObject().GetComponent<engine::Button>();
    // The campus scene names each target under "GuideTargets"; a campus without the building has none.
    auto target = [](const char* name) { return find(std::string("GuideTargets/") + name); };
    // The target lists get a fixed length whether or not a lookup succeeds, so index 0 exists
    // after this call but may hold null. The empty() checks in the scripts cover only the time
    // before it; pointAt deals with the null.
    CashcheckTargetPos = {target("CashcheckTargetPos_0")};
    ClassRoomTargetPos = {target("ClassRoomTargetPos_0"), target("ClassRoomTargetPos_1")};
    PromotePos = target("PromotePos");
    OfficePosPos = target("OfficePosPos");
    LiveRoomGuidePos = target("LiveRoomGuidePos");
    Caper2_ClassRoomPos = target("Caper2_ClassRoomPos");
    RecruitStudentPos = target("RecruitStudentPos");
    VendingPos = {target("VendingPos_0"), nullptr};
    Caper2_BuildShopPos = target("Caper2_BuildShopPos");
    chapter4Teacher = target("chapter4Teacher");
}

// An element with a RectTransform already has a usable position. Anything else is projected
// through the main camera at this moment, so the result goes out of date when the camera moves.
// With no main camera the world position is returned unchanged.
glm::vec3 GameBeginGuide::ScreenPointOf(engine::Transform& target) {
    if (target.gameObject().GetComponent<engine::RectTransform>()) return target.position();
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return target.position();
    const glm::vec3 p = cam->WorldToScreenPoint(target.position());
    return {p.x, p.y, 0};
}

// With a null target the button keeps its last position, while the hand image is handed the null,
// as hidePointer does to take it away.
void GameBeginGuide::SetHandPos(engine::Transform* target) {
    if (OnClickBtn && target) OnClickBtn->transform().SetPosition(ScreenPointOf(*target));
    panel().SetHandImagPos(target);
}

void GameBeginGuide::pointAt(engine::Transform* target, std::function<void()> tap) {
    // A missing target is only logged. The button still appears, at its previous position, so a
    // tap can carry the script on instead of leaving the player stuck at this step.
    if (!target)
        engine::log::Info("guide: no target for step {} at {}", int(PlayerDataMgr::GetNowGuidePro()),
                          OnPosIndex);
    if (!OnClickBtn) {
        engine::log::Error("guide: the pointer button is missing");
        return;
    }
    SetHandPos(target);
    OnClickBtn->gameObject().SetActive(true);
    OnClickBtn->transform().SetAsLastSibling();
    OnClickBtn->onClick.RemoveAllListeners();
    OnClickBtn->onClick.AddListener([this, tap = std::move(tap)] {
        // The handler goes before tap runs, not after. A tap may set up the next step at once, as
        // the classroom's seat step does, and clearing afterwards would delete that new handler.
        // It also keeps a second tap from running the same step twice.
        OnClickBtn->onClick.RemoveAllListeners();
        tap();
    });
}

// Passing false takes away the button but leaves the hand image in place, which suits steps where
// the next pointAt follows at once and moves the hand itself.
void GameBeginGuide::hidePointer(bool hand) {
    if (OnClickBtn) {
        OnClickBtn->onClick.RemoveAllListeners();
        OnClickBtn->gameObject().SetActive(false);
    }
    if (hand) panel().SetHandImagPos(nullptr);
}

// The running number gives each delay its own name, so several can be pending together, as the
// three in GeneraAIStudet are.
void GameBeginGuide::later(double seconds, std::function<void()> action) {
    Invoke("guide" + std::to_string(++laterCount_), seconds, std::move(action));
}

// The handler stays in place when next runs. A next that leads to another say needs no cleanup,
// since say clears the old handler first, but one that ends the dialogue must call
// RemoveAllBgBtnClickEvent itself, or a further tap would run it again.
void GameBeginGuide::say(int row, bool aid, GuideExpression expression, std::function<void()> next) {
    NoviceGuidePanel& p = panel();
    p.RemoveAllBgBtnClickEvent();
    p.SetGuideText(LanguageMgr::GetTranstion(65, row), aid, expression);
    p.SetBgBtnClickEvent([this, next = std::move(next)] {
        if (!panel().StopPrintText()) return;
        next();
    });
}

// Speaks through the first guide student, from sheet 72 rather than the dialogue's sheet 65. With
// no such student, or an inactive one, the line is dropped and the script goes on.
void GameBeginGuide::bubble(int row) {
    if (FirstAi && FirstAi->gameObject().activeInHierarchy())
        FirstAi->ShowBubbleBox_ToGuide(LanguageMgr::GetTranstion(72, row));
}

// n counts from 0 and indexes AiNavigate, so it must stay within 0 to 2; the log shows it from 1.
// A failed spawn leaves the old slot untouched.
void GameBeginGuide::spawnGuideStudent(int n) {
    world::AIGenerator* generator = world::AIGenerator::Instance();
    world::AILogic* student = generator ? generator->GeneratorAI_ToGuide() : nullptr;
    if (!student) {
        engine::log::Error("guide: no guide student {}", n + 1);
        return;
    }
    const int chapter = PlayerDataMgr::GetGameChaperId();
    AiNavigate[size_t(n)] = student->simpleNavigate;
    if (world::SimpleNavigate* nav = student->simpleNavigate) {
        if (chapter == 1) nav->MoveSpeed = 3;
        // In chapter 2 the student starts at speed 30 and drops to 3.6 after 0.3 seconds. The
        // timer reads the slot again instead of keeping nav, so it acts on whatever navigator the
        // slot holds by then.
        if (chapter == 2) {
            nav->MoveSpeed = 30;
            later(0.3, [this, n] {
                if (AiNavigate[size_t(n)]) AiNavigate[size_t(n)]->MoveSpeed = 3.6f;
            });
        }
        if (chapter == 3) nav->MoveSpeed = 3.6f;
    }
    // Only student 0 becomes FirstAi, the one that bubble speaks through, and carries the arrow,
    // which is placed at the student's own origin.
    if (n == 0) {
        FirstAi = student;
        if (engine::Transform* arrow = core::AssetMgr::Instance().LoadGameobj("guidearrow")) {
            arrow->SetParent(&student->transform(), false);
            arrow->SetLocalPosition(glm::vec3(0));
        }
    }
}

// With generaStudte at 0.5 the students appear at 0, 0.5 and 1.0 seconds and the bubble at 1.7,
// after the last of them. The chapter is read when that timer fires; chapter 3 also uses this
// method but gets no bubble.
void GameBeginGuide::GeneraAIStudet() {
    spawnGuideStudent(0);
    later(generaStudte, [this] { spawnGuideStudent(1); });
    later(2 * generaStudte, [this] { spawnGuideStudent(2); });
    later(2 * generaStudte + 0.7, [this] {
        const int chapter = PlayerDataMgr::GetGameChaperId();
        if (chapter == 1) bubble(1);
        if (chapter == 2) bubble(4);
    });
}

// ---- The welcome (progress 1).

void GameBeginGuide::OnPlay() {
    // This branch runs only while the panel is unknown. Case 1 hides the View level as well, which
    // covers a welcome that starts with the panel already fetched.
    if (!GuidePanel) {
        OnInit();
        ui::UIMgr::HideUILevel(ui::UILevel::View);
    }
    FindTargets();
    NoviceGuidePanel& p = panel();
    p.SetHandImagPos(nullptr);
    p.RemoveAllBgBtnClickEvent();
    // Each case sets the counter for the following step before the tap arrives, so the tap only
    // has to call OnPlay again. Counters 1 to 4 speak rows 3 to 6.
    switch (GuideDescCount) {
        case 1:
            ui::UIMgr::HideUILevel(ui::UILevel::View);
            say(3, true, GuideExpression::GE_Ordinary, [this] { OnPlay(); });
            dragging(false);
            GuideDescCount = 2;
            break;
        case 2:
            say(4, true, GuideExpression::GE_Ordinary, [this] { OnPlay(); });
            GuideDescCount = 3;
            break;
        case 3:
            // After this tap the students and their camera start at once, row 6 follows after 1
            // second, and the camera moves to the desk after 3, while row 6 may still be showing.
            // The background handler is removed so that a tap during the first second cannot spawn
            // the students again.
            say(5, true, GuideExpression::GE_Surprised, [this] {
                GeneraAIStudet();
                panel().GuideDialogBoxActive(false);
                panel().RemoveAllBgBtnClickEvent();
                camera(Eff_Id::CamTo_Student);
                later(3, [] { camera(Eff_Id::CamTo_CashCheck); });
                later(1, [this] { OnPlay(); });
            });
            GuideDescCount = 4;
            break;
        // The welcome ends here: the counter stays at 4 and the tap starts nothing further. The
        // desk section begins with its own call to BeginCashCheckGuide.
        case 4:
            say(6, true, GuideExpression::GE_Praise, [this] {
                panel().GuideDialogBoxActive(false);
                panel().RemoveAllBgBtnClickEvent();
            });
            break;
        default:
            break;
    }
}

// ---- The reception desk (progress 2).

void GameBeginGuide::BeginCashCheckGuide() {
    FindTargets();
    say(7, true, GuideExpression::GE_Ordinary, [this] {
        OnPosIndex = 0;
        panel().GuideDialogBoxActive(false);
        panel().RemoveAllBgBtnClickEvent();
        StartCashcheckUIGuide();
    });
}

// Steps 0 to 2 open the desk panel, upgrade in it and close it; steps 3 and 4 speak rows 8 and 9.
// OnPosIndex moves on inside the tap handlers, so calling this again before the tap sets up the
// same step once more.
void GameBeginGuide::StartCashcheckUIGuide() {
    auto* desk = ui::UIMgr::GetUI<services::CashCheckPanel>();
    switch (OnPosIndex) {
        case 0:
            pointAt(CashcheckTargetPos.empty() ? nullptr : CashcheckTargetPos[0], [this] {
                ui::UIMgr::ShowPanel<ui::HeadPanel>();
                auto data = std::make_shared<services::CashCheckPanelData>();
                data->CashCheckID = 1;
                ui::UIMgr::ShowPanel<services::CashCheckPanel>(data);
                panel().GuideDialogBoxActive(false);
                hidePointer();
                ++OnPosIndex;
                // The next step asks the panel for a hand position, so it waits 0.2 seconds to let
                // the panel that was just shown come up.
                later(0.2, [this] { StartCashcheckUIGuide(); });
            });
            break;
        case 1:
            pointAt(desk ? desk->GetGuideHandPos(1) : nullptr, [this] {
                // The panel is looked up again at the tap instead of capturing desk, which was
                // fetched when the step was set up and may have been null then.
                if (auto* d = ui::UIMgr::GetUI<services::CashCheckPanel>()) d->GuideUpGrade(0);
                guideEvent("guide_1");
                hidePointer();
                ++OnPosIndex;
                later(0.2, [this] { StartCashcheckUIGuide(); });
            });
            break;
        case 2:
            pointAt(desk ? desk->GetGuideHandPos(2) : nullptr, [this] {
                ui::MusicMgr::Play("return");
                ui::UIMgr::HideUI<services::CashCheckPanel>();
                if (auto* effects = ui::EffectMgr::Instance()) effects->ClearUpgradeEffDic();
                hidePointer();
                ++OnPosIndex;
                StartCashcheckUIGuide();
            });
            break;
        case 3:
            say(8, true, GuideExpression::GE_Ordinary, [this] {
                ++OnPosIndex;
                StartCashcheckUIGuide();
            });
            break;
        case 4:
            say(9, true, GuideExpression::GE_Ordinary, [this] {
                panel().GuideDialogBoxActive(false);
                panel().RemoveAllBgBtnClickEvent();
                // Each lookup is checked, so without desk 1 or its first queue line only
                // NoviceGuideOver is skipped; the bubble and the camera move still follow.
                if (auto* mgr = services::CashCheckMgr::Instance())
                    if (auto* deskOne = mgr->GetCashCheck(1))
                        if (auto* line = deskOne->GetCashCheckQueueLineByIndex(0)) line->NoviceGuideOver();
                later(0.5, [this] {
                    bubble(2);
                    camera(Eff_Id::CamTo_Locker);
                });
            });
            break;
        default:
            break;
    }
}

// ---- The changing room (progress 3).

void GameBeginGuide::StartLockerRoomGuide() {
    say(10, true, GuideExpression::GE_Ordinary, [this] {
        // The desk script leaves OnPosIndex at 4, while OverLockerRoomGuide counts from 0 and acts
        // only on 0 and 1. Without this reset it would do nothing.
        OnPosIndex = 0;
        // Runs inside the tap, so the queue line's ContinueGuideCD waits until row 10 has been
        // read.
        if (auto* mgr = services::ChangeClothMgr::Instance())
            if (auto* room = mgr->GetChangeCloth(1))
                if (auto* line = room->GetChangeClothQueueLine(0)) line->ContinueGuideCD();
        panel().GuideDialogBoxActive(false);
        hidePointer(false);
        panel().RemoveAllBgBtnClickEvent();
    });
}

// Needs two calls: the first shows the bubble and, 1.5 seconds later, row 11, whose tap makes the
// second call for row 12. Further calls raise OnPosIndex but do nothing else.
void GameBeginGuide::OverLockerRoomGuide() {
    const int sub = OnPosIndex++;
    if (sub == 0) {
        bubble(3);
        panel().GuideDialogBoxActive(false);
        later(1.5, [this] { say(11, true, GuideExpression::GE_Praise, [this] { OverLockerRoomGuide(); }); });
    } else if (sub == 1) {
        say(12, true, GuideExpression::GE_Ordinary, [this] {
            // The classroom script takes its step from OnPosIndex, so this has to be 0 before the
            // next guide starts. The 2.5 seconds below leave time for the camera move.
            OnPosIndex = 0;
            GuideDescCount = 0;
            camera(Eff_Id::CamTo_ClassRoom, 0);
            panel().GuideDialogBoxActive(false);
            panel().RemoveAllBgBtnClickEvent();
            later(2.5, [] { NoviceGuideMgr::OnStartNextGuide(); });
        });
    }
}

// ---- Classroom 1 (progress 4).

void GameBeginGuide::StartClassRoomGuide() {
    FindTargets();
    // The step is taken and both counters are raised on entry, before any tap, unlike in the desk
    // script. Each step must therefore call this exactly once; an extra call would skip one. Steps
    // 0 to 3 open the panel, raise the level, add the seat and close.
    const int sub = OnPosIndex;
    engine::Transform* classOne = ClassRoomTargetPos.empty() ? nullptr : ClassRoomTargetPos[0];
    engine::Transform* target = classOne;
    // Step 0 always points at the classroom, since the panel is not open yet. Later steps also
    // fall back to it when the panel's call is unset or returns null.
    if (sub > 0 && classRoomUpgradePanel.GetGuideHandPos)
        if (engine::Transform* t = classRoomUpgradePanel.GetGuideHandPos(sub)) target = t;
    ++OnPosIndex;
    ++GuideDescCount;
    // Speaks a line and sets up the next pointed-at step only after its tap. The tap handlers
    // below capture this lambda by value because they run after this call has returned.
    auto lineThenAgain = [this](int row) {
        say(row, true, GuideExpression::GE_Ordinary, [this] {
            panel().GuideDialogBoxActive(false);
            panel().RemoveAllBgBtnClickEvent();
            StartClassRoomGuide();
        });
    };
    switch (sub) {
        case 0:
            pointAt(target, [this, lineThenAgain] {
                if (classRoomUpgradePanel.Show) classRoomUpgradePanel.Show(1, 1);
                hidePointer();
                lineThenAgain(13);
            });
            break;
        case 1:
            pointAt(target, [this, lineThenAgain] {
                if (classRoomUpgradePanel.UpgradeClassRoom_Guide)
                    classRoomUpgradePanel.UpgradeClassRoom_Guide();
                else if (auto* rooms = classrooms::ClassRoomMgr::Instance())
                    rooms->UpgradeClassRoom(1, 1);
                guideEvent("guide_2");
                hidePointer();
                lineThenAgain(14);
            });
            break;
        case 2:
            pointAt(target, [this] {
                if (classRoomUpgradePanel.UpgradeSit_Guide)
                    classRoomUpgradePanel.UpgradeSit_Guide();
                else if (auto* rooms = classrooms::ClassRoomMgr::Instance())
                    rooms->UnlockClassRoomSit(1, 1);
                // No line is spoken between the seat and the closing step, so the script goes
                // straight on and the next pointAt moves the hand.
                hidePointer(false);
                StartClassRoomGuide();
            });
            break;
        case 3:
            pointAt(target, [this] {
                if (classRoomUpgradePanel.ClooseUI_Guide) classRoomUpgradePanel.ClooseUI_Guide();
                OnPosIndex = 0;
                hidePointer();
                NoviceGuideMgr::OnStartNextGuide();
                // StartTaskUIGuide takes its first target from this page, so the page has to be
                // open by the time that script runs.
                ui::UIMgr::ShowPanel<ui::HomePagePanel>();
            });
            break;
        default:
            break;
    }
}

// ---- The task (progress 5).

void GameBeginGuide::StartTaskGuide() {
    panel().RemoveAllBgBtnClickEvent();
    // Speaks only for counters 13 to 15, as rows 15 to 17, so the counter must be 13 on the first
    // call. Any other value is raised by one and shows nothing.
    const int counter = GuideDescCount++;
    switch (counter) {
        case 13:
            say(15, true, GuideExpression::GE_Praise, [this] { StartTaskGuide(); });
            break;
        case 14:
            say(16, false, GuideExpression::GE_Ordinary, [this] { StartTaskGuide(); });
            break;
        case 15:
            say(17, true, GuideExpression::GE_Praise, [this] {
                OnPosIndex = 0;
                panel().GuideDialogBoxActive(false);
                panel().RemoveAllBgBtnClickEvent();
                StartTaskUIGuide();
            });
            break;
        default:
            break;
    }
}

// Leads through three taps: the home page's task button, the task's own button and the panel's
// close. Clearing the listeners first keeps a leftover handler from firing while the new target is
// looked up.
void GameBeginGuide::StartTaskUIGuide() {
    if (OnClickBtn) OnClickBtn->onClick.RemoveAllListeners();
    auto* home = ui::UIMgr::GetUI<ui::HomePagePanel>();
    auto* tasks = ui::UIMgr::GetUI<TaskSystemPanel>();
    switch (OnPosIndex) {
        case 0:
            pointAt(home ? home->Guide_GetTaskBtnPos() : nullptr, [this] {
                ui::UIMgr::ShowPanel<TaskSystemPanel>();
                hidePointer();
                ++OnPosIndex;
                later(0.2, [this] { StartTaskUIGuide(); });
            });
            break;
        case 1:
            pointAt(tasks ? tasks->GetGuideHandPos(1) : nullptr, [this] {
                if (auto* t = ui::UIMgr::GetUI<TaskSystemPanel>()) t->TaskBtnEvent_Guide();
                guideEvent("guide_3");
                hidePointer(false);
                ++OnPosIndex;
                // No delay is needed here: the panel has been open since step 0, so it can be
                // asked for its second position at once.
                StartTaskUIGuide();
            });
            break;
        case 2:
            pointAt(tasks ? tasks->GetGuideHandPos(2) : nullptr, [this] {
                ui::MusicMgr::Play("return");
                ui::UIMgr::HideUI<TaskSystemPanel>();
                hidePointer();
                OnPosIndex = 0;
                GuideDescCount = 9;
                ContinGuideOver();
            });
            break;
        default:
            break;
    }
}

// Only speaks row 18. The ending itself is the manager's function of the same name, which the tap
// calls while the dialogue box is still up.
void GameBeginGuide::ContinGuideOver() {
    panel().RemoveAllBgBtnClickEvent();
    say(18, true, GuideExpression::GE_Praise, [] { NoviceGuideMgr::ContinGuideOver(); });
}

// ---- Later chapters and the side guides.

int GameBeginGuide::FirstCounterOf(GuideStep step) {
    // The value has to match the range its script accepts: 42 fits PlayGame_Chaper2, which returns
    // at once outside 42 to 46. Ranges may overlap, as 50 is used both by the shop and by the end
    // of chapter 2's opening, so a counter alone does not identify a script.
    switch (step) {
        case GuideStep::Guide_BuideClassRoom2:
            return 17;
        case GuideStep::Guide_RecruitStudent:
            return 19;
        case GuideStep::Guide_TechTree:
            return 21;
        case GuideStep::Guide_Promote:
            return 29;
        case GuideStep::Guide_VendingMachine:
            return 35;
        case GuideStep::Guide_Office:
            return 54;
        case GuideStep::Guide_Chaper2_BeginGame:
            return 42;
        case GuideStep::Guide_Chaper2_BuildShop:
            return 50;
        case GuideStep::Guide_Chaper3_GameStart:
            return 65;
        case GuideStep::Guide_Chaper4_Teacher:
            return 74;
        default:
            return -1;
    }
}

// Refreshes the targets and picks the script, but leaves GuideDescCount alone. The caller has to
// set it to FirstCounterOf(step) first, or the script may start midway or return without a word.
void GameBeginGuide::PlaySideGuide(GuideStep step) {
    FindTargets();
    switch (step) {
        case GuideStep::Guide_BuideClassRoom2:
            PlayGuide_BuildClassRoom2();
            break;
        case GuideStep::Guide_RecruitStudent:
            PlauGuide_RecuitStudent();
            break;
        case GuideStep::Guide_TechTree:
            PlauGuide_TechTree();
            break;
        case GuideStep::Guide_Promote:
            PlauGuide_Promote();
            break;
        case GuideStep::Guide_VendingMachine:
            PlayGuide_Vending();
            break;
        case GuideStep::Guide_Office:
            PlayGuide_Office();
            break;
        case GuideStep::Guide_Chaper2_BeginGame:
            PlayGame_Chaper2();
            break;
        case GuideStep::Guide_Chaper2_BuildShop:
            Chaper2_BuildShop();
            break;
        case GuideStep::Guide_Chaper3_GameStart:
            PlayGuide_Chaper3Start();
            break;
        case GuideStep::Guide_Chaper4_Teacher:
            PlayGuide_Chaper4Teacher();
            break;
        default:
            break;
    }
}

}  // namespace guidance
