// Starting, queueing and ending the tutorial's steps, and the tests that decide whether a side guide starts.
#include "guidance/tutorial/NoviceGuideMgr.h"

#include <algorithm>

#include "adventure/monsters/SceneEventMgr.h"
#include "core/DelayTaskManager.h"
#include "core/GlobeFunction.h"
#include "engine/log/Log.h"
#include "guidance/tutorial/NoviceGuidePanel.h"
#include "progression/SpecialEventMgr.h"
#include "progression/TouchAdMgr.h"
#include "save/PlayerDataMgr.h"
#include "tables/TableFamilies.h"
#include "ui/EffectMgr.h"
#include "ui/UIMgr.h"
#include "world/CameraExcursion.h"

namespace guidance {

namespace {

using save::GuideStep;
using save::PlayerDataMgr;
using save::RoomState;

// May be null when there is no guide record, so the callers below test the pointer before they
// read or set a flag.
save::NoviceGuideSave* record() {
    return PlayerDataMgr::GetNowGuideSave();
}

bool roomOpen(const save::Chapter* c, int index) {
    if (!c) return false;
    auto it = c->classRoomSaveDic.find(index);
    return it != c->classRoomSaveDic.end() && it->second.roomState == RoomState::Open;
}

// Office 1 is looked up by its key, not by position. A missing chapter, an empty list, no entry 1
// and an entry in another state all count as not open.
bool officeOneOpen(const save::Chapter* c) {
    if (!c || c->officeRoomSaveDic.empty()) return false;
    auto it = c->officeRoomSaveDic.find(1);
    return it != c->officeRoomSaveDic.end() && it->second.roomState == RoomState::Open;
}

bool queued(save::GuideStep step) {
    const auto& q = ui::EffectMgr::UpRoomEffOverAction;
    return std::find(q.begin(), q.end(), step) != q.end();
}

// Gold of the chapter against a table amount.
bool affords(const save::BigInteger& price) {
    return PlayerDataMgr::GetGold(-1) >= price;
}

// Tests two independent steps in one pass. When both qualify, the first one to start raises
// isBeginGuide, so StartOrQueue puts the second into the queue instead of starting it over the
// first.
void chapter1Classrooms() {
    save::NoviceGuideSave* g = record();
    save::Chapter* c = PlayerDataMgr::GetChapter(-1);
    if (!g || !c) return;
    if (!g->buideClassRoom) {
        // A missing table row leaves the guide unstarted and its flag unset, so a later call tests
        // it again.
        const auto* second = ClassRoomBasic_DataBase::GetPropertyByIndex(1, 1);
        if (second && affords(second->CostGold))
            NoviceGuideMgr::StartOrQueue(GuideStep::Guide_BuideClassRoom2);
    }
    if (!g->RecruitStudent) {
        const auto* grade = InstituteOfPhilosophy_DataBase::GetPropertyByIndex(1, 1);
        // Besides the gold, classroom 1 has to be above level 9: level 9 fails and level 10
        // passes. The entry is compared with end() before it is read, because the chapter may hold
        // no classroom 1.
        auto one = c->classRoomSaveDic.find(1);
        if (grade && affords(grade->NeedGold) && one != c->classRoomSaveDic.end() &&
            one->second.classRoomLev > 9)
            NoviceGuideMgr::StartOrQueue(GuideStep::Guide_RecruitStudent);
    }
}

void chapter1Office() {
    save::NoviceGuideSave* g = record();
    save::Chapter* c = PlayerDataMgr::GetChapter(-1);
    if (!g || !c || g->office) return;
    // An office that is open already ends the step instead of showing it. That sets the office
    // flag, so later calls return at the first test.
    if (officeOneOpen(c)) {
        NoviceGuideMgr::TouchGuideOver(GuideStep::Guide_Office);
        return;
    }
    // Counts classroom entries whatever their state: four entries stop here, five go on to the
    // level test.
    if (c->classRoomSaveDic.size() < 5) return;
    const auto* row = Office_DataBase::GetPropertyByIndex(0, 1);
    if (!row) return;
    // One open classroom of level 50 or more is enough. The star and gold tests do not depend on
    // the room, and the return after the first match keeps the step from being requested again for
    // the next room.
    for (const auto& [index, room] : c->classRoomSaveDic) {
        if (room.roomState == RoomState::Open && room.classRoomLev >= 50 &&
            PlayerDataMgr::GetSchoolStar(-1) >= row->BuildNeedStarCount && affords(row->BuildNeedGoldCount)) {
            NoviceGuideMgr::StartOrQueue(GuideStep::Guide_Office);
            return;
        }
    }
}

// The first shop of chapter 2; false when a magician the shop needs is missing or too weak.
bool chapter2Shop() {
    // The result steers ComputeGuideCond, not the shop. True also covers a guide already done, a
    // missing table row and too few stars or too little gold. False makes the caller return before
    // it takes a step from the queue.
    save::NoviceGuideSave* g = record();
    save::Chapter* c = PlayerDataMgr::GetChapter(-1);
    if (!g || !c || g->Chaper2_BuildShop) return true;
    // A second shop entry means the player has built without the guide. The flag is set directly,
    // not through TouchGuideOver, so the current progress, the panel and the queue stay as they
    // are.
    if (c->shopRoomSaveDic.size() > 1) {
        g->Chaper2_BuildShop = true;
        return true;
    }
    if (c->shopRoomSaveDic.size() != 1) return true;
    const auto* build = ShopBuild_DataBase::GetPropertyByIndex(0, 2);
    const auto* shop = Shops_DataBase::GetPropertyByIndex(0, 2);
    if (!build || !shop) return true;
    if (shop->NeedMagicianID) {
        const auto& ids = *shop->NeedMagicianID;
        // Ids and levels are paired by position. Where the level list is absent or too short the
        // need falls to 0, but the magician must still be owned: with two ids and the levels {3},
        // the first needs level 3 and the second just has to exist.
        for (size_t i = 0; i < ids.size(); ++i) {
            const save::HaveWizardGuideSave* m = PlayerDataMgr::GetHaveWizardGuide(ids[i]);
            const int need = shop->NeedMagicianLevel && i < shop->NeedMagicianLevel->size()
                                 ? (*shop->NeedMagicianLevel)[i]
                                 : 0;
            if (!m || m->level < need) return false;
        }
    }
    if (PlayerDataMgr::GetSchoolStar(-1) >= build->NeedSchoolStar && affords(shop->BuildGold))
        NoviceGuideMgr::PlayThouchGuide(GuideStep::Guide_Chaper2_BuildShop);
    return true;
}

}  // namespace

void NoviceGuideMgr::Install() {
    // The lambda captures nothing, since ComputeGuideCond is static, so the hook does not depend
    // on the lifetime of any object.
    PlayerDataMgr::Hooks().ComputeGuideCond = [](GuideStep step) { ComputeGuideCond(step); };
}

const std::vector<std::string>& NoviceGuideMgr::AllowedPanels() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for callers that hold it.
    static const std::vector<std::string> kAllowed{"HeadPanel", "HomePagePanel", "AddGoldAnimPanel",
                                                   "TipsPanel", "MagicTreeTipsPanel"};
    return kAllowed;
}

