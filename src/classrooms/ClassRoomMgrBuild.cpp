// The classroom manager's plots: markers on waiting slots, open models, and opening a classroom.
#include <fmt/format.h>

#include "classrooms/ClassRoomMgr.h"
#include "core/AssetMgr.h"
#include "core/StandIns.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "services/ShopRoomMgr.h"
#include "services/SpecShopMgr.h"
#include "tables/TableFamilies.h"
#include "world/BlockMgr.h"
#include "world/TagType.h"
#include "world/TeacherLogic.h"
#include "world/WaitOpen.h"

namespace classrooms {

namespace {

using save::PlayerDataMgr;
using save::RoomState;

// The anchor's child 0 holds what the slot shows: a room model or the plot's marker.
engine::Transform* modelNode(int buildIndex) {
    engine::Transform* anchor = ClassRoomMgr::SlotAnchor(buildIndex);
    return anchor ? anchor->GetChild(0) : nullptr;
}

// Child 1 holds the seats; only an open room shows them.
void showSeats(int buildIndex, bool show) {
    engine::Transform* anchor = ClassRoomMgr::SlotAnchor(buildIndex);
    if (engine::Transform* seats = anchor ? anchor->GetChild(1) : nullptr)
        seats->gameObject().SetActive(show);
}

}  // namespace

engine::Transform* ClassRoomMgr::SlotAnchor(int buildIndex) {
    engine::GameObject* o =
        engine::FindObject(fmt::format("LocalMgr/ClassRoom/ClassRoom_{}", buildIndex), true);
    return o ? &o->transform() : nullptr;
}

int ClassRoomMgr::PlotFirstClassRoomID(int buildIndex, int chapter) {
    if (chapter == -1) chapter = PlayerDataMgr::GetGameChaperId();
    if (buildIndex < 1 || buildIndex > ClassRoomPlot_DataBase::GetArrayLenth(chapter)) return 0;
    const auto* row = ClassRoomPlot_DataBase::GetPropertyByIndex(buildIndex - 1, chapter);
    if (!row || !row->ClassRoomID || row->ClassRoomID->empty()) return 0;
    return row->ClassRoomID->front();
}

ClassRoom* ClassRoomMgr::GetClassRoom(int buildIndex) {
    auto it = classRooms_.find(buildIndex);
    if (it != classRooms_.end() && it->second) return it->second.get();
    engine::GameObject* slot = engine::FindObject(fmt::format("ClassRoomMgr/ClassRoom_{}", buildIndex), true);
    if (!slot) return nullptr;
    ClassRoom* room = slot->GetComponent<ClassRoom>();
    if (!room) room = slot->AddComponent<ClassRoom>();
    room->buildIndex = buildIndex;
    classRooms_[buildIndex] = room;
    return room;
}

void ClassRoomMgr::Init() {
    const auto* rooms = PlayerDataMgr::GetClassRoomDataList(-1);
    if (!rooms) return;
    // Slots without a record show nothing: their plot is not reachable yet.
    for (int slot = 1; SlotAnchor(slot); ++slot) {
        auto it = rooms->find(slot);
        if (it == rooms->end()) {
            ClearAnchorModel(slot);
        } else if (it->second.roomState == RoomState::Open) {
            RenderOpenClassRoom(slot, it->second);
        } else if (it->second.roomState == RoomState::WaitOpen) {
            RenderWaitOpenClassRoom(slot, &it->second);
        } else {
            ClearAnchorModel(slot);
        }
    }
}

void ClassRoomMgr::ClearAnchorModel(int buildIndex) {
    showSeats(buildIndex, false);
    engine::Transform* node = modelNode(buildIndex);
    if (!node) return;
    // Hidden at once so that nothing finds it before it is freed at the end of the frame.
    while (node->childCount() > 0) {
        engine::GameObject& child = node->GetChild(0)->gameObject();
        child.SetActive(false);
        child.transform().SetParent(nullptr, false);
        engine::Destroy(&child);
    }
}

void ClassRoomMgr::HandleWaitOpen(int buildIndex) {
    engine::Transform* node = modelNode(buildIndex);
    if (!node) return;
    ClearAnchorModel(buildIndex);
    engine::Transform* marker = core::AssetMgr::Instance().LoadGameobj("WaitOpen");
    if (!marker) return;
    marker->SetParent(node, false);
    marker->SetLocalPosition(glm::vec3(0));
    world::WaitOpen* wait = marker->gameObject().GetComponent<world::WaitOpen>();
    if (!wait) wait = marker->gameObject().AddComponent<world::WaitOpen>();
    wait->InitWaitOpen(world::TagType::ClassRoom, buildIndex, PlotFirstClassRoomID(buildIndex));
    core::AssetMgr::Instance().UnloadAsset("waitopen", false, false);
}

void ClassRoomMgr::HandleDestory(int buildIndex) {
    HandleWaitOpen(buildIndex);
}

void ClassRoomMgr::RenderOpenClassRoom(int buildIndex, const save::ClassRoomSave& save) {
    // Until the classroom models land, the presentation's calls also report themselves.
    core::standin::Called("ClassRoomMgr.RenderOpenClassRoom " + std::to_string(buildIndex));
    engine::Transform* node = modelNode(buildIndex);
    if (!node) return;
    const auto* row =
        ClassRoomBasic_DataBase::GetPropertyByID(save.classRoomID, PlayerDataMgr::GetGameChaperId());
    if (!row || !row->abName) return;
    ClearAnchorModel(buildIndex);
    showSeats(buildIndex, true);
    // Shown: students may come in again (a build keeps them out while its sequence plays).
    if (ClassRoom* room = GetClassRoom(buildIndex)) room->canMoveInClassRoom = true;
    if (engine::Transform* model = core::AssetMgr::Instance().LoadGameobj(*row->abName)) {
        model->SetParent(node, false);
        model->SetLocalPosition(glm::vec3(0));
    }
    SetUpAssistant(buildIndex, save);
}

void ClassRoomMgr::SetUpAssistant(int buildIndex, const save::ClassRoomSave& save) {
    if (auto it = assistants_.find(buildIndex); it != assistants_.end() && it->second) return;
    const auto* row =
        ClassRoomBasic_DataBase::GetPropertyByID(save.classRoomID, PlayerDataMgr::GetGameChaperId());
    if (!row || !row->TeachingAssistantAbName) return;
    core::AssetMgr& assets = core::AssetMgr::Instance();
    engine::Transform* actor = assets.LoadGameobj("Teacher_Basic");
    if (!actor) return;
    auto* teacher = actor->gameObject().GetComponent<world::TeacherLogic>();
    engine::Transform* model = assets.LoadGameobj(*row->TeachingAssistantAbName);
    if (!teacher || !model) return;
    model->SetParent(actor, false);
    model->SetLocalPosition(glm::vec3(0));
    // Starts in the classroom: at its first wander point, or its door when it has none.
    teacher->Init(row->TeachingAssistantID, model, buildIndex, save.classRoomID, false, false);
    if (!teacher->teacherMoveInClassList.empty())
        teacher->TeleporToTarget(teacher->teacherMoveInClassList.back());
    assistants_[buildIndex] = teacher;
}

void ClassRoomMgr::RenderWaitOpenClassRoom(int buildIndex, const save::ClassRoomSave* /*save*/) {
    if (buildIndex < 1 ||
        buildIndex > ClassRoomPlot_DataBase::GetArrayLenth(PlayerDataMgr::GetGameChaperId()))
        return;
    HandleWaitOpen(buildIndex);
}

void ClassRoomMgr::UnLockSpecWeapon(int buildIndex) {
    core::standin::Called("ClassRoomMgr.UnLockSpecWeapon " + std::to_string(buildIndex));
}

// The facility's own opening replaces this part: the other buildings' unlock checks, the tower icon and
// the analytics are still to come.
void ClassRoomMgr::UnLockClassRoom(int buildIndex, int classRoomID) {
    save::ClassRoomSave* room = PlayerDataMgr::GetClassRoomData(buildIndex, -1, 0);
    if (!room) {
        engine::log::Error("该房间并未解锁");
        return;
    }
    room->roomState = RoomState::Open;
    room->classRoomID = classRoomID;
    if (const auto* row =
            ClassRoomBasic_DataBase::GetPropertyByID(classRoomID, PlayerDataMgr::GetGameChaperId()))
        PlayerDataMgr::SetSchoolStar(row->UnlockRoomAddStart, -1);
    // The next slot of the plot table waits for its build.
    if (auto* rooms = PlayerDataMgr::GetClassRoomDataList(-1)) {
        const int next = buildIndex + 1;
        if (const int id = PlotFirstClassRoomID(next); id > 0 && !rooms->contains(next))
            (*rooms)[next] = save::ClassRoomSave(id, RoomState::WaitOpen);
    }
    const int chapter = PlayerDataMgr::GetGameChaperId();
    if (chapter != 4 || buildIndex >= PlayerDataMgr::GetClassRoomMaxUnlockIndex(-1))
        world::BlockMgr::Instance()->UnLockBlock(buildIndex);
    PlayerDataMgr::SetClassRoomUpSetMagicianProb(classRoomID, 1);
    if (chapter == 2 || chapter == 4) services::ShopRoomMgr::CheckUnlockShopRoom(buildIndex);
    if (chapter == 2 || chapter == 3) services::SpecShopMgr::CheckUnlockSpecShopRoom(buildIndex);
    PlayerDataMgr::SaveData();
}

}  // namespace classrooms
