// The shop street: which slots exist, their build and demolition, and the walk along the street.
#include "services/ShopRoomMgr.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

#include "core/Random.h"
#include "core/Saturating.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "platform/SDKManager.h"
#include "save/PlayerDataMgr.h"
#include "save/RecordHooks.h"
#include "services/ShopRoomTypePoint.h"
#include "services/ShopRoomViewBind.h"
#include "services/ShopWalk.h"
#include "tables/TableFamilies.h"
#include "world/AIGenerator.h"
#include "world/AILogic.h"
#include "world/BlockMgr.h"
#include "world/RoadPathMgr.h"

namespace services {

using save::PlayerDataMgr;
using save::RoomState;
using world::AILogic;

namespace {

int chapter() {
    return PlayerDataMgr::GetGameChaperId();
}

save::Dict<std::int32_t, save::ShopRoomSave>* records() {
    return PlayerDataMgr::GetShopRoomDataList(-1, 0);
}

// A missing record list counts as 0. The street walk uses this number as its last slot, so a
// waiting slot is still visited.
int recordCount() {
    auto* r = records();
    return r ? static_cast<int>(r->size()) : 0;
}

void refreshBlocks() {
    if (world::BlockMgr* blocks = world::BlockMgr::Instance()) blocks->CheckShopRoomBlock(recordCount());
}

const world::PointList* route(std::string_view name) {
    return Route(name);
}

// Point i of a route, clamped into it; null when the scene lacks the route.
const glm::vec3* routePoint(std::string_view name, int i) {
    // The index is forced into the route: with 4 points, -1 gives point 0 and 7 gives point 3. The
    // result points into the route's own list.
    const world::PointList* r = route(name);
    if (!r || r->empty()) return nullptr;
    return &(*r)[std::clamp(i, 0, static_cast<int>(r->size()) - 1)];
}

void leaveStreet(AILogic* ai) {
    WalkThen(ai, "ShopRoom_Stair_Down_1", [](AILogic* a) { a->MoveToDestroyPos_2(); });
}

}  // namespace

// ---- slots -----------------------------------------------------------------------------------------------

void ShopRoomMgr::Init() {
    shopRoomArray.clear();
    if (engine::GameObject* root = engine::FindObject("ShopRoomMgr", true)) {
        // The order of the children in the scene fixes the slot numbers: child 0 becomes slot 1.
        // Reordering them would attach saved records to other rooms.
        for (int i = 0; i < root->transform().childCount(); ++i) {
            engine::GameObject& o = root->transform().GetChild(i)->gameObject();
            auto* room = o.GetComponent<ShopRoom>();
            if (!room) room = o.AddComponent<ShopRoom>();
            room->m_buildIndex = i + 1;
            room->InitAraeTrans();
            shopRoomArray.emplace_back(room);
        }
    }
    // A save whose first classroom opened before it had a street gets the street's first slot now.
    if (auto* r = records(); r && chapter() == 2 && r->empty() && PlayerDataMgr::IsClassRoomOpened(1))
        (*r)[1] = GetNewWaitOpenShopRoom(1, 1);
    if (auto* r = records()) {
        for (auto& [slot, record] : *r) {
            ShopRoom* room = GetShopRoom(slot);
            // Kind 0 passes without a table row; any other kind must exist in the tables of the
            // current chapter.
            const bool known = Shops_DataBase::GetPropertyByID(record.shopRoomID, chapter()) ||
                               record.shopRoomID == 0;
            if (!room || !known) {
                // Records beyond the scene's slots, or of a kind the tables lack, are kept as they are.
                engine::log::Error("商店{}无法显示:{}", slot, record.shopRoomID);
                continue;
            }
            ShopRoomPathMgr::InitShopRoomAiPoint(slot, record.shopRoomID);
            room->Init(slot, record);
        }
    }
    // Comes after the first slot may have been added above, so the blocks are checked against the
    // final number of records.
    refreshBlocks();
}

// Only two pairs start a street: classroom 1 in chapter 2 gives slot 1 with kind 1, and classroom
// 2 in chapter 4 gives slot 2 with kind 2. Repeated calls do nothing more, since AddFirstShopRoom
// stops at an existing record.
void ShopRoomMgr::CheckUnlockShopRoom(int classRoomBuildIndex) {
    const int c = chapter();
    if (c == 4 && classRoomBuildIndex == 2)
        AddFirstShopRoom(2, 2);
    else if (c == 2 && classRoomBuildIndex == 1)
        AddFirstShopRoom(1, 1);
}

// Builds the record without storing it. Callers insert it under the same slot number, which keeps
// the map key and shopIndex equal.
save::ShopRoomSave ShopRoomMgr::GetNewWaitOpenShopRoom(int slot, int kind) {
    save::ShopRoomSave s;
    s.shopIndex = slot;
    s.shopRoomID = kind;
    s.level = 1;
    s.roomState = RoomState::WaitOpen;
    return s;
}

void ShopRoomMgr::AddFirstShopRoom(int slot, int kind) {
    auto* r = records();
    if (!r) return;
    if (r->contains(slot)) return;  // opened before: the slot already has its record
    (*r)[slot] = GetNewWaitOpenShopRoom(slot, kind);
    // The room is given the stored record through at() and not the temporary, so what it changes
    // lands in the save.
    if (ShopRoom* room = GetShopRoom(slot)) room->UnLockShopRoom(slot, r->at(slot));
    refreshBlocks();
}

bool ShopRoomMgr::IsShopRoomAllOpened() {
    return GetShopRoomUnlockCount() >= PlayerDataMgr::GetMaxRoomCount(save::RoomType::ShopRoom);
}

int ShopRoomMgr::GetShopRoomUnlockCount() {
    return PlayerDataMgr::GetShopRoomUnlockCount(-1);
}

// Changes the records, stars and blocks but not the models; the scene side goes through
// RenderOpenShopRoom. The slot must already have a record, normally the waiting one.
void ShopRoomMgr::UnlockShopRoom(int slot, int kind) {
    if (IsShopRoomAllOpened()) {
        engine::log::Error("所有商店都已解锁");
        return;
    }
    const int c = chapter();
    static constexpr const char* kStore[] = {"", "store_1", "store_2", "store_3", "store_4", "store_5"};
    // Chapter 4 has its own event names for kinds 1 and 2, so these tests must stay ahead of the
    // general range. The empty first entry of kStore lets the kind serve directly as the index,
    // and kinds outside 1 to 5 send nothing.
    if (kind == 1 && c == 4)
        platform::SDKManager::SendEvent("event_store", "store_num", "store_8");
    else if (kind == 2 && c == 4)
        platform::SDKManager::SendEvent("event_store", "store_num", "store_9");
    else if (kind >= 1 && kind <= 5)
        platform::SDKManager::SendEvent("event_store", "store_num", kStore[kind]);
    auto* r = records();
    save::ShopRoomSave* record = nullptr;
    if (r)
        if (auto it = r->find(slot); it != r->end()) record = &it->second;
    if (!record) {
        engine::log::Error("123");
        return refreshBlocks();
    }
    // The state is set after the data is initialised, so the record ends as Open whatever the
    // initialisation puts there.
    record->InitShopRoomData(kind);
    record->roomState = RoomState::Open;
    if (const auto* row = Shops_DataBase::GetPropertyByID(kind, c)) {
        // The stars go to the school and also to the record's own tally, so the shop keeps count
        // of what it has contributed. The tally saturates at its limit instead of wrapping round.
        PlayerDataMgr::SetSchoolStar(row->BuildAddStar, -1);
        record->AddSchoolStar = core::AddSat(record->AddSchoolStar, row->BuildAddStar);
    }
    const int max = PlayerDataMgr::GetMaxRoomCount(save::RoomType::ShopRoom);
    // Offers at most one further slot. After building slot 2 with a maximum of 5, slot 3 open and
    // slot 4 absent, the loop passes 3, creates 4 as waiting and stops. If slot 3 exists but is
    // not open, it stops there and adds nothing.
    for (int s = slot + 1; s <= max; ++s) {
        auto it = r->find(s);
        if (it != r->end()) {
            if (it->second.roomState == RoomState::Open) continue;
            break;
        }
        // Chapter 4 does not grow its street from here: absent slots are passed over without a
        // record being made.
        if (c == 4) continue;
        (*r)[s] = GetNewWaitOpenShopRoom(s, kind);
        break;
    }
    refreshBlocks();
}

void ShopRoomMgr::AddFirstGoods(int slot, int kind) {
    const auto* row = Shops_DataBase::GetPropertyByID(kind, chapter());
    save::ShopRoomSave* record = PlayerDataMgr::GetShopRoomData(slot);
    if (!row || !record) return;
    // The goods are unlocked only when the record lacks them, so goods already owned are left
    // alone. The list itself may be absent or empty.
    if (row->PropsId && !row->PropsId->empty() && !record->propDic.contains(row->PropsId->front()))
        PlayerDataMgr::UnlockShopProp(slot, row->PropsId->front());
    // Computed after the unlock, so that the first goods are already in the record.
    record->ComputeShopIncome();
    PlayerDataMgr::SetSchoolStar(row->UnlockGodAddStar, -1);
    record->AddSchoolStar = core::AddSat(record->AddSchoolStar, row->UnlockGodAddStar);
}

void ShopRoomMgr::RenderOpenShopRoom(int slot, save::ShopRoomSave* record) {
    ShopRoom* room = GetShopRoom(slot);
    if (room && record) room->UnLockShopRoom(slot, *record);
}

void ShopRoomMgr::RenderWaitOpenShopRoom(int slot, save::ShopRoomSave* record) {
    // Takes the same path as an open shop; only the record handed over can tell the two cases
    // apart.
    ShopRoom* room = GetShopRoom(slot);
    if (room && record) room->UnLockShopRoom(slot, *record);
}

void ShopRoomMgr::UnlockItem(int slot, save::ShopRoomSave* record) {
    if (!record) return;
    // The level rises even when the tables have no row for the kind; in that case the base stars
    // are 0.
    record->level = core::IncSat(record->level);
    const auto* row = Shops_DataBase::GetPropertyByID(record->shopRoomID, chapter());
    int stars = row ? row->UnlockGodAddStar : 0;
    // Tests the level after the increase. For kind 5 with 20 base stars, going from 4 to 5 gives
    // 30, while going from 7 to 8 gives 20 again.
    if (record->shopRoomID == 5 && record->level >= 5 && record->level <= 7) stars += 10;
    PlayerDataMgr::SetSchoolStar(stars, -1);
    record->AddSchoolStar = core::AddSat(record->AddSchoolStar, stars);
}

void ShopRoomMgr::ShowSceneProp(const ui::UpgradeEff& eff) {
    ShopRoom* room = GetShopRoom(eff.buildId);
    ShopRoomViewBind* view = room ? room->m_shopRoomViewBind.get() : nullptr;
    if (!view) return;
    // Shows each level passed and not just the last: from 2 to 5 it unlocks 3, 4 and 5. Equal
    // levels show nothing.
    for (int level = eff.oldLevel + 1; level <= eff.newLevel; ++level) view->UnLockItem(level);
    const save::ShopRoomSave* record = PlayerDataMgr::GetShopRoomData(eff.buildId);
    // The two lists run in parallel, so the loop ends with the shorter one.
    for (std::size_t i = 0; i < eff.UpgradePropId.size() && i < eff.UpgradeStoreIndex.size(); ++i) {
        const int id = eff.UpgradePropId[i];
        auto old = eff.StoreOldLevel.find(id);
        // Goods without a noted old level count as having been at level 1.
        const int before = old == eff.StoreOldLevel.end() ? 1 : old->second;
        // Starts equal to the old level, so goods missing from the record are passed on as
        // unchanged.
        int after = before;
        if (record)
            if (auto g = record->propDic.find(id); g != record->propDic.end()) after = g->second.level;
        // The new level is read from the save, so the record must be upgraded before this is
        // called. Store indexes count from 0 and the view's goods from 1, hence the added 1.
        UpgradeItem(eff.buildId, eff.UpgradeStoreIndex[i] + 1, before, after);
    }
}

void ShopRoomMgr::UpgradeItem(int slot, int goods, int before, int after) {
    ShopRoom* room = GetShopRoom(slot);
    if (ShopRoomViewBind* view = room ? room->m_shopRoomViewBind.get() : nullptr)
        view->UpgradeItem(goods, before, after);
}

namespace {
// The save takes a shop's models off the campus through its records' hooks.
[[maybe_unused]] const bool kRecordsWired = [] {
    // Installed during static initialisation, without any call from elsewhere. The lookup comes
    // first so that a slot without a room reports false instead of entering the records-only
    // branch of DestroyShopRoom.
    save::Records().DestroyShopRoom = [](std::int32_t slot) {
        if (!ShopRoomMgr::GetShopRoom(slot)) return false;
        ShopRoomMgr::DestroyShopRoom(slot);
        return true;
    };
    return true;
}();
}  // namespace

void ShopRoomMgr::DestroyShopRoom(std::int32_t slot) {
    if (ShopRoom* room = GetShopRoom(slot)) return room->DestoryShop();
    // No slot in the scene: only the records change.
    auto* r = records();
    if (!r) return;
    // With slot 2 demolished, slot 1 keeps its state, slot 2 becomes Destroyed, and later slots
    // that are not open become WaitOpen, including ones demolished earlier.
    for (auto& [s, shop] : *r) {
        if (s == slot)
            shop.roomState = RoomState::Destroyed;
        else if (s > slot && shop.roomState != RoomState::Open)
            shop.roomState = RoomState::WaitOpen;
    }
}

// Slots count from 1 and the array from 0. Slot 0, negative slots and slots past the scene's last
// one give null, so each caller has to test the result.
ShopRoom* ShopRoomMgr::GetShopRoom(int slot) {
    if (slot < 1 || slot > static_cast<int>(shopRoomArray.size())) return nullptr;
    return shopRoomArray[slot - 1].get();
}

void ShopRoomMgr::AddMaxAiCount(int slot, int count) {
    // Adds to the limit and does not set it, so repeated calls accumulate.
    if (ShopRoom* room = GetShopRoom(slot)) room->m_maxAiCouunt += count;
}

bool ShopRoomMgr::IsShopRoomEvenOpen() {
    auto* r = records();
    if (!r) return false;
    for (const auto& [slot, record] : *r)
        if (record.roomState == RoomState::Open && ShopRoomPathMgr::IsShopRoomEvenOpen(slot, record.shopRoomID))
            return true;
    return false;
}

// ---- the walk along the street ---------------------------------------------------------------------------

ShopRoom* ShopRoomMgr::GetNextShopRoom(AILogic* ai, bool& locked) {
    // 0 means that no slot has been chosen yet. The change is stored in the student, so the walk
    // goes on from slot 1.
    if (ai->targetShopIndex == 0) ai->targetShopIndex = 1;
    // The flag tells only about the record. An open record whose slot is missing in the scene
    // gives null with locked false, and testSlot then passes on without showing the locked bubble.
    if (PlayerDataMgr::IsShopRoomOpen(ai->targetShopIndex)) {
        locked = false;
        return GetShopRoom(ai->targetShopIndex);
    }
    locked = true;
    return nullptr;
}

// At a slot's point of the street: into the shop when it is open, else on to the next slot.
void ShopRoomMgr::testSlot(AILogic* ai, bool next) {
    bool locked = false;
    ShopRoom* shop = GetNextShopRoom(ai, locked);
    // The record being open is not enough: the room's own m_opened must be set too, otherwise the
    // student walks past.
    if (shop && shop->m_opened) {
        ai->isInShop = false;
        ai->targetShopIndex = shop->m_buildIndex;
        return shop->MoveToAreaCheck(ai, shop);
    }
    if (locked) ai->ShowBubbleBox(world::E_BubbleSituation::E_Shop_Lock, -1);
    // The flag keeps the student in the walk it came from, since the two differ in how they leave
    // the street. Either one raises the target by 1, so the number of records bounds the walk.
    if (next)
        MoveToNextShop(ai);
    else
        MoveInNextShop(ai);
}

void ShopRoomMgr::MoveToShop(AILogic* ai) {
    // The hook is called before the null check, so it must cope with a null student itself.
    if (moveToShopHook) return moveToShopHook(ai, 0);
    if (!ai) return;
    ai->isShoppinged = true;
    ai->SetAi_Walk();
    const glm::vec3* p = routePoint("ShopInPath", ai->targetShopIndex);
    if (!p) return ai->MoveToDestroyPos_1();
    ai->MoveToTarget(*p, [](AILogic* a) { testSlot(a, false); });
}

void ShopRoomMgr::MoveInNextShop(AILogic* ai) {
    // With 3 records, a student at slot 2 goes on to slot 3, which is point 2 of the route. From
    // slot 3 the target becomes 4 and the student leaves.
    ai->targetShopIndex += 1;
    if (ai->targetShopIndex > recordCount()) return leaveStreet(ai);
    const glm::vec3* p = routePoint("ShopInPath", ai->targetShopIndex - 1);
    if (!p) return leaveStreet(ai);
    ai->MoveToTarget(*p, [](AILogic* a) { testSlot(a, false); });
}

void ShopRoomMgr::MoveToNextShop(AILogic* ai) {
    ai->targetShopIndex += 1;
    ai->SetAi_Walk();
    // Past the last record this walk goes through the first point of the way out before the
    // stairs, while MoveInNextShop heads for the stairs directly. If that point is missing, it
    // does the same.
    if (ai->targetShopIndex > recordCount()) {
        const glm::vec3* out = routePoint("ShopOutPath", 0);
        if (!out) return leaveStreet(ai);
        return ai->MoveToTarget(*out, [](AILogic* a) { leaveStreet(a); });
    }
    const glm::vec3* p = routePoint("ShopInPath", ai->targetShopIndex - 1);
    if (!p) return leaveStreet(ai);
    ai->MoveToTarget(*p, [](AILogic* a) { testSlot(a, true); });
}

void ShopRoomMgr::MoveToShop_Chapter4(AILogic* ai, int slot) {
    if (moveToShopHook) return moveToShopHook(ai, slot);
    if (!ai) return;
    ai->isShoppinged = true;
    ai->targetShopIndex = slot;
    ShopRoom* shop = GetShopRoom(slot);
    // Chapter 4 has no walk from slot to slot: the student is sent to one given shop. If its
    // record is not open or the room is missing, the student walks out, on the left for slot 1 and
    // on the right for any other.
    if (PlayerDataMgr::IsShopRoomOpen(slot) && shop) return shop->MoveToAreaCheck_Chapter4(ai);
    ai->SetAi_Walk();
    WalkThen(ai, slot == 1 ? "Class1_Out_Chapter4_Left" : "Class1_Out_Chapter4_Right",
             [](AILogic* a) { a->MoveToDestroyPos_1(); });
}

void ShopRoomMgr::AddFakeAI() {
    world::AIGenerator* spawner = world::AIGenerator::Instance();
    auto* r = records();
    if (!spawner || !r) return;
    for (auto& [slot, record] : *r) {
        if (record.roomState != RoomState::Open) continue;
        ShopRoom* shop = GetShopRoom(slot);
        ShopRoomTypePoint* point = ShopRoomPathMgr::GetShopRoomTypePoint(slot, record.shopRoomID);
        if (!shop || !point) continue;
        const auto& nodes = point->stands.Nodes();
        const int count = static_cast<int>(nodes.size());
        // Limited by the number of stands, so that no two of these students share one. A limit of
        // 6 with 10 stands gives m = 6 and 3 to 5 students, as Range leaves out its upper end; a
        // limit of 1 or less gives none.
        const int m = std::min(shop->m_maxAiCouunt, count);
        const int n = m <= 1 ? 0 : core::Rand().Range(m / 2, m);
        std::vector<int> order(count);
        std::iota(order.begin(), order.end(), 0);
        // Shuffles the stand indexes by swapping each place with itself or a later one. The first
        // n entries are then a random choice without repeats.
        for (int i = 0; i < count; ++i) std::swap(order[i], order[core::Rand().Range(i, count)]);
        for (int k = 0; k < n; ++k) {
            AILogic* ai = spawner->GeneraOneAI(world::AiInitMoveTaget::None, slot, world::FakeAi_ModelID::FakeData_Shop);
            // A failed spawn ends the filling for all remaining shops, not just for this one.
            if (!ai) return;
            ai->SetAiMoveTarget(world::AiMoveTaget::Despwan, 0);
            // The student is put straight on its stand instead of walking in, so the target slot
            // and the shopping mark that the walk would have set are filled in by hand before the
            // shop takes it over.
            ai->TeleporToTarget(nodes[order[k]]->Pos);
            ai->targetShopIndex = slot;
            ai->isShoppinged = true;
            shop->AddFakeAI(ai, shop);
        }
    }
}

}  // namespace services
