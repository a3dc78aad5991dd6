// Small helpers the step scripts share: finding a campus object, the camera's glides and dragging, and the
// guide's analytics.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/GameObject.h"
#include "platform/SDKManager.h"
#include "ui/EffectMgr.h"
#include "world/CameraExcursion.h"

namespace guidance::script {

inline engine::Transform* find(std::string_view path) {
    engine::GameObject* o = engine::FindObject(path, true);
    return o ? &o->transform() : nullptr;
}

// Child 0 of a campus anchor under "LocalMgr" (the place a room's unlock effect plays).
inline engine::Transform* anchorChild(std::string_view anchor) {
    engine::Transform* t = find(std::string("LocalMgr/") + std::string(anchor));
    return t && t->childCount() > 0 ? t->GetChild(0) : t;
}

// The tutorial's fixed glide (0-based index).
inline void camera(ui::Eff_Id to, int index = 0) {
    if (auto* cam = world::CameraExcursion::Instance()) cam->NovuceGuidChangeCamPos(to, index);
}

// The room glide of the camera director (1-based room index).
inline void lookAt(ui::Eff_Id to, int roomIndex) {
    if (auto* cam = world::CameraExcursion::Instance()) cam->UpdateChangeCamPos(to, roomIndex, false);
}

inline void dragging(bool on) {
    if (auto* cam = world::CameraExcursion::Instance()) cam->IsShowMoveCamera(on);
}

inline void guideEvent(const char* value) {
    platform::SDKManager::SendEvent(platform::E_EventAnalysis::event_guide, "guide_num", value);
}

}  // namespace guidance::script
