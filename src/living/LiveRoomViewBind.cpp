// Dressing a dormitory room model from its record: parts, floor and beds.
#include "living/LiveRoomViewBind.h"

#include "core/AssetMgr.h"
#include "engine/log/Log.h"
#include "living/LiveRoomBed.h"
#include "living/LiveRoomMgr.h"
#include "living/LiveRoomPathMgr.h"
#include "save/PlayerDataMgr.h"
#include "world/AILogic.h"
#include "world/LocalMgr.h"

namespace living {

using save::PlayerDataMgr;

namespace {

// Dresses one dormitory room from its save record. Init stores the room id, bed parent and bunk
// threshold, then shows the parts, places the beds and picks the floor; later upgrades and unlocks
// repeat only the step they affect. Item levels are read from the record at each use, so the
// record must be updated before these methods are called. Item 1 stands for the beds, item 10 for
// the high-level floor, and item n in general for part n - 1. Seats beyond the threshold turn
// single beds into bunks instead of adding new ones.
constexpr int kNoBunks = 99999;

int chapterNow() {
    return PlayerDataMgr::GetGameChaperId();
}

void setActive(engine::Transform* t, bool on) {
    // A null child is skipped, and SetActive is called only on a real change of state.
    if (t && t->gameObject().activeSelf() != on) t->gameObject().SetActive(on);
}

}  // namespace

int LiveRoomViewBind::BunkThreshold(int chapter, int liveRoomID) {
    if (chapter == 1) return 8;
    // In chapter 2 only room 1 can get bunks, from its 13th seat on. The huge threshold keeps the
    // other rooms on single beds, because seat counts are compared with it.
    if (chapter == 2) return liveRoomID == 1 ? 12 : kNoBunks;
    if (chapter == 3) return kNoBunks;
    return 8;
}

const save::LiveRoomSave* LiveRoomViewBind::record() const {
    return PlayerDataMgr::GetLiveRoomData(m_liveRoomID, -1, 0);
}

int LiveRoomViewBind::itemLevel(int key, int fallback) const {
    const save::LiveRoomSave* r = record();
    // The fallback covers both a room without a record and a record without this item.
    if (!r) return fallback;
    auto it = r->liveRoomItemDic.find(key);
    return it == r->liveRoomItemDic.end() ? fallback : it->second.itemLevel;
}

void LiveRoomViewBind::Init(int liveRoomID, int liveRoomLevel) {
    m_liveRoomID = liveRoomID;
    world::LocalMgr* local = world::LocalMgr::Instance();
    liveRoomChairInsParent = local ? local->GetLiveRoomViewParentTrans(liveRoomID, 1) : nullptr;
    // The threshold, the room id and the bed parent must be set before InstantiateBed, which uses
    // all three; likewise the parts must be collected before they are shown.
    doubleBedCount = BunkThreshold(chapterNow(), liveRoomID);
    InitLiveRoomLevUpPart();
    ShowRoomPaty(liveRoomLevel);
    InstantiateBed();
    ShowGround(liveRoomLevel);
}

void LiveRoomViewBind::InitLiveRoomLevUpPart() {
    liveRoomPartArray.clear();
    engine::Transform* parts = transform().Find("RoomPart");
    if (!parts) return;
    for (int i = 0; i < parts->childCount(); ++i)
        liveRoomPartArray.emplace_back(&parts->GetChild(i)->gameObject());
}

void LiveRoomViewBind::ShowRoomPaty(int level) {
    const int n = static_cast<int>(liveRoomPartArray.size());
    // Part 0 is left out because ShowGround looks after it. At room level 3 this shows parts 1 and
    // 2, which take their levels from items 2 and 3.
    for (int k = 1; k < level && k < n; ++k) {
        engine::GameObject* part = liveRoomPartArray[static_cast<std::size_t>(k)].get();
        if (!part) continue;
        if (!part->activeSelf()) part->SetActive(true);
        const int lv = itemLevel(k + 1, 1);
        engine::Transform& t = part->transform();
        for (int c = 0; c < t.childCount(); ++c) {
            engine::Transform* ch = t.GetChild(c);
            // The children before the first effect are the level models, one per item level.
            // Stopping here leaves the effect and whatever follows it in its current state.
            if (ch->gameObject().name().find("effect") != std::string::npos) break;
            setActive(ch, c == lv - 1);
        }
    }
}

void LiveRoomViewBind::ShowGround(int level) {
    if (liveRoomPartArray.empty()) return;
    const int f = std::max(0, itemLevel(10, 1) - 1);
    const bool has10 = record() && record()->liveRoomItemDic.contains(10);
    // The floor child is item 10's level minus one, so level 2 picks child 1. Without item 10 in
    // the record it is child 0.
    const int floor = has10 ? f : 0;
    engine::GameObject* base = liveRoomPartArray.front().get();
    if (level < 10) {
        if (!base) return;
        base->SetActive(true);
        const int chapter = chapterNow();
        if (chapter == 1)
            setActive(base->transform().GetChild(floor), true);
        else if (chapter == 2)
            setActive(base->transform().GetChild(0), true);
        return;
    }
    // From level 10 on, part 9 replaces the base floor, so the two are not shown together.
    if (base) base->SetActive(false);
    if (liveRoomPartArray.size() < 10) return;
    engine::GameObject* top = liveRoomPartArray[9].get();
    if (!top) return;
    top->SetActive(true);
    for (int c = 0; c < 3; ++c) setActive(top->transform().GetChild(c), false);
    setActive(top->transform().GetChild(floor), true);
}

void LiveRoomViewBind::UpGradeItem(int itemID, int itemLv) {
    // Beds are separate objects rather than children of a part, so they take their own path, which
    // reads the new level from the record and not from itemLv.
    if (itemID == 1) return ChangeBedModel();
    const int index = itemID - 1;
    if (index < 0 || index >= static_cast<int>(liveRoomPartArray.size())) return;
    engine::GameObject* part = liveRoomPartArray[static_cast<std::size_t>(index)].get();
    if (!part) return;
    engine::Transform& t = part->transform();
    for (int c = 0; c < t.childCount(); ++c)
        if (c != itemLv - 1) setActive(t.GetChild(c), false);
    setActive(t.GetChild(itemLv - 1), true);
    // ShowGround picks the floor from the record again, so a record still holding the old level
    // would undo the choice made just above.
    if (itemID == 10) ShowGround(10);
}

void LiveRoomViewBind::UnlockItem(const save::LiveRoomSave& rec) {
    ShowRoomPaty(rec.liveRoomLevel);
    ShowGround(rec.liveRoomLevel);
}

void LiveRoomViewBind::InstantiateBed() {
    bedLev = itemLevel(1, bedLev);
    const save::LiveRoomSave* r = record();
    const int s = r ? r->unlockSitCount : 0;
    const int t = doubleBedCount;
    // Up to the threshold each seat has a single bed of its own. A missing record counts as zero
    // seats and places nothing.
    if (s <= t) {
        for (int i = 0; i < s; ++i) LoadBed(i, false);
        return;
    }
    // Each seat over the threshold makes one bunk, starting at bed 0. With 11 seats and a
    // threshold of 8, beds 0 to 2 are bunks and 3 to 7 single: 3 * 2 + 5 = 11.
    for (int i = 0; i < t; ++i) LoadBed(i, i < s - t);
}

engine::Transform* LiveRoomViewBind::LoadBed(int index, bool doubelBed) {
    const std::string name = GetBedAbName(index, doubelBed);
    core::AssetMgr& assets = core::AssetMgr::Instance();
    engine::Transform* holder = assets.LoadGameobj("LiveRoomBedBasic");
    if (!holder) return nullptr;
    holder->SetParent(liveRoomChairInsParent, false);
    if (LiveRoomPathMgr* paths = LiveRoomPathMgr::Current())
        holder->SetPosition(paths->GetBedPoint(m_liveRoomID, index));
    holder->SetSiblingIndex(index);
    LiveRoomBed* bed = holder->gameObject().GetComponent<LiveRoomBed>();
    if (!bed) bed = holder->gameObject().AddComponent<LiveRoomBed>();
    bed->LoadBedModel(name);
    bed->Init(bedLev, 0, doubleBedCount, doubelBed, m_liveRoomID);
    bed->SetBedState(BedState::Init, index, 0);
    // The bed goes in at its own index, because GetBed looks beds up by position. Clamping to the
    // list size keeps the insert position valid and turns an index past the end into an append.
    const auto at = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(liveRoomBedList.size())));
    liveRoomBedList.insert(liveRoomBedList.begin() + static_cast<std::ptrdiff_t>(at),
                           engine::Ref<LiveRoomBed>(bed));
    if (!name.empty()) assets.UnloadAsset(name, false, false);
    return holder;
}

