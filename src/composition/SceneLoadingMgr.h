// The loading scene's controller: picks the canvas, runs the one-time start-up, and drives the bar that
// waits for the store login before it loads the saved chapter's scene.
#pragma once

#include <optional>
#include <string>

#include "core/SceneLoadingParm.h"
#include "core/Singleton.h"
#include "engine/time/Cancel.h"

namespace core {

// The loading bars' fill after one frame: each frame closes `rate` x the fixed step of what is left. A frame
// holding more game time than one frame of the target rate (a coarse headless step, a time scale) counts as
// that many frames, so a run at a high time scale is past the bar in a frame or two instead of hundreds.
float LoadingBarStep(float value, float rate);

class SceneLoadingMgr : public Singleton<SceneLoadingMgr> {
public:
    static constexpr float kTallRatio = 2.1f;
    static constexpr float kTallDistance = 925.082f;
    static constexpr float kNormalDistance = 633.0f;
    static constexpr float kLoginWaitSeconds = 5.0f;

    float curLoadedValue = 0;
    SceneLoadingParm* sceneLoadingParm = nullptr;
    bool m_isGameInit = false;
    bool m_startLoad = false;
    std::string m_targetSceneName;
    bool m_useChinaName = false;
    engine::GameObject* iponeXCanvanObj = nullptr;
    engine::GameObject* normalCanvanObj = nullptr;
    float distance = 0;
    float rate = 0;
    glm::vec3 particPos{0, 0, 0};

    void LoadScene();
    void ShowCanvans();
    // Each says what is missing when it cannot build its object.
    std::optional<std::string> LoadUIRoot();
    std::optional<std::string> LoadGameMgr();
    // Whether the bundles hold the scene (a chapter scene is checked before the bar runs towards it).
    static bool SceneExists(const std::string& sceneName);
    void StartLoad(const std::string& targetSceneName);
    void SetParticPos(float fill);
    // Starts the store login and the 5-second wait that a successful answer cancels.
    void QuenSDKOnAwake();

    // One frame of the bar (public so tests can step it without a running world).
    void StepBar();
    // The login wait is running (the popup comes when it runs out).
    bool LoginWaitRunning() const { return loginWaitLeft_ >= 0; }

    void ReadFields(const engine::Value& fields) override;

protected:
    void Start() override;
    void Update() override;

private:
    void stepLoginWait();
    // Puts the failed start-up step's message on the loading canvas in place of its hint.
    void showStartupError(const std::string& error);
    float loginWaitLeft_ = -1;
    engine::CancelToken loginWaitToken_;
};

}  // namespace core
