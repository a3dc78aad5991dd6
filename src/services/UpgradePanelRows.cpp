// The upgrade effect's record kept by the shop and special-shop upgrade panels.
#include "services/UpgradePanelRows.h"

#include <algorithm>
#include <memory>

#include "ui/EffectMgr.h"
#include "ui/UpgradeEff.h"

namespace services {

// Keeps one effect record per key in the effect manager. Opening stores the starting levels,
// unlocks and upgrades are added while the panel is used, and closing looks through the records
// for a change. A record that already stands is left alone, so its starting levels survive a
// second opening.
void BeginUpgradeEff(int key, int level, int roomId,
                     const save::Dict<std::int32_t, save::ShopPropsSave>& goods, ui::Eff_Id effid) {
    ui::EffectMgr* effects = ui::EffectMgr::Instance();
    if (!effects || effects->upgradeEff.contains(key)) return;
    auto eff = std::make_shared<ui::UpgradeEff>();
    eff->Init();
    eff->oldLevel = eff->newLevel = level;
    eff->buildId = key;
    eff->roomId = roomId;
    for (const auto& [id, g] : goods) eff->StoreOldLevel[id] = g.level;
    eff->effid = effid;
    effects->upgradeEff[key] = eff;
}

void NoteGoodsUnlocked(int key, int goodsId, int tab) {
    ui::EffectMgr* effects = ui::EffectMgr::Instance();
    if (!effects) return;
    ui::UpgradeEff& eff = effects->GetUpgradeEff(key);
    eff.newLevel += 1;
    eff.UnlockPropId.push_back(tab);
    eff.StoreOldLevel[goodsId] = 1;
}

void NoteGoodsUpgraded(int key, int goodsId, int tab) {
    ui::EffectMgr* effects = ui::EffectMgr::Instance();
    if (!effects) return;
    ui::UpgradeEff& eff = effects->GetUpgradeEff(key);
    // The early return keeps UpgradePropId and UpgradeStoreIndex in step: both grow by one here or
    // neither does.
    if (std::find(eff.UpgradePropId.begin(), eff.UpgradePropId.end(), goodsId) != eff.UpgradePropId.end())
        return;
    eff.UpgradePropId.push_back(goodsId);
    eff.UpgradeStoreIndex.push_back(tab);
}

void PlayOrClearUpgradeEffs() {
    ui::EffectMgr* effects = ui::EffectMgr::Instance();
    if (!effects) return;
    // An upgrade leaves newLevel as it was, so the lists are tested besides the levels. One unlock
    // from level 3 gives 3 against 4.
    bool any = false;
    for (const auto& [key, eff] : effects->upgradeEff)
        any = any || (eff && (eff->oldLevel != eff->newLevel || !eff->UpgradePropId.empty() ||
                              !eff->UnlockPropId.empty()));
    if (any)
        effects->ClassRoomUpgradeEff();
    else
        effects->ClearUpgradeEffDic();
}

}  // namespace services
