// The classroom manager's plots: rendering from the records, opening a classroom with its unlock chain, and
// the upgrades the panel buys.
#include <fmt/format.h>

#include "adventure/monsters/SceneEventMgr.h"
#include "adventure/tower/TowerUnlock.h"
#include "classrooms/ClassRoomHooks.h"
#include "classrooms/ClassRoomMgr.h"
#include "classrooms/ClassRoomPathMgr.h"
#include "classrooms/ClassRoomViewBind.h"
#include "classrooms/OfficeRoomMgr.h"
#include "classrooms/TeacherLogic.h"
#include "core/AssetMgr.h"
#include "core/GlobeFunction.h"
#include "core/Saturating.h"
#include "core/SaveMgr.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "living/FountainMgr.h"
#include "living/LibraryRoomMgr.h"
#include "living/LiveRoomMgr.h"
#include "living/PromoteMgr.h"
#include "living/TrainingMgr.h"
#include "platform/SDKManager.h"
#include "services/ServiceRegistry.h"
#include "services/ShopRoomGoldUIMgr.h"
#include "services/ShopRoomMgr.h"
#include "services/SpecShopMgr.h"
#include "tables/APPConst.h"
#include "tables/TableFamilies.h"
#include "ui/EffectMgr.h"
#include "ui/HomePagePanel.h"
#include "ui/UIMgr.h"
#include "world/BlockMgr.h"
#include "world/LocalMgr.h"
#include "world/TagType.h"
#include "world/WaitOpen.h"

