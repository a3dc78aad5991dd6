// Small widget helpers the daily rewards' panels share: texts and buttons that a prefab may lack.
#pragma once

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "save/PlayerDataMgr.h"

namespace progression::rewards {

inline void SetText(engine::Text* t, const std::string& s) {
    if (t) t->SetText(s);
}
inline void SetInteractable(engine::Button* b, bool on) {
    if (b) b->interactable = on;
}
inline engine::GameObject* ObjectOf(engine::Button* b) {
    return b ? &b->gameObject() : nullptr;
}
// The school stars of every chapter, which the advert hooks report.
inline int AllStars() {
    return save::PlayerDataMgr::GetAllChaperSchoolStar();
}

}  // namespace progression::rewards
