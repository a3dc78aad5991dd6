// The special shop: plot, model and stands, the checkout, and the chapter's routes of its students.
#include "services/SpecShopMgr.h"

#include <algorithm>

#include "core/AssetMgr.h"
#include "core/SaveMgr.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "save/PlayerDataMgr.h"
#include "services/ShopRoomGoldUIMgr.h"
#include "services/ShopRoomViewBind.h"
#include "services/ShopWalk.h"
#include "tables/TableFamilies.h"
#include "world/AILogic.h"
#include "world/LocalMgr.h"
#include "world/StudentDoors.h"
#include "world/TagType.h"
#include "world/WaitOpen.h"

namespace services {

using save::PlayerDataMgr;
using save::RoomState;
using world::AILogic;

namespace {

// The waiting marker and the shop model both hang below this one node, so building either first
// clears the other away. It is null without a LocalMgr, and both builders then return before they
// load anything.
engine::Transform* anchor() {
    world::LocalMgr* local = world::LocalMgr::Instance();
    return local ? local->GetSpecShopRoomViewParentTrans(0) : nullptr;
}

// Only child 0 goes. It is hidden and detached before Destroy, so the node no longer counts it
// when the replacement is attached right after.
void clearFirstChild(engine::Transform* node) {
    if (!node || node->childCount() == 0) return;
    engine::GameObject& child = node->GetChild(0)->gameObject();
    child.SetActive(false);
    child.transform().SetParent(nullptr, false);
    engine::Destroy(&child);
}

// The list is cleared before the lookup, so a scene without the named node gives an empty path and
// not the points of an earlier one. WalkThen treats an empty path as already walked.
void readPath(engine::Transform& root, const char* name, std::vector<glm::vec3>& out) {
    out.clear();
    if (engine::Transform* p = root.Find(name))
        for (int i = 0; i < p->childCount(); ++i) out.push_back(p->GetChild(i)->position());
}

// Point 0 of a route, or nothing when the scene lacks it.
const world::PointList* firstPointOf(std::string_view name, world::PointList& holder) {
    // The result is the holder itself, so it is not null even for a missing route; the empty list
    // then makes WalkThen run its action at once.
    holder.clear();
    if (const world::PointList* r = Route(name); r && !r->empty()) holder.push_back(r->front());
    return &holder;
}

}  // namespace

// The shop is a single record under key 1. The result is null when there is no record map or no
// shop has been added yet, so callers test it or fall back to a time of 0. It points into the
// saved data, and writes through it change the save.
save::SpecShopSave* SpecShopMgr::Record() {
    auto* specs = PlayerDataMgr::GetSpecShopRoomDataList();
    if (!specs) return nullptr;
    auto it = specs->find(1);
    return it == specs->end() ? nullptr : &it->second;
}

// ---- the checkout ----------------------------------------------------------------------------------------

void SpecShopQueueLine::StartCD(AILogic& student) {
    const save::SpecShopSave* r = SpecShopMgr::Record();
    student.ShowSpecShopingServerCD(r ? r->clerkTime : 0);
}

// Sends the student to the queue position that is next at the moment of departure. The place
// itself is taken only on arrival, by TakePlace, so several students can be on their way at once.
void SpecShopQueueLine::MoveToQueueLine(AILogic* ai) {
    SpecShopMgr* mgr = SpecShopMgr::Instance();
    if (!mgr) return ai->LeaveStranded("no special shop");
    const int place = GetTagetIndex();
    ai->SetQueueIndex(place);
    // The walk ends later, when the checkout or the manager may be gone, so the line is held
    // through a Ref and both are looked up again in the callback.
    engine::Ref<SpecShopQueueLine> self(this);
    world::PointList path = mgr->GetMoveToQueueLinePathList(ai, GetQueuePos(place));
    path.push_back(GetQueuePos(place));
    ai->SetAi_Walk();
    ai->MoveToTarget(path, [self](AILogic* a) {
        SpecShopQueueLine* line = self.get();
        SpecShopMgr* m = SpecShopMgr::Instance();
        if (!line || !m) return a->LeaveStranded("no special shop");
        // Others may have filled the line during the walk. A student who finds it full shows the
        // time-out bubble and leaves through MoveOut, which also takes it off the room's list.
        if (line->IsFull()) {
            a->ShowBubbleBox(world::E_BubbleSituation::E_SpcShop_TimeOut, 1);
            return m->MoveOut(a);
        }
        line->TakePlace(a);
    });
}

// ---- plot and model --------------------------------------------------------------------------------------

void SpecShopMgr::Init() {
    // Both statics are reset before the lookup, so a scene without the SpecShopMgr object does not
    // keep the manager or the flag of an earlier scene.
    instance_ = nullptr;
    m_isSpecShopShowInScene = false;
    engine::GameObject* root = engine::FindObject("SpecShopMgr", true);
    if (!root) return;
    SpecShopMgr* mgr = root->GetComponent<SpecShopMgr>();
    if (!mgr) mgr = root->AddComponent<SpecShopMgr>();
    instance_ = mgr;
    // The chapter, paths, stands and cashier node have to be set before the records are handled at
    // the end, because HandleOpen picks the model by chapter and places the cashier below
    // casherTransParent.
    mgr->m_chapterID = PlayerDataMgr::GetGameChaperId();
    mgr->m_isSpecShopOpen = false;
    engine::Transform& t = mgr->transform();
    if (engine::Transform* lineNode = t.Find("QueueLine")) {
        SpecShopQueueLine* line = lineNode->gameObject().GetComponent<SpecShopQueueLine>();
        if (!line) {
            line = lineNode->gameObject().AddComponent<SpecShopQueueLine>();
            // Set only on a line component created here; one already present in the scene keeps
            // its own direction.
            line->m_idleDir = world::AiDir::Right;
        }
        mgr->specShopQueueLine = line;
        line->Init();
    }
    readPath(t, "MoveInPath", mgr->MoveInPathList);
    readPath(t, "MoveOutPath", mgr->MoveOutPathList);
    mgr->stands.Init(t);
    engine::Transform* cash = t.Find("CashChecker");
    mgr->casherTransParent = cash ? &cash->gameObject() : nullptr;
    engine::Transform* area = t.Find("AreaCheck");
    mgr->areaCheckTrans = area ? &area->gameObject() : nullptr;
    if (auto* specs = PlayerDataMgr::GetSpecShopRoomDataList())
        for (auto& [key, r] : *specs) {
            // A record that waits for opening also counts as shown in the scene; m_isSpecShopOpen
            // is what tells whether students may enter.
            mgr->HandleRoomState(r);
            m_isSpecShopShowInScene = true;
        }
}

// Rebuilds the plot from the saved state: a marker for WaitOpen, the full shop for Open. Any other
// state leaves the plot as it is.
void SpecShopMgr::HandleRoomState(save::SpecShopSave& r) {
    if (r.roomState == RoomState::WaitOpen)
        HandleWaitOpen();
    else if (r.roomState == RoomState::Open)
        HandleOpen(r);
}

void SpecShopMgr::HandleWaitOpen() {
    engine::Transform* node = anchor();
    if (!node) return;
    clearFirstChild(node);
    engine::Transform* marker = core::AssetMgr::Instance().LoadGameobj("WaitOpen");
    if (!marker) return;
    marker->SetParent(node, false);
    marker->SetLocalPosition(glm::vec3(0));
    auto* wait = marker->gameObject().GetComponent<world::WaitOpen>();
    if (!wait) wait = marker->gameObject().AddComponent<world::WaitOpen>();
    wait->InitWaitOpen(world::TagType::SpecShopRoom, 1, 1);
    core::AssetMgr::Instance().UnloadAsset("waitopen", false, false);
}

// Builds the opened shop in place of whatever stood on the plot. A missing node or model returns
// early, before m_isSpecShopOpen is set, so after Init MoveIn goes on turning students away.
void SpecShopMgr::HandleOpen(save::SpecShopSave& r) {
    core::AssetMgr& assets = core::AssetMgr::Instance();
    engine::Transform* node = anchor();
    if (!node) return;
    clearFirstChild(node);
    // Chapter 3 has its own model and every other chapter uses the A model. The unload below
    // repeats the same test, so a new variant must be added in both places.
    const char* name = m_chapterID == 3 ? "qijudian_B" : "qijudian_A";
    engine::Transform* model = assets.LoadGameobj(name);
    assets.UnloadAsset(m_chapterID == 3 ? "qijudian_b" : "qijudian_a", false, false);
    if (!model) return;
    model->SetParent(node, false);
    model->SetLocalPosition(glm::vec3(0));
    model->gameObject().SetActive(true);
    // AddStandPos adds to m_maxAiCount, so stands and count are reset together before the view is
    // initialised; otherwise a rebuild would add the new capacity on top of the old.
    stands.Clear();
    m_maxAiCount = 0;
    auto* view = model->gameObject().GetComponent<SpecShopRoomViewBind>();
    if (!view) view = model->gameObject().AddComponent<SpecShopRoomViewBind>();
    m_specShopRoomViewBind = view;
    view->Init(1, r);
    if (engine::Transform* cashier = assets.LoadGameobj("ShopRoomCasher")) {
        assets.UnloadAsset("shoproomcasher", false, false);
        // Without a CashChecker node the cashier stands at the shop's own node.
        engine::GameObject* at = casherTransParent.get();
        cashier->SetParent(at ? &at->transform() : node, false);
        cashier->SetLocalPosition(glm::vec3(0));
        cashier->SetLocalScale(glm::vec3(1));
    }
    ShopRoomGoldUIMgr::OnInit(ShopIndexKey::Ty_SpecShop, 1, ShopType::Ty_SpecShop);
    m_isSpecShopOpen = true;
}

// An existing record is left alone, so a repeated call cannot reset the shop's progress.
void SpecShopMgr::AddSpecShopRoom() {
    auto* specs = PlayerDataMgr::GetSpecShopRoomDataList();
    if (!specs || specs->contains(1)) return;
    // A new record holds the first goods of the table at level 1 and earns that row's income.
    save::SpecShopSave r;
    const int c = PlayerDataMgr::GetGameChaperId();
    if (const auto* row = SpecShops_DataBase::GetPropertyByIndex(0, c); row && row->PropsId && !row->PropsId->empty())
        r.propDic[row->PropsId->front()] = save::ShopPropsSave(row->PropsId->front());
    if (const auto* goods = SpecShopPropsData_DataBase::GetPropertyByIndex(0, c)) r.ShopIncome_new = goods->Income;
    // The general setup runs first and the starting values are written after it, so level 1,
    // WaitOpen and one seat hold whatever InitShopRoomData stores there.
    r.InitShopRoomData(1);
    r.level = 1;
    r.roomState = RoomState::WaitOpen;
    r.unlockSeatCount = 1;
    (*specs)[1] = r;
}

// The plot appears with one particular classroom per chapter: building 4 in chapter 2, building 6
// in chapter 3. Building 4 in chapter 3, for example, returns here without effect.
void SpecShopMgr::CheckUnlockSpecShopRoom(int classRoomBuildIndex) {
    const int c = PlayerDataMgr::GetGameChaperId();
    if (!((c == 2 && classRoomBuildIndex == 4) || (c == 3 && classRoomBuildIndex == 6))) return;
    SpecShopMgr* mgr = Instance();
    if (!mgr) return;
    mgr->AddSpecShopRoom();
    mgr->HandleWaitOpen();
    m_isSpecShopShowInScene = true;
}

void SpecShopMgr::UnlockSpecShopRoom() {
    if (const auto* row = SpecShops_DataBase::GetPropertyByIndex(0, PlayerDataMgr::GetGameChaperId()))
        PlayerDataMgr::SetSchoolStar(row->BuildAddStar, -1);
    save::SpecShopSave* r = Record();
    if (!r) return;
    // The state changes before the model is built and the save comes last, so the stored record is
    // already Open. Without a manager the shop is still saved as open, and Init builds it from the
    // record.
    r->roomState = RoomState::Open;
    if (SpecShopMgr* mgr = Instance()) mgr->HandleOpen(*r);
    if (core::SaveMgr* saves = core::SaveMgr::Instance()) saves->SaveGameDataInTime();
}

void SpecShopMgr::ShowSceneProp(const ui::UpgradeEff& eff) {
    SpecShopMgr* mgr = Instance();
    SpecShopRoomViewBind* view = mgr ? mgr->m_specShopRoomViewBind.get() : nullptr;
    if (!view) return;
    // The old level is excluded and the new one included: going from 2 to 5 unlocks 3, 4 and 5 in
    // turn, so levels jumped over still get their items. Equal levels unlock nothing.
    for (int level = eff.oldLevel + 1; level <= eff.newLevel; ++level) view->UnLockItem(level);
}

void SpecShopMgr::AddStandPos(int goods, int level) {
    // The room's capacity grows by whatever the stands report for this goods level. The last
    // argument is true for goods 1 to 10 inclusive, so goods 11 passes false.
    m_maxAiCount += stands.Add(goods, level, goods >= 1 && goods <= 10);
}

// ---- visits ----------------------------------------------------------------------------------------------

void SpecShopMgr::AddAiToList(AILogic* ai) {
    // A student is listed at most once, and the count is taken from the list's size, so adding the
    // same student twice does not use up two places.
    if (std::find(inRoomAiList.begin(), inRoomAiList.end(), ai) == inRoomAiList.end()) inRoomAiList.push_back(ai);
    m_curAiCount = static_cast<int>(inRoomAiList.size());
}

void SpecShopMgr::RemoveAiFromList(AILogic* ai) {
    // Erasing a student who is not listed changes nothing, so the ways out can call this without
    // checking first.
    std::erase(inRoomAiList, ai);
    m_curAiCount = static_cast<int>(inRoomAiList.size());
}

// Walks the student to the AreaCheck point and decides there whether it may enter. The shop may
// open, fill up or empty during the walk, so the test is made on arrival, with the manager fetched
// again.
void SpecShopMgr::MoveIn(AILogic* ai) {
    SpecShopMgr* mgr = Instance();
    if (!ai) return;
    if (!mgr) return ai->MoveToDestroyPos_1();
    auto arrive = [](AILogic* a) {
        SpecShopMgr* m = Instance();
        if (!m) return a->LeaveStranded("no special shop");
        if (m->m_isSpecShopOpen && !m->IsRoomFull()) {
            // The student is listed at the door, before it walks in, so those still on their way
            // inside already take up room.
            m->AddAiToList(a);
            world::PointList first;
            if (!m->MoveInPathList.empty()) first.push_back(m->MoveInPathList.front());
            return WalkThen(a, &first, [](AILogic* b) {
                const save::SpecShopSave* r = Record();
                b->ShowSpecShopingCD(r ? r->serviceTime : 0);
            });
        }
        a->ShowBubbleBox(m->m_isSpecShopOpen ? world::E_BubbleSituation::E_SpcShop_Full
                                             : world::E_BubbleSituation::E_SpcShop_Lock,
                         -1);
        if (m->m_chapterID == 3)
            m->HandFull_Chapter3(a);
        else
            m->HandFull_Chapter2(a);
    };
    ai->SetAi_Walk();
    // Without an AreaCheck node the decision is made on the spot.
    if (engine::GameObject* check = mgr->areaCheckTrans.get())
        ai->MoveToTarget(check->transform().position(), arrive);
    else
        arrive(ai);
}

// The way on for a student turned away, whether the shop is full or still locked. It passes
// classroom 4 first; with a bag it goes on to its live room, without one it leaves from that
// classroom.
void SpecShopMgr::HandFull_Chapter2(AILogic* ai) {
    WalkThen(ai, "ShopRoom_To_ClassRoom_4", [](AILogic* a) {
        if (a->GetHaveLiveRoomBag())
            return WalkThen(a, "Class_4_To_LiveRoom", [](AILogic* b) {
                world::EnterDoor(world::Door::TakeBag, b, b->GetTargetLiveRoomID());
            });
        a->MoveBackToDestroyPosFromClass(a, 4);
    });
}

// The chapter 3 counterpart walks to the first point of the exit route and splits there. A bag
// leads over two further routes to the live room door; otherwise the student goes past classrooms
// 1 to 4 and leaves.
void SpecShopMgr::HandFull_Chapter3(AILogic* ai) {
    world::PointList first;
    firstPointOf("Shop-Out", first);
    WalkThen(ai, &first, [](AILogic* a) {
        if (a->GetHaveLiveRoomBag())
            return WalkThen(a, "ShopToClass-5-8", [](AILogic* b) {
                WalkThen(b, "Live-CanTing-MoveIn", [](AILogic* c) {
                    world::EnterDoor(world::Door::TakeBag, c, c->GetTargetLiveRoomID());
                });
            });
        WalkThen(a, "ShopToClass-1-4", [](AILogic* b) { b->MoveBackToDestroyPosFromClass(b, 4); });
    });
}

void SpecShopMgr::MoveOut(AILogic* ai) {
    // Taken off the list before the walk, so the place is free for the next student while this one
    // is still on its way out.
    RemoveAiFromList(ai);
    WalkThen(ai, &MoveOutPathList, [](AILogic* a) {
        SpecShopMgr* m = Instance();
        if (!m) return a->LeaveStranded("no special shop");
        if (m->m_chapterID == 3)
            m->MoveOut_Chapter_3(a);
        else
            m->MoveOut_Chapter_2(a);
    });
}

void SpecShopMgr::MoveToQueueLine(AILogic* ai) {
    SpecShopMgr* mgr = Instance();
    SpecShopQueueLine* line = mgr ? mgr->specShopQueueLine.get() : nullptr;
    if (!line) return ai->LeaveStranded("a special shop without its checkout");
    line->MoveToQueueLine(ai);
}

void SpecShopMgr::CdFinishThenMoveOut(AILogic* ai) {
    SpecShopMgr* mgr = Instance();
    if (!mgr) return ai->LeaveStranded("no special shop");
    ai->ShowBubbleBox(world::E_BubbleSituation::E_SpcShop_Complete, -1);
    mgr->RemoveAiFromList(ai);
    if (SpecShopQueueLine* line = mgr->specShopQueueLine.get()) {
        // The student leaves the queue before the line is told to move the next one in, so its
        // place is already free when the others advance. The coroutine is started only on an
        // active line.
        line->ReMoveAiToQueue(*ai);
        if (line->isActiveAndEnabled()) line->StartCoroutine(line->LateMoveInNext(0));
    }
    WalkThen(ai, &mgr->MoveOutPathList, [](AILogic* a) {
        SpecShopMgr* m = Instance();
        if (!m) return a->LeaveStranded("no special shop");
        if (m->m_chapterID == 3)
            m->CdFinishThenMoveOut_Chapter_3(a);
        else
            m->CdFinishThenMoveOut_Chapter_2(a);
    });
}

// Step 0 leads to a classroom, steps 1 to 3 lead back to the training ground with the step passed
// along as the door's number.
void SpecShopMgr::CdFinishThenMoveOut_Chapter_2(AILogic* ai) {
    switch (ai->traingStep) {
        case 0:
            return WalkThen(ai, "ShopRoom_To_ClassRoom_4", [](AILogic* a) {
                const int index = a->GetStudyedClassRoomIndex();
                // Classroom 3 is reached by an extra stretch down the stairs. Index 3 walks
                // Class_4_5_Stair_Down before its door, while index 2 enters its door straight
                // from the end of the first route.
                if (index == 3)
                    return WalkThen(a, "Class_4_5_Stair_Down",
                                    [](AILogic* b) { world::EnterDoor(world::Door::ClassRoom, b, 3); });
                world::EnterDoor(world::Door::ClassRoom, a, index);
            });
        case 1:
        case 2:
        case 3:
            return world::EnterDoor(world::Door::BackToTraining, ai, ai->traingStep);
        default:
            // A step outside the training ground's has no way on: the student leaves and frees its bed.
            return ai->LeaveStranded("a training step outside 0 to 3");
    }
}

void SpecShopMgr::CdFinishThenMoveOut_Chapter_3(AILogic* ai) {
    world::PointList first;
    firstPointOf("Shop-Out", first);
    WalkThen(ai, &first, [](AILogic* a) {
        int id = 0;
        // A student not yet bound for the exit is marked for it here and then sent to its
        // classroom. If it comes through the shop again, it takes the leaving branch below.
        if (a->GetAiMoveTarget(id) != world::AiMoveTaget::Despwan) {
            a->SetAiMoveTarget(world::AiMoveTaget::Despwan, 0);
            return WalkThen(a, "ShopToClass-5-8", [](AILogic* b) {
                world::EnterDoor(world::Door::ClassRoom, b, b->GetStudyedClassRoomIndex());
            });
        }
        if (a->GetHaveLiveRoomBag()) return a->LeaveStranded("a leaving student with a bag");
        // A leaving student may still stop at the auto-sell. If the road manager is gone when it
        // gets there, it heads for the exit instead.
        if (a->MoveToAutoSell())
            return WalkThen(a, "Live-AuotSell-Right", [](AILogic* b) {
                if (world::RoadPathMgr* roads = world::RoadPathMgr::Instance())
                    return b->MoveToTarget(roads->GetAutoSellStandPos(), [](AILogic* c) { c->OnStandAutoSell(); });
                b->MoveToDestroyPos_2();
            });
        WalkThen(a, "ShopToClass-1-4", [](AILogic* b) { b->MoveToDestroyPos_2(); });
    });
}

// ---- stands ----------------------------------------------------------------------------------------------

int SpecShopMgr::GetStandPosCount() {
    return Instance() ? Instance()->stands.GetStandPosCount() : 0;
}

// Without a manager both the result and index are -1, so a caller must test for that before using
// them as a seat.
int SpecShopMgr::GetRandomSeat(const std::vector<int>& visited, int& index) {
    if (!Instance()) {
        index = -1;
        return -1;
    }
    return Instance()->stands.GetRandomSeat(visited, index);
}

std::vector<glm::vec3> SpecShopMgr::GetMoveToStandPosPathList(AILogic* ai, glm::vec3& standPos) {
    if (!Instance()) {
        standPos = glm::vec3(0);
        return {};
    }
    return Instance()->stands.GetMoveToStandPosPathList(ai, standPos);
}

bool SpecShopMgr::IsSeatEmpty(int key, int index) {
    // Without a manager no seat counts as empty, so a student is not sent to one.
    return Instance() && Instance()->stands.IsSeatEmpty(key, index);
}

void SpecShopMgr::SetEmptySeat(int key, int index, bool free) {
    if (Instance()) Instance()->stands.SetEmptySeat(key, index, free);
}

world::AiDir SpecShopMgr::GetAiStandDir(int key, int index) {
    return Instance() ? Instance()->stands.GetAiStandDir(key, index) : world::AiDir::Up;
}

// The path starts from where the student stands now. MoveToQueueLine appends the queue position
// itself as the last point.
std::vector<glm::vec3> SpecShopMgr::GetMoveToQueueLinePathList(AILogic* ai, const glm::vec3& target) const {
    return stands.PathTo(ai->transform().position(), target);
}

}  // namespace services
