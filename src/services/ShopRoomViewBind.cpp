// Shop dressing: which parts and pieces show for the goods and levels a shop holds.
#include "services/ShopRoomViewBind.h"

#include "engine/scene/GameObject.h"
#include "save/PlayerDataMgr.h"
#include "services/ShopRoomTypePoint.h"
#include "services/SpecShopMgr.h"

namespace services {

namespace {

// Entry i is child i of "RoomPart", an order that the goods numbers rely on. Without that node the
// list ends up empty.
void collect(engine::Component& self, std::vector<engine::Ref<engine::GameObject>>& parts) {
    parts.clear();
    if (engine::Transform* root = self.transform().Find("RoomPart"))
        for (int i = 0; i < root->childCount(); ++i) parts.emplace_back(&root->GetChild(i)->gameObject());
}

// Only switches parts on, never off. An index outside the list is ignored, so callers need not
// check their levels.
void show(std::vector<engine::Ref<engine::GameObject>>& parts, int index) {
    if (index >= 0 && index < static_cast<int>(parts.size()))
        if (engine::GameObject* p = parts[index].get()) p->SetActive(true);
}

}  // namespace

int ShopRoomViewBind::DisplayMode(int kind, int chapter, int goods) {
    switch (kind) {
        case 1:
            // The || binds tighter than ?:, so in chapter 4 goods 6 and 7 are cumulative and all
            // others single. In the other chapters goods 2 is single, the rest up to 7 cumulative,
            // and from 8 on the pieces are left alone.
            if (chapter == 4) return goods == 6 || goods == 7 ? 2 : 1;
            if (goods == 2) return 1;
            return goods <= 7 ? 2 : 0;
        case 4:
            return 2;
        case 5:
            if (goods >= 1 && goods <= 6) return 1;
            return goods == 7 ? 2 : 0;
        default:
            return 0;
    }
}

void ShopRoomViewBind::Init(int slot, const save::ShopRoomSave& record) {
    m_shopRoomIndex = slot;
    m_shopRoomID = record.shopRoomID;
    // The parts must be gathered before ShowRoomPaty, which picks them by index.
    InitShopRoomLevUpPart();
    ShowRoomPaty(record.level);
}

void ShopRoomViewBind::InitShopRoomLevUpPart() {
    collect(*this, shopRoomPartArray);
}

void ShopRoomViewBind::addStands(int goods, int level) {
    ShopRoomPathMgr::AddStandPos(m_shopRoomIndex, m_shopRoomID, goods, level);
}

void ShopRoomViewBind::ShowRoomPaty(int shopLevel) {
    for (int i = 0; i < shopLevel; ++i) show(shopRoomPartArray, i);
    const save::ShopRoomSave* record = save::PlayerDataMgr::GetShopRoomData(m_shopRoomIndex);
    if (!record) return;
    // Goods are numbered by their position in propDic, not by their id, to match the parts. Ids 11
    // and 12 become goods 1 and 2.
    int g = 0;
    for (const auto& [id, goods] : record->propDic) {
        ++g;
        // Stands come level by level, so a goods at level 3 needs the calls for 1, 2 and 3 to
        // regain all of them.
        for (int l = 1; l <= goods.level; ++l) addStands(g, l);
        HandleDiffShopUnlockItem(g, goods.level);
    }
}

void ShopRoomViewBind::UnLockItem(int shopLevel) {
    // The new shop level is also the number of the goods just unlocked: level 3 shows part 2 and
    // brings the level 1 stands of goods 3.
    show(shopRoomPartArray, shopLevel - 1);
    HandleDiffShopUnlockItem(shopLevel, 1);
    addStands(shopLevel, 1);
}

void ShopRoomViewBind::UpgradeItem(int goods, int before, int after) {
    // Only the newly gained levels add stands: from 2 to 4 adds those of 3 and 4, and equal levels
    // add none.
    for (int k = before + 1; k <= after; ++k) addStands(goods, k);
    HandleDiffShopUnlockItem(goods, after);
}

void ShopRoomViewBind::HandleDiffShopUnlockItem(int goods, int level) {
    const int mode = DisplayMode(m_shopRoomID, save::PlayerDataMgr::GetGameChaperId(), goods);
    if (mode != 0) SetChildState(goods, level, mode == 2);
}

void ShopRoomViewBind::SetChildState(int goods, int level, bool cumulative) {
    if (goods < 1 || goods > static_cast<int>(shopRoomPartArray.size())) return;
    engine::GameObject* part = shopRoomPartArray[goods - 1].get();
    if (!part) return;
    engine::Transform& t = part->transform();
    const int n = t.childCount();
    for (int i = 0; i < n; ++i) {
        // With three pieces at level 2, cumulative shows the first two and single shows the second
        // alone. At level 5, single would match no piece, so the next line keeps the last one on.
        bool on = cumulative ? i < level : i == level - 1;
        if (!cumulative && level > n && i == n - 1) on = true;
        t.GetChild(i)->gameObject().SetActive(on);
    }
}

// ---- the special shop -----------------------------------------------------------------------------------

void SpecShopRoomViewBind::Init(int, const save::SpecShopSave& record) {
    InitShopRoomLevUpPart();
    ShowRoomPaty(static_cast<int>(record.propDic.size()));
}

void SpecShopRoomViewBind::InitShopRoomLevUpPart() {
    collect(*this, shopRoomPartArray);
}

void SpecShopRoomViewBind::ShowRoomPaty(int count) {
    for (int i = 0; i < count && i < static_cast<int>(shopRoomPartArray.size()); ++i) {
        show(shopRoomPartArray, i);
        // The manager may not exist; the part is shown all the same and just the stand is skipped.
        if (SpecShopMgr* mgr = SpecShopMgr::Instance()) mgr->AddStandPos(i + 1, 1);
    }
}

void SpecShopRoomViewBind::UnLockItem(int level) {
    show(shopRoomPartArray, level - 1);
    if (SpecShopMgr* mgr = SpecShopMgr::Instance()) mgr->AddStandPos(level, 1);
}

}  // namespace services
