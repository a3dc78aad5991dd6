// Actions posted from any thread, run on the main thread once a frame.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Post and PostAt may be called from any thread. Drain runs on the main thread (the World calls it in
// step 2 of each frame): first every action posted before the drain began, in posting order, then the
// delayed ones whose time has come, in posting order. The locks are held only to move the lists out,
// so an action may post further actions (they run in the next frame). An action that throws is
// logged; the others still run, and no action runs twice.
class MainThreadQueue {
public:
    using Action = std::function<void()>;

    void Post(Action action);
    // Due at the first drain whose `now` is at or after `dueTime`. The World drains with its scaled time,
    // which only the main thread may read: other threads use Post.
    void PostAt(double dueTime, Action action);
    // Runs what is due at `now`; returns how many actions ran.
    int Drain(double now);
    size_t Pending() const;

private:
    struct Delayed {
        double at;
        Action action;
    };
    mutable std::mutex actionsLock_;
    std::vector<Action> actions_;
    mutable std::mutex delayedLock_;
    std::vector<Delayed> delayed_;
};

}  // namespace engine
