// The advert entry: requests complete at once; a showing's outcome runs the stored action.
#include "platform/PlayAdMgr.h"

#include "core/GlobeFunction.h"
#include "engine/log/Log.h"

namespace platform {

void PlayAdMgr::PlayAd(std::function<void()> onSuccess, std::function<void()> onFail, E_AdsNameEnum) {
    SucceAction = std::move(onSuccess);
    FailAction = std::move(onFail);
    if (SucceAction) SucceAction();
}

void PlayAdMgr::OnShowAd(bool isSucceed) {
    const std::function<void()>& action = isSucceed ? SucceAction : FailAction;
    if (!action) {
        engine::log::Error("广告事件获取失败");
        return;
    }
    action();
    if (isSucceed) core::GlobeFunction::Instance()->PlayAdsOver();
}

}  // namespace platform
