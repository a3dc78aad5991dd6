// The dormitory manager: rooms at scene start, unlock chains, the room a desk gives, upgrades and the
// placeholders that lie asleep when a chapter scene starts.
#include "living/LiveRoomMgr.h"

#include <algorithm>

#include "core/AssetMgr.h"
#include "core/Saturating.h"
#include "engine/log/Log.h"
#include "living/LiveRoomViewBind.h"
#include "platform/SDKManager.h"
#include "save/PlayerDataMgr.h"
#include "tables/TableFamilies.h"
#include "ui/UpgradeEff.h"
#include "world/AIGenerator.h"
#include "world/AILogic.h"
#include "world/BlockMgr.h"

namespace living {

using save::LiveRoomSave;
using save::PlayerDataMgr;
using save::RoomState;
using world::AILogic;

namespace {

int chapterNow() {
    return PlayerDataMgr::GetGameChaperId();
}

// Gives the chapter's room records keyed by room id. The result can be null, so callers test it
// before they read or insert.
save::Dict<std::int32_t, LiveRoomSave>* records() {
    return PlayerDataMgr::GetLiveRoomDataList(-1, 0);
}

// Chapter 1: desk 2 serves rooms 1 to 3, desk 3 rooms 4 to 6; later chapters every desk serves all.
bool deskServes(int chapter, int cashCheckID, int roomID) {
    if (chapter != 1) return true;
    if (cashCheckID == 2) return roomID >= 1 && roomID <= 3;
    if (cashCheckID == 3) return roomID >= 4 && roomID <= 6;
    return false;
}

// Walks the records in dictionary order and returns the first id that is open, served by the desk
// and below capacity, or -1 when none qualifies. The record decides whether a room is open, while
// the scene room decides whether it is full, so both must exist for a match.
int firstFreeRoom(int chapter, int cashCheckID) {
    auto* dic = records();
    if (!dic) return -1;
    for (const auto& [id, record] : *dic) {
        if (record.roomState != RoomState::Open || !deskServes(chapter, cashCheckID, id)) continue;
        const LiveRoom* room = LiveRoomMgr::GetLiveRoom(id);
        if (room && !room->IsLiveRoomFull()) return id;
    }
    return -1;
}

}  // namespace

// Rebuilds the manager's view of a new scene. The rooms are collected and reset first, then every
// saved record is replayed into its room, and the blocks are refreshed last. The order matters:
// GetLiveRoom searches liveRoomArray, and a reset after the replay would wipe what the replay set
// up.
void LiveRoomMgr::Init() {
    // Assigned even when nothing is found, so Current() turns null in a scene without dormitories
    // instead of keeping the previous manager.
    current_ = engine::FindObjectOfType<LiveRoomMgr>();
    LiveRoomMgr* self = current_.get();
    isUpgradeSleepTime = false;
    if (!self) return;
    self->liveRoomArray = self->gameObject().GetComponentsInChildren<LiveRoom>(true);
    for (LiveRoom* room : self->liveRoomArray) {
        // The list holds raw student pointers, so it is emptied before anything can reach an entry
        // from an earlier run. With both counts at 0, IsLiveRoomFull() is true (0 >= 0), and a
        // room is not offered to students until its capacity is raised.
        room->inLiveRoomAiList.clear();
        room->m_curAiCount = 0;
        room->m_maxAiCount = 0;
        room->emptySeatArray.clear();
        room->m_liveRoomViewBind = nullptr;
    }
    if (auto* dic = records())
        for (auto& [id, record] : *dic)
            if (LiveRoom* room = GetLiveRoom(id)) room->UnLockLiveRoom(record);
    refreshBlocks();
}

// Recounts the unlocked rooms on both sides from the records, so it can be called after any change
// without tracking what changed.
void LiveRoomMgr::refreshBlocks() {
    int left = 0, right = 0;
    GetUnLockCount(records(), left, right);
    if (world::BlockMgr* blocks = world::BlockMgr::Instance()) {
        blocks->CheckLiveRoom_Left_Block(left);
        blocks->CheckLiveRoom_Right_Block(right);
    }
}

// Linear search by the id set on the scene object. A miss is logged as an error and gives null, as
// does a scene without a manager; callers have to check the result.
LiveRoom* LiveRoomMgr::GetLiveRoom(int liveRoomID) {
    if (LiveRoomMgr* self = Current())
        for (LiveRoom* room : self->liveRoomArray)
            if (room && room->m_liveRoomID == liveRoomID) return room;
    engine::log::Error("找不到宿舍：{}", liveRoomID);
    return nullptr;
}

void LiveRoomMgr::GetUnLockCount(const save::Dict<std::int32_t, LiveRoomSave>* dic, int& left, int& right) {
    world::BlockMgr::CountLiveRoomSides(dic, left, right);
}

// ---- unlock chains
// -----------------------------------------------------------------------------------------

void LiveRoomMgr::CheckUnlockLiveRoom(int classRoomCount) {
    switch (chapterNow()) {
        case 1:
            // Both are called for every count, but each tests for its own number, 4 on the left
            // and 5 on the right, so at most one of them acts.
            CheckUnLockLeftLiveRoom(classRoomCount);
            CheckUnLockRightLiveRoom(classRoomCount);
            return;
        case 2:
            if (classRoomCount == 2) CheckUnLockLiveRoom_Chapter_2();
            return;
        case 3: {
            world::BlockMgr* blocks = world::BlockMgr::Instance();
            // The test is for equality, so a chain starts only when the count is exactly 4 or 6; a
            // call with 5 does nothing here.
            if (classRoomCount == 4) {
                AddOneLiveRoom(1);
                if (blocks) blocks->CheckLiveRoom_Left_Block(1);
            } else if (classRoomCount == 6) {
                AddOneLiveRoom(4);
                if (blocks) blocks->CheckLiveRoom_Right_Block(1);
            }
            return;
        }
        default:
            return;
    }
}

void LiveRoomMgr::CheckUnLockLeftLiveRoom(int classRoomCount) {
    if (chapterNow() != 1 || classRoomCount != 4) return;
    AddOneLiveRoom(1);
    int left = 0, right = 0;
    // Counted after the insert, so the new room's record is already in the dictionary when the
    // block is updated.
    GetUnLockCount(records(), left, right);
    if (world::BlockMgr* blocks = world::BlockMgr::Instance()) blocks->CheckLiveRoom_Left_Block(left);
}

void LiveRoomMgr::CheckUnLockRightLiveRoom(int classRoomCount) {
    if (chapterNow() != 1 || classRoomCount != 5) return;
    AddOneLiveRoom(4);
    int left = 0, right = 0;
    GetUnLockCount(records(), left, right);
    if (world::BlockMgr* blocks = world::BlockMgr::Instance()) blocks->CheckLiveRoom_Right_Block(right);
}

void LiveRoomMgr::CheckUnLockLiveRoom_Chapter_2() {
    AddOneLiveRoom(2);
    if (world::BlockMgr* blocks = world::BlockMgr::Instance()) blocks->CheckLiveRoom_Left_Block(2);
}

// Starting record of a room that waits to be opened: every level at 1, one seat, and item 1
// already present at level 1. The room id passed in is not used.
LiveRoomSave LiveRoomMgr::GetNewWaitOpenLiveRoom(int) {
    LiveRoomSave record;
    record.liveRoomLevel = 1;
    record.unlockSitCount = 1;
    record.liveTimeLevel = 1;
    record.liveRoomItemDic[1].itemLevel = 1;
    record.roomState = RoomState::WaitOpen;
    return record;
}

void LiveRoomMgr::AddOneLiveRoom(int liveRoomID) {
    auto* dic = records();
    if (!dic) return;
    // Each classroom count is reached once; a record that stands already is kept as it is.
    auto [it, added] = dic->try_emplace(liveRoomID, GetNewWaitOpenLiveRoom(liveRoomID));
    if (!added) return;
    // The room receives the record stored in the dictionary, not the temporary built above, so
    // what it changes there lands in the save data.
    if (LiveRoom* room = GetLiveRoom(liveRoomID)) room->UnLockLiveRoom(it->second);
}

// Tells whether opening a room puts the next number on offer; false marks the end of a chain. In
// chapter 1, opening 1 offers 2 and 2 offers 3, where the chain stops; 4, 5 and 6 form the second
// one. In chapter 3 the second chain ends at 5.
bool LiveRoomMgr::IsAddNextLiveRoomWaitOpen(int id) {
    switch (chapterNow()) {
        case 1:
        case 2:
            return id != 3 && id != 6;
        case 3:
            return id != 3 && id != 5;
        default:
            return false;
    }
}

int LiveRoomMgr::GetLiveRoomOpenCount() {
    int n = 0;
    if (auto* dic = records())
        for (const auto& [id, record] : *dic) n += record.roomState == RoomState::Open;
    return n;
}

void LiveRoomMgr::UnlockLiveRoom(int liveRoomID) {
    if (GetLiveRoomOpenCount() >= 6) {
        engine::log::Info("所有的宿舍都已经解锁");
        return;
    }
    const int chapter = chapterNow();
    platform::SDKManager::SendEvent(platform::E_EventAnalysis::event_dorm, "dorm_num",
                                    "dorm_" + std::to_string(chapter) + "_" + std::to_string(liveRoomID));
    auto* dic = records();
    if (dic && dic->contains(liveRoomID)) {
        LiveRoomSave& record = dic->at(liveRoomID);
        // Set before the call below, so the room sees the record as Open when it sets itself up.
        record.roomState = RoomState::Open;
        LiveRoom* room = GetLiveRoom(liveRoomID);
        if (room) room->UnLockLiveRoom(record);
        // Opening grants the room's, the first seat's and the food stars together, since a new
        // record already holds one seat and item 1. Later seats and items add their own share in
        // UnlockeLiveRoomSitCount and UnLockItem.
        if (const auto* row = LiveRoomBase_DataBase::GetPropertyByID(liveRoomID, chapter))
            PlayerDataMgr::SetSchoolStar(row->UnlockAddStar + row->UnlockSitAddStar + row->UnlockFoodAddStar,
                                         -1);
        // This may insert into the dictionary that record refers into. Record is not used after
        // this point; keep it that way unless the dictionary is known to keep references valid.
        if (IsAddNextLiveRoomWaitOpen(liveRoomID)) AddOneLiveRoom(liveRoomID + 1);
        // Comes after the room is set up and its state is Open, so a waiting student is moved only
        // once the room can take one.
        if (room) room->MoveOneAiFromQueue();
    }
    refreshBlocks();
}

// ---- upgrades (the panel pays first)
// ---------------------------------------------------------------------------

void LiveRoomMgr::UnLockItem(int liveRoomID, int itemID) {
    LiveRoomSave* record = PlayerDataMgr::GetLiveRoomData(liveRoomID, -1, 0);
    if (!record) return;
    record->liveRoomLevel = core::IncSat(record->liveRoomLevel);
    // The subscript creates the item's entry when it is missing. UpgradeItem relies on that entry
    // to tell an unlocked item from a locked one.
    record->liveRoomItemDic[itemID].itemLevel = 1;
    if (const auto* row = LiveRoomBase_DataBase::GetPropertyByID(liveRoomID, chapterNow()))
        PlayerDataMgr::SetSchoolStar(row->UnlockFoodAddStar, -1);
}

void LiveRoomMgr::UpgradeItem(int liveRoomID, int itemID) {
    LiveRoomSave* record = PlayerDataMgr::GetLiveRoomData(liveRoomID, -1, 0);
    if (!record) return;
    // Uses find instead of the subscript, because the subscript would create an entry and so
    // unlock the item by accident. A locked item is logged and left unchanged.
    auto it = record->liveRoomItemDic.find(itemID);
    if (it == record->liveRoomItemDic.end()) {
        engine::log::Info("需要先解锁该物品");
        return;
    }
    it->second.itemLevel = core::IncSat(it->second.itemLevel);
}

void LiveRoomMgr::UnlockeLiveRoomSitCount(int liveRoomID) {
    LiveRoomSave* record = PlayerDataMgr::GetLiveRoomData(liveRoomID, -1, 0);
    if (!record) return;
    // Only the save record and the stars change here. The bed total in
    // GetCashCheckLiveRoomGuestNum follows at once because it reads this count, while the room's
    // own m_maxAiCount is not touched by this call.
    record->unlockSitCount = core::IncSat(record->unlockSitCount);
    if (const auto* row = LiveRoomBase_DataBase::GetPropertyByID(liveRoomID, chapterNow()))
        PlayerDataMgr::SetSchoolStar(row->UnlockSitAddStar, -1);
}

void LiveRoomMgr::UpgradeServerTime(int liveRoomID) {
    LiveRoomSave* record = PlayerDataMgr::GetLiveRoomData(liveRoomID, -1, 0);
    if (!record) return;
    record->liveTimeLevel = core::IncSat(record->liveTimeLevel);
    // Stays set until Init clears it at the next scene start, unless other code resets it.
    isUpgradeSleepTime = true;
}

void LiveRoomMgr::ShowSceneBed(const ui::UpgradeEff& effect) {
    if (LiveRoom* room = GetLiveRoom(effect.roomId)) room->ShowSceneBed(effect);
}

// ---- the desks' queries
// ------------------------------------------------------------------------------------

int LiveRoomMgr::GetEmptyLiveRoomID_Chapter_1(int cashCheckID) {
    if (cashCheckID != 2 && cashCheckID != 3) return -1;
    return firstFreeRoom(1, cashCheckID);
}

int LiveRoomMgr::GetEmptyLiveRoomID_Chapter_2() {
    // The desk number 0 has no effect, because deskServes accepts every desk outside chapter 1.
    return firstFreeRoom(2, 0);
}

// Beds come from the save records and guests from the scene rooms. If desk 2 has rooms 1 and 2
// open with 3 and 2 seats and 2 and 1 occupants, the result is {5, 3}.
std::pair<int, int> LiveRoomMgr::GetCashCheckLiveRoomGuestNum(int cashCheckID) {
    int beds = 0, guests = 0;
    auto* dic = records();
    if (!dic) return {0, 0};
    const int chapter = chapterNow();
    for (const auto& [id, record] : *dic) {
        if (record.roomState != RoomState::Open || !deskServes(chapter, cashCheckID, id)) continue;
        beds += record.unlockSitCount;
        // Searches the array directly rather than through GetLiveRoom, so a record without a scene
        // room adds its beds and no guests, and logs no error.
        if (LiveRoomMgr* self = Current())
            for (LiveRoom* room : self->liveRoomArray)
                if (room && room->m_liveRoomID == id) guests += room->m_curAiCount;
    }
    return {beds, guests};
}

// ---- students
// ----------------------------------------------------------------------------------------------

void LiveRoomMgr::MoveInLiveRoom(int liveRoomID, AILogic* student) {
    if (!student) return;
    LiveRoom* room = GetLiveRoom(liveRoomID);
    // With no room to enter, the student is sent on its way out at once rather than left without a
    // next step.
    if (!room) return student->MoveOutFromLiveRoom();
    room->MoveInLiveRoom(student);
}

void LiveRoomMgr::TakeBag(int liveRoomID, AILogic* student) {
    if (!student) return;
    LiveRoom* room = GetLiveRoom(liveRoomID);
    if (!room) {
        // The bag flag is cleared before the student leaves, as there is no room to fetch the bag
        // from.
        student->SetHaveLiveRoomBag(false);
        return student->MoveOutFromLiveRoom();
    }
    room->TakeBag(student);
}

void LiveRoomMgr::FixAiLostBag(int liveRoomID, AILogic* student) {
    // The hook runs before the room lookup, so it sees the call even when the room does not exist.
    if (fixAiLostBagHook) fixAiLostBagHook(liveRoomID, student);
    if (LiveRoom* room = GetLiveRoom(liveRoomID)) room->FixAiLostBag(student);
}

const world::PointList* LiveRoomMgr::GetLiveRoomOutPath(int liveRoomID) {
    if (LiveRoomMgr* self = Current())
        for (LiveRoom* room : self->liveRoomArray)
            if (room && room->m_liveRoomID == liveRoomID) return room->GetLiveRoomOutPath();
    engine::log::Error("找不到LiveRoomID");
    return nullptr;
}

void LiveRoomMgr::AddFakeAI(int chapterID) {
    if (chapterID == 1 || chapterID == 2) {
        // Chapters 1 and 2 wait for guide 10003. Chapter 3 needs guide 10011 and at least five
        // unlocked classrooms; any other chapter gets no placeholders.
        if (!PlayerDataMgr::GetHaveWizardGuide(10003)) return;
    } else if (chapterID == 3) {
        if (!PlayerDataMgr::GetHaveWizardGuide(10011) || PlayerDataMgr::GetClassRoomUnlockCount(-1) <= 4)
            return;
    } else {
        return;
    }
    auto* dic = records();
    world::AIGenerator* spawner = world::AIGenerator::Instance();
    if (!dic || !spawner) return;
    for (const auto& [id, record] : *dic) {
        if (record.roomState != RoomState::Open) continue;
        LiveRoom* room = GetLiveRoom(id);
        if (!room) continue;
        // A third of the seats, rounded down, but at least one: 2 seats give 1 placeholder, 7
        // seats give 2.
        for (int k = 0; k < FakeAiCount(record.unlockSitCount); ++k) {
            AILogic* student = spawner->GeneraOneAI(world::AiInitMoveTaget::None, 0,
                                                    world::FakeAi_ModelID::FakeData_LiveRoom);
            // Ends the loop for this room only; the next open room still tries to get its own
            // placeholders.
            if (!student) break;
            // The room id and the bag flag are set first, so the student already carries both when
            // the room takes it in.
            student->SetTargetLiveRoomID(id);
            student->SetHaveLiveRoomBag(true);
            room->AddAiToLiveRoom(student);
            room->AddFakeAI(student);
        }
    }
}

// ---- bed naming
// --------------------------------------------------------------------------------------------

std::string LiveRoomMgr::GetBedTypeName(int liveRoomID) {
    switch (chapterNow()) {
        case 1:
            return liveRoomID > 3 ? "D" : "A";
        case 2:
            return liveRoomID == 1 ? "A" : "B";
        case 3:
            return "E";
        default:
            return "";
    }
}

// Picks one of two sides for a bed index, with a split that depends on chapter and room. In
// chapter 2, room 1 gives true for 0 to 6 and for 11 but false for 7 to 10, while the other rooms
// switch to false at 4.
bool LiveRoomMgr::GetBedSide(int liveRoomID, int index) {
    switch (chapterNow()) {
        case 1:
            return index < 5;
        case 2:
            return liveRoomID == 1 ? (index < 7 || index == 11) : index < 4;
        case 3:
            return index < 4;
        default:
            return false;
    }
}

}  // namespace living
