// Hold-to-repeat buttons.
#include "ui/ButtonClick.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace ui {

// Two separate components press a Button repeatedly while it is held. ButtonClick measures the
// hold in Update and presses through onBtnClick, which Start sets up; BtnClickAnim listens to
// pointer events and runs a coroutine whose waits grow shorter.
void ButtonClick::Start() {
    button = GetComponent<engine::Button>();
    onBtnClick = [this] {
        if (button) button->Press();
    };
}

void ButtonClick::OnEnable() {
    ResetPointState();
}

void ButtonClick::ResetPointState() {
    isPressed = false;
    TimeScale = 0;
    transform().SetLocalScale(TranScalingOriginal);
}

void ButtonClick::OnPointerDown(engine::PointerEventData&) {
    if (!button || !button->IsInteractable()) return;
    isPressed = true;
    // The first repeat waits a little longer than the rest, so a tap stays a single click.
    TimeScale = -0.3f;
    transform().SetLocalScale(TranScalingExpect);
}

void ButtonClick::OnPointerUp(engine::PointerEventData&) {
    ResetPointState();
}

void ButtonClick::Update() {
    if (!isPressed) return;
    // A button that stops being interactable during the hold ends the repeat and gets its original
    // scale back.
    if (!button || !button->IsInteractable()) {
        ResetPointState();
        return;
    }
    // Counting starts at -0.3, so if TimeInterval were 0.1, the first press would come after about
    // 0.4 seconds and later ones about every 0.1.
    TimeScale += float(engine::Time::deltaTime());
    if (TimeScale >= TimeInterval) {
        if (onBtnClick) onBtnClick();
        TimeScale = 0;
    }
}

void BtnClickAnim::Awake() {
    rect = GetComponent<engine::RectTransform>();
    btn = GetComponent<engine::Button>();
    eventTrigger = GetComponent<engine::EventTrigger>();
    if (!eventTrigger) eventTrigger = gameObject().AddComponent<engine::EventTrigger>();
    using T = engine::EventTriggerType;
    eventTrigger->AddListener(T::PointerDown, [this](engine::PointerEventData&) { PointerDown(); });
    eventTrigger->AddListener(T::PointerExit, [this](engine::PointerEventData&) { PointerExit(); });
    // Dragging ends the repeat just as a release does, but leaves the scale to PointerExit.
    eventTrigger->AddListener(T::Drag, [this](engine::PointerEventData&) { PointerUp(); });
    eventTrigger->AddListener(T::PointerUp, [this](engine::PointerEventData&) { PointerUp(); });
    btnSmallVec3 = glm::vec3(btnSamllRate);
    btnBigVec3 = glm::vec3(btnBigRate);
}

void BtnClickAnim::PointerDown() {
    engine::tween::Scale(transform(), btnSmallVec3, 0.2);
    stay = true;
    // The previous hold may have shortened subT, so each press starts again from the full wait.
    subT = iniSubT;
    ClickOver = false;
    StartCoroutine(repeat());
}

void BtnClickAnim::PointerExit() {
    engine::tween::Scale(transform(), btnBigVec3, 0.2);
    stay = false;
    ClickOver = true;
}

void BtnClickAnim::PointerUp() {
    stay = false;
}

// Waiting comes before the first press, so a hold released within subT triggers none from here.
// Each later wait is 0.015 seconds shorter until subT is no longer above minSubT.
engine::Routine BtnClickAnim::repeat() {
    co_await engine::WaitForSeconds(subT);
    while (stay && !ClickOver) {
        if (btn) btn->Press();
        co_await engine::WaitForSeconds(subT);
        if (subT > minSubT) subT -= 0.015f;
    }
}

}  // namespace ui
