// The training ground: its opening, the three exams, the lines, the retry through the special shop, the
// reward of a promotion, the model and its desks, and the record's derived values.
#include "living/TrainingMgr.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/AssetMgr.h"
#include "core/GlobeFunction.h"
#include "core/Random.h"
#include "core/Saturating.h"
#include "core/SchoolRates.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Value.h"
#include "engine/time/Time.h"
#include "living/LiveRoomMgr.h"
#include "living/PromoteMgr.h"
#include "save/PlayerDataMgr.h"
#include "services/ServiceWalks.h"
#include "services/SpecShopMgr.h"
#include "tables/APPConst.h"
#include "tables/TableFamilies.h"
#include "ui/EffectMgr.h"
#include "ui/UpgradeEff.h"
#include "world/AILogic.h"
#include "world/BlockMgr.h"
#include "world/LocalMgr.h"
#include "world/RoadPathMgr.h"

namespace living {

using save::BigInteger;
using save::PlayerDataMgr;
using world::AiDir;
using world::AILogic;
using world::E_BubbleSituation;

namespace {

// Row 0 is the one row these rules read; the chapter picks the table. A null result leaves the
// caller's saved values as they were.
const AdcancerUpMsg_PropertyBase* upRow(int chapter = -1) {
    return AdcancerUpMsg_DataBase::GetPropertyByIndex(0, chapter);
}

// Keeps the children's order, so the child index under Step_1_StandPos or Step_3_StandPos is the
// desk or circle number. A missing node gives an empty list, which walk() treats as already
// arrived.
TrainingMgr::PointList childPositions(const engine::Transform* t) {
    TrainingMgr::PointList out;
    if (!t) return out;
    for (int i = 0; i < t->childCount(); ++i) out.push_back(t->GetChild(i)->position());
    return out;
}

// With an empty list the follow-up runs at once, before walk() returns; otherwise it runs after
// the move. Code placed after a walk() call must therefore work in either order.
void walk(AILogic* ai, const TrainingMgr::PointList& list, world::AiAction then) {
    ai->SetAi_Walk();
    if (list.empty()) return then(ai);
    ai->MoveToTarget(list, std::move(then));
}

// Takes place `place` of a step (a desk of step 1, a circle of step 3) for the student and walks it there.
template <std::size_t N>
void walkToPlace(AILogic* student, std::array<bool, N>& free, const TrainingMgr::PointList& stands, int place,
                 world::AiAction arrived) {
    // Remembers the place on the student; the finish handlers read it back to free the same desk
    // or circle.
    student->traingSeatIndex = place;
    // The place is taken when the student sets off, not when it arrives, so another student sent
    // meanwhile picks a different one. The caller must have checked the index against both the
    // flags and the stand points.
    free[static_cast<std::size_t>(place)] = false;
    student->SetAi_Walk();
    student->MoveToTarget(stands[static_cast<std::size_t>(place)], std::move(arrived));
}

// The circle's roll is the promotion stations' chapter-2 roll, the circle standing for the station.
bool defaultPromoteRoll(int circle, int modelID, int& succeedId) {
    return PromoteMgr::GetPromoteIsSucceed(circle, modelID, false, succeedId);
}

}  // namespace

// ---- the record's derived values
// ----------------------------------------------------------------------------

void ComputeCurseExamTime(save::TrainingSave& save, int chapter) {
    // Scales the three exam times by one factor. With ReduceTime 0.05 and TimeLevel 4 the factor
    // is 0.8, so a base time of 6 becomes 4.8.
    const AdcancerUpMsg_PropertyBase* row = upRow(chapter);
    if (!row) return;
    const float f = 1 - row->ReduceTime * static_cast<float>(save.TimeLevel);
    auto round1 = [](float v) { return static_cast<float>(core::RoundHalfEven(v, 1)); };
    save.CurseExamTime = round1(f * static_cast<float>(row->magicExamBasETime));
    save.FlighitExamTime = round1(f * static_cast<float>(row->FlyExamBaseTime));
    save.AdmissionRateTime = round1(f * static_cast<float>(row->AdcancerBaseTime));
}

// The fee grows linearly: level 1 pays BaseFee, and each level above adds FeeUp. With BaseFee 100
// and FeeUp 20, level 3 gives 100 + 20 * 2 = 140.
void ComputeInComeCount(save::TrainingSave& save) {
    if (const AdcancerUpMsg_PropertyBase* row = upRow())
        save.IncomeCount_new =
            BigInteger(row->BaseFee) + BigInteger(row->FeeUp) * core::SubSat(save.IncomeLevel, 1);
}

// Uses the chapter 2 row whatever chapter is being played. The base grows per income level, then
// the fruit bonus is added as a percentage.
void ComputeExpAward(save::TrainingSave& save) {
    const AdcancerUpMsg_PropertyBase* row = upRow(2);
    if (!row) return;
    const save::AllFruitSkillBonusCount* bonus = PlayerDataMgr::GetSkillBonusCount();
    const float prob = bonus ? bonus->MagicianExpProb : 0;
    const int base =
        core::AddSat(row->BaseExp, core::MulSat(row->ExpUpRote, core::SubSat(save.IncomeLevel, 1)));
    // The cast drops the fraction. With BaseExp 11, ExpUpRote 5 and level 3 the base is 21; a
    // bonus of 25 makes 26.25, stored as 26.
    save.ExpAward = static_cast<std::int32_t>((prob * 0.01f + 1) * static_cast<float>(base));
}

void RegisterTrainingRules() {
    save::PlayerDataHooks& hooks = PlayerDataMgr::Hooks();
    // The lambda is needed because this function takes a second, defaulted chapter argument, which
    // a plain function pointer could not fill in.
    hooks.TrainingComputeCurseExamTime = [](save::TrainingSave& s) { ComputeCurseExamTime(s); };
    hooks.TrainingComputeInComeCount = &ComputeInComeCount;
    hooks.TrainingComputeExpAward = &ComputeExpAward;
    // A roll that is already installed is kept, so this may run before or after another one is
    // set.
    if (!TrainingMgr::promoteRoll) TrainingMgr::promoteRoll = &defaultPromoteRoll;
}

// ---- lines and the model
// ---------------------------------------------------------------------------------------

void TrainingQueueLine::ReadFields(const engine::Value& fields) {
    QueueLineBase::ReadFields(fields);
    step = fields.GetInt("step", step);
}

void TrainingQueueLine::Update() {
    CheckAiTimeOut(static_cast<float>(engine::Time::deltaTime()));
}

// A student that waited too long goes home without being sent to the special shop, and its
// trainged flag is not changed. The step stored on the student decides which way out it takes.
void TrainingQueueLine::OnAiTimeOut(AILogic& student) {
    if (student.traingStep == 3)
        return walk(&student, TrainingMgr::Instance()->Step_3_WaitTimeOutPathList,
                    [](AILogic* a) { TrainingMgr::OnStep_3_Fail(a); });
    if (student.traingStep == 1) TrainingMgr::Step_1_Fail(&student);
}

// Sends the head of the line to a desk or circle. It checks neither capacity nor free places
// itself, so callers free or add a place first. An empty line or a step other than 1 and 3 does
// nothing.
void TrainingQueueLine::QueueOut(int s) {
    TrainingMgr* mgr = TrainingMgr::Instance();
    if ((s != 1 && s != 3) || inQueueAiList.empty() || !mgr) return;
    AILogic* head = inQueueAiList.front();
    head->SetIsInQueuePos(false);
    // The head may still be walking to its queue position; its queue state and pending actions are
    // dropped before it gets its new walk.
    head->ClearAllAiActions();
    ReMoveAiToQueue(*head);
    if (s == 1)
        mgr->MoveToTrain_Step_1(head);
    else
        mgr->MoveToTrain_Step_3(head);
    // The rest of the line moves up in a coroutine, which is started only while the line is
    // active.
    if (isActiveAndEnabled()) StartCoroutine(LateMoveInNext(0));
}

void TraningRoomViewBind::InitRoomLevUpPart() {
    // Emptied first so that a repeated call does not list the same parts twice. ShowRoomPaty shows
    // what is collected here, so this has to run before it.
    roomPartArray.clear();
    if (engine::Transform* parts = transform().Find("RoomPart"))
        for (int i = 0; i < parts->childCount(); ++i)
            roomPartArray.emplace_back(&parts->GetChild(i)->gameObject());
}

void TraningRoomViewBind::ShowRoomPaty() {
    for (auto& part : roomPartArray)
        if (engine::GameObject* o = part.get()) o->SetActive(true);
}

// ---- opening and scene start
// -----------------------------------------------------------------------------------

void TrainingMgr::Init() {
    // Reads the scene's points into lists before HandleOpen runs, because building the desks needs
    // Step_1_TraningPosArry.
    const engine::Transform& t = transform();
    if (engine::Transform* l = t.Find("Step_1_QueueLine"))
        Step_1_QueueLine = l->gameObject().GetComponent<TrainingQueueLine>();
    if (engine::Transform* l = t.Find("Step_3_QueueLine"))
        Step_3_QueueLine = l->gameObject().GetComponent<TrainingQueueLine>();
    if (Step_1_QueueLine) Step_1_QueueLine->Init();
    if (Step_3_QueueLine) Step_3_QueueLine->Init();
    auto pos = [&](const char* name) {
        const engine::Transform* p = t.Find(name);
        // A missing point falls back to the manager's own position, so students still have
        // somewhere to walk.
        return p ? p->position() : t.position();
    };
    Step_1_CheckAC = pos("Step_1_CheckAC");
    Step_3_CheckAC = pos("Step_3_CheckAC");
    Step_2_FailPos = pos("Step_2_FailPos");
    Step_1_TraningPosArry = childPositions(t.Find("Step_1_BuildPos"));
    Step_1_TraningStandPosArry = childPositions(t.Find("Step_1_StandPos"));
    Step_3_TraningStandPosArry = childPositions(t.Find("Step_3_StandPos"));
    Step_3_WaitTimeOutPathList = childPositions(t.Find("Step_3_WaitTimeOutPath"));
    Step_1_To_Step_2_PathList = childPositions(t.Find("Step_1_To_Step_2_Path"));
    ReTrainStep_1_PathList = childPositions(t.Find("ReTrain_Step_1"));
    ReTrainStep_2_PathList = childPositions(t.Find("ReTrain_Step_2"));
    Step_2_SwimPathList = childPositions(t.Find("Step_2_SwimPath"));
    OutPath_Step_1_List = childPositions(t.Find("MoveOutPath/OutPath_Step_1"));
    Step_1_FailPathList = childPositions(t.Find("Step_1_FailPath"));
    OutPath_Step_3_List = childPositions(t.Find("MoveOutPath/OutPath_Step_3"));
    TrainIn_1_PathList = childPositions(t.Find("Train_InPath"));
    TrainOut_1_PathList = childPositions(t.Find("Train_OutPath"));
    // A desk is usable only with a stand point, so the smaller of the two numbers is the limit. It
    // also caps the saved desk count below.
    const int desks = std::min<int>(kMaxDesks, static_cast<int>(Step_1_TraningStandPosArry.size()));
    if (desks < kMaxDesks)
        engine::log::Error("TrainingMgr: {} desk stand points, {} desks need them", desks, kMaxDesks);
    Step_1_AiLogicList.clear();
    Step_3_AiLogicList.clear();
    deskSigns.clear();
    deskCasts.clear();
    Step_1_MaxTrainingAiCount = 0;
    if (save::TrainingSave* record = PlayerDataMgr::GetTrainRoomData(-1)) {
        // An already opened ground is rebuilt from its record here; CheckUnlock handles the first
        // opening.
        if (record->roomState == save::RoomState::Open) HandleOpen(*record);
        Step_1_MaxTrainingAiCount = std::clamp(record->unlockSitCount, 0, desks);
    }
    // Occupancy is not restored from the record: every desk and circle starts free, matching the
    // student lists emptied above.
    step_1_emptySeatArray.fill(true);
    step_3_emptySeatArray.fill(true);
}

// Opens the ground in chapter 2 at the moment the classroom count is exactly 5; other counts
// return without touching the record.
void TrainingMgr::CheckUnlock(int classRoomCount) {
    if (PlayerDataMgr::GetGameChaperId() != 2 || classRoomCount != 5) return;
    save::Dict<std::int32_t, save::TrainingSave>* rooms = PlayerDataMgr::GetTraningRoomDataList(-1);
    if (!rooms) return;
    save::TrainingSave record;
    if (const auto* adv = Advancer_DataBase::GetPropertyByIndex(0, -1); adv && adv->CanAdvancerMagcian)
        for (int id : *adv->CanAdvancerMagcian) record.AdmissionMagicianList.push_back(id);
    // The derived values are filled in before the record is stored, so the exam times, fee and
    // experience are ready for the first student.
    ComputeCurseExamTime(record);
    ComputeInComeCount(record);
    ComputeExpAward(record);
    record.roomState = save::RoomState::Open;
    record.level = 1;
    record.unlockSitCount = 1;
    (*rooms)[1] = record;
    // The record is stored even when no manager exists; a later Init then finds the Open state and
    // builds the model. With a manager, HandleOpen gets the stored entry rather than the local
    // copy.
    if (TrainingMgr* mgr = Instance()) {
        mgr->Step_1_MaxTrainingAiCount = 1;
        mgr->HandleOpen(rooms->at(1));
    }
}

void TrainingMgr::HandleOpen(save::TrainingSave& record) {
    world::LocalMgr* local = world::LocalMgr::Instance();
    engine::Transform* node = local ? local->GetSpecTrainRoomViewParentTrans(0) : nullptr;
    if (!node) return;
    // Whatever stands first under the node is removed, so the new model takes its place instead of
    // overlapping it.
    if (engine::Transform* old = node->GetChild(0)) engine::Destroy(&old->gameObject());
    core::AssetMgr& assets = core::AssetMgr::Instance();
    engine::Transform* model = assets.LoadGameobj("xunlianchang_A");
    if (!model) return;
    model->SetParent(node, false);
    model->SetLocalPosition(glm::vec3(0));
    model->gameObject().SetActive(true);
    assets.UnloadAsset("xunlianchang_A", false, false);
    TraningRoomViewBind* bind = model->gameObject().GetComponent<TraningRoomViewBind>();
    // The model may come without the component, so it is added when absent; the part collection
    // below relies on it.
    if (!bind) bind = model->gameObject().AddComponent<TraningRoomViewBind>();
    m_traningRoomViewBind = bind;
    // The desk lists are indexed by desk number, so they restart from empty before desk 0 is
    // built.
    deskSigns.clear();
    deskCasts.clear();
    for (int i = 0; i < std::min(record.unlockSitCount, kMaxDesks); ++i) InstancStep_1_Chair(i);
    bind->InitRoomLevUpPart();
    bind->ShowRoomPaty();
    LoadStep_3_FaZhenEffect();
    if (world::BlockMgr* blocks = world::BlockMgr::Instance()) blocks->CheckZhouBian_Chapter_2();
}

// Builds one desk with its two result signs and casting sparks. Desks are to be built in rising
// order, since the new entries go to the end of deskSigns and deskCasts.
void TrainingMgr::InstancStep_1_Chair(int desk) {
    if (desk < 0 || desk >= static_cast<int>(Step_1_TraningPosArry.size())) {
        engine::log::Error("TrainingMgr: desk {} has no place in the scene", desk);
        return;
    }
    engine::Transform* model = core::AssetMgr::Instance().LoadGameobj("xunlianchang_A_desk_1");
    if (!model) return;
    model->SetParent(&transform(), false);
    model->SetPosition(Step_1_TraningPosArry[static_cast<std::size_t>(desk)]);
    // Child 1 is the sign for a pass and child 2 the sign for a fail. Both start hidden and
    // ShowStep_1_Aim shows one of them; a model lacking either simply shows nothing.
    engine::GameObject* pass = model->GetChild(1) ? &model->GetChild(1)->gameObject() : nullptr;
    engine::GameObject* fail = model->GetChild(2) ? &model->GetChild(2)->gameObject() : nullptr;
    if (pass) pass->SetActive(false);
    if (fail) fail->SetActive(false);
    deskSigns.emplace_back(pass, fail);
    engine::ParticleSystem* cast = nullptr;
    core::AssetMgr& assets = core::AssetMgr::Instance();
    if (engine::Transform* effect = assets.LoadGameobj("Training_Step_1_Eff_Chapter_2")) {
        effect->SetParent(model, false);
        // Placed last so that the sign children keep their indices 1 and 2.
        effect->SetAsLastSibling();
        effect->SetLocalPosition(glm::vec3(-0.1f, 0.658f, -0.05f));
        effect->gameObject().SetActive(true);
        if (engine::Transform* first = effect->GetChild(0))
            cast = first->gameObject().GetComponent<engine::ParticleSystem>();
        if (cast) cast->Stop(true, true);
        assets.UnloadAsset("Training_Step_1_Eff_Chapter_2", false, false);
    }
    // Added even when the sparks did not load: the null entry keeps this list in step with
    // deskSigns.
    deskCasts.emplace_back(cast);
}

// Brings the ground to a new desk count. Going from 2 to 4 builds desks 2 and 3, raises the
// capacity, then calls the queue twice, once per added desk. A count that is not higher builds
// nothing new for desks already standing and calls nobody.
void TrainingMgr::UpServerTime(int desks) {
    const int bound = std::min<int>(kMaxDesks, static_cast<int>(Step_1_TraningStandPosArry.size()));
    if (desks > bound) engine::log::Error("TrainingMgr: {} desks, the ground holds {}", desks, bound);
    desks = std::clamp(desks, 0, bound);
    for (int i = static_cast<int>(deskSigns.size()); i < desks; ++i) InstancStep_1_Chair(i);
    const int old = Step_1_MaxTrainingAiCount;
    // Raised before students are released, so one arriving from now on is measured against the new
    // capacity.
    Step_1_MaxTrainingAiCount = desks;
    for (int i = old; i < desks; ++i)
        if (Step_1_QueueLine) Step_1_QueueLine->QueueOut(1);
}

// The effect argument is unused; the desk count comes from the record. Calling it again with an
// unchanged count releases nobody from the line.
void TrainingMgr::ShowSceneProp(const ui::UpgradeEff&) {
    TrainingMgr* mgr = Instance();
    const save::TrainingSave* record = PlayerDataMgr::GetTrainRoomData(-1);
    if (mgr && record) mgr->UpServerTime(record->unlockSitCount);
}

engine::Routine TrainingMgr::ShowStep_1_Aim(int desk, bool success) {
    if (desk < 0 || desk >= static_cast<int>(deskSigns.size())) co_return;
    // Holds its own reference to the sign instead of pointing into deskSigns, because that list
    // can be cleared or grow during the wait. The sign is tested again afterwards.
    engine::Ref<engine::GameObject> sign = success ? deskSigns[static_cast<std::size_t>(desk)].first
                                                   : deskSigns[static_cast<std::size_t>(desk)].second;
    if (sign) sign->SetActive(true);
    co_await engine::WaitForSeconds(1);
    if (sign) sign->SetActive(false);
}

// ---- places and lists
// ------------------------------------------------------------------------------------------

int TrainingMgr::GetEmpeySeatIndex_Step_1() const {
    for (int i = 0; i < kMaxDesks; ++i)
        if (step_1_emptySeatArray[static_cast<std::size_t>(i)]) return i;
    engine::log::Error("没有空位");
    return -1;
}

int TrainingMgr::GetEmpeySeatIndex_Step_3() const {
    for (int i = 0; i < kCircles; ++i)
        if (step_3_emptySeatArray[static_cast<std::size_t>(i)]) return i;
    engine::log::Error("没有空位");
    return -1;
}

void TrainingMgr::AddAiToList(AILogic* student, int step) {
    auto& list = step == 1 ? Step_1_AiLogicList : Step_3_AiLogicList;
    // Duplicates are refused because Arrive uses the list's size as the number of places in use. A
    // step other than 1 means the list of step 3.
    if (std::find(list.begin(), list.end(), student) == list.end()) list.push_back(student);
}

void TrainingMgr::RemoveAiToList(AILogic* student, int step) {
    std::erase(step == 1 ? Step_1_AiLogicList : Step_3_AiLogicList, student);
}

// ---- the student's road
// -----------------------------------------------------------------------------------------

void TrainingMgr::MoveIn(AILogic* student, int step) {
    TrainingMgr* mgr = Instance();
    if (!student || !mgr) return;
    switch (step) {
        case 1:
            return walk(student, mgr->TrainIn_1_PathList, [](AILogic* a) { MoveToStep_1(a); });
        case 2:
            return mgr->MoveToStep_2(student);
        case 3:
            return mgr->MoveToStep_3(student);
        default:
            return;
    }
}

void TrainingMgr::MoveToStep_1(AILogic* student) {
    TrainingMgr* mgr = Instance();
    if (!student || !mgr) return;
    // Set before the walk because the queue's timeout handler reads it to choose the way out;
    // MoveToStep_2 and MoveToStep_3 do the same.
    student->traingStep = 1;
    student->SetAi_Walk();
    student->MoveToTarget(mgr->Step_1_CheckAC, [mgr](AILogic* a) { mgr->Arrive(a, 1); });
}

// Decides at the check point of step 1 or 3 between a free place, the waiting line and leaving. A
// step other than 1 is handled as step 3.
void TrainingMgr::Arrive(AILogic* student, int step) {
    const bool first = step == 1;
    TrainingQueueLine* line = (first ? Step_1_QueueLine : Step_3_QueueLine).get();
    const int inside = static_cast<int>((first ? Step_1_AiLogicList : Step_3_AiLogicList).size());
    const int capacity = first ? Step_1_MaxTrainingAiCount : Step_3_MaxTraingingAiCount;
    // A newcomer may not overtake those waiting: with 2 of 3 desks in use and one student in line,
    // it joins the line even though a desk is free. A missing line counts as empty here.
    const bool lineEmpty = !line || line->GetQueueCount() == 0;
    if (inside < capacity && lineEmpty)
        return first ? MoveToTrain_Step_1(student) : MoveToTrain_Step_3(student);
    // A full line turns the newcomer away, whether or not a place is free.
    if (!line || line->IsCurLineQueueFull()) {
        if (first)
            return walk(student, TrainOut_1_PathList,
                        [](AILogic* a) { a->MoveBackToDestroyPosFromClass(a, a->m_studyClassIndex); });
        return services::WalkRoute(student, "ShopRoom_To_ClassRoom_4", [](AILogic* a) {
            a->MoveBackToDestroyPosFromClass(a, a->m_studyClassIndex);
        });
    }
    // Reached only with an existing line that has room, which MoveToQueueLine relies on.
    MoveToQueueLine(student, step);
}

void TrainingMgr::MoveToQueueLine(AILogic* student, int step) {
    TrainingQueueLine* line = (step == 1 ? Step_1_QueueLine : Step_3_QueueLine).get();
    // Read before the student is added, so it is its position counted from 0: with two already
    // waiting, the newcomer gets index 2.
    student->SetQueueIndex(line->GetQueueCount());
    line->AddAiToQueue(*student);
    student->SetAi_Walk();
    const AiDir facing = step == 1 ? AiDir::Left : AiDir::Up;
    student->MoveToTarget(line->GetLineCheckPoint(), [line, facing](AILogic* a) {
        a->SetIsInQueuePos(true);
        // The index is read on reaching the check point rather than captured earlier, since the
        // line may have moved up during the walk.
        a->MoveToTarget(line->GetQueuePos(a->GetQueueIndex()),
                        [facing](AILogic* s) { s->SetAi_Idle(facing); });
    });
}

void TrainingMgr::MoveToTrain_Step_1(AILogic* student) {
    // The desk is settled before the student joins the list, so one that finds no desk does not
    // use up capacity.
    const int desk = GetEmpeySeatIndex_Step_1();
    if (desk < 0 || desk >= static_cast<int>(Step_1_TraningStandPosArry.size()))
        return student->LeaveStranded("no desk");
    student->SetIsInQueuePos(true);
    AddAiToList(student, 1);
    walkToPlace(student, step_1_emptySeatArray, Step_1_TraningStandPosArry, desk, [](AILogic* a) {
        a->SetAi_Traing_1_Caseing();
        const save::TrainingSave* record = PlayerDataMgr::GetTrainRoomData(-1);
        // Without a record the exam runs with a time of 5; steps 2 and 3 have fallbacks of 6 and
        // 5.
        a->ShowTrainStep_1(record ? record->CurseExamTime : 5);
    });
}

// Ends the desk exam: frees the desk, rolls the result, sends the student on, and then lets the
// next one in. A pass leads to step 2, a first failure to the special shop, and a failure after a
// retry home.
void TrainingMgr::OnStep_1_Finished(AILogic* student) {
    TrainingMgr* mgr = Instance();
    if (!student || !mgr) return;
    const int desk = student->traingSeatIndex;
    if (desk >= 0 && desk < kMaxDesks) mgr->step_1_emptySeatArray[static_cast<std::size_t>(desk)] = true;
    const save::TrainingSave* record = PlayerDataMgr::GetTrainRoomData(-1);
    // Without a record the pass rate is 0.
    const bool pass = SeatExamPasses(record ? record->CurseExamRate : 0, core::Rand().Range(1, 100));
    engine::log::Info("{}: seat exam {}", student->name(), pass ? "passed" : "failed");
    if (pass) {
        student->backReason = world::BackReason::None;
        walk(student, mgr->Step_1_To_Step_2_PathList, [mgr](AILogic* a) { mgr->MoveToStep_2(a); });
        student->ShowBubbleBox(E_BubbleSituation::E_Exam_CurseSucceed, 1);
    } else {
        student->backReason = world::BackReason::PromoteFail;
        student->ShowBubbleBox(E_BubbleSituation::E_Exam_CurseFail, 1);
        student->PlayPromoteFailUI();
        // The trainged flag is shared by all three exams, so a student gets one retry in total:
        // one that already went to the shop after failing here goes home if it later fails in the
        // air or in a circle.
        if (!student->trainged) {
            student->trainged = true;
            walk(student, mgr->OutPath_Step_1_List, [mgr](AILogic* a) {
                walk(a, mgr->TrainOut_1_PathList, [](AILogic* s) {
                    services::WalkRoute(s, "Class_4_To_ShopRoom",
                                        [](AILogic* t) { services::SpecShopMgr::MoveIn(t); });
                });
            });
        } else {
            student->ClearAllAiActions();
            walk(student, mgr->OutPath_Step_1_List, [](AILogic* a) { Step_1_Fail(a); });
        }
    }
    // Uses the desk number saved at the top, and runs beside the student's walk, so the sign stays
    // up while it leaves.
    mgr->StartCoroutine(mgr->ShowStep_1_Aim(desk, pass));
    // The student leaves the list before the queue is called, so both the desk and the count are
    // free when the next one is sent in.
    mgr->RemoveAiToList(student, 1);
    if (mgr->Step_1_QueueLine) mgr->Step_1_QueueLine->QueueOut(1);
}

void TrainingMgr::Step_1_Fail(AILogic* student) {
    TrainingMgr* mgr = Instance();
    walk(student, mgr ? mgr->TrainOut_1_PathList : PointList{}, [](AILogic* a) {
        if (!a->m_liveRoomBag) return a->MoveBackToDestroyPosFromClass(a, 4);
        TrainingMgr* m = Instance();
        walk(a, m ? m->Step_1_FailPathList : PointList{}, [](AILogic* s) {
            services::WalkRoute(s, "Class_4_To_LiveRoom",
                                [](AILogic* t) { LiveRoomMgr::TakeBag(t->m_targetLiveRoomID, t); });
        });
    });
}

void TrainingMgr::MoveToStep_2(AILogic* student) {
    student->traingStep = 2;
    const save::TrainingSave* record = PlayerDataMgr::GetTrainRoomData(-1);
    const float time = record ? record->FlighitExamTime : 6;
    // A roll of 1 selects the call with true; other rolls pass false and a random moment.
    if (core::Rand().Range(1, 3) == 1) {
        student->ShowTrainStep_2(time, true, 0);
    } else {
        student->ClearAllAiActions();
        // Sorted because time - 2 can be below 2: a time of 6 gives a range of 2 to 4, and a time
        // of 3 gives 1 to 2.
        const float lo = std::min(2.0f, time - 2), hi = std::max(2.0f, time - 2);
        student->ShowTrainStep_2(time, false, core::Rand().Range(lo, hi));
    }
    if (!Step_2_SwimPathList.empty())
        student->MoveToPointListByTime(Step_2_SwimPathList, time, [](AILogic*) {});
    student->SetTrainingFly();
}

void TrainingMgr::OnStep_2_Finished(AILogic* student, bool success) {
    TrainingMgr* mgr = Instance();
    if (!student || !mgr) return;
    // Stops what remains of the timed path, which may still be running when the exam ends early.
    student->ClearAllAiActions();
    if (success) {
        student->SetAi_Walk();
        mgr->MoveToStep_3(student);
        student->ShowBubbleBox(E_BubbleSituation::E_Exam_FlighitSucceed, 1);
        return;
    }
    student->ShowBubbleBox(E_BubbleSituation::E_Exam_FlighitFail, 1);
    student->PlayPromoteFailUI();
    student->SetAi_FailDown();
    // The departure waits so that the fall can be seen. The coroutine gets a reference it can
    // test, as the student may be gone by then.
    mgr->StartCoroutine(mgr->LateMoveToSpecShop_Step_2(engine::Ref<AILogic>(student)));
}

engine::Routine TrainingMgr::LateMoveToSpecShop_Step_2(engine::Ref<AILogic> student) {
    co_await engine::WaitForSeconds(1.35);
    if (!student) co_return;
    AILogic* a = student.get();
    a->TeleporToTarget(Step_2_FailPos);
    a->DispawnLuoShuiEffect();
    // Decided once and captured by value, because trainged is set before the walk ends; reading
    // the flag in the callback would send a first failure home.
    const bool retry = !a->trainged;
    if (retry) a->trainged = true;
    walk(a, Step_1_FailPathList, [retry](AILogic* s) {
        if (retry)
            return services::WalkRoute(s, "Class_4_To_ShopRoom",
                                       [](AILogic* t) { services::SpecShopMgr::MoveIn(t); });
        GoHomeFromClass4(s);
    });
}

// The common last stretch after steps 2 and 3. Callers must already have brought the student to
// where the routes from class 4 begin.
void TrainingMgr::GoHomeFromClass4(AILogic* student) {
    if (!student->m_liveRoomBag) return student->MoveBackToDestroyPosFromClass(student, 4);
    services::WalkRoute(student, "Class_4_To_LiveRoom",
                        [](AILogic* t) { LiveRoomMgr::TakeBag(t->m_targetLiveRoomID, t); });
}

// Joins the same Arrive decision as step 1, with the circles' line, list and capacity.
void TrainingMgr::MoveToStep_3(AILogic* student) {
    student->traingStep = 3;
    student->SetAi_Walk();
    student->MoveToTarget(Step_3_CheckAC, [this](AILogic* a) { Arrive(a, 3); });
}

void TrainingMgr::MoveToTrain_Step_3(AILogic* student) {
    student->SetIsInQueuePos(true);
    AddAiToList(student, 3);
    const int circle = GetEmpeySeatIndex_Step_3();
    if (circle < 0 || circle >= static_cast<int>(Step_3_TraningStandPosArry.size())) return;
    walkToPlace(student, step_3_emptySeatArray, Step_3_TraningStandPosArry, circle, [](AILogic* a) {
        a->SetAi_Idle(AiDir::Up);
        // The circle lights up on arrival, not when it is reserved, using the place stored on the
        // student.
        if (TrainingMgr* mgr = Instance()) mgr->ShowStep_3_FaZhen(a->traingSeatIndex, true);
        const save::TrainingSave* record = PlayerDataMgr::GetTrainRoomData(-1);
        a->ShowTrainStep_3(record ? record->AdmissionRateTime : 5);
    });
}

// Puts out the circle, then rolls the promotion. A success keeps the circle taken until AiLevUp
// releases it; a failure frees it here and calls the next student.
void TrainingMgr::OnStep_3_Finished(AILogic* student) {
    TrainingMgr* mgr = Instance();
    if (!student || !mgr) return;
    const int circle = student->traingSeatIndex;
    mgr->ShowStep_3_FaZhen(circle, false);
    int magician = -1;
    // With no roll installed the student fails. The id stays -1 unless the roll writes it, and it
    // is used only after a success.
    const bool promoted = promoteRoll && promoteRoll(circle, student->m_modelID, magician);
    engine::log::Info("{}: circle {} {}", student->name(), circle,
                      promoted ? fmt::format("promotes it to {}", magician) : "fails it");
    ui::EffectMgr* effects = ui::EffectMgr::Instance();
    if (promoted) {
        mgr->StartCoroutine(mgr->AiLevUp(engine::Ref<AILogic>(student), magician));
        student->ShowBubbleBox(E_BubbleSituation::E_Exam_promoteSucceed, 1);
        if (effects) effects->PlayPromoteEff(circle + 10, &student->transform());
        PayReward(student, circle, magician);
        return;
    }
    student->ShowBubbleBox(E_BubbleSituation::E_Exam_promoteFail, 1);
    student->PlayPromoteFailUI();
    if (effects) effects->PlayFailEff(&student->transform());
    mgr->RemoveAiToList(student, 3);
    if (circle >= 0 && circle < kCircles) mgr->step_3_emptySeatArray[static_cast<std::size_t>(circle)] = true;
    if (student->trainged) {
        walk(student, mgr->OutPath_Step_3_List, [](AILogic* a) { OnStep_3_Fail(a); });
    } else {
        student->trainged = true;
        // The first failure here enters the shop straight from the exit path, without the
        // Class_4_To_ShopRoom route that steps 1 and 2 need.
        walk(student, mgr->OutPath_Step_3_List, [](AILogic* a) { services::SpecShopMgr::MoveIn(a); });
    }
    if (mgr->Step_3_QueueLine) mgr->Step_3_QueueLine->QueueOut(3);
}

void TrainingMgr::OnStep_3_Fail(AILogic* student) {
    services::WalkRoute(student, "ShopRoom_To_ClassRoom_4", [](AILogic* a) { GoHomeFromClass4(a); });
}

engine::Routine TrainingMgr::AiLevUp(engine::Ref<AILogic> student, int magicianId) {
    if (student) student->LveUp(magicianId);
    // The new magician remains in the circle for half a second after levelling up, and the circle
    // counts as taken meanwhile.
    co_await engine::WaitForSeconds(0.5);
    if (!student) co_return;
    AILogic* a = student.get();
    RemoveAiToList(a, 3);
    const int circle = a->traingSeatIndex;
    if (circle >= 0 && circle < kCircles) step_3_emptySeatArray[static_cast<std::size_t>(circle)] = true;
    // Called after both the list entry and the circle's flag are released, because the next
    // student looks for a free circle immediately.
    if (Step_3_QueueLine) Step_3_QueueLine->QueueOut(3);
    walk(a, OutPath_Step_3_List, [](AILogic* s) {
        services::WalkRoute(s, "ShopRoom_To_ClassRoom_4", [](AILogic* t) { GoHomeFromClass4(t); });
    });
}

// Pays the fee or the experience for one promotion, raised by up to three percentage bonuses.
// Without a record nothing is paid.
void TrainingMgr::PayReward(AILogic* student, int circle, int magicianId) {
    const save::TrainingSave* record = PlayerDataMgr::GetTrainRoomData(-1);
    if (!record) return;
    const float d = PlayerDataMgr::GetDailyDicinationProb(save::DivinationType::ZB_Promote);
    float c = 0, r = 0;
    if (save::PlayerData* data = PlayerDataMgr::g_playerData.get()) {
        if (save::Chapter* ch = PlayerDataMgr::GetChapter(-1))
            if (auto it = ch->touchAdSave.find(save::TouchAdType::T_SchoolCelebration);
                it != ch->touchAdSave.end() && it->second.touchAdState == save::TouchAdState::inProgress)
                c = it->second.AddRevenue_f;
        // The ranking bonus needs more than one chapter in the save and time left on the award.
        if (data->chapterDic.size() > 1 && data->wizardTower_RankingSave &&
            data->wizardTower_RankingSave->specAward_All_DownTime > 0)
            r = data->wizardTower_RankingSave->RewardProb_f;
    }
    // The bonuses are added together, not multiplied: 10, 50 and 20 give 1.8, so a fee of 200
    // becomes 360.
    const float f = 1 + d / 100 + c / 100 + r / 100;
    BigInteger gold = core::GlobeFunction::Multiplication(record->IncomeCount_new, f);
    auto exp = static_cast<std::int64_t>(f * static_cast<float>(record->ExpAward));
    // A positive divination bonus must give at least 1 more even when rounding swallows it: an
    // ExpAward of 5 times 1.1 is 5.5, cut to 5, then raised to 6.
    if (d > 0 && gold == record->IncomeCount_new) gold += 1;
    if (d > 0 && exp == record->ExpAward) exp += 1;
    const bool inGold = AppConst_Data::DataArray.promoteAwardType == 1;
    // The effect starts from the first grandchild of the student when there is one, otherwise from
    // the student's own transform.
    engine::Transform* anchor =
        student->transform().GetChild(0) ? student->transform().GetChild(0)->GetChild(0) : nullptr;
    // The effect manager is handed the amount; gold is credited directly here only when there is
    // no effect manager.
    if (ui::EffectMgr* effects = ui::EffectMgr::Instance())
        effects->PlayPromoteGoldEff(circle, anchor ? anchor : &student->transform(),
                                    inGold ? gold : BigInteger(exp), false, {magicianId});
    else if (inGold)
        PlayerDataMgr::SetGold(gold, -1);
}

}  // namespace living