namespace classrooms {

namespace {

using save::ClassRoomSave;
using save::PlayerDataMgr;
using save::RoomState;

// The anchor's child 0 holds what the plot shows: a room model or the plot's marker.
engine::Transform* modelNode(int buildIndex) {
    // Null when the scene has no such anchor or the anchor has no child.
    engine::Transform* anchor = ClassRoomMgr::SlotAnchor(buildIndex);
    return anchor && anchor->childCount() > 0 ? anchor->GetChild(0) : nullptr;
}

// Asks for a tutorial step through the save layer's hook; with no hook set the request is dropped.
void guide(save::GuideStep step) {
    if (const auto& hook = PlayerDataMgr::Hooks().ComputeGuideCond) hook(step);
}

}  // namespace

// Finds the node that carries the visible model. The lesson logic sits on a different object,
// under "ClassRoomMgr", which GetClassRoom looks up.
engine::Transform* ClassRoomMgr::SlotAnchor(int buildIndex) {
    engine::GameObject* o =
        engine::FindObject(fmt::format("LocalMgr/ClassRoom/ClassRoom_{}", buildIndex), true);
    return o ? &o->transform() : nullptr;
}

int ClassRoomMgr::PlotFirstClassRoomID(int buildIndex, int chapter) {
    if (chapter == -1) chapter = PlayerDataMgr::GetGameChaperId();
    // Plots count from 1 and table rows from 0, so plot 3 reads row 2. The range check comes first
    // so that plot 0 never asks for row -1.
    if (buildIndex < 1 || buildIndex > ClassRoomPlot_DataBase::GetArrayLenth(chapter)) return 0;
    const auto* row = ClassRoomPlot_DataBase::GetPropertyByIndex(buildIndex - 1, chapter);
    if (!row || !row->ClassRoomID || row->ClassRoomID->empty()) return 0;
    return row->ClassRoomID->front();
}

// Returns the cached logic, or finds the plot's scene object and caches its component. An empty
// cached reference is looked up again.
ClassRoom* ClassRoomMgr::GetClassRoom(int buildIndex) {
    auto it = classRooms_.find(buildIndex);
    if (it != classRooms_.end() && it->second) return it->second.get();
    engine::GameObject* slot = engine::FindObject(fmt::format("ClassRoomMgr/ClassRoom_{}", buildIndex), true);
    if (!slot) return nullptr;
    ClassRoom* room = slot->GetComponent<ClassRoom>();
    // Bind runs only for a component added here; one already on the object is taken as it is.
    if (!room) {
        room = slot->AddComponent<ClassRoom>();
        room->Bind(buildIndex);
    }
    classRooms_[buildIndex] = room;
    return room;
}

// Creates the parent on first use, in case it is asked for before Init has made one.
engine::Transform* ClassRoomMgr::GetSpecWeaponParent() {
    if (!specWeaponParent) {
        engine::GameObject* o = engine::GameObject::Create("SpecWeaponParent");
        specWeaponParent = o;
    }
    return specWeaponParent ? &specWeaponParent->transform() : nullptr;
}

// The old scene's entries are dropped first, then each plot gets its logic before any record is
// shown, because showing an open room initialises that logic.
void ClassRoomMgr::Init() {
    classRooms_.clear();
    specWeaponParent = engine::GameObject::Create("SpecWeaponParent");
    // Stops at the first missing number, so scene plots must be numbered without gaps to be bound
    // here. A plot after a gap is still found later when GetClassRoom asks for it.
    for (int plot = 1; engine::FindObject(fmt::format("ClassRoomMgr/ClassRoom_{}", plot), true); ++plot)
        GetClassRoom(plot);
    ShowClassRoom();
    VendingHint(true);
}

// Sets up the vending machine's coin display and starts its guide or queues it. Scene start asks
// for the conditions to be checked; UnLockClassRoom skips them because it has just opened
// classroom 5 in chapter 1.
void ClassRoomMgr::VendingHint(bool checkConditions) {
    if (checkConditions) {
        const auto* rooms = PlayerDataMgr::GetClassRoomDataList(-1);
        // Records include plots still waiting: with plots 1 to 5 open, the unlock chain has added
        // plot 6 as WaitOpen, which makes the six needed here.
        const save::NoviceGuideSave* guide = PlayerDataMgr::GetNowGuideSave();
        if (PlayerDataMgr::GetGameChaperId() != 1 || !rooms || rooms->size() < 6 || !guide || guide->vending)
            return;
    }
    services::ShopRoomGoldUIMgr::OnInit(services::ShopIndexKey::ID_Vending, 1,
                                        services::ShopType::Ty_Vending);
    // The guide starts now only if no room effect is playing and the hook reports that it started.
    // In all other cases the step is queued to follow the effect.
    if (!ui::EffectMgr::UpRoomEffIng && Hooks().vendingMachineGuide && Hooks().vendingMachineGuide()) return;
    auto& waiting = ui::EffectMgr::UpRoomEffOverAction;
    // The step is queued at most once, however often the hint is asked for.
    if (std::find(waiting.begin(), waiting.end(), save::GuideStep::Guide_VendingMachine) == waiting.end())
        waiting.push_back(save::GuideStep::Guide_VendingMachine);
}

void ClassRoomMgr::ShowClassRoom() {
    auto* rooms = PlayerDataMgr::GetClassRoomDataList(-1);
    if (!rooms) return;
    for (const auto& [buildIndex, record] : *rooms) HandleClassRoomState(buildIndex, &record);
}

// Chooses the drawing by the record's state. A missing record or a state not listed leaves the
// plot as it is.
void ClassRoomMgr::HandleClassRoomState(int buildIndex, const ClassRoomSave* save) {
    if (!save) return;
    switch (save->roomState) {
        case RoomState::Open:
            return HandleOpenClassRoom(buildIndex, *save);
        case RoomState::WaitOpen:
            return HandleWaitOpen(buildIndex);
        case RoomState::Destroyed:
            return HandleDestory(buildIndex);
        default:
            return;
    }
}

void ClassRoomMgr::RenderOpenClassRoom(int buildIndex, const ClassRoomSave& save) {
    // The state is read again, so the record must already say Open for the room to appear; a
    // waiting record draws its marker.
    HandleClassRoomState(buildIndex, &save);
}

void ClassRoomMgr::ClearAnchorModel(int buildIndex) {
    engine::Transform* node = modelNode(buildIndex);
    if (!node) return;
    // Hidden at once so that nothing finds it before it is freed at the end of the frame.
    while (node->childCount() > 0) {
        engine::GameObject& child = node->GetChild(0)->gameObject();
        child.SetActive(false);
        // Detaching is what makes the loop end: Destroy frees the child only later, so without
        // this childCount would not drop.
        child.transform().SetParent(nullptr, false);
        engine::Destroy(&child);
    }
}

void ClassRoomMgr::HandleOpenClassRoom(int buildIndex, const ClassRoomSave& save) {
    const int chapter = PlayerDataMgr::GetGameChaperId();
    if (chapter == 4) core::GlobeFunction::AddwizardIDtOArray(save.classRoomID);
    // The id is looked up both by position, where id 4 is row 3, and by key. Both must succeed,
    // and the model name comes from the positional row, so the table needs ids in order from 1.
    const auto* row = ClassRoomBasic_DataBase::GetPropertyByIndex(core::SubSat(save.classRoomID, 1), chapter);
    const auto* byId = ClassRoomBasic_DataBase::GetPropertyByID(save.classRoomID, chapter);
    if (!row || !byId || !row->abName) {
        // A record naming a classroom its tables lack leaves the plot empty; the record stays as it is.
        engine::log::Error("教室表中没有该教室：{} {}", buildIndex, save.classRoomID);
        return;
    }
    engine::Transform* anchor = modelNode(buildIndex);
    if (!anchor) return;
    ClearAnchorModel(buildIndex);
    core::AssetMgr& assets = core::AssetMgr::Instance();
    // Loading may give null. The plot then has no view, but its path points, lesson logic and
    // teacher are still set up below.
    engine::Transform* model = assets.LoadGameobj(*row->abName);
    if (model) {
        model->SetParent(anchor, false);
        model->SetLocalPosition(glm::vec3(0));
        model->gameObject().SetActive(true);
        assets.UnloadAsset(*row->abName, false, true);
    }
    ClassRoomPathMgr::Instance().InitClassRoomAiPoint(buildIndex);
    ClassRoom* room = GetClassRoom(buildIndex);
    ClassRoomViewBind* view = nullptr;
    if (model) {
        // Reuses a view component the model already carries, so that one model never gets two.
        view = model->gameObject().GetComponent<ClassRoomViewBind>();
        if (!view) view = model->gameObject().AddComponent<ClassRoomViewBind>();
    }
    // Called with a null view too, so the room does not keep pointing at the model that was just
    // cleared.
    if (room) room->BindClassRoomView(view);
    // The room's lesson first: the dressing reads its students.
    InitClassRoomInsideData(buildIndex, save.classRoomID);
    if (view) view->Init(buildIndex, save.classRoomID, save.classRoomLev, save.IsOpenMagicRelic);
    OfficeRoomMgr::ShowTeacher(buildIndex, save.classRoomID);
}

// Starts the lesson logic for the classroom now on the plot; a plot without a scene object is
// skipped.
void ClassRoomMgr::InitClassRoomInsideData(int buildIndex, int classRoomID) {
    if (ClassRoom* room = GetClassRoom(buildIndex)) room->Init(classRoomID);
}

void ClassRoomMgr::HandleWaitOpen(int buildIndex) {
    world::WaitOpen::PlaceMarker(modelNode(buildIndex), world::TagType::ClassRoom, buildIndex,
                                 PlotFirstClassRoomID(buildIndex));
}

void ClassRoomMgr::HandleDestory(int buildIndex) {
    // A destroyed plot shows the same marker as one waiting to be opened.
    HandleWaitOpen(buildIndex);
}

void ClassRoomMgr::RenderWaitOpenClassRoom(int buildIndex, const ClassRoomSave* save) {
    const int chapter = PlayerDataMgr::GetGameChaperId();
    // Callers may pass the plot after the last one; it has no table row and is ignored.
    if (buildIndex > ClassRoomPlot_DataBase::GetArrayLenth(chapter)) return;
    // In chapter 4, opening either plot 3 or plot 4 makes plot 5 available. The flag lets its
    // marker be drawn only by the first of them, and the record passed in is not used.
    if (chapter == 4 && (buildIndex == 4 || buildIndex == 5)) {
        const ClassRoomSave* five = PlayerDataMgr::GetClassRoomData(5, -1, 0);
        if (!isShopClass5_Chapter4 && five && five->roomState == RoomState::WaitOpen) {
            HandleClassRoomState(5, five);
            isShopClass5_Chapter4 = true;
        }
        return;
    }
    // Chapter 4 offers plots 3 and 4 together after plot 2, so drawing plot 3 also draws plot 4
    // while it still waits.
    if (chapter == 4 && buildIndex == 3) {
        HandleClassRoomState(3, save);
        const ClassRoomSave* four = PlayerDataMgr::GetClassRoomData(4, -1, 0);
        if (four && four->roomState == RoomState::WaitOpen) HandleClassRoomState(4, four);
        return;
    }
    HandleClassRoomState(buildIndex, save);
}

bool ClassRoomMgr::IsAllClassRoomUnlock() const {
    return PlayerDataMgr::GetClassRoomUnlockCount(-1) >=
           PlayerDataMgr::GetMaxRoomCount(save::RoomType::ClassRoom, -1);
}

// The record is changed first, then the next plots are added, then the other buildings check
// themselves against the new state. Guides and hooks follow, and the save comes last.
void ClassRoomMgr::UnLockClassRoom(int buildIndex, int classRoomID) {
    const int current = PlayerDataMgr::GetGameChaperId();
    platform::SDKManager::SendEvent("event_classroom", "classroom_num",
                                    fmt::format("classroom_{}_{}", current, classRoomID));
    if (current == 1 && classRoomID == 4)
        platform::SDKManager::SendEvent("ClassRoom_Fly", "classIndex", "cr_4");
    // With every classroom open there is nothing to unlock, so the call ends here, after the
    // events were sent.
    if (IsAllClassRoomUnlock()) {
        engine::log::Info("教室已经全部解锁");
        return;
    }
    const int chapter = current;
    // In chapter 4 plots can open out of order. If the highest unlocked index is already 4,
    // opening plot 3 leaves the map alone; other chapters always unlock the plot's block.
    auto openBlocks = [&] {
        if (chapter != 4 || buildIndex >= PlayerDataMgr::GetClassRoomMaxUnlockIndex(-1))
            world::BlockMgr::Instance()->UnLockBlock(buildIndex);
    };
    auto* rooms = PlayerDataMgr::GetClassRoomDataList(-1);
    ClassRoomSave* room = rooms && rooms->contains(buildIndex) ? &rooms->at(buildIndex) : nullptr;
    if (room) {
        room->classRoomID = classRoomID;
        room->roomState = RoomState::Open;
        // Adds the room's stars and one seat's worth together. UnlockClassRoomSit adds the same
        // seat amount for each seat bought later.
        if (const auto* row = ClassRoomBasic_DataBase::GetPropertyByID(classRoomID, -1))
            PlayerDataMgr::SetSchoolStar(row->UnlockRoomAddStart + row->UnlockSitAddStart, -1);
        // Writes over whatever record the plot has, so a plot that may already be open must be
        // tested with contains before this is called.
        auto add = [&](int plot, int id, int seats = 1) {
            ClassRoomSave next(id, RoomState::WaitOpen);
            next.unLockSitCount = seats;
            (*rooms)[plot] = next;
        };
        // Asked again because the record now says Open and this may have been the last room. In
        // chapter 2 only plots 1, 3 and 4 lead to a next classroom; the others just open their
        // block.
        if (IsAllClassRoomUnlock() ||
            (chapter == 2 && buildIndex != 1 && buildIndex != 3 && buildIndex != 4)) {
            openBlocks();
        } else if (chapter != 4) {
            add(buildIndex + 1, classRoomID + 1);
            world::BlockMgr::Instance()->UnLockBlock(buildIndex);
        } else {
            // Chapter 4 branches: plot 1 leads to 2, plot 2 to both 3 and 4, either of those to 5,
            // and 5 to 6, which starts with two seats.
            if (buildIndex == 2) {
                add(3, classRoomID + 1);
                add(4, classRoomID + 2);
            } else if (buildIndex == 3 || buildIndex == 4) {
                // Whichever of plots 3 and 4 opens second finds plot 5 recorded. Adding it again
                // would turn an opened classroom 5 back into a waiting one.
                if (!rooms->contains(5)) add(5, 5);
            } else if (buildIndex == 5) {
                if (!rooms->contains(6)) add(6, 6, 2);
            } else if (buildIndex < PlayerDataMgr::GetMaxRoomCount(save::RoomType::ClassRoom, -1)) {
                add(buildIndex + 1, classRoomID + 1);
            }
            openBlocks();
        }
    } else {
        engine::log::Error("该房间并未解锁");
        // Without a record no room is opened and no next plot added, but the block and the checks
        // below still run.
        openBlocks();
    }
    living::PromoteMgr::CheckUnlockPromote(buildIndex);
    OfficeRoomMgr::CheckUnlockOffice(buildIndex);
    living::LiveRoomMgr::CheckUnlockLiveRoom(buildIndex);
    if (chapter == 2) {
        living::LibraryRoomMgr::CheckUnlockLibraryRoom(buildIndex);
        services::ShopRoomMgr::CheckUnlockShopRoom(buildIndex);
        living::TrainingMgr::CheckUnlock(buildIndex);
        services::SpecShopMgr::CheckUnlockSpecShopRoom(buildIndex);
    } else if (chapter == 3) {
        services::SpecShopMgr::CheckUnlockSpecShopRoom(buildIndex);
    } else if (chapter == 4) {
        services::ShopRoomMgr::CheckUnlockShopRoom(buildIndex);
    }
    services::OnClassRoomOpened(buildIndex);
    living::FountainMgr::CheckTechTree_Fountain_WishHouse(buildIndex);
    // Sets the first probability stage; UpgradeClassRoom moves it on as the level passes each ten.
    PlayerDataMgr::SetClassRoomUpSetMagicianProb(classRoomID, 1);
    if (current == 1 && classRoomID == 3) {
        guide(save::GuideStep::Guide_TechTree);
        adventure::SceneEventMgr::Instance()->Init();
    }
    const save::NoviceGuideSave* tutorial = PlayerDataMgr::GetNowGuideSave();
    switch (chapter) {
        case 1:
            if (classRoomID == 5) {
                world::BlockMgr::Instance()->EnableAutoSellBoxClider(true);
                VendingHint(false);
            }
            if (classRoomID == 4) {
                if (PlayerDataMgr::GetGameChaperId() == 1 && tutorial && !tutorial->office)
                    guide(save::GuideStep::Guide_Office);
                if (ui::HomePagePanel* home = ui::UIMgr::GetUI<ui::HomePagePanel>())
                    home->OpenMagicianTowerIcon();
            }
            // The classroom that starts the divination clock comes from a constant at run time, so
            // it may coincide with one of the ids tested above. That is why these are separate
            // tests and not an else chain.
            if (classRoomID == APPConst::unlockDailyDivin())
                if (const auto& now = Hooks().divinationNow) now();
            break;
        case 2:
            if (classRoomID == 2) {
                if (auto* popup = adventure::TowerUnlock::Find())
                    popup->InitUnlockFeature(ui::UnlockNewFeature::E_TowerRank);
                PlayerDataMgr::ResAvatar();
            }
            break;
        case 3:
            if (classRoomID == 5) world::BlockMgr::Instance()->EnableAutoSellBoxClider(true);
            break;
        case 4:
            if (classRoomID == 2) world::BlockMgr::Instance()->EnableAutoSellBoxClider(true);
            break;
        default:
            break;
    }
    // Saved last so that the stars, new plots and building changes made above go into the same
    // save.
    core::SaveMgr::Instance()->SaveGameDataInTime();
}

void ClassRoomMgr::UpgradeClassRoom(int buildIndex, int classRoomID) {
    ClassRoomSave* room = PlayerDataMgr::GetClassRoomData(buildIndex);
    if (!room) return;
    // Checked before raising the level, so 100 is the highest level this reaches and no stars or
    // signals are given past it.
    if (room->classRoomLev >= 100) {
        engine::log::Info("{} 号教室满级了", classRoomID);
        return;
    }
    const int level = room->classRoomLev = core::IncSat(room->classRoomLev);
    IsUpgradeCourse = true;
    // The icon changes at 10, 20 and so on up to 90. Level 100 ends the last stage, so there is no
    // next course to show, though it still earns the stage's stars below.
    if (level % 10 == 0 && level != 100) IsChangeCourseIcon = true;
    if (level % 10 == 0)
        if (const auto* row = ClassRoomBasic_DataBase::GetPropertyByID(classRoomID, -1))
            PlayerDataMgr::SetSchoolStar(row->StageUpAddStart, -1);
    // The new probability stage begins one level after the stars: level 11 gives 11 / 10 + 1 = 2,
    // and level 91 gives 10. Level 1 is left out because unlocking already set stage 1.
    if (level % 10 == 1 && level > 1)
        PlayerDataMgr::SetClassRoomUpSetMagicianProb(classRoomID, level / 10 + 1);
    const int chapter = PlayerDataMgr::GetGameChaperId();
    // Asked again on every upgrade from level 10 on, so the hook must cope with repeated requests.
    if (chapter == 1 && classRoomID == 1 && level > 9) guide(save::GuideStep::Guide_RecruitStudent);
    const save::NoviceGuideSave* tutorial = PlayerDataMgr::GetNowGuideSave();
    if (chapter == 1 && tutorial && !tutorial->office && level >= 50) guide(save::GuideStep::Guide_Office);
}

bool ClassRoomMgr::IsMaxSitCount(int curSitCount, int classRoomID) const {
    const auto* row = ClassRoomSeat_DataBase::GetPropertyByID(classRoomID, -1);
    // A classroom without a seat row has a maximum of 0, so any count from 0 up is full and no
    // seat can be added.
    return curSitCount >= (row ? row->MaxSitCount : 0);
}

void ClassRoomMgr::UnlockClassRoomSit(int buildIndex, int classRoomID) {
    ClassRoomSave* room = PlayerDataMgr::GetClassRoomData(buildIndex);
    if (!room) return;
    // The limit is tested before the count is raised, so a full room gains neither a seat nor
    // stars.
    if (IsMaxSitCount(room->unLockSitCount, classRoomID)) {
        engine::log::Info("{} 号教室座椅个数已满", classRoomID);
        return;
    }
    room->unLockSitCount = core::IncSat(room->unLockSitCount);
    if (const auto* row = ClassRoomBasic_DataBase::GetPropertyByID(classRoomID, -1))
        PlayerDataMgr::SetSchoolStar(row->UnlockSitAddStart, -1);
}

// Raises the plot's study time level by one; the time passed in has no effect on the result.
void ClassRoomMgr::UpgradeStudyTime(int buildIndex, float /*studyTime*/) {
    if (ClassRoomSave* room = PlayerDataMgr::GetClassRoomData(buildIndex))
        room->classRoomServerTimeLev = core::IncSat(room->classRoomServerTimeLev);
    IsUpgradeStudyTime = true;
}

void ClassRoomMgr::UnLockSpecWeapon(int buildIndex) {
    // The room's own logic does the unlocking; a plot the scene lacks is skipped.
    if (ClassRoom* room = GetClassRoom(buildIndex)) room->UnlockSpecWeapon();
}

}  // namespace classrooms
