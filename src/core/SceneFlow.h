// The scene roads that the start-up wires in for code below it: the chapter jump, a new chapter's
// records, the reload through "Loading", and the idle panel. Each stays empty until the game exists.
#pragma once

#include <functional>

namespace core {

struct SceneFlow {
    static inline std::function<void(int chapterID)> LoadJumpScene;
    static inline std::function<void(int chapterID)> AddNewChapter;
    static inline std::function<void()> ReloadGame;
    static inline std::function<void()> ShowHangUpPanel;
};

}  // namespace core