std::string LiveRoomViewBind::GetBedAbName(int index, bool doubelBed) const {
    const int chapter = chapterNow();
    if (chapter == 1) return GetBedNameChapter_1(index, doubelBed);
    if (chapter == 2 || chapter == 3) return GetBedNameChapter_2(index, doubelBed);
    return "";
}

namespace {

std::string bedName(const std::string& letter, bool sideA, bool bunk, int level) {
    const char side = sideA ? 'a' : 'b';
    // A bunk has one model per side whatever the level, such as live_A_desk_4_a. Single beds put
    // the level in that place, as in live_A_desk_2_b, and a level outside 1 to 3 gives an empty
    // name.
    if (bunk) return "live_" + letter + "_desk_4_" + side;
    if (level < 1 || level > 3) return "";
    return "live_" + letter + "_desk_" + std::to_string(level) + "_" + side;
}

}  // namespace

std::string LiveRoomViewBind::GetBedNameChapter_1(int index, bool doubelBed) const {
    // Rooms 1 to 3 use letter A and later ones D; beds 0 to 4 take side a, the rest side b.
    return bedName(m_liveRoomID > 3 ? "D" : "A", index < 5, doubelBed, bedLev);
}

std::string LiveRoomViewBind::GetBedNameChapter_2(int index, bool doubelBed) const {
    return bedName(LiveRoomMgr::GetBedTypeName(m_liveRoomID), LiveRoomMgr::GetBedSide(m_liveRoomID, index),
                   doubelBed, bedLev);
}

