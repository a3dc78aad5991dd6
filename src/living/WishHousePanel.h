// The wish panel: three gifts drawn by weight from the chapter's table, one picked (which starts the
// cooldown), all three revealed; the picked one is taken, or all three through the rewarded advert.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "living/AwardMsg.h"
#include "ui/UIBase.h"

namespace engine {
class Button;
class SkeletonGraphic;
class Text;
}  // namespace engine
namespace ui {
enum class UIEffType : int;
}
struct WishHouse_PropertyBase;

namespace living {

class WishHouseOpenBtn;

// One opened gift: its look by variety, the picked one larger, its amount and the bonus part.
class GiftItem : public engine::Component {
public:
    static constexpr float kWaitPlayAgain = 2.66f;

    engine::Text* count_Text = nullptr;
    engine::Text* count2_Text = nullptr;
    engine::SkeletonGraphic* skeleton = nullptr;
    float waitPlayAgain_chose = kWaitPlayAgain;

    // The gold gift's amount is raised by the school's stars here; that raised amount is what pays.
    void OnStart(AwardMsg& award, bool choose);
    void ShowShdowImag(bool) {}
    // The skin a variety shows ("" for none).
    static const char* SkinOf(int variety);

protected:
    void Awake() override;
};

struct WishHousePanelData : ui::UIDataBase {};

class WishHousePanel : public ui::UIBase {
public:
    static constexpr int kGiftCount = 3;

    engine::GameObject *BG_obj = nullptr, *ChooseGift_obj = nullptr, *ChooseOver_obj = nullptr;
    engine::Text *OpenHandName_Text = nullptr, *AdButton_Text = nullptr, *ReceiveButton_Text = nullptr;
    engine::Button *Ad_btn = nullptr, *Receive_btn = nullptr, *AdIcon_btn = nullptr, *closeUI_btn = nullptr;
    std::vector<engine::Button*> chooseGiftList;
    std::vector<GiftItem*> OpenAwardList;
    std::vector<int> weights;
    std::array<AwardMsg, kGiftCount> awardMsgAr{};
    int curChoose = -1;
    bool chooseAll = false;
    engine::Ref<WishHouseOpenBtn> WishHouseUIBtn;
    bool isUnload = false;
    std::array<ui::UIEffType, kGiftCount> uIEffTypes{};
    std::array<std::string, kGiftCount> GoldStr;

    void OnInit() override;
    void OnShow(const ui::UIDataPtr& data) override;
    void OnHide() override;
    void setOpenUIButton(WishHouseOpenBtn* button);

    void InitChooseGift();
    void GetWeightList();
    // 1-based position in the eligible rows of a draw on the running sums, -1 when none fits.
    static int RandomByWeight(const std::vector<int>& runningSums);
    // The reward of an eligible position; an empty reward for -1.
    static AwardMsg ComputeAward(int id);
    // The eligible rows of the chapter's table in table order.
    static std::vector<const WishHouse_PropertyBase*> EligibleRows();

    void ChooseGift();
    void OpenPlayAdBtn();
    void ClooseAd();
    void PlayAdIsFail() {}
    void ClooseUI();
    void AcquireAllAward();
    void AcquireOneAward();
    void playMusicEff(const std::string& name);

    // The gift's amount with the fruit bonus (percent) on top.
    static core::BigInteger WithBonus(const core::BigInteger& count);

protected:
    void Awake() override;
};

}  // namespace living
