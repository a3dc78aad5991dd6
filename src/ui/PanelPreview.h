// Opens one panel by class name a moment after the first chapter scene has loaded (screenshots, reviews).
#pragma once

#include <string>

namespace engine {
class SceneManager;
}

namespace ui {

class PanelPreview {
public:
    static void Request(engine::SceneManager& scenes, const std::string& panelName);
};

}  // namespace ui
