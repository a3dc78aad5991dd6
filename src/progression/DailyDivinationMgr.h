// The daily divination: when a draw is available, the countdown to the next period, placing the tappable
// object, and drawing one outcome by weight into the player's divination record.
#pragma once

#include <cstdint>
#include <vector>

#include "core/DateTime.h"
#include "core/Singleton.h"

namespace progression {

class DailyDivinationMgr : public core::Singleton<DailyDivinationMgr> {
public:
    engine::Ref<engine::GameObject> uiObj;
    float DivinationTimeDownTime = -10;
    static inline core::DateTime NowTime;
    std::vector<int> awardID, weights;

    // Availability check: creates the record on first use, finds a new period and sets the countdown.
    void ComputeDivinationTime();
    // Sets the countdown to the next period.
    void SetDownTine();
    // Seconds from now until the next reset hour.
    static std::int64_t GetTomorrowBegin(core::DateTime lastTime, int ResetTime);
    // True when a new period has begun between `last` and `now` at reset hour R.
    static bool IsNewPeriod(core::DateTime last, core::DateTime now, int R);
    // Locked while the save holds only chapter 1 with too few classrooms.
    static bool IsLocked();
    void CreateuiModel();
    static void ClickUIOpenUIPanel();
    // Draws, stores and returns the drawn row's id; 0 when no row can be drawn.
    int ComputeAward();
    // The index of the drawn candidate, or -1 when the weights give nothing to draw.
    int RandomByWeight();

    // The calls of the campus and the save manager.
    static void ComputeDivinationTimeNow() { Instance()->ComputeDivinationTime(); }
    static void SetDownTineNow() { Instance()->SetDownTine(); }

protected:
    void Update() override;
};

}  // namespace progression
