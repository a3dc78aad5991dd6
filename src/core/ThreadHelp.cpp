// The same drain as MainThreadUtil: each list moved out under its lock, run outside it; a throw is logged.
#include "core/ThreadHelp.h"

#include <atomic>
#include <chrono>
#include <exception>
#include <thread>
#include <utility>

#include "engine/log/Log.h"
#include "engine/time/ThreadPool.h"
#include "engine/time/Time.h"

namespace core {
namespace {

std::atomic<int> numThreads{0};

// Exceptions stop here, so one failing action does not keep the rest of the list in Update from
// running.
void runGuarded(const ThreadHelp::Action& action, const std::any& param) {
    if (!action) return;
    try {
        action(param);
    } catch (const std::exception& e) {
        engine::log::Error("ThreadHelp: {}", e.what());
    } catch (...) {
        engine::log::Error("ThreadHelp: unknown exception");
    }
}

}  // namespace

ThreadHelp* ThreadHelp::Instance() {
    std::lock_guard lock(currentLock_);
    if (!_current.get()) {
        engine::GameObject* object = engine::GameObject::Create("ThreadHelp");
        if (!object) return nullptr;
        _current = object->AddComponent<ThreadHelp>();
        engine::DontDestroyOnLoad(object);
        initialized = true;
    }
    return _current.get();
}

// Instance() has released its own lock by the time a list lock is taken, so the two are not held
// together. When no instance can be made the item is dropped.
void ThreadHelp::queue(Item item, bool delayed) {
    ThreadHelp* current = Instance();
    if (!current) return;
    if (delayed) {
        std::lock_guard lock(current->delayedLock_);
        current->_delayed.push_back(std::move(item));
    } else {
        std::lock_guard lock(current->actionsLock_);
        current->_actions.push_back(std::move(item));
    }
}

void ThreadHelp::QueueOnMainThread(Action action, std::any param) {
    queue({std::move(action), std::move(param), 0}, false);
}

void ThreadHelp::QueueOnMainThread(Action action, std::any param, float time) {
    // A zero delay joins the immediate list. Otherwise the due time is fixed now: queued at 12.0
    // with 1.5, the action runs in the first Update that reads 13.5 or later.
    if (time == 0) return QueueOnMainThread(std::move(action), std::move(param));
    queue({std::move(action), std::move(param), engine::Time::time() + time}, true);
}

// Blocks the calling thread in 100 ms steps while maxThreads jobs are counted, so a call from the
// main thread can stall the frame.
void ThreadHelp::RunAsync(std::function<void()> action) {
    while (numThreads.load() >= maxThreads) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ++numThreads;
    const bool queued = engine::ThreadPool::Shared().Submit([action = std::move(action)] {
        // Whatever the action throws is dropped without a log, so the count below is still
        // lowered; a lost decrement would use up a slot for good.
        try {
            if (action) action();
        } catch (...) {
        }
        --numThreads;
    });
    // A refused job will not run its own decrement, so its slot is given back here.
    if (!queued) --numThreads;
}

void ThreadHelp::Update() {
    {
        // Swapping under the lock lets the actions run without it. An action that queues another
        // one adds to _actions, not to the list being walked, and the new one waits for the next
        // Update.
        std::lock_guard lock(actionsLock_);
        _currentActions.clear();
        _currentActions.swap(_actions);
    }
    for (const Item& item : _currentActions) runGuarded(item.action, item.param);
    _currentActions.clear();

    const double now = engine::Time::time();
    {
        std::lock_guard lock(delayedLock_);
        _currentDelayed.clear();
        std::vector<Item> waiting;
        // Due items move to the run list and the rest to waiting; both keep their queueing order,
        // so items due in the same frame run in the order they were queued, not by due time.
        for (Item& item : _delayed) (item.time <= now ? _currentDelayed : waiting).push_back(std::move(item));
        _delayed.swap(waiting);
    }
    for (const Item& item : _currentDelayed) runGuarded(item.action, item.param);
    _currentDelayed.clear();
}

void ThreadHelp::OnDisable() {
    std::lock_guard lock(currentLock_);
    // Cleared only when this object is still the current one, so a stray second component cannot
    // unset the live instance.
    if (_current.get() == this) _current = nullptr;
}

}  // namespace core
