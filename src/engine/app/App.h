// The frame loop: a window driven by real time, or a headless fixed step as fast as the CPU allows.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct AppOptions {
    bool headless = false;
    std::optional<double> runFor;  // stop after this many scaled game-seconds
    double timeScale = 1.0;
    bool fixedStep = false;  // window mode with fixed steps and no frame cap (screenshots at a game time)
    // Headless runs: real seconds a frame steps (0: one frame of the target rate).
    double headlessStep = 0;
    // Fixed-step window runs: frames before this game time are stepped but not drawn (a screenshot
    // late in a run needs only its last frames on screen).
    double drawFrom = 0;
    int width = 720;
    int height = 1280;
    std::string title = "Quillmere";
};

// What one frame hands to its listeners.
struct FrameInfo {
    double unscaledDelta = 0;  // seconds of real (or fixed) time since the previous frame
    double delta = 0;          // unscaledDelta times the time scale
    double time = 0;           // scaled seconds since start
    double unscaledTime = 0;
    long long frame = 0;
};

enum class AppEvent { FocusLost, FocusGained, Pause, Resume, Quit };

class App {
public:
    explicit App(AppOptions options);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    static App* Current();

    // From now on SIGINT, SIGTERM and SIGHUP end the run the way closing the window does, through the focus
    // loss and the quit events; the handlers stay for the rest of the process, so a second signal during the
    // last saves does not cut them short.
    static void CatchQuitSignals();

    // Runs until Quit() or, with runFor, until that much game time has passed; every end is a last loss
    // of focus followed by the quit event. Returns the exit code.
    int Run();
    void Quit(int exitCode = 0);
    // The code Run returns whenever the run ends, without ending it (a window stays open to show why).
    void SetExitCode(int exitCode);

    void SetTargetFrameRate(int fps);
    int TargetFrameRate() const { return targetFps_; }
    void SetTimeScale(double scale) { timeScale_ = scale; }
    double TimeScale() const { return timeScale_; }
    bool Headless() const { return options_.headless; }
    const AppOptions& Options() const { return options_; }
    const FrameInfo& Frame() const { return frame_; }

    // Listeners run in the order they were added; the id removes one.
    int OnFrame(std::function<void(const FrameInfo&)> listener);
    int OnEvent(std::function<void(AppEvent)> listener);
    // Every SDL event of window mode, before the app handles it (input reads these); the pointer is an
    // SDL_Event.
    int OnRawEvent(std::function<void(const void* sdlEvent)> listener);
    void Remove(int id);

    // The colour the window is cleared to before each frame's listeners draw.
    void SetClearColor(float r, float g, float b) { clear_[0] = r, clear_[1] = g, clear_[2] = b; }

    // Window size in pixels (the headless size is the configured one).
    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    bool openWindow();
    void closeWindow();
    bool pumpEvents();
    void emit(AppEvent event);
    bool quitSignalled();
    void finish();
    void step(double unscaledDelta);

    AppOptions options_;
    FrameInfo frame_;
    double timeScale_ = 1.0;
    int targetFps_ = 45;
    int width_ = 0;
    int height_ = 0;
    bool quit_ = false;
    int exitCode_ = 0;
    void* window_ = nullptr;
    void* glContext_ = nullptr;
    float clear_[3] = {0, 0, 0};
    int nextId_ = 1;
    std::vector<std::pair<int, std::function<void(const FrameInfo&)>>> frameListeners_;
    std::vector<std::pair<int, std::function<void(AppEvent)>>> eventListeners_;
    std::vector<std::pair<int, std::function<void(const void*)>>> rawListeners_;
};

}  // namespace engine
