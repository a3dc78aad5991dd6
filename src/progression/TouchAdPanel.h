// The offer panel of one touch advert: what the boost gives, fixed the first time the offer shows, and the
// advert that pays its gold and starts the boost.
#pragma once

#include <memory>

#include "core/BigInt.h"
#include "save/PlayerData.h"
#include "ui/UIBase.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

struct TouchAd_PropertyBase;

namespace progression {

struct TouchAdPanelData : ui::UIDataBase {
    save::TouchAdType touchType = save::TouchAdType::T_UpSpeed;
    TouchAdPanelData() = default;
    explicit TouchAdPanelData(save::TouchAdType type) : touchType(type) {}
};

class TouchAdPanel : public ui::UIBase {
public:
    std::shared_ptr<TouchAdPanelData> mPanelData;
    const TouchAd_PropertyBase* touchAd_prop = nullptr;
    save::TouchAdSave* curAdSave = nullptr;

    engine::Button *Close_btn = nullptr, *BgCloseBtn = nullptr, *Ad_btn = nullptr, *AdIcon_btn = nullptr;
    engine::Text *Name_text = nullptr, *Desc_Text = nullptr, *RewardDesc_Text = nullptr,
                 *RewardUpDesc_text = nullptr, *Profit_Text = nullptr, *ProfitGold_Text = nullptr,
                 *StudyProfitGold_Text = nullptr, *StudyRewardGoldCount_Text = nullptr,
                 *RewardGoldCount_Text = nullptr, *Btn_Text = nullptr;
    engine::GameObject *RewardDescbg_obj = nullptr, *RewardGoldbg_obj = nullptr, *StudyText_obj = nullptr,
                       *ShopReward_obj = nullptr;
    engine::Image* icon_img = nullptr;

    void OnInit() override;
    void OnShow(const ui::UIDataPtr& data) override;
    void OnHide() override;
    void InitText();
    static core::BigInteger ComputeLenTuitionFree();
    // The gold the accepted offer pays: the stored reward raised by the advert bonus and the star bands.
    core::BigInteger PayableGold() const;
    void OverAd();
    void PlayAdIsFail() {}
    void CloseThisUI(save::TouchAdType type);

protected:
    void Awake() override;

private:
    void close();
    save::TouchAdType kind() const {
        return mPanelData ? mPanelData->touchType : save::TouchAdType::T_UpSpeed;
    }
};

}  // namespace progression
