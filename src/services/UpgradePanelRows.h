// What the shop and special-shop upgrade panels share: their common labels and the upgrade effect's
// record from opening the panel to closing it.
#pragma once

#include <cstdint>

#include "save/records/ServiceRecords.h"
#include "ui/Eff_Id.h"

namespace services {

// The labels both panels carry; `set(name, sheet, row)` puts one translated text.
template <class Set>
void SetSharedUpgradeLabels(Set&& set) {
    set("Hand_Text", 21, 3);
    for (const char* n : {"Profit1_Text", "Profit2_Text", "Profit3_Text"}) set(n, 21, 9);
    for (const char* n : {"GreenBtn2_Text", "GreenBtn3_Text", "GrayBtn2_Text", "GrayBtn3_Text"}) set(n, 1, 3);
    set("Item1Hand_Text", 21, 4);
    set("Item2Hand_Text", 21, 5);
    set("Item1Desc_Text", 21, 6);
    set("Item2Desc_Text", 21, 7);
}

// Opens the effect record under `key` unless one stands: the level it starts from and each goods' level.
void BeginUpgradeEff(int key, int level, int roomId,
                     const save::Dict<std::int32_t, save::ShopPropsSave>& goods, ui::Eff_Id effid);
// Notes goods unlocked on tab `tab`: one level more and the goods starting at level 1.
void NoteGoodsUnlocked(int key, int goodsId, int tab);
// Notes goods upgraded on tab `tab`, once per goods.
void NoteGoodsUpgraded(int key, int goodsId, int tab);
// On closing: plays the upgrade effects when any record changed, else drops them all.
void PlayOrClearUpgradeEffs();

}  // namespace services
