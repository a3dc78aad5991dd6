// Reading a shown panel's widgets by name, as a player sees them.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace paneltest {

// The widget named `name` anywhere under `panel`; a failure and the panel itself when there is none.
inline engine::GameObject& Find(engine::Component& panel, const std::string& name) {
    engine::Transform* t = panel.transform().FindDeep(name);
    EXPECT_NE(t, nullptr) << name;
    return t ? t->gameObject() : panel.gameObject();
}

inline std::string Text(engine::Component& panel, const std::string& name) {
    auto* t = Find(panel, name).GetComponent<engine::Text>();
    return t ? t->text() : std::string("<missing>");
}

}  // namespace paneltest
