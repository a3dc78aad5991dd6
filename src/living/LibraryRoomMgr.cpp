// The library: marker and opening, the line, stand points, desks and chairs, and the student's road from
// the classroom through the library to the next classroom or the canteen.
#include "living/LibraryRoomMgr.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "core/AssetMgr.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "living/LibraryRoomPathMgr.h"
#include "living/LibraryRoomSave.h"
#include "living/LibraryRoomViewBind.h"
#include "save/PlayerDataMgr.h"
#include "services/CanTingMgr.h"
#include "services/ServiceWalks.h"
#include "ui/UpgradeEff.h"
#include "world/AILogic.h"
#include "world/BlockMgr.h"
#include "world/CampusHooks.h"
#include "world/LocalMgr.h"
#include "world/StudentDoors.h"
#include "world/WaitOpen.h"

namespace living {

using save::PlayerDataMgr;
using world::AiDir;
using world::AILogic;
using world::E_BubbleSituation;

namespace {

// Child 0 carries the waiting marker or the building model, child 1 the desks. The result is null
// when there is no LocalMgr, and the callers then skip their work.
engine::Transform* libraryNode(int child) {
    world::LocalMgr* local = world::LocalMgr::Instance();
    return local ? local->GetLibrartRoomViewParentTrans(1, child) : nullptr;
}

LibraryRoomPathMgr* paths() {
    return LibraryRoomPathMgr::Instance();
}

// The shared exit for students the library cannot serve: it is closed, the line is full, no chair
// is free, the wait took too long, or there is no canteen to go on to.
void leaveCampus(AILogic* student) {
    student->SetAi_Walk();
    student->MoveBackToDestroyPosFromClass(student, 3);
}

// Walks from the last child to the first, so a child that leaves the list does not shift the ones
// still to be visited.
void destroyChildren(engine::Transform* node, engine::Transform* keep = nullptr) {
    for (int i = node->childCount() - 1; i >= 0; --i)
        if (node->GetChild(i) != keep) engine::Destroy(&node->GetChild(i)->gameObject());
}

}  // namespace

// ---- the line
// ----------------------------------------------------------------------------------------------

void LibraryRoomQueueLine::Init() {
    QueueLineBase::Init();
    // Without a LineCheck_Up child both approaches to the line use the same check point.
    upLineCheckPos = lineCheckPoint;
    if (engine::Transform* up = transform().Find("LineCheck_Up")) upLineCheckPos = up->position();
}

void LibraryRoomQueueLine::Update() {
    CheckAiTimeOut(static_cast<float>(engine::Time::deltaTime()));
}

void LibraryRoomQueueLine::OnAiTimeOut(AILogic& student) {
    leaveCampus(&student);
}

// Lets in at most one student per call and does nothing when the line is empty or the room is
// full, so callers may call it once per freed chair without checking first.
void LibraryRoomQueueLine::QueueOut() {
    LibraryRoomMgr* mgr = LibraryRoomMgr::Instance();
    if (inQueueAiList.empty() || !mgr || mgr->IsRoomFull()) return;
    AILogic* head = inQueueAiList.front();
    // Pending actions are dropped before EnterRoom gives the student a new route; otherwise a
    // callback left from walking to the line could still send it to its old place.
    head->ClearAllAiActions();
    head->StopMove();
    ReMoveAiToQueue(*head);
    mgr->EnterRoom(head);
    if (isActiveAndEnabled()) StartCoroutine(LateMoveInNext(0));
}

// ---- scene start and rendering
// ------------------------------------------------------------------------------

void LibraryRoomMgr::Init() {
    // Resets every counter and list first, since the records read below fill them again for the
    // current chapter.
    m_libraryRoomViewBind = nullptr;
    m_canMoveIn = false;
    m_maxSeatCount = 0;
    m_maxAiCount = 0;
    m_curAiCount = 0;
    placedDesks_ = 0;
    inRoomAiList.clear();
    goToSeatWait = 3;
    // The manager's own position stands in for either check point that the scene does not have.
    m_checkArc_Up = m_checkArc_Down = transform().position();
    if (engine::Transform* up = transform().Find("CheckArc_Up")) m_checkArc_Up = up->position();
    if (engine::Transform* down = transform().Find("CheckArc_Down")) m_checkArc_Down = down->position();
    if (engine::Transform* line = transform().Find("LibraryRoomQueueLine"))
        libraryRoomQueueLine = line->gameObject().GetComponent<LibraryRoomQueueLine>();
    if (auto* rooms = PlayerDataMgr::GetLibraryRoomDataList(-1))
        for (auto& [id, record] : *rooms) {
            // A record written without its derived countdown would stall every reader at its desk.
            if (record.nowServerTime <= 0) {
                engine::log::Error("LibraryRoomMgr: library {} has no study time, recomputed", id);
                ComputeServerTime(record);
            }
            // UnLockLibraryRoom puts the marker or the building in place; the two lines after it
            // set the door flag and the capacity from the same record.
            UnLockLibraryRoom(record);
            m_canMoveIn = record.roomState == save::RoomState::Open;
            SetMaxAiCount(record.unlockSeatCount);
        }
    if (libraryRoomQueueLine) libraryRoomQueueLine->Init();
    m_emptySeatArray.fill(true);
}

// Plot 2 is the trigger; other plots return at once. A new record with its income and study time
// worked out is stored under id 1, replacing one already there. It is stored even when no manager
// exists, and Init then shows it from the save.
void LibraryRoomMgr::CheckUnlockLibraryRoom(int buildIndex) {
    if (buildIndex != 2) return;
    auto* rooms = PlayerDataMgr::GetLibraryRoomDataList(-1);
    if (!rooms) return;
    save::LibraryRoomSave record;
    ComputeIncome(record);
    ComputeServerTime(record);
    (*rooms)[1] = record;
    if (LibraryRoomMgr* mgr = Instance()) mgr->UnLockLibraryRoom(rooms->at(1));
}

// Opens the library with one desk, which means room for two students, and puts plot 3 into the
// waiting state as the next thing to open. The save is changed even without a manager; only the
// capacity and the scene need one.
void LibraryRoomMgr::UnlockLibraryRoom() {
    save::LibraryRoomSave* record = PlayerDataMgr::GetLibraryRoomData(-1);
    if (!record) return;
    record->roomState = save::RoomState::Open;
    record->unlockSeatCount = 1;
    LibraryRoomMgr* mgr = Instance();
    if (mgr) mgr->SetMaxAiCount(1);
    if (auto* classes = PlayerDataMgr::GetClassRoomDataList(-1)) {
        (*classes)[3] = save::ClassRoomSave(3, save::RoomState::WaitOpen);
        if (const auto& wait = world::Hooks().classRoomPlotWaits) wait(3);
    }
    if (mgr) mgr->UnLockLibraryRoom(*record);
}

// Brings the scene in line with the record's state. In both handled states the block check follows
// the placing, and only the open state lets students in. Other states change nothing.
void LibraryRoomMgr::UnLockLibraryRoom(save::LibraryRoomSave& save) {
    world::BlockMgr* blocks = world::BlockMgr::Instance();
    switch (save.roomState) {
        case save::RoomState::WaitOpen:
            HandleWaitOpen();
            if (blocks) blocks->CheckLibraryBlock(false);
            return;
        case save::RoomState::Open:
            HandleOpenlibraryRoom(save);
            if (blocks) blocks->CheckLibraryBlock(true);
            m_canMoveIn = true;
            return;
        default:
            return;
    }
}

void LibraryRoomMgr::HandleWaitOpen() {
    engine::Transform* node = libraryNode(0);
    if (!node) return;
    destroyChildren(node);
    world::WaitOpen::PlaceMarker(node, world::TagType::LibrayRoom, 0, 0);
}

void LibraryRoomMgr::HandleOpenlibraryRoom(save::LibraryRoomSave& save) {
    engine::Transform* node = libraryNode(0);
    if (!node) return;
    core::AssetMgr& assets = core::AssetMgr::Instance();
    engine::Transform* model = assets.LoadGameobj("tushuguan_A");
    // The freshly loaded model is spared while the marker or an older building is removed. If
    // loading failed, the node is emptied all the same and the rest is skipped.
    destroyChildren(node, model);
    if (!model) return;
    model->SetParent(node, false);
    model->SetLocalPosition(glm::vec3(0));
    model->gameObject().SetActive(true);
    assets.UnloadAsset("tushuguan_A", false, false);
    // Old desks go before the record's full number is placed again, so opening a second time does
    // not double them.
    if (engine::Transform* desks = libraryNode(1)) destroyChildren(desks);
    placedDesks_ = 0;
    LoadChair(save.unlockSeatCount);
    LibraryRoomViewBind* bind = model->gameObject().GetComponent<LibraryRoomViewBind>();
    if (!bind) bind = model->gameObject().AddComponent<LibraryRoomViewBind>();
    m_libraryRoomViewBind = bind;
    bind->Init(save);
}

// Places the desk at its scene point, counting from 0. A desk number at or beyond the number of
// points is logged and skipped, so a save with more desks than the scene has leaves the others
// intact.
void LibraryRoomMgr::LoadOneChair(int desk) {
    engine::Transform* parent = libraryNode(1);
    LibraryRoomPathMgr* points = paths();
    if (!parent || !points) return;
    if (desk >= points->DeskCount()) {
        engine::log::Error("LibraryRoomMgr: desk {} has no desk point ({} in the scene)", desk, points->DeskCount());
        return;
    }
    core::AssetMgr& assets = core::AssetMgr::Instance();
    engine::Transform* model = assets.LoadGameobj("tushuguan_A_desk");
    if (!model) return;
    model->SetParent(parent, false);
    model->SetPosition(points->GetChairPos(desk));
    assets.UnloadAsset("tushuguan_A_desk", false, false);
    ++placedDesks_;
}

void LibraryRoomMgr::LoadChair(int desks) {
    for (int i = 0; i < desks; ++i) LoadOneChair(i);
}

// Each desk seats two. A scene with 5 desk points, if kMaxDesks is no lower, that is asked for 7
// desks logs an error and settles on 5 desks and 10 students. Without any desk points only
// kMaxDesks limits the number.
void LibraryRoomMgr::SetMaxAiCount(int desks) {
    int bound = kMaxDesks;
    if (LibraryRoomPathMgr* points = paths(); points && points->DeskCount() > 0)
        bound = std::min(bound, points->DeskCount());
    if (desks > bound) engine::log::Error("LibraryRoomMgr: {} desks, the library holds {}", desks, bound);
    m_maxSeatCount = std::clamp(desks, 0, bound);
    m_maxAiCount = 2 * m_maxSeatCount;
}

// The old count has to be read before SetMaxAiCount overwrites it. Going from 2 desks to 3 places
// desk 2, raises the capacity from 4 to 6 and calls the line twice, once for each new chair. A
// count that is not higher places nothing and calls nobody.
void LibraryRoomMgr::UnLockSeat(int desks) {
    const int old = m_maxSeatCount;
    for (int i = old; i < desks; ++i) LoadOneChair(i);
    SetMaxAiCount(desks);
    for (int i = 0; i < 2 * (m_maxSeatCount - old); ++i)
        if (libraryRoomQueueLine) libraryRoomQueueLine->QueueOut();
}

void LibraryRoomMgr::UpgradLibrary(int level) {
    if (m_libraryRoomViewBind) m_libraryRoomViewBind->UpgradeLibrary(level);
}

// The record already holds the new values; the effect only says which of them changed, so a level
// step and a new desk can be shown together or apart.
void LibraryRoomMgr::ShowSceneProp(const ui::UpgradeEff& eff) {
    LibraryRoomMgr* mgr = Instance();
    const save::LibraryRoomSave* record = PlayerDataMgr::GetLibraryRoomData(-1);
    if (!mgr || !record) return;
    if (eff.oldLevel != eff.newLevel) mgr->UpgradLibrary(record->level);
    if (eff.isUpChair) mgr->UnLockSeat(record->unlockSeatCount);
}

// ---- flags and lists of the other facilities
// ----------------------------------------------------------------

void LibraryRoomMgr::SetGoToSeatTime(float seconds) {
    if (LibraryRoomMgr* mgr = Instance()) mgr->goToSeatWait = seconds;
}

bool LibraryRoomMgr::GetCanMoveInLibray() {
    LibraryRoomMgr* mgr = Instance();
    return mgr && mgr->m_canMoveIn;
}

void LibraryRoomMgr::SetCanMoveIn(bool can) {
    if (LibraryRoomMgr* mgr = Instance()) mgr->m_canMoveIn = can;
}

std::vector<AILogic*>* LibraryRoomMgr::GetAiEnterRoomList() {
    LibraryRoomMgr* mgr = Instance();
    return mgr ? &mgr->inRoomAiList : nullptr;
}

// A student is listed once even if added twice, and the count is taken from the list so that the
// two cannot drift apart.
void LibraryRoomMgr::AddAiToList(AILogic* student) {
    if (std::find(inRoomAiList.begin(), inRoomAiList.end(), student) == inRoomAiList.end())
        inRoomAiList.push_back(student);
    m_curAiCount = static_cast<int>(inRoomAiList.size());
}

void LibraryRoomMgr::RemoveAiFromList(AILogic* student) {
    std::erase(inRoomAiList, student);
    m_curAiCount = static_cast<int>(inRoomAiList.size());
}

// Returns the lowest free slot among those the unlocked desks offer, or -1. Slots of desks still
// locked are marked empty as well, so the upper bound is what keeps students away from them.
int LibraryRoomMgr::GetEmptySeatIndex() const {
    for (int i = 0; i < std::min(m_maxAiCount, kChairSlots); ++i)
        if (m_emptySeatArray[static_cast<std::size_t>(i)]) return i;
    return -1;
}

void LibraryRoomMgr::SetEmptySeatIndex(int slot, bool empty) {
    if (slot >= 0 && slot < kChairSlots) m_emptySeatArray[static_cast<std::size_t>(slot)] = empty;
}

// ---- the student's road
// -------------------------------------------------------------------------------------

void LibraryRoomMgr::MoveIn(AILogic* student) {
    if (!student) return;
    if (LibraryRoomMgr* mgr = Instance()) return mgr->MoveToAreaCheckPoint(student);
    leaveCampus(student);
}

glm::vec3 LibraryRoomMgr::GetAreaCheckPos(const AILogic& student) const {
    const glm::vec3 p = student.transform().position();
    return glm::distance(p, m_checkArc_Up) < glm::distance(p, m_checkArc_Down) ? m_checkArc_Up : m_checkArc_Down;
}

void LibraryRoomMgr::MoveToAreaCheckPoint(AILogic* student) {
    student->SetIsInQueuePos(false);
    student->SetAi_Walk();
    student->MoveToTarget(GetAreaCheckPos(*student), [this](AILogic* a) { OnArriveAreaCheck(a); });
}

// The door is tested again because it may have closed during the walk. With free chairs and nobody
// waiting the student goes straight in; with people waiting it joins behind them, which keeps the
// order of arrival. A full room and a full line send it home with a bubble.
void LibraryRoomMgr::OnArriveAreaCheck(AILogic* student) {
    if (!PlayerDataMgr::IsLibraryRoomOpened(-1) || !m_canMoveIn) return leaveCampus(student);
    const bool lineEmpty = !libraryRoomQueueLine || libraryRoomQueueLine->GetQueueCount() == 0;
    if (!IsRoomFull()) return lineEmpty ? EnterRoom(student) : MoveToQueueLine(student);
    if (libraryRoomQueueLine && libraryRoomQueueLine->IsCurLineQueueFull()) {
        leaveCampus(student);
        student->ShowBubbleBox(E_BubbleSituation::E_Library_Full, 1);
        return;
    }
    MoveToQueueLine(student);
}

bool LibraryRoomMgr::IsUpLineCheckPos(const AILogic& student) const {
    return student.transform().position().z < m_checkArc_Up.z;
}

// Tests the line again, because OnArriveAreaCheck also comes here with free chairs and does not
// look at the line's length in that case.
void LibraryRoomMgr::MoveToQueueLine(AILogic* student) {
    LibraryRoomQueueLine* line = libraryRoomQueueLine.get();
    if (!line || line->IsCurLineQueueFull()) {
        student->ShowBubbleBox(E_BubbleSituation::E_Library_Full, 1);
        return leaveCampus(student);
    }
    // The count is read before the student is added, so with 2 students waiting it gets place 2,
    // counted from 0.
    const int place = line->GetQueueCount();
    student->SetQueueIndex(place);
    line->AddAiToQueue(*student);
    student->SetAi_Walk();
    const glm::vec3 check = line->GetLineCheckPoint(IsUpLineCheckPos(*student));
    student->MoveToTarget(check, [line](AILogic* a) {
        a->SetIsInQueuePos(true);
        // The place is looked up on reaching the check point, not when the walk began, so a
        // student whose index changed on the way goes to its present place.
        a->MoveToTarget(line->GetQueuePos(a->GetQueueIndex()), [](AILogic* s) { s->SetAi_Idle(AiDir::Up); });
    });
}

// Reserves a chair and counts the student before the walk begins. A student let in right after
// this one therefore sees the slot as taken and the room as fuller, although nobody sits there
// yet.
void LibraryRoomMgr::EnterRoom(AILogic* student) {
    student->backReason = world::BackReason::None;
    student->SetIsInQueuePos(true);
    const int slot = GetEmptySeatIndex();
    if (slot < 0) {
        engine::log::Error("LibraryRoomMgr: {} let in with no free chair", student->name());
        return leaveCampus(student);
    }
    AddAiToList(student);
    SetEmptySeatIndex(slot, false);
    student->libraryChairSeatIndex = slot;
    student->SetAi_Walk();
    services::WalkRoute(student, "LibraryMoveIn", [this](AILogic* a) { WalkToStandPoint(a, false); });
}

// Sends the student to a random stand point before it sits down. The point is not reserved during
// the walk, so it is tested on arrival; if it is taken, one more random point is tried, and after
// that the student goes straight to its chair.
void LibraryRoomMgr::WalkToStandPoint(AILogic* student, bool secondTry) {
    LibraryRoomPathMgr* points = paths();
    int index = 0;
    const int stage = points ? points->GetRandomSeat(index) : 0;
    // Stage 0 means that there is no stand point to choose.
    if (stage == 0) {
        engine::log::Error("LibraryRoomMgr: no stand points, {} goes to its chair", student->name());
        return MoveToSeat(student, false);
    }
    student->libraryKey = stage;
    student->librarySeatIndex = index;
    const glm::vec3 to = points->GetStandPos(stage, index);
    student->MoveToTarget(points->GetMoveToStandPosPathList(*student, to), [this, secondTry, to](AILogic* a) {
        LibraryRoomPathMgr* p = paths();
        if (p && p->GetSeatEmypet(a->libraryKey, a->librarySeatIndex)) {
            // The point is claimed before the last steps to it, so others arriving meanwhile find
            // it taken.
            p->SetSeatEmpty(a->libraryKey, a->librarySeatIndex, false);
            return a->MoveToTarget(to, [this](AILogic* s) { OnArriveSeat(s); });
        }
        if (secondTry) return MoveToSeat(a, false);
        WalkToStandPoint(a, true);
    });
}

void LibraryRoomMgr::OnArriveSeat(AILogic* student) {
    if (LibraryRoomPathMgr* p = paths())
        student->SetAi_Idle(p->GetAiStandDir(student->libraryKey, student->librarySeatIndex));
    MoveToSeat(student, true);
}

// The flag says whether the student holds a stand point. Passing true makes it wait there and give
// the point back; false sends it to the chair at once, with nothing to release.
void LibraryRoomMgr::MoveToSeat(AILogic* student, bool lateMoveToSeat) {
    StartCoroutine(LateMoveToSeat(engine::Ref<AILogic>(student), lateMoveToSeat));
}

// The student may be destroyed during the wait, so it is held by a Ref and tested again before
// use. The stand point is freed when the wait ends, as the student sets off for its chair.
engine::Routine LibraryRoomMgr::LateMoveToSeat(engine::Ref<AILogic> student, bool lateMoveToSeat) {
    if (lateMoveToSeat) {
        co_await engine::WaitForSeconds(goToSeatWait);
        if (!student) co_return;
        if (LibraryRoomPathMgr* p = paths()) p->SetSeatEmpty(student->libraryKey, student->librarySeatIndex, true);
    }
    if (student) WalkToChair(student.get());
}

// Uses the slot reserved in EnterRoom, so no search for a chair is needed here. Without a path
// manager there are no positions to walk to and the student leaves.
void LibraryRoomMgr::WalkToChair(AILogic* student) {
    LibraryRoomPathMgr* points = paths();
    if (!points) return leaveCampus(student);
    const int slot = student->libraryChairSeatIndex;
    const glm::vec3 chair = points->GetSeatPos(slot);
    student->SetAi_Walk();
    student->MoveToTarget(points->GetMoveToStandPosPathList(*student, chair), [chair, slot](AILogic* a) {
        a->TeleporToTarget(chair);
        // The two chairs of a desk face each other: slot 4 looks down and slot 5 looks up. The
        // teleport before it puts the student exactly on the chair before the sitting pose starts.
        a->SetAi_SitDown(a->m_modelID, slot % 2 == 1 ? AiDir::Up : AiDir::Down);
        const save::LibraryRoomSave* record = PlayerDataMgr::GetLibraryRoomData(-1);
        // The reading time comes from the record at the moment of sitting down, so an upgrade
        // affects readers who sit down later; 3 seconds apply without a record.
        a->ShowLibraryCD(record ? record->nowServerTime : 3.0f);
    });
}

void LibraryRoomMgr::MoveOut(AILogic* student) {
    if (!student) return;
    LibraryRoomMgr* mgr = Instance();
    if (!mgr) return leaveCampus(student);
    mgr->LeaveLibrary(student);
}

// Leads the student back to the start of the exit road and only then runs the steps that free its
// chair. If the road or the path to it is missing, those steps run at once from where the student
// is, so the chair is not kept.
void LibraryRoomMgr::LeaveLibrary(AILogic* student) {
    student->ShowBubbleBox(E_BubbleSituation::E_Library_Complete, 1);
    student->SetAi_Walk();
    const world::PointList* out = world::RoadPathMgr::Instance()->LibraryRoomOut();
    auto leave = [this](AILogic* a) {
        services::WalkRoute(a, "LibraryMoveOut", [](AILogic* s) {
            // Index 3 goes on to the canteen and other indexes to the next classroom, so 2 leads
            // to classroom 3 and 4 leads to classroom 5.
            if (s->m_studyClassIndex == 3) return MoveToCanTing(s);
            MoveToClassRoom(s, s->m_studyClassIndex + 1);
        });
        // The chair and the place in the room have to be free before QueueOut, which refuses while
        // the room is full and whose student looks for an empty slot. This happens when the way
        // out begins, not when it ends.
        SetEmptySeatIndex(a->libraryChairSeatIndex, true);
        RemoveAiFromList(a);
        if (libraryRoomQueueLine) libraryRoomQueueLine->QueueOut();
    };
    LibraryRoomPathMgr* points = paths();
    if (!out || out->empty() || !points) return leave(student);
    const std::vector<glm::vec3> path = points->GetMoveToStandPosPathList(*student, out->front());
    if (path.empty()) return leave(student);
    // Moves the student from the chair to the first point of the path, so the walk starts on the
    // path itself.
    student->TeleporToTarget(path.front());
    student->MoveToTarget(path, leave);
}

// The canteen is tested before the walk, so a student without one does not climb the stairs for
// nothing. The two routes are chained, and the move target is set just before the canteen takes
// the student over.
void LibraryRoomMgr::MoveToCanTing(AILogic* student) {
    if (!PlayerDataMgr::GetCanTingRoomData(1, -1)) return leaveCampus(student);
    services::WalkRoute(student, "Class_4_5_Stair_Up", [](AILogic* a) {
        services::WalkRoute(a, "Class_4_To_LiveRoom", [](AILogic* s) {
            s->SetAiMoveTarget(world::AiMoveTaget::ClassRoom, 0);
            services::CanTingMgr::MoveInCanTing(1, s);
        });
    });
}

// Classrooms below 4 are entered directly, while 4 and above are reached by the stair route first.
void LibraryRoomMgr::MoveToClassRoom(AILogic* student, int buildIndex) {
    if (buildIndex < 4) return world::EnterDoor(world::Door::ClassRoom, student, buildIndex);
    services::WalkRoute(student, "Class_4_5_Stair_Up", [buildIndex](AILogic* a) {
        world::EnterDoor(world::Door::ClassRoom, a, buildIndex);
    });
}

}  // namespace living
