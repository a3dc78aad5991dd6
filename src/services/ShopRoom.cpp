// One slot of the shop street: its marker or model, cashier and bubble, and a student's visit through it.
#include <fmt/format.h>

#include "core/AssetMgr.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "save/PlayerDataMgr.h"
#include "services/ShopRoomGoldUIMgr.h"
#include "services/ShopRoomMgr.h"
#include "services/ShopRoomTypePoint.h"
#include "services/ShopRoomViewBind.h"
#include "tables/TableFamilies.h"
#include "world/AILogic.h"
#include "world/BlockMgr.h"
#include "world/LocalMgr.h"
#include "world/RoadPathMgr.h"
#include "world/TagType.h"
#include "world/WaitOpen.h"
#include "services/ShopWalk.h"

namespace services {

using save::PlayerDataMgr;
using save::RoomState;
using world::AILogic;

namespace {

// Runs one street slot from waiting marker to open shop to demolition, and leads students through
// it. UnLockShopRoom draws the slot according to its saved state. A visit goes from areaCheck
// along the way in to StartShopping, and later out by MoveOut or InShopRoomOut; inShopAiList holds
// those counted as inside. DestoryShop marks the record, sends the students out and then redraws
// the slot through Init, at once or after a wait.
engine::Transform* anchor(int slot, int child) {
    world::LocalMgr* local = world::LocalMgr::Instance();
    return local ? local->GetShopRoomViewParentTrans(slot, child) : nullptr;
}

void clearFirstChild(engine::Transform* node) {
    if (!node || node->childCount() == 0) return;
    engine::GameObject& child = node->GetChild(0)->gameObject();
    child.SetActive(false);
    // Detaching lowers the node's child count right away. The loop in clearAll ends on that count,
    // so it must not depend on when Destroy takes effect.
    child.transform().SetParent(nullptr, false);
    engine::Destroy(&child);
}

void clearAll(engine::Transform* node) {
    while (node && node->childCount() > 0) clearFirstChild(node);
}

const world::PointList* route(std::string_view name) {
    return Route(name);
}

}  // namespace

int ShopRoom::openShopCount() const {
    return PlayerDataMgr::GetShopRoomUnlockCount(-1);
}

void ShopRoom::Init(int slot, save::ShopRoomSave& record) {
    m_buildIndex = slot;
    m_shopRoomID = record.shopRoomID;
    UnLockShopRoom(slot, record);
    // Set again here because UnLockShopRoom returns without touching m_opened for a state it does
    // not handle.
    m_opened = record.roomState == RoomState::Open;
}

void ShopRoom::UnLockShopRoom(int slot, save::ShopRoomSave& record) {
    m_buildIndex = slot;
    m_shopRoomID = record.shopRoomID;
    switch (record.roomState) {
        case RoomState::Destroyed:
            // Returns instead of breaking, so a demolished slot skips the CheckZhouBian_Chapter_2
            // call that follows the switch.
            HnadleDestory();
            return;
        case RoomState::WaitOpen:
            HandleWaitOpen();
            m_opened = false;
            break;
        case RoomState::Open:
            // Comes before HandleOpen, which asks ShopRoomPathMgr for the point of this same slot
            // and kind.
            ShopRoomPathMgr::InitShopRoomAiPoint(slot, m_shopRoomID);
            HandleOpen(slot, record);
            InitAraeTrans();
            m_opened = true;
            break;
        default:
            return;
    }
    if (world::BlockMgr* blocks = world::BlockMgr::Instance()) blocks->CheckZhouBian_Chapter_2();
}

void ShopRoom::HandleWaitOpen() {
    engine::Transform* node = anchor(m_buildIndex, 0);
    if (!node) return;
    // Removes the previous display first, so drawing a waiting slot twice does not stack two
    // markers.
    clearFirstChild(node);
    engine::Transform* marker = core::AssetMgr::Instance().LoadGameobj("WaitOpen");
    if (!marker) return;
    shopRoomViewParentTrans = &marker->gameObject();
    marker->SetParent(node, false);
    marker->SetLocalPosition(glm::vec3(0));
    auto* wait = marker->gameObject().GetComponent<world::WaitOpen>();
    if (!wait) wait = marker->gameObject().AddComponent<world::WaitOpen>();
    // The marker is given the open count plus one: 3 when two shops are open.
    wait->InitWaitOpen(world::TagType::ShopRoom, m_buildIndex, openShopCount() + 1);
    core::AssetMgr::Instance().UnloadAsset("waitopen", false, false);
}

// Does not clear the anchor itself; on demolition MoveOutByDestory or WaitAllAiLeave has emptied
// it before Init leads here.
void ShopRoom::HnadleDestory() {
    m_opened = false;
    engine::Transform* node = anchor(m_buildIndex, 0);
    if (node) {
        if (engine::Transform* marker = core::AssetMgr::Instance().LoadGameobj("WaitOpen")) {
            shopRoomViewParentTrans = &marker->gameObject();
            marker->SetParent(node, false);
            marker->SetLocalPosition(glm::vec3(0));
            auto* wait = marker->gameObject().GetComponent<world::WaitOpen>();
            if (!wait) wait = marker->gameObject().AddComponent<world::WaitOpen>();
            wait->InitWaitOpen(world::TagType::ShopRoom, m_buildIndex, openShopCount());
            core::AssetMgr::Instance().UnloadAsset("waitopen", false, false);
        }
    }
    // The cashier may hang under the type point instead of the anchor, so clearing the anchor does
    // not reliably remove it.
    if (engine::GameObject* cashier = casherTrans.get()) engine::Destroy(cashier);
    casherTrans = nullptr;
}

// The result points into the table row's own string, so callers must not free it; null means no
// row or no model name.
const char* ShopRoom::GetShopRoomAbName() const {
    const auto* row = Shops_DataBase::GetPropertyByID(m_shopRoomID, PlayerDataMgr::GetGameChaperId());
    return row && row->ShopAbName ? row->ShopAbName->c_str() : nullptr;
}

glm::vec3 ShopRoom::GetCashScale() const {
    // The negative x mirrors the cashier for shop 1 outside chapter 4; the size stays the same.
    if (m_shopRoomID == 1 && PlayerDataMgr::GetGameChaperId() != 4) return {-1.1f, 1.1f, 1.1f};
    return {1.1f, 1.1f, 1.1f};
}

void ShopRoom::HandleOpen(int slot, save::ShopRoomSave& record) {
    core::AssetMgr& assets = core::AssetMgr::Instance();
    const char* name = GetShopRoomAbName();
    engine::Transform* node = anchor(slot, 0);
    // Leaves before anything is cleared, so the slot keeps its current display when it has no
    // model name or no anchor.
    if (!name || !node) {
        engine::log::Error("商店{}没有模型:{}", slot, m_shopRoomID);
        return;
    }
    engine::Transform* model = assets.LoadGameobj(name);
    // The old display is removed before the load result is tested, so a model that fails to load
    // leaves the slot empty.
    clearFirstChild(node);
    if (engine::GameObject* marker = shopRoomViewParentTrans.get()) engine::Destroy(marker);
    shopRoomViewParentTrans = nullptr;
    if (!model) return;
    model->SetParent(node, false);
    model->SetLocalPosition(glm::vec3(0));
    model->gameObject().SetActive(true);
    assets.UnloadAsset(fmt::format("{}", name), false, false);
    ShopRoomTypePoint* point = ShopRoomPathMgr::GetShopRoomTypePoint(slot, m_shopRoomID);
    // A shop rendered again lays its stands out afresh.
    if (point) point->RemoveStandPos();
    // areaCheck admits a student only while the count is below this limit, so at 0 everyone is
    // turned away until it is raised.
    m_maxAiCouunt = 0;
    auto* view = model->gameObject().GetComponent<ShopRoomViewBind>();
    if (!view) view = model->gameObject().AddComponent<ShopRoomViewBind>();
    m_shopRoomViewBind = view;
    view->Init(slot, record);
    if (engine::GameObject* old = casherTrans.get()) engine::Destroy(old);
    casherTrans = nullptr;
    if (engine::Transform* cashier = assets.LoadGameobj("ShopRoomCasher")) {
        assets.UnloadAsset("shoproomcasher", false, false);
        // Without a type point, or a cashier place on it, the cashier stands at the slot's anchor.
        engine::GameObject* at = point ? point->casherTrans.get() : nullptr;
        cashier->SetParent(at ? &at->transform() : node, false);
        cashier->SetLocalPosition(glm::vec3(0));
        cashier->SetLocalScale(GetCashScale());
        casherTrans = &cashier->gameObject();
    }
    ShopRoomGoldUIMgr::OnInit(slot, m_shopRoomID, ShopType::Ty_Shop);
}

void ShopRoom::InitAraeTrans() {
    engine::Transform& t = transform();
    if (!areaCheckTrans)
        if (engine::Transform* a = t.Find("AreaCheck")) areaCheckTrans = &a->gameObject();
    auto fill = [&](std::vector<glm::vec3>& out, const char* name) {
        // A path is read once and kept as world positions, so moving the shop later would not move
        // its points.
        if (!out.empty()) return;
        if (engine::Transform* p = t.Find(name))
            for (int i = 0; i < p->childCount(); ++i) out.push_back(p->GetChild(i)->position());
    };
    fill(moveInPath, "MoveInPath");
    fill(moveOutPath, "MoveOutPath");
}

// ---- visits ----------------------------------------------------------------------------------------------

void ShopRoom::AddAiToList(AILogic* ai) {
    // Adding a student twice keeps one entry, and the count is taken from the list so the two
    // cannot drift apart.
    if (std::find(inShopAiList.begin(), inShopAiList.end(), ai) == inShopAiList.end()) inShopAiList.push_back(ai);
    m_curAiCount = static_cast<int>(inShopAiList.size());
}

void ShopRoom::RemoveAiFromList(AILogic* ai) {
    std::erase(inShopAiList, ai);
    m_curAiCount = static_cast<int>(inShopAiList.size());
}

void ShopRoom::areaCheck(AILogic* ai, bool chapter4) {
    // The walk takes time and the shop may be gone when it ends, so the callbacks hold a Ref and
    // test it instead of using this.
    engine::Ref<ShopRoom> self(this);
    auto arrive = [self, chapter4](AILogic* a) {
        ShopRoom* shop = self.get();
        if (!shop) return a->LeaveStranded("a shop that is gone");
        // Room is tested on arrival, and the student is counted before walking in, which reserves
        // the place. With a limit of 4 and 3 inside, the first to arrive gets in and the next is
        // turned away.
        if (shop->m_curAiCount < shop->m_maxAiCouunt) {
            shop->AddAiToList(a);
            WalkThen(a, &shop->moveInPath, [self](AILogic* b) {
                if (ShopRoom* s = self.get()) s->StartShopping(b, s);
            });
            return;
        }
        a->ShowBubbleBox(world::E_BubbleSituation::E_Shop_MaxCapacity, shop->m_buildIndex);
        shop->RemoveAiFromList(a);
        if (chapter4) return shop->MoveOut_Chapter4(a);
        ShopRoomMgr::MoveToNextShop(a);
    };
    ai->SetAi_Walk();
    // With no check point in the scene the decision is made on the spot.
    if (engine::GameObject* check = areaCheckTrans.get())
        ai->MoveToTarget(check->transform().position(), arrive);
    else
        arrive(ai);
}

void ShopRoom::MoveToAreaCheck(AILogic* ai, ShopRoom*) {
    areaCheck(ai, false);
}

void ShopRoom::MoveToAreaCheck_Chapter4(AILogic* ai) {
    areaCheck(ai, true);
}

void ShopRoom::StartShopping(AILogic* ai, ShopRoom*) {
    // A missing record gives a service time of 0.
    const save::ShopRoomSave* record = PlayerDataMgr::GetShopRoomData(m_buildIndex);
    ai->ShowShopingCD(record ? record->serviceTime : 0, this,
                      ShopRoomPathMgr::GetShopRoomTypePoint(m_buildIndex, m_shopRoomID));
    ai->isInShop = true;
}

void ShopRoom::MoveOut(AILogic* ai) {
    engine::Ref<ShopRoom> self(this);
    // Copied so that the exit point can still be chosen after the shop itself is gone.
    const int slot = m_buildIndex;
    ai->SetAi_Walk();
    WalkThen(ai, &moveOutPath, [self, slot](AILogic* a) {
        a->isInShop = false;
        // The place is freed at the end of the way out, so a leaving student still counts against
        // the limit until then.
        if (ShopRoom* s = self.get()) s->RemoveAiFromList(a);
        const world::PointList* out = route("ShopOutPath");
        if (!out || out->empty()) return a->MoveToDestroyPos_2();
        // Slots start at 1 and points at 0, and the clamp makes extra slots share the last point:
        // with 3 points slot 1 takes index 0 and slot 5 takes index 2. The empty path was ruled
        // out above, so the upper bound is at least 0.
        a->MoveToTarget((*out)[std::clamp(slot - 1, 0, static_cast<int>(out->size()) - 1)], [](AILogic* b) {
            WalkThen(b, "ShopRoom_Stair_Down_1", [](AILogic* c) { c->MoveToDestroyPos_2(); });
        });
    });
}

void ShopRoom::InShopRoomOut(AILogic* ai) {
    engine::Ref<ShopRoom> self(this);
    ai->SetAi_Walk();
    WalkThen(ai, &moveOutPath, [self](AILogic* a) {
        a->isInShop = false;
        ShopRoom* s = self.get();
        // Unlike MoveOut, this cannot go on without the shop, because MoveOut_Chapter4 picks its
        // route from the slot.
        if (!s) return a->LeaveStranded("a shop that is gone");
        s->RemoveAiFromList(a);
        s->MoveOut_Chapter4(a);
    });
}

void ShopRoom::MoveOut_Chapter4(AILogic* ai) {
    ai->isInShop = false;
    ai->SetAi_Walk();
    WalkThen(ai, m_buildIndex == 1 ? "Class1_Out_Chapter4_Left" : "Class1_Out_Chapter4_Right",
             [](AILogic* a) { a->MoveToDestroyPos_1(); });
}

// Puts a student straight inside, with neither the walk in nor the test against the limit.
void ShopRoom::AddFakeAI(AILogic* ai, ShopRoom* shop) {
    AddAiToList(ai);
    StartShopping(ai, shop);
    ai->SetRandomShopTime();
}

// ---- demolition ------------------------------------------------------------------------------------------

void ShopRoom::DestoryShop() {
    if (save::ShopRoomSave* record = PlayerDataMgr::GetShopRoomData(m_buildIndex)) {
        record->roomState = RoomState::Destroyed;
        // Copied after the state is set, so the later Init sees Destroyed and draws the demolished
        // slot.
        recordDestroyedShopRoomSave = *record;
        if (auto* shops = PlayerDataMgr::GetShopRoomDataList(-1, 0)) {
            const int n = static_cast<int>(shops->size());
            // Later slots that are not open go back to waiting. Demolishing slot 3 of 5, with 4
            // open and 5 demolished, leaves 4 alone and sets 5 to WaitOpen.
            for (int s = m_buildIndex + 1; s <= n; ++s)
                if (auto it = shops->find(s); it != shops->end() && it->second.roomState != RoomState::Open)
                    it->second.roomState = RoomState::WaitOpen;
        }
    }
    MoveOutByDestory();
}

void ShopRoom::MoveOutByDestory() {
    // A copy is walked because sending students out can lead to RemoveAiFromList, which edits the
    // list itself.
    const std::vector<AILogic*> inside = inShopAiList;
    for (AILogic* ai : inside) {
        // Pending steps are dropped first, so an earlier walk's callback does not take the student
        // back into shopping.
        ai->ClearAllAiActions();
        ShopRoomPathMgr::MoveOutByDestroy(m_buildIndex, m_shopRoomID, ai, this);
    }
    const bool held = !inside.empty();
    inShopAiList.clear();
    m_curAiCount = 0;
    m_maxAiCouunt = 0;
    m_opened = false;
    ShopRoomPathMgr::RemoveStandPos(m_buildIndex, m_shopRoomID);
    ShopRoomPathMgr::MoveOutByDestroyQueueLine(m_buildIndex, m_shopRoomID);
    // The delay needs students to wait for and an active component to run the coroutine; otherwise
    // the slot is cleared and redrawn immediately.
    if (held && isActiveAndEnabled())
        StartCoroutine(WaitAllAiLeave(true));
    else {
        clearAll(anchor(m_buildIndex, 0));
        clearAll(anchor(m_buildIndex, 1));
        Init(m_buildIndex, recordDestroyedShopRoomSave);
    }
}

engine::Routine ShopRoom::WaitAllAiLeave(bool wait) {
    // Waits a set time, not for the students themselves; both anchors keep their contents until it
    // has passed.
    if (wait) co_await engine::WaitForSeconds(waitAllAiLevSec);
    clearAll(anchor(m_buildIndex, 0));
    clearAll(anchor(m_buildIndex, 1));
    Init(m_buildIndex, recordDestroyedShopRoomSave);
}

}  // namespace services
