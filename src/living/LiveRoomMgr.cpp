// The dormitories' stand-in: occupants, free rooms, the stay of the sleep time and the bag.
#include "living/LiveRoomMgr.h"

#include <algorithm>

#include "classrooms/ClassRoomMgr.h"
#include "core/DelayTaskManager.h"
#include "save/PlayerDataMgr.h"
#include "services/CanTingMgr.h"
#include "services/CashCheckMgr.h"
#include "world/LocalMgr.h"

namespace living {

using save::PlayerDataMgr;
using world::AILogic;

void LiveRoom::AddAiToLiveRoom(AILogic* ai) {
    if (ai && !Holds(ai)) inLiveRoomAiList.push_back(ai);
}

bool LiveRoom::Holds(const AILogic* ai) const {
    return std::find(inLiveRoomAiList.begin(), inLiveRoomAiList.end(), ai) != inLiveRoomAiList.end();
}

void LiveRoomMgr::Init() {
    rooms.clear();
}

LiveRoom* LiveRoomMgr::GetLiveRoom(int liveRoomID) {
    if (liveRoomID < 1) return nullptr;
    LiveRoom& room = rooms[liveRoomID];
    room.liveRoomID = liveRoomID;
    return &room;
}

namespace {

bool hasFreePlace(int id, const save::LiveRoomSave& room) {
    if (room.roomState != save::RoomState::Open) return false;
    LiveRoom* live = LiveRoomMgr::GetLiveRoom(id);
    return live && static_cast<int>(live->inLiveRoomAiList.size()) < room.unlockSitCount;
}

bool deskServes(int chapter, int deskID, int roomID) {
    if (chapter != 1) return true;
    if (deskID == 2) return roomID >= 1 && roomID <= 3;
    if (deskID == 3) return roomID >= 4;
    return false;
}

}  // namespace

int LiveRoomMgr::GetEmptyLiveRoomID_Chapter_1(int deskID) {
    auto* dic = PlayerDataMgr::GetLiveRoomDataList(-1, 0);
    if (!dic) return -1;
    for (const auto& [id, room] : *dic)
        if (deskServes(1, deskID, id) && hasFreePlace(id, room)) return id;
    return -1;
}

int LiveRoomMgr::GetEmptyLiveRoomID_Chapter_2() {
    auto* dic = PlayerDataMgr::GetLiveRoomDataList(-1, 0);
    if (!dic) return -1;
    for (const auto& [id, room] : *dic)
        if (hasFreePlace(id, room)) return id;
    return -1;
}

std::pair<int, int> LiveRoomMgr::GetCashCheckLiveRoomGuestNum(int deskID) {
    int beds = 0, guests = 0;
    auto* dic = PlayerDataMgr::GetLiveRoomDataList(-1, 0);
    if (!dic) return {0, 0};
    const int chapter = PlayerDataMgr::GetGameChaperId();
    for (const auto& [id, room] : *dic) {
        if (room.roomState != save::RoomState::Open || !deskServes(chapter, deskID, id)) continue;
        beds += room.unlockSitCount;
        if (LiveRoom* live = GetLiveRoom(id)) guests += static_cast<int>(live->inLiveRoomAiList.size());
    }
    return {beds, guests};
}

void LiveRoomMgr::MoveInLiveRoom(int liveRoomID, AILogic* ai) {
    if (!ai) return;
    if (LiveRoom* live = GetLiveRoom(liveRoomID)) live->AddAiToLiveRoom(ai);
    ai->SetTargetLiveRoomID(liveRoomID);
    ai->SetHaveLiveRoomBag(true);
    world::LocalMgr* local = world::LocalMgr::Instance();
    engine::Transform* anchor = local ? local->GetLiveRoomViewParentTrans(liveRoomID, 0) : nullptr;
    const glm::vec3 bed = anchor ? anchor->position() : ai->transform().position();
    ai->SetAi_Walk();
    ai->MoveToTarget(bed, [liveRoomID](AILogic* a) {
        a->HideAiModel();
        const float sleep = std::max(1.0f, PlayerDataMgr::GetLiveRoomSleepTime(liveRoomID));
        engine::Ref<AILogic> keep(a);
        core::DelayTaskManager::Instance()->DelayToDo(sleep, [keep] {
            if (AILogic* s = keep.get(); s && s->m_isInit) AfterSleep(s);
        });
    });
}

void LiveRoomMgr::AfterSleep(AILogic* ai) {
    ai->ShowAiModel();
    ai->SetAi_Walk();
    const int chapter = PlayerDataMgr::GetGameChaperId();
    using services::CanTingMgr;
    if (chapter == 1 && !ai->isHaveDinner && CanTingMgr::IsCanTingShowInScene()) {
        ai->isHaveDinner = true;
        ai->SetAiMoveTarget(world::AiMoveTaget::ClassRoom, 0);
        return CanTingMgr::MoveInCanTing(1, ai);
    }
    if (chapter == 3) {
        if (CanTingMgr::IsCanTingShowInScene() && PlayerDataMgr::CanTingRoomOpen(1, -1)) {
            ai->SetAiMoveTarget(world::AiMoveTaget::ClassRoom, 0);
            return CanTingMgr::MoveInCanTing(1, ai);
        }
        ai->SetAiMoveTarget(world::AiMoveTaget::ClassRoom, 0);
        return CanTingMgr::MoveToClassOrPromote_Chapter_3(ai);
    }
    classrooms::ClassRoomMgr::MoveToClassRoom(std::max(1, ai->m_studyClassIndex), ai);
}

void LiveRoomMgr::FreePlace(int liveRoomID, AILogic* ai) {
    auto it = rooms.find(liveRoomID);
    if (it == rooms.end()) return;
    auto& list = it->second.inLiveRoomAiList;
    const auto before = list.size();
    std::erase(list, ai);
    if (list.size() == before) return;
    // A bed is free again: the desk whose head waits for one tries again.
    if (PlayerDataMgr::GetGameChaperId() == 1) {
        if (services::CashCheckQueueLine* line =
                services::CashCheckMgr::GetQueueLine(liveRoomID <= 3 ? 2 : 3, 0))
            line->MoveIn();
    } else if (services::CashCheckMgr* desks = services::CashCheckMgr::Instance()) {
        desks->StartCashCheck1();
    }
}

void LiveRoomMgr::FixAiLostBag(int liveRoomID, AILogic* ai) {
    if (fixAiLostBagHook) fixAiLostBagHook(liveRoomID, ai);
    FreePlace(liveRoomID, ai);
}

void LiveRoomMgr::TakeBag(int liveRoomID, AILogic* ai) {
    if (!ai) return;
    ai->SetHaveLiveRoomBag(false);
    FreePlace(liveRoomID, ai);
    ai->MoveOutFromLiveRoom();
}

}  // namespace living
