// The chapter's endless cycle of special events: the wait, the offer, the settlement, the reward waiting to
// be collected, and the countdown text of the home page's event button.
#pragma once

#include <functional>
#include <string>

#include "core/Singleton.h"
#include "save/PlayerData.h"

namespace progression {

class SpecialEventMgr : public core::Singleton<SpecialEventMgr> {
public:
    // Closes the open event panel; each kind's panel sets it while it shows.
    static inline std::function<void()> CloseEventUI;

    save::SpecialEventSave* eventSave = nullptr;
    bool isPause = true;
    bool isPlayAd = true;
    bool focus = false;
    std::string min, s;
    float curTime = 1000;

    void Init();
    void OpenUIPanel();
    void BeginDispose(bool isPlayAd);
    void EventOver(bool WatchAd);
    void ChangeScene();
    void AppLicationFocus(bool hasFocus) { focus = hasFocus; }
    void PauseEvent() { isPause = true; }
    void ContinueEvent() { isPause = false; }
    void OnPlayAd() { isPlayAd = true; }
    void OnStopAd() { isPlayAd = false; }

    // One frame of the cycle; public so tests can drive it with their own frame time.
    void Tick(float dt);
    void WaitDispose(float dt);
    void DisposeIng(float dt);
    void StartEvent(float dt);
    void WaitReceiveReward();

    // "(mm:ss)" of a remaining time, as the event button shows it.
    static std::string CountdownText(float t);

protected:
    void Update() override;

private:
    // The shared countdown text; false when the text was not refreshed this frame.
    void countdown(float& t, float dt);
};

}  // namespace progression
