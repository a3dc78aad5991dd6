// A service line whose served head counts down under a green ring, or a rainbow one under the speed-up:
// the reception desks' cashier lines and the changing room's lines.
#pragma once

#include "engine/scene/Object.h"
#include "world/BubbleSituation.h"
#include "world/QueueLineBase.h"

namespace engine {
class GameObject;
}

namespace services {

class ServiceRingLine : public world::QueueLineBase {
public:
    engine::Ref<engine::GameObject> circleParent;
    engine::Ref<engine::GameObject> curCD_Obj, greenCD_Obj, rainbowCD_Obj;
    world::StudyCD_Color m_recordColor = world::StudyCD_Color::None;
    float curFill = 0;

    // Shows the ring of `color`, keeping it shown when the ring it replaces was.
    void SetCircleColor(world::StudyCD_Color color);
    float RingFill() const { return curFill; }

protected:
    // Finds the rings beside line `lineIndex` ("CircleParent<n>" under the line's parent), picks the colour
    // the speed-up asks for and hides them empty.
    void InitRings(int lineIndex);
    void setRingFill(float fill);
    // A line's service time from its level's time: 2 s in the opening, 1.5 s under the speed-up.
    static float ServiceTimeFor(float levelTime);
};

}  // namespace services
