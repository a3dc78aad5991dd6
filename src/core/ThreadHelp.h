// The older twin of MainThreadUtil: actions that take one argument, run on the main thread. Nothing uses it.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace core {

class ThreadHelp : public engine::Component {
public:
    using Action = std::function<void(const std::any&)>;

    // Made on first use on an object named "ThreadHelp", kept across scenes; null without a world. The first
    // call belongs on the main thread, and other threads may queue only while that object lives.
    static ThreadHelp* Instance();

    // Runs action(param) in the next frame, or once scaled game time has passed `time` seconds (read on
    // the calling thread, so other threads pass no delay).
    static void QueueOnMainThread(Action action, std::any param);
    static void QueueOnMainThread(Action action, std::any param, float time);

    // Runs the action on the shared thread pool, waiting (100 ms at a time) while maxThreads such jobs run.
    // A throw inside the job is swallowed.
    static void RunAsync(std::function<void()> action);

    static inline int maxThreads = 8;

protected:
    void Update() override;
    // Forgets itself when it is the current one.
    void OnDisable() override;

private:
    struct Item {
        Action action;
        std::any param;
        double time = 0;
    };
    static void queue(Item item, bool delayed);

    std::mutex actionsLock_;
    std::vector<Item> _actions;
    std::mutex delayedLock_;
    std::vector<Item> _delayed;
    std::vector<Item> _currentActions;
    std::vector<Item> _currentDelayed;

    static inline engine::Ref<ThreadHelp> _current;
    static inline bool initialized = false;
    static inline std::mutex currentLock_;
};

}  // namespace core
