// SDL2 window and OpenGL context for window mode; a fixed step with no window for headless runs.
#include "engine/app/App.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <thread>

#include "engine/app/FramesDrawn.h"
#include "engine/log/Log.h"

namespace engine {
namespace {
App* g_current = nullptr;
// volatile sig_atomic_t is the type a signal handler may write while ordinary code reads it. Zero
// means no signal is pending.
volatile std::sig_atomic_t g_quitSignal = 0;
bool g_catchingSignals = false;

// Does no more than store the number, because logging or calling listeners is not allowed inside a
// signal handler. The main loop picks it up through quitSignalled().
extern "C" void onQuitSignal(int signal) {
    g_quitSignal = signal;
}
}  // namespace

// Call this before Run: openWindow reads g_catchingSignals to decide whether SDL may install its
// own handlers.
void App::CatchQuitSignals() {
    struct sigaction action {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    // System calls interrupted by one of these signals are resumed instead of failing with EINTR,
    // where the system supports that.
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);  // a closed terminal or a dropped session quits the same way
    g_catchingSignals = true;
}

// Polled once per pass of the loop in Run. It consumes the pending signal and turns it into an
// ordinary quit, leaving the exit code as it was set.
bool App::quitSignalled() {
    if (!g_quitSignal) return false;
    log::Info("signal {} received: quitting", int(g_quitSignal));
    g_quitSignal = 0;
    quit_ = true;
    return true;
}

// Run calls this however its loop ended. The window is closed only later, in the destructor, so
// listeners still have it and the GL context while they handle these events.
void App::finish() {
    emit(AppEvent::FocusLost);
    emit(AppEvent::Quit);
}

App::App(AppOptions options) : options_(std::move(options)), timeScale_(options_.timeScale) {
    width_ = options_.width;
    height_ = options_.height;
    g_current = this;
}

App::~App() {
    closeWindow();
    // A newer App may have taken over as the current one, in which case it must stay registered.
    if (g_current == this) g_current = nullptr;
}

App* App::Current() {
    return g_current;
}

void App::SetTargetFrameRate(int fps) {
    // The lower bound keeps 1.0 / targetFps_ in Run from dividing by zero.
    targetFps_ = std::clamp(fps, 1, 1000);
}

// The three kinds of listener draw their ids from one counter, so an id is unique among them and
// Remove needs no hint about which list it belongs to.
int App::OnFrame(std::function<void(const FrameInfo&)> listener) {
    frameListeners_.emplace_back(nextId_, std::move(listener));
    return nextId_++;
}

int App::OnEvent(std::function<void(AppEvent)> listener) {
    eventListeners_.emplace_back(nextId_, std::move(listener));
    return nextId_++;
}

int App::OnRawEvent(std::function<void(const void*)> listener) {
    rawListeners_.emplace_back(nextId_, std::move(listener));
    return nextId_++;
}

void App::Remove(int id) {
    std::erase_if(rawListeners_, [id](auto& l) { return l.first == id; });
    std::erase_if(frameListeners_, [id](auto& l) { return l.first == id; });
    std::erase_if(eventListeners_, [id](auto& l) { return l.first == id; });
}

// The loop tests quit_ only at the top of a pass, so the frame in progress runs to its end before
// Run returns.
void App::Quit(int exitCode) {
    quit_ = true;
    exitCode_ = exitCode;
}

void App::SetExitCode(int exitCode) {
    exitCode_ = exitCode;
}

void App::emit(AppEvent event) {
    // Iterates over a copy so that a listener may add or remove others. One removed during the
    // event is still called for this event, and one added waits for the next.
    auto listeners = eventListeners_;
    for (auto& [id, l] : listeners) l(event);
}

// Both clocks move before the listeners run, so they see the time at the end of the step. With
// timeScale_ 2, a step of 0.1 adds 0.1 to unscaledTime and 0.2 to time.
void App::step(double unscaledDelta) {
    frame_.unscaledDelta = unscaledDelta;
    frame_.delta = unscaledDelta * timeScale_;
    frame_.unscaledTime += unscaledDelta;
    frame_.time += frame_.delta;
    ++frame_.frame;
    // Copy: a listener may add or remove listeners.
    auto listeners = frameListeners_;
    for (auto& [id, l] : listeners) l(frame_);
}

bool App::openWindow() {
    // SDL's own handlers would be taken down with the window, before the last saves are written.
    if (g_catchingSignals) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        log::Error("SDL_Init failed: {}", SDL_GetError());
        return false;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // Most desktop screens are shorter than 1280: start at a size that fits, keeping the aspect (not for
    // fixed-step runs, whose screenshots keep the configured size).
    SDL_DisplayMode mode;
    int w = options_.width, h = options_.height;
    if (!options_.fixedStep && SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.h > 0 && h > mode.h - 80) {
        // Leaves 80 units of the screen height free. A 720 by 1280 window on a 1080 high screen
        // gets k = 1000 / 1280 = 0.78125 and becomes 562 by 1000, the width being cut to a whole
        // number.
        double k = double(mode.h - 80) / h;
        w = int(w * k);
        h = int(h * k);
    }
    SDL_Window* window =
        SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        log::Error("SDL_CreateWindow failed: {}", SDL_GetError());
        return false;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        log::Error("SDL_GL_CreateContext failed: {}", SDL_GetError());
        // window_ is not set yet, so closeWindow could not find this window later; it has to be
        // destroyed here.
        SDL_DestroyWindow(window);
        return false;
    }
    // Swapping does not wait for the display; Run paces the frames itself by sleeping.
    SDL_GL_SetSwapInterval(0);
    window_ = window;
    glContext_ = context;
    // On a high-density display the drawable has more pixels than the window has units, and
    // glViewport needs pixels, so these sizes replace the configured ones.
    SDL_GL_GetDrawableSize(window, &width_, &height_);
    return true;
}

