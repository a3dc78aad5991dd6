// The overlay of currency flights to the top bar: one animated object per currency kind, its label, and
// the sparks its flight clip spawns.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/AssetMgr.h"
#include "ui/UIBase.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace ui {

// The kind of a flight to the top bar.
enum class UIEffType : int {
    none = 0,
    Ui_Gold = 1,
    Ui_Jewel = 2,
    Ui_Water = 3,
    Ui_SchoolStar = 4,
    Ui_MagicFruit = 5,
    Ui_AddMagician = 6,
    Ui_SpeciaEvent = 7,
    Ui_Challege = 8,
    Ui_Chip = 9,
    ui_spectAward = 10
};

struct AddGoldAnimPanelData : UIDataBase {
    std::string GoldCountText;  // already formatted by the caller
    ui::UIEffType UIEffType = ui::UIEffType::none;
    core::SpritePtr sprite;  // the special award's icon
};

class AddGoldAnimPanel : public UIBase {
public:
    std::shared_ptr<AddGoldAnimPanelData> mPanelData;
    engine::GameObject* AddGoldAnim_Obj = nullptr;
    engine::Text* GoldCount_Text = nullptr;
    engine::GameObject* AddJeweAnim_Obj = nullptr;
    engine::Text* JewwlCount_Text = nullptr;
    engine::GameObject* AddWaterAnim_Obj = nullptr;
    engine::Text* WaterCount_Text = nullptr;
    engine::GameObject* AddSchoolStartAnim_Obj = nullptr;
    engine::Text* SchoolStart_Text = nullptr;
    engine::GameObject* AddMagicFruitAnim_Obj = nullptr;
    engine::Text* MagicFruit_Text = nullptr;
    engine::GameObject* AddChallegeAnim_Obj = nullptr;
    engine::Text* ChallegeCount_Text = nullptr;
    engine::GameObject* AddChipAnima_Obj = nullptr;
    engine::Text* Chip_Text = nullptr;
    engine::GameObject* AddSpectAward_Obj = nullptr;
    engine::Text* SpectAward_Text = nullptr;
    engine::Image* Icon_img = nullptr;
    engine::GameObject* AddMagic_Obj = nullptr;
    engine::GameObject* SpectEvent_obj = nullptr;
    engine::Transform* skeleton_tra = nullptr;
    bool isPlayEff = false;
    float curTime = 0;
    bool beginOpen = false;

    void OnShow(const UIDataPtr& data) override;
    // Starts the flight of the record's kind; a flight of the same kind already under way starts over.
    void PlayEff();

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void restart(engine::GameObject* flight);
};

// On each flying object: the sparks along its flight, called by the flight clip's events.
class AddGoldAnimationEvent : public engine::Component {
public:
    engine::GameObject* goldEff = nullptr;  // the template spark
    std::vector<engine::GameObject*> effList;
    int EffCount = 0;

    void BeginAnimat();
    void PlayGoldEff();
    void CloseEff();

protected:
    void Awake() override;
};

// The small "+exp" badge of a magician on the home page.
class AddExpEffItem : public engine::Component {
public:
    engine::Image* icon = nullptr;
    engine::Text* exp = nullptr;

    void Init(int magicianId, int experience);
    // The end of the badge's animation.
    void AnimatorEvent();

protected:
    void Awake() override;
};

}  // namespace ui
