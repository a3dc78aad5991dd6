// The magician collection: one tab per magician kind (owned first), the total combat power and the stats
// drawer, the magician card with stars, level, stats, gear and star-up, and the way to the gem screen.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/UIBase.h"

struct GemAttribute_Property;
struct weaponAttribute_Property;

namespace engine {
class Transform;
}

namespace adventure {

class ChoseGemPanel;

// The looping effect a worn gem or weapon shows on its slot; no skeleton for none.
struct GearEffect {
    std::string skeleton, animation;
    float scale = 1;
    bool hideIcon = false;  // the spider stands in for the gem's icon
    bool operator==(const GearEffect&) const = default;
};
// A grade-5 gem glints in the colour its icon names; kind 31 is the spider.
GearEffect GemEffect(const GemAttribute_Property* gem, float spiderScale = 1, float gemScale = 1);
// A grade-5 weapon, or kind 21, glows with the clip named after its icon.
GearEffect WeaponEffect(const weaponAttribute_Property* weapon);
// Shows the effect on the object named `name` below `root`, loading its skeleton only when it changes.
void ShowGearEffect(engine::Transform& root, std::string_view name, const GearEffect& effect);

// Stars: tier b = (star - 1) / 3 + 1 and the lit count of the tier's three images.
std::int32_t StarTier(std::int32_t starLevel);
std::int32_t LitStars(std::int32_t starLevel);

// What one tab shows.
struct MagicianCar_Tab {
    enum class Look { owned, locked, placeholder };
    Look look = Look::placeholder;
    std::int32_t magician_id = 0;
    std::string power;
    bool upStarMark = false, maxStar = false, gemMark = false, weaponMark = false, hint = false;
};

// What the card shows.
struct WizardGuideInformation {
    std::int32_t magicianId = 0;
    std::int32_t tier = 1, lit = 0;
    std::string level, exp, power, attack, defense, life, blessing, upgradeText, fruitCost;
    float expFill = 0;
    bool maxStar = false, upStarGreen = false, upStarGray = false;
    bool markAttack = false, markDefense = false, markLife = false, markBlessing = false, markPower = false;
    bool gemHint = false, weaponHint = false;
    GearEffect gemEffect, weaponEffect;
};

class WizardGuidePanel : public ui::UIBase {
public:
    std::vector<MagicianCar_Tab> tabs;
    std::vector<std::int32_t> magicianCar_List;  // owned magicians in tab order
    std::string totalPower;
    std::string totals[4];
    bool isActive = false;  // the stats drawer is open
    bool cardShown = false;
    WizardGuideInformation card;
    ChoseGemPanel* choseGemPanel = nullptr;

    void OnInit() override;
    void OnShow(const ui::UIDataPtr& data) override;
    void OnHide() override;

    void InItCarTab();
    void FillTotals();
    void ToggleDrawer();
    void OpenCard(std::int32_t magicianId);
    void CloseCard();
    void ResetWizardCar();
    void NextCarMegs(std::int32_t magicianId);
    void LastCarMegs(std::int32_t magicianId);
    // The green star-up button; false when it was not offered.
    bool UpgradeStart();
    void ChangeGem();
    void OpenGemScreen(bool weapon);

private:
    void fillCard();
    void draw();
};

}  // namespace adventure