NoviceGuidePanel* NoviceGuideMgr::panel() {
    return ui::UIMgr::GetUI<NoviceGuidePanel>();
}

void NoviceGuideMgr::PlayGameBeginGuide() {
    // Raised before the panel opens, so that a side guide requested meanwhile is queued. The saved
    // progress is left alone here: the panel's OnShow reads it and picks the script from it.
    isBeginGuide = true;
    ui::UIMgr::HideAllUI(true);
    ui::UIMgr::ShowPanel<NoviceGuidePanel>();
}

void NoviceGuideMgr::OnStartNextGuide() {
    // The next step is the next number in GuideStep, so the order of the enumerators is the order
    // of the opening: from 2, the cash desk, it moves to 3, the locker room. Progress is stored
    // first because the panel reads it back to choose the script.
    PlayerDataMgr::SetNowGuidePro(GuideStep(int(PlayerDataMgr::GetNowGuidePro()) + 1));
    if (NoviceGuidePanel* p = panel()) p->OnStartNextGuide();
}

void NoviceGuideMgr::BeginBuildClass_Chaper2() {
    if (NoviceGuidePanel* p = panel()) p->BeginBuildClass_Chaper2();
}

void NoviceGuideMgr::OverLockerRoomGuide() {
    if (NoviceGuidePanel* p = panel()) p->OverLockerRoomGuide();
}

