// The save manager: the timed main and backup saves, the online-time analytics, saving when the app
// loses focus, the offline-revenue trigger, and the chapter scene's hand-over to the tutorial or the game.
#pragma once

#include <functional>
#include <string>

#include "core/Singleton.h"

namespace core {

class SaveMgr : public Singleton<SaveMgr> {
public:
    static constexpr double kFirstSaveDelay = 60;
    static constexpr double kSaveRate = 300;
    static constexpr double kBackUpRate = 305;
    static constexpr double kOfflinePanelDelay = 0.2;

    // True until the first chapter scene of the process has loaded.
    bool m_isLoadingScene = true;

    // Makes sure the manager exists (callers reach it through Instance()).
    void Init() {}
    void SaveGameData();
    void SaveBackUpGameData();
    static bool CanSaveGameData();
    void OnlineGameTimeRend();
    void ShowOfflinePanel();
    void OpenOfflineUI();
    void OnHandleOffLineTime() { ShowOfflinePanel(); }
    // Called by the game manager after the campus set-up of a chapter scene.
    void SceneManager_sceneLoaded(const std::string& sceneName);
    // The focus change: saving on loss, the offline check on return.
    void HandleFocus(bool focus);
    int GetPlayerOfflineSceonds();

    // What the rest of the game does around the saves; the start-up wires them, and each may stay empty.
    static inline std::function<void()> OnStart;  // with the timers
    // The focus came back: after the offline check, with whether a chapter scene is up.
    static inline std::function<void(bool chapterSceneUp)> OnFocusBack;
    // A focus change once the chapter's opening is done, after the saving.
    static inline std::function<void(bool focus)> OnFocusChange;
    // The cover over the screen while the offline panel is on its way, and that panel's opening.
    static inline std::function<void()> CoverScreen;
    static inline std::function<void()> OpenOfflineRevenue;
    // A chapter scene has loaded (after the manager's own reset).
    static inline std::function<void(const std::string& sceneName)> OnChapterScene;

    // Panels call these after upgrades, unlocks and builds; the change reaches the disk with the next
    // timed save.
    void SaveAbsolutelyRightGameData() {}
    void UIPanelUpgradeSave() {}
    void ButtonClickSaveData() {}
    void SaveGameDataInTime() {}

protected:
    void Start() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool paused) override;

private:
    void guardedSave(bool backup);
    void timedSave(bool backup);
    bool hasFocus_ = true;
};

}  // namespace core
