// The small service stubs: an interstitial-advert manager that only logs, a network checker that nothing
// starts, two empty components of another platform, and the configuration holders.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "engine/time/Routine.h"

namespace platform {

class GoogleInterstitialADManager : public core::CSingletonComponent<GoogleInterstitialADManager> {
public:
    std::function<void(bool)> interstitialCallBack;  // never set
    std::string adUnitId;

    GoogleInterstitialADManager();

    static constexpr std::string_view inserTag = "##GoogleInterStitialAD===>";
    static void Log(std::string_view content);

    // Logs the request; the action is neither kept nor called.
    void Show(const std::function<void(bool)>& action);
    void Sign() override;
    void RequestInterstitial();
    void HandleOnAdLoaded(const void* sender, const void* args);
    void HandleOnAdOpened(const void* sender, const void* args);
    void HandleOnAdLeavingApplication(const void* sender, const void* args);
    void HandleOnAdClosed(const void* sender, const void* args);
    void AddTestDevice();
    void RecycleInterstitialAD() {}
};

// Reachability by ping, or by the engine's own answer. Nothing starts either loop.
class CNetStatusLister : public core::Singleton<CNetStatusLister> {
public:
    float intervalTime = 2;
    bool isConnect = false;
    std::function<void()> NetErrorAction;
    std::function<void()> NetConnect;

    // Sets the interval and starts the ping loop.
    void Init(float interval);
    bool IsNetConnection() const { return isConnect; }
    engine::Routine PingNetAddress();
    engine::Routine CheckNetState();

    // The ping itself (a connection attempt with a 3000 ms time-out), off the main thread: true when the
    // host answered; an error text on failure. Replaceable in tests.
    static inline std::function<bool(const std::string& host, std::string& error)> Ping;
    static bool TcpPing(const std::string& host, std::string& error);
};

class IOS_GameCenter : public engine::Component {};
class NotificationIOS : public engine::Component {};

// Another store platform's SDK settings; nothing in the game reads them.
struct QuenConfig {
    static const std::string& ClientId();
    static const std::string& ClientToken();
    // Only from the environment; empty otherwise.
    static const std::string& ServerSecret();
};

struct CommonConfig {
    static const std::string& FacebookAppId();
    static const std::string& AdmobAppId();
    static const std::string& AnalyticsKey();
    static const std::string& CrashReportKey();
    static inline bool isPlayingVideo = false;
    static inline bool isVideoLoaded = false;
    static inline bool isVideoRewarded = false;
};

}  // namespace platform
