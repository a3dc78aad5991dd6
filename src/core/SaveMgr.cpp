// When the game saves, and the moments around the saves that the layers above hook into.
#include "core/SaveMgr.h"

#include <array>
#include <utility>

#include "core/Analytics.h"
#include "core/DateTime.h"
#include "core/GlobeFunction.h"
#include "core/TimeHelp.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "save/PlayerDataMgr.h"
#include "tables/TableFamilies.h"

namespace core {

namespace {

using save::GuideStep;
using save::PlayerDataMgr;

constexpr int kMaxSeconds = 2147483647;

// The step as a number, so that HandleFocus can test for "step 6 or later" by order.
int guideStep() {
    return static_cast<int>(PlayerDataMgr::GetNowGuidePro());
}

// Turns false again on each later load of "Loading" or "JumpScene", because
// SceneManager_sceneLoaded sets the flag from the scene's name.
bool chapterSceneLoaded(const SaveMgr& mgr) {
    return !mgr.m_isLoadingScene;
}

// The current chapter's offline stamp; now (so no time away) when the chapter is missing.
DateTime offlineStamp() {
    if (save::Chapter* c = PlayerDataMgr::GetChapter(-1)) return c->offlineRevenueSave.LastOfflineTime;
    engine::log::Error("未获取离线收益数据:{0}", PlayerDataMgr::GetGameChaperId());
    return TimeHelp::GetNowTime();
}

}  // namespace

// Main and backup saves share their first moment at 60 s, then drift 5 s further apart each round:
// 360 and 365 s, then 660 and 670 s. OnStart runs after the timers are registered.
void SaveMgr::Start() {
    InvokeRepeating("SaveGameData", kFirstSaveDelay, kSaveRate, [this] { timedSave(false); });
    InvokeRepeating("SaveBackUpGameData", kFirstSaveDelay, kBackUpRate, [this] { timedSave(true); });
    InvokeRepeating("OnlineGameTimeRend", kFirstSaveDelay, kSaveRate, [this] { OnlineGameTimeRend(); });
    if (OnStart) OnStart();
}

bool SaveMgr::CanSaveGameData() {
    return PlayerDataMgr::IsSaveAllowed();
}

// Common path of the timed and direct saves. The offline stamp is set before the data is written,
// so the file carries the new stamp.
void SaveMgr::guardedSave(bool backup) {
    const char* which = backup ? "backup save" : "main save";
    if (!CanSaveGameData()) {
        engine::log::Info("{} held back at {:.1f} s: the chapter's opening is not done", which,
                          engine::Time::time());
        // Only a refused main save takes this other route; a refused backup is dropped until its
        // next call.
        if (!backup) PlayerDataMgr::SaveThroughOpening();
        return;
    }
    // While the idle panel is open the stamp stays put, so the idle time counts as time away.
    if (!GlobeFunction::isOpenHangPanel) PlayerDataMgr::SetOfflineTime(false, -1, -1);
    engine::log::Info("{} at {:.1f} s", which, engine::Time::time());
    if (backup)
        PlayerDataMgr::SaveBackUpData();
    else
        PlayerDataMgr::SaveData();
}

// At a high time scale the timers come round while the loading screen still shows: a save then would
// stamp the offline time before the chapter's offline panel has read it.
void SaveMgr::timedSave(bool backup) {
    if (!chapterSceneLoaded(*this)) {
        engine::log::Info("{} held back at {:.1f} s: the chapter scene has not loaded",
                          backup ? "backup save" : "main save", engine::Time::time());
        return;
    }
    guardedSave(backup);
}

// Has no scene check of its own: that sits in timedSave, so a direct call is held back only by
// CanSaveGameData.
void SaveMgr::SaveGameData() {
    guardedSave(false);
}

void SaveMgr::SaveBackUpGameData() {
    guardedSave(true);
}

// Reports each online-time milestone once, with the flags in the player data as memory. The
// 60-minute flag serves as the early exit: a pass that sets it has met the lower thresholds too,
// so nothing is left to report.
void SaveMgr::OnlineGameTimeRend() {
    save::PlayerData* data = PlayerDataMgr::g_playerData.get();
    if (!data || data->OnlineGameTime_60min) return;
    const std::int64_t minutes = data->UserOnlineTime;
    const std::array<std::pair<int, bool*>, 7> thresholds{{
        {5, &data->OnlineGameTime_5min},
        {10, &data->OnlineGameTime_10min},
        {20, &data->OnlineGameTime_20min},
        {30, &data->OnlineGameTime_30min},
        {40, &data->OnlineGameTime_40min},
        {50, &data->OnlineGameTime_50min},
        {60, &data->OnlineGameTime_60min},
    }};
    // One pass can report several milestones. With 22 minutes and only the 5-minute flag set, 10
    // and 20 are sent now and 30 waits for a later call.
    for (auto [minutesNeeded, flag] : thresholds) {
        if (minutes < minutesNeeded || *flag) continue;
        *flag = true;
        const std::string name = "OnlineGameTime_" + std::to_string(minutesNeeded);
        Analytics::Send(name, "OnlineGameTime", name);
        Analytics::Action(name, "OnlineGameTime", name);
    }
}

void SaveMgr::OnApplicationFocus(bool hasFocus) {
    hasFocus_ = hasFocus;
    HandleFocus(hasFocus);
}

// A pause without a focus change (a platform that sends only one of the two) counts as one.
void SaveMgr::OnApplicationPause(bool paused) {
    // After a focus loss hasFocus_ is already false, so the pause that follows it returns here and
    // does not save again. A pause on its own still finds hasFocus_ true and is handled as a loss.
    if (paused == !hasFocus_) return;
    hasFocus_ = !paused;
    HandleFocus(!paused);
}

// On return the offline check comes before OnFocusBack, as the hook expects. On loss the chapter
// number picks the saving rule; for numbers outside 1 to 4 only SetTowerTime runs. OnFocusChange
// comes last in both directions.
void SaveMgr::HandleFocus(bool focus) {
    if (focus) {
        if (chapterSceneLoaded(*this)) ShowOfflinePanel();
        if (OnFocusBack) OnFocusBack(chapterSceneLoaded(*this));
    } else {
        PlayerDataMgr::SetTowerTime();
        const int chapter = PlayerDataMgr::GetGameChaperId();
        if (chapter == 1 && PlayerDataMgr::g_playerData) {
            // Chapter 1 needs both a loaded scene and guide step 6 or later for a normal save; at
            // step 5, for example, it goes through SaveThroughOpening.
            if (chapterSceneLoaded(*this) && guideStep() >= 6) {
                // Logged before the save, since guardedSave may move the stamp and the time being
                // replaced would no longer show.
                engine::log::Info("离线时间:{0}", FormatDateTime(offlineStamp()));
                SaveGameData();
            } else {
                PlayerDataMgr::SaveThroughOpening();
            }
        } else if (chapter == 2) {
            if (CanSaveGameData()) {
                engine::log::Info("离线时间:{0}", FormatDateTime(offlineStamp()));
                SaveGameData();
            } else {
                PlayerDataMgr::SaveThroughOpening();
            }
        } else if (chapter == 3 || chapter == 4) {
            // No other branch is needed here: guardedSave calls SaveThroughOpening itself when
            // saving is not allowed.
            SaveGameData();
        }
    }
    if (chapterSceneLoaded(*this) && guideStep() >= 6 && OnFocusChange) OnFocusChange(focus);
}

// A missing chapter makes offlineStamp return the present, so the time away comes out near 0.
void SaveMgr::ShowOfflinePanel() {
    if (!CanSaveGameData()) return;
    const int away = TimeHelp::DiffSecondByTwoDateTime(TimeHelp::GetNowTime(), offlineStamp(), kMaxSeconds);
    if (away < AppConst_Data::DataArray.OfflineTime) return;
    if (GlobeFunction::IsOpenOfflineUI) return;
    // Set before the delayed call is queued, so a second focus return within the 0.2 s does not
    // queue the panel twice. In this class only the next scene load clears it.
    GlobeFunction::IsOpenOfflineUI = true;
    if (CoverScreen) CoverScreen();
    Invoke("OpenOfflineUI", kOfflinePanelDelay, [this] { OpenOfflineUI(); });
}

void SaveMgr::OpenOfflineUI() {
    if (OpenOfflineRevenue) OpenOfflineRevenue();
}

void SaveMgr::SceneManager_sceneLoaded(const std::string& sceneName) {
    // The flag must be settled before OnChapterScene runs, because the saves and focus handling
    // that read it treat false as a chapter scene being up.
    m_isLoadingScene = sceneName == "Loading" || sceneName == "JumpScene";
    GlobeFunction::IsOpenOfflineUI = false;
    if (m_isLoadingScene) return;
    if (OnChapterScene) OnChapterScene(sceneName);
}

// Reading consumes the time: the stamp moves to the present, so a second call straight afterwards
// gives about 0. A caller must keep the result.
int SaveMgr::GetPlayerOfflineSceonds() {
    save::PlayerData* data = PlayerDataMgr::g_playerData.get();
    if (!data) return 0;
    const DateTime now = TimeHelp::GetNowTime();
    // A stamp ahead of the clock is pulled back first, so a clock set back an hour gives 0 seconds
    // rather than a negative count.
    if (now < data->playerOfflineTime) data->playerOfflineTime = now;
    const int seconds = TimeHelp::DiffSecondByTwoDateTime(now, data->playerOfflineTime, kMaxSeconds);
    data->playerOfflineTime = now;
    engine::log::Info("离线时间:{}", seconds);
    return seconds;
}

}  // namespace core
