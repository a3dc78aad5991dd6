// The room sequences' knowledge of the campus: the camera's glides, the classrooms shown open or
// waiting, and per room kind what its unlock does and how its upgraded models appear.
#include "composition/Wiring.h"

#include "classrooms/ClassRoomMgr.h"
#include "classrooms/ClassRoomViewBind.h"
#include "classrooms/OfficeRoomMgr.h"
#include "guidance/tutorial/NoviceGuideMgr.h"
#include "living/LibraryRoomMgr.h"
#include "living/LiveRoomMgr.h"
#include "living/PromoteMgr.h"
#include "living/TrainingMgr.h"
#include "save/PlayerDataMgr.h"
#include "services/CanTingMgr.h"
#include "services/CashCheckMgr.h"
#include "services/ChangeClothMgr.h"
#include "services/ShopRoomMgr.h"
#include "services/SpecShopMgr.h"
#include "tables/TableFamilies.h"
#include "ui/EffectMgr.h"
#include "world/CameraExcursion.h"
#include "world/LocalMgr.h"

namespace core {

namespace {

using save::PlayerDataMgr;
using ui::Eff_Id;
using ui::UpgradeEff;

// Fills the static hook table ui::EffectMgr::Rooms, through which a room's unlock or upgrade
// sequence reaches the camera, the save and the room managers. General hooks are single slots;
// unlocked, upgradeBegins and renderModel are keyed by Eff_Id, so a room kind is served by the
// entries under its own key. The lambdas fetch their managers when they run, not when they are
// wired. The camera helper dereferences the CameraExcursion instance unchecked, so that object
// must exist before a glide starts.
world::CameraExcursion& camera() {
    return *world::CameraExcursion::Instance();
}

void wireCampus(ui::RoomSequenceHooks& r) {
    r.glide = [](Eff_Id eff, int32_t index, bool flag, std::function<void()> arrived) {
        camera().UpdateChangeCamPos(eff, index, flag, std::move(arrived));
    };
    r.glideChapter3Room7 = [](const UpgradeEff& eff, std::function<void()> arrived) {
        camera().UpdateClassRoom7MoveCam(eff, std::move(arrived));
    };
    r.glideChapter4Room6 = [](const UpgradeEff& eff, std::function<void()> arrived) {
        camera().UpdateClassRoom7MoveCam_chapter4(eff, std::move(arrived));
    };
    // Hands out a pointer to LocalMgr's own transform; the caller borrows it and must not delete
    // it.
    r.campusRoot = [] { return &world::LocalMgr::Instance()->transform(); };
    r.classRoomView = [](int32_t slot) {
        return world::LocalMgr::Instance()->GetClassRoomViewParentTrans(slot, 0);
    };
    // An opened room needs an existing record, since it comes by reference; the waiting variant
    // below takes a pointer and passes it on unchanged.
    r.classRoomOpened = [](int32_t slot, save::ClassRoomSave& record) {
        classrooms::ClassRoomMgr::Instance()->RenderOpenClassRoom(slot, record);
    };
    r.classRoomWaiting = [](int32_t slot, save::ClassRoomSave* record) {
        classrooms::ClassRoomMgr::Instance()->RenderWaitOpenClassRoom(slot, record);
    };
    r.guideRunning = [] { return guidance::NoviceGuideMgr::isBeginGuide; };
    r.playGuide = [](save::GuideStep step) { guidance::NoviceGuideMgr::PlayThouchGuide(step); };
}

void wireUnlocks(ui::RoomSequenceHooks& r) {
    // Uses the shop's index and ignores the room id. The record stays null when the chapter has no
    // shop list or no entry for the index, and the render call is still made with that null.
    r.unlocked[Eff_Id::CamTo_ShopRoom] = [](int32_t index, int32_t) {
        auto* shops = PlayerDataMgr::GetShopRoomDataList(-1, 0);
        save::ShopRoomSave* record = nullptr;
        if (shops)
            if (auto it = shops->find(index); it != shops->end()) record = &it->second;
        services::ShopRoomMgr::RenderOpenShopRoom(index, record);
        // With at most three shops on record, the first waiting one met is drawn too, and the
        // break stops there. If the second and third of three shops wait, only the second is
        // drawn; with four on record the loop is skipped.
        if (shops && shops->size() <= 3)
            for (auto& [slot, shop] : *shops)
                if (shop.roomState == save::RoomState::WaitOpen) {
                    services::ShopRoomMgr::RenderWaitOpenShopRoom(shop.shopIndex, &shop);
                    break;
                }
    };
    // Both arguments are ignored: the record asked for is that of office 1.
    r.unlocked[Eff_Id::CamTo_OfficeRoom] = [](int32_t, int32_t) {
        classrooms::OfficeRoomMgr::UnLockOfficeRoom(PlayerDataMgr::GetOfficeRoomData(1));
    };
    r.unlocked[Eff_Id::CamTo_LiveRoom] = [](int32_t, int32_t roomId) {
        living::LiveRoomMgr::UnlockLiveRoom(roomId);
    };
    r.unlocked[Eff_Id::CamTo_Library] = [](int32_t, int32_t) {
        // The building's stars and those of the first seat unlock go in as one sum: a row with 5
        // and 2 passes 7. Without a row no stars are passed, but moving in is still allowed below.
        if (const LibraryRoomBasic_PropertyBase* row = LibraryRoomBasic_DataBase::GetPropertyByIndex(0))
            PlayerDataMgr::SetSchoolStar(row->buildLibraryAddStar + row->UnlockSitAddStart);
        living::LibraryRoomMgr::SetCanMoveIn(true);
    };
    r.unlocked[Eff_Id::CamTo_SpecShop] = [](int32_t, int32_t) {
        if (const SpecShops_PropertyBase* row = SpecShops_DataBase::GetPropertyByIndex(0))
            PlayerDataMgr::SetSchoolStar(row->UnlockGodAddStar);
    };
}

void wireUpgrades(ui::RoomSequenceHooks& r) {
    // Set when the upgrade begins and cleared by the renderModel entry for the same key, once the
    // beds are shown; the two entries must stay paired.
    r.upgradeBegins[Eff_Id::CamTo_LiveRoom] = [] { living::LiveRoomMgr::beginPlayEff = true; };
    r.renderModel[Eff_Id::Eff_Promote] = [](const UpgradeEff& eff) {
        living::PromoteMgr::RenderPromoteModel(eff);
    };
    r.renderModel[Eff_Id::CamTo_ClassRoom] = [](const UpgradeEff& eff) {
        // Stands before the early return so that an upgrade bringing only a relic, with no change
        // of level or chairs, still unlocks it.
        if (eff.magicRelic) classrooms::ClassRoomMgr::Instance()->UnLockSpecWeapon(eff.buildId);
        // Going from level 3 to level 3 stops here unless isUpChair is set, because added chairs
        // change the model without changing the level.
        if (!eff.isUpChair && eff.oldLevel == eff.newLevel) return;
        if (classrooms::ClassRoom* room = classrooms::ClassRoomMgr::Instance()->GetClassRoom(eff.buildId)) {
            room->ClooseUIMoveWaitAiToRoom(eff.UpChairCount);
            if (classrooms::ClassRoomViewBind* view = room->GetClassRoomViewBind())
                view->UpGradeClassRoom(eff);
            // Comes last, after the view's upgrade call, and runs even when the room has no view
            // bound.
            room->SetCanMoveInClassRoom(true);
        }
    };
    r.renderModel[Eff_Id::CamTo_ShopRoom] = [](const UpgradeEff& eff) {
        services::ShopRoomMgr::ShowSceneProp(eff);
    };
    r.renderModel[Eff_Id::CamTo_OfficeRoom] = [](const UpgradeEff& eff) {
        // The flag holds only for the duration of the ShowSceneTeacher call; anything run later
        // finds it false again.
        classrooms::OfficeRoomMgr::isBeginUpgrade = true;
        classrooms::OfficeRoomMgr::ShowSceneTeacher(eff);
        classrooms::OfficeRoomMgr::isBeginUpgrade = false;
    };
    r.renderModel[Eff_Id::CamTo_CanTingRoom] = [](const UpgradeEff& eff) {
        services::CanTingMgr::canMoveInCanTing = true;
        services::CanTingMgr::ShowSceneProp(eff);
        services::CanTingMgr::isUIOpen = false;
    };
    r.renderModel[Eff_Id::CamTo_LiveRoom] = [](const UpgradeEff& eff) {
        living::LiveRoomMgr::ShowSceneBed(eff);
        living::LiveRoomMgr::beginPlayEff = false;
    };
    r.renderModel[Eff_Id::CamTo_CashCheck] = [](const UpgradeEff& eff) {
        services::CashCheckMgr::Instance()->UnLock_RenderModel(eff);
    };
    r.renderModel[Eff_Id::CamTo_Locker] = [](const UpgradeEff& eff) {
        services::ChangeClothMgr::Instance()->CloseUIRenderModel(eff);
    };
    r.renderModel[Eff_Id::CamTo_Library] = [](const UpgradeEff& eff) {
        living::LibraryRoomMgr::ShowSceneProp(eff);
    };
    r.renderModel[Eff_Id::CamTo_Exam] = [](const UpgradeEff& eff) {
        living::TrainingMgr::ShowSceneProp(eff);
    };
    r.renderModel[Eff_Id::CamTo_SpecShop] = [](const UpgradeEff& eff) {
        services::SpecShopMgr::ShowSceneProp(eff);
    };
}

}  // namespace

// Entries are assigned, not appended, so a second call replaces the hooks instead of doubling
// them.
void WireRoomSequences() {
    ui::RoomSequenceHooks& r = ui::EffectMgr::Rooms;
    wireCampus(r);
    wireUnlocks(r);
    wireUpgrades(r);
}

}  // namespace core
