// The holy-water marker over the fountain: hidden until a minute's worth has built up since the last
// collection, then a tap pays what accrued, at most the level's cap.
#pragma once

#include "core/DateTime.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class BoxCollider;
}

namespace living {

class ReceiveHolyWaterUI : public engine::Component {
public:
    engine::GameObject* receiveWater_btn = nullptr;
    engine::BoxCollider* boxCollider = nullptr;
    bool isBeginDownTime = true;
    float curTime = 0;
    float timeGap = 1;

    // The marker placed in the loaded scene, or null.
    static ReceiveHolyWaterUI* Current() { return current_.get(); }

    // Pays one collection and starts the minute again.
    void OnClickUI();
    // |now − the last collection|, so a clock set back still counts forward.
    static core::TimeSpan ComputeTime();
    // One collection's amount after `elapsed`; restarts the accrual whatever it pays.
    static int ComputeEarnings(core::TimeSpan elapsed);
    // (integer)(minutes × rate), clamped to 0..cap.
    static int Earnings(double minutes, int rate, int cap);

    // The tutorial: show the marker at once when less than a minute has passed.
    void Guide_ReceiveHolyWater();
    // The tutorial's collection: tops the holy water up to the first fruit's price, at least 1.
    void Guide_OnClickUI();
    engine::Transform* GetTimeUIPos_Guide() const;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void show(bool shown);
    static inline engine::Ref<ReceiveHolyWaterUI> current_;
};

}  // namespace living
