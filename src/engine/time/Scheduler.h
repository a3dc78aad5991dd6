// Delayed and repeating invocations, routines, one-shot timers and per-frame streams of one World.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/time/Disposable.h"
#include "engine/time/Routine.h"

namespace engine {

class Component;
class World;

// Run by the World in the frame's step 5 (invocations, then routines, then timers and streams) and
// step 8 (routines waiting for the end of the frame). Everything here runs on the main thread.
//
// Invocations belong to a component and are named; they use scaled time, keep running while the
// component is disabled or its object inactive, and end when the component is destroyed. Due in
// the same pass they run by due time, then in the order they were made. A repeating invocation
// catches up when a frame spans several periods (at most kMaxCatchUp calls a frame).
//
// Routines with an owner end when the owner is destroyed or its object is deactivated (not when
// the component is only disabled); StartCoroutine on an inactive object is refused.
class Scheduler {
public:
    static constexpr int kMaxCatchUp = 1000;

    explicit Scheduler(World& world) : world_(world) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // The current World's scheduler, or null.
    static Scheduler* Current();

    void Invoke(Component& owner, std::string name, double delay, std::function<void()> action);
    // rate <= 0 runs once (logged as an error).
    void InvokeRepeating(Component& owner, std::string name, double delay, double rate,
                         std::function<void()> action);
    void CancelInvoke(const Component& owner);
    void CancelInvoke(const Component& owner, std::string_view name);
    bool IsInvoking(const Component& owner) const;
    bool IsInvoking(const Component& owner, std::string_view name) const;

    // owner may be null: the routine then runs until it ends or is stopped.
    RoutineHandle Start(Routine routine, Component* owner);
    void Stop(RoutineHandle handle);
    void StopAll(const Component& owner);
    bool IsRunning(RoutineHandle handle) const;
    size_t RoutineCount() const;  // running ones

    // One-shot timer: `action` runs once after `seconds` (scaled or unscaled time).
    Disposable Timer(double seconds, std::function<void()> action, bool unscaled = false);
    // Per-frame stream: `action` runs every frame from the next one on, until disposed.
    Disposable EveryUpdate(std::function<void()> action);

    // Frame phases, called by the World.
    void RunDue();
    void RunEndOfFrame();
    void Clear();  // ends everything (frames of routines are destroyed)

private:
    friend struct Routine::ChildAwaiter;
    struct InvokeEntry {
        Ref<Component> owner;
        const Component* key;
        std::string name;
        double at;
        double rate;  // 0 once
        long long seq;
        std::function<void()> action;
        bool cancelled = false;
    };
    struct RoutineEntry {
        Routine::Handle handle;
        Ref<Component> owner;
        bool owned = false;
        int parent = 0;
        bool running = false;
        bool dead = false;
    };
    struct TimerEntry {
        std::shared_ptr<Disposable::State> state;
        double at;
        bool unscaled;
        bool stream;
        long long frame;
        std::function<void()> action;
    };

    void runInvokes();
    void runRoutines(bool endOfFrame);
    void runTimers();
    bool ready(RoutineEntry& e, bool endOfFrame);
    bool ownerGone(const RoutineEntry& e) const;
    void resume(int id);
    void kill(int id);
    void sweep();
    int startChild(Routine::Handle child, int parent);

    World& world_;
    long long seq_ = 0;
    std::vector<InvokeEntry> invokes_;
    int nextRoutine_ = 1;
    std::map<int, RoutineEntry> routines_;
    std::vector<int> current_;  // routines being resumed, innermost last
    std::vector<TimerEntry> timers_;
};

// Shortcuts on the current World's scheduler (they log an error and do nothing without a World).
Disposable Timer(double seconds, std::function<void()> action, bool unscaled = false);
Disposable EveryUpdate(std::function<void()> action);
// A routine with no owner: it runs until it ends or is stopped.
RoutineHandle StartRoutine(Routine routine);
void StopRoutine(RoutineHandle handle);

}  // namespace engine
