// The small dragon that follows some chapter-4 students and turns with them.
#pragma once

#include "engine/anim/Animation.h"
#include "engine/scene/Component.h"
#include "world/AiTypes.h"

namespace world {

// Its model has the four-sided layout of the students: "UpAndRight" > "back" (up), "front" (right) and
// "DownAndLeft" > "front" (down), "back" (left).
class MiniDragonAction : public engine::Component {
public:
    engine::Ref<engine::GameObject> dirUpObj, dirRightObj, dirDownObj, dirLeftObj;
    engine::Ref<engine::Animation> walkUpAnim, walkRightAnim, walkDownAnim, walkLeftAnim;
    AiDir m_aiDir = AiDir::None;

    void Init();
    void ChangeDir(AiDir aiDir);
    void SetPlayDir(AiDir aiDir);
};

}  // namespace world
