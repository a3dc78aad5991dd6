// The queues live apart from the component so that producers on other threads never touch a freed object:
// they take the current queues under a small lock, then append under the list's own lock.
#include "core/MainThreadUtil.h"

#include <atomic>
#include <chrono>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/log/Log.h"
#include "engine/time/ThreadPool.h"
#include "engine/time/Time.h"

namespace core {

struct MainThreadUtil::Queues {
    struct Delayed {
        double time;  // scaled game time at which it is due
        Action action;
    };
    std::mutex actionsLock;
    std::vector<Action> _actions;
    std::mutex delayedLock;
    std::vector<Delayed> _delayed;
    // Touched by the main thread's drain only.
    std::vector<Action> _currentActions;
    std::vector<Delayed> _currentDelayed;
};

namespace {

struct Current {
    std::mutex lock;
    std::weak_ptr<void> queues;
    std::thread::id mainThread;
    bool mainThreadKnown = false;
};

Current& current() {
    static Current c;
    return c;
}

void runGuarded(const MainThreadUtil::Action& action) {
    if (!action) return;
    try {
        action();
    } catch (const std::exception& e) {
        engine::log::Error("MainThreadUtil: {}", e.what());
    } catch (...) {
        engine::log::Error("MainThreadUtil: unknown exception");
    }
}

std::atomic<int> numThreads{0};

}  // namespace

void MainThreadUtil::RunAsync(Action action) {
    // The test and the increment are separate steps: several callers may pass at once, briefly more than 8.
    while (numThreads.load() >= MaxThreads) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ++numThreads;
    const bool queued = engine::ThreadPool::Shared().Submit([action = std::move(action)] {
        runGuarded(action);
        --numThreads;
    });
    if (!queued) --numThreads;
}

int MainThreadUtil::RunningJobs() {
    return numThreads.load();
}

MainThreadUtil::MainThreadUtil() : queues_(std::make_shared<Queues>()) {}
MainThreadUtil::~MainThreadUtil() = default;

void MainThreadUtil::Awake() {
    Current& c = current();
    std::lock_guard lock(c.lock);
    c.queues = queues_;
    c.mainThread = std::this_thread::get_id();
    c.mainThreadKnown = true;
}

void MainThreadUtil::OnDestroy() {
    {
        Current& c = current();
        std::lock_guard lock(c.lock);
        if (c.queues.lock() == queues_) c.queues.reset();
    }
    CSingletonComponent<MainThreadUtil>::OnDestroy();
}

void MainThreadUtil::QueueOnMainThread(Action action, float time) {
    std::shared_ptr<Queues> queues;
    bool onMainThread = false;
    {
        Current& c = current();
        std::lock_guard lock(c.lock);
        queues = std::static_pointer_cast<Queues>(c.queues.lock());
        onMainThread = !c.mainThreadKnown || c.mainThread == std::this_thread::get_id();
    }
    if (!queues) {
        // Only the main thread may create scene objects.
        if (!onMainThread) {
            engine::log::Error("MainThreadUtil: no instance yet; call Sign() on the main thread first");
            return;
        }
        MainThreadUtil* instance = Instance();
        if (!instance) return;
        queues = instance->queues_;
    }
    if (time != 0) {
        const double due = engine::Time::time() + time;
        std::lock_guard lock(queues->delayedLock);
        queues->_delayed.push_back({due, std::move(action)});
    } else {
        std::lock_guard lock(queues->actionsLock);
        queues->_actions.push_back(std::move(action));
    }
}

void MainThreadUtil::Update() {
    std::shared_ptr<Queues> q = queues_;  // stays alive even if an action destroys this object
    {
        std::lock_guard lock(q->actionsLock);
        q->_currentActions.clear();
        q->_currentActions.swap(q->_actions);
    }
    for (const Action& action : q->_currentActions) runGuarded(action);
    q->_currentActions.clear();

    const double now = engine::Time::time();
    {
        std::lock_guard lock(q->delayedLock);
        q->_currentDelayed.clear();
        std::vector<Queues::Delayed> waiting;
        for (auto& item : q->_delayed) {
            if (item.time <= now)
                q->_currentDelayed.push_back(std::move(item));
            else
                waiting.push_back(std::move(item));
        }
        q->_delayed.swap(waiting);
    }
    for (const auto& item : q->_currentDelayed) runGuarded(item.action);
    q->_currentDelayed.clear();
}

}  // namespace core
