// The developer log viewer, and the test components of the store and advert services.
#include "platform/DebugMgr.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>

#include "core/MainThreadUtil.h"
#include "engine/assets/Resources.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiFactory.h"
#include "platform/ZoAdSdkMgr.h"
#include "platform/ZoSDKMgr.h"
#include "save/PlayerDataMgr.h"

namespace platform {

// Collects coloured log lines on whichever thread logs and shows them in a view built the first
// time it is opened. Application_logMessageReceived fills a locked queue and raises dirty_; Update
// polls the toggle, and showView then rewrites the text only if that flag was up. Init must run
// before the view opens, since buildView reads the styles and the button list it fills. The
// components after the viewer forward to the store and advert services or wait in a routine for
// background work.
void DebugMgr::Awake() {
    engine::DontDestroyOnLoad(&gameObject());
    const glm::vec2 screen = engine::ScreenSize();
    width = 0.8f * screen.x;
    hight = 0.5f * screen.y;
}

void DebugMgr::Init() {
    CreateGUIStyle();
    RegistEven();
    logHook_ = LogHookGuard<DebugMgr>::Attach(hookGuard_, this);
}

// Detach takes the guard's mutex, so it waits for a line being delivered and no later one reaches
// this object. The zeroed id makes a second Detach skip RemoveHook.
void DebugMgr::OnDestroy() {
    LogHookGuard<DebugMgr>::Detach(hookGuard_, logHook_);
    logHook_ = 0;
}

void DebugMgr::CreateGUIStyle() {
    logGuiStyle = {20, true, false};
    buttonGuiStyle = {25, false, true};
}

void DebugMgr::RegistEven() {
    BtnEvenDic.emplace_back("增加金币", [] {
        save::PlayerDataMgr::SetGold(save::PlayerDataMgr::GetGold() * 10);
        engine::log::Info("AddMoney");
    });
    BtnEvenDic.emplace_back("增加钻石", [] {
        save::PlayerDataMgr::SetMagicStone(1000);
        // The engine's log has no warning level: the warning goes out as information.
        engine::log::Info("Test2");
    });
    BtnEvenDic.emplace_back("Test3", [] { engine::log::Error("Test3"); });
}

// Runs on the logging thread with the hook guard's mutex held, so nothing here may log: the same
// hook would lock that mutex again.
void DebugMgr::Application_logMessageReceived(std::string_view message, std::string_view, LogType type) {
    const char* colour = type == LogType::Warning ? "<color=yellow>"
                         : type == LogType::Log   ? "<color=black>"
                                                  : "<color=red>";
    std::lock_guard lock(mutex_);
    m_logs.push_back(std::string(colour) + std::string(message) + "</color>");
    while (m_logs.size() > kMaxLines) m_logs.pop_front();
    dirty_ = true;
}

// Returns a copy made under the lock, so the caller can walk it while other threads go on logging.
std::vector<std::string> DebugMgr::Lines() const {
    std::lock_guard lock(mutex_);
    return {m_logs.begin(), m_logs.end()};
}

bool DebugMgr::ToggleAsked() {
    const engine::Input& input = engine::Input::Get();
    if (input.TouchCount() >= 3) return true;
    for (const auto& k : input.KeysPressed())
        if (k.ctrl && k.shift && (k.name == "L" || k.name == "l")) return true;
    return false;
}

void DebugMgr::Update() {
    const double now = engine::Time::time();
    // time starts at -3, so the toggle answers just after the start: at 0.5 the gap is already
    // 3.5. After a flip, a gesture that is still held does nothing until the gap is above 3 again.
    if (ToggleAsked() && now - time > 3) {
        isShowDebugBtn = !isShowDebugBtn;
        time = now;
    }
    showView();
}

void DebugMgr::buildView() {
    engine::Canvas* canvas = engine::ui::CreateCanvas("DebugMgrView", 0, 110);
    if (!canvas) return;
    view_ = &canvas->transform();
    // Hung under this object, so the view survives scene loads with it.
    view_->SetParent(&transform(), false);
    auto* card = engine::ui::CreatePanel("Log", view_, {0.5f, 1}, {0, -40 - 320}, {576, 640},
                                         engine::Color::Hex(0xfdf5e2, 0.9f), 12, 2);
    logView_ = engine::ui::CreateText("LogText", &card->transform(), "", float(logGuiStyle.fontSize),
                                      engine::ui::kInk, engine::TextAnchor::LowerLeft, {556, 620});
    if (logView_) logView_->richText = logGuiStyle.richText;
    // Buttons 200 wide at a step of 210 leave gaps of 10: the three entries land at -210, 0 and
    // 210.
    float x = -210;
    for (auto& [label, action] : BtnEvenDic) {
        auto* b = engine::ui::CreateButton(label, view_, {0.5f, 0.5f}, {x, -40}, {200, 60}, label);
        if (b) b->onClick.AddListener(action);
        x += 210;
    }
}

void DebugMgr::showView() {
    if (!isShowDebugBtn) {
        if (view_) view_->gameObject().SetActive(false);
        return;
    }
    // A failed canvas leaves view_ null, so the build is tried again on the next frame while the
    // viewer is switched on.
    if (!view_) buildView();
    if (!view_) return;
    view_->gameObject().SetActive(true);
    bool dirty;
    {
        // The flag is cleared before the lines are copied, so a line arriving in between raises it
        // again and is drawn next frame. The lock must end before Lines, which takes the same
        // non-recursive mutex.
        std::lock_guard lock(mutex_);
        dirty = std::exchange(dirty_, false);
    }
    if (dirty && logView_) {
        std::string text;
        for (const std::string& line : Lines()) text += line + "\n";
        logView_->SetText(std::move(text));
    }
}

void Test::Init() {
    ZoSDKMgr::Init();
}
void Test::Privacy() {
    ZoSDKMgr::Privacy();
}
void Test::Login() {
    ZoSDKMgr::Login();
}
void Test::Exit() {
    ZoSDKMgr::Exit();
}
void Test::InitReward() {
    // The bridge answers through the dispatcher, which must exist before its first call.
    core::MainThreadUtil::Instance()->Sign();
    ZoAdSdkMgr::Instance()->Init();
}
void Test::LoadRewar() {
    ZoAdSdkMgr::Instance()->LoadRewardVideo();
}
void Test::ShowReward() {
    ZoAdSdkMgr::Instance()->ShowRewardVideo();
}

engine::Routine Test::TestAsync(engine::CancelSource*) {
    co_await engine::WaitForSeconds(5);
    engine::log::Info("等待了十秒输出");
}

void Test::Start() {
    StartCoroutine(loadTextAssets());
}

// Tries name.txt before name.json. An empty file gives an empty string; a name with neither file
// gives nullopt.
std::optional<std::string> ReadBuiltInText(const std::string& name) {
    for (const char* ext : {".txt", ".json"}) {
        const std::filesystem::path path =
            std::filesystem::path(engine::assets::Resources::Folder()) / (name + ext);
        std::ifstream in(path, std::ios::binary);
        if (!in) continue;
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    return std::nullopt;
}

engine::Routine Test::loadTextAssets() {
    // Each load runs off the main thread; the routine ends with this component, which cancels the wait.
    struct Load {
        std::atomic<bool> done{false};
        std::optional<std::string> text;
    };
    for (const char* name : {"bar", "baz"}) {
        // Shared by the routine and the task, so a task still reading when the routine is
        // destroyed writes into live memory.
        auto load = std::make_shared<Load>();
        core::MainThreadUtil::RunAsync([load, n = std::string(name)] {
            load->text = ReadBuiltInText(n);
            // Set after the text, so whoever sees done as true also sees the finished text.
            load->done = true;
        });
        const bool reportProgress = std::string_view(name) == "baz";
        while (!load->done) {
            if (reportProgress) engine::log::Info("{}", 0.0f);
            co_await engine::NextFrame();
        }
        if (reportProgress) engine::log::Info("{}", 1.0f);
    }
}

void TestUpdate::AA() {
    engine::log::Info("1");
}

void UpdateMgr::Start() {
    // A plain object that belongs to no scene object.
    myTest = std::make_unique<UpdateMgr>();
}

void UpdateMgr::Update() {
    if (myTest) myTest->AA();
}

void Await::ExecuteAsync() {
    StartCoroutine(executeAsync());
}

engine::Routine Await::executeAsync() {
    // The task owns a share of the flag because its two-second sleep can outlast this component
    // and the routine.
    auto done = std::make_shared<std::atomic<bool>>(false);
    core::MainThreadUtil::RunAsync([done] {
        std::this_thread::sleep_for(std::chrono::milliseconds(2000));
        engine::log::Info("Async Executed");
        *done = true;
    });
    // Back on the main thread once the task has finished; the wait ends with this component. The wait is a
    // named local: g++ 12 destroys a co_await temporary that owns a std::function twice when the routine
    // is destroyed while suspended.
    engine::WaitUntil finished([done] { return done->load(); });
    co_await finished;
    engine::log::Info("End");
}

}  // namespace platform
