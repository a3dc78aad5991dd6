// The teachers office on the campus and the figures in the classrooms.
#include "classrooms/OfficeRoomMgr.h"

#include <algorithm>

#include <fmt/format.h>

#include "classrooms/ClassRoomChecks.h"
#include "classrooms/TeacherLogic.h"
#include "core/AssetMgr.h"
#include "core/GlobeFunction.h"
#include "engine/log/Log.h"
#include "platform/SDKManager.h"
#include "save/PlayerDataMgr.h"
#include "tables/TableFamilies.h"
#include "ui/EffectMgr.h"
#include "ui/UpgradeEff.h"
#include "world/LocalMgr.h"
#include "world/WaitOpen.h"

namespace classrooms {

using save::PlayerDataMgr;
using save::RoomState;

namespace {

int chapter() {
    return PlayerDataMgr::GetGameChaperId();
}

// Collects the children's positions in child order, which is therefore the order in which the path
// is walked. A null node gives an empty list.
std::vector<glm::vec3> childPositions(const engine::Transform* t) {
    std::vector<glm::vec3> out;
    for (int i = 0; t && i < t->childCount(); ++i) out.push_back(t->GetChild(i)->position());
    return out;
}

// Turns a teacher id, counted from 1, into a desk index. With 7 desks, id 3 gives 2 and id 10 is
// held at 6. With no desks it returns 0, which the lookups below then fail to find.
int deskIndex(int teachID) {
    const int n = OfficePathMgr::DeskCount();
    return n > 0 ? std::clamp(teachID - 1, 0, n - 1) : 0;
}

}  // namespace

// ---- desk paths ------------------------------------------------------------------------------------------

void OfficePathMgr::Init() {
    // Emptied first because this runs again each time an open office is drawn, and desks from an
    // earlier scene must not linger.
    deskInPathDic.clear();
    deskOutPathDic.clear();
    chairSeatPathList.clear();
    engine::GameObject* desks = engine::FindObject("TeacherMgr/OfficeSeats", true);
    if (!desks) return;
    for (int k = 0; k < desks->transform().childCount(); ++k) {
        engine::Transform* node = desks->transform().GetChild(k);
        // A desk node without points of its own is its chair.
        std::vector<glm::vec3> in = childPositions(node);
        if (in.empty()) in.push_back(node->position());
        // The way out is the way in reversed: in A, B, C gives out C, B, A, with the chair at C.
        // Both are taken before the move below, which leaves the source list empty.
        deskOutPathDic[k] = std::vector<glm::vec3>(in.rbegin(), in.rend());
        chairSeatPathList[k] = in.back();
        deskInPathDic[k] = std::move(in);
    }
}

// Builds the paths on first use, and tries again on later calls while none were found. An unknown
// desk gives an empty path.
std::vector<glm::vec3> OfficePathMgr::GetDeskOutPath(int teachID) {
    if (deskOutPathDic.empty()) Init();
    auto it = deskOutPathDic.find(deskIndex(teachID));
    return it == deskOutPathDic.end() ? std::vector<glm::vec3>{} : it->second;
}

std::vector<glm::vec3> OfficePathMgr::GetDeskInPath(int teachID) {
    if (deskInPathDic.empty()) Init();
    auto it = deskInPathDic.find(deskIndex(teachID));
    return it == deskInPathDic.end() ? std::vector<glm::vec3>{} : it->second;
}

// The seat is the last point of the way in; the origin is returned when there is no such desk.
glm::vec3 OfficePathMgr::GetChairSeatPos(int teachID) {
    if (chairSeatPathList.empty()) Init();
    auto it = chairSeatPathList.find(deskIndex(teachID));
    return it == chairSeatPathList.end() ? glm::vec3(0) : it->second;
}

// ---- the office ------------------------------------------------------------------------------------------

void OfficeRoomMgr::Init() {
    // Forgets the recorded figures without destroying them.
    teachObjDic.clear();
    m_officeRoomViewBind = nullptr;
    // Has to be off before the offices are drawn below, because InitDeskByTecherID hands desks to
    // the effect manager while it is on.
    isBeginUpgrade = false;
    OfficePathMgr::Init();
    if (auto* offices = PlayerDataMgr::GetOfficeRoomDataList(-1))
        for (auto& [id, office] : *offices) UnLockOfficeRoom(&office);
    // The getter searches the scene only when its list is empty, so clearing it is what forces a
    // fresh read.
    TeachOutPathList.clear();
    GetTeachOutPathList();
}

// Cached after the first successful search. If the path object is not found the list stays empty
// and the next call looks again.
const std::vector<glm::vec3>& OfficeRoomMgr::GetTeachOutPathList() {
    if (TeachOutPathList.empty())
        if (engine::GameObject* path = engine::FindObject("TeacherMgr/TeachOutPath", true))
            for (int i = 0; i < path->transform().childCount(); ++i)
                TeachOutPathList.push_back(path->transform().GetChild(i)->position());
    return TeachOutPathList;
}

// The count must match exactly: the first classroom in chapter 3, the fourth in chapter 1. Calling
// this again with the same count would add the office again.
void OfficeRoomMgr::CheckUnlockOffice(int classRoomCount) {
    const int c = chapter();
    if ((c == 3 && classRoomCount == 1) || (c == 1 && classRoomCount == 4)) AddOfficeRoom();
}

// Builds a level 1 record with no teachers set here; storing it is left to the caller.
save::OfficeRoomSave OfficeRoomMgr::GetOneOfficeData(RoomState state) {
    save::OfficeRoomSave record;
    record.officeLevel = 1;
    record.roomState = state;
    return record;
}

// Puts a fresh record under id 1, replacing one already there, and then draws it. The pointer
// passed on is to the stored record, not to the temporary.
void OfficeRoomMgr::AddOfficeRoom() {
    auto* offices = PlayerDataMgr::GetOfficeRoomDataList(-1);
    if (!offices) return;
    (*offices)[1] = GetOneOfficeData(RoomState::WaitOpen);
    UnLockOfficeRoom(&(*offices)[1]);
}

// Draws an office as its saved state asks: a marker while it waits, the model once open. It does
// not change the record; the overload without arguments does that.
void OfficeRoomMgr::UnLockOfficeRoom(save::OfficeRoomSave* record) {
    if (!record) return;
    if (record->roomState == RoomState::WaitOpen) {
        HandleWaitOpen();
    } else if (record->roomState == RoomState::Open) {
        OfficePathMgr::Init();
        HandleOpenOfficeRoom();
    }
}

// Moves the waiting office to open in the save, adds its stars and reports it. No model is loaded
// here.
void OfficeRoomMgr::UnLockOfficeRoom() {
    auto* offices = PlayerDataMgr::GetOfficeRoomDataList(-1);
    if (!offices || offices->size() != 1) return;
    save::OfficeRoomSave* record = PlayerDataMgr::GetOfficeRoomData(1);
    // Returning here for an office that is already open keeps its stars from being granted twice.
    if (!record || record->roomState != RoomState::WaitOpen) {
        engine::log::Error("办公室已经全部解锁");
        return;
    }
    record->roomState = RoomState::Open;
    if (const auto* row = Office_DataBase::GetPropertyByID(1, -1))
        PlayerDataMgr::SetSchoolStar(row->BuildAddStar, -1);
    if (const int c = chapter(); c == 1 || c == 2)
        platform::SDKManager::SendEvent(platform::E_EventAnalysis::event_office, "office_num", fmt::format("office_{}", c));
}

// Null without a LocalMgr; both drawing methods then leave the scene untouched.
engine::Transform* OfficeRoomMgr::anchor() {
    world::LocalMgr* local = world::LocalMgr::Instance();
    return local ? local->GetOfficeRoomViewParentTrans(1, 0) : nullptr;
}

void OfficeRoomMgr::HandleWaitOpen() {
    engine::Transform* at = anchor();
    if (!at) return;
    // Clears whatever stands on the spot, so that drawing twice does not stack two markers.
    core::GlobeFunction::DestroyFirstChildIfExists(at);
    engine::Transform* marker = core::AssetMgr::Instance().LoadGameobj("WaitOpen");
    if (!marker) return;
    marker->SetParent(at, false);
    marker->SetLocalPosition(glm::vec3(0));
    auto* wait = marker->gameObject().GetComponent<world::WaitOpen>();
    // The component is added only if the prefab does not bring its own, so InitWaitOpen always has
    // one to work on.
    if (!wait) wait = marker->gameObject().AddComponent<world::WaitOpen>();
    wait->InitWaitOpen(world::TagType::OfficeRoom, 0, 0);
    core::AssetMgr::Instance().UnloadAsset("WaitOpen", false, false);
}

std::string OfficeRoomMgr::GetOfficeAbName() {
    switch (chapter()) {
        case 1:
            return "office_A";
        case 2:
            return "office_B";
        case 3:
            return "office_C";
        default:
            engine::log::Error("找不到办公室AB包名");
            return "";
    }
}

void OfficeRoomMgr::HandleOpenOfficeRoom() {
    // Chapter 4 has no model name, so leaving here avoids the error that GetOfficeAbName would
    // log.
    if (chapter() == 4) return;
    engine::Transform* at = anchor();
    const std::string name = GetOfficeAbName();
    if (!at || name.empty()) return;
    engine::Transform* model = core::AssetMgr::Instance().LoadGameobj(name);
    if (!model) return;
    // The old child, such as the waiting marker, goes only after the new model has loaded; a
    // failed load leaves the spot as it was.
    core::GlobeFunction::DestroyFirstChildIfExists(at);
    model->SetParent(at, false);
    model->SetLocalPosition(glm::vec3(0));
    model->gameObject().SetActive(true);
    core::AssetMgr::Instance().UnloadAsset(name, false, false);
    auto* view = model->gameObject().GetComponent<OfficeRoomViewBind>();
    if (!view) view = model->gameObject().AddComponent<OfficeRoomViewBind>();
    m_officeRoomViewBind = view;
    view->Init(1);
}

// ---- the office model's desks ----------------------------------------------------------------------------

void OfficeRoomViewBind::Init(int) {
    // The order matters: the first call gathers the desks and switches them all off, and InitDesk
    // then needs that list to switch on those of hired teachers.
    InitClassRoomLevUpPart();
    ShowDesk();
    InitDesk();
}

void OfficeRoomViewBind::InitClassRoomLevUpPart() {
    deskObjArray.clear();
    const int c = chapter();
    if (c < 1 || c > 3) return;
    // The letter follows the chapter: chapter 2 gives 'A' + 1, so the path is
    // "RoomPart/office_B_desk". The range check above keeps it within A to C.
    const std::string path = fmt::format("RoomPart/office_{}_desk", static_cast<char>('A' + c - 1));
    engine::Transform* node = transform().Find(path);
    for (int i = 0; node && i < node->childCount(); ++i) {
        deskObjArray.push_back(&node->GetChild(i)->gameObject());
        deskObjArray.back()->SetActive(false);
    }
    // In chapter 1 the sixth and seventh nodes trade places, so teacher 6 gets the seventh child
    // and teacher 7 the sixth. The size test guards both indexes.
    if (c == 1 && deskObjArray.size() >= 7) std::swap(deskObjArray[5], deskObjArray[6]);
}

// Switches on up to two children of the model's first child, whether or not anyone is hired.
void OfficeRoomViewBind::ShowDesk() {
    engine::Transform* first = transform().GetChild(0);
    for (int i = 0; first && i < 2 && i < first->childCount(); ++i)
        first->GetChild(i)->gameObject().SetActive(true);
}

// Goes through the teacher table and not the save, so a saved id without a table row gets no desk.
void OfficeRoomViewBind::InitDesk() {
    const save::OfficeRoomSave* office = PlayerDataMgr::GetOfficeRoomData(1);
    if (!office) return;
    for (const auto& row : Teachers_DataBase::GetArray(0, -1))
        if (office->teacherDic.contains(row.ID)) InitDeskByTecherID(row.ID);
}

void OfficeRoomViewBind::InitDeskByTecherID(int teachID) {
    // Teachers 8, 9 and 10 share the eighth desk: id 9 becomes entry 8, index 7. Entries beyond
    // the desks found are ignored.
    const int entry = teachID >= 8 && teachID <= 10 ? 8 : teachID;
    if (entry < 1 || entry > static_cast<int>(deskObjArray.size())) return;
    engine::GameObject* desk = deskObjArray[static_cast<std::size_t>(entry - 1)];
    desk->SetActive(true);
    if (OfficeRoomMgr::isBeginUpgrade)
        if (ui::EffectMgr* effects = ui::EffectMgr::Instance()) effects->AddEffParent(desk);
}

// ---- the figures -----------------------------------------------------------------------------------------

engine::Transform* OfficeRoomMgr::TeacherParentTrans() {
    // The common parent is created on first need, so callers always get a transform.
    engine::GameObject* parent = engine::FindObject("TeacherParent", true);
    if (!parent) parent = engine::GameObject::Create("TeacherParent");
    return &parent->transform();
}

// The id passes through unchanged while the index is capped at the classroom count: teacher 9 with
// 7 rooms gives index 7 and id 9.
void OfficeRoomMgr::GetTargetClassRoomIndex(int teacherId, int& classRoomIndex, int& classRoomID) {
    classRoomID = teacherId;
    const int max = ClassRoomMaxCount();
    classRoomIndex = max > 0 ? std::min(teacherId, max) : teacherId;
}

// Builds a teacher or a classroom's assistant. For an assistant teachID is read as a classroom id,
// and the walker gets the TeachingAssistantID of that row, while the target room still comes from
// teachID. Without a model name or either prefab the result is null.
engine::Transform* OfficeRoomMgr::InstantiateTeacherOrGolst(int teachID, bool isTeacher,
                                                            bool moveToClassRoom) {
    std::string name;
    int walkerId = teachID;
    if (isTeacher) {
        const auto* row = Teachers_DataBase::GetPropertyByID(teachID, -1);
        if (row && row->ModelName) name = *row->ModelName;
    } else if (const auto* row = ClassRoomBasic_DataBase::GetPropertyByID(teachID, -1)) {
        if (row->TeachingAssistantAbName) name = *row->TeachingAssistantAbName;
        walkerId = row->TeachingAssistantID;
    }
    if (name.empty()) {
        engine::log::Error("找不到老师预制体名称");
        return nullptr;
    }
    core::AssetMgr& assets = core::AssetMgr::Instance();
    engine::Transform* model = assets.LoadGameobj(name);
    engine::Transform* actor = assets.LoadGameobj("Teacher_Basic");
    if (!model || !actor) return nullptr;
    // The visible model hangs under the "Teacher_Basic" actor, which is where TeacherLogic is
    // looked up, so moving the actor carries the model along.
    model->SetParent(actor, false);
    model->SetLocalPosition(glm::vec3(0));
    int index = 0, id = 0;
    GetTargetClassRoomIndex(teachID, index, id);
    if (auto* walker = actor->gameObject().GetComponent<classrooms::TeacherLogic>())
        walker->Init(walkerId, model, index, id, moveToClassRoom, isTeacher);
    assets.UnloadAsset(name, false, false);
    assets.UnloadAsset("Teacher_Basic", false, false);
    if (isBeginUpgrade)
        if (ui::EffectMgr* effects = ui::EffectMgr::Instance()) effects->AddEffParent(&model->gameObject());
    return actor;
}

// Used for figures already at work when they appear; with an empty way in the figure stays where
// it was loaded.
void OfficeRoomMgr::setTeachPosInClassRoom(int, engine::Transform* figure) {
    figure->SetParent(TeacherParentTrans(), true);
    // It starts in its classroom, at the end of its way in.
    if (auto* walker = figure->gameObject().GetComponent<classrooms::TeacherLogic>())
        if (!walker->teacherMoveInClassList.empty())
            walker->TeleporToTarget(walker->teacherMoveInClassList.back());
}

// Adds the figure of one classroom: the hired teacher if the office lists classID, otherwise the
// assistant if the room is open, otherwise nobody. An entry already set for classID is refused
// with an error.
void OfficeRoomMgr::ShowTeacher(int classBuildIndex, int classID) {
    if (auto it = teachObjDic.find(classID); it != teachObjDic.end() && it->second) {
        engine::log::Error("添加两次!{}", classBuildIndex);
        return;
    }
    const save::OfficeRoomSave* office = PlayerDataMgr::GetOfficeRoomData(1);
    engine::Transform* figure = nullptr;
    if (office && office->teacherDic.contains(classID)) {
        if (m_officeRoomViewBind) m_officeRoomViewBind->InitDeskByTecherID(classID);
        figure = InstantiateTeacherOrGolst(classID, true, false);
    } else if (const save::ClassRoomSave* room = PlayerDataMgr::GetClassRoomData(classBuildIndex);
               room && room->roomState == RoomState::Open) {
        figure = InstantiateTeacherOrGolst(classID, false, false);
    }
    if (!figure) return;
    // Recorded so that HireTeacher can find the assistant it has to remove.
    teachObjDic[classID] = &figure->gameObject();
    setTeachPosInClassRoom(classID, figure);
}

// Old effect positions are dropped before the loop, because each hire may add new ones through
// AddEffParent.
void OfficeRoomMgr::ShowSceneTeacher(const ui::UpgradeEff& eff) {
    if (ui::EffectMgr* effects = ui::EffectMgr::Instance()) effects->RemoveAllPos();
    for (int id : eff.UnlockPropId) HireTeacher(id);
}

// Shows a new hire: the desk appears and the figure is built with moveToClassRoom set. Unlike
// ShowTeacher it does not teleport the figure to the end of its way in.
void OfficeRoomMgr::HireTeacher(int teacherID) {
    if (m_officeRoomViewBind) m_officeRoomViewBind->InitDeskByTecherID(teacherID);
    engine::Transform* figure = InstantiateTeacherOrGolst(teacherID, true, true);
    if (figure) figure->SetParent(TeacherParentTrans(), true);
    // The classroom's assistant leaves; the entry stays, so a second figure is never added for it.
    if (auto it = teachObjDic.find(teacherID); it != teachObjDic.end() && it->second)
        engine::Destroy(it->second.get());
}

}  // namespace classrooms
