// The bridge to the store's advert SDK: start, request and show of the reward video, with every answer of
// the SDK's threads brought back to the main thread.
#pragma once

#include <atomic>
#include <memory>
#include <string_view>

#include "core/Singleton.h"
#include "platform/LocalAdSdk.h"

namespace platform {

class ZoAdSdkMgr : public core::CSingleton<ZoAdSdkMgr> {
public:
    // All on the main thread.
    // Fetches the bridge object and starts the SDK with a new listener. A bridge class that cannot be
    // opened is logged and leaves the handle empty, so every later call is skipped.
    void Init();
    void InitRewardVideo();
    // Requests the next video (or starts the SDK again while it has not reported a start).
    void LoadRewardVideo();
    // Shows the loaded video; without one, the "not ready" popup and a new request.
    void ShowRewardVideo();

    static void Log(std::string_view text);

    std::shared_ptr<LocalAdSdk> zoSdkMgr;
    // Written on the SDK's threads, read on the main thread.
    std::atomic<bool> hasInit{false};
    std::atomic<bool> hasLoad{false};
    bool isDebug = false;

    // Drops the handle after the answers still on their way, and clears both flags (tests, shutdown).
    void Shutdown();

private:
    friend class core::CSingleton<ZoAdSdkMgr>;
    ZoAdSdkMgr() = default;
};

// The listener proxies: each runs on the SDK's thread and touches only the log, the two flags and the
// main-thread queue.
class IMediationConfigInitListener : public IMediationConfigInitListenerJava {
public:
    void onSuccess() override;
    void onFailed(int code) override;
};

class ZoRewardLoadListener : public IZoRewardLoadListenerJava {
public:
    void onRewardVideoAdLoaded(const void* ad) override;
    void onRewardVideoNoFill(const void* ad) override;
    void onRewardVideoAdLoadError(const AdLoadError* error) override;
};

class ZoRewardVideoListener : public IZoRewardVideoListenerJava {
public:
    void onAdShown(const void* ad) override;
    void onAdClicked(const void* ad) override;
    void onAdVideoComplete(const void* ad) override;
    void onAdVideoSkipped(const void* ad) override;
    void onAdError(const void* ad, const void* error) override;
    void onAdClosed(const void* ad) override;
    void onAdReward(const void* ad, const void* reward) override;
};

}  // namespace platform
