// The desktop stand-in for the store's game-center class: consent, login and the exit dialog, answered
// from a worker thread the way the store's SDK answers from its own threads.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace platform {

// What a login answer carries before the game parses it into a `ZoAccountInfo`.
struct GameCenterAccount {
    std::int64_t uid = 0;
    std::string sessionId;
    std::string nikename;
};

class LocalGameCenter {
public:
    static constexpr const char* kClassName = "com.zorbel.gamecenter.sdk.ZoCommplatform";

    enum class LoginMode {
        Succeed,  // code 0 with an account
        Fail,     // a non-zero code, no account
        Silent,   // no answer ever comes
        Absent,   // "getInstance" fails: the class is not on this device
    };

    struct Settings {
        LoginMode mode = LoginMode::Succeed;
        int failCode = 1;
        int answerDelayMs = 0;  // real time: a headless run passes seconds of game time in a moment
        int exitCode = 0;       // 0: the player confirmed the store's exit dialog, which then ends the app
        // Answers come from a worker thread, as the store's do. Headless runs answer on the calling thread
        // instead: a run at a high time scale would otherwise pass the login wait before the worker ran.
        bool answerOnWorker = true;
        GameCenterAccount account{10001, "local-session", "Player"};
    };

    // The settings every later getInstance uses (from the `--login` flag or a test).
    static void Configure(const Settings& settings);
    static Settings Current();
    // Parses "ok", "silent", "absent" or "fail" / "fail:CODE"; false on anything else.
    static bool ParseMode(const std::string& text, Settings& into);

    // The static "getInstance"; nothing when the class is absent.
    static std::shared_ptr<LocalGameCenter> getInstance();

    ~LocalGameCenter();

    void onUserAgreed(void* activity);
    // Answers on a worker thread: "finishLoginProcess"(code, account or nothing).
    void zoLogin(void* activity, std::function<void(int code, const GameCenterAccount* account)> listener);
    // Answers on a worker thread: "onExit"(code).
    void zoAppExit(void* activity, std::function<void(int code)> listener);

    bool agreed() const { return agreed_; }

private:
    explicit LocalGameCenter(Settings settings) : settings_(std::move(settings)) {}
    void answerLater(std::function<void()> answer);

    Settings settings_;
    bool agreed_ = false;
    std::mutex mutex_;
    std::vector<std::thread> workers_;
};

}  // namespace platform
