// Press-and-hold buttons: ButtonClick repeats its click every 0.1 s after a first 0.4 s; BtnClickAnim
// shrinks while pressed and repeats ever faster, from 0.2 s down to about 0.065 s apart.
#pragma once

#include <functional>

#include <glm/vec3.hpp>

#include "engine/time/Routine.h"
#include "engine/ui/EventSystem.h"

namespace engine {
class Button;
class EventTrigger;
class RectTransform;
}  // namespace engine

namespace ui {

class ButtonClick : public engine::Component,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler {
public:
    bool isPressed = false;
    float TimeInterval = 0.1f;
    float TimeScale = 0;  // the repeat timer
    glm::vec3 TranScalingOriginal{1, 1, 1};
    glm::vec3 TranScalingExpect{0.85f, 0.85f, 1};
    std::function<void()> onBtnClick;
    engine::Button* button = nullptr;

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void ResetPointState();

protected:
    void Start() override;
    void OnEnable() override;
    void Update() override;
};

class BtnClickAnim : public engine::Component {
public:
    engine::EventTrigger* eventTrigger = nullptr;
    engine::RectTransform* rect = nullptr;
    engine::Button* btn = nullptr;
    bool stay = false;
    bool tweenPlay = false;
    bool tweenPlayBack = false;
    float subT = 0;
    float iniSubT = 0.2f;
    float minSubT = 0.075f;
    float btnSamllRate = 0.85f;
    float btnBigRate = 1;
    glm::vec3 btnSmallVec3{0.85f};
    glm::vec3 btnBigVec3{1};
    // Stops the repeats of every such button (a panel that closes under a held finger).
    static inline bool ClickOver = false;

    static void SetClickOver(bool over) { ClickOver = over; }

    void PointerDown();
    void PointerExit();
    void PointerUp();

protected:
    void Awake() override;

private:
    engine::Routine repeat();
};

}  // namespace ui
