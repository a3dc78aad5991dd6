// Makes the students on screen speak a moment after the first chapter scene has loaded (screenshots,
// reviews of the bubbles), as `--open-panel BubbleUI` asks.
#pragma once

namespace engine {
class SceneManager;
}

namespace world {

class BubblePreview {
public:
    static void Request(engine::SceneManager& scenes);
};

}  // namespace world
