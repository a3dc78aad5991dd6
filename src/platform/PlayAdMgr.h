// The one entry through which every advert offer grants its boost, and the placements that name the offers.
#pragma once

#include <cstdint>
#include <functional>

#include "core/Singleton.h"

namespace platform {

// Where an advert offer sits; callers pass it to the entry and to the advert-funnel analytics.
enum class E_AdsNameEnum : std::int32_t {
    unknow = 0,
    ads_exchange = 1,
    ads_zerivizi = 2,
    ads_prediction = 3,
    ads_wisdom = 4,
    ads_transfer = 5,
    ads_promotion = 6,
    ads_extraEnroll = 7,
    ads_wish = 8,
    ads_offline = 9,
    ads_publicity = 10,
    ads_adventureDouble = 11,
    ads_adventureRevive = 12,
    ads_strength = 13,
    ads_divination = 14,
    ads_turntable = 15,
    ads_celebration = 16,
    ads_fillPost = 17,
    ads_stock = 18,
    ads_expansion = 19,
};

class PlayAdMgr : public core::Singleton<PlayAdMgr> {
public:
    // Stores both actions and grants at once: the success action runs before this returns.
    void PlayAd(std::function<void()> onSuccess, std::function<void()> onFail, E_AdsNameEnum placement);
    // The outcome of a showing through the reward-video service.
    void OnShowAd(bool isSucceed);

    std::function<void()> SucceAction;
    std::function<void()> FailAction;
};

}  // namespace platform
