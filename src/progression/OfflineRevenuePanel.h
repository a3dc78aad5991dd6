// The panel that pays the gold and magician experience a chapter earned while the player was away.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/BigInt.h"
#include "ui/UIBase.h"

namespace engine {
class Button;
class Text;
class RectTransform;
}  // namespace engine

namespace progression {

using core::BigInteger;

struct OfflineRevenuePanelData : ui::UIDataBase {};

class OfflineRevenuePanel : public ui::UIBase {
public:
    std::shared_ptr<OfflineRevenuePanelData> mPanelData;

    int offlineTime = 0;       // whole minutes away
    float revenueMuil = 1.0f;  // the collection multiplier, raised by the advert or the jewels
    BigInteger goldRevenue = 0;
    std::string timeStr;
    // Magician id and offline experience, in the order they are paid.
    std::vector<std::pair<int, int>> promoteWizardID;

    engine::Text *Title_Text = nullptr, *DuringSchool_Text = nullptr, *Revenue_Text = nullptr,
                 *x2Text_text = nullptr, *Doubled_Text = nullptr, *AdBtn_Text = nullptr,
                 *JewelBtn_Text = nullptr, *JewelCount_text = nullptr, *JewelGrayBtn_Text = nullptr,
                 *JewelGrayCount_text = nullptr, *Outcomes_Text = nullptr, *Time_Text = nullptr,
                 *Tips_Text = nullptr, *Name_Text = nullptr, *Desc_Text = nullptr,
                 *ContinueBtn_Text = nullptr;
    engine::Button *CloseBtn_Btn = nullptr, *Ad_Btn = nullptr, *AdIcon_btn = nullptr, *Jewel_Btn = nullptr,
                   *Continue_btn = nullptr;
    engine::GameObject *Doubled_obj = nullptr, *JewelGray_obj = nullptr, *magicianExpPanel = nullptr;
    engine::RectTransform* BaseBG = nullptr;

    void OnInit() override;
    void OnShow(const ui::UIDataPtr& data) override;
    void OnHide() override {}
    // Recomputes the still-running absence while the panel stays open; an earned doubling is kept.
    void AgainShow();

    int ComputeOfflineTime();
    BigInteger ComputeGoldRevenue();
    void ComputeMagicianExpRevenue();
    int ComputeExp(int magicianID, int exp);
    static BigInteger ComputeTevenue(const BigInteger& revenue);
    std::string GetOfflinrTimeText() const;
    void OnInitText();
    void InitText();
    void WatchTheAd();
    void WatchTheAdOver();
    void PlayAdIsFail() {}
    void JewelBtnEvent();
    void GetRevenue();

    // The cap on counted time away, in minutes: the last tier boundary plus the tech-tree skill.
    static int CapMinutes();
    // The label of the advert doubling: "x2", or "x2.50" with a 50 % skill.
    static std::string AdMultiplierLabel();

    // Shows the panel, or recomputes it and brings it to the front when it is already open.
    static void ShowOrAgainShow();

protected:
    void Awake() override;

private:
    void collectAndClose(const char* sound);
};

}  // namespace progression
