// Invocations, routines, timers and streams, resumed in their frame phases.
#include "engine/time/Scheduler.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {
namespace {
// Frame times add up in floating point: 45 steps of 1/45 must reach 1 s.
constexpr double kEpsilon = 1e-9;
}  // namespace

// Keeps invocations, routines and timers in three containers, and in each frame phase runs the
// entries whose time or condition has come. User code called from here may start, cancel or stop
// entries, so removal is in two steps: an entry is first flagged, then erased once no loop or
// resume depends on it. Routines are addressed by id; a child keeps its parent's id, so its end
// can wake the parent and the parent's end can stop the child. Coroutine frames belong to the
// routine entries, and a running frame is destroyed only after control has left it.
Scheduler::~Scheduler() {
    Clear();
}

Scheduler* Scheduler::Current() {
    World* w = World::Current();
    return w ? &w->scheduler() : nullptr;
}

// ---- invocations ----

void Scheduler::Invoke(Component& owner, std::string name, double delay, std::function<void()> action) {
    // `owner` tells whether the component still exists, while the raw pointer is only compared, to
    // match cancel requests. A negative delay counts as zero.
    invokes_.push_back(InvokeEntry{Ref<Component>(&owner), &owner, std::move(name),
                                   world_.time() + std::max(0.0, delay), 0, seq_++, std::move(action)});
}

void Scheduler::InvokeRepeating(Component& owner, std::string name, double delay, double rate,
                                std::function<void()> action) {
    if (rate <= 0) {
        log::Error("InvokeRepeating({}): rate {} is not positive; invoking once", name, rate);
        rate = 0;
    }
    invokes_.push_back(InvokeEntry{Ref<Component>(&owner), &owner, std::move(name),
                                   world_.time() + std::max(0.0, delay), rate, seq_++, std::move(action)});
}

void Scheduler::CancelInvoke(const Component& owner) {
    // Only flags entries: this may be called from an action while runInvokes holds indices into
    // the vector.
    for (auto& e : invokes_)
        if (e.key == &owner) e.cancelled = true;
}

void Scheduler::CancelInvoke(const Component& owner, std::string_view name) {
    for (auto& e : invokes_)
        if (e.key == &owner && e.name == name) e.cancelled = true;
}

bool Scheduler::IsInvoking(const Component& owner) const {
    return std::any_of(invokes_.begin(), invokes_.end(),
                       [&](const InvokeEntry& e) { return !e.cancelled && e.key == &owner && e.owner; });
}

bool Scheduler::IsInvoking(const Component& owner, std::string_view name) const {
    return std::any_of(invokes_.begin(), invokes_.end(), [&](const InvokeEntry& e) {
        return !e.cancelled && e.key == &owner && e.name == name && e.owner;
    });
}

void Scheduler::runInvokes() {
    const double now = world_.time();
    // Each round calls every due invocation once, by due time then creation order; further rounds
    // catch up repeating ones whose period is shorter than the frame. Entries are kept by index:
    // calls may add invocations (appended) or cancel them (flagged), never remove them.
    std::vector<size_t> due;
    // With a rate of 0.25, first due at 1.0 and now 1.6, three rounds call it for 1.0, 1.25 and
    // 1.5; it is then due at 1.75 and the loop ends. An invocation made by an action with no delay
    // is picked up by the next round of the same pass.
    for (int round = 0; round < kMaxCatchUp; ++round) {
        due.clear();
        for (size_t i = 0; i < invokes_.size(); ++i) {
            InvokeEntry& e = invokes_[i];
            if (e.cancelled || e.at > now + kEpsilon) continue;
            if (!e.owner || e.owner->IsDestroying()) {
                e.cancelled = true;
                continue;
            }
            due.push_back(i);
        }
        if (due.empty()) break;
        std::sort(due.begin(), due.end(), [this](size_t a, size_t b) {
            const InvokeEntry &x = invokes_[a], &y = invokes_[b];
            return x.at != y.at ? x.at < y.at : x.seq < y.seq;
        });
        for (size_t i : due) {
            InvokeEntry& e = invokes_[i];
            // Checked again because an action earlier in this round may have cancelled this entry
            // or destroyed its owner.
            if (e.cancelled || !e.owner || e.owner->IsDestroying()) continue;
            // A copy, since the call may grow the vector and move the stored function while it is
            // running.
            std::function<void()> action = e.action;
            // The next due time counts from the last due time, not from now, so late frames cause
            // no drift. The entry is updated before the call, so a cancel made inside the action
            // holds.
            if (e.rate > 0) {
                e.at += e.rate;
            } else {
                e.cancelled = true;
            }
            if (action) action();  // may grow invokes_: `e` is not used after this
        }
    }
    // A frame far longer than kMaxCatchUp periods: skip ahead rather than call without end.
    for (auto& e : invokes_)
        if (!e.cancelled && e.rate > 0 && e.at <= now) e.at = now + e.rate;
    // Erased only here, after the last use of the indices in `due`.
    std::erase_if(invokes_, [](const InvokeEntry& e) { return e.cancelled; });
}

// ---- routines ----

