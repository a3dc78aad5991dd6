// The gem and weapon screen inside the collection: a magician's gear (equip, take over, take off) or the
// two warehouses, with upgrades, decompositions and warehouse slots; and the full-warehouse popup.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "ui/UIBase.h"

namespace adventure {

class WizardGuidePanel;

enum class ChoseType : std::int32_t { all = 0, Gem = 1, Weapon = 2, all_to_Gem = 3, all_to_Weapon = 4 };

// One slot's item as the sort sees it.
struct GemSlotInfo {
    std::int32_t index = 0;
    bool filled = false;
    std::int32_t family = 0, grade = 0, level = 0;
    std::int32_t wearer = 0;  // magician id, 0 for nobody
};

// Display order of slots, front to back. Magician mode: the magician's own item, then items nobody wears
// (family up, grade, level and index down), then items of others (grade, level, index down), then empty
// and locked slots; warehouse mode: worn items, then unworn ones, then the rest.
std::vector<std::int32_t> SortGemSlots(const std::vector<GemSlotInfo>& slots, std::int32_t magicianId,
                                       bool warehouse);

class ChoseGemPanel : public engine::Component {
public:
    ChoseType choseType = ChoseType::Gem;
    std::int32_t magicianId = 0;
    bool isWarehouse = false;
    bool isOnltFenJie = false;
    std::int32_t selected = -1;       // list index shown in the details box
    std::vector<std::int32_t> order;  // display order of the tab's slots
    std::string tip;
    WizardGuidePanel* collection = nullptr;

    void OnBegain(std::int32_t magicianId, ChoseType type, bool isFenJie);
    void OnBegain(ChoseType type, bool isFenJie);
    void ChooseItem(std::int32_t index);
    // The action bar: equip or take over the shown item; take off the magician's own.
    void Equip();
    void TakeOff();
    bool UpgradeGem(std::int32_t index);
    // Decomposes the shown item; the doubled form costs jewels and is refused (tip 101/1) when short.
    bool FenJie(bool doubled);
    bool UnlockSlot();
    bool IsWeapon() const { return choseType == ChoseType::Weapon; }

    // Redraws the slots, the details and the action bar.
    void draw();

protected:
    void Awake() override;

private:
    void build();
    void changed();
    bool wired_ = false;
};

struct GemTipsPanelData : ui::UIDataBase {
    std::function<void()> YesBtn_action;
    bool isLottery = false;
    bool isWeapon = false;
    GemTipsPanelData(std::function<void()> action, bool lottery)
        : YesBtn_action(std::move(action)), isLottery(lottery) {}
    GemTipsPanelData(std::function<void()> action, int) : YesBtn_action(std::move(action)), isWeapon(true) {}
};

class GemTipsPanel : public ui::UIBase {
public:
    std::string message;
    std::function<void()> action;

    void OnInit() override;
    void OnShow(const ui::UIDataPtr& data) override;
    void Yes();
    void No();
};

}  // namespace adventure
