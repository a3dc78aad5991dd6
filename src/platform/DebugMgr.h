// The developer log viewer with its three test buttons, and the test components that drive the store
// and advert services directly. Only a developer start (the --debug-panel flag) makes them.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Singleton.h"
#include "engine/time/Cancel.h"
#include "engine/time/Routine.h"
#include "platform/DebugTools.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace platform {

class DebugMgr : public core::Singleton<DebugMgr> {
public:
    // The viewer keeps this many lines; older ones go.
    static constexpr std::size_t kMaxLines = 400;

    struct Style {
        int fontSize = 0;
        bool richText = false;
        bool centred = false;
    };
    Style logGuiStyle, buttonGuiStyle;
    bool isShowDebugBtn = false;
    bool isShowFPS = false;
    bool m_isPause = false;
    // Label and action, in registration order.
    std::vector<std::pair<std::string, std::function<void()>>> BtnEvenDic;
    double time = -3;
    float m_scroll = 0;
    float width = 0, hight = 0;

    void Init();
    void CreateGUIStyle();
    void RegistEven();
    void Application_logMessageReceived(std::string_view message, std::string_view stackTrace, LogType type);
    std::vector<std::string> Lines() const;

    // Three fingers; Ctrl+Shift+L on a desktop.
    static bool ToggleAsked();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The viewer drawn with the interface widgets: a log text and the buttons under it.
    void buildView();
    void showView();
    mutable std::mutex mutex_;
    std::deque<std::string> m_logs;
    bool dirty_ = false;
    int logHook_ = 0;
    std::shared_ptr<LogHookGuard<DebugMgr>> hookGuard_ = std::make_shared<LogHookGuard<DebugMgr>>();
    engine::Transform* view_ = nullptr;
    engine::Text* logView_ = nullptr;
};

// The store and advert services, one call per operation.
class Test : public engine::Component {
public:
    engine::CancelSource ctx;  // nothing uses it

    void Init();
    void Privacy();
    void Login();
    void Exit();
    void InitReward();
    void LoadRewar();
    void ShowReward();
    engine::Routine TestAsync(engine::CancelSource* source);

protected:
    void Start() override;

private:
    engine::Routine loadTextAssets();
};

class MyTest {
public:
    virtual ~MyTest() = default;
    virtual void AA() = 0;
};

class TestUpdate : public engine::Component, public MyTest {
public:
    void AA() override;
};

class UpdateMgr : public engine::Component, public MyTest {
public:
    std::unique_ptr<MyTest> myTest;
    void AA() override {}
    void Update_FullFire() {}
    void Update_HalfSecond() {}
    void Update_OneSecond() {}
    void Update_TwoSecond() {}

protected:
    void Start() override;
    void Update() override;
};

class Await : public engine::Component {
public:
    void ExecuteAsync();

protected:
    void Start() override { ExecuteAsync(); }

private:
    engine::Routine executeAsync();
};

// The built-in text assets, read off the main thread: the text, or nothing when missing.
std::optional<std::string> ReadBuiltInText(const std::string& name);

}  // namespace platform
