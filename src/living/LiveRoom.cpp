// One dormitory room: its marker or model, its seats and occupants, and the walks to a bed and back.
#include <algorithm>

#include "core/AssetMgr.h"
#include "core/GlobeFunction.h"
#include "engine/log/Log.h"
#include "engine/scene/Value.h"
#include "living/LiveRoomBed.h"
#include "living/LiveRoomMgr.h"
#include "living/LiveRoomPathMgr.h"
#include "living/LiveRoomViewBind.h"
#include "living/LiveRoomWalk.h"
#include "save/PlayerDataMgr.h"
#include "services/CashCheckMgr.h"
#include "services/CashCheckQueueLine.h"
#include "tables/TableFamilies.h"
#include "ui/UpgradeEff.h"
#include "world/AILogic.h"
#include "world/LocalMgr.h"
#include "world/WaitOpen.h"

namespace living {

using save::PlayerDataMgr;
using world::AILogic;

namespace {

int chapterNow() {
    return PlayerDataMgr::GetGameChaperId();
}

engine::Transform* anchorChild(int id, int child) {
    world::LocalMgr* local = world::LocalMgr::Instance();
    // Null before the LocalMgr exists; both callers then stop without placing anything.
    return local ? local->GetLiveRoomViewParentTrans(id, child) : nullptr;
}

}  // namespace

void LiveRoom::ReadFields(const engine::Value& f) {
    // The present value is passed as the default, so a scene without the field keeps it.
    m_liveRoomID = f.GetInt("m_liveRoomID", m_liveRoomID);
}

int LiveRoom::bunkThreshold() const {
    return LiveRoomViewBind::BunkThreshold(chapterNow(), m_liveRoomID);
}

// Seats below the threshold are the first places of the beds, the rest the second places. With a
// threshold of 4, seat 2 is in bed 2 and seat 5 is the second place of bed 1.
int LiveRoom::BedOfSeat(int seat) const {
    const int t = bunkThreshold();
    return seat < t ? seat : seat - t;
}

// ---- rendering the record
// ----------------------------------------------------------------------------------

void LiveRoom::UnLockLiveRoom(save::LiveRoomSave& record) {
    // A waiting room gets just its marker, and any state other than Open shows nothing. For an
    // open room the seats are set up from the record whether or not HandleOpen managed to place a
    // model.
    if (record.roomState == save::RoomState::WaitOpen) return HandleWaitOpen();
    if (record.roomState != save::RoomState::Open) return;
    HandleOpen(record);
    InitSeat(record.unlockSitCount);
}

void LiveRoom::HandleWaitOpen() {
    engine::Transform* parent = anchorChild(m_liveRoomID, 0);
    if (!parent) return;
    core::AssetMgr& assets = core::AssetMgr::Instance();
    engine::Transform* marker = assets.LoadGameobj("WaitOpen");
    if (!marker) return;
    marker->SetParent(parent, false);
    marker->SetLocalPosition(glm::vec3(0));
    // Uses the component the loaded object already carries and adds one if it has none, so there
    // are not two on the marker.
    world::WaitOpen* wait = marker->gameObject().GetComponent<world::WaitOpen>();
    if (!wait) wait = marker->gameObject().AddComponent<world::WaitOpen>();
    wait->InitWaitOpen(world::TagType::LiveRoom, m_liveRoomID - 1, m_liveRoomID);
    assets.UnloadAsset("WaitOpen", false, false);
}

// Picks the model by chapter and room: chapter 1 splits at room 3, chapter 2 gives room 1 its own
// model, chapter 3 shares one. An empty name means no model for this chapter, and HandleOpen logs
// it and stops.
std::string LiveRoom::GetLiveRoomAbName() const {
    switch (chapterNow()) {
        case 1:
            return m_liveRoomID <= 3 ? "live_A" : "live_D";
        case 2:
            return m_liveRoomID == 1 ? "live_C" : "live_B";
        case 3:
            return "live_E";
        default:
            return "";
    }
}

void LiveRoom::HandleOpen(save::LiveRoomSave& record) {
    const std::string name = GetLiveRoomAbName();
    if (name.empty()) {
        engine::log::Error("找不到宿舍预制体");
        return;
    }
    engine::Transform* parent = anchorChild(m_liveRoomID, 0);
    if (!parent) return;
    core::AssetMgr& assets = core::AssetMgr::Instance();
    // Loaded before the old child is removed, so a failed load leaves the build marker standing.
    engine::Transform* model = assets.LoadGameobj(name);
    if (!model) return;
    // The build marker goes; detached first so the model is the only child from now on.
    if (engine::Transform* first = parent->GetChild(0)) {
        first->SetParent(nullptr, false);
        engine::Destroy(&first->gameObject());
    }
    model->SetParent(parent, false);
    model->SetLocalPosition(glm::vec3(0));
    model->gameObject().SetActive(true);
    assets.UnloadAsset(name, false, false);
    LiveRoomViewBind* bind = model->gameObject().GetComponent<LiveRoomViewBind>();
    if (!bind) bind = model->gameObject().AddComponent<LiveRoomViewBind>();
    // Kept as a Ref and fetched with get() at each use, so the other methods do nothing or take
    // their fallback when the model is gone.
    m_liveRoomViewBind = bind;
    bind->Init(m_liveRoomID, record.liveRoomLevel);
}

void LiveRoom::InitSeat(int seatCount) {
    m_maxAiCount = seatCount;
    const auto* row = LiveRoomBase_DataBase::GetPropertyByID(m_liveRoomID, chapterNow());
    // Flags cover the table's full seat count, or the open count if that is larger, while
    // m_maxAiCount limits what GetEmptySeat offers. With 8 in the table and 3 open there are 8
    // flags, and seats 0 to 2 are given out.
    const int flags = std::max(row ? row->MaxSeatCount : 0, seatCount);
    // Marks all seats free, including ones in use, so this belongs to setting the room up and not
    // to later seat purchases.
    emptySeatArray.assign(static_cast<std::size_t>(std::max(0, flags)), true);
}

// ---- upgrades shown
// ----------------------------------------------------------------------------------------

void LiveRoom::UnlockItem(const save::LiveRoomSave& record) {
    if (LiveRoomViewBind* bind = m_liveRoomViewBind.get()) bind->UnlockItem(record);
}

void LiveRoom::UpgradeItem(int itemID, int itemLv) {
    if (LiveRoomViewBind* bind = m_liveRoomViewBind.get()) bind->UpGradeItem(itemID, itemLv);
}

void LiveRoom::UnlockeLiveRoomSitCount(int seatCount) {
    // The bed is shown, the limit raised and the flags grown before the queue moves, because the
    // student called at the end needs a free seat within the new limit.
    if (LiveRoomViewBind* bind = m_liveRoomViewBind.get()) bind->UnlockeLiveRoomSitCount(seatCount);
    m_maxAiCount = seatCount;
    // Grows the list and never shrinks it, and the flags of seats in use keep their value.
    if (static_cast<int>(emptySeatArray.size()) < seatCount)
        emptySeatArray.resize(static_cast<std::size_t>(seatCount), true);
    MoveOneAiFromQueue();
}

void LiveRoom::ShowSceneBed(const ui::UpgradeEff& effect) {
    // Levels are seat counts here, taken one at a time: going from 2 to 4 opens 3 and then 4, so a
    // student is called for each new seat instead of one for the whole purchase.
    for (int n = effect.oldLevel + 1; n <= effect.newLevel; ++n) {
        UnlockeLiveRoomSitCount(n);
        if (services::CashCheckMgr* desks = services::CashCheckMgr::Instance()) desks->StartCashCheck1();
    }
    const save::LiveRoomSave* record = PlayerDataMgr::GetLiveRoomData(m_liveRoomID, -1, 0);
    if (!record) return;
    // Item levels come from the record, not from the effect, so the purchase must already be
    // stored there. Keys the record does not hold are skipped.
    for (int key : effect.UpgradePropId)
        if (auto it = record->liveRoomItemDic.find(key); it != record->liveRoomItemDic.end())
            UpgradeItem(key, it->second.itemLevel);
    for (int key : effect.UnlockPropId)
        if (record->liveRoomItemDic.contains(key)) UnlockItem(*record);
}

// ---- occupants and seats
// -----------------------------------------------------------------------------------

void LiveRoom::AddAiToLiveRoom(AILogic* ai) {
    // A student already listed is ignored, so the count cannot include anyone twice.
    if (!ai || Holds(ai)) return;
    inLiveRoomAiList.push_back(ai);
    m_curAiCount = static_cast<int>(inLiveRoomAiList.size());
}

void LiveRoom::RemoveAiFromLiveRoom(AILogic* ai) {
    std::erase(inLiveRoomAiList, ai);
    m_curAiCount = static_cast<int>(inLiveRoomAiList.size());
}

bool LiveRoom::Holds(const AILogic* ai) const {
    return std::find(inLiveRoomAiList.begin(), inLiveRoomAiList.end(), ai) != inLiveRoomAiList.end();
}

// Returns the lowest free seat among the open ones, or -1 with an error when all are taken. It
// does not claim the seat; the caller has to mark it with SetEmptySeat. Because low seats go
// first, the first places of the beds fill before the second ones.
int LiveRoom::GetEmptySeat() const {
    const int n = std::min(m_maxAiCount, static_cast<int>(emptySeatArray.size()));
    for (int s = 0; s < n; ++s)
        if (emptySeatArray[static_cast<std::size_t>(s)]) return s;
    engine::log::Error("找不到空闲的座位");
    return -1;
}

void LiveRoom::SetEmptySeat(int seat, bool free) {
    // Out-of-range seats are ignored, which lets release pass the -1 of a student who never got
    // one.
    if (seat >= 0 && seat < static_cast<int>(emptySeatArray.size()))
        emptySeatArray[static_cast<std::size_t>(seat)] = free;
}

bool LiveRoom::release(AILogic* ai) {
    // A student who is not an occupant is refused, so a second release cannot free a seat that has
    // since gone to someone else.
    if (!ai || !Holds(ai)) return false;
    RemoveAiFromLiveRoom(ai);
    // The seat index is read from the student, so it must be freed before the next line resets it
    // to -1; the other way round the seat would stay taken.
    SetEmptySeat(ai->GetLiveRoomSeatIndex(), true);
    ai->SetLiveRoomBedIndex(-1, -1);
    return true;
}

void LiveRoom::MoveOneAiFromQueue() {
    if (chapterNow() == 1) {
        if (services::CashCheckQueueLine* line =
                services::CashCheckMgr::GetQueueLine(m_liveRoomID >= 4 ? 3 : 2, 0))
            line->MoveIn();
        return;
    }
    if (services::CashCheckMgr* desks = services::CashCheckMgr::Instance()) desks->StartCashCheck1();
}

const world::PointList* LiveRoom::GetLiveRoomInPath() const {
    // Room 3 looks up "Live-MoveIn-3". Ids outside 1 to 6 have no route and give null without a
    // log, unlike the way out below.
    if (m_liveRoomID < 1 || m_liveRoomID > 6) return nullptr;
    return world::RoadPathMgr::Instance()->GetRoute("Live-MoveIn-" + std::to_string(m_liveRoomID));
}

const world::PointList* LiveRoom::GetLiveRoomOutPath() const {
    const world::PointList* way =
        m_liveRoomID >= 1 && m_liveRoomID <= 6
            ? world::RoadPathMgr::Instance()->GetRoute("Live-MoveOut-" + std::to_string(m_liveRoomID))
            : nullptr;
    if (!way) engine::log::Error("找不到LiveRoomID");
    return way;
}

// ---- walks
// -------------------------------------------------------------------------------------------------

void LiveRoom::MoveInLiveRoom(AILogic* ai) {
    if (!ai) return;
    // The student counts as an occupant from the start of the walk, which holds a place for it on
    // the way. The actual seat is chosen on arrival in MoveToBedPoint.
    AddAiToLiveRoom(ai);
    ai->SetTargetLiveRoomID(m_liveRoomID);
    // The walk can outlast the room, so the callback holds a Ref and checks it instead of
    // capturing this.
    engine::Ref<LiveRoom> self(this);
    WalkPoints(ai, GetLiveRoomInPath(), [self](AILogic* a) {
        if (LiveRoom* room = self.get()) room->MoveToBedPoint(a);
    });
}

void LiveRoom::MoveToBedPoint(AILogic* ai) {
    const int seat = GetEmptySeat();
    LiveRoomViewBind* bind = m_liveRoomViewBind.get();
    const int bedIndex = seat < 0 ? -1 : BedOfSeat(seat);
    if (seat < 0 || !bind || !bind->GetBed(bedIndex)) {
        // No bed for it after all: it gives its place back and leaves rather than share a seat.
        release(ai);
        ai->SetHaveLiveRoomBag(false);
        return WalkPoints(ai, GetLiveRoomOutPath(), [](AILogic* a) { a->MoveOutFromLiveRoom(); });
    }
    // Claimed before the walk to the bed, so another student arriving meanwhile is given a
    // different seat.
    SetEmptySeat(seat, false);
    ai->SetLiveRoomBedIndex(seat, bedIndex);
    LiveRoomPathMgr* paths = LiveRoomPathMgr::Current();
    const world::PointList* way = paths ? &paths->GetBedInPath(m_liveRoomID, bedIndex) : nullptr;
    engine::Ref<LiveRoomViewBind> keep(bind);
    WalkPoints(ai, way, [keep, seat, bedIndex](AILogic* a) {
        LiveRoomViewBind* b = keep.get();
        LiveRoomBed* bed = b ? b->GetBed(bedIndex) : nullptr;
        // The bed may have gone during the walk; the student then leaves instead of standing
        // there.
        if (!bed) return a->MoveOutFromLiveRoom();
        bed->seatHaveBag = false;
        // Shows the sleeping figure and starts its ring. HideAiMode then puts the student in the
        // bed's list, from which ShowAiModel takes it when the ring runs out.
        bed->SetBedState(BedState::Sleep, bedIndex, seat);
        bed->HideAiMode(a, seat, bedIndex);
    });
}

void LiveRoom::TakeBag(AILogic* ai) {
    if (!ai) return;
    // The errand runs in four legs: to the room, to the bed, back from the bed and out of the
    // room. The seat is given up between the second and the third.
    ai->SetHaveLiveRoomBag(false);
    // Both indexes are copied here and carried by value, because release resets them on the
    // student while the way back from the bed still needs bedIndex.
    const int seat = ai->GetLiveRoomSeatIndex();
    const int bedIndex = ai->GetLiveRoomBedIndex();
    engine::Ref<LiveRoom> self(this);
    WalkPoints(ai, GetLiveRoomInPath(), [self, seat, bedIndex](AILogic* a) {
        LiveRoomPathMgr* paths = LiveRoomPathMgr::Current();
        LiveRoom* room = self.get();
        const world::PointList* in =
            paths && room ? &paths->GetBedInPath(room->m_liveRoomID, bedIndex) : nullptr;
        WalkPoints(a, in, [self, seat, bedIndex](AILogic* s) {
            LiveRoom* r = self.get();
            if (!r) return s->MoveOutFromLiveRoom();
            LiveRoomViewBind* bind = r->m_liveRoomViewBind.get();
            if (LiveRoomBed* bed = bind ? bind->GetBed(bedIndex) : nullptr)
                bed->SetBedState(BedState::Leave, bedIndex, seat);
            // Must come before MoveOneAiFromQueue, so the seat is already free when the next
            // student is called.
            r->release(s);
            r->MoveOneAiFromQueue();
            LiveRoomPathMgr* p = LiveRoomPathMgr::Current();
            const world::PointList* out = p ? &p->GetBedOutPath(r->m_liveRoomID, bedIndex) : nullptr;
            // Fetched while the room is known to exist; the last leg needs just this route and no
            // longer the room.
            const world::PointList* roomOut = r->GetLiveRoomOutPath();
            WalkPoints(s, out, [roomOut](AILogic* t) {
                WalkPoints(t, roomOut, [](AILogic* u) { u->MoveOutFromLiveRoom(); });
            });
        });
    });
}

// Does the bedside part of TakeBag without the walk: the bag goes, the seat is freed and the next
// student is called. The bed state is set before release, which would wipe the two indexes it
// uses.
void LiveRoom::FixAiLostBag(AILogic* ai) {
    if (!ai) return;
    const int bedIndex = ai->GetLiveRoomBedIndex();
    if (LiveRoomViewBind* bind = m_liveRoomViewBind.get())
        if (LiveRoomBed* bed = bind->GetBed(bedIndex))
            bed->SetBedState(BedState::Leave, bedIndex, ai->GetLiveRoomSeatIndex());
    release(ai);
    MoveOneAiFromQueue();
    engine::log::Error("FixBag");
}

// Puts a student straight to bed without the walks of MoveInLiveRoom. The student must not be
// null, and this method does not add it to the occupant list itself. If no bed can be found it
// gives back what it holds and leaves.
void LiveRoom::AddFakeAI(AILogic* ai) {
    const int seat = GetEmptySeat();
    LiveRoomViewBind* bind = m_liveRoomViewBind.get();
    LiveRoomBed* bed = seat < 0 || !bind ? nullptr : bind->GetBed(BedOfSeat(seat));
    if (!bed) {
        release(ai);
        ai->SetHaveLiveRoomBag(false);
        return ai->MoveOutFromLiveRoom();
    }
    const int bedIndex = BedOfSeat(seat);
    SetEmptySeat(seat, false);
    LiveRoomPathMgr* paths = LiveRoomPathMgr::Current();
    if (paths) {
        const world::PointList& way = paths->GetBedInPath(m_liveRoomID, bedIndex);
        // The last point of the way in is the bedside. With an empty way the student stays where
        // it is, which hardly shows since its model is hidden below.
        if (!way.empty()) ai->TeleporToTarget(way.back());
    }
    bed->seatHaveBag = false;
    bed->SetBedState(BedState::Sleep, bedIndex, seat);
    bed->HideAiMode(ai, seat, bedIndex);
    // Has to follow SetBedState: starting a ring resets its time to the full sleep time, which
    // would overwrite a random value set earlier.
    bed->SetRandomCdTime();
}

}  // namespace living