RoutineHandle Scheduler::Start(Routine routine, Component* owner) {
    // From here the scheduler owns the frame, so each way out must destroy it or store it in an
    // entry.
    Routine::Handle h = routine.release();
    if (!h) return {};
    if (owner && !owner->gameObject().activeInHierarchy()) {
        log::Error("StartCoroutine on {}: the object is inactive", owner->name());
        h.destroy();
        return {};
    }
    int id = nextRoutine_++;
    RoutineEntry e;
    e.handle = h;
    e.owned = owner != nullptr;
    e.owner = Ref<Component>(owner);
    // The component's count of live routines; kill() takes it down again.
    if (owner) ++owner->routines_;
    routines_.emplace(id, std::move(e));
    // The entry must be in the map first, because resume() looks it up by id. The routine may
    // finish inside this call, and the returned handle then reads as not running.
    resume(id);
    return RoutineHandle{id};
}

int Scheduler::startChild(Routine::Handle child, int parent) {
    auto it = routines_.find(parent);
    int id = nextRoutine_++;
    RoutineEntry e;
    e.handle = child;
    if (it != routines_.end()) {
        e.owned = it->second.owned;
        e.owner = it->second.owner;
    }
    if (Component* c = e.owner.get()) ++c->routines_;
    e.parent = parent;
    routines_.emplace(id, std::move(e));
    resume(id);
    auto c = routines_.find(id);
    // 0 tells the awaiting parent that the child ended without suspending, so the parent goes on
    // without a wait.
    return c == routines_.end() || c->second.dead ? 0 : id;
}

void Scheduler::resume(int id) {
    auto it = routines_.find(id);
    if (it == routines_.end() || it->second.dead) return;
    Routine::Handle h = it->second.handle;
    it->second.running = true;
    // A stack, because a routine can start another while it runs; ChildAwaiter reads the top to
    // find the parent.
    current_.push_back(id);
    h.resume();
    current_.pop_back();
    // The entry is still there: sweep() does not erase running ones.
    RoutineEntry& e = routines_.find(id)->second;  // map nodes stay put while the map grows
    e.running = false;
    if (e.dead) {
        // Stopped while it ran: its frame can go now.
        if (e.handle) std::exchange(e.handle, {}).destroy();
        return;
    }
    if (!h.done()) return;
    int parent = e.parent;
    kill(id);
    if (!parent) return;
    auto p = routines_.find(parent);
    // A parent that is still running is inside startChild and learns of the end from its return
    // value. A suspended parent is resumed right here, without waiting for another pass.
    if (p != routines_.end() && !p->second.dead && !p->second.running) {
        RoutineWait& w = p->second.handle.promise().wait;
        if (w.kind == RoutineWait::Kind::Child && w.child == id) {
            w.kind = RoutineWait::Kind::None;
            resume(parent);
        }
    }
}

void Scheduler::kill(int id) {
    auto it = routines_.find(id);
    if (it == routines_.end() || it->second.dead) return;
    RoutineEntry& e = it->second;
    // Set before the recursion below, so an entry is not killed twice. Nothing is erased here,
    // which keeps callers' loops over the map valid.
    e.dead = true;
    if (Component* c = e.owner.get()) --c->routines_;
    // Children end with their parent.
    for (auto& [cid, child] : routines_)
        if (child.parent == id && !child.dead) kill(cid);
    // A running frame cannot be destroyed from inside: resume() finishes it when it returns.
    if (!e.running && e.handle) {
        Routine::Handle h = std::exchange(e.handle, {});
        h.destroy();
    }
}

void Scheduler::Stop(RoutineHandle handle) {
    if (handle) kill(handle.id);
}

void Scheduler::StopAll(const Component& owner) {
    for (auto& [id, e] : routines_)
        if (!e.dead && e.owned && e.owner.get() == &owner) kill(id);
}

bool Scheduler::IsRunning(RoutineHandle handle) const {
    auto it = routines_.find(handle.id);
    return it != routines_.end() && !it->second.dead;
}

size_t Scheduler::RoutineCount() const {
    return static_cast<size_t>(
        std::count_if(routines_.begin(), routines_.end(), [](const auto& r) { return !r.second.dead; }));
}

// Routines without an owner are never ended by this check. `owned` sets them apart from routines
// whose owner has since gone, as both have a null reference.
bool Scheduler::ownerGone(const RoutineEntry& e) const {
    if (!e.owned) return false;
    Component* c = e.owner.get();
    return !c || c->IsDestroying() || !c->gameObject().activeInHierarchy();
}

