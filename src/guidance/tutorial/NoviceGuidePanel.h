// The guide dialogue: a typed line with the speaker's name and portrait, the pointing hand and the
// background button whose taps move the dialogue on.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ui/UIBase.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace guidance {

class GameBeginGuide;

enum class GuideExpression : int {
    GE_Ordinary = 0,
    GE_Glad = 1,
    GE_Angry = 2,
    GE_bad = 3,
    GE_regret = 4,
    GE_Surprised = 5,
    GE_Praise = 6,
    GE_Worry = 7,
};

// The aide's portrait sprite of the "guide" bundle for an expression; empty outside the known values.
std::string PortraitOf(GuideExpression expression);

struct NoviceGuidePanelData : ui::UIDataBase {};

class NoviceGuidePanel : public ui::UIBase {
public:
    static constexpr float kTypeGap = 0.05f;  // seconds between two typed characters

    std::shared_ptr<NoviceGuidePanelData> mPanelData;
    engine::Button* Bg_btn = nullptr;
    engine::GameObject* HandSpine_obj = nullptr;
    engine::GameObject* DialogBox_obj = nullptr;
    engine::GameObject* AidIcon_obj = nullptr;
    engine::GameObject* Teacher_obj = nullptr;
    engine::Text* AidName_text = nullptr;
    engine::Text* AidDesc_text = nullptr;
    GameBeginGuide* Guide_GameBegin = nullptr;
    engine::Image* AidIcon_Img = nullptr;
    bool printText = false;
    std::string descText;
    double nowTime = 0;
    int i = 0;
    std::string portrait;  // the sprite name the last aide line asked for

    void OnInit() override {}
    void OnShow(const ui::UIDataPtr& data) override;
    void OnHide() override {}

    bool JudgingCondition();
    void OnStartNextGuide();
    void SetGuideText(const std::string& desc, bool isAid,
                      GuideExpression expression = GuideExpression::GE_Ordinary);
    bool StopPrintText();
    void GuideDialogBoxActive(bool active);
    void SetHandImagPos(engine::Transform* target);
    void SetBgBtnClickEvent(std::function<void()> action);
    void RemoveAllBgBtnClickEvent();
    void OverLockerRoomGuide();
    void BeginBuildClass_Chaper2();
    void GameBeginGuideEvent();
    void BeginCashCheckGuide();
    // The text shown now (while typing, the part typed so far).
    std::string ShownText() const;

protected:
    void Awake() override;
    void Update() override;

private:
    std::string shown_;
};

}  // namespace guidance
