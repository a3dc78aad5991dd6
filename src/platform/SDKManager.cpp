// The analytics entry, the online-minute counter and the reward-video show request.
#include "platform/SDKManager.h"

#include <regex>

#include "core/MainThreadUtil.h"
#include "core/TimeHelp.h"
#include "engine/log/Log.h"
#include "engine/scene/World.h"
#include "platform/ZoAdSdkMgr.h"
#include "save/PlayerDataMgr.h"
#include "tables/LanguageMgr.h"
#include "ui/UICommonPopup.h"

namespace platform {

// Passes analytics events to in-process subscribers, counts online minutes, and links a
// reward-video request to its outcome. Init makes the event object before it starts the advert
// service, so events sent from then on have somewhere to go. The reward callback is stored on the
// manager until ShowRewardSucc or ShowRewardFail runs it.
void SDKManager::Init() {
    // The manager itself lives from here on, and with it the online-minute counter.
    if (engine::World::Current()) Instance();
    eventAnalytics = std::make_unique<EventAnalytic>();
    InitSDK();
}

void SDKManager::InitSDK() {
    core::MainThreadUtil::Instance()->Sign();
    ZoAdSdkMgr::Instance()->Init();
}

void SDKManager::SendEvent(E_EventAnalysis event, std::string_view key, std::string_view value) {
    // The first analytics call also brings the manager, and with it the online-minute counter, to life.
    if (engine::World::Current()) Instance();
    const std::string_view name = EventName(event);
    engine::log::Info("##LogCat开始广播事件:::事件=>{}，键=>{}，值=>{}", name, key, value);
    // Before Init the event ends here, with its log line as the only trace.
    if (!eventAnalytics) return;
    const std::string n(name);
    const std::string k = key.empty() ? std::string("EmptyKey") : std::string(key);
    // The two trailing spaces are part of the placeholder, so a subscriber comparing against it
    // must include them.
    const std::string v = value.empty() ? std::string("EmptyValue  ") : std::string(value);
    eventAnalytics->Invoke(n, k, v);
    if (OnEvent) OnEvent(n, k, v);
}

void SDKManager::SendEvent(std::string_view name, std::string_view key, std::string_view value) {
    if (auto event = EventOfName(name)) {
        SendEvent(*event, key, value);
        return;
    }
    engine::log::Error("##SDKManager>>未知的统计事件:{}", name);
}

// Drops everything but digits and dots before matching, so a sign is lost: "-3" gives 3. "1.2.3"
// and "5." fail the pattern and give 0, as does text without digits.
double SDKManager::ParseStrToNum(std::string_view text) {
    try {
        std::string kept;
        for (char c : text)
            if ((c >= '0' && c <= '9') || c == '.') kept += c;
        static const std::regex number(R"(^[+-]?\d*\.?\d+$)");
        if (!std::regex_match(kept, number)) return 0;
        // std::stod throws when the number is out of double's range; the handler below turns that
        // into 0.
        const double result = std::stod(kept);
        engine::log::Info("使用正则表达式提取数字:{}", result);
        return result;
    } catch (const std::exception& e) {
        engine::log::Error("使用正则表达式提取数字错误:{}", e.what());
        return 0;
    }
}

void SDKManager::ShowRewardAD(std::function<void(bool)> callback, E_AdsNameEnum) {
    engine::log::Info("##开始播放激励广告！！！");
    // Stored before the show call, so an answer that comes at once finds it. A new request
    // replaces the previous callback, and running it does not clear it.
    RewardCompleteCallback = std::move(callback);
    ZoAdSdkMgr::Instance()->ShowRewardVideo();
}

void SDKManager::ShowRewardSucc() {
    engine::log::Info("##SDKManager>>通知游戏激励视频播放成功");
    if (RewardCompleteCallback) RewardCompleteCallback(true);
}

void SDKManager::ShowRewardFail() {
    ui::UICommonPopup::Show(::LanguageMgr::GetTranstion(74, 2));
    if (RewardCompleteCallback) RewardCompleteCallback(false);
    engine::log::Info("##SDKManager>>通知游戏激励视频播放失败");
}

void SDKManager::Awake() {
    engine::DontDestroyOnLoad(&gameObject());
    timeSign = core::TimeHelp::GetNowTime();
}

void SDKManager::Update() {
    const core::DateTime now = core::TimeHelp::GetNowTime();
    // Only the span's minutes component counts: after a long gap at most one minute is added.
    const std::int64_t minutes = (core::Subtract(now, timeSign).ticks / core::kTicksPerMinute) % 60;
    // After 125 seconds without an update, minutes is 2 but one minute is added, and the mark
    // moves to now, dropping the other 65 seconds.
    if (minutes >= 1) {
        save::PlayerDataMgr::SetUserOnlineTime(1);
        timeSign = now;
    }
}

void SDKManager::ResetForTests() {
    eventAnalytics.reset();
    OnEvent = nullptr;
    ZoAdSdkMgr::Instance()->Shutdown();
    // Looks for an existing manager instead of calling Instance, and only when there is a world to
    // search.
    if (SDKManager* self = engine::World::Current() ? engine::FindObjectOfType<SDKManager>() : nullptr)
        self->RewardCompleteCallback = nullptr;
}

}  // namespace platform
