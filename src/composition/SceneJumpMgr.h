// The controller of "JumpScene": the transition card between two chapters, with its own bar (no login
// gate); when the bar is full it loads the new chapter's scene.
#pragma once

#include "core/Singleton.h"

namespace core {

class SceneJumpMgr : public Singleton<SceneJumpMgr> {
public:
    float curLoadedValue = 0;
    bool IsBeginJump = false;
    float rate = 0;

    void ShowTargetChapetObj(int targetChapterID);
    // One frame of the bar (public so tests can step it).
    void StepBar();

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
};

}  // namespace core
