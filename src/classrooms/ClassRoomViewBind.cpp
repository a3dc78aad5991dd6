// A classroom model's dressing: level parts, chairs by chair level, the relic and the teacher's props.
#include "classrooms/ClassRoomViewBind.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

#include "classrooms/ClassRoom.h"
#include "classrooms/ClassRoomDesk.h"
#include "classrooms/ClassRoomMgr.h"
#include "classrooms/ClassRoomPathMgr.h"
#include "classrooms/ClassRoomTypePoint.h"
#include "core/AssetMgr.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "save/PlayerDataMgr.h"
#include "tables/TableFamilies.h"
#include "ui/UpgradeEff.h"
#include "world/AILogic.h"
#include "world/BlockMgr.h"
#include "world/FlyDragonMgr.h"
#include "world/LocalMgr.h"

namespace classrooms {

using save::PlayerDataMgr;

namespace {

// Stages start at 1 and span ten levels: level 9 is stage 1, level 10 is stage 2 and level 95 is
// stage 10. Level 100 gives 11, so InsChair caps the stage at 10 before it looks up the chair
// level.
int stageOf(int level) {
    return level / 10 + 1;
}

// The desk places are the children of this ground piece, in seat order. Null when the ground or
// the piece is absent; InsChair then falls back to the classroom's chair points.
engine::Transform* dragonDeskPoint(int seat) {
    world::BlockMgr* blocks = world::BlockMgr::Instance();
    engine::GameObject* desks = blocks ? blocks->Piece("longtai_xyz") : nullptr;
    return desks ? desks->transform().GetChild(seat) : nullptr;
}

}  // namespace

// The ids and the chapter are stored first because the stage items, chairs and relic read them
// from the members. The parts must be collected before ShowRoomPaty, which toggles them and hangs
// stage items on them.
void ClassRoomViewBind::Init(int plot, int id, int level, bool openSpecWeapon) {
    buildIndex = plot;
    classRoomID = id;
    m_chapterID = PlayerDataMgr::GetGameChaperId();
    // InsChair continues from the current count, so an empty list makes it build from seat 0.
    chairInsList.clear();
    InitClassRoomLevUpPart();
    ShowRoomPaty(level);
    ShowChair(plot, id, level);
    ShowSpecWeapon(plot, id, openSpecWeapon);
}

// The child order under "RoomPart" becomes the part index used throughout: child 0 belongs to
// levels 0 to 9, child 5 starts at level 50.
void ClassRoomViewBind::InitClassRoomLevUpPart() {
    classRoomPartArray.clear();
    if (engine::Transform* parts = transform().Find("RoomPart"))
        for (int i = 0; i < parts->childCount(); ++i)
            classRoomPartArray.emplace_back(&parts->GetChild(i)->gameObject());
    // May stay null; InsClass10_Animal then uses the room's root instead.
    houseOtherTrans = transform().Find("Other");
}

// An index outside the list gives null instead of failing, so callers may ask for a part this
// model does not have, as long as they check the result.
engine::GameObject* ClassRoomViewBind::Part(int i) const {
    return i >= 0 && i < static_cast<int>(classRoomPartArray.size()) ? classRoomPartArray[i].get() : nullptr;
}

// Level 25 gives 25 / 10 = 2, so parts 0, 1 and 2 are shown and the later ones hidden.
void ClassRoomViewBind::ShowRoomPaty(int level) {
    for (int i = 0; i < static_cast<int>(classRoomPartArray.size()); ++i)
        if (engine::GameObject* p = Part(i)) p->SetActive(level / 10 >= i);
    // Runs after the loop because a stage item may switch off a part that the loop has just
    // switched on, as classroom 1 of chapter 1 does with part 1.
    HandleClassAnimalAnimation(stageOf(level));
}

// Used for upgrades. Parts that are already active are left alone, and the stage items are added
// separately by UpGradeClassRoom.
void ClassRoomViewBind::ShowRoomPatyAndEff(int level) {
    for (int i = 0; i <= level / 10 && i < static_cast<int>(classRoomPartArray.size()); ++i)
        if (engine::GameObject* p = Part(i); p && !p->activeSelf()) p->SetActive(true);
}

// Returns the threshold itself, not its position in the list. A missing row or an empty list gives
// 1.
int ClassRoomViewBind::GetChairLev(int id, int stage, int chapter) {
    const auto* row = ClassRoomBasic_DataBase::GetPropertyByID(id, chapter);
    if (!row || !row->ChairChangeLv || row->ChairChangeLv->empty()) return 1;
    const auto& l = *row->ChairChangeLv;
    // The last threshold the stage has reached; below the first, the first.
    int lev = l.front();
    // There is no early exit, so the last match in list order wins and the list has to be
    // ascending. With thresholds 1, 4 and 7, stage 5 gives 4.
    for (int32_t t : l)
        if (t <= stage) lev = t;
    return lev;
}

std::string ClassRoomViewBind::GetChairAbName(int id, int chairLev, int seat, int stage, int chapter) {
    if (chapter == -1) chapter = PlayerDataMgr::GetGameChaperId();
    // This room's names depend on the stage and ignore chairLev. Seats 0, 2 and 4 change model at
    // stage 5, the other seats at stage 9.
    if (chapter == 3 && id == 7) {
        if (seat % 2 == 0 && seat <= 4) return stage < 5 ? "house_U_desk_1" : "house_U_desk_2";
        return stage < 9 ? "house_U_desk_3" : "house_U_desk_4";
    }
    // The row is fetched by zero-based position here, hence id - 1. With the fallback base name,
    // chair level 4 gives "Chair_4".
    const auto* row = ClassRoomBasic_DataBase::GetPropertyByIndex(id - 1, chapter);
    std::string name =
        (row && row->chairAbName ? *row->chairAbName : std::string("Chair")) + "_" + std::to_string(chairLev);
    // These rooms have two model variants per chair level, chosen by seat. In chapter 1, seat 2
    // takes "_b" in classroom 10 but "_a" in classroom 9.
    if (chapter == 1 && id == 10) return name + (seat == 0 || seat == 2 ? "_b" : "_a");
    if ((chapter == 1 && id == 9) || (chapter == 2 && id == 4))
        return name + (seat == 2 || seat == 4 ? "_a" : "_b");
    return name;
}

// The seat count comes from the save, or is 1 without a record, so a seat purchase must be saved
// before this call for its chair to appear.
void ClassRoomViewBind::ShowChair(int plot, int id, int level) {
    const save::ClassRoomSave* record = PlayerDataMgr::GetClassRoomData(plot);
    InsChair(plot, id, stageOf(level), record ? record->unLockSitCount : 1);
    // Tests the id alone, whatever the chapter; a model without the named children is left as it
    // is.
    if (id == 9) InsClass9_WangYuanJing(stageOf(level));
}

// Fills the list up to the wanted seat count and keeps the chairs already there: with 3 chairs and
// 5 seats it builds seats 3 and 4. A new chair level therefore needs DestroyChair first.
void ClassRoomViewBind::InsChair(int plot, int id, int stage, int seats) {
    chairAbNameList.clear();
    m_recordChairLev = GetChairLev(id, std::min(stage, 10));
    world::LocalMgr* anchors = world::LocalMgr::Instance();
    engine::Transform* parent = anchors ? anchors->GetClassRoomViewParentTrans(plot, 1) : nullptr;
    ClassRoomTypePoint* points = ClassRoomPathMgr::Instance().GetClassRoomChairPoint(plot, id);
    const bool dragons = m_chapterID == 4 && plot == 6;
    core::AssetMgr& assets = core::AssetMgr::Instance();
    seats = std::min(seats, ClassRoom::kMaxSeats);
    for (int seat = ChairCount(); seat < seats; ++seat) {
        const std::string name =
            GetChairAbName(id, m_recordChairLev, seat, PlayerDataMgr::GetClassRoomStage(plot));
        if (std::find(chairAbNameList.begin(), chairAbNameList.end(), name) == chairAbNameList.end())
            chairAbNameList.push_back(name);
        engine::Transform* chair = assets.LoadGameobj(name);
        if (!chair) {
            // The desk list stays indexed by seat.
            chairInsList.emplace_back(nullptr);
            continue;
        }
        // Parent first, world position second: SetParent with false keeps the local values, so the
        // reverse order would shift a chair already placed.
        if (parent) chair->SetParent(parent, false);
        if (engine::Transform* desk = dragons ? dragonDeskPoint(seat) : nullptr) {
            // The dragon room's chairs stand on the ground's own desk places, whose stand-in desks go.
            chair->SetPosition(desk->position());
            world::BlockMgr::Instance()->HideClass6_Desk_Chapter4(seat);
        } else if (points && seat < static_cast<int>(points->chairPosArray.size())) {
            chair->SetPosition(points->chairPosArray[seat]);
        }
        // The turned, mirrored pose of the rooms whose desks face each other.
        const bool turned = ((m_chapterID == 1 && id == 9) || (m_chapterID == 2 && id == 4))
                                ? (seat == 3 || seat >= 5)
                                : (m_chapterID == 1 && id == 10 && seat >= 2);
        // In chapter 1's classroom 9 and chapter 2's classroom 4 this means seat 3 and seats from
        // 5 up, so seat 4 keeps the plain pose. In chapter 1's classroom 10 it means seats from 2
        // up.
        if (turned) {
            chair->SetLocalRotation(glm::quat(glm::radians(glm::vec3(0, 90, 0))));
            chair->SetLocalScale(glm::vec3(1, 1, -1));
        }
        chair->gameObject().SetActive(true);
        // The desk component is how later calls reach a seat, so a model that lacks one gets it
        // here.
        if (!chair->gameObject().GetComponent<ClassRoomDesk>())
            chair->gameObject().AddComponent<ClassRoomDesk>();
        // Must come before GenDragon: GetDragonIdlePos looks the seat up in this list and would
        // return the zero vector for a chair not yet added.
        chairInsList.emplace_back(&chair->gameObject());
        if (dragons)
            if (world::FlyDragonMgr* mgr = world::FlyDragonMgr::Instance())
                mgr->GenDragon(seat, m_recordChairLev, GetDragonIdlePos(seat, m_recordChairLev));
    }
    ClassRoom* room = ClassRoomMgr::Instance() ? ClassRoomMgr::Instance()->GetClassRoom(plot) : nullptr;
    // Covers the older chairs as well as the new ones, so desks already in use are initialised
    // again. The studying flag is read back from the room's students to keep a desk with a working
    // student in that state.
    for (int i = 0; i < ChairCount(); ++i) {
        engine::GameObject* chair = chairInsList[i].get();
        ClassRoomDesk* desk = chair ? chair->GetComponent<ClassRoomDesk>() : nullptr;
        if (!desk) continue;
        bool studying = false;
        if (room)
            for (const world::AILogic* s : room->aiEnterRoomList)
                if (s && s->m_sitIndex == i && s->m_isStudying) studying = true;
        desk->Init(id, m_recordChairLev, studying);
    }
    // Unloading waits until the last seat is built, because several seats can share a name; the
    // list holds a name once, so it is unloaded once per call.
    for (const std::string& name : chairAbNameList) assets.UnloadAsset(name, false, true);
}

// Does more than answer: when a threshold lies above the old stage and at or below the new one,
// the chairs are destroyed before it returns true. With a threshold of 4, levels 25 to 30 go from
// stage 3 to 4 and match; levels 30 to 35 stay in stage 4 and do not.
bool ClassRoomViewBind::NeedDestroyChair(int id, int oldLevel, int newLevel) {
    const auto* row = ClassRoomBasic_DataBase::GetPropertyByID(id, -1);
    if (!row || !row->ChairChangeLv) return false;
    const int from = stageOf(oldLevel), to = stageOf(newLevel);
    for (int32_t t : *row->ChairChangeLv)
        if (t > from && t <= to) {
            DestroyChair();
            return true;
        }
    return false;
}

void ClassRoomViewBind::DestroyChair() {
    for (auto& c : chairInsList)
        if (engine::GameObject* chair = c.get()) {
            // Hidden and detached before destruction, so the old chair is out of the room by the
            // time its replacement is built.
            chair->SetActive(false);
            chair->transform().SetParent(nullptr, false);
            engine::Destroy(chair);
        }
    chairInsList.clear();
}

// Loads the relic once; while specWeapon is set, further calls return at once. Passing false does
// not hide a relic already shown.
void ClassRoomViewBind::ShowSpecWeapon(int plot, int id, bool open) {
    if (!open || specWeapon) return;
    if (m_chapterID == 3 && plot == 7)
        if (engine::GameObject* p = Part(0); p && p->transform().childCount() > 1)
            p->transform().GetChild(1)->gameObject().SetActive(false);
    const auto* row = ClassRoomBasic_DataBase::GetPropertyByID(id, -1);
    if (!row || !row->SpecWeaponAb) return;
    core::AssetMgr& assets = core::AssetMgr::Instance();
    engine::Transform* relic = assets.LoadGameobj(*row->SpecWeaponAb);
    if (!relic) return;
    if (ClassRoomMgr* mgr = ClassRoomMgr::Instance())
        if (engine::Transform* parent = mgr->GetSpecWeaponParent()) relic->SetParent(parent, false);
    // Without chair points the relic keeps the position it was loaded with.
    if (ClassRoomTypePoint* points = ClassRoomPathMgr::Instance().GetClassRoomChairPoint(plot, id))
        relic->SetPosition(points->GetSpecWeaponPos());
    relic->gameObject().SetActive(true);
    specWeapon = &relic->gameObject();
    // Comes after the placing above because classroom 10 overrides that position with the world
    // origin.
    HandleDiffSpecWeapon(relic);
    assets.UnloadAsset(*row->SpecWeaponAb, false, true);
    // The effect is a child of the relic at its local origin, so it moves with it.
    if (m_chapterID == 2 && (plot == 5 || plot == 2))
        LoadAndUnloadAssets(plot == 5 ? "specweapon5_eff" : "specweapon2_eff", relic, glm::vec3(0));
}

// Parts come first, since stage items are hung on them or hide them.
void ClassRoomViewBind::UpGradeClassRoom(const ui::UpgradeEff& eff) {
    ShowRoomPatyAndEff(eff.newLevel);
    // NeedDestroyChair stands first so that it runs even when a seat was bought too. A seat
    // purchase alone keeps the existing chairs and adds the missing ones.
    if (NeedDestroyChair(classRoomID, eff.oldLevel, eff.newLevel) || eff.isUpChair)
        ShowChair(buildIndex, classRoomID, eff.newLevel);
    // Runs once for each stage newly entered. Levels 18 to 32 go from stage 2 to 4, so s takes 3
    // and 4; levels 12 to 15 cross no stage and the loop does nothing.
    for (int s = eff.oldLevel / 10 + 2; s <= eff.newLevel / 10 + 1; ++s) HandleStageItems(false, s);
}

void ClassRoomViewBind::HandClassRoomDeskState(int seat, bool show, world::AILogic* student) {
    if (seat < 0 || seat >= ChairCount()) return;
    engine::GameObject* chair = chairInsList[seat].get();
    if (ClassRoomDesk* desk = chair ? chair->GetComponent<ClassRoomDesk>() : nullptr)
        desk->HandClassRoomDeskState(classRoomID, m_recordChairLev, show, student);
}

// Prefers the desk's own answer, then the chair's position; a seat without a chair gives the zero
// vector.
glm::vec3 ClassRoomViewBind::GetDragonIdlePos(int seat, int chairLev) const {
    if (seat >= 0 && seat < ChairCount())
        if (engine::GameObject* chair = chairInsList[seat].get()) {
            if (ClassRoomDesk* desk = chair->GetComponent<ClassRoomDesk>())
                return desk->GetDragonIdlePos(chairLev);
            return chair->transform().position();
        }
    return glm::vec3(0);
}

void ClassRoomViewBind::PlayChapter3_Class7_StudySuccEff(int seat) {
    if (seat < 0 || seat >= ChairCount()) return;
    if (engine::GameObject* chair = chairInsList[seat].get())
        if (ClassRoomDesk* desk = chair->GetComponent<ClassRoomDesk>())
            desk->PlayClassRoom7_Chapter3_ProteSuccess();
}

// A null parent means the room's root. Unlike LoadStageItem, this leaves rotation and active state
// as loaded.
engine::Transform* ClassRoomViewBind::LoadAndUnloadAssets(const std::string& name, engine::Transform* parent,
                                                          const glm::vec3& localPosition) {
    core::AssetMgr& assets = core::AssetMgr::Instance();
    engine::Transform* t = assets.LoadGameobj(name);
    if (!t) return nullptr;
    t->SetParent(parent ? parent : &transform(), false);
    t->SetLocalPosition(localPosition);
    assets.UnloadAsset(name, false, true);
    return t;
}

// The animated model is loaded on the first call, even one that hides it, and afterwards toggled
// opposite to part 9. A failed load is tried again on the next call.
void ClassRoomViewBind::ShowDragon(bool show) {
    if (!dragonAnimTrans)
        if (engine::Transform* t = LoadAndUnloadAssets("house_E_10_1", nullptr, {2.564f, 0.05f, -4.4f}))
            dragonAnimTrans = &t->gameObject();
    if (engine::GameObject* p = Part(9)) p->SetActive(!show);
    if (engine::GameObject* d = dragonAnimTrans.get()) d->SetActive(show);
}

void ClassRoomViewBind::ShowFireMan(bool show) {
    engine::GameObject* part = Part(5);
    // The fire hangs on part 5, so nothing is loaded while the model has no such part.
    if (!fireManAnimTrans && part)
        if (engine::Transform* t =
                LoadAndUnloadAssets("house_G_6_huo_1_fire", &part->transform(), {3.919f, 0.885f, -3.975f})) {
            // The negative x scale mirrors the model.
            t->SetLocalScale({-0.3f, 0.3651f, 0.3f});
            fireManAnimTrans = &t->gameObject();
        }
    if (part && part->transform().childCount() > 0)
        part->transform().GetChild(0)->gameObject().SetActive(!show);
    if (engine::GameObject* f = fireManAnimTrans.get()) f->SetActive(show);
}

}  // namespace classrooms
