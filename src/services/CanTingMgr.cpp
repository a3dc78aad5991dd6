// The canteen: marker, opening, line, counter, seats, meals and the record changes of its panel.
#include "services/CanTingMgr.h"

#include <algorithm>
#include <string>

#include "core/AssetMgr.h"
#include "core/GlobeFunction.h"
#include "core/Random.h"
#include "core/Saturating.h"
#include "engine/anim/Animation.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "platform/SDKManager.h"
#include "save/PlayerDataMgr.h"
#include "services/CanTingRoomPathMgr.h"
#include "services/ServiceIncome.h"
#include "services/ServiceWalks.h"
#include "services/ShopWalk.h"
#include "tables/TableFamilies.h"
#include "ui/E_GuidePoint.h"
#include "ui/EffectMgr.h"
#include "ui/MusicSup.h"
#include "ui/UpgradeEff.h"
#include "world/AILogic.h"
#include "world/BlockMgr.h"
#include "world/LocalMgr.h"
#include "world/WaitOpen.h"

namespace services {

using save::PlayerDataMgr;
using world::AiDir;
using world::AILogic;
using world::E_BubbleSituation;

namespace {

int chapterNow() {
    return PlayerDataMgr::GetGameChaperId();
}

// Null while the path manager does not exist, so callers check before they use it. Point 1 matches
// the canteen's record key.
CanTingRoomPoint* points() {
    CanTingRoomPathMgr* paths = CanTingRoomPathMgr::Instance();
    return paths ? paths->GetCanTingRoomPoint(1) : nullptr;
}

engine::Transform* canteenNode(int child) {
    world::LocalMgr* local = world::LocalMgr::Instance();
    return local ? local->GetCanTingRoomViewParentTrans(child) : nullptr;
}

}  // namespace

// ---- the line
// ----------------------------------------------------------------------------------------------

void CanTingQueueLine::Update() {
    CheckAiTimeOut(static_cast<float>(engine::Time::deltaTime()));
}

// Only place 4, the fifth counted from 0, runs a patience countdown. A student who moves up from 4
// to 3 has the countdown stopped on arrival.
void CanTingQueueLine::SetPatience(AILogic& student, int place) {
    if (place == 4) {
        student.QueueLineTime = PlayerDataMgr::GetAIPatience();
        student.StartCountQueueLineTime = true;
    } else {
        student.StartCountQueueLineTime = false;
    }
}

// In chapter 3 the student first walks back to the canteen's area point and picks the next goal
// there; in the other chapters the goal is picked on the spot.
void CanTingQueueLine::OnAiTimeOut(AILogic& student) {
    student.ShowBubbleBox(E_BubbleSituation::E_CanTing_TimeOut, 1);
    student.SetAi_Walk();
    if (chapterNow() == 3)
        return student.MoveToTarget(CanTingMgr::Instance()->GetCanTingArecPos(),
                                    [](AILogic* a) { CanTingMgr::MoveToClassOrPromote(a); });
    CanTingMgr::MoveToClassOrPromote(&student);
}

// Called after the head has left the line; the rest then move up from place 0.
void CanTingQueueLine::CanTingQueueOut() {
    if (m_curQueueCount > 0 && isActiveAndEnabled()) StartCoroutine(LateMoveInNext(0));
}

// Moves the students up one by one with a pause before each, so the line closes from the front
// like a real one.
engine::Routine CanTingQueueLine::LateMoveInNext(int startIndex) {
    if (inQueueAiList.empty()) co_return;
    if (startIndex == 0) inQueueAiList.front()->SetQueueIndex(0);
    const AiDir facing = (chapterNow() == 1 || chapterNow() == 2) ? m_idleDir : AiDir::Down;
    for (int i = startIndex; i < m_curQueueCount; ++i) {
        co_await engine::WaitForSeconds(leaveWaitForSecond);
        // The line may have shrunk during the pause, so the size is checked again before the index
        // is used.
        if (inQueueAiList.empty() || i >= static_cast<int>(inQueueAiList.size())) co_return;
        AILogic& student = *inQueueAiList[static_cast<std::size_t>(i)];
        // Holds place and facing by value, since the walk ends after the loop has gone on to the
        // next student.
        auto arrive = [this, i, facing](AILogic* a) {
            a->SetAi_Idle(facing);
            SetPatience(*a, i);
        };
        student.SetAi_Walk();
        // A student who has not reached the check point yet still goes there first, as in
        // MoveToQueueLine, and only then to the new place.
        if (student.IsPassLineCheck()) {
            student.MoveToTarget(GetQueuePos(i), arrive);
        } else {
            student.SetQueueIndex(i);
            student.MoveToTarget(lineCheckPoint, [this, i, arrive](AILogic* a) {
                a->SetIsInQueuePos(true);
                a->MoveToTarget(GetQueuePos(i), arrive);
            });
        }
    }
}

// ---- scene start
// -------------------------------------------------------------------------------------------

void CanTingMgr::Init() {
    // The chapter, the staff anchors and the cleared counts must be ready before the records are
    // handled below, because an open canteen is built and given its capacity in that loop.
    m_chapterID = chapterNow();
    inCanTingAiList.clear();
    m_CurAiCount = 0;
    m_MaxAiCount = 0;
    needWait = false;
    isSetBackoffPos = false;
    m_canTingRoomViewBind = nullptr;
    if (engine::Transform* line = transform().Find("CanTingQueueLine"))
        canTingQueueLine = line->gameObject().GetComponent<CanTingQueueLine>();
    if (canTingQueueLine) canTingQueueLine->Init();
    // Without an AreaCheck child students arrive at the manager's own position.
    canTingAreaCheckPos = transform().position();
    if (engine::Transform* area = transform().Find("AreaCheck")) canTingAreaCheckPos = area->position();
    casherTrans = transform().Find("CasherPos");
    chuShiTrans = transform().Find("ChuShiPos");
    // All seats start free, as the list of students inside is emptied too; the two must agree.
    emptySeatArray.fill(true);
    auto* rooms = PlayerDataMgr::GetCanTingRoomDataList(-1, 0);
    if (rooms)
        for (auto& [id, record] : *rooms) HandleCanTingState(id, record);
    canMoveInCanTing = true;
    isUIOpen = false;
    if (world::BlockMgr* blocks = world::BlockMgr::Instance())
        blocks->CheckCanTingRoomBlock(rooms && !rooms->empty());
    emptySeatPosArray_Drink.fill(true);
    emptySeatPosArray_Game.fill(true);
}

// Brings the scene in line with the record: a canteen waiting to be opened gets a marker, an open
// one its model, capacity and staff. Any other state changes nothing. Init uses it for saved
// records, the two unlock methods for fresh changes.
void CanTingMgr::HandleCanTingState(int id, save::CanTingRoomSave& record) {
    world::BlockMgr* blocks = world::BlockMgr::Instance();
    if (record.roomState == save::RoomState::WaitOpen) {
        engine::Transform* node = canteenNode(0);
        if (!node) return;
        // Runs from the last child to the first, so removing one does not shift those still to
        // come.
        for (int i = node->childCount() - 1; i >= 0; --i) engine::Destroy(&node->GetChild(i)->gameObject());
        engine::Transform* marker = core::AssetMgr::Instance().LoadGameobj("WaitOpen");
        if (!marker) return;
        marker->SetParent(node, false);
        marker->SetLocalPosition(glm::vec3(0));
        // The component is added only if the loaded marker does not bring its own.
        world::WaitOpen* wait = marker->gameObject().GetComponent<world::WaitOpen>();
        if (!wait) wait = marker->gameObject().AddComponent<world::WaitOpen>();
        wait->InitWaitOpen(world::TagType::CanTingRoom, 1, 1);
        core::AssetMgr::Instance().UnloadAsset("waitopen", false, false);
        if (blocks) blocks->CheckZhouBian_Chapter_2();
        return;
    }
    if (record.roomState != save::RoomState::Open) return;
    HandleOpen(id, record);
    // Capacity is 0 after Init, so without this call no student would be let in.
    SetMaxAiCount(record.unlockSitCount);
    InstantiateCasherAndChuShi();
    if (blocks) {
        blocks->CheckCanTingRoomBlock(true);
        blocks->CheckZhouBian_Chapter_2();
    }
    if (m_chapterID == 3) LoadChapter3_TypeChair();
}

void CanTingMgr::HandleOpen(int id, save::CanTingRoomSave& record) {
    // Entry 0 only fills the place so that the chapter number can serve as index: chapter 2 gives
    // cangting_B. A chapter outside 1 to 3 falls back to cangting_A.
    const char* names[] = {"cangting_A", "cangting_A", "cangting_B", "cangting_C"};
    const std::string name = (m_chapterID >= 1 && m_chapterID <= 3) ? names[m_chapterID] : "cangting_A";
    engine::Transform* node = canteenNode(0);
    if (!node) return;
    core::AssetMgr& assets = core::AssetMgr::Instance();
    engine::Transform* model = assets.LoadGameobj(name);
    // Clears the opening marker or an older model but spares the new one. This happens even when
    // the model could not be loaded, and the node is then left empty.
    for (int i = node->childCount() - 1; i >= 0; --i)
        if (node->GetChild(i) != model) engine::Destroy(&node->GetChild(i)->gameObject());
    if (!model) return;
    model->SetParent(node, false);
    model->SetLocalPosition(glm::vec3(0));
    model->gameObject().SetActive(true);
    assets.UnloadAsset(name, false, false);
    CanTingRoomViewBind* bind = model->gameObject().GetComponent<CanTingRoomViewBind>();
    if (!bind) bind = model->gameObject().AddComponent<CanTingRoomViewBind>();
    // Kept for the later calls that show seats, foods and plates; those calls check it for null,
    // as it stays unset when no model is loaded.
    m_canTingRoomViewBind = bind;
    bind->Init(id, record);
}

void CanTingMgr::InstantiateCasherAndChuShi() {
    core::AssetMgr& assets = core::AssetMgr::Instance();
    // Puts one staff model under its anchor. A missing anchor or model skips that one and leaves
    // the other unaffected.
    auto place = [&](const char* name, engine::Transform* at, bool chapter3) {
        if (!at) return;
        engine::Transform* staff = assets.LoadGameobj(name);
        if (!staff) return;
        staff->SetParent(at, false);
        staff->SetLocalPosition(glm::vec3(0));
        // The chapter 3 models need the second child of their first child switched on before the
        // idle animation is played.
        if (chapter3)
            if (engine::Transform* first = staff->GetChild(0))
                if (engine::Transform* second = first->GetChild(1)) {
                    second->gameObject().SetActive(true);
                    if (auto* anim = staff->gameObject().GetComponentInChildren<engine::Animation>(true))
                        anim->Play("s_idle");
                }
        assets.UnloadAsset(name, false, false);
    };
    if (m_chapterID == 1 || m_chapterID == 2) {
        place("CanTingCash", casherTrans, false);
        place("CanTingChuShi", chuShiTrans, false);
    } else if (m_chapterID == 3) {
        place("ChuShi-1012", casherTrans, true);
        place("ChuShi-1011", chuShiTrans, true);
    }
}

void CanTingMgr::LoadChapter3_TypeChair() {
    CanTingRoomPoint* p = points();
    if (!p) return;
    core::AssetMgr& assets = core::AssetMgr::Instance();
    for (const glm::vec3& at : p->GetDeskPos_Type2_Chapter3())
        if (engine::Transform* desk = assets.LoadGameobj("canting_C_desk_2")) {
            desk->SetParent(&transform(), false);
            // The points are scene positions while the desk is a child of this object, so the
            // parent's position is taken off: a point at (5, 0, 3) under a parent at (2, 0, 1)
            // becomes (3, 0, 2). This holds as long as the parent is neither turned nor scaled.
            desk->SetLocalPosition(at - transform().position());
        }
    // Unloaded once after the loop, since each round loads the same asset.
    assets.UnloadAsset("canting_C_desk_2", false, true);
}

// ---- appearance and opening
// --------------------------------------------------------------------------------

void CanTingMgr::CheckUnlockCanTingRoom(int classRoomCount) {
    // The count must match exactly: in chapter 1 the fifth classroom brings the canteen, while a
    // call with 4 or 6 does nothing. An existing record also ends the call, so a canteen is never
    // reset here.
    const int chapter = chapterNow();
    const bool due =
        ((chapter == 1 || chapter == 3) && classRoomCount == 5) || (chapter == 2 && classRoomCount == 3);
    if (!due) return;
    auto* rooms = PlayerDataMgr::GetCanTingRoomDataList(-1, 0);
    if (!rooms || rooms->contains(1)) return;
    save::CanTingRoomSave record;
    record.canTingLevel = 1;
    record.roomState = save::RoomState::WaitOpen;
    // The dictionary is nullable and must be created before food 1 can be entered.
    record.foodRoomItemDic.emplace();
    (*record.foodRoomItemDic)[1] = save::FoodItmInfo{1};
    record.unlockSitCount = 1;
    record.canTingTimeLevel = 1;
    (*rooms)[1] = record;
    CanTingMgr* mgr = Instance();
    // HandleCanTingState chooses by m_chapterID, which is otherwise set only in Init, so it is
    // brought up to date first.
    mgr->m_chapterID = chapter;
    // Passes the record held in the save, not the local one, which ends with this method.
    mgr->HandleCanTingState(1, (*rooms)[1]);
    if (world::BlockMgr* blocks = world::BlockMgr::Instance()) blocks->CheckCanTingRoomBlock(true);
}

// Works only when the canteen with key 1 is the sole record; otherwise nothing changes and no
// stars are given.
void CanTingMgr::UnLockCanTing() {
    auto* rooms = PlayerDataMgr::GetCanTingRoomDataList(-1, 0);
    if (!rooms || rooms->size() != 1 || !rooms->contains(1)) return;
    save::CanTingRoomSave& record = rooms->at(1);
    // Must be set before HandleCanTingState, which would otherwise put up the marker again instead
    // of building the canteen.
    record.roomState = save::RoomState::Open;
    Instance()->HandleCanTingState(1, record);
    // A new canteen comes with one seat and one food, so their stars count along with those for
    // the opening: 10, 2 and 3 make 15.
    if (const auto* row = CanTingBase_DataBase::GetPropertyByID(1, chapterNow()))
        PlayerDataMgr::SetSchoolStar(row->UnlockAddStar + row->UnlockSitAddStar + row->UnlockFoodAddStar, -1);
    platform::SDKManager::SendEvent("event_canteen", "canteen_num",
                                    "canteen_" + std::to_string(chapterNow()));
}

// ---- a student comes to eat
// --------------------------------------------------------------------------------

void CanTingMgr::MoveInCanTing(int canTingID, AILogic* student) {
    // First leg of a visit: the student walks to the area point and OnArrive decides there, by the
    // state at arrival and not at departure.
    if (!student) return;
    CanTingMgr* mgr = Instance();
    student->SetIsInQueuePos(false);
    student->SetAi_Walk();
    student->MoveToTarget(mgr->canTingAreaCheckPos,
                          [canTingID](AILogic* a) { Instance()->OnArrive(canTingID, a); });
}

// Decides in a fixed order: a closed canteen and a pause in admission send the student on, then
// free capacity and the line decide between counter, line and leaving.
void CanTingMgr::OnArrive(int canTingID, AILogic* student) {
    if (!PlayerDataMgr::CanTingRoomOpen(canTingID, -1)) {
        student->ShowBubbleBox(E_BubbleSituation::E_CanTing_Lock, 1);
        return MoveToClassOrPromote(student);
    }
    if (!canMoveInCanTing) return MoveToClassOrPromote(student);
    CanTingQueueLine* line = canTingQueueLine.get();
    // A missing line counts as full, so MoveToQueueLine below is reached only with a valid line.
    const bool lineFull = !line || line->IsCurLineQueueFull();
    // With 2 of 4 places taken, an empty line and a free counter the student goes straight in. If
    // someone is queueing or at the counter, the student lines up instead of overtaking. A full
    // line turns the student away even while seats are free.
    if (m_CurAiCount < m_MaxAiCount && !lineFull) {
        if ((line && line->GetQueueCount() > 0) || needWait) return MoveToQueueLine(student);
        return EnterCanTing(canTingID, student);
    }
    if (!lineFull) return MoveToQueueLine(student);
    student->ShowBubbleBox(E_BubbleSituation::E_CanTing_Full, canTingID);
    MoveToClassOrPromote(student);
}

void CanTingMgr::MoveToQueueLine(AILogic* student) {
    CanTingQueueLine* line = canTingQueueLine.get();
    // Read before the student is added, so the first in an empty line gets place 0.
    const int place = line->GetQueueCount();
    student->SetQueueIndex(place);
    line->AddAiToQueue(*student);
    const AiDir facing = m_chapterID == 3 ? AiDir::Down : AiDir::Left;
    student->MoveToTarget(line->GetLineCheckPoint(), [line, facing](AILogic* a) {
        a->SetIsInQueuePos(true);
        // Read only at the check point, because the line may have moved up and given the student a
        // new place during the walk.
        const int index = a->GetQueueIndex();
        a->MoveToTarget(line->GetQueuePos(index), [line, facing, index](AILogic* s) {
            s->SetAi_Idle(facing);
            line->SetPatience(*s, index);
        });
    });
}

// Looks only at unlocked seats: with a capacity of 3 it tries 0, 1 and 2 and returns the lowest
// free one, or -1 if none is free.
int CanTingMgr::GetEmptySeatIndex() const {
    for (int s = 0; s < std::min(m_MaxAiCount, kSeatCount); ++s)
        if (emptySeatArray[static_cast<std::size_t>(s)]) return s;
    return -1;
}

void CanTingMgr::EnterCanTing(int canTingID, AILogic* student) {
    const int seat = GetEmptySeatIndex();
    // Capacity counted but no seat index under it (more units than seats): the student goes on.
    if (seat < 0) return MoveToClassOrPromote(student);
    // Reserves the counter before the walk to it begins; until MoveToChair clears this, new
    // arrivals line up and letNextIn admits no one.
    needWait = true;
    student->SetIsInQueuePos(true);
    inCanTingAiList.push_back(student);
    // Taken from the list rather than counted up, so the count cannot drift from the students
    // really inside.
    m_CurAiCount = static_cast<int>(inCanTingAiList.size());
    // The seat is taken now and not on sitting down, since the next student may enter while this
    // one is still on the way to it.
    emptySeatArray[static_cast<std::size_t>(seat)] = false;
    student->SetCanTingSeatIndex(seat);
    const AiDir facing = m_chapterID == 3 ? AiDir::Left : AiDir::Up;
    CanTingRoomPoint* p = points();
    // Static, so the address handed to WalkThen stays valid after this method has returned.
    static const PointList kNone;
    WalkThen(student, p ? &p->GetTakeFoodList() : &kNone, [canTingID, facing](AILogic* a) {
        a->SetAi_Idle(facing);
        CanTingMgr* mgr = Instance();
        mgr->StartCoroutine(mgr->MoveToChair(canTingID, a));
    });
}

// Runs on the manager, not on the student, so the counter is freed even if the student disappears
// during the wait.
engine::Routine CanTingMgr::MoveToChair(int canTingID, AILogic* student) {
    engine::Ref<AILogic> keep(student);
    co_await engine::WaitForSeconds(takeFoodForSeconds);
    // Must be cleared before letNextIn, which returns at once while the counter is reserved. Both
    // come before the student is checked, or a vanished student would block the counter.
    needWait = false;
    letNextIn();
    m_cantingId = canTingID;
    AILogic* a = keep.get();
    if (!a) co_return;
    if (m_chapterID == 3) {
        // The point is fixed by the first student served after Init and shared by all later ones:
        // a student at (4, 0, 2) gives (3.5, 0, 2). Stepping aside clears the counter before the
        // walk to the seat.
        if (!isSetBackoffPos) {
            backOffPos = a->transform().position() + glm::vec3(-0.5f, 0, 0);
            isSetBackoffPos = true;
        }
        a->SetAi_Walk();
        a->MoveToTarget(backOffPos, [](AILogic* s) { Instance()->MoveToChair_Now(s); });
        co_return;
    }
    MoveToChair_Now(a);
}

// Uses the seat reserved in EnterCanTing for the path, the final position and the facing.
void CanTingMgr::MoveToChair_Now(AILogic* student) {
    CanTingRoomPoint* p = points();
    const int seat = student->GetCanTingSeatIndex();
    WalkThen(student, p ? p->GetMoveToSeatPath(seat) : nullptr, [this, seat](AILogic* a) {
        CanTingRoomPoint* pts = points();
        // Places the student exactly on the seat, wherever the path ended.
        if (pts) a->TeleporToTarget(pts->GetSeatPos(seat));
        if (m_chapterID == 1 || m_chapterID == 2) {
            // Neighbouring seats face opposite ways: seat 3 is odd and looks right, seat 2 looks
            // left. In chapter 3 odd seats look down and even ones up.
            a->SetAi_Eat(seat % 2 == 1 ? AiDir::Right : AiDir::Left);
            ShowCanPang(seat, true);
        } else {
            a->SetAi_Drink(seat % 2 == 1 ? AiDir::Down : AiDir::Up);
            a->AddCircleHight(0.55f);
        }
        // Turned on again in MoveToOtherPlace once the meal is over.
        a->ShowAiShader(false);
        a->ShowEatCD(PlayerDataMgr::GetCanTingSeverTime(1));
    });
}

void CanTingMgr::CanTingQueueOut() {
    Instance()->letNextIn();
}

// Admits at most one student per call, since EnterCanTing reserves the counter again. It is called
// whenever something that held the line back may have changed: the counter is free, a seat is free
// or a seat was added.
void CanTingMgr::letNextIn() {
    CanTingQueueLine* line = canTingQueueLine.get();
    if (!canMoveInCanTing || m_CurAiCount >= m_MaxAiCount || needWait || !line || line->GetQueueCount() <= 0)
        return;
    AILogic* head = line->GetFirstQueueAi();
    if (!head) {
        engine::log::Error("可能引起崩溃");
        return;
    }
    // The head may still be walking to its place in the line, so pending actions are dropped
    // before a new walk is given.
    head->ClearAllAiActions();
    // The head must be out of the line before the others are moved up, as they take their places
    // from the front. They move up even if EnterCanTing finds no seat and sends the head on.
    line->ReMoveAiToQueue(*head);
    EnterCanTing(1, head);
    line->CanTingQueueOut();
}

// ---- the meal
// ----------------------------------------------------------------------------------------------

void CanTingMgr::PlayEffAndAddMoney(int seatIndex, engine::Transform* effParent) {
    CanTingMgr* mgr = Instance();
    // The canteen id was stored by MoveToChair when a student left the counter, so a meal has to
    // have been served first.
    const save::BigInteger revenue = PlayerDataMgr::GetCanTingRevenue(mgr->m_cantingId);
    // The bonus factor is applied to the whole revenue: 200 with a factor of 1.5 brings 300.
    const save::BigInteger amount = core::GlobeFunction::Multiplication(
        revenue, IncomeFactor(save::DivinationType::ZB_CanTing, OwnAward::CanTing));
    // A negative amount is booked as 0, so a meal cannot take gold away.
    PlayerDataMgr::SetGold(amount < 0 ? save::BigInteger(0) : amount, -1);
    if (ui::MusicSup* sup = ui::MusicSup::Instance())
        sup->Play3DEffect(ui::E_GuidePoint::E_CANTING, "getgold");
    if (ui::EffectMgr* effects = ui::EffectMgr::Instance())
        effects->PlayCantingGoldEff(seatIndex, effParent, amount);
}

// Ends a meal. Seat, list and count must all be released before letNextIn, which otherwise still
// sees a full canteen or finds no free seat.
void CanTingMgr::MoveToOtherPlace(AILogic* student) {
    if (!student) return;
    CanTingMgr* mgr = Instance();
    // Kept in a local, because the seat number is still needed for the plate and the way out after
    // the seat itself has been given up.
    const int seat = student->GetCanTingSeatIndex();
    student->ShowBubbleBox(E_BubbleSituation::E_CanTing_EatComplete, 1);
    // The range check spares the array when the student holds no valid seat.
    if (seat >= 0 && seat < kSeatCount) mgr->emptySeatArray[static_cast<std::size_t>(seat)] = true;
    if (mgr->m_chapterID == 1 || mgr->m_chapterID == 2) ShowCanPang(seat, false);
    std::erase(mgr->inCanTingAiList, student);
    mgr->m_CurAiCount = static_cast<int>(mgr->inCanTingAiList.size());
    mgr->letNextIn();
    student->ShowAiShader(true);
    // Chapters 1 and 2 lead the student out along the seat's own path; any other chapter offers a
    // drink or a game first.
    if (mgr->m_chapterID == 1 || mgr->m_chapterID == 2) {
        CanTingRoomPoint* p = points();
        return WalkThen(student, p ? p->GetMoveOutList(seat) : nullptr,
                        [](AILogic* a) { MoveToClassOrPromote(a); });
    }
    student->SetCircleHight();
    mgr->GoDrinkOrGame(student, seat);
}

bool CanTingMgr::IsCanTingShowInScene() {
    // A rate of 30 accepts rolls up to 30. The roll is drawn before the record is looked at, so it
    // uses up a random number even without a canteen.
    const int r = core::Rand().Range(1, 100);
    // Any existing record is enough, whatever its state; whether the canteen is open is tested in
    // OnArrive.
    return PlayerDataMgr::GetCanTingRoomData(1, -1) &&
           AppConst_Data::DataArray.GoToCanTingRate >= static_cast<float>(r);
}

bool CanTingMgr::MoveToCanTingAfterTakeBag() {
    const int r = core::Rand().Range(1, 100);
    return PlayerDataMgr::GetCanTingRoomData(1, -1) &&
           r <= AppConst_Data::DataArray.MoveToCanTingAfterTakeBagRate;
}

// ---- the panel's record changes and their scene
// ------------------------------------------------------------

void CanTingMgr::ShowSceneProp(const ui::UpgradeEff& eff) {
    CanTingMgr* mgr = Instance();
    // From level 2 to 4 this shows seats 3 and 4 and tries to fill one after each. The capacity
    // itself comes from UnlockeSitCount, so that call has to come first for the new places to
    // count.
    for (int n = eff.oldLevel + 1; n <= eff.newLevel; ++n) {
        if (mgr->m_canTingRoomViewBind) mgr->m_canTingRoomViewBind->UnlockeSitCount(n);
        mgr->letNextIn();
    }
    for (int key : eff.UnlockPropId)
        if (mgr->m_canTingRoomViewBind) {
            mgr->m_canTingRoomViewBind->ShowRoomPaty(key);
            mgr->m_canTingRoomViewBind->InstantiateAnimation(key, false);
        }
}

// Raises record, stars and capacity but lets no one in; ShowSceneProp shows the seat and calls the
// line.
void CanTingMgr::UnlockeSitCount(int canTingID) {
    save::CanTingRoomSave* record = PlayerDataMgr::GetCanTingRoomData(canTingID, -1);
    if (!record) return;
    record->unlockSitCount = core::IncSat(record->unlockSitCount);
    if (const auto* row = CanTingBase_DataBase::GetPropertyByID(1, chapterNow()))
        PlayerDataMgr::SetSchoolStar(row->UnlockSitAddStar, -1);
    Instance()->SetMaxAiCount(record->unlockSitCount);
}

// Changes the level only; the eating time is asked for when a student sits down.
void CanTingMgr::UpgradeServerTime(int canTingID) {
    save::CanTingRoomSave* record = PlayerDataMgr::GetCanTingRoomData(canTingID, -1);
    if (!record) return;
    record->canTingTimeLevel = core::IncSat(record->canTingTimeLevel);
    Instance()->IsUpgradeSeverTime = true;
}

// The canteen level counts the foods: it starts at 1 with food 1, and each new food adds one up to
// 10. Both refusals come before any change, so a repeated unlock raises neither level nor stars.
void CanTingMgr::UnLockItem(int canTingID, int itemID) {
    save::CanTingRoomSave* record = PlayerDataMgr::GetCanTingRoomData(canTingID, -1);
    if (!record) return;
    if (record->canTingLevel >= 10) {
        engine::log::Error("餐厅已经满级：{}", canTingID);
        return;
    }
    // A record may come without a dictionary, which has to exist before it is searched.
    if (!record->foodRoomItemDic) record->foodRoomItemDic.emplace();
    if (record->foodRoomItemDic->contains(itemID)) {
        engine::log::Info("餐厅食物列表已经纳入食物：{}", itemID);
        return;
    }
    record->canTingLevel = core::IncSat(record->canTingLevel);
    (*record->foodRoomItemDic)[itemID] = save::FoodItmInfo{1};
    if (const auto* row = CanTingBase_DataBase::GetPropertyByID(1, chapterNow()))
        PlayerDataMgr::SetSchoolStar(row->UnlockFoodAddStar, -1);
}

// The food must be unlocked first; indexing an absent key would otherwise create a new entry at
// level 0.
void CanTingMgr::UpgradeItem(int canTingRoomID, int itemID) {
    save::CanTingRoomSave* record = PlayerDataMgr::GetCanTingRoomData(canTingRoomID, -1);
    if (!record || !record->foodRoomItemDic || !record->foodRoomItemDic->contains(itemID)) {
        engine::log::Info("需要先解锁该物品");
        return;
    }
    auto& food = (*record->foodRoomItemDic)[itemID];
    food.itemLevel = core::IncSat(food.itemLevel);
}

void CanTingMgr::ShowCanPang(int seatIndex, bool show) {
    CanTingMgr* mgr = Instance();
    if (mgr->m_canTingRoomViewBind) mgr->m_canTingRoomViewBind->ShowCanPang(seatIndex, show);
}

void CanTingMgr::OnDisable() {
    // This also stops a student's wait at the counter, which then no longer clears needWait; Init
    // resets it when the canteen is set up again.
    StopAllCoroutines();
    // A scene change with a seat purchase pending lets the next canteen take students again.
    canMoveInCanTing = true;
}

}  // namespace services