void LiveRoomViewBind::UnlockeLiveRoomSitCount(int n) {
    bedLev = itemLevel(1, bedLev);
    const int t = doubleBedCount;
    // Here n is the new seat total. With a threshold of 8, the 9th seat turns bed 0 into a bunk
    // and the 10th bed 1; the 8th still loads a new single bed at index 7.
    if (n > t) return ChangeModelAndSetBedState(n - t - 1, bedLev, t, true);
    LoadBed(n - 1, false);
}

void LiveRoomViewBind::ChangeBedModel() {
    bedLev = itemLevel(1, bedLev);
    const save::LiveRoomSave* r = record();
    const int s = r ? r->unlockSitCount : 0;
    const int t = doubleBedCount;
    if (s > t) {
        for (int i = 0; i < t; ++i) ChangeModelAndSetBedState(i, bedLev, t, i < s - t);
        return;
    }
    for (int i = 0; i < s; ++i) ChangeModelAndSetBedState(i, bedLev, t, false);
}

LiveRoomBed* LiveRoomViewBind::GetBed(int index) const {
    if (index < 0 || index >= static_cast<int>(liveRoomBedList.size())) return nullptr;
    return liveRoomBedList[static_cast<std::size_t>(index)].get();
}

void LiveRoomViewBind::ChangeModelAndSetBedState(int index, int lev, int t, bool doubleBed) {
    LiveRoomBed* bed = GetBed(index);
    if (!bed) return;
    const bool wasBunk = bed->m_doubleBed;
    // Only a single bed becoming a bunk needs its sleeper moved to the lower place; a level change
    // keeps the places as they are.
    const bool turnsBunk = doubleBed && !wasBunk;
    bed->ChangeBedModel(GetBedAbName(index, doubleBed), lev, t, doubleBed);
    if (!GetBedAbName(index, doubleBed).empty())
        core::AssetMgr::Instance().UnloadAsset(GetBedAbName(index, doubleBed), false, false);
    // Who lies here and whose bag is here, by seat: the re-dressed bed shows exactly that.
    std::vector<int> asleep;
    for (const auto& s : bed->aiLogicList)
        if (world::AILogic* a = s.get()) asleep.push_back(a->GetLiveRoomSeatIndex());
    if (turnsBunk) {
        // The one student of a single bed sat below the threshold: it is the lower place now.
        if (!asleep.empty()) {
            bed->SetBedState(BedState::DoubelBed_DownBedSleep, index, asleep.front());
            // The single bed's ring is ring 1, while the lower place of a bunk uses ring 2, so the
            // remaining time moves across with the sleeper.
            const float left = bed->recordCdTime1;
            bed->HideCircle(1);
            bed->recordCdTime2 = left;
            bed->m_startCD2 = true;
            bed->ShowCircle(2);
        } else if (bed->seatHaveBag) {
            bed->SetBedState(BedState::DoubelBed_DownBedLeave, index, 0);
            bed->HideAllCircle();
        } else {
            bed->SetBedState(BedState::Init, index, 0);
            bed->HideAllCircle();
        }
        return;
    }
    // Same kind of bed at a new level: rings keep running, figures and bags follow the places.
    bed->SetBedState(BedState::Init, index, 0);
    if (bed->m_startCD1) {
        bed->m_startCD1 = false;
        // The time left is saved before ShowCircle and written back after it, so the ring carries
        // on with the time it had.
        const float left = bed->recordCdTime1;
        bed->ShowCircle(1);
        bed->recordCdTime1 = left;
    }
    if (bed->m_startCD2) {
        bed->m_startCD2 = false;
        const float left = bed->recordCdTime2;
        bed->ShowCircle(2);
        bed->recordCdTime2 = left;
    }
    for (int seat : asleep) {
        const int keep1 = bed->m_startCD1, keep2 = bed->m_startCD2;
        const float l1 = bed->recordCdTime1, l2 = bed->recordCdTime2;
        bed->SetBedState(BedState::Sleep, index, seat);
        // Sleep starts rings; the ones that ran keep their time, the others were not running.
        bed->m_startCD1 = keep1, bed->m_startCD2 = keep2;
        bed->recordCdTime1 = l1, bed->recordCdTime2 = l2;
    }
    if (bed->seatHaveBag) {
        // The bag mark is shared by both places: show the bag of every place nobody sleeps in.
        if (!doubleBed) {
            if (asleep.empty()) bed->SetBedState(BedState::WalkAway, index, 0);
        } else {
            // Seats below the threshold are lower places and the others upper ones. With a
            // threshold of 8, bed 2 holds seats 2 and 10, which is why the upper place is passed
            // as t + index.
            const bool upAsleep = std::any_of(asleep.begin(), asleep.end(), [&](int s) { return s >= t; });
            const bool downAsleep = std::any_of(asleep.begin(), asleep.end(), [&](int s) { return s < t; });
            if (!upAsleep) bed->SetBedState(BedState::WalkAway, index, t + index);
            if (!downAsleep) bed->SetBedState(BedState::WalkAway, index, index);
        }
    }
}

}  // namespace living
