// Filling the transition card from the target chapter's map row.
#include "progression/ChapterItem.h"

#include "core/AssetMgr.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tables/LanguageMgr.h"
#include "tables/TableFamilies.h"
#include "ui/ChildLookup.h"

namespace progression {

ChapterItem* ChapterItem::Find() {
    return engine::FindObjectOfType<ChapterItem>(true);
}

// Bound on first use: the jump manager may fill the card before the card's own Awake has run.
void ChapterItem::bind() {
    if (bound_) return;
    bound_ = true;
    engine::Transform& root = transform();
    filled_img = ui::DeepChild<engine::Image>(root, "LoadFillImage");
    MapIcon_img = ui::DeepChild<engine::Image>(root, "MapIcon_img");
    MapName_Text = ui::DeepChild<engine::Text>(root, "Title");
    MapDesc_Text = ui::DeepChild<engine::Text>(root, "Hint");
    if (engine::Transform* canvas = root.parent())
        MapBG_img = ui::DeepChild<engine::Image>(*canvas, "Background");
}

void ChapterItem::OnInit(int index) {
    bind();
    SetImagFillde(0);
    // A transition without a chapter (no save yet) keeps the card as drawn.
    if (index < 0 || index >= ChapterMap_DataBase::GetArrayLenth()) return;
    mapData = ChapterMap_DataBase::GetPropertyByIndex(index);
    if (!mapData) return;
    if (MapBG_img && mapData->mapJumpSceneBg)
        MapBG_img->sprite = core::AssetMgr::Instance().LoadTexture("mapicon", *mapData->mapJumpSceneBg);
    if (MapIcon_img && mapData->mapIcon)
        MapIcon_img->sprite = core::AssetMgr::Instance().LoadTexture("mapicon", *mapData->mapIcon);
    if (MapName_Text) MapName_Text->SetText(LanguageMgr::GetTranstion(mapData->MapName));
    if (MapDesc_Text) MapDesc_Text->SetText(LanguageMgr::GetTranstion(mapData->Desc));
}

void ChapterItem::SetImagFillde(float amount) {
    bind();
    if (filled_img) filled_img->fillAmount = amount;
}

}  // namespace progression
