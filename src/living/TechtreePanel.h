// The tech tree panel: one row per fruit, planted once with holy water and raised level by level; every
// change pushes the fruit's skill totals to the bonus calculator at once, and planting grows the tree.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "ui/UIBase.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
namespace save {
struct TechTreeSave;
}
namespace ui {
enum class Eff_type : int;
}
struct TechTreeFruit_Property;
struct FruitLevelData_Property;

namespace living {

enum class FruitState : int { F_Unlock = 0, F_WaitUnlock = 1, F_NotUnlock = 2 };

class TechtreePanel;

// One fruit's row.
class FruitItem : public engine::Component {
public:
    engine::Text *NexLevSkill_text = nullptr, *fruitLevel_text = nullptr, *fruitName_text = nullptr,
                 *probAndCondText_text = nullptr;
    engine::Image* LvFilled = nullptr;
    engine::Image* FruitIcon_img = nullptr;
    engine::Button *GreenBtn_Btn = nullptr, *GrayBtn_Btn = nullptr, *OrangeBtn_Btn = nullptr;
    engine::Text *GreenBtn_Text = nullptr, *GreenBtnCount_Text = nullptr, *GrayBtn_Text = nullptr,
                 *GrayBtnCount_Text = nullptr, *OrangeBtn_Text = nullptr, *OrangeBtnCount_Text = nullptr;
    engine::GameObject *GoldIcon_Img = nullptr, *learned_Obj = nullptr, *GrayAll_Obj = nullptr,
                       *lock_Obj = nullptr;
    int fruitId = 1;
    FruitState isUnlock = FruitState::F_NotUnlock;
    std::string nextSkillStrColor = "#A6791D";
    const TechTreeFruit_Property* fruit_Property = nullptr;
    const FruitLevelData_Property* fruitLevelData = nullptr;
    std::array<std::string, 2> Premise;
    TechtreePanel* owner = nullptr;

    void OnStart(int truitId);
    void UnLockFruit() { AddFruitToItem(); }
    // Plants the fruit; false when the holy water is short.
    bool AddFruitToItem();
    // Raises the fruit one level; false when refused.
    bool UpgradeFruit();
    // The two arguments of a fruit's premise text, and whether its planting premise holds.
    static std::array<std::string, 2> PremiseArgs(const TechTreeFruit_Property& fruit);
    static bool UnlockPremiseMet(const TechTreeFruit_Property& fruit);
    // The first amount of slot 1 of a fruit level (0 without its row).
    static float FirstAmount(int fruitId, int level);
    static bool Premise1(const FruitLevelData_Property& row);
    static bool Premise2(const FruitLevelData_Property& row);
    // "+n%" (or "+n" for a flat skill) in the bonus colours.
    static std::string BonusText(float amount, int skill);

protected:
    void Awake() override;

private:
    void playIconEffect(ui::Eff_type type);
    void unplanted();
    void planted(const save::TechTreeSave& record);
    void buttons(engine::Button* shown, engine::Text* label, int labelRow, engine::Text* price, int cost);
};

struct TechtreePanelData : ui::UIDataBase {};

class TechtreePanel : public ui::UIBase {
public:
    engine::Text *Title_Text = nullptr, *MideRank_Text = nullptr, *WaterCount_Text = nullptr;
    engine::Button* CloseBtn_Btn = nullptr;
    engine::GameObject* fruitItem = nullptr;
    class ChooseFruitPanel* chooseFruitPanel = nullptr;
    std::vector<FruitItem*> fruitItemList;
    bool isUnLoadClassRoom = false;

    void OnInit() override;
    void OnShow(const ui::UIDataPtr& data) override;
    void OnHide() override;
    void InitFruit();
    void AddFruitToTree();
    // The tree grows to level 2 and 3 when the fruit count reaches the table's counts.
    static void ComputeTreeLevel();
    FruitItem* Row(int fruitId) const;
    // The choice of the tree place that holds this fruit (a tap on a fruit's picture).
    void OpenChoice(int fruitId);
    // The tutorial's calls: fruit 1's plant button (null when fruit 1 is not listed), its planting, the
    // close button.
    engine::Transform* Guide_GetUpgradeBtn() const;
    void Guide_UnlockFruit();
    engine::Transform* Guide_CloseBtn() const;

protected:
    void Awake() override;
};

}  // namespace living
