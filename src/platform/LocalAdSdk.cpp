// Local advert answers: a short wait on a worker thread, then the configured outcome.
#include "platform/LocalAdSdk.h"

#include <chrono>
#include <stdexcept>

namespace platform {
namespace {
// Plays the part of an advert SDK with outcomes chosen by settings. Configure stores the settings
// under a lock, GetInstance copies them into a new object, and each request builds an answer that
// answerLater runs at once or on a worker. The object's own mutex guards its workers, app id and
// playing state, and is never held while a listener is called.
std::mutex g_settingsMutex;
LocalAdSdk::Settings g_settings;
}  // namespace

void LocalAdSdk::Configure(const Settings& settings) {
    std::lock_guard lock(g_settingsMutex);
    g_settings = settings;
}

LocalAdSdk::Settings LocalAdSdk::Current() {
    std::lock_guard lock(g_settingsMutex);
    return g_settings;
}

// Changes only the mode, and leaves the settings untouched when the text is unknown.
bool LocalAdSdk::ParseMode(const std::string& text, Settings& into) {
    if (text == "ok")
        into.mode = Mode::Ok;
    else if (text == "nofill")
        into.mode = Mode::NoFill;
    else if (text == "error")
        into.mode = Mode::LoadError;
    else if (text == "playback-error")
        into.mode = Mode::PlaybackError;
    else
        return false;
    return true;
}

std::shared_ptr<LocalAdSdk> LocalAdSdk::GetInstance() {
    Settings settings = Current();
    if (settings.mode == Mode::Absent)
        throw std::runtime_error(std::string("ClassNotFoundException: ") + kClassName);
    if (settings.mode == Mode::NoInstance) return nullptr;
    // The constructor is private, so make_shared could not reach it. Later Configure calls do not
    // affect this object.
    return std::shared_ptr<LocalAdSdk>(new LocalAdSdk(settings));
}

LocalAdSdk::~LocalAdSdk() {
    // A showing answer uses this object, and destroying a joinable std::thread ends the program,
    // so all workers finish first.
    Join();
}

// Joining happens outside the lock because a showing answer takes the same mutex. The loop repeats
// because a listener may start another request while its worker is being joined.
void LocalAdSdk::Join() {
    for (;;) {
        std::vector<std::thread> workers;
        {
            std::lock_guard lock(mutex_);
            workers.swap(workers_);
        }
        if (workers.empty()) return;
        for (auto& w : workers)
            if (w.joinable()) w.join();
    }
}

std::string LocalAdSdk::appId() const {
    std::lock_guard lock(mutex_);
    return appId_;
}

int LocalAdSdk::showCount() const {
    std::lock_guard lock(mutex_);
    return shows_;
}

void LocalAdSdk::answerLater(std::function<void()> answer) {
    if (!settings_.answerOnWorker) {
        answer();
        return;
    }
    std::lock_guard lock(mutex_);
    workers_.emplace_back(std::move(answer));
}

void LocalAdSdk::Init(void*, const std::string& appId, bool,
                      std::shared_ptr<IMediationConfigInitListenerJava> listener) {
    {
        std::lock_guard lock(mutex_);
        appId_ = appId;
    }
    if (!listener) return;
    const Settings s = settings_;
    answerLater([s, listener] {
        std::this_thread::sleep_for(std::chrono::milliseconds(s.answerDelayMs));
        if (s.mode == Mode::InitFail)
            listener->onFailed(s.initFailCode);
        else
            listener->onSuccess();
    });
}

void LocalAdSdk::InitRewardVideo() {}

void LocalAdSdk::RequestRewardVideo(std::shared_ptr<IZoRewardLoadListenerJava> listener) {
    if (!listener) return;
    const Settings s = settings_;
    answerLater([s, listener] {
        std::this_thread::sleep_for(std::chrono::milliseconds(s.answerDelayMs));
        if (s.mode == Mode::NoFill)
            listener->onRewardVideoNoFill(nullptr);
        else if (s.mode == Mode::LoadError)
            listener->onRewardVideoAdLoadError(&s.loadError);
        else
            listener->onRewardVideoAdLoaded(nullptr);
    });
}

void LocalAdSdk::ShwoRewardVideo(std::shared_ptr<IZoRewardVideoListenerJava> listener) {
    if (!listener) return;
    {
        std::lock_guard lock(mutex_);
        // A refused show gets no callback and is not counted.
        if (playing_) return;
        playing_ = true;
        ++shows_;
    }
    const Settings s = settings_;
    answerLater([this, s, listener] {
        // With a delay of 150 ms, the video is shown at about 150, completes or is skipped at 300
        // and closes at 450; a playback error comes at 300 with no close after it.
        auto wait = [&] { std::this_thread::sleep_for(std::chrono::milliseconds(s.answerDelayMs)); };
        wait();
        listener->onAdShown(nullptr);
        if (s.mode == Mode::PlaybackError) {
            wait();
            {
                std::lock_guard lock(mutex_);
                playing_ = false;
            }
            listener->onAdError(nullptr, nullptr);
            return;
        }
        wait();
        if (s.mode == Mode::Skip) {
            listener->onAdVideoSkipped(nullptr);
        } else {
            listener->onAdVideoComplete(nullptr);
            listener->onAdReward(nullptr, nullptr);
        }
        wait();
        {
            // Cleared before the last callback, so the listener can start the next show from
            // inside it.
            std::lock_guard lock(mutex_);
            playing_ = false;
        }
        listener->onAdClosed(nullptr);
    });
}

}  // namespace platform
