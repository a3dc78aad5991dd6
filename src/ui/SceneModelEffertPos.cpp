// The anchor points of upgrade sparkles, by room kind.
#include "ui/SceneModelEffertPos.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "save/PlayerDataMgr.h"
#include "tables/TableFamilies.h"

namespace ui {

using engine::GameObject;
using save::PlayerDataMgr;

namespace {

// The index may come straight from a save or upgrade number minus one, so 0 turns into -1 and is
// caught here. A bad index or an empty reference is logged with the list's name and size and gives
// null, which add() and child() accept.
GameObject* at(const ObjectList& list, int index, const char* what) {
    if (index < 0 || index >= int(list.size()) || !list[size_t(index)].get()) {
        engine::log::Error("effect anchor missing: {} [{}] of {}", what, index, list.size());
        return nullptr;
    }
    return list[size_t(index)].get();
}

// Counts a missing group as having no children, so callers can compare the count without a null
// test of their own.
int childCount(GameObject* group) {
    return group ? group->transform().childCount() : 0;
}

}  // namespace

// ---- the asset's groups ------------------------------------------------------------------------------

ObjectList SceneModelEffertPos::listOf(const std::string& name) const {
    // Entries keep the child order of the group, so a list index is also the child number in the
    // asset. A missing group gives an empty list with no log line here; the error appears later,
    // when at() is asked for an entry.
    ObjectList out;
    if (engine::Transform* group = transform().Find(name))
        for (int i = 0; i < group->childCount(); ++i) out.emplace_back(&group->GetChild(i)->gameObject());
    return out;
}

engine::Ref<GameObject> SceneModelEffertPos::objectOf(const std::string& name) const {
    engine::Transform* t = transform().Find(name);
    return t ? &t->gameObject() : nullptr;
}

// The base class takes the chapter from the save, while the numbered subclasses return their own
// constant, so their rules hold whatever the save says.
int SceneModelEffertPos::chapter() const {
    return PlayerDataMgr::GetGameChaperId();
}

// The groups must be resolved before OnCreate() at the end, which reads ShopRoomList and
// ClassRoomChairList. LiveRoomChairList is left to OnCreate(), because its source depends on the
// chapter.
void SceneModelEffertPos::Awake() {
    EffPosList.clear();
    BuildShopRoomList.clear();
    ClassRoomList = listOf("ClassRoomList");
    ClassRoomChairList = listOf("ClassRoomChairList");
    LiveRoomList = listOf("LiveRoomList");
    ShopRoomList = listOf("ShopRoomList");
    LockerRoomList = listOf("LockerRoomList");
    PromoteList = listOf("PromoteList");
    CashCheckList = listOf("CashCheckList");
    CinTingRoom = objectOf("CinTingRoom");
    magicRelic = objectOf("magicRelic");
    CinTingChairList = listOf("CinTingChairList");
    SpecShopRoomList = objectOf("SpecShopRoomList");
    OnCreate();
}

void SceneModelEffertPos::OnCreate() {
    const int c = chapter();
    LiveRoomChairList.clear();
    if (c == 2 || c == 4) {
        // Records where the shops stand before AddBuildShopID() moves any of them. These positions
        // are the slots that it later hands out by build number.
        shopPos.clear();
        for (const auto& shop : ShopRoomList)
            if (GameObject* o = shop.get()) shopPos.push_back(o->transform().position());
        // Chapter 4 needs only the shop slots; its bed list stays empty.
        if (c == 4) return;
    }
    if (c >= 1 && c <= 3) {
        // The beds follow the dormitories' routes; without them in the scene the asset's own bed groups stand
        // in.
        if (GameObject* holder = engine::FindObject("LiveRoomPathMgr", true)) {
            for (int i = 0; i < holder->transform().childCount(); ++i) {
                // Child 1 of each route object is its bed group; the group itself is stored, and
                // GetLiveRoomEffPos() picks single beds below it.
                engine::Transform* beds = holder->transform().GetChild(i)->GetChild(1);
                if (!beds) {
                    engine::log::Error("effect anchor missing: LiveRoomPathMgr child {} has no bed group", i);
                    continue;
                }
                LiveRoomChairList.emplace_back(&beds->gameObject());
            }
        } else {
            LiveRoomChairList = listOf("LiveRoomChairList");
        }
    }
    // From here on only chapter 3 is handled: its classroom seat anchors are moved onto the seats
    // of the routes in the scene.
    if (c != 3) return;
    GameObject* routes = engine::FindObject("ClassRoomPathMgr", true);
    if (!routes) return;
    for (int ci = 0; ci < routes->transform().childCount(); ++ci) {
        // Route children 5 and 6 are passed over, so the chair groups with those numbers keep the
        // asset's placement.
        if (ci == 5 || ci == 6) continue;
        // The seats sit two levels down, at the first child of the route's first child. Either
        // level may be absent, and the check below then leaves this room's anchors where they are.
        engine::Transform* kind = routes->transform().GetChild(ci)->GetChild(0);
        engine::Transform* seats = kind ? kind->GetChild(0) : nullptr;
        if (!seats || ci >= int(ClassRoomChairList.size()) || !ClassRoomChairList[size_t(ci)].get()) continue;
        engine::Transform& chairs = ClassRoomChairList[size_t(ci)]->transform();
        glm::vec3 offset(0);
        // The shift from seat to sparkle depends on the room's child number. In room 1 a seat at
        // (2, 0, 5) puts its anchor at (2, 0, 4); room 0 and those above 4 use the seat position
        // unchanged.
        if (ci == 1 || ci == 3)
            offset = {0, 0, -1};
        else if (ci == 2)
            offset = {0, 0.5f, 0};
        else if (ci == 4)
            offset = {0.3f, 0.5f, 0};
        // Pairs seat and chair by child number. Seats beyond the last chair anchor are skipped,
        // and surplus chair anchors stay where the asset put them.
        for (int s = 0; s < seats->childCount(); ++s)
            if (engine::Transform* chair = chairs.GetChild(s))
                chair->SetPosition(seats->GetChild(s)->position() + offset);
    }
}

// ---- helpers -----------------------------------------------------------------------------------------

GameObject* SceneModelEffertPos::child(GameObject* group, int index, const char* what) const {
    // A null group is passed on silently, so one missing group does not produce a further error
    // for each child asked of it.
    if (!group) return nullptr;
    engine::Transform* t = group->transform().GetChild(index);
    if (!t) {
        engine::log::Error("effect anchor missing: child {} of {} ({}, {} children)", index, group->name(),
                           what, group->transform().childCount());
        return nullptr;
    }
    return &t->gameObject();
}

// Null is ignored so that the results of at() and child() can be passed in directly. With distinct
// set, an anchor already in the list is not added again, which keeps one spot from sparkling twice
// when two rules pick it.
void SceneModelEffertPos::add(GameObject* anchor, bool distinct) {
    if (!anchor) return;
    if (distinct &&
        std::any_of(EffPosList.begin(), EffPosList.end(), [&](const auto& r) { return r.get() == anchor; }))
        return;
    EffPosList.emplace_back(anchor);
}

void SceneModelEffertPos::addChildren(GameObject* group, bool distinct) {
    if (!group) return;
    for (int i = 0; i < group->transform().childCount(); ++i)
        add(&group->transform().GetChild(i)->gameObject(), distinct);
}

// Each stage is a group whose children are the anchors. Levels 10 to 30 give start 2 and end 4, so
// stages 2 and 3 are added; levels 12 to 18 stay within one ten and add nothing. The clamp on end
// makes 9 the highest stage reached.
void SceneModelEffertPos::addStages(const std::vector<GameObject*>& stages, const UpgradeEff& eff) {
    const int start = eff.oldLevel / 10 + 1;
    const int end = std::clamp(eff.newLevel / 10 + 1, 1, 10);
    for (int s = start; s < end && s <= 10; ++s) {
        if (s < 0 || s >= int(stages.size()) || !stages[size_t(s)]) {
            engine::log::Error("effect anchor missing: stage {} of {}", s, stages.size());
            continue;
        }
        addChildren(stages[size_t(s)], false);
    }
}

// UpgradeStoreIndex and UpgradePropId run in parallel: entry i of the first is the goods' child
// number under root, entry i of the second is the id used to look up the levels. Entries without
// an id or without a current level are skipped.
void SceneModelEffertPos::addUpgradedGoods(GameObject* root, const UpgradeEff& eff,
                                           const std::map<int32_t, int32_t>& currentLevels) {
    for (size_t i = 0; i < eff.UpgradeStoreIndex.size(); ++i) {
        GameObject* goods = child(root, eff.UpgradeStoreIndex[i], "goods");
        if (!goods || i >= eff.UpgradePropId.size()) continue;
        const int32_t id = eff.UpgradePropId[i];
        auto old = eff.StoreOldLevel.find(id);
        auto now = currentLevels.find(id);
        if (now == currentLevels.end()) continue;
        // A good with no recorded old level counts from 0. Old level 1 and current level 3 visit
        // children 1 and 2, the groups of levels 2 and 3. The child count is tested first, so a
        // good with fewer level groups is passed over without an error.
        for (int b = old == eff.StoreOldLevel.end() ? 0 : old->second; b + 1 < now->second + 1; ++b)
            if (childCount(goods) >= b + 1) addChildren(child(goods, b, "goods level"), true);
    }
}

// ---- queries -----------------------------------------------------------------------------------------

ObjectList& SceneModelEffertPos::GetClassRoomEffPos(const UpgradeEff& eff) {
    // This and the other queries refill the one shared EffPosList and return a reference to it, so
    // a caller must use or copy the result before the next query.
    ClearList();
    GameObject* room = at(ClassRoomList, eff.roomId - 1, "ClassRoomList");
    std::vector<GameObject*> stages;
    for (int s = 0; s < childCount(room); ++s) stages.push_back(&room->transform().GetChild(s)->gameObject());
    addStages(stages, eff);
    const int start = eff.oldLevel / 10 + 1;
    const int end = std::clamp(eff.newLevel / 10 + 1, 1, 10);
    // The save record is found by buildId, whereas the asset's groups are found by roomId. Without
    // a record the seat count is 0 and no seat is added.
    const save::ClassRoomSave* record = PlayerDataMgr::GetClassRoomData(eff.buildId);
    const int n = record ? record->unLockSitCount : 0;
    GameObject* chairs = nullptr;
    // The chair group is fetched only when a rule below can use it. Build 1 reaching stage 2
    // without new chairs returns before the chair-change rule, so looking the group up would at
    // most log a needless error.
    if (eff.isUpChair || end != 2 || eff.buildId != 1)
        chairs = at(ClassRoomChairList, eff.roomId - 1, "ClassRoomChairList");
    // The newest seats are the last ones unlocked: with 8 seats open and UpChairCount 3, children
    // 5, 6 and 7 are added. The lower bound of 0 covers a count larger than the seats on record.
    if (eff.isUpChair)
        for (int k = std::max(0, n - eff.UpChairCount); k < n; ++k) add(child(chairs, k, "seat"), true);
    if (eff.magicRelic) add(child(magicRelic.get(), eff.roomId - 1, "magic relic"), true);
    if (end == 2 && eff.buildId == 1) return EffPosList;
    // ChairChangeLv is compared with stage numbers, not with raw levels. Going from level 10 to 30
    // gives start 2 and end 4, so a value of 3 or 4 lights all unlocked seats, while 2 does not.
    if (const ClassRoomBasic_PropertyBase* row = ClassRoomBasic_DataBase::GetPropertyByID(eff.roomId);
        row && row->ChairChangeLv)
        for (int32_t v : *row->ChairChangeLv)
            if (start < v && v <= end)
                for (int k = 0; k < n; ++k) add(child(chairs, k, "seat"), false);
    return EffPosList;
}

ObjectList& SceneModelEffertPos::GetCanTingRoomEffPos(const UpgradeEff& eff) {
    ClearList();
    // Levels serve directly as chair indexes: a rise from 3 to 5 adds chairs 3 and 4. Food ids
    // below start at 1, hence the subtraction.
    for (int i = eff.oldLevel; i < eff.newLevel; ++i) add(at(CinTingChairList, i, "CinTingChairList"), false);
    for (int32_t food : eff.UnlockPropId) addChildren(child(CinTingRoom.get(), food - 1, "food"), false);
    return EffPosList;
}

// Beds are chosen by buildId and furniture by roomId, since the beds follow the route objects and
// the furniture follows the room's own asset group.
ObjectList& SceneModelEffertPos::GetLiveRoomEffPos(const UpgradeEff& eff) {
    ClearList();
    GameObject* beds = at(LiveRoomChairList, eff.buildId - 1, "LiveRoomChairList");
    GameObject* items = at(LiveRoomList, eff.roomId - 1, "LiveRoomList");
    auto bed = [&](int seat) -> GameObject* {
        const int count = childCount(beds);
        // A seat number past the last bed wraps round once: with 4 beds, seat 5 uses bed 1. Seat
        // numbers of twice the bed count or more still miss, and child() logs them.
        return child(beds, seat < count ? seat : seat - count, "bed");
    };
    for (int i = eff.oldLevel; i < eff.newLevel; ++i) add(bed(i), false);
    const save::LiveRoomSave* seats = PlayerDataMgr::GetLiveRoomData(eff.buildId);
    const save::LiveRoomSave* record = PlayerDataMgr::GetLiveRoomData(eff.roomId);
    for (int32_t item : eff.UpgradePropId) {
        // Item 1 stands for the beds: its upgrade lights every unlocked bed. They are added as
        // distinct because the loop above may already have added the newly opened ones.
        if (item == 1) {
            for (int i = 0; seats && i < seats->unlockSitCount; ++i) add(bed(i), true);
            continue;
        }
        if (!record) continue;
        auto found = record->liveRoomItemDic.find(item);
        if (found == record->liveRoomItemDic.end()) continue;
        GameObject* group = child(items, item - 1, "furniture");
        const int level = found->second.itemLevel;
        // Furniture of level N shows child N - 1, so level 3 adds the anchors under child 2. Items
        // with fewer level groups are left out without an error.
        if (group && level >= 1 && childCount(group) >= level)
            addChildren(child(group, level - 1, "furniture level"), false);
    }
    for (int32_t item : eff.UnlockPropId) {
        if (!record) continue;
        auto found = record->liveRoomItemDic.find(item);
        if (found == record->liveRoomItemDic.end() || found->second.itemLevel <= 0) continue;
        GameObject* group = child(items, item - 1, "furniture");
        // A newly unlocked item uses its first level group. Distinct matters here because the same
        // item may also be in UpgradePropId at level 1, which adds the same anchors.
        if (childCount(group) > 0) addChildren(child(group, 0, "furniture level"), true);
    }
    return EffPosList;
}

void SceneModelEffertPos::AddBuildShopID(int buildId, int roomId) {
    GameObject* shop = at(ShopRoomList, roomId - 1, "ShopRoomList");
    if (!shop) return;
    BuildShopRoomList[buildId] = shop;
    // Chapters without shop slots of their own keep the asset's placement.
    if (buildId >= 1 && buildId <= int(shopPos.size()))
        shop->transform().SetPosition(shopPos[size_t(buildId - 1)]);
}

ObjectList& SceneModelEffertPos::GetShopRoomEffPos(const UpgradeEff& eff) {
    ClearList();
    // The shop is moved to its slot first, so that the anchors below it already stand in the right
    // place when the caller uses them.
    AddBuildShopID(eff.buildId, eff.roomId);
    GameObject* shop = at(ShopRoomList, eff.roomId - 1, "ShopRoomList");
    for (int32_t g : eff.UnlockPropId) {
        GameObject* goods = child(shop, g, "goods");
        if (childCount(goods) > 0) addChildren(child(goods, 0, "goods level"), false);
    }
    // Reduces the saved shop to prop id and level, the form addUpgradedGoods() takes. A shop that
    // is not in the save leaves the map empty, and then no upgraded goods are added.
    std::map<int32_t, int32_t> levels;
    if (auto* shops = PlayerDataMgr::GetShopRoomDataList(-1, 0))
        if (auto it = shops->find(eff.buildId); it != shops->end())
            for (const auto& [id, prop] : it->second.propDic) levels[id] = prop.level;
    addUpgradedGoods(shop, eff, levels);
    return EffPosList;
}

ObjectList& SceneModelEffertPos::GetSpecShopRoomEffPos(const UpgradeEff& eff) {
    ClearList();
    // Here a level rise opens goods: from 2 to 4, goods 2 and 3 are added through their first
    // level group. Levels of goods already open are compared further down, using the saved shop
    // under key 1.
    for (int g = eff.oldLevel; g < eff.newLevel; ++g) {
        GameObject* goods = child(SpecShopRoomList.get(), g, "special goods");
        if (childCount(goods) > 0) addChildren(child(goods, 0, "goods level"), false);
    }
    std::map<int32_t, int32_t> levels;
    if (auto* shops = PlayerDataMgr::GetSpecShopRoomDataList())
        if (auto it = shops->find(1); it != shops->end())
            for (const auto& [id, prop] : it->second.propDic) levels[id] = prop.level;
    addUpgradedGoods(SpecShopRoomList.get(), eff, levels);
    return EffPosList;
}

ObjectList& SceneModelEffertPos::GetLockerRoomEffPos(const UpgradeEff& eff) {
    ClearList();
    // These ids are already indexes counted from 0, unlike the food and furniture ids.
    for (int32_t x : eff.UnlockPropId) add(at(LockerRoomList, x, "LockerRoomList"), false);
    if (const save::ChangeClothSave* room = PlayerDataMgr::GetChangeClothData(1)) {
        const auto& lines = room->changeClothItemSaveList;
        for (size_t i = 0; i < lines.size() && i < 3; ++i)
            if (eff.lockerOldLevel[i] / 15 < lines[i].serverTimeLev / 15)
                add(at(LockerRoomList, int(i), "LockerRoomList"), false);
    }
    return EffPosList;
}

ObjectList& SceneModelEffertPos::GetOffectRoomEffPos(const UpgradeEff&) {
    ClearList();
    return EffPosList;
}

ObjectList& SceneModelEffertPos::GetPromoteEffPos(const UpgradeEff& eff) {
    ClearList();
    // One anchor marks the whole promotion, however many levels were gained.
    if (eff.oldLevel < eff.newLevel) add(at(PromoteList, eff.roomId - 1, "PromoteList"), false);
    return EffPosList;
}

ObjectList& SceneModelEffertPos::GetCashCheckEffPos(const UpgradeEff& eff) {
    ClearList();
    for (int32_t x : eff.UnlockPropId) {
        // Both builds share one list: build 1 uses the ids as they are, any other build starts
        // three entries later, so its id 1 is entry 4.
        const int index = eff.buildId == 1 ? x : x + 3;
        if (index < 0 || index >= int(CashCheckList.size())) {
            engine::log::Error("EffPosList下标越界:{}_count:{}", x, CashCheckList.size());
            continue;
        }
        add(CashCheckList[size_t(index)].get(), false);
    }
    return EffPosList;
}

// Chapters without a library or training ground of these kinds answer with no anchors, rather than with
// whatever the previous query left in the list.
ObjectList& SceneModelEffertPos::GetLibraryRoomEffPos(const UpgradeEff&) {
    ClearList();
    return EffPosList;
}

ObjectList& SceneModelEffertPos::GetExamRoomEffPos(const UpgradeEff&) {
    ClearList();
    return EffPosList;
}

// ---- chapter 2 ---------------------------------------------------------------------------------------

void SceneModelEffertPos_2::OnCreate() {
    // Awake() of the base class reaches this override through the virtual call. The base version
    // must still be called, as it fills the shop slots and the bed list.
    ExamRoomList = objectOf("ExamRoomList");
    LibraryRoomList = objectOf("LibraryRoomList");
    LibraryRoom_ChairList = objectOf("LibraryRoom_ChairList");
    SceneModelEffertPos::OnCreate();
}

ObjectList& SceneModelEffertPos_2::GetLibraryRoomEffPos(const UpgradeEff& eff) {
    ClearList();
    std::vector<GameObject*> stages;
    if (GameObject* groups = LibraryRoomList.get())
        for (int s = 0; s < groups->transform().childCount(); ++s)
            stages.push_back(&groups->transform().GetChild(s)->gameObject());
    addStages(stages, eff);
    if (eff.isUpChair) {
        const save::LibraryRoomSave* library = PlayerDataMgr::GetLibraryRoomData();
        const int n = library ? library->unlockSeatCount : 0;
        // Same rule as the classroom seats: the last UpChairCount of the unlocked seats, never
        // below seat 0.
        for (int k = std::max(0, n - eff.UpChairCount); k < n; ++k)
            add(child(LibraryRoom_ChairList.get(), k, "library seat"), true);
    }
    return EffPosList;
}

ObjectList& SceneModelEffertPos_2::GetExamRoomEffPos(const UpgradeEff& eff) {
    ClearList();
    // Unlike addStages(), stages count from 0 here and the child itself is the anchor. Levels 5 to
    // 25 add children 0 and 1.
    for (int s = eff.oldLevel / 10; s < eff.newLevel / 10; ++s)
        add(child(ExamRoomList.get(), s, "training stage"), false);
    return EffPosList;
}

}  // namespace ui
