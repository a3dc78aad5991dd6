// Calls into managers and panels of the campus, tutorial, events, adventure and interface that are not
// built yet. Each is an empty body under the name it will carry, so the start-up, scene set-up and save
// manager show their full order now; the owning code replaces the body when it arrives.
#pragma once

#include <functional>
#include <string>
#include <string_view>


namespace core::standin {

// Every stand-in that stands for a visible step reports its name here (tests follow the order of steps).
inline std::function<void(std::string_view)> Trace;
inline void Called(std::string_view what) {
    if (Trace) Trace(what);
}

// Walking paths (campus world).
struct LiveRoomPathMgr {
    static void Init() {}
};

// Facilities.
struct OfficeRoomMgr {
    static void Init() {}
};
struct PromoteMgr {
    static void Init() {}
};

// Tutorial and tasks.
struct NoviceGuideMgr {
    // Until the tutorial exists, the game's own start turns this on so that a chapter's opening ends as soon
    // as it begins and a new school can play; left off, the opening holds the campus back as the save asks.
    static inline bool finishOpeningAtOnce = false;
    // Ends the opening that the scene load has just set, as the tutorial does when its last step is done.
    static void PlayGameBeginGuide();
};
struct TaskManager {
    static void GetGameTaskData() {}
    static void SetIsChecking(bool /*checking*/) {}
};

// Events, adverts, divination, monsters and the tower.
struct SpecialEventMgr {
    static void Init() {}
    static void ChangeScene() {}
    static void SetFocus(bool /*focus*/) {}
};
struct TouchAdMgr {
    static void Init() {}
    static void ChangeScene() {}
};
struct SceneEventMgr {
    static void Init() {}
    static void ChangeScene() {}
};
struct DailyDivinationMgr {
    static void SetDownTine() {}
};
struct TowerUpTimeDown {
    static void Sign() {}
    static void CalcuOffLineTime() {}
    static void SetTowerTime() {}  // stamps the tower countdown's time on focus loss
};
struct WishHouseOpenBtn {
    static void TimeCompute() {}
};
struct WizardTowerRanking {
    static void ComputeSpecSkillDownTime() {}
};

}  // namespace core::standin
