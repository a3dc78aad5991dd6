// The desktop stand-in for the store's advert bridge class: start, request and show of a reward video,
// answered from a worker thread after a short delay, the way the advert SDK answers from its own threads.
// A setting (the `--ads` flag) makes it answer with no fill, a load error or a playback error.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace platform {

// The error object of a failed request: the fields the bridge reads by name.
struct AdLoadError {
    int errorCode = 0;
    std::string externalErrorCode;
    std::string errorMessage;
};

// The listener interfaces of the advert SDK, as the bridge's proxies implement them. Every parameter that
// the SDK passes as an object handle is an opaque pointer here, null where the stand-in has nothing.
class IMediationConfigInitListenerJava {
public:
    virtual ~IMediationConfigInitListenerJava() = default;
    virtual void onSuccess() = 0;
    virtual void onFailed(int code) = 0;
};
class IZoRewardLoadListenerJava {
public:
    virtual ~IZoRewardLoadListenerJava() = default;
    virtual void onRewardVideoAdLoaded(const void* ad) = 0;
    virtual void onRewardVideoNoFill(const void* ad) = 0;
    virtual void onRewardVideoAdLoadError(const AdLoadError* error) = 0;
};
class IZoRewardVideoListenerJava {
public:
    virtual ~IZoRewardVideoListenerJava() = default;
    virtual void onAdShown(const void* ad) = 0;
    virtual void onAdClicked(const void* ad) = 0;
    virtual void onAdVideoComplete(const void* ad) = 0;
    virtual void onAdVideoSkipped(const void* ad) = 0;
    virtual void onAdError(const void* ad, const void* error) = 0;
    virtual void onAdClosed(const void* ad) = 0;
    virtual void onAdReward(const void* ad, const void* reward) = 0;
};

class LocalAdSdk {
public:
    static constexpr const char* kClassName = "com.pmvk.zorbelsdk.ZosdkMgr";

    enum class Mode {
        Ok,             // starts, loads, plays to the end and rewards
        NoFill,         // requests answer that no video is available
        LoadError,      // requests answer with an error object
        PlaybackError,  // loads, then the showing fails
        Skip,           // loads; the viewer closes the video before its reward
        InitFail,       // the start answers onFailed
        Absent,         // the class is not on this device: GetInstance throws
        NoInstance,     // GetInstance answers nothing
    };

    struct Settings {
        Mode mode = Mode::Ok;
        int answerDelayMs = 0;  // real time, per answer (a window waits 150 ms, as a device would)
        // The game answers from a worker in a window and on the calling thread headless (like the login
        // stand-in); on the calling thread unless told otherwise, so a test's log sees one thread only.
        bool answerOnWorker = false;
        int initFailCode = 3;
        AdLoadError loadError{2, "E_NET_TIMEOUT", "request timed out"};
    };

    static void Configure(const Settings& settings);
    static Settings Current();
    // "ok", "nofill", "error", "playback-error"; false on anything else.
    static bool ParseMode(const std::string& text, Settings& into);

    // The static "GetInstance": throws when the class is absent, null when the SDK gives no object.
    static std::shared_ptr<LocalAdSdk> GetInstance();

    ~LocalAdSdk();

    void Init(void* activity, const std::string& appId, bool debug,
              std::shared_ptr<IMediationConfigInitListenerJava> listener);
    void InitRewardVideo();
    void RequestRewardVideo(std::shared_ptr<IZoRewardLoadListenerJava> listener);
    // A show while a video is still playing is ignored: the SDK plays one at a time.
    void ShwoRewardVideo(std::shared_ptr<IZoRewardVideoListenerJava> listener);

    // Waits for every answer still on its way.
    void Join();

    std::string appId() const;
    int showCount() const;

private:
    explicit LocalAdSdk(Settings settings) : settings_(std::move(settings)) {}
    void answerLater(std::function<void()> answer);

    Settings settings_;
    mutable std::mutex mutex_;
    std::vector<std::thread> workers_;
    std::string appId_;
    bool playing_ = false;
    int shows_ = 0;
};

}  // namespace platform
