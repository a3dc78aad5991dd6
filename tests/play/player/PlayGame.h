// The whole game in process for the test player: a data folder, a clock that follows the game's own time
// (so that timers and the time away move with the time scale), frames stepped at 45 a second, and the
// finger: touches at pixels of the drawn frame, which the game's own input takes (the interface's hit
// test, the camera's ray from the pixel), and drags that pan the camera.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "core/BigInt.h"
#include "core/DateTime.h"
#include "core/TimeHelp.h"

namespace engine {
class Button;
class RectTransform;
class ScrollRect;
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
    // A finger down at `from`, moved to `to` over a few frames, held still and lifted.
    void Drag(glm::vec2 from, glm::vec2 to);
    // A tap on the button's centre when the button shows there on the screen, on top of whatever else is
    // drawn at that pixel, and takes taps; false otherwise (off the screen, covered, disabled).
    bool Tap(engine::Button* button);
    // A tap at the pixel where the campus object's collider shows, when the camera's ray from that pixel
    // hits it first and no interface covers it; an object off the screen or under the interface is dragged
    // into view first. False when it cannot be reached so (`miss()` says why).
    bool TapCampus(engine::GameObject& hit);
    // What TapCampus does short of the touch: drags the object into view and finds the pixel whose ray
    // hits its collider first. False when there is none (`miss()` says why).
    bool Reach(engine::GameObject& hit, glm::vec2& point);
    // Where the object's collider centre is drawn, in screen pixels (origin bottom left).
    glm::vec2 ScreenPointOf(engine::GameObject& hit) const;
    // The pixel is on the screen and no interface element takes a touch there.
    bool OpenCampusAt(glm::vec2 at);
    glm::vec2 screen() const;
    // Whether the finger may drag the camera to bring an object into view (true but in tests of the finger).
    bool pans = true;
    // Why the last TapCampus or Tap failed, empty when it did not.
    const std::string& miss() const { return miss_; }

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
    // Frames run at the device's own speed: a loading screen fills its bar by frames, so at the played
    // time scale it would count ten times the seconds a player waits on it.
    class RealTime : public Hold {
    public:
        explicit RealTime(PlayGame& game) : Hold(game, &PlayGame::realTime_) {}
    };

private:
    // Drags a scroll list until `item` sits inside its window, as a finger scrolls to a row.
    void scrollIntoView(engine::ScrollRect& scroll, engine::RectTransform& item);
    void boot();
    void shutdown();
    void applyTimeScale();

    std::filesystem::path dir_;
    double timeScale_;
    PlayClock clock_;
    double clockAtBoot_ = 0;
    double played_ = 0;
    int realTime_ = 0;
    std::unique_ptr<engine::World> world_;
    bool booted_ = false;
    std::string miss_;
    std::string panNote_;  // how the last stroke went, for a miss
};

// The button named `name` below `root` when it shows, else null.
engine::Button* ShownButton(engine::Transform& root, std::string_view name);

// The amount a price label reads as a player reads it ("980", "1,234", "12.3K", "450M", colour tags
// left out): the shown digits times the unit. False when the label does not show or holds no amount.
bool ReadAmount(std::string_view text, core::BigInteger& amount);
bool ShownAmount(engine::Transform& root, std::string_view name, core::BigInteger& amount);

// Whatever the start put up (a toast, a reward) goes, so that only the home page and the top bar show; then
// one frame runs.
void CloseAllPanels(PlayGame& game);

}  // namespace play
