// Awaitables of routines: each records what it waits for in the routine's promise.
#include "engine/time/Routine.h"

#include <exception>

#include "engine/log/Log.h"
#include "engine/scene/World.h"
#include "engine/time/Scheduler.h"

namespace engine {
namespace {

// Turns each co_await into a RoutineWait stored in the suspending coroutine's promise, which
// Scheduler::ready reads later to decide when to resume it. Awaiting another routine instead
// starts it at once through the scheduler and records its id, so that its end can wake the parent.
// Without a World, times and frame numbers read as 0.
double now(bool unscaled) {
    World* w = World::Current();
    if (!w) return 0;
    return unscaled ? w->unscaledTime() : w->time();
}

long long frame() {
    return World::Current() ? World::Current()->frameCount() : 0;
}

void set(Routine::Handle h, RoutineWait::Kind kind, double at = 0) {
    RoutineWait& w = h.promise().wait;
    // Start from a blank record, so a predicate, token or child id from the previous wait cannot
    // affect this one.
    w = RoutineWait{};
    w.kind = kind;
    w.at = at;
    w.frame = frame();
}

}  // namespace

void Routine::promise_type::unhandled_exception() {
    try {
        // Rethrown only to tell the types apart. Returning normally lets the coroutine reach its
        // final suspend, where Scheduler::resume sees it as done.
        throw;
    } catch (const std::exception& e) {
        log::Error("Routine failed: {}", e.what());
    } catch (...) {
        log::Error("Routine failed with an unknown exception");
    }
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (h_) h_.destroy();
        h_ = std::exchange(o.h_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (h_) h_.destroy();
}

bool Routine::ChildAwaiter::await_suspend(Handle parent) {
    Scheduler* s = Scheduler::Current();
    if (!s || s->current_.empty()) {
        log::Error("A routine awaited another outside the scheduler; it is skipped");
        child.destroy();
        return false;
    }
    // The innermost routine being resumed is the one awaiting, so its id becomes the child's
    // parent.
    int id = s->startChild(child, s->current_.back());
    if (id == 0) return false;  // finished at once: carry on
    RoutineWait& w = parent.promise().wait;
    w = RoutineWait{};
    w.kind = RoutineWait::Kind::Child;
    w.child = id;
    w.frame = frame();
    return true;
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
    set(h, RoutineWait::Kind::Seconds, now(false) + seconds);
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
    set(h, RoutineWait::Kind::Realtime, now(true) + seconds);
}

void NextFrame::await_suspend(Routine::Handle h) const {
    set(h, RoutineWait::Kind::NextFrame);
}

void WaitForEndOfFrame::await_suspend(Routine::Handle h) const {
    set(h, RoutineWait::Kind::EndOfFrame);
}

void WaitUntil::await_suspend(Routine::Handle h) const {
    set(h, RoutineWait::Kind::Until);
    // Must follow set(), which clears the whole wait record.
    h.promise().wait.until = predicate;
}

void WaitWhile::await_suspend(Routine::Handle h) const {
    set(h, RoutineWait::Kind::Until);
    auto p = predicate;
    // Inverted here so that the scheduler needs only the Until kind.
    h.promise().wait.until = [p] { return !p(); };
}

void Delay::await_suspend(Routine::Handle h) {
    handle = h;
    // Clears the result of an earlier Delay in the same routine. If the token was cancelled
    // beforehand, this method is not reached, `handle` stays null and the result is false.
    h.promise().cancelled = false;
    set(h, unscaled ? RoutineWait::Kind::Realtime : RoutineWait::Kind::Seconds, now(unscaled) + seconds);
    h.promise().wait.token = token;
}

}  // namespace engine
