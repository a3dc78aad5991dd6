// Camera glides, zooms and the drag lock.
#include "world/CameraExcursion.h"

#include <algorithm>
#include <cmath>

#include "core/AssetMgr.h"
#include "engine/log/Log.h"
#include "engine/scene/Value.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "save/PlayerDataMgr.h"
#include "ui/UIPanelManager.h"
#include "ui/UpgradeEff.h"

namespace world {

namespace {

using ui::Eff_Id;

// The template's groups are named after the director's fields; each child is one entry, in order.
std::vector<glm::vec3> readList(engine::Transform& root, const char* name) {
    // A missing group is logged and gives an empty list, for which entry() finds no target, so the
    // camera stays where it is.
    std::vector<glm::vec3> out;
    if (engine::Transform* group = root.Find(name))
        for (int i = 0; i < group->childCount(); ++i) out.push_back(group->GetChild(i)->position());
    else
        engine::log::Error("camera template has no {}", name);
    return out;
}

// A missing point is logged and read as the origin. Unlike an empty list, it still counts as a
// target for the moves that use it.
glm::vec3 readPoint(engine::Transform& root, const char* name) {
    if (engine::Transform* point = root.Find(name)) return point->position();
    engine::log::Error("camera template has no {}", name);
    return glm::vec3(0);
}

// Entry n - 1 of a list, or nothing for a slot outside it.
const glm::vec3* entry(const std::vector<glm::vec3>& list, int index) {
    // The index is 0-based, so slot 0 arrives as -1 and gives null. The pointer looks into the
    // list itself and holds only until that list is changed.
    return index >= 0 && index < int(list.size()) ? &list[size_t(index)] : nullptr;
}

int chapter() {
    return save::PlayerDataMgr::GetGameChaperId();
}

bool contains(const std::vector<int32_t>& values, int value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

}  // namespace

// The current CamSize is handed over as the fallback value.
void CameraExcursion::ReadFields(const engine::Value& fields) {
    CamSize = fields["CamSize"].AsFloat(CamSize);
}

// Looks for the controller only if OnInit or an earlier move has not found it yet.
void CameraExcursion::Start() {
    if (!panZoomCamera) Init();
}

void CameraExcursion::Init() {
    panZoomCamera = GetComponent<engine::TouchCamera>();
}

// Must run again when the chapter changes, because the look points belong to the chapter that was
// current here. If the template does not load, the points keep their earlier values and the
// controller is still looked up.
void CameraExcursion::OnInit() {
    const int n = chapter();
    const std::string name = TemplateName(n);
    engine::Transform* instance = core::AssetMgr::Instance().LoadGameobj(name);
    if (instance) {
        LookClassRoomPos = readList(*instance, "LookClassRoomPos");
        LookLiveRoomPos = readList(*instance, "LookLiveRoomPos");
        LookOfficeRoomPos = readList(*instance, "LookOfficeRoomPos");
        LookCanTingRoomPos = readList(*instance, "LookCanTingRoomPos");
        LookShopRoomPos = readList(*instance, "LookShopRoomPos");
        LookPromotePos = readList(*instance, "LookPromotePos");
        LookCashCheckPos = readList(*instance, "LookCashCheckPos");
        LookReceptionPosList = readList(*instance, "LookReceptionPosList");
        LookLiExamPosList = readList(*instance, "LookLiExamPosList");
        LookLockerPos = readPoint(*instance, "LookLockerPos");
        LookTechTreePos = readPoint(*instance, "LookTechTreePos");
        LookWishHousePos = readPoint(*instance, "LookWishHousePos");
        LookFountainPos = readPoint(*instance, "LookFountainPos");
        LookVendingPos = readPoint(*instance, "LookVendingPos");
        LookDoorPos = readPoint(*instance, "LookDoorPos");
        LookLibraryPos = readPoint(*instance, "LookLibraryPos");
        LookSpecShopPos = readPoint(*instance, "LookSpecShopPos");
        classRoom7 = readList(*instance, "classRoom7");
        doorEff_chapter4 = readPoint(*instance, "doorEff_chapter4");
    }
    Init();
    if (instance) {
        // The points were copied out as plain vectors above, so the instance can go now. It is
        // switched off before it is destroyed, and the asset is unloaded last.
        instance->gameObject().SetActive(false);
        engine::Destroy(&instance->gameObject());
        core::AssetMgr::Instance().UnloadAsset(name, true, true);
    }
}

float CameraExcursion::zoom() const {
    return panZoomCamera ? panZoomCamera->zoomSize() : 0;
}

void CameraExcursion::setZoom(float size) {
    if (panZoomCamera) panZoomCamera->SetZoomSize(size);
}

// Without a rig this returns before any tween exists, so `done` is dropped without being called.
void CameraExcursion::moveRig(const glm::vec3& target, float duration, Callback done) {
    engine::TouchCamera* rig = panZoomCamera.get();
    if (!rig) return;
    // A pan still gliding from the player's last swipe would pull the rig off its target.
    rig->settings().StopGlide();
    engine::Tween t = engine::tween::Move(rig->transform(), target, duration);
    if (done) t.OnComplete(std::move(done));
}

// Resets the zoom to CamSize, lets the kind choose a target and perhaps its own zoom, then starts
// one glide. Room numbers are 1-based: _roomIndex 3 reads entry 2.
void CameraExcursion::UpdateChangeCamPos(Eff_Id _eff, int _roomIndex, bool immediateChange,
                                         Callback UnlockClassRoom) {
    if (!panZoomCamera) Init();
    if (!panZoomCamera) return;
    // Clears the zoom a previous room left behind; kinds that set none below are therefore seen at
    // CamSize.
    if (std::abs(zoom() - CamSize) > 1e-5f) setZoom(CamSize);
    const int at = _roomIndex - 1;
    if (immediateChange) {
        // The save manager's jump to the newest classroom: whatever the kind, the classroom's point.
        if (const glm::vec3* p = entry(LookClassRoomPos, at)) moveRig(*p, kJumpTime, nullptr);
        return;
    }
    const int n = chapter();
    const glm::vec3* target = nullptr;
    // Kinds that clear this flag drop the callback, so a caller must not wait for it there.
    bool callsBack = true;
    switch (_eff) {
        case Eff_Id::Eff_Promote:
            target = entry(LookPromotePos, at);
            break;
        case Eff_Id::CamTo_ClassRoom:
            // The big classrooms need the wider view; set before the slot is looked at.
            if (n == 3 && _roomIndex == 7) setZoom(17);
            if (n == 4 && _roomIndex == 5) setZoom(15);
            target = entry(LookClassRoomPos, at);
            break;
        case Eff_Id::CamTo_ShopRoom:
            target = entry(LookShopRoomPos, at);
            // The wider view is set only when the slot has a point, so an unknown shop leaves the
            // zoom at CamSize.
            if (target && n == 3) setZoom(15);
            break;
        case Eff_Id::CamTo_OfficeRoom:
            target = entry(LookOfficeRoomPos, 0);
            if (target && n == 3) setZoom(17);
            break;
        case Eff_Id::CamTo_CanTingRoom:
            // Set before the lookup, so the zoom changes even if the slot has no point.
            setZoom(n == 3 ? 17 : 16);
            target = entry(LookCanTingRoomPos, at);
            break;
        case Eff_Id::CamTo_LiveRoom:
            target = entry(LookLiveRoomPos, at);
            break;
        case Eff_Id::CamTo_CashCheck:
            target = entry(LookCashCheckPos, at);
            break;
        case Eff_Id::CamTo_Reception:
            target = entry(LookReceptionPosList, at);
            break;
        case Eff_Id::CamTo_Locker:
            // A single point has a fixed address, so this kind and the others like it ignore
            // _roomIndex and are never stopped by the null test below.
            target = &LookLockerPos;
            break;
        case Eff_Id::CamTo_TechTree:
            target = &LookTechTreePos, callsBack = false;
            break;
        case Eff_Id::CamTo_WishHouse:
            target = &LookWishHousePos, callsBack = false;
            break;
        case Eff_Id::CamTo_Fountain:
            target = &LookFountainPos, callsBack = false;
            break;
        case Eff_Id::CamTo_Door:
            target = &LookDoorPos, callsBack = false;
            break;
        case Eff_Id::CamTo_Vending:
            target = &LookVendingPos, callsBack = false;
            break;
        case Eff_Id::CamTo_Library:
            setZoom(17);
            target = &LookLibraryPos;
            break;
        case Eff_Id::CamTo_Exam:
            target = entry(LookLiExamPosList, 0);
            break;
        case Eff_Id::CamTo_SpecShop:
            setZoom(14);
            target = &LookSpecShopPos;
            break;
        default:
            break;
    }
    // Ends the call for an unknown kind or slot: the callback does not run, and a zoom already set
    // stays.
    if (!target) return;
    moveRig(*target, kGlideTime, callsBack ? std::move(UnlockClassRoom) : nullptr);
}

// Ten levels make one stage: going from 19 to 20 moves from stage 1 to 2. A relic is tested first,
// then level upgrades, then chairs. Shot 2 comes with zoom 17, shots 0 and 1 stay at CamSize.
void CameraExcursion::UpdateClassRoom7MoveCam(const ui::UpgradeEff& eff, Callback UnlockClassRoom) {
    const int oldT = eff.oldLevel / 10;
    const int newT = eff.newLevel / 10;
    setZoom(CamSize);
    int shot = 1;
    auto wide = [&](int s) {
        setZoom(17);
        shot = s;
    };
    if (eff.magicRelic) {
        wide(2);
    } else if (!eff.isUpChair) {
        // Passing more than one stage at once takes the wide shot whatever the new stage: levels 5
        // to 25 go from 0 to 2. This test has to precede the stage tests, or a jump to stage 5
        // would get shot 0.
        if (newT - oldT > 1)
            wide(2);
        else if (newT > 8)
            shot = 1;
        else if (newT == 2 || newT == 3 || newT == 4 || newT == 8)
            wide(2);
        else if (newT == 1 || newT == 5 || newT == 7)
            shot = 0;
        else
            shot = 1;
    } else if (eff.UpChairCount != 1 || oldT < newT) {
        // Several chairs at once, or a chair upgrade that also reaches a new stage, use the wide
        // shot.
        wide(2);
    } else {
        const save::ClassRoomSave* room = save::PlayerDataMgr::GetClassRoomData(7);
        const int seats = room ? room->unLockSitCount : 0;
        // A single chair goes by the unlocked seat count: 7 seats give shot 0, 8 give shot 1. A
        // room without save data counts as 0 seats and gives shot 1.
        shot = seats % 2 != 0 ? 0 : 1;
    }
    const glm::vec3* target = entry(classRoom7, shot);
    if (!target) {
        engine::log::Error("camera template has no big-classroom shot {}", shot);
        return;
    }
    // Only this path hands on the callback; a missing shot returns above with the zoom already
    // changed.
    moveRig(*target, kGlideTime, std::move(UnlockClassRoom));
}

// Works in ten-level stages like the chapter-3 version, but starts from zoom 15 and looks the
// stage up in lists. The order of the tests matters: relic, chairs, a jump of several stages,
// midArr_4, liftArr_4, then the door.
void CameraExcursion::UpdateClassRoom7MoveCam_chapter4(const ui::UpgradeEff& eff, Callback UnlockClassRoom) {
    const int oldT = eff.oldLevel / 10;
    const int newT = eff.newLevel / 10;
    setZoom(15);
    const glm::vec3* target = nullptr;
    int shot = 1;
    auto wide = [&](int s) {
        setZoom(17);
        shot = s;
    };
    if (eff.magicRelic) {
        wide(2);
    } else if (eff.isUpChair) {
        if (eff.UpChairCount != 1 || oldT < newT) {
            wide(2);
        } else {
            const save::ClassRoomSave* room = save::PlayerDataMgr::GetClassRoomData(6);
            const int seats = room ? room->unLockSitCount : 0;
            // Single chairs have their own shots at zoom 15: an odd seat count gives 3, an even
            // one gives 4, and so does a room without save data.
            shot = seats % 2 != 0 ? 3 : 4;
        }
    } else if (newT - oldT > 1) {
        // The lists hold the stage plus one. With their default values, level 25 is stage 2, looks
        // for 3 in midArr_4 and gets shot 2, while level 35 is stage 3, finds 4 in liftArr_4 and
        // gets shot 0.
        wide(2);
    } else if (contains(midArr_4, newT + 1)) {
        wide(2);
    } else if (contains(liftArr_4, newT + 1)) {
        wide(0);
    } else if (newT == 6) {
        setZoom(17);
        // Setting the target here skips the shot lookup below, so the door view does not depend on
        // classRoom7.
        target = &doorEff_chapter4;
    } else {
        setZoom(15);
        shot = 1;
    }
    if (!target) target = entry(classRoom7, shot);
    if (!target) {
        engine::log::Error("camera template has no big-classroom shot {}", shot);
        return;
    }
    moveRig(*target, kGlideTime, std::move(UnlockClassRoom));
}

// Each call with false starts the full ten seconds again; true ends the lock at once and clears
// the time left.
void CameraExcursion::IsShowMoveCamera(bool Open) {
    if (!panZoomCamera) Init();
    if (panZoomCamera) panZoomCamera->SetCanMove(Open);
    openCameraDowdtime = Open ? 0 : kLockTime;
}

// Counts only while dragging is locked, and releases the lock when the time runs out.
void CameraExcursion::Update() {
    if (!panZoomCamera || panZoomCamera->canMove()) return;
    // The tutorial holds the lock for as long as its panel shows.
    if (ui::UIPanelManager* panels = ui::UIPanelManager::Current())
        if (panels->GetShowingUIDic().count("noviceguidepanel")) return;
    engine::World* world = engine::World::Current();
    // Without a world no time passes, so a running lock is kept.
    openCameraDowdtime -= world ? float(world->deltaTime()) : 0;
    if (openCameraDowdtime <= 0) panZoomCamera->SetCanMove(true);
}

// `index` goes to entry() unshifted, so 0 is the first classroom, where UpdateChangeCamPos would
// want 1. An index outside the list moves nothing.
void CameraExcursion::NovuceGuidChangeCamPos(Eff_Id _pos, int index) {
    if (!panZoomCamera) Init();
    const int n = chapter();
    switch (_pos) {
        case Eff_Id::CamTo_ClassRoom:
            if (const glm::vec3* p = entry(LookClassRoomPos, index))
                moveRig(*p, index == 0 ? 2.5f : 1.0f, nullptr);
            break;
        case Eff_Id::CamTo_OfficeRoom:
            if (const glm::vec3* p = entry(LookOfficeRoomPos, 0)) moveRig(*p, 0.5f, nullptr);
            break;
        case Eff_Id::CamTo_CashCheck: {
            // The glide time depends on the chapter. From chapter 4 on it is -1, which the test
            // below takes as no move.
            const float time = n == 1 ? 6.5f : n == 2 ? 7.5f : n == 3 ? 11.0f : -1.0f;
            const glm::vec3* p = entry(LookCashCheckPos, 0);
            if (p && time >= 0) moveRig(*p, time, nullptr);
            break;
        }
        case Eff_Id::CamTo_Locker:
            moveRig(LookLockerPos, 6.5f, nullptr);
            break;
        case Eff_Id::CamTo_Door:
            moveRig(LookDoorPos, 0.0f, nullptr);
            break;
        case Eff_Id::CamTo_Student: {
            static const glm::vec3 kStudents[] = {{-28.8f, 30, 56}, {-27.5f, 30, 55}, {-30, 30, 70}};
            // The chapter test also guards the array: chapter 2 reads entry 1, and a chapter
            // outside 1 to 3 must not reach the index.
            if (n >= 1 && n <= 3) moveRig(kStudents[n - 1], 1.0f, nullptr);
            break;
        }
        default:
            break;
    }
}

}  // namespace world
