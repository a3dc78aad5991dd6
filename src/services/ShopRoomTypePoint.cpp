// A shop kind's layout: stands by the kind's goods list, the checkout line and the way out after paying.
#include "services/ShopRoomTypePoint.h"

#include <algorithm>
#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Routine.h"
#include "save/PlayerDataMgr.h"
#include "services/ShopRoomMgr.h"
#include "world/AILogic.h"
#include "services/ShopWalk.h"

namespace services {

using save::PlayerDataMgr;
using world::AILogic;

namespace {

// A walk over the shop's nodes that ends on the target itself.
world::PointList walkTo(const StandGroups& stands, AILogic* ai, const glm::vec3& target) {
    world::PointList path = stands.PathTo(ai->transform().position(), target);
    // The target follows the nodes that PathTo gives, so the walk ends on the exact spot and is
    // never empty, even when no node lies between.
    path.push_back(target);
    return path;
}

// Looks the shop up afresh from the student's target slot. Callbacks that run at the end of a walk
// call it again instead of keeping a pointer, and test for null because the shop may be gone by
// then.
ShopRoom* shopOf(AILogic* ai) {
    return ShopRoomMgr::GetShopRoom(ai->targetShopIndex);
}

}  // namespace

// ---- the checkout ----------------------------------------------------------------------------------------

void ShopQueueLine::StartCD(AILogic& student) {
    const save::ShopRoomSave* shop = PlayerDataMgr::GetShopRoomData(student.targetShopIndex);
    // With no record for the slot the clerk time falls back to 0.
    student.ShowShopingServerCD(shop ? shop->clerkTime : 0);
}

void ShopQueueLine::MoveToQueueLine(AILogic* ai, ShopRoomTypePoint* point) {
    // The place is read when the walk starts, but TakePlace runs on arrival. Other students can
    // fill the line in between, which is why the callback tests IsFull.
    const int place = GetTagetIndex();
    ai->SetQueueIndex(place);
    // The slot serves only the "shop full" bubble. The student's own target slot is the fallback;
    // the first record holding this layout's kind replaces it. With kind 3 in slot 1 and kind 1 in
    // slot 2, a layout with shopID 1 gives slot 2.
    int slot = ai->targetShopIndex;
    if (auto* shops = PlayerDataMgr::GetShopRoomDataList(-1, 0))
        for (const auto& [s, record] : *shops)
            if (record.shopRoomID == point->shopID) {
                slot = s;
                break;
            }
    // The callback holds a Ref and not a bare this, because the line can be destroyed while the
    // student is still walking. get() then gives null and the student is sent off by
    // LeaveStranded.
    engine::Ref<ShopQueueLine> self(this);
    ai->SetAi_Walk();
    ai->MoveToTarget(walkTo(point->stands, ai, GetQueuePos(place)), [self, slot](AILogic* a) {
        ShopQueueLine* line = self.get();
        if (!line) return a->LeaveStranded("a shop taken down");
        if (line->IsFull()) {
            a->ShowBubbleBox(world::E_BubbleSituation::E_Shop_Full, slot);
            ShopRoom* shop = shopOf(a);
            if (!shop) return a->LeaveStranded("a shop taken down");
            // Chapter 4 has its own way out for a student turned away; the other chapters use
            // MoveOut.
            if (PlayerDataMgr::GetGameChaperId() == 4) return shop->InShopRoomOut(a);
            return shop->MoveOut(a);
        }
        line->TakePlace(a);
    });
}

// ---- the layout ------------------------------------------------------------------------------------------

void ShopRoomTypePoint::Init() {
    stands.Init(transform());
    engine::Transform* cash = transform().Find("CashChecker");
    casherTrans = cash ? &cash->gameObject() : nullptr;
    if (engine::Transform* lineNode = transform().Find("QueueLine")) {
        ShopQueueLine* line = lineNode->gameObject().GetComponent<ShopQueueLine>();
        if (!line) {
            line = lineNode->gameObject().AddComponent<ShopQueueLine>();
            // The direction is set only on a component added here. One that already sits on the
            // node keeps the direction it has.
            line->m_idleDir = world::AiDir::Right;  // facing the cashier
        }
        shopQueueLine = line;
        line->Init();
    }
    initialised_ = true;
}

// The lists are function statics, so the returned pointer stays valid and the caller must not free
// it. The chapter matters for kinds 1 and 2 only: goods 2 of kind 1 is listed in chapter 4 and in
// no other chapter.
const std::vector<int>* ShopRoomTypePoint::GetAddShopArray(int kind, int chapter) {
    static const std::vector<int> moJu{1, 3, 4, 5, 6, 7, 8, 9};
    static const std::vector<int> shaoBa{1, 2, 3, 4, 5, 6, 9};
    static const std::vector<int> all{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    static const std::vector<int> fangJu{1, 2, 3, 4, 5, 6};
    static const std::vector<int> chapter4_1{1, 2, 3, 4, 5, 6, 7, 8, 10};
    switch (kind) {
        case 1:
            return chapter == 4 ? &chapter4_1 : &moJu;
        case 2:
            return chapter == 4 ? &all : &shaoBa;
        case 3:
        case 4:
            return &all;
        case 5:
            return &fangJu;
        default:
            return nullptr;
    }
}

bool ShopRoomTypePoint::IsAddPosLv(int goods) const {
    const std::vector<int>* list = GetAddShopArray(shopID, PlayerDataMgr::GetGameChaperId());
    // A kind without a list gives false for every goods number.
    return list && std::find(list->begin(), list->end(), goods) != list->end();
}

void ShopRoomTypePoint::AddStandPos(int slot, int goods, int level) {
    const int n = stands.Add(goods, level, IsAddPosLv(goods));
    // The slot's visitor limit grows by the number of stands that were really added, so a call
    // that adds none leaves it alone.
    if (n > 0) ShopRoomMgr::AddMaxAiCount(slot, n);
}

std::vector<glm::vec3> ShopRoomTypePoint::GetMoveToQueueLinePathList(AILogic* ai, const glm::vec3& target) const {
    return stands.PathTo(ai->transform().position(), target);
}

void ShopRoomTypePoint::MoveToQueueLine(AILogic* ai) {
    if (ShopQueueLine* line = shopQueueLine.get()) return line->MoveToQueueLine(ai, this);
    ai->LeaveStranded("a shop without its checkout");
}

void ShopRoomTypePoint::CdFinishThenMoveOut(AILogic* ai, bool moveNextIn) {
    ShopQueueLine* line = shopQueueLine.get();
    // The student gives up the queue place before walking off and before the next one is called
    // in.
    if (line) line->ReMoveAiToQueue(*ai);
    MoveToDespawnOrClassRoom(ai);
    // The coroutine runs on the line's own component, so it is started only while that component
    // is active and enabled. MoveOutByDestroyQueueLine passes false for moveNextIn, so that
    // emptying the line does not pull the next student forward.
    if (moveNextIn && line && line->isActiveAndEnabled()) line->StartCoroutine(line->LateMoveInNext(0));
}

void ShopRoomTypePoint::MoveToDespawnOrClassRoom(AILogic* ai) {
    ShopRoom* shop = shopOf(ai);
    if (!shop) return ai->LeaveStranded("a shop taken down");
    ai->SetAi_Walk();
    WalkThen(ai, &shop->moveOutPath, [](AILogic* a) {
        a->ShowBubbleBox(world::E_BubbleSituation::E_Shopping_Complete, a->targetShopIndex);
        // The shop is looked up again after the walk. If it is gone there is no list to leave, but
        // OnExitShopRoom still runs, so the student is not left standing.
        if (ShopRoom* s = shopOf(a)) s->RemoveAiFromList(a);
        OnExitShopRoom(a);
    });
}

// Common end of a normal visit and of a demolition. Chapter 4 hands the student to the shop's own
// exit; elsewhere ShopRoomMgr chooses where the student goes next.
void ShopRoomTypePoint::OnExitShopRoom(AILogic* ai) {
    ai->isInShop = false;
    if (PlayerDataMgr::GetGameChaperId() == 4) {
        if (ShopRoom* shop = shopOf(ai)) return shop->MoveOut_Chapter4(ai);
        return ai->LeaveStranded("a chapter-4 shop that is gone");
    }
    ShopRoomMgr::MoveToNextShop(ai);
}

void ShopRoomTypePoint::ClearAiState(AILogic* ai) {
    ai->ClearAllAiActions();
    ai->HideShopingCD(false);
    ai->HideShopingServerCD(false);
}

void ShopRoomTypePoint::MoveOutByDestroy(AILogic* ai, ShopRoom* shop) {
    // A student not yet inside, or a shop without a way out, needs no walk through the layout, so
    // the exit step runs at once. The test also guards the front() call below, which needs a path
    // with at least one point.
    if (!ai->isInShop || !shop || shop->moveOutPath.empty()) {
        ai->ClearAllAiActions();
        return OnExitShopRoom(ai);
    }
    ClearAiState(ai);
    world::PointList path = stands.PathTo(ai->transform().position(), shop->moveOutPath.front());
    // PathTo leads from the student's position towards the first exit point, then the whole exit
    // path follows. For an exit path of P, Q the walk is the nodes to P, then P, then Q.
    path.insert(path.end(), shop->moveOutPath.begin(), shop->moveOutPath.end());
    ai->SetAi_Walk();
    // The callback captures neither the layout nor the shop, because both may be taken down before
    // the walk ends.
    ai->MoveToTarget(path, [](AILogic* a) { OnExitShopRoom(a); });
}

void ShopRoomTypePoint::MoveOutByDestroyQueueLine() {
    ShopQueueLine* line = shopQueueLine.get();
    if (!line) return;
    // The loop runs over a copy, since CdFinishThenMoveOut takes students out of the line and
    // would change inQueueAiList during the loop.
    const std::vector<AILogic*> waiting = line->inQueueAiList;
    for (AILogic* ai : waiting) {
        ClearAiState(ai);
        CdFinishThenMoveOut(ai, false);
    }
}

bool ShopRoomTypePoint::IsShopRoomEvenOpen() const {
    const ShopQueueLine* line = shopQueueLine.get();
    // One condition is enough. Four free stands with one student queued give false; five free
    // stands, or an empty queue, give true.
    return stands.FreeCount() > 4 || !line || line->GetQueueCount() == 0;
}

// ---- a slot's layouts ------------------------------------------------------------------------------------

void ShopRoomPoint::Collect() {
    // Layouts are gathered once. Later calls return here, so Init and GetShopRoomTypePoint can
    // both call Collect freely.
    if (!_shopRoomTypePointArray.empty()) return;
    engine::Transform& t = transform();
    for (int i = 0; i < t.childCount(); ++i) {
        engine::GameObject& o = t.GetChild(i)->gameObject();
        const std::string& name = o.name();
        if (name.rfind("TypePoint_", 0) != 0) continue;
        auto* point = o.GetComponent<ShopRoomTypePoint>();
        if (!point) {
            point = o.AddComponent<ShopRoomTypePoint>();
            // The kind is the number after the ten characters of "TypePoint_", so "TypePoint_3"
            // gives 3 and a name with no digits there gives 0. A component already on the object
            // keeps its own shopID.
            point->shopID = std::atoi(name.c_str() + 10);
        }
        _shopRoomTypePointArray.push_back(point);
    }
}

void ShopRoomPoint::Init(int kind) {
    Collect();
    for (ShopRoomTypePoint* point : _shopRoomTypePointArray) {
        const bool mine = point->shopID == kind;
        // Only the layout of the wanted kind stays visible and is set up. A kind that no layout
        // has leaves them all hidden.
        point->gameObject().SetActive(mine);
        if (mine) point->Init();
    }
}

ShopRoomTypePoint* ShopRoomPoint::GetShopRoomTypePoint(int kind, bool log) {
    Collect();
    for (ShopRoomTypePoint* point : _shopRoomTypePointArray)
        if (point->shopID == kind) return point;
    if (log) engine::log::Error("找不到商铺:{}", kind);
    return nullptr;
}

// ---- the street's layouts --------------------------------------------------------------------------------

void ShopRoomPathMgr::Init() {
    // Cleared before the root is looked for, so a scene without the root gives no slots instead of
    // those of an earlier scene.
    _shopRoomPointArray.clear();
    engine::GameObject* root = engine::FindObject("ShopRoomPathMgr", true);
    if (!root) return;
    for (int i = 0; i < root->transform().childCount(); ++i) {
        engine::GameObject& o = root->transform().GetChild(i)->gameObject();
        auto* point = o.GetComponent<ShopRoomPoint>();
        if (!point) point = o.AddComponent<ShopRoomPoint>();
        point->Collect();
        // The position among the root's children decides the slot; the names are not read.
        _shopRoomPointArray.emplace_back(point);
    }
}

ShopRoomPoint* ShopRoomPathMgr::GetShopRoomPoint(int slot) {
    // Slots count from 1: slot 1 is entry 0, and 0 or a number past the end gives null.
    if (slot < 1 || slot > static_cast<int>(_shopRoomPointArray.size())) return nullptr;
    return _shopRoomPointArray[slot - 1].get();
}

void ShopRoomPathMgr::InitShopRoomAiPoint(int slot, int kind) {
    if (ShopRoomPoint* point = GetShopRoomPoint(slot)) point->Init(kind);
}

ShopRoomTypePoint* ShopRoomPathMgr::GetShopRoomTypePoint(int slot, int kind) {
    ShopRoomPoint* point = GetShopRoomPoint(slot);
    // A missing layout is logged only for a real kind; kind 0 is passed over silently.
    return point ? point->GetShopRoomTypePoint(kind, kind > 0) : nullptr;
}

void ShopRoomPathMgr::AddStandPos(int slot, int kind, int goods, int level) {
    if (ShopRoomTypePoint* p = GetShopRoomTypePoint(slot, kind)) p->AddStandPos(slot, goods, level);
}

void ShopRoomPathMgr::RemoveStandPos(int slot, int kind) {
    if (ShopRoomTypePoint* p = GetShopRoomTypePoint(slot, kind)) p->RemoveStandPos();
}

void ShopRoomPathMgr::MoveOutByDestroy(int slot, int kind, AILogic* ai, ShopRoom* shop) {
    if (ShopRoomTypePoint* p = GetShopRoomTypePoint(slot, kind)) p->MoveOutByDestroy(ai, shop);
}

void ShopRoomPathMgr::MoveOutByDestroyQueueLine(int slot, int kind) {
    if (ShopRoomTypePoint* p = GetShopRoomTypePoint(slot, kind)) p->MoveOutByDestroyQueueLine();
}

bool ShopRoomPathMgr::IsShopRoomEvenOpen(int slot, int kind) {
    ShopRoomTypePoint* p = GetShopRoomTypePoint(slot, kind);
    // No layout counts as not open, whereas a layout without a checkout counts as open.
    return p && p->IsShopRoomEvenOpen();
}

}  // namespace services
