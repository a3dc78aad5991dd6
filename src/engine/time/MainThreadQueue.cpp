// The main-thread queue: lists swapped out under their locks, run outside them.
#include "engine/time/MainThreadQueue.h"

#include <exception>

#include "engine/log/Log.h"

namespace engine {
namespace {
// Holds callbacks in two separately locked lists, one for actions to run at the next Drain and one
// for actions with a due time. Drain takes the first list whole and runs it, then splits the
// second by due time and runs the part that is ripe. Each call goes through a guard that skips
// empty functions and logs exceptions, so one failure does not stop the rest.
void runGuarded(const MainThreadQueue::Action& action) {
    if (!action) return;
    try {
        action();
    } catch (const std::exception& e) {
        log::Error("Main-thread action failed: {}", e.what());
    } catch (...) {
        log::Error("Main-thread action failed with an unknown exception");
    }
}
}  // namespace

void MainThreadQueue::Post(Action action) {
    std::lock_guard lock(actionsLock_);
    actions_.push_back(std::move(action));
}

void MainThreadQueue::PostAt(double dueTime, Action action) {
    std::lock_guard lock(delayedLock_);
    delayed_.push_back(Delayed{dueTime, std::move(action)});
}

int MainThreadQueue::Drain(double now) {
    std::vector<Action> batch;
    {
        std::lock_guard lock(actionsLock_);
        batch.swap(actions_);
    }
    for (auto& a : batch) runGuarded(a);
    int ran = static_cast<int>(batch.size());

    std::vector<Delayed> due;
    {
        std::lock_guard lock(delayedLock_);
        if (!delayed_.empty()) {
            std::vector<Delayed> later;
            // With `now` 2.0 and entries at 1.5, 3.0 and 2.0, the first and last go to `due` and
            // 3.0 stays in `later`. Both halves keep posting order; nothing is sorted by time.
            for (auto& d : delayed_) (d.at <= now + 1e-9 ? due : later).push_back(std::move(d));
            delayed_.swap(later);
        }
    }
    for (auto& d : due) runGuarded(d.action);
    return ran + static_cast<int>(due.size());
}

// The locks are taken one after the other, so the sum can mix two moments while other threads
// post. Actions that Drain has already taken out are not counted.
size_t MainThreadQueue::Pending() const {
    size_t n;
    {
        std::lock_guard lock(actionsLock_);
        n = actions_.size();
    }
    std::lock_guard lock(delayedLock_);
    return n + delayed_.size();
}

}  // namespace engine
