// The countdown ring of a service line.
#include "services/ServiceRingLine.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "save/PlayerDataMgr.h"
#include "world/AILogic.h"

namespace services {

using save::PlayerDataMgr;
using world::StudyCD_Color;

// Keeps the countdown ring of a line: finds its green and rainbow objects, picks one as curCD_Obj
// and writes the fill to it. InitRings sets m_recordColor to None first, so the unchanged-colour
// return in SetCircleColor cannot skip the choice, and fills the ring afterwards because
// setRingFill works on the current one.
void ServiceRingLine::InitRings(int lineIndex) {
    if (engine::Transform* owner = transform().parent())
        if (engine::Transform* rings = owner->Find("CircleParent" + std::to_string(lineIndex + 1))) {
            circleParent = &rings->gameObject();
            if (engine::Transform* g = rings->Find("GreenCircle")) greenCD_Obj = &g->gameObject();
            if (engine::Transform* r = rings->Find("RainbowCircle")) rainbowCD_Obj = &r->gameObject();
        }
    m_recordColor = StudyCD_Color::None;
    SetCircleColor(PlayerDataMgr::GetUpSpeedClassRoom(-1) ? StudyCD_Color::Rainbow : StudyCD_Color::Green);
    setRingFill(0);
    if (curCD_Obj) curCD_Obj->SetActive(false);
    if (greenCD_Obj) greenCD_Obj->SetActive(false);
    if (rainbowCD_Obj) rainbowCD_Obj->SetActive(false);
}

void ServiceRingLine::setRingFill(float fill) {
    curFill = fill;
    world::AILogic::SetBarFill(nullptr, curCD_Obj, fill);
}

void ServiceRingLine::SetCircleColor(StudyCD_Color color) {
    if (color == m_recordColor) return;
    const bool shown = curCD_Obj && curCD_Obj->activeSelf();
    if (color == StudyCD_Color::Green) {
        if (rainbowCD_Obj) rainbowCD_Obj->SetActive(false);
        curCD_Obj = greenCD_Obj;
    } else {
        if (greenCD_Obj) greenCD_Obj->SetActive(false);
        curCD_Obj = rainbowCD_Obj;
    }
    // The new ring takes over the old one's visibility, so a colour change does not reveal a ring
    // that was hidden.
    if (shown && curCD_Obj) curCD_Obj->SetActive(true);
    m_recordColor = color;
}

float ServiceRingLine::ServiceTimeFor(float levelTime) {
    float t = levelTime;
    if (static_cast<int>(PlayerDataMgr::GetNowGuidePro()) <= 5) t = 2;
    // Tested last so that the speed-up wins: a level time of 5 becomes 2 at guide step 3, then
    // 1.5.
    if (PlayerDataMgr::GetUpSpeedClassRoom(-1)) t = 1.5f;
    return t;
}

}  // namespace services
