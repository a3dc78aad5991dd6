// The sounds the panels ask for. The audio manager may fill these in; until it does, sound effects go to
// the save's sound hook and the switches mute and unmute the mixer's music and effect groups.
#pragma once

#include <functional>
#include <string_view>

namespace ui {

struct UiAudio {
    static inline std::function<void(std::string_view)> PlayEffect;
    static inline std::function<void()> PauseBG, ResumBG, PauseEffect, ResumEffect;

    static void Play(std::string_view clip);
    static void PauseMusic();
    static void ResumeMusic();
    static void PauseEffects();
    static void ResumeEffects();
    // The stored switches, applied to the mixer at start-up.
    static void ApplySetting(bool musicOn, bool effectsOn);
};

}  // namespace ui
