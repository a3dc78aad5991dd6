// The promotion panel's three upgrades (reward, promotion time, places), each a row with its value, its
// price and its buttons; the rows refresh every second while the panel shows. An upgrade changes the save at
// once; the places bought show on the campus when the panel closes.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "save/SaveTypes.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
namespace progression {
class MakeFullBtn;
}
namespace save {
struct PromoteSave;
}
namespace ui {
struct UpgradeEff;
}

namespace living {

// One upgrade row; its widgets are the children of these names.
class Advance_UpgradeItem : public engine::Component {
public:
    engine::Text* resultCount_Text = nullptr;
    engine::Button* result_btn = nullptr;
    std::array<engine::Text*, 2> upGold_Text{};  // on the upgrade button and on the grey one
    engine::Button* Updrage_btn = nullptr;
    engine::GameObject* Gray_btn = nullptr;
    engine::GameObject* Tick_btn = nullptr;
    engine::GameObject* Glod_obj = nullptr;
    engine::GameObject* Chip_obj = nullptr;
    engine::Component* makeFull = nullptr;         // the gold top-up beside the upgrade
    std::string label;                             // the upgrade button's text, for the top-up

    void BtnRenderOrHide(int curLevel, int maxLevel, const save::BigInteger& nextUpGold,
                         const std::string& resultCount);

protected:
    void Awake() override;
};

class Advance_Upgrade : public engine::Component {
public:
    enum Row { kFee = 0, kTime = 1, kPeople = 2 };

    std::array<Advance_UpgradeItem*, 3> ad_Up_Items{};
    engine::GameObject* RedLindImg = nullptr;
    engine::GameObject* ShuZhiObj = nullptr;
    engine::Text* UsePro_text = nullptr;
    save::PromoteSave* save = nullptr;
    float curTime = 0;

    Advance_Upgrade();
    void OnStart(save::PromoteSave& record);
    void BtnRenderOrHide();
    // The three upgrades; each reads its level and price again at the tap (false when refused).
    bool upgradeFee();
    bool upgradeTime();
    bool upPeopleNum();
    void CheckBuild();
    save::BigInteger Guide_NeedUpGold() const;
    // The station's pending places descriptor: registered with the effect manager while the panel is open.
    ui::UpgradeEff& upgradeEff() { return *upgradeEff_; }

protected:
    void Awake() override;
    void Update() override;

private:
    bool buy(Row row);
    // The students in use against the places, and the over-capacity mark.
    void refreshUse();
    std::shared_ptr<ui::UpgradeEff> upgradeEff_;
    bool bound_ = false;
};

}  // namespace living
