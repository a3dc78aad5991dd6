// The lottery wheel: eight segments drawn by weight among those not won since the daily reset, three free
// spins a day and then spins for jewels, the accelerating and easing wheel, and collecting the reward.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/BigInt.h"
#include "core/DateTime.h"
#include "services/ShopUpgradePanel.h"
#include "ui/UIBase.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

struct Lottery_PropertyBase;

namespace progression {

// One segment of the wheel or one reward card.
class LotteryItem : public services::ShopWidgets {
public:
    int ItemType = 0;
    core::BigInteger ItemNum = 0;
    bool HasReward = false, isplusObjActive = false;
    int rewardID = -1, rewardPropor = 0;
    std::string descText;

    void SetIconAndDesc(int type, float num, int index);
    void SetPlusTag(bool isActive, bool getProp = false);
    void SetHasReward();
    void SetRewardPropor();

private:
    void setSprite(const char* name, const std::string& sprite);
};

enum class RollState : int { None = 0, SpeedUp = 1, SpeedDown = 2, End = 3 };

struct LotteryPanelData : ui::UIDataBase {};

class LotteryPanel : public ui::UIBase {
public:
    static constexpr int kSegments = 8;
    const float maxSpeed = 1000, accelerateTime = 1, speedUpTime = 3, reduceCoeff = 1;

    std::vector<const Lottery_PropertyBase*> rewardArr;
    engine::Transform* lotteryRoll = nullptr;
    RollState curState = RollState::None;
    int rollID = 0;
    float allTime = 0, endAngle = 0, factor = 0, tempAngle = 0;
    std::array<LotteryItem*, kSegments> lotteryItemArr{}, rewardItemArr{};

    engine::Text *LotteryTitle_Text = nullptr, *Lottery_Text = nullptr, *LotteryTimes_Text = nullptr,
                 *GemNumTxt = nullptr;
    engine::Button *Lottery_Btn = nullptr, *rewardPanel_btn = nullptr, *boxPanel_btn = nullptr,
                   *close_btn = nullptr, *shadow_btn = nullptr;
    engine::GameObject *LotteryGary_Image = nullptr, *ad_icon = nullptr, *adGray_icon = nullptr,
                       *Ad_obj = nullptr, *jewel_obj = nullptr, *jewelGray_obj = nullptr;
    engine::Image* boxImage = nullptr;
    std::vector<engine::Text*> jewel_text;

    static void Open();
    void OnInit() override;
    void OnShow(const ui::UIDataPtr& data) override;
    void OnHide() override {}

    void HandleTimesReset();
    void FillLotteryItem();
    void RushUI();
    void SetBtnState();
    // The spin button: refused with no spins, too few jewels, or nothing left that can be won.
    void RequestSpin();
    // The spin itself, also the gem warning's confirm: the draw, the price, then the wheel turns.
    void ConfirmSpin();
    void StartTurnWheel(int id);
    // Draws a segment's `rewardID` among those still in the draw; gem boxes left out while the gem store is
    // full. -1 when nothing can be drawn.
    int GetRanId(bool skipGemBox) const;
    int GetTotalWeight(bool skipGemBox) const;
    float GetTempAngle() const;
    void RestRollPanel();
    void SelectedItemStatue();
    void EmptyItemShow();
    void Collect();
    void RewardBoxUI();
    // One fixed step of the turning wheel.
    void Step(float dt);

    // The daily reset rule at hour R between the last reset or collect and now.
    static bool IsResetDue(core::DateTime last, core::DateTime now, int R);

protected:
    void Awake() override;
    void Update() override;

private:
    void setButtons(bool on);
    bool gemBox(int id) const;
    double stepLeft_ = 0;
};

}  // namespace progression