// Steps without a case here report false, so PlayThouchGuide shows them whatever the save holds.
// NoviceGuidePanel::JudgingCondition uses the same test, so a changed threshold affects both the
// start of a step and the opening of the panel.
bool NoviceGuideMgr::GoalMet(GuideStep step) {
    save::Chapter* c = PlayerDataMgr::GetChapter(-1);
    switch (step) {
        case GuideStep::Guide_BuideClassRoom2:
            return roomOpen(c, 2);
        case GuideStep::Guide_RecruitStudent:
            return PlayerDataMgr::GetSchoolConceptGrade(-1) >= 2;
        case GuideStep::Guide_TechTree:
            return PlayerDataMgr::GetFruitSave(1) != nullptr;
        case GuideStep::Guide_Promote: {
            const save::PromoteSave* p = PlayerDataMgr::GetPromoteData(1);
            return p && p->promoteLevel >= 2;
        }
        case GuideStep::Guide_Office:
            return officeOneOpen(c);
        default:
            return false;
    }
}

void NoviceGuideMgr::PlayThouchGuide(GuideStep step) {
    // A goal met already closes the step without showing it. TouchGuideOver may in turn call back
    // here with the next waiting step. This recursion ends because each round takes one entry off
    // the queue.
    if (GoalMet(step)) {
        TouchGuideOver(step);
        return;
    }
    if (step == GuideStep::Guide_VendingMachine)
        if (save::VendingMachineSave* stand = PlayerDataMgr::GetVendingMachineData(-1))
            stand->ComputeShopIncome();
    // Must come before the panel is shown, because its OnShow reads the progress to decide which
    // script to run.
    PlayerDataMgr::SetNowGuidePro(step);
    std::vector<ui::PanelType> allowed;
    for (const std::string& name : AllowedPanels()) allowed.push_back({name});
    isBeginGuide = true;
    ui::UIMgr::ShowPanelIf<NoviceGuidePanel>(nullptr, allowed);
}

void NoviceGuideMgr::TouchGuideOver(GuideStep step) {
    // Progress leaves the finished step first. If another step is waiting, PlayThouchGuide below
    // overwrites this value; otherwise it stays until another guide starts or all the listed flags
    // are set.
    PlayerDataMgr::SetNowGuidePro(GuideStep::Guide_ContinOver);
    save::NoviceGuideSave* g = record();
    if (g) {
        switch (step) {
            case GuideStep::Guide_BuideClassRoom2:
                g->buideClassRoom = true;
                break;
            case GuideStep::Guide_RecruitStudent:
                g->RecruitStudent = true;
                break;
            case GuideStep::Guide_TechTree:
                g->TechTree = true;
                break;
            case GuideStep::Guide_Promote:
                g->Promote = true;
                break;
            case GuideStep::Guide_VendingMachine:
                g->vending = true;
                break;
            case GuideStep::Guide_Office:
                g->office = true;
                break;
            case GuideStep::Guide_Chaper2_BeginGame:
                g->Chaper2_BeginGame = true;
                break;
            case GuideStep::Guide_Chaper2_BuildShop:
                g->Chaper2_BuildShop = true;
                if (auto* f = core::GlobeFunction::Instance()) f->CheckReview(core::RevieCheckType::Guide, 0);
                break;
            case GuideStep::Guide_Chaper3_GameStart:
                g->Chaper3_GameStart = true;
                break;
            case GuideStep::Guide_Chaper4_Teacher:
                g->Chaper4_Teacher = true;
                break;
            // A step without a flag of its own records nothing, but it still releases the queue or
            // closes the panel below.
            default:
                break;
        }
    }
    auto& waiting = ui::EffectMgr::UpRoomEffOverAction;
    // The next waiting step goes on in the panel only while the panel shows; otherwise the panel's own
    // show plays it, and playing it here too would run the step twice.
    if (!waiting.empty()) {
        const GuideStep next = waiting.front();
        // Removed before it is played, because PlayThouchGuide can come back into this method when
        // the goal is met already and would otherwise take the same entry again.
        waiting.pop_front();
        PlayThouchGuide(next);
        NoviceGuidePanel* p = panel();
        // The progress test detects a step that was skipped. With TechTree and Promote waiting and
        // TechTree's goal met, the nested call plays Promote and starts it in the panel. Progress
        // is then Promote, not TechTree, and this outer call must not start it a second time.
        if (p && ui::UIMgr::IsShowing<NoviceGuidePanel>() && PlayerDataMgr::GetNowGuidePro() == next)
            p->OnStartNextGuide();
        return;
    }
    // Reached with an empty queue. The flag has to fall here, or StartOrQueue would go on queueing
    // steps with no running guide left to release them.
    isBeginGuide = false;
    ui::UIMgr::HideUI<NoviceGuidePanel>();
    // The final state is entered once all the listed flags are set, in whatever order the guides
    // were finished. From then on ComputeGuideCond returns at its first test.
    if (g && g->buideClassRoom && g->RecruitStudent && g->TechTree && g->Promote && g->vending && g->office &&
        g->Chaper2_BeginGame && g->Chaper2_BuildShop && g->Chaper3_GameStart)
        PlayerDataMgr::SetNowGuidePro(GuideStep::over);
}

