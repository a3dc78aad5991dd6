// The wish house's marker: the cooldown as MM:SS over the building while it runs, the ready sign after;
// a tap opens the wish panel when ready, else the popup with the time left.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace ui {
class WorldLabel;
}

namespace living {

class WishHouseOpenBtn : public engine::Component {
public:
    ui::WorldLabel* DownTime_Text = nullptr;
    engine::GameObject* Time_Obj = nullptr;
    engine::GameObject* Skeleton_Obj = nullptr;
    bool isBeginDownTime = false;
    int downTime = 0;
    float curTime = 0;
    float timeGap = 1;
    // What the countdown shows, also without a label.
    std::string countdown = " ";

    static WishHouseOpenBtn* Current() { return current_.get(); }

    void OpenWishHouseUI();
    void AgainComputeTime();
    void TimeCompute();
    void ComputeTime();
    void SetTimeText();
    // "MM:SS" of a countdown, "00:00" at 0 or less; minutes grow past two digits.
    static std::string CountdownText(int seconds);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Seconds since the chapter's last wish.
    static int SecondsSinceWish();
    // downTime from the clock; false (and the marker destroyed) without its text.
    bool readDownTime();
    void setCountdown(std::string text);
    void showReady(bool ready);
    static inline engine::Ref<WishHouseOpenBtn> current_;
};

}  // namespace living
