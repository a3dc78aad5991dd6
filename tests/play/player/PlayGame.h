// The whole game in process for the test player: a data folder, a clock that follows the game's own time
// (so that timers and the time away move with the time scale), frames stepped at 45 a second, and the
// finger: taps on the screen, on a panel's buttons and through the campus tap picker.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "core/DateTime.h"
#include "core/TimeHelp.h"

namespace engine {
class Button;
class GameObject;
class Transform;
class World;
}  // namespace engine

namespace play {

// The device clock of the played game: it starts on a fixed morning and runs with the game's time.
class PlayClock final : public core::IClockSource {
public:
    core::DateTime DeviceNow() override { return core::AddSeconds(start_, seconds); }
    std::int64_t MonotonicTicks() override {
        return 1'000'000 + static_cast<std::int64_t>(seconds * core::kTicksPerSecond);
    }
    double seconds = 0;  // since the first start, time away included

private:
    core::DateTime start_ = core::MakeDateTime(2026, 5, 1, 9, 0, 0);
};

class PlayGame {
public:
    static constexpr double kFrame = 1.0 / 45;

    // Starts the game on `dir` (a new save when the folder holds none) at `timeScale`.
    PlayGame(std::filesystem::path dir, double timeScale);
    ~PlayGame();
    PlayGame(const PlayGame&) = delete;
    PlayGame& operator=(const PlayGame&) = delete;

    // Quits as the app does (the focus goes, the game saves, the save goes to disk), lets `awaySeconds` pass
    // on the device and starts the game again.
    void Return(double awaySeconds);

    bool booted() const { return booted_; }
    engine::World& world() { return *world_; }
    std::string scene() const;
    // Game seconds since the first start, time away included.
    double clock() const { return clock_.seconds; }
    // Game seconds that passed in play, over every start, time away left out: every frame counts, whoever
    // stepped it.
    double played() const { return played_; }
    const std::filesystem::path& dir() const { return dir_; }

    void Frame();
    // Steps frames for `seconds` of game time.
    void Run(double seconds);

    // A finger down and up at a screen point, a frame apart.
    void TapAt(float x, float y);
    // A tap on the button's centre when it shows on the screen and takes taps; false otherwise.
    bool Tap(engine::Button* button);
    // A tap on a campus object, handed to the tap picker as its ray would hit it.
    bool TapCampus(engine::GameObject& hit);

    // A hold on the played clock while it lives; holds of a kind nest.
    class Hold {
    public:
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    protected:
        Hold(PlayGame& game, int PlayGame::*count);
        ~Hold();

    private:
        PlayGame& game_;
        int PlayGame::*count_;
    };
    // Game time stands still: the player looks through the panels and taps between two moments of play,
    // and the school earns and spends nothing meanwhile.
    class Pause : public Hold {
    public:
        explicit Pause(PlayGame& game) : Hold(game, &PlayGame::paused_) {}
    };
    // Frames run at the device's own speed: a loading screen fills its bar by frames, so at the played
    // time scale it would count ten times the seconds a player waits on it.
    class RealTime : public Hold {
    public:
        explicit RealTime(PlayGame& game) : Hold(game, &PlayGame::realTime_) {}
    };

private:
    void boot();
    void shutdown();
    void applyTimeScale();

    std::filesystem::path dir_;
    double timeScale_;
    PlayClock clock_;
    double clockAtBoot_ = 0;
    double played_ = 0;
    int paused_ = 0;
    int realTime_ = 0;
    std::unique_ptr<engine::World> world_;
    bool booted_ = false;
};

// The button named `name` below `root` when it shows, else null.
engine::Button* ShownButton(engine::Transform& root, std::string_view name);

}  // namespace play
