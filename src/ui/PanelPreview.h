// Opens one panel by class name a moment after the first chapter scene has loaded (screenshots, reviews).
#pragma once

#include <string>

namespace engine {
class SceneManager;
}

namespace ui {

class PanelPreview {
public:
    // One name, or several separated by commas, opened a second apart.
    static void Request(engine::SceneManager& scenes, const std::string& panelNames);
    // Opens it now, as its caller in the game would (a shop's panel on the first open shop).
    static void Open(const std::string& panelName);
};

}  // namespace ui
