// A dormitory bed: model and parts, the states of its places, the sleep rings and the woken student's way.
#include "living/LiveRoomBed.h"

#include <algorithm>

#include "core/AssetMgr.h"
#include "core/Random.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "living/LiveRoomMgr.h"
#include "living/LiveRoomPathMgr.h"
#include "living/LiveRoomWalk.h"
#include "save/PlayerDataMgr.h"
#include "services/CanTingMgr.h"
#include "services/ServiceWalks.h"
#include "world/AILogic.h"
#include "world/BubbleSituation.h"
#include "world/RoadPathMgr.h"
#include "world/StudentDoors.h"

namespace living {

using save::PlayerDataMgr;
using services::CanTingMgr;
using services::WalkRoute;
using world::AILogic;

namespace {

// Does nothing for an empty Ref, so callers can switch parts that the current bed model does not
// have.
void show(const LiveRoomBed::ObjRef& o, bool on) {
    if (engine::GameObject* g = o.get()) g->SetActive(on);
}

void setFill(const LiveRoomBed::ObjRef& ring, float fill) {
    engine::GameObject* g = ring.get();
    engine::Transform* f = g ? g->transform().Find("Program") : nullptr;
    if (!f) return;
    glm::vec3 s = f->localScale();
    // The ring is drawn by stretching its "Program" child along x. The clamp matters on the last
    // tick, when the time left is below zero and the raw fill is above 1.
    s.x = std::clamp(fill, 0.0f, 1.0f);
    f->SetLocalScale(s);
}

LiveRoomBed::ObjRef child(engine::Transform* t, const std::string& name) {
    engine::Transform* c = t ? t->Find(name) : nullptr;
    // A missing part becomes an empty Ref, which show and setFill both accept.
    return c ? LiveRoomBed::ObjRef(&c->gameObject()) : LiveRoomBed::ObjRef();
}

int chapterNow() {
    return PlayerDataMgr::GetGameChaperId();
}

}  // namespace

float LiveRoomBed::sleepTime() const {
    return PlayerDataMgr::GetLiveRoomSleepTime(LiveRoomID);
}

void LiveRoomBed::Init(int bedLev, int /*seatIndex*/, int doubleBedCount, bool doubel, int liveroomID) {
    LiveRoomID = liveroomID;
    // Finds the parts that the two hide calls below act on, so it comes first. The bed model must
    // already be child 0 of this object.
    InitObj();
    HideAllCircle();
    HideAllBag();
    m_doubleBedCount = doubleBedCount;
    m_bedLev = bedLev;
    m_doubleBed = doubel;
    // Both places start with the full sleep time: m_cdTime1 and m_cdTime2 hold the length used for
    // the fill, the record values hold what is left.
    m_cdTime1 = recordCdTime1 = m_cdTime2 = recordCdTime2 = sleepTime();
    m_startCD1 = m_startCD2 = false;
    m_init = true;
}

void LiveRoomBed::LoadBedModel(const std::string& abName) {
    if (abName.empty()) {
        engine::log::Error("找不到床预制体名称");
        return;
    }
    engine::Transform* model = core::AssetMgr::Instance().LoadGameobj(abName);
    if (!model) return;
    model->SetParent(&transform(), false);
    model->SetLocalPosition(glm::vec3(0));
    // InitObj and ChangeBedModel take child 0 as the model, so a new one has to go to the front.
    model->SetAsFirstSibling();
}

void LiveRoomBed::ChangeBedModel(const std::string& abName, int bedLev, int doubleBedCount, bool doubel) {
    // Tick does nothing while this is false, so no ring is touched while the parts are being
    // swapped. The start flags and times left are not reset, so a student asleep during the change
    // still wakes on time.
    m_init = false;
    if (engine::Transform* old = transform().GetChild(0)) {
        // Out of the way at once, so the new model becomes child 0 this frame.
        old->SetParent(nullptr, false);
        engine::Destroy(&old->gameObject());
    }
    bedModelTrans = nullptr;
    HideAllCircle();
    LoadBedModel(abName);
    InitObj();
    // The call above acted on the old model's rings; this one hides those of the new model after
    // InitObj has found them.
    HideAllCircle();
    m_doubleBedCount = doubleBedCount;
    m_doubleBed = doubel;
    m_bedLev = bedLev;
    show(bagObj_1, false);
    m_init = true;
}

// Looks all parts up again under the current child 0. It has to run after each model change, since
// the old Refs point into the removed model.
void LiveRoomBed::InitObj() {
    bedModelTrans = transform().GetChild(0);
    circleObj_1 = child(bedModelTrans, "LiveRoomCircle1");
    circleObj_2 = child(bedModelTrans, "LiveRoomCircle2");
    InitBedObj();
    bagObj_1 = child(bedModelTrans, "Bag1");
    bagObj_2 = child(bedModelTrans, "Bag2");
}

void LiveRoomBed::InitBedObj() {
    // Part names start with the bed type of this room, so LiveRoomID must be set before this runs.
    // A model has just some of these figures; the others stay empty.
    const std::string p = "live_" + LiveRoomMgr::GetBedTypeName(LiveRoomID);
    engine::Transform* m = bedModelTrans;
    bed_1_a_sleep = child(m, p + "_desk_1_1_a_sleep");
    bed_1_b_sleep = child(m, p + "_desk_1_1_b_sleep");
    bed_2_a_sleep = child(m, p + "_desk_2_a_sleep");
    bed_2_b_sleep = child(m, p + "_desk_2_b_sleep");
    bed_3_a_sleep = child(m, p + "_desk_3_a_sleep_down");
    bed_3_b_sleep = child(m, p + "_desk_3_b_sleep_down");
    bed_4_a_sleepUp = child(m, p + "_desk_4_a_sleep_up");
    bed_4_a_sleepDown = child(m, p + "_desk_4_a_sleep_down");
    bed_4_b_sleepUp = child(m, p + "_desk_4_b_sleep_up");
    bed_4_b_sleepDown = child(m, p + "_desk_4_b_sleep_down");
}

// Hides the rings and empties their fill without stopping the countdowns; HideCircle is what stops
// one.
void LiveRoomBed::HideAllCircle() {
    show(circleObj_1, false);
    show(circleObj_2, false);
    setFill(circleObj_1, 0);
    setFill(circleObj_2, 0);
}

void LiveRoomBed::HideAllBag() {
    show(bagObj_1, false);
    show(bagObj_2, false);
}

// Gives the single-bed figure for levels 1 to 3 on the bed's side. Other levels give an empty Ref,
// and double beds use the separate up and down figures in SetBedState.
LiveRoomBed::ObjRef LiveRoomBed::levelFigure(bool sideA) const {
    switch (m_bedLev) {
        case 1:
            return sideA ? bed_1_a_sleep : bed_1_b_sleep;
        case 2:
            return sideA ? bed_2_a_sleep : bed_2_b_sleep;
        case 3:
            return sideA ? bed_3_a_sleep : bed_3_b_sleep;
        default:
            return {};
    }
}

void LiveRoomBed::SetBedState(BedState state, int bedIndex, int seatIndex) {
    m_bedIndex = bedIndex;
    // The bed's side decides between the a and b figures, while the seat decides between the upper
    // and lower place of a double bed.
    const bool a = LiveRoomMgr::GetBedSide(LiveRoomID, bedIndex);
    const ObjRef level = levelFigure(a);
    const ObjRef up = a ? bed_4_a_sleepUp : bed_4_b_sleepUp;
    const ObjRef down = a ? bed_4_a_sleepDown : bed_4_b_sleepDown;
    const bool upper = UpperSeat(seatIndex);
    switch (state) {
        case BedState::Init:
            show(bagObj_1, false);
            if (m_doubleBed) {
                show(bagObj_2, false);
                show(up, false);
                show(down, false);
            } else {
                show(level, false);
            }
            break;
        case BedState::Sleep:
            m_seatIndex = seatIndex;
            // A single bed and the upper place use ring 1, the lower place ring 2, so the two
            // sleepers of a double bed count down independently.
            if (!m_doubleBed) {
                ShowCircle(1);
                show(level, true);
            } else if (upper) {
                show(up, true);
                ShowCircle(1);
            } else {
                show(down, true);
                ShowCircle(2);
            }
            break;
        // Swaps the figures alone; unlike Sleep it starts no ring.
        case BedState::DoubelBed_DownBedSleep:
            if (m_doubleBed) {
                show(up, false);
                show(down, true);
            }
            break;
        case BedState::DoubelBed_DownBedLeave:
            if (m_doubleBed) {
                show(up, false);
                show(down, false);
                show(bagObj_1, false);
                show(bagObj_2, true);
            } else {
                show(level, false);
                show(bagObj_1, true);
            }
            break;
        case BedState::WalkAway:
        // Both states clear one place and leave the other sleeper of a double bed untouched; they
        // differ just in whether the bag is shown.
        case BedState::Leave: {
            // The place's figure goes; its bag shows when the sleeper walks away and goes when fetched.
            const bool bag = state == BedState::WalkAway;
            if (!m_doubleBed) {
                show(bagObj_1, bag);
                show(level, false);
            } else if (upper) {
                show(up, false);
                show(bagObj_1, bag);
            } else {
                show(down, false);
                show(bagObj_2, bag);
            }
            break;
        }
    }
}

void LiveRoomBed::HideAiMode(AILogic* student, int seatIndex, int bedIndex) {
    if (!student) return;
    // Students are appended in the order they lie down, and ShowAiModel wakes from the front. The
    // seat and bed stored on the student below are what it uses to find the right place again.
    aiLogicList.emplace_back(student);
    student->HideAiModel();
    student->SetLiveRoomBedIndex(seatIndex, bedIndex);
}

void LiveRoomBed::SetRandomCdTime() {
    // Keeps the range from turning upside down when the sleep time is under one second.
    const float t = std::max(1.0f, sleepTime());
    // Draws both times, so it also replaces what is left of a countdown already running in the
    // other place.
    recordCdTime1 = core::Rand().Range(1.0f, t);
    recordCdTime2 = core::Rand().Range(1.0f, t);
}

// Refreshes just the places with no running countdown, so a change of the sleep time applies to
// the next sleeper and not to one already asleep.
void LiveRoomBed::rushCdTime() {
    const float t = sleepTime();
    if (!m_startCD1) recordCdTime1 = t;
    if (!m_startCD2) recordCdTime2 = t;
}

void LiveRoomBed::ShowCircle(int index) {
    // Must run before the start flag is set: a place counted as running is skipped and would begin
    // with an old time.
    rushCdTime();
    if (index == 1) {
        show(circleObj_1, true);
        m_startCD1 = true;
    } else {
        show(circleObj_2, true);
        m_startCD2 = true;
    }
}

void LiveRoomBed::HideCircle(int index) {
    // The ring being closed still counts as running here, so this refreshes just the other place
    // if it is idle; its own time is put back below.
    rushCdTime();
    if (index == 1) {
        show(circleObj_1, false);
        setFill(circleObj_1, 0);
        m_startCD1 = false;
        recordCdTime1 = m_cdTime1;
    } else {
        show(circleObj_2, false);
        setFill(circleObj_2, 0);
        m_startCD2 = false;
        recordCdTime2 = m_cdTime2;
    }
}

void LiveRoomBed::Update() {
    Tick(static_cast<float>(engine::Time::deltaTime()));
}

void LiveRoomBed::Tick(float dt) {
    // Nothing counts down before Init is done or while ChangeBedModel swaps the model.
    if (!m_init) return;
    auto ring = [&](bool& running, float& left, float full, const ObjRef& obj, int index) {
        if (!running) return;
        left -= dt;
        // With a full time of 10 and 4 left the ring is filled to 0.6. A full time of zero counts
        // as filled, which avoids the division.
        setFill(obj, full > 0 ? 1.0f - left / full : 1.0f);
        // The countdown ends below zero, so exactly zero waits for one more tick. The ring is
        // closed first, which clears its running flag and keeps it from waking a second student.
        if (left < 0) {
            HideCircle(index);
            ShowAiModel();
        }
    };
    // Both rings can end in the same tick; each then wakes one student from the list, ring 1
    // first.
    ring(m_startCD1, recordCdTime1, m_cdTime1, circleObj_1, 1);
    ring(m_startCD2, recordCdTime2, m_cdTime2, circleObj_2, 2);
}

void LiveRoomBed::ShowAiModel() {
    // Students despawned while asleep drop out of the list first.
    std::erase_if(aiLogicList, [](const engine::Ref<AILogic>& r) { return !r.get(); });
    // Nobody is left to wake, for instance because the sleeper was despawned. The ring is already
    // closed by then, so this logs once and the bed can be used again.
    if (aiLogicList.empty()) {
        engine::log::Error("序列错误，请检查逻辑");
        return;
    }
    seatHaveBag = true;
    // The pointer is taken before the entry is erased, since erasing destroys the Ref.
    AILogic* student = aiLogicList.front().get();
    aiLogicList.erase(aiLogicList.begin());
    // The place to clear comes from the student's own indexes, because the ring number is not
    // passed in here.
    SetBedState(BedState::WalkAway, student->GetLiveRoomBedIndex(), student->GetLiveRoomSeatIndex());
    student->ShowAiModel();
    student->ShowBubbleBox(world::E_BubbleSituation::E_Sleep_Finish, student->GetTargetLiveRoomID());
    MoveToOtherPlace(student, student->GetTargetLiveRoomID(), student->GetLiveRoomBedIndex());
}

// ---- the way on
// --------------------------------------------------------------------------------------------

int LiveRoomBed::NextClassRoom(const AILogic& student) {
    // The next class after the one studied, staying at the last when there is none above. With a
    // maximum of 4, class 2 leads to 3 and class 4 stays at 4.
    const int max = PlayerDataMgr::GetMaxRoomCount(save::RoomType::ClassRoom, -1);
    return student.m_studyClassIndex == max ? student.m_studyClassIndex : student.m_studyClassIndex + 1;
}

std::vector<std::string> LiveRoomBed::Chapter2Roads(int k, int room) {
    // Classes up to 2 go by the stairs and one of two roads; class 3 does so just from room 1.
    // From other rooms class 3 takes the upper road and a stair down, and higher classes the upper
    // road alone. The caller counts on one or two names coming back.
    if (k <= 2 || (k == 3 && room == 1))
        return {"LiveRoom_Stair_Down_2", k <= 1 ? "LiveRoom_ToClassroom_1" : "LiveRoom_ToClassroom_2"};
    if (k == 3) return {"LiveRoom_To_Classroom_4", "Class_4_5_Stair_Down"};
    return {"LiveRoom_To_Classroom_4"};
}

void LiveRoomBed::MoveToOtherPlace(AILogic* student, int liveRoomID, int bedIndex) {
    if (!student) return;
    // The student now has a bag waiting in the room; LiveRoom::TakeBag clears the flag when it is
    // fetched.
    student->SetHaveLiveRoomBag(true);
    LiveRoomPathMgr* paths = LiveRoomPathMgr::Current();
    const world::PointList* bedOut = paths ? &paths->GetBedOutPath(liveRoomID, bedIndex) : nullptr;
    // The callbacks carry the room id and the student but not the bed, so the walk goes on even if
    // the bed is removed meanwhile.
    WalkPoints(student, bedOut, [liveRoomID](AILogic* a) {
        WalkPoints(a, LiveRoomMgr::GetLiveRoomOutPath(liveRoomID), [](AILogic* s) {
            switch (chapterNow()) {
                case 1:
                    // Chapter 1 students eat once: MoveToCanTing sets isHaveDinner, so a later
                    // waking goes straight to class, as it does while the canteen is not shown.
                    if (!CanTingMgr::IsCanTingShowInScene() || s->isHaveDinner)
                        return MoveToClassRoom_Chapter_1(s);
                    return MoveToCanTing(s);
                case 2:
                    return MoveToClassRoom_Chapter_2(s);
                case 3:
                    s->isHaveDinner = true;
                    // Whether the canteen is shown is checked at the end of this road, not when
                    // the student wakes.
                    return WalkRoute(s, "Live-CanTing-MoveOut", [](AILogic* t) {
                        if (CanTingMgr::IsCanTingShowInScene()) return MoveToCanting_Chapter3(t);
                        MoveToClassRoom_Chapter_3(t);
                    });
                default:
                    return s->MoveOutFromLiveRoom();
            }
        });
    });
}

void LiveRoomBed::MoveToCanTing(AILogic* student) {
    student->isHaveDinner = true;
    student->SetAiMoveTarget(world::AiMoveTaget::ClassRoom, 0);
    const int room = student->GetTargetLiveRoomID();
    // Rooms 1 to 3 go to the canteen directly; the higher rooms first have to come round by the
    // shop.
    if (room <= 3) return CanTingMgr::MoveInCanTing(1, student);
    const world::PointList* shopOut = world::RoadPathMgr::Instance()->ShopOut();
    // Room 4 uses shop point 0, room 5 point 1 and so on. If the list has no such point the
    // student takes the onward roads from where it stands.
    const int point = room - 4;
    auto onward = [](AILogic* a) {
        WalkRoute(a, "ShopToClass-5-8", [](AILogic* b) {
            WalkRoute(b, "Live-CanTing-MoveIn", [](AILogic* c) { CanTingMgr::MoveInCanTing(1, c); });
        });
    };
    if (shopOut && point >= 0 && point < static_cast<int>(shopOut->size())) {
        student->SetAi_Walk();
        return student->MoveToTarget((*shopOut)[static_cast<std::size_t>(point)], onward);
    }
    onward(student);
}

void LiveRoomBed::MoveToClassRoom_Chapter_1(AILogic* student) {
    // Rooms 4 and up have a single road out, the others need two; both end in
    // OnMoveOutLiveRoomByMoveToClass.
    if (student->GetTargetLiveRoomID() >= 4)
        return WalkRoute(student, "Live-MoveOut-4-6", OnMoveOutLiveRoomByMoveToClass);
    WalkRoute(student, "Live-CanTing-MoveOut",
              [](AILogic* a) { WalkRoute(a, "Live-CanTing-MoveInClass", OnMoveOutLiveRoomByMoveToClass); });
}

void LiveRoomBed::OnMoveOutLiveRoomByMoveToClass(AILogic* student) {
    CanTingMgr::MoveToClassFromLive_CanTingPoint(
        student, [](AILogic* a) { world::EnterDoor(world::Door::ClassRoom, a, NextClassRoom(*a)); });
}

void LiveRoomBed::MoveToClassRoom_Chapter_2(AILogic* student) {
    const int k = student->m_studyClassIndex;
    const auto roads = Chapter2Roads(k, student->GetTargetLiveRoomID());
    // Uses the index as it was at the start of the walk and does not add one, unlike
    // NextClassRoom. An index of 0 is raised to 1, the first class.
    auto toClass = [k](AILogic* a) { world::EnterDoor(world::Door::ClassRoom, a, std::max(1, k)); };
    if (roads.size() == 1) return WalkRoute(student, roads[0], toClass);
    // Copied out because the list is gone by the time the first road has been walked.
    const std::string second = roads[1];
    WalkRoute(student, roads[0], [second, toClass](AILogic* a) { WalkRoute(a, second, toClass); });
}

void LiveRoomBed::MoveToCanting_Chapter3(AILogic* student) {
    student->SetAiMoveTarget(world::AiMoveTaget::ClassRoom, 0);
    WalkRoute(student, "Live-MoveToShop", [](AILogic* a) {
        const world::PointList* shopOut = world::RoadPathMgr::Instance()->ShopOut();
        auto then = [](AILogic* b) {
            // Checked once the shop point is reached, so a canteen opened during the walk is still
            // used. Otherwise the student goes on to class or promotion.
            if (PlayerDataMgr::CanTingRoomOpen(1, -1)) return CanTingMgr::MoveInCanTing(1, b);
            CanTingMgr::MoveToClassOrPromote_Chapter_3(b);
        };
        if (shopOut && !shopOut->empty()) {
            a->SetAi_Walk();
            return a->MoveToTarget(shopOut->front(), then);
        }
        // Without a shop point the same choice is made at once, so the student does not stop here.
        then(a);
    });
}

void LiveRoomBed::MoveToClassRoom_Chapter_3(AILogic* student) {
    // The chapter 3 way to class while the canteen is not shown; the student has already walked
    // the "Live-CanTing-MoveOut" road in MoveToOtherPlace.
    WalkRoute(student, "Live-CanTing-MoveInClass",
              [](AILogic* a) { world::EnterDoor(world::Door::ClassRoom, a, NextClassRoom(*a)); });
}

}  // namespace living
