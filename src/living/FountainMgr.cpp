// Placing the fountain, the wish house and the magic tree with their markers.
#include "living/FountainMgr.h"

#include <fmt/format.h>

#include "core/AssetMgr.h"
#include "engine/log/Log.h"
#include "save/PlayerDataMgr.h"
#include "tables/TableFamilies.h"
#include "world/LocalMgr.h"

namespace living {

using save::PlayerDataMgr;

namespace {

// Chapter 4 has its own marker offsets; the other chapters share one set.
bool chapter4() {
    return PlayerDataMgr::GetGameChaperId() == 4;
}

// A fresh instance of a prefab under `parent` at a local position, or null when its bundle is missing.
engine::Transform* place(const std::string& name, engine::Transform* parent, glm::vec3 local) {
    engine::Transform* t = core::AssetMgr::Instance().LoadGameobj(name);
    if (!t) return nullptr;
    t->SetParent(parent, false);
    t->SetLocalPosition(local);
    t->gameObject().SetActive(true);
    return t;
}

}  // namespace

// Looks for the child only when the reference is still empty, so one that is already set wins.
void FountainMgr::Awake() {
    if (!fountainAnimationObj.get())
        if (engine::Transform* anim = transform().Find("fountainAnimationObj"))
            fountainAnimationObj = &anim->gameObject();
}

// Chapter 4 gives "Fountain_4"; the wish house and the tree build their names the same way, so
// each chapter needs its own three prefabs.
std::string FountainMgr::GetFountainAbName() {
    return fmt::format("Fountain_{}", PlayerDataMgr::GetGameChaperId());
}

std::string FountainMgr::GetWishHouseAbName() {
    return fmt::format("WishHouse_{}", PlayerDataMgr::GetGameChaperId());
}

std::string FountainMgr::GetTechTreeAbName() {
    return fmt::format("TechTree_{}", PlayerDataMgr::GetGameChaperId());
}

// The flags keep a building from being placed twice. Those of the fountain and the wish house are
// set only after their prefab has loaded, so a failed load is tried again at the next call.
void FountainMgr::CheckTechTree_Fountain_WishHouse(int classRoomCount) {
    FountainMgr* mgr = Instance();
    if (!mgr) return;
    if (!mgr->isLoadedFountain) mgr->CheckUnlockFountain(classRoomCount);
    if (!mgr->isLoadedWishHouse) mgr->CheckUnlockWishHouse(classRoomCount);
    if (!mgr->isLoadedTechTree) mgr->CheckUnlockTechTree(classRoomCount);
}

void FountainMgr::CheckUnlockFountain(int classRoomCount) {
    if (classRoomCount == AppConst_Data::DataArray.FountainOpenLv)
        if (save::FountainSave* f = PlayerDataMgr::GetFountainSave()) f->roomState = save::RoomState::Open;
    world::LocalMgr* local = world::LocalMgr::Instance();
    engine::Transform* fountain = core::AssetMgr::Instance().LoadGameobj(GetFountainAbName());
    if (!fountain) return;
    fountain->SetParent(&transform(), false);
    // Without a LocalMgr the fountain stands at (0, 0, 0).
    fountain->SetPosition(local ? local->GetFountainPos() : glm::vec3(0));
    fountain->gameObject().SetActive(true);
    // Without the scene's water animation the marker sits on the fountain itself.
    engine::Transform* markerParent =
        fountainAnimationObj.get() ? &fountainAnimationObj->transform() : fountain;
    place("FountaninUI", markerParent, chapter4() ? glm::vec3(0.9f, 0, -0.6f) : glm::vec3(0));
    if (fountainAnimationObj.get()) fountainAnimationObj->SetActive(true);
    isLoadedFountain = true;
}

// The count only has to reach the threshold: with a threshold of 6, a count of 5 returns while 6
// and 7 both place the house.
void FountainMgr::CheckUnlockWishHouse(int classRoomCount) {
    if (classRoomCount < AppConst_Data::DataArray.WishHouseOpenLv) return;
    engine::Transform* house = core::AssetMgr::Instance().LoadGameobj(GetWishHouseAbName());
    if (!house) return;
    // The markers are placed at local offsets under the house, so they move along when it gets its
    // own position below. Their results are not checked, and a missing marker does not hold back
    // the house.
    place("WishHouseDownTime", house, chapter4() ? glm::vec3(-1.6f, 3, 1.36f) : glm::vec3(-0.3f, 3, 0.5f));
    place("WishHouse_Eff", house, glm::vec3(0));
    house->SetParent(&transform(), false);
    if (world::LocalMgr* local = world::LocalMgr::Instance()) house->SetPosition(local->WishHousePos);
    house->gameObject().SetActive(true);
    isLoadedWishHouse = true;
}

void FountainMgr::CheckUnlockTechTree(int classRoomCount) {
    if (classRoomCount < AppConst_Data::DataArray.TechTreeOpenLv) return;
    // The saved level is read before loading because the tree's position depends on it.
    m_techTreeLv = PlayerDataMgr::GetTechTreeLevel();
    LoadTechTree(m_techTreeLv);
    isLoadedTechTree = true;
}

// Serves both the first placing and each upgrade, and puts a new fruit marker under every new
// tree. The tree is remembered in techTreeObj so that UpGradeTechTree can destroy it later.
void FountainMgr::LoadTechTree(int techTreeLv) {
    engine::Transform* tree = core::AssetMgr::Instance().LoadGameobj(GetTechTreeAbName());
    if (!tree) return;
    tree->SetParent(&transform(), false);
    if (world::LocalMgr* local = world::LocalMgr::Instance())
        tree->SetPosition(local->GetTechTreePos(techTreeLv));
    tree->gameObject().SetActive(true);
    techTreeObj = &tree->gameObject();
    place("MagicFruitClickUI", tree, chapter4() ? glm::vec3(0, -2.87f, -0.08f) : glm::vec3(0));
}

// The prefab name holds the chapter and not the level, so the same name is unloaded and then
// loaded again. The old tree goes first, which keeps two trees from standing side by side.
void FountainMgr::UpGradeTechTree(int treeLv) {
    core::AssetMgr::Instance().UnloadAsset(GetTechTreeAbName(), true, false);
    if (techTreeObj.get()) engine::Destroy(techTreeObj.get());
    // Cleared before loading, since LoadTechTree returns early when the prefab is missing and
    // would leave the reference on the destroyed tree.
    techTreeObj = nullptr;
    m_techTreeLv = treeLv;
    LoadTechTree(treeLv);
}

}  // namespace living
