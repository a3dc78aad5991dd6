// The sounds the panels ask for. The audio manager fills these in when it starts; until then the sound
// effects go to the save's sound hook and the music switches only change what is stored.
#pragma once

#include <functional>
#include <string_view>

namespace ui {

struct UiAudio {
    static inline std::function<void(std::string_view)> PlayEffect;
    static inline std::function<void()> PauseBG, ResumBG, PauseEffect, ResumEffect;

    static void Play(std::string_view clip);
    static void Call(const std::function<void()>& f) {
        if (f) f();
    }
};

}  // namespace ui
