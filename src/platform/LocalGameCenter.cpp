// Local game-center answers: a short wait on a worker thread, then the configured outcome.
#include "platform/LocalGameCenter.h"

#include <charconv>
#include <chrono>

#include "core/MainThreadUtil.h"
#include "engine/app/App.h"

namespace platform {
namespace {
// Answers login and exit requests with outcomes taken from shared settings. getInstance copies
// those settings into a new object, so a later Configure reaches only later instances. Both
// requests hand their callback to answerLater, which runs it at once or on a worker that the
// destructor joins.
std::mutex g_settingsMutex;
LocalGameCenter::Settings g_settings;
}  // namespace

void LocalGameCenter::Configure(const Settings& settings) {
    std::lock_guard lock(g_settingsMutex);
    g_settings = settings;
}

LocalGameCenter::Settings LocalGameCenter::Current() {
    std::lock_guard lock(g_settingsMutex);
    return g_settings;
}

bool LocalGameCenter::ParseMode(const std::string& text, Settings& into) {
    if (text == "ok") {
        into.mode = LoginMode::Succeed;
    } else if (text == "silent") {
        into.mode = LoginMode::Silent;
    } else if (text == "absent") {
        into.mode = LoginMode::Absent;
    } else if (text == "fail") {
        into.mode = LoginMode::Fail;
    } else if (text.rfind("fail:", 0) == 0) {
        int code = 0;
        const char* begin = text.data() + 5;
        const char* end = text.data() + text.size();
        // The code must fill the rest of the text and not be 0, which stands for success.
        // "fail:12" gives 12; "fail:", "fail:12x" and "fail:0" are refused and leave the settings
        // unchanged.
        auto [ptr, ec] = std::from_chars(begin, end, code);
        if (ec != std::errc() || ptr != end || code == 0) return false;
        into.mode = LoginMode::Fail;
        into.failCode = code;
    } else {
        return false;
    }
    return true;
}

std::shared_ptr<LocalGameCenter> LocalGameCenter::getInstance() {
    Settings settings = Current();
    if (settings.mode == LoginMode::Absent) return nullptr;
    return std::shared_ptr<LocalGameCenter>(new LocalGameCenter(settings));
}

LocalGameCenter::~LocalGameCenter() {
    std::vector<std::thread> workers;
    {
        std::lock_guard lock(mutex_);
        // The threads are moved out under the lock and joined after it is released.
        workers.swap(workers_);
    }
    for (auto& w : workers)
        if (w.joinable()) w.join();
}

void LocalGameCenter::onUserAgreed(void*) {
    agreed_ = true;
}

void LocalGameCenter::answerLater(std::function<void()> answer) {
    // Answering on the calling thread skips the delay, and the callback has run before the request
    // returns.
    if (!settings_.answerOnWorker) {
        answer();
        return;
    }
    int delay = settings_.answerDelayMs;
    std::lock_guard lock(mutex_);
    workers_.emplace_back([delay, answer = std::move(answer)] {
        std::this_thread::sleep_for(std::chrono::milliseconds(delay));
        answer();
    });
}

void LocalGameCenter::zoLogin(void*, std::function<void(int, const GameCenterAccount*)> listener) {
    if (settings_.mode == LoginMode::Silent || !listener) return;
    bool ok = settings_.mode == LoginMode::Succeed;
    int code = ok ? 0 : settings_.failCode;
    GameCenterAccount account = settings_.account;
    // The account is captured by value; the listener gets a pointer to that copy, valid only
    // during the call.
    answerLater(
        [listener = std::move(listener), ok, code, account] { listener(code, ok ? &account : nullptr); });
}

void LocalGameCenter::zoAppExit(void*, std::function<void(int)> listener) {
    if (!listener) return;
    int code = settings_.exitCode;
    answerLater([listener = std::move(listener), code] {
        listener(code);
        // The store's dialog closes the app itself once the player confirms.
        if (code == 0)
            core::MainThreadUtil::QueueOnMainThread([] {
                if (engine::App* app = engine::App::Current()) app->Quit(0);
            });
    });
}

}  // namespace platform
