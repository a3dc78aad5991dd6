// The loading scene: canvas by screen shape, the start-up, and the bar with its login gate.
#include "composition/SceneLoadingMgr.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "composition/GameMgr.h"
#include "core/AB_ResFilePath.h"
#include "core/SceneLoadingFlag.h"
#include "engine/app/App.h"
#include "engine/assets/ContentLayout.h"
#include "engine/assets/Resources.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "platform/SDKManager.h"
#include "platform/ZoSDKMgr.h"
#include "ui/UICommonPopup.h"

namespace core {

// Runs the loading scene from its first frame to the hand-over to a chapter scene. Start calls
// LoadScene, which picks a canvas, builds the two persistent objects and sets m_startLoad only if
// no step reported an error. From then on Update counts down the login wait and lets StepBar move
// curLoadedValue towards 100. StepBar holds the bar until the login is in, and asks for the scene
// at the top. The flags in SceneLoadingFlag are cleared as their steps run, so a later pass
// through this scene skips those steps.
float LoadingBarStep(float value, float rate) {
    // The clamp keeps one step from passing 100 or moving backwards, whatever the rate.
    const float t = std::clamp(float(engine::Time::fixedDeltaTime()) * rate, 0.0f, 1.0f);
    // Frames of the target rate the frame's game time holds: a coarse headless step or a time scale counts
    // as many frames as it covers; a frame shorter than one counts as one, as the bar always did.
    const engine::App* app = engine::App::Current();
    // Without a running app, as when a test steps the bar alone, 45 frames a second is assumed.
    const double frames = engine::Time::deltaTime() * (app ? app->TargetFrameRate() : 45);
    // The small margin keeps a frame of exactly the target length on the plain step despite
    // rounding.
    if (frames <= 1.0001) return value + (100 - value) * t;
    // Closed form of repeating the plain step: with t = 0.02 and two frames from 0 it gives 100 -
    // 100 * 0.98^2 = 3.96, the same as stepping to 2 and then to 3.96.
    return 100 - (100 - value) * float(std::pow(1.0 - double(t), frames));
}

void SceneLoadingMgr::ReadFields(const engine::Value& fields) {
    m_useChinaName = fields["m_useChinaName"].AsBool(m_useChinaName);
}

void SceneLoadingMgr::Start() {
    curLoadedValue = 0;
    m_isGameInit = false;
    LoadScene();
}

void SceneLoadingMgr::LoadScene() {
    // The canvas comes first because a failure further down is written onto it.
    ShowCanvans();
    SceneLoadingFlag* flags = SceneLoadingFlag::Instance();
    std::optional<std::string> error;
    if (flags->LoadedUIRoot) {
        // Cleared before the attempt, so the step runs once even if it fails.
        flags->LoadedUIRoot = false;
        error = LoadUIRoot();
    }
    if (!error && flags->LoadedGameMgr) {
        flags->LoadedGameMgr = false;
        error = LoadGameMgr();
    }
    // Looked up after both load steps: it is either the manager just built or the one kept from an
    // earlier pass, when the flag was already down.
    GameMgr* game = GameMgr::Instance();
    if (!error && game && game->StartupError()) error = *game->StartupError();
    if (!error && !game) error = "no game manager: the start-up never ran";
    if (!error) {
        m_targetSceneName = game->GetTargetSceneName();
        // Checked before the bar starts, so a missing chapter ends in a message and not in a full
        // bar with nothing to load.
        if (!SceneExists(m_targetSceneName))
            error = "the chapter scene \"" + m_targetSceneName + "\" is missing from the bundles";
    }
    if (error) {
        // The bar never starts after a failed start-up: the player sees what failed instead.
        engine::log::Error("start-up failed: {}", *error);
        showStartupError(*error);
        // Headless ends at once; a window stays to show the message and exits 1 once it is closed.
        if (engine::App* app = engine::App::Current(); app && app->Headless())
            app->Quit(1);
        else if (app)
            app->SetExitCode(1);
        // m_isGameInit and m_startLoad are not set on this path, and StepBar needs both before it
        // loads a scene.
        return;
    }
    if (sceneLoadingParm) sceneLoadingParm->ShowSkeletonObj();
    m_isGameInit = true;
    m_startLoad = true;
    curLoadedValue = 0;
    engine::log::Info("loading: the bar runs towards {}", m_targetSceneName);
}

// Finds the bar and the hint by object name below the chosen canvas. With no canvas or no hint
// text the error is still in the log.
void SceneLoadingMgr::showStartupError(const std::string& error) {
    if (!sceneLoadingParm) return;
    // The bar will not move: its place holds the message instead.
    if (engine::Transform* bar = sceneLoadingParm->transform().FindDeep("BarBack"))
        bar->gameObject().SetActive(false);
    engine::Transform* hint = sceneLoadingParm->transform().FindDeep("Hint");
    engine::Text* text = hint ? hint->gameObject().GetComponent<engine::Text>() : nullptr;
    if (!text) return;
    text->SetText("The game could not start:\n" + error);
    text->color = engine::Color::Hex(0xff8a7a);
    text->wrap = true;
    if (auto* rect = hint->gameObject().GetComponent<engine::RectTransform>()) {
        // Room for several wrapped lines, since the message carries paths and scene names.
        rect->sizeDelta = {640, 300};
        rect->SetAnchoredPosition({0, 260});
    }
}

void SceneLoadingMgr::ShowCanvans() {
    engine::Transform* high = transform().Find("LoadingCanvas_HighScreen");
    engine::Transform* normal = transform().Find("LoadingCanvas_Normal");
    iponeXCanvanObj = high ? &high->gameObject() : nullptr;
    normalCanvanObj = normal ? &normal->gameObject() : nullptr;
    glm::vec2 screen = engine::ScreenSize();
    // A zero width gives ratio 0 and so the normal canvas. 1080 x 2340 gives 2.17, above
    // kTallRatio, and takes the tall one; 1080 x 1920 gives 1.78 and takes the normal one.
    float ratio = screen.x > 0 ? float(screen.y) / float(screen.x) : 0.0f;
    bool tall = ratio > kTallRatio;
    engine::GameObject* chosen = tall ? iponeXCanvanObj : normalCanvanObj;
    engine::GameObject* other = tall ? normalCanvanObj : iponeXCanvanObj;
    if (chosen) chosen->SetActive(true);
    if (other) other->SetActive(false);
    // The particle's full travel belongs to the canvas, so it is chosen together with it.
    distance = tall ? kTallDistance : kNormalDistance;
    sceneLoadingParm = chosen ? chosen->GetComponent<SceneLoadingParm>() : nullptr;
    // Without a canvas the bar still counts and loads the scene; the drawing steps test this
    // pointer.
    if (!sceneLoadingParm) return;
    sceneLoadingParm->Bind();
    if (sceneLoadingParm->AndriodNameObj) sceneLoadingParm->AndriodNameObj->SetActive(!m_useChinaName);
    if (sceneLoadingParm->ChinaNameObj) sceneLoadingParm->ChinaNameObj->SetActive(m_useChinaName);
    if (sceneLoadingParm->IosNameObj) sceneLoadingParm->IosNameObj->SetActive(false);
    if (engine::Image* fill = sceneLoadingParm->LoadFillImage.get()) fill->fillAmount = 0;
}

bool SceneLoadingMgr::SceneExists(const std::string& sceneName) {
    // Each scene is a bundle of its own, named in lower case.
    std::error_code ec;
    // The error_code overload answers false for an unreadable path instead of throwing.
    return std::filesystem::is_regular_file(
        AB_ResFilePath::GetAssetBundleDirPath() + engine::assets::ToLower(sceneName), ec);
}

std::optional<std::string> SceneLoadingMgr::LoadUIRoot() {
    engine::GameObject* root = engine::assets::Resources::Instantiate("UIRoot");
    if (!root)
        return "the built-in resource \"UIRoot\" is missing from " + engine::assets::Resources::Folder();
    root->SetName("UIRoot");
    // Kept across scene loads, which is why its flag lets it be built only once.
    engine::DontDestroyOnLoad(root);
    return std::nullopt;
}

std::optional<std::string> SceneLoadingMgr::LoadGameMgr() {
    engine::GameObject* manager = engine::assets::Resources::Instantiate("Manager");
    if (!manager)
        return "the built-in resource \"Manager\" is missing from " + engine::assets::Resources::Folder();
    manager->SetName("Manager");
    engine::DontDestroyOnLoad(manager);
    GameMgr* game = manager->GetComponent<GameMgr>();
    if (!game) game = manager->AddComponent<GameMgr>();
    // Registered before Init, so code that runs during Init can already reach the manager through
    // Instance().
    GameMgr::SetInstance(game);
    game->Init();
    // A failure inside Init is not returned here; LoadScene reads it from StartupError() right
    // afterwards.
    return std::nullopt;
}

// Restarts the bar towards another scene. It leaves m_isGameInit alone, so the load still depends
// on an earlier successful LoadScene.
void SceneLoadingMgr::StartLoad(const std::string& targetSceneName) {
    m_targetSceneName = targetSceneName;
    curLoadedValue = 0;
    m_startLoad = true;
}

void SceneLoadingMgr::SetParticPos(float fill) {
    // fill runs from 0 to 1: half a bar on the tall canvas puts the particle at 462.541.
    particPos.x = distance * fill;
    if (sceneLoadingParm && sceneLoadingParm->ParticTrans)
        sceneLoadingParm->ParticTrans->SetLocalPosition(particPos);
}

void SceneLoadingMgr::QuenSDKOnAwake() {
    platform::ZoSDKMgr::Login();
    loginWaitToken_ = platform::ZoSDKMgr::CancellationToken().Token();
    loginWaitLeft_ = kLoginWaitSeconds;
}

void SceneLoadingMgr::stepLoginWait() {
    // A negative value means that no wait is running.
    if (loginWaitLeft_ < 0) return;
    // Tested before the countdown, so an answer that arrives in the last frame still prevents the
    // popup.
    if (loginWaitToken_.IsCancelled()) {
        loginWaitLeft_ = -1;
        engine::log::Info("取消令牌中断等待！{}", "The operation was canceled.");
        return;
    }
    loginWaitLeft_ -= float(engine::Time::deltaTime());
    if (loginWaitLeft_ <= 0) {
        loginWaitLeft_ = -1;
        ui::UICommonPopup::Show("登录失败!");
    }
}

void SceneLoadingMgr::Update() {
    // Runs before the bar, so a wait started by StepBar loses its first time in the next frame.
    // The popup does not release the bar; only HasLogin does.
    stepLoginWait();
    StepBar();
}

void SceneLoadingMgr::StepBar() {
    if (!m_startLoad) return;
    float v = curLoadedValue;
    // The phase is chosen once per frame, from the value before the step.
    if (v < 30) {
        rate = 0.5f;
        SceneLoadingFlag* flags = SceneLoadingFlag::Instance();
        if (flags->IsQuenFirstInit) {
            flags->IsQuenFirstInit = false;
            QuenSDKOnAwake();
        }
    } else if (v < 90) {
        // The bar stands still here, value and picture unchanged, until the login is in.
        if (!platform::ZoSDKMgr::HasLogin) return;
        rate = 1;
    } else {
        rate = 2;
    }
    v = LoadingBarStep(v, rate);
    curLoadedValue = v;
    // Each step closes only a share of what is left, so the value creeps up to 100 without a clear
    // arrival; from 99.99 it counts as full.
    if (v >= 99.99f && m_isGameInit) {
        curLoadedValue = v = 100;
        // The load is done at the end of this frame, so the bar still shows 100 % first.
        if (engine::World* world = engine::World::Current()) world->scenes().LoadScene(m_targetSceneName);
        SceneLoadingFlag* flags = SceneLoadingFlag::Instance();
        if (flags->IsSDKMgrFirstInit) {
            flags->IsSDKMgrFirstInit = false;
            platform::SDKManager::Init();
        }
        // Stops further steps, so the scene is requested once.
        m_startLoad = false;
    }
    if (sceneLoadingParm)
        if (engine::Image* fill = sceneLoadingParm->LoadFillImage.get()) fill->fillAmount = v / 100;
    SetParticPos(v / 100);
}

}  // namespace core