bool Scheduler::ready(RoutineEntry& e, bool endOfFrame) {
    RoutineWait& w = e.handle.promise().wait;
    const long long frame = world_.frameCount();
    // Unlike the other waits, an end-of-frame wait may finish in the frame it began in.
    if (endOfFrame) return w.kind == RoutineWait::Kind::EndOfFrame && w.frame <= frame;
    if (w.kind == RoutineWait::Kind::EndOfFrame || w.kind == RoutineWait::Kind::Child) return false;
    // A NextFrame wait begun in frame 10 is refused by that frame's pass and resumes in frame 11.
    // This also makes a zero-second wait last until the next frame.
    if (w.frame >= frame) return false;  // never in the frame it began waiting
    switch (w.kind) {
        case RoutineWait::Kind::None:
        case RoutineWait::Kind::NextFrame:
            return true;
        case RoutineWait::Kind::Seconds:
        case RoutineWait::Kind::Realtime: {
            if (w.token.IsCancelled()) {
                // Delay::await_resume reads this flag and returns false.
                e.handle.promise().cancelled = true;
                return true;
            }
            double now = w.kind == RoutineWait::Kind::Seconds ? world_.time() : world_.unscaledTime();
            return now + kEpsilon >= w.at;
        }
        case RoutineWait::Kind::Until:
            // An empty predicate counts as met, so the routine does not wait forever.
            return !w.until || w.until();
        default:
            return false;
    }
}

void Scheduler::runRoutines(bool endOfFrame) {
    if (routines_.empty()) return;
    // Routines started during this pass are visited too, but their waits began this frame.
    std::vector<int> ids;
    // The loop walks a fixed copy of the ids, so resumed routines may add entries; those are first
    // looked at in a later pass.
    ids.reserve(routines_.size());
    for (auto& [id, e] : routines_) ids.push_back(id);
    for (int id : ids) {
        auto it = routines_.find(id);
        // A routine resumed earlier in this pass may have stopped this one.
        if (it == routines_.end() || it->second.dead || it->second.running) continue;
        if (ownerGone(it->second)) {
            kill(id);
            continue;
        }
        if (ready(it->second, endOfFrame)) resume(id);
    }
    sweep();
}

// The only place that erases routine entries. Running ones stay, because resume() still needs them
// when the coroutine returns.
void Scheduler::sweep() {
    for (auto it = routines_.begin(); it != routines_.end();) {
        if (it->second.dead && !it->second.running) {
            it = routines_.erase(it);
        } else {
            ++it;
        }
    }
}

// ---- timers and streams ----

Disposable Scheduler::Timer(double seconds, std::function<void()> action, bool unscaled) {
    // Shared by the entry and the returned Disposable; runTimers() reads its `disposed` flag.
    auto state = std::make_shared<Disposable::State>();
    double base = unscaled ? world_.unscaledTime() : world_.time();
    timers_.push_back(TimerEntry{state, base + std::max(0.0, seconds), unscaled, false, world_.frameCount(),
                                 std::move(action)});
    return Disposable(state);
}

Disposable Scheduler::EveryUpdate(std::function<void()> action) {
    auto state = std::make_shared<Disposable::State>();
    timers_.push_back(TimerEntry{state, 0, true, true, world_.frameCount(), std::move(action)});
    return Disposable(state);
}

void Scheduler::runTimers() {
    const size_t count = timers_.size();  // subscriptions made now start next frame
    for (size_t i = 0; i < count; ++i) {
        TimerEntry& t = timers_[i];
        Disposable::State& s = *t.state;
        if (s.disposed) continue;
        // Only a bound subscription ends with its owner; an unbound one has no owner to check.
        if (s.bound && (!s.owner || s.owner->IsDestroying())) {
            s.disposed = true;
            continue;
        }
        if (t.stream) {
            if (t.frame >= world_.frameCount()) continue;
            auto action = t.action;  // the vector may grow while it runs
            if (action) action();
            continue;
        }
        double now = t.unscaled ? world_.unscaledTime() : world_.time();
        if (now + kEpsilon < t.at) continue;
        // Marked before the call, so the timer cannot fire twice. The action is moved to a local
        // because the call may grow the vector and relocate `t`.
        s.disposed = true;
        auto action = std::move(t.action);
        if (action) action();
    }
    // Left until after the loop, so the indices stay valid.
    std::erase_if(timers_, [](const TimerEntry& t) { return t.state->disposed; });
}

void Scheduler::RunDue() {
    runInvokes();
    runRoutines(false);
    runTimers();
}

void Scheduler::RunEndOfFrame() {
    runRoutines(true);
}

void Scheduler::Clear() {
    invokes_.clear();
    timers_.clear();
    std::vector<int> ids;
    for (auto& [id, e] : routines_) ids.push_back(id);
    // Killing a parent also kills its children; their ids come up later in the list and are then
    // ignored.
    for (int id : ids) kill(id);
    sweep();
}

Disposable Timer(double seconds, std::function<void()> action, bool unscaled) {
    if (Scheduler* s = Scheduler::Current()) return s->Timer(seconds, std::move(action), unscaled);
    log::Error("Timer: no world");
    return {};
}

Disposable EveryUpdate(std::function<void()> action) {
    if (Scheduler* s = Scheduler::Current()) return s->EveryUpdate(std::move(action));
    log::Error("EveryUpdate: no world");
    return {};
}

RoutineHandle StartRoutine(Routine routine) {
    if (Scheduler* s = Scheduler::Current()) return s->Start(std::move(routine), nullptr);
    log::Error("StartRoutine: no world");
    return {};
}

void StopRoutine(RoutineHandle handle) {
    if (Scheduler* s = Scheduler::Current()) s->Stop(handle);
}

}  // namespace engine
