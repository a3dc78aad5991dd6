// The vendor hooks beside the analytics entry, named after outside analytics and advert services. Their
// bodies are empty: the game calls them where a vendor would be told, and nothing is sent anywhere.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/PlayAdMgr.h"

namespace platform {

// The advert funnel: the placement and the player's total stars over all chapters.
class GoogleADSManager {
public:
    static constexpr const char* tag = "## GoogleAds => ";

    static void LogScreenShow(E_AdsNameEnum, int) {}
    static void LogScreenEnter(E_AdsNameEnum, int) {}
    static void LogProceedToWatch(E_AdsNameEnum, int) {}
    static void LogCancelWatch(E_AdsNameEnum, int) {}
    static void LogSdkInitStart() {}
    static void LogSdkInitComplete(std::string_view) {}
    static void LogAdRequest(E_AdsNameEnum, int) {}
    static void LogAdClose(E_AdsNameEnum, int) {}
    static void LogAdLoadSuc(E_AdsNameEnum, std::string_view, int) {}
    static void LogAdReward(E_AdsNameEnum, std::string_view, int) {}
    static void LogAdLoadFail(E_AdsNameEnum, int, int) {}
    static void LogAdOpenFail(E_AdsNameEnum, int, int) {}
    static void LogAdOpenSuc(E_AdsNameEnum, long long, std::string_view, int) {}
    static void Sign() {}
    static void InitGoogleAds() {}
    static void ShowRewardAD(E_AdsNameEnum) {}
    // The loading routine of the vendor: it ends at its first step.
    static bool FillRewardADArr() { return false; }
    // (loaded, index): never loaded.
    static std::pair<bool, int> IsRewardLoaded() { return {false, -1}; }
    static void DisposeRewardAD();
    static void FirebaseLog(std::string_view text);
    // The stars the callers pass in.
    static int gloryNum();
    // The vendor's reward unit, a setting.
    static const std::string& rewardUnitId();
};

class FaceBookManager {
public:
    static void LogActionEvent(std::string_view, std::string_view, std::string_view) {}
    static void LogRetention() {}
    static void Sign() {}
    static void InitSDK() {}
    static void InitCallback() {}
};

class FireBaseSDKManager {
public:
    static void SendEvent(std::string_view, std::string_view, std::string_view) {}
    static void CheckGooglePlay() {}
    static void Sign() {}
    static void InitializeFirebase() {}
};

class KochavaSDKManager {
public:
    static void SendEvent(std::string_view, std::string_view, std::string_view) {}
    static void Sign();
    static bool IsInit() { return false; }
    static void Init() {}
};

}  // namespace platform