// The context goes before the window it was created for. The pointers are cleared, so a second
// call does nothing, and a headless run never reaches SDL_Quit.
void App::closeWindow() {
    if (glContext_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(glContext_));
    if (window_) SDL_DestroyWindow(static_cast<SDL_Window*>(window_));
    if (window_ || glContext_) SDL_Quit();
    glContext_ = nullptr;
    window_ = nullptr;
}

// Returns false as soon as SDL reports a quit, leaving later events in the queue. Raw listeners
// see each event, that one included, before it is handled here.
bool App::pumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        for (auto& [id, l] : rawListeners_) l(&e);
        switch (e.type) {
            case SDL_QUIT:
                return false;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) emit(AppEvent::FocusLost);
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) emit(AppEvent::FocusGained);
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    SDL_GL_GetDrawableSize(static_cast<SDL_Window*>(window_), &width_, &height_);
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                emit(AppEvent::Pause);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                emit(AppEvent::Resume);
                break;
            default:
                break;
        }
    }
    return true;
}

int App::Run() {
    if (options_.headless) {
        // Fixed step, run as fast as the CPU allows: each frame is one frame of the target rate, or the
        // coarser step the options ask for (nothing is drawn, so only the game's own events need the step).
        const double frameStep = options_.headlessStep > 0 ? options_.headlessStep : 1.0 / targetFps_;
        while (!quit_ && !quitSignalled()) {
            step(frameStep);
            // runFor is measured in scaled game time: with timeScale_ 2, a runFor of 10 is reached
            // after steps adding up to 5 seconds.
            if (options_.runFor && frame_.time >= *options_.runFor) break;
        }
        finish();
        return exitCode_;
    }

    if (!openWindow()) return 1;
    using clock = std::chrono::steady_clock;
    auto last = clock::now();
    while (!quit_ && !quitSignalled()) {
        if (!pumpEvents()) break;
        auto frameStart = clock::now();
        double dt = std::chrono::duration<double>(frameStart - last).count();
        last = frameStart;
        // After a long stall the game moves on by at most 0.25 seconds: a 3 second pause does not
        // become a 3 second step.
        const double delta = options_.fixedStep ? 1.0 / targetFps_ : std::min(dt, 0.25);
        const bool drawn =
            !options_.fixedStep || frame_.time + delta * timeScale_ + 1e-9 >= options_.drawFrom;
        if (drawn != FramesDrawn()) SetFramesDrawn(drawn);
        // The frame is cleared before step() because drawing happens in the listeners that step()
        // calls, and it is swapped only after they have finished.
        if (drawn) {
            glViewport(0, 0, width_, height_);
            glClearColor(clear_[0], clear_[1], clear_[2], 1.0f);
            glClear(GL_COLOR_BUFFER_BIT);  // whoever draws with depth clears it
        }
        step(delta);
        if (drawn) SDL_GL_SwapWindow(static_cast<SDL_Window*>(window_));
        if (options_.runFor && frame_.time >= *options_.runFor) break;
        auto budget = std::chrono::duration<double>(1.0 / targetFps_);
        auto spent = clock::now() - frameStart;
        // At 60 frames per second the budget is about 16.7 ms, so a frame that took 5 ms sleeps
        // for roughly 11.7. Fixed-step runs skip the wait and go as fast as they can.
        if (!options_.fixedStep && spent < budget) std::this_thread::sleep_for(budget - spent);
    }
    finish();
    return exitCode_;
}

}  // namespace engine
