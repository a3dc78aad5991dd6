// The daily divination panel: the fortune-teller, the draw, the drawn outcome with its stars, the advert
// that doubles it and the confirm that pays an instant gift.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/time/Routine.h"
#include "ui/UIBase.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

struct DailyDivination_Property;

namespace progression {

struct DailyDivinationPanelData : ui::UIDataBase {};

class DailyDivinationPanel : public ui::UIBase {
public:
    const DailyDivination_Property* dailyDivination_prope = nullptr;
    std::vector<engine::GameObject*> starList;
    bool isPlayAds = false;
    static constexpr float kDrawWait = 0.9f;

    engine::Button *Close_Btn = nullptr, *Test_btn = nullptr, *ADs_btn = nullptr, *doubleAd_btn = nullptr,
                   *ok_btn = nullptr;
    engine::Text *TestBtn_text = nullptr, *Head_text = nullptr, *Desc_text = nullptr,
                 *AwardHead_text = nullptr, *Canteen_Text = nullptr, *AwardStart_Text = nullptr,
                 *AwardDesc_text = nullptr, *ad_Text = nullptr, *doubleAd_Text = nullptr,
                 *Chose_Text = nullptr;
    engine::Image* Icon_img = nullptr;
    engine::GameObject *Award_obj = nullptr, *AdIcon_obj = nullptr, *blackBG = nullptr, *Teller_obj = nullptr;

    static void Open();
    void OnInit() override;
    void OnShow(const ui::UIDataPtr& data) override;
    void OnHide() override {}
    void ShowAwardPanel(bool isPlayAds);
    // The draw button: the animation, then the drawn outcome.
    void Draw();
    // The advert's success: the outcome doubled.
    void OnAdWatched();
    // Confirm: pays an instant gift and starts a timed buff on the home page.
    void Confirm();
    // The close button: an instant gift drawn and not confirmed is paid here too, so it is never lost.
    void Close();
    // The outcome's description as the result card shows it.
    static std::string AwardDesc(const DailyDivination_Property& row, float value);

protected:
    void Awake() override;

private:
    engine::Routine drawRoutine();
    bool payInstantGift();
};

}  // namespace progression
