// A dress item's entry on the dormitory panel.
#include "living/PropItem_1.h"

#include <fmt/format.h>

#include "core/AssetMgr.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "save/PlayerDataMgr.h"
#include "tables/TableFamilies.h"
#include "ui/ShaderHelp.h"

namespace living {

namespace {

// Draws a dress item's picture, level and state from the table row and state handed to RushData.
// RushData keeps the last row, level and state and touches only the widgets whose source changed,
// then passes the state to RushStatue. RushStatue resets the shared widgets, works out whether the
// item can be paid for, and applies the set of flags that LookOf gives for the state. A widget
// missing from the prefab is skipped.
engine::GameObject* part(engine::Transform& root, const char* name) {
    engine::Transform* t = root.Find(name);
    return t ? &t->gameObject() : nullptr;
}

void show(engine::GameObject* o, bool on) {
    if (o && o->activeSelf() != on) o->SetActive(on);
}

}  // namespace

// The flags follow the field order of Look. E_CanUnLock with affordable false gives the frame, the
// grey cover and a grey icon; with true the open padlock replaces the cover, and the icon stays
// grey either way.
PropItem_1::Look PropItem_1::LookOf(E_PropShowType type, bool affordable) {
    switch (type) {
        case E_PropShowType::E_Lock:
            return {false, false, false, false, true, true, false, false, false};
        case E_PropShowType::E_CanUnLock:
            return {true, false, false, affordable, !affordable, false, false, false, true};
        case E_PropShowType::E_CanUpGrade:
            return {false, true, false, false, false, false, true, false, false};
        case E_PropShowType::E_CoinShort:
            return {false, false, true, false, false, false, true, false, false};
        case E_PropShowType::E_MaxLevel:
            return {false, false, false, false, false, false, false, true, false};
        default:  // E_CanotUnlock and E_Init keep the images as they are
            return {};
    }
}

void PropItem_1::RushData(const PropItemData& data) {
    engine::Transform& root = transform();
    if (const LiveRoom_DressItem_PropertyBase* row = data.liveItemData) {
        if (row != liveItemData && row->DressItemIcon)
            if (auto* icon = root.Find("PropItemIcon_Image")) {
                auto* image = icon->gameObject().GetComponent<engine::Image>();
                if (auto sprite =
                        core::AssetMgr::Instance().LoadTexture("lockeroomicon", *row->DressItemIcon);
                    sprite && image)
                    image->sprite = sprite;
            }
        // Stored before RushStatue runs, which reads the gold cost and star need from this row.
        liveItemData = row;
        if (row->PropLv != ItemLV) {
            ItemLV = row->PropLv;
            if (auto* t = root.Find("PropItemLV_Text"))
                if (auto* text = t->gameObject().GetComponent<engine::Text>())
                    text->SetText(fmt::format("{}", ItemLV));
        }
    }
    // E_CanUnLock is redrawn on every call even when the state repeats, because gold and stars can
    // change while the state stays the same.
    if (showType == E_PropShowType::E_CanUnLock || showType != data.ItemShowType) {
        showType = data.ItemShowType;
        RushStatue(showType);
    }
}

void PropItem_1::RushStatue(E_PropShowType type) {
    engine::Transform& root = transform();
    engine::GameObject* level = part(root, "PropItemLV_Text");
    engine::GameObject* max = part(root, "MaxLev_Img");
    engine::Transform* iconT = root.Find("PropItemIcon_Image");
    auto* icon = iconT ? iconT->gameObject().GetComponent<engine::Image>() : nullptr;
    show(level, true);
    show(max, false);
    if (icon) ui::ShaderHelp::SetNullMaterial(icon);
    // These two states stop after the reset above, so they show the level, hide MAX and drop the
    // grey, while the remaining images stay as the previous state left them.
    if (type == E_PropShowType::E_CanotUnlock || type == E_PropShowType::E_Init) return;
    bool affordable = false;
    // Both the gold and the star need must be met. Without a row the flag stays false and the
    // cover is shown.
    if (type == E_PropShowType::E_CanUnLock && liveItemData)
        affordable = save::BigInteger(liveItemData->GoldCost) <= save::PlayerDataMgr::GetGold(-1) &&
                     save::PlayerDataMgr::GetSchoolStar(-1) >= liveItemData->UnlockNeedStar;
    const Look look = LookOf(type, affordable);
    show(part(root, "PropItemCanUnLock_Img"), look.canUnlockFrame);
    show(part(root, "PropItemUP_Image"), look.up);
    show(part(root, "PropItemDowm_Image"), look.down);
    show(part(root, "PropItemCanUnlock_Image"), look.canUnlock);
    show(part(root, "PropItemNotUnlock_Image"), look.notUnlock);
    show(part(root, "PropItemLock_Image"), look.lock);
    show(level, look.level);
    show(max, look.max);
    if (icon && look.grey) ui::ShaderHelp::SetSpriteGray(icon);
}

}  // namespace living
