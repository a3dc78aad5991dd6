// The game manager on the built-in "Manager" object: the one-time start-up of every manager, in order, and
// the play-time counter of the store-review record.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/AssetMgr.h"
#include "core/Singleton.h"

namespace core {

class GameMgr : public Singleton<GameMgr> {
public:
    AssetLoadMode LoadMode = AssetLoadMode::AssetBundleMode;
    bool m_startCountPlayerGameTime = false;
    float m_curTime = 0;

    // Where saves and preferences live; set by the executable before the start-up runs.
    static inline std::string persistentDataPath;
    // A language code ("CN", "EN", "Thai" ...) from the command line; it replaces the save's setting.
    static inline std::string languageOverride;
    // The setting (1 to 15) whose language has this code; 0 when none has.
    static int LanguageSettingOfCode(const std::string& code);
    // Set from the command line: > 0 makes that chapter the save's current one at start-up (EnterChapter).
    static inline int chapterOverride = 0;
    // Set by the executable when the start-up must not run (another copy holds the data folder): the
    // start-up stops at once with this message, before it reads or writes anything.
    static inline std::optional<std::string> startupRefusal;
    // Set by a developer start: the cheat panel and log viewer load after the start-up.
    static inline bool loadDebugPanel = false;
    // The developer tools from their built-in template; no flow of the game calls it.
    void LoadDebugPanel();

    void Init();
    void InitEnvironment();
    void InitGame();
    void AddReviewData();
    std::string GetTargetSceneName() const;

    // The start-up step that failed, with what it said; the loading bar never starts after one.
    const std::optional<std::string>& StartupError() const { return startupError_; }

    // Runs on every scene load, first of all subscribers: the chapter scene's set-up.
    void SceneManager_sceneLoaded(const std::string& sceneName);
    // The campus set-up of a chapter scene, in its fixed order.
    void StartGame();
    // The chapter change: saves, then passes through "JumpScene" to the chapter's scene.
    void LoadJumpScene(int chapterID);
    // Adds the chapter's records when the save does not hold it yet, and makes it current.
    void AddNewChapter(int chapterID);
    // Makes a chapter the save's current one as the chapter map's jump does, adding its records when the
    // save has none; the loading bar then opens its scene.
    void EnterChapter(int chapterID);
    // Back to "Loading" after a language change: rebuilds the interface root only.
    void ReloadGame();
    // The classroom count the map pieces of a chapter open for; none for an unknown chapter.
    static std::optional<int> MapPieceClassRoomCount(int chapter);

    // Registers the start-up's component types ("GameMgr", "SceneLoadingMgr", "SceneLoadingParm").
    static void RegisterComponents();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool fail(const std::string& step, const std::string& message);
    std::optional<std::string> startupError_;
    int sceneLoadedSubscription_ = 0;
};

}  // namespace core
