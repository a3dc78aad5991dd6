// One dress item of the dormitory panel: its picture and level, and the look of its state (locked, ready
// to unlock, can be raised, short of gold, at its top level).
#pragma once

#include "engine/scene/Component.h"
#include "ui/UIBase.h"

struct LiveRoom_DressItem_PropertyBase;

namespace living {

enum class E_PropShowType {
    E_Init = -1,
    E_Lock,
    E_CanUnLock,
    E_CanotUnlock,
    E_CanUpGrade,
    E_CoinShort,
    E_MaxLevel
};

struct PropItemData : ui::UIDataBase {
    const LiveRoom_DressItem_PropertyBase* liveItemData = nullptr;
    int ItemLV = 0;
    E_PropShowType ItemShowType = E_PropShowType::E_Init;
};

class PropItem_1 : public engine::Component {
public:
    int ItemLV = -1;
    E_PropShowType showType = E_PropShowType::E_Init;
    const LiveRoom_DressItem_PropertyBase* liveItemData = nullptr;

    void RushData(const PropItemData& data);
    void RushStatue(E_PropShowType type);
    // The state's six looks, in the order of the widgets' fields, and whether the level and MAX show.
    struct Look {
        bool canUnlockFrame, up, down, canUnlock, notUnlock, lock, level, max, grey;
    };
    // For E_CanUnLock, `affordable` picks the open padlock over the grey cover.
    static Look LookOf(E_PropShowType type, bool affordable);
};

}  // namespace living
