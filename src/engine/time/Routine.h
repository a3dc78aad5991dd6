// Resumable routines as C++20 coroutines, and what they can wait for.
#pragma once

#include <coroutine>
#include <functional>
#include <utility>

#include "engine/time/Cancel.h"

namespace engine {

// What a suspended routine waits for. Filled by the awaitables below.
struct RoutineWait {
    enum class Kind { None, NextFrame, EndOfFrame, Seconds, Realtime, Until, Child };
    Kind kind = Kind::None;
    double at = 0;        // Seconds: scaled time, Realtime: unscaled time
    long long frame = 0;  // the frame it began waiting in: no wait ends in that same frame's pass
    std::function<bool()> until;
    CancelToken token;  // a cancelled token ends Seconds/Realtime waits early
    int child = 0;
};

// The return type of a routine:
//     engine::Routine Blink() { for (;;) { co_await engine::WaitForSeconds(0.5); Toggle(); } }
//     StartCoroutine(Blink());
// A routine runs up to its first co_await inside StartCoroutine, then is resumed by the World in the
// frame phase of what it waits for (see World.h). A Routine that is never started does nothing.
// An exception escaping a routine is logged and ends that routine only.
// Beware lambdas: a coroutine lambda's captures live in the lambda object, which is usually gone by the
// first resume. Pass what the routine needs as parameters (copied into its frame), or use a member
// function: `StartCoroutine(Blink())` keeps `this`, which is safe because the routine ends with its owner.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        RoutineWait wait;
        bool cancelled = false;  // result of the last Delay
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    // co_await on another routine runs it as a child (with the same owner) and waits for its end.
    struct ChildAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child; }
        bool await_suspend(Handle parent);
        void await_resume() const noexcept {}
    };
    ChildAwaiter operator co_await() && { return ChildAwaiter{release()}; }

    Handle release() { return std::exchange(h_, {}); }

private:
    explicit Routine(Handle h) : h_(h) {}
    Handle h_;
};

// Identifies a started routine; 0 is none.
struct RoutineHandle {
    int id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

namespace detail {
struct WaitBase {
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Resumes after the given seconds of scaled game time (never in the frame it began waiting).
struct WaitForSeconds : detail::WaitBase {
    explicit WaitForSeconds(double s) : seconds(s) {}
    double seconds;
    void await_suspend(Routine::Handle h) const;
};

// Resumes after the given seconds of unscaled time, whatever the time scale.
struct WaitForSecondsRealtime : detail::WaitBase {
    explicit WaitForSecondsRealtime(double s) : seconds(s) {}
    double seconds;
    void await_suspend(Routine::Handle h) const;
};

// Resumes in the next frame's routine phase.
struct NextFrame : detail::WaitBase {
    void await_suspend(Routine::Handle h) const;
};

// Resumes at the end of the current frame (after LateUpdate and tweens), or of the next one when
// already past that point.
struct WaitForEndOfFrame : detail::WaitBase {
    void await_suspend(Routine::Handle h) const;
};

// Resumes in the first routine phase in which the predicate is true (checked from the next frame on).
struct WaitUntil : detail::WaitBase {
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
    void await_suspend(Routine::Handle h) const;
};
struct WaitWhile : detail::WaitBase {
    explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
    void await_suspend(Routine::Handle h) const;
};

// A cancellable wait: `if (co_await Delay(5, token)) ShowPopup();` gives true when the time passed and
// false when the token was cancelled first (noticed at the next frame's routine phase).
struct Delay {
    Delay(double s, CancelToken t = {}, bool unscaledTime = false)
        : seconds(s), token(std::move(t)), unscaled(unscaledTime) {}
    double seconds;
    CancelToken token;
    bool unscaled;
    Routine::Handle handle;
    bool await_ready() const noexcept { return token.IsCancelled(); }
    void await_suspend(Routine::Handle h);
    bool await_resume() const noexcept { return handle ? !handle.promise().cancelled : false; }
};

}  // namespace engine
