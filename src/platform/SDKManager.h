// The game-facing side of the outside services: the single analytics entry, the online-minute counter
// and the show request of the reward-video service. Analytics are logged and raised in process only;
// no receiver is attached, so nothing leaves the device.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/DateTime.h"
#include "core/GameEvent.h"
#include "core/Singleton.h"
#include "platform/E_EventAnalysis.h"
#include "platform/PlayAdMgr.h"

namespace platform {

// The in-process analytics event: event name, key, value.
using EventAnalytic = core::GameEvent<const std::string&, const std::string&, const std::string&>;

class SDKManager : public core::Singleton<SDKManager> {
public:
    // Once per process, at the end of the first loading: makes the analytics event, then starts the
    // advert service.
    static void Init();
    // Creates the main-thread dispatcher before the advert bridge's first call can answer, then starts it.
    static void InitSDK();

    // The single analytics entry: one log line, then the in-process event (once Init has made it).
    static void SendEvent(E_EventAnalysis event, std::string_view key, std::string_view value);
    // For callers that build the event's name (the save's counters, the retention days): the member of
    // that name is sent; a name that is no member is logged as an error and sent nowhere.
    static void SendEvent(std::string_view name, std::string_view key, std::string_view value);

    // Extracts a number from text ("1.5K" gives 1.5); 0 when there is none. Nothing calls it.
    static double ParseStrToNum(std::string_view text);

    // Advert side. The callback gets true after a reward, false after a playback error, nothing when no
    // video was loaded or the viewer closed without a reward. The placement is not used.
    void ShowRewardAD(std::function<void(bool)> callback, E_AdsNameEnum placement);
    void ShowRewardSucc();
    void ShowRewardFail();
    bool IsRewardLoadedSpare() const { return false; }
    bool IsInsertLoaded() const { return false; }

    std::function<void(bool)> RewardCompleteCallback;
    // The mark of the online-minute counter.
    core::DateTime timeSign;

    // Empty until Init; then one event for the whole process.
    static inline std::unique_ptr<EventAnalytic> eventAnalytics;

    static bool Initialised() { return eventAnalytics != nullptr; }
    // A subscriber of the analytics event (tests); called with the strings the event carries.
    static inline std::function<void(std::string_view, std::string_view, std::string_view)> OnEvent;
    // Back to a new process: no event, no bridge, no stored callback (tests).
    static void ResetForTests();

protected:
    void Awake() override;
    // The online-minute counter.
    void Update() override;
};

}  // namespace platform
