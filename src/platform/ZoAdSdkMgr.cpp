// The advert bridge's calls and the answers of its listener proxies.
#include "platform/ZoAdSdkMgr.h"

#include <exception>

#include "core/DelayTaskManager.h"
#include "core/MainThreadUtil.h"
#include "engine/log/Log.h"
#include "platform/PlatformSettings.h"
#include "platform/SDKAndroid.h"
#include "platform/SDKManager.h"
#include "tables/LanguageMgr.h"
#include "ui/UICommonPopup.h"

namespace platform {

// Runs the reward video through the advert SDK, steered by the flags hasInit and hasLoad. Init
// starts the SDK, whose success answer sets hasInit and queues the first request; a loaded answer
// sets hasLoad, which ShowRewardVideo requires. Answers set flags and log directly on the SDK's
// threads, but queue calls into the game for the main thread. Closing an advert schedules the next
// request.
void ZoAdSdkMgr::Log(std::string_view text) {
    engine::log::Info("## ZoAdSdkMgr==>{}", text);
}

void ZoAdSdkMgr::Init() {
    // Every start fetches the bridge object again, even a repeated one.
    try {
        zoSdkMgr = LocalAdSdk::GetInstance();
    } catch (const std::exception& e) {
        // The game goes on without adverts rather than stopping its start-up.
        zoSdkMgr.reset();
        engine::log::Error("## ZoAdSdkMgr==>{} 打开失败: {}", LocalAdSdk::kClassName, e.what());
        return;
    }
    if (!zoSdkMgr) return;
    zoSdkMgr->Init(SDKAndroid::Instance()->activity, PlatformSettings::Get().adAppId, false,
                   std::make_shared<IMediationConfigInitListener>());
}

void ZoAdSdkMgr::InitRewardVideo() {
    if (zoSdkMgr) zoSdkMgr->InitRewardVideo();
}

void ZoAdSdkMgr::LoadRewardVideo() {
    // The request is not lost here: once the new start succeeds, onSuccess queues LoadRewardVideo
    // itself.
    if (!hasInit) {
        Log("SDK未初始化！尝试再次初始化...");
        Init();
        return;
    }
    // Cleared before the request goes out, because the answer may set the flag from another thread
    // before the call returns; clearing it afterwards could wipe that answer.
    hasLoad = false;
    if (zoSdkMgr) zoSdkMgr->RequestRewardVideo(std::make_shared<ZoRewardLoadListener>());
}

void ZoAdSdkMgr::ShowRewardVideo() {
    if (!hasLoad) {
        Log("广告未加载！尝试再次加载...");
        ui::UICommonPopup::Show(::LanguageMgr::GetTranstion(74, 1));
        LoadRewardVideo();
        return;
    }
    if (zoSdkMgr) zoSdkMgr->ShwoRewardVideo(std::make_shared<ZoRewardVideoListener>());
}

void ZoAdSdkMgr::Shutdown() {
    // Waits before the flags are cleared, otherwise a late onSuccess or load answer would set them
    // again.
    if (zoSdkMgr) zoSdkMgr->Join();
    zoSdkMgr.reset();
    hasInit = false;
    hasLoad = false;
}

namespace {
void toMainThread(core::MainThreadUtil::Action action) {
    core::MainThreadUtil::QueueOnMainThread(std::move(action), 0);
}
ZoAdSdkMgr& bridge() {
    return *ZoAdSdkMgr::Instance();
}
}  // namespace

void IMediationConfigInitListener::onSuccess() {
    ZoAdSdkMgr::Log("初始化成功！！！");
    // Set before the two calls are queued: LoadRewardVideo tests it on the main thread and would
    // start the SDK again if it still read false.
    bridge().hasInit = true;
    toMainThread([] { bridge().InitRewardVideo(); });
    toMainThread([] { bridge().LoadRewardVideo(); });
}

void IMediationConfigInitListener::onFailed(int code) {
    ZoAdSdkMgr::Log(fmt::format("初始化失败！！code:{0}", code));
}

void ZoRewardLoadListener::onRewardVideoAdLoaded(const void*) {
    ZoAdSdkMgr::Log("广告请求成功且加载成功");
    bridge().hasLoad = true;
}

void ZoRewardLoadListener::onRewardVideoNoFill(const void*) {
    // hasLoad stays false, so the next ShowRewardVideo shows the popup and requests again.
    ZoAdSdkMgr::Log("广告请求成功，但是没有填充");
}

void ZoRewardLoadListener::onRewardVideoAdLoadError(const AdLoadError* error) {
    // Stands in for a null error, so the log line below can read its fields either way.
    const AdLoadError none;
    const AdLoadError& e = error ? *error : none;
    ZoAdSdkMgr::Log(fmt::format("广告请求失败;errorCode:{0};externalErrorCode:{1};errorMsg:{2}", e.errorCode,
                                e.externalErrorCode, e.errorMessage));
}

void ZoRewardVideoListener::onAdShown(const void*) {
    ZoAdSdkMgr::Log("onAdShown");
}
void ZoRewardVideoListener::onAdClicked(const void*) {
    ZoAdSdkMgr::Log("onAdClicked");
}
void ZoRewardVideoListener::onAdVideoComplete(const void*) {
    ZoAdSdkMgr::Log("onAdVideoComplete");
}
void ZoRewardVideoListener::onAdVideoSkipped(const void*) {
    ZoAdSdkMgr::Log("onAdVideoSkipped");
}

void ZoRewardVideoListener::onAdError(const void*, const void*) {
    bridge().hasLoad = false;
    ZoAdSdkMgr::Log("onAdError");
    toMainThread([] { SDKManager::Instance()->ShowRewardFail(); });
}

void ZoRewardVideoListener::onAdClosed(const void*) {
    ZoAdSdkMgr::Log("onAdClosed");
    toMainThread(
        [] { core::DelayTaskManager::Instance()->DelayToDo(2, [] { bridge().LoadRewardVideo(); }); });
}

void ZoRewardVideoListener::onAdReward(const void*, const void*) {
    ZoAdSdkMgr::Log("onAdReward");
    // The success path hangs on this answer alone; completing or closing the video does not lead
    // to it.
    toMainThread([] { SDKManager::Instance()->ShowRewardSucc(); });
}

}  // namespace platform
