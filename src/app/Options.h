// Command-line flags of the game executable.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

// The game-time speed-ups a run can play: slower never reaches its end, faster outruns the steps.
inline constexpr double kMinTimeScale = 0.01;
inline constexpr double kMaxTimeScale = 10000;

struct Options {
    bool headless = false;
    bool fineSteps = false;  // headless: step every frame of 45 a second, not the coarser step
    // Headless: students apply every walking facing at once and run their routine every frame, as drawn.
    bool eagerStudents = false;
    std::optional<double> runFor;
    std::optional<std::uint32_t> seed;  // the game's random numbers from this seed; from the device if unset
    double timeScale = 1.0;
    std::string dataDir;
    std::string assetsDir;  // the packed bundle folder, in place of StreamingAssets beside the binary
    std::string lang;
    std::string screenshot;
    double screenshotAt = 0;
    std::string logFile;
    bool help = false;
    std::string login = "ok";        // the local store's login answer: ok, fail[:CODE], silent or absent
    bool gallery = false;            // the engine's showcase scene instead of the game
    int chapter = 0;                 // > 0: start in that chapter's campus whatever the save says
    int width = 720, height = 1280;  // window (or offscreen) size
    std::string openPanel;           // a panel opened on the first chapter scene, for looking at it
    bool debugPanel = false;         // the developer cheat panel and log viewer, toggled by key chords
    std::string ads = "ok";          // the local advert service's answers: ok, nofill, error, playback-error
};

// Parses argv; on an unknown flag or a bad value returns nothing and sets `error`.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);
const char* Usage();

}  // namespace app