void NoviceGuideMgr::ContinGuideOver() {
    ui::UIMgr::HideUI<NoviceGuidePanel>();
    if (auto* cam = world::CameraExcursion::Instance()) cam->IsShowMoveCamera(true);
    // Marks free play: the panel's JudgingCondition treats this value as nothing left to show, and
    // ComputeGuideCond still accepts side guides under it, unlike under GuideStep::over.
    PlayerDataMgr::SetNowGuidePro(GuideStep::Guide_ContinOver);
    StartCampusEvents();
    // Has to be false before the delayed call below runs, otherwise a step that qualifies would be
    // queued and not started.
    isBeginGuide = false;
    engine::log::Info("guide: the opening is over");
    // This one call does two jobs. In chapter 1 it tests both the classroom and the student step.
    // In other chapters it matches no case and just releases the first waiting step, if nothing
    // else is running.
    if (auto* delay = core::DelayTaskManager::Instance())
        delay->DelayToDo(0.3f, [] { ComputeGuideCond(GuideStep::Guide_BuideClassRoom2); });
}

void NoviceGuideMgr::StartCampusEvents() {
    progression::SpecialEventMgr::Instance()->Init();
    progression::TouchAdMgr::Instance()->Init();
    if (auto* monsters = adventure::SceneEventMgr::Instance()) monsters->Init();
}

void NoviceGuideMgr::StartOrQueue(GuideStep step) {
    // Either flag holds a step back: a running room upgrade effect or a running guide. The queue
    // belongs to EffectMgr and is emptied from the front by TouchGuideOver and ComputeGuideCond,
    // so steps play in the order they were queued.
    if (!ui::EffectMgr::UpRoomEffIng && !isBeginGuide)
        PlayThouchGuide(step);
    else if (!queued(step))
        ui::EffectMgr::UpRoomEffOverAction.push_back(step);
}

void NoviceGuideMgr::ComputeGuideCond(GuideStep step) {
    const GuideStep now = PlayerDataMgr::GetNowGuidePro();
    // The finished tutorial is final: no event starts or queues a side guide through this method
    // after that.
    if (now == GuideStep::over) return;
    save::NoviceGuideSave* g = record();
    if (!g) return;
    const int chapter = PlayerDataMgr::GetGameChaperId();
    if (chapter == 1) {
        switch (step) {
            // Both steps share one routine, so an event for either one tests the two conditions
            // again.
            case GuideStep::Guide_BuideClassRoom2:
            case GuideStep::Guide_RecruitStudent:
                chapter1Classrooms();
                break;
            case GuideStep::Guide_TechTree:
                if (!g->TechTree) StartOrQueue(step);
                break;
            case GuideStep::Guide_Promote:
                if (!g->Promote) StartOrQueue(step);
                break;
            case GuideStep::Guide_Office:
                chapter1Office();
                break;
            default:
                break;
        }
    } else if (chapter == 2 && step == GuideStep::Guide_Chaper2_BuildShop) {
        // Leaving here also skips the release below, so steps that are waiting stay queued until a
        // later call or the end of a guide.
        if (!chapter2Shop()) return;
    } else if (chapter == 4 && step == GuideStep::Guide_Chaper4_Teacher) {
        if (!g->Chaper4_Teacher) StartOrQueue(step);
    }
    auto& waiting = ui::EffectMgr::UpRoomEffOverAction;
    // Runs even when the step matched no case, so any event can release a waiting guide. One entry
    // is taken per call; the rest follow as each guide ends. If a case above has just shown a
    // guide, isBeginGuide is true and nothing is taken.
    if (!isBeginGuide && !ui::EffectMgr::UpRoomEffIng && !waiting.empty()) {
        const GuideStep next = waiting.front();
        waiting.pop_front();
        PlayThouchGuide(next);
    }
}

}  // namespace guidance
