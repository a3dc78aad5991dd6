// Brings work from any thread onto the main thread: run next frame, or once scaled game time reaches a delay.
#pragma once

#include <functional>
#include <memory>

#include "core/Singleton.h"

namespace core {

class MainThreadUtil : public CSingletonComponent<MainThreadUtil> {
public:
    using Action = std::function<void()>;

    static constexpr int MaxThreads = 8;

    // From any thread. With time 0 the action runs in the next frame after those queued before it. With a
    // delay it runs in the first frame whose scaled game time reaches now + time; only the main thread may
    // read the game time, so other threads pass 0.
    static void QueueOnMainThread(Action action, float time = 0);

    // Runs the action on the shared thread pool, waiting while MaxThreads such jobs are running; an
    // exception it throws is logged.
    static void RunAsync(Action action);
    // Jobs RunAsync started that are still running.
    static int RunningJobs();

    // Makes sure the object exists (called once on the main thread at start-up).
    void Sign() override {}

    MainThreadUtil();
    ~MainThreadUtil() override;

protected:
    void Awake() override;
    // The drain: immediate actions, then the delayed ones now due, each batch moved out under its lock and
    // run outside it. An action that throws is logged; the rest of the batch still runs, none twice.
    void Update() override;
    void OnDestroy() override;

private:
    struct Queues;
    std::shared_ptr<Queues> queues_;
};

}  // namespace core
