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
    // Opens it now, as its caller in the game would (a shop's panel on the first open shop). A panel of a
    // building the chapter lacks is refused: an error line naming the reason and exit code 2.
    static void Open(const std::string& panelName);
    // Why the chapter cannot show the panel ("chapter 4 has no dormitory"), or nothing.
    static std::string MissingBuilding(const std::string& panelName, int chapter);
};

}  // namespace ui
