// The developer cheat panel: a view of the log and a row of buttons that change the player data directly.
// Only a developer start (the --debug-panel flag) creates it.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "engine/log/Log.h"

namespace engine {
class Button;
class InputField;
class Text;
class Transform;
}  // namespace engine

namespace platform {

// The engine's kinds of log message, as the hook colours them.
enum class LogType { Error, Assert, Warning, Log, Exception };

// The engine calls log hooks on the thread that logs: a hook reaches its owner through this guard, which
// the owner clears when it goes, so a late line from another thread never touches a freed object.
template <class Owner>
struct LogHookGuard {
    std::mutex mutex;
    Owner* owner = nullptr;

    // Adds the engine hook; returns its id.
    static int Attach(const std::shared_ptr<LogHookGuard>& guard, Owner* owner);
    static void Detach(const std::shared_ptr<LogHookGuard>& guard, int id);
};

class DebugTools : public core::Singleton<DebugTools> {
public:
    static constexpr std::size_t kLogCapacity = 5000;
    static constexpr std::string_view kSeparator = "&*#";
    static constexpr int kCheatCount = 22;
    // The cheats that act on a feature's panel (the black market's goods, the divination), by number;
    // each feature's entry is wired by the start-up, and a missing one does nothing.
    static inline std::map<int, std::function<void()>> FeatureCheats;

    DebugTools() = default;
    // A copy of the template starts with an empty log and finds its parts in Init.
    DebugTools(const DebugTools& other) : core::Singleton<DebugTools>(other) {}

    std::vector<engine::Button*> toolsBtnArray;
    engine::Text* logText = nullptr;
    engine::Text* lEventText = nullptr;
    engine::Transform* debugPanelTrans = nullptr;
    engine::InputField* TaskDebugTools = nullptr;
    bool isShowFPS = false;
    bool isShowDebugPanel = false;
    double time = 0;
    int index = 1;

    // Hooks the log, finds the panel's parts, connects the task jump and the cheats, hides the panel.
    void Init();
    void ShowDebugPanel();
    void HideDebugPanel();
    void ShowOrHidePanel();

    // The log hook: drops the oldest message while the log is over its size, then appends the new one.
    void Application_logMessageReceived(std::string_view message, std::string_view stackTrace, LogType type);
    void AppendLogValue(std::string_view text);
    std::string LogShown() const;
    std::string LogStored() const;

    // The cheat of that button (1 to 22, in panel order).
    void Cheat(int number);
    // The task jump: the field's text as the task number to put in progress.
    void OnTaskInput(const std::string& text);
    void unlockAllBuild();
    void AllUnLock();
    void ADEvent();
    void TestEvent();

    // The touch count or key chord that toggles the panel (four fingers; Ctrl+Shift+D on a desktop).
    static bool ToggleAsked();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void removeLastMagician();
    mutable std::mutex logMutex_;
    std::string mLogSBuilder;
    std::string mLogShowBuilder;
    int logHook_ = 0;
    std::shared_ptr<LogHookGuard<DebugTools>> hookGuard_ = std::make_shared<LogHookGuard<DebugTools>>();
};

template <class Owner>
int LogHookGuard<Owner>::Attach(const std::shared_ptr<LogHookGuard>& guard, Owner* owner) {
    {
        std::lock_guard lock(guard->mutex);
        guard->owner = owner;
    }
    return engine::log::AddHook([guard](engine::log::Level level, std::string_view text) {
        std::lock_guard lock(guard->mutex);
        if (guard->owner)
            guard->owner->Application_logMessageReceived(
                text, {}, level == engine::log::Level::Error ? LogType::Error : LogType::Log);
    });
}

template <class Owner>
void LogHookGuard<Owner>::Detach(const std::shared_ptr<LogHookGuard>& guard, int id) {
    if (id) engine::log::RemoveHook(id);
    std::lock_guard lock(guard->mutex);
    guard->owner = nullptr;
}

}  // namespace platform
