// Filling and reading the room anchors.
#include "world/LocalMgr.h"

#include "core/AssetMgr.h"
#include "engine/log/Log.h"
#include "save/PlayerDataMgr.h"

namespace world {

namespace {

// Holds the signs for full lockers and beds, and the anchors under which rooms place their views.
// Awake loads the signs and fits them to the chapter. Init reads the anchors from named children
// of this object, so it must run before the getters, which otherwise find empty lists. Most
// getters take ids counted from 1 and share one lookup that logs a miss and returns null.
void hideChild(engine::GameObject* object, int index) {
    if (!object) return;
    if (engine::Transform* c = object->transform().GetChild(index)) c->gameObject().SetActive(false);
}

}  // namespace

// A sign starts hidden under this object. A prefab that fails to load gives null, which Awake
// allows for.
engine::GameObject* LocalMgr::loadIndicator(const char* name) {
    engine::Transform* t = core::AssetMgr::Instance().LoadGameobj(name);
    if (!t) return nullptr;
    t->SetParent(&transform());
    t->gameObject().SetActive(false);
    return &t->gameObject();
}

void LocalMgr::Awake() {
    lockerFull_[0] = loadIndicator("lockerFull_1");
    lockerFull_[1] = loadIndicator("lockerFull_2");
    lockerFull_[2] = loadIndicator("lockerFull_3");
    switch (save::PlayerDataMgr::GetGameChaperId()) {
        case 1:
            bedFull_ = loadIndicator("bedFull");
            bedFull2_ = loadIndicator("bedFull2");
            // The locker signs have variants as children: chapter 1 hides child 1 and chapter 2
            // hides child 0. Chapter 3 hides neither.
            for (auto& sign : lockerFull_) hideChild(sign.get(), 1);
            break;
        case 2:
            for (auto& sign : lockerFull_) hideChild(sign.get(), 0);
            // Moves the first locker sign alone; the position is relative to this object.
            if (lockerFull_[0]) lockerFull_[0]->transform().SetLocalPosition({15, 3, 8.6f});
            break;
        case 3:
            bedFull_ = loadIndicator("bedFull");
            if (bedFull_) bedFull_->transform().SetLocalPosition({13.7f, 1.43f, -25.34f});
            break;
        // Other chapters get the locker signs as loaded and no bed sign.
        default:
            break;
    }
}

// The order of the children in the scene decides the numbering: the first child becomes index 0,
// which callers know as id 1. Reordering them would move rooms to other anchors. A missing group
// gives an empty list.
LocalMgr::Anchors LocalMgr::group(std::string_view name) const {
    Anchors out;
    engine::Transform* g = transform().Find(name);
    if (!g) {
        engine::log::Error("LocalMgr: the scene has no anchor group {}", name);
        return out;
    }
    for (int i = 0; i < g->childCount(); ++i) out.emplace_back(&g->GetChild(i)->gameObject());
    return out;
}

void LocalMgr::Init() {
    const bool firstChapter = save::PlayerDataMgr::GetGameChaperId() == 1;
    classRoomChairInsParentArray = group("ClassRoom");
    liveRoomChairInsParentArray = group("LiveRoom");
    shopRoomChairInsParentArray = group("ShopRoom");
    // The canteen is a single anchor, not a group, so its own children are the places. Its absence
    // is not logged here but when a place is asked for.
    engine::Transform* canteen = transform().Find("CanTingRoom");
    canTingRoomChairInsParent = canteen ? &canteen->gameObject() : nullptr;
    officeRoomChairInsParentArray = group("OfficeRoom");
    // The first chapter doesn't look for these groups, since group would log an error for each one
    // its scene lacks.
    if (!firstChapter) {
        libraryRoomChairInsParentArray = group("LibraryRoom");
        specShopRoomChairInsParentArray = group("SpecShopRoom");
    }
    changeClothChairInsParentArray = group("ChangeCloth");
    if (!firstChapter) trainRoomChairInsParentArray = group("TrainRoom");
    // A missing point is logged and becomes the origin, so Init can go on with the rest.
    auto pointOf = [this](std::string_view name) {
        engine::Transform* t = transform().Find(name);
        if (!t) engine::log::Error("LocalMgr: the scene has no {}", name);
        return t ? t->position() : glm::vec3(0);
    };
    FountainPos = pointOf("Fountain");
    WishHousePos = pointOf("WishHouse");
    ReporterPos = pointOf("ReporterPos");
    // Cleared first, so a level the tree lacks doesn't keep a point from an earlier Init.
    TechTreePos = {};
    if (engine::Transform* tree = transform().Find("TechTree")) {
        if (tree->childCount() > int(TechTreePos.size()))
            engine::log::Error("LocalMgr: TechTree has {} levels, only 3 are read", tree->childCount());
        // Bounded by both counts: a tree with five children fills three levels, and one with two
        // leaves the third cleared.
        for (int i = 0; i < tree->childCount() && i < int(TechTreePos.size()); ++i)
            TechTreePos[size_t(i)] = tree->GetChild(i)->position();
    }
}

// `index` counts from 0 here, while the log adds 1 to show the caller's id. Id 0 arrives as -1,
// fails the range test before the cast to size_t, and is logged as anchor 0. An anchor that has
// since been destroyed also ends in null.
engine::Transform* LocalMgr::child(const Anchors& anchors, int index, int childIndex, std::string_view what) {
    engine::GameObject* anchor =
        index >= 0 && index < int(anchors.size()) ? anchors[size_t(index)].get() : nullptr;
    engine::Transform* c = anchor ? anchor->transform().GetChild(childIndex) : nullptr;
    if (!c) engine::log::Error("LocalMgr: no {} anchor {} child {}", what, index + 1, childIndex);
    return c;
}

// Building 1 is the first anchor, hence the minus one; `childIndex` is passed on unchanged and
// counts from 0.
engine::Transform* LocalMgr::GetClassRoomViewParentTrans(int buildIndex, int childIndex) const {
    return child(classRoomChairInsParentArray, buildIndex - 1, childIndex, "classroom");
}

engine::Transform* LocalMgr::GetOfficeRoomViewParentTrans(int officeRoomID, int childIndex) const {
    return child(officeRoomChairInsParentArray, officeRoomID - 1, childIndex, "office");
}

engine::Transform* LocalMgr::GetLibrartRoomViewParentTrans(int libraryRoomID, int childIndex) const {
    return child(libraryRoomChairInsParentArray, libraryRoomID - 1, childIndex, "library");
}

// There is one special shop, so the first anchor of its group is used and no id is taken.
engine::Transform* LocalMgr::GetSpecShopRoomViewParentTrans(int childIndex) const {
    return child(specShopRoomChairInsParentArray, 0, childIndex, "special-shop");
}

engine::Transform* LocalMgr::GetSpecTrainRoomViewParentTrans(int childIndex) const {
    return child(trainRoomChairInsParentArray, 0, childIndex, "training-ground");
}

engine::Transform* LocalMgr::GetLiveRoomViewParentTrans(int liveRoomID, int childIndex) const {
    return child(liveRoomChairInsParentArray, liveRoomID - 1, childIndex, "dormitory");
}

engine::Transform* LocalMgr::GetShopRoomViewParentTrans(int buildIndex, int childIndex) const {
    return child(shopRoomChairInsParentArray, buildIndex - 1, childIndex, "shop");
}

// Has its own lookup because the canteen is one object and not a list.
engine::Transform* LocalMgr::GetCanTingRoomViewParentTrans(int childIndex) const {
    engine::GameObject* canteen = canTingRoomChairInsParent.get();
    engine::Transform* c = canteen ? canteen->transform().GetChild(childIndex) : nullptr;
    if (!c) engine::log::Error("LocalMgr: no canteen anchor child {}", childIndex);
    return c;
}

// Levels run from 1 to the size of the array. Level 0 is logged and gives the origin, so a caller
// can't tell a bad level from a point that really lies there.
glm::vec3 LocalMgr::GetTechTreePos(int techTreeLev) const {
    if (techTreeLev < 1 || techTreeLev > int(TechTreePos.size())) {
        engine::log::Error("LocalMgr: no tech-tree level {}", techTreeLev);
        return glm::vec3(0);
    }
    return TechTreePos[size_t(techTreeLev - 1)];
}

// Unlike the room ids, `index` counts from 0, and the result is the anchor itself, not one of its
// children.
engine::Transform* LocalMgr::GetChangeClothTrans(int index) const {
    engine::GameObject* anchor = index >= 0 && index < int(changeClothChairInsParentArray.size())
                                     ? changeClothChairInsParentArray[size_t(index)].get()
                                     : nullptr;
    if (!anchor) engine::log::Error("LocalMgr: no changing-room part {}", index);
    return anchor ? &anchor->transform() : nullptr;
}

}  // namespace world
