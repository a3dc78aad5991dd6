// Component basics: enable toggling and the registry-based copy used by Instantiate.
#include "engine/scene/Component.h"

#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "engine/time/Scheduler.h"

namespace engine {

// Turns enable changes into wake and sleep calls, and passes update control to the current World
// and routines and invocations to the current Scheduler. Without a World, suspending and resuming
// only set the component's own fields; without a Scheduler, requests are dropped and queries
// answer false. Skips are counted in the update turns the World keeps for the component's slot.
Component::~Component() {
    if (slot_ >= 0)
        if (World* w = World::Current()) w->unregisterComponent(*this);
}

const std::string& Component::name() const {
    return gameObject_->name();
}
bool Component::CompareTag(std::string_view tag) const {
    return gameObject_->CompareTag(tag);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy() && !IsDestroying();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    // Set before wake or sleep, so code they run already sees the new state. On an inactive object
    // only this flag changes.
    enabled_ = enabled;
    if (!gameObject_ || !gameObject_->activeInHierarchy()) return;
    if (enabled) {
        GameObject::wake(*this);
    } else {
        GameObject::sleep(*this);
    }
}

void Component::SuspendUpdates() {
    skipCount_ = 0;
    skipFrozen_ = -1;
    if (World* w = World::Current())
        w->setResumeAt(*this, kSuspended);
    else
        resumeAt_ = kSuspended;
}

void Component::ResumeUpdates() {
    skipCount_ = 0;
    skipFrozen_ = -1;
    if (resumeAt_ == 0) return;
    if (World* w = World::Current())
        w->setResumeAt(*this, 0);
    else
        resumeAt_ = 0;
}

void Component::SuspendLateUpdates() {
    if (lateSuspended_) return;
    if (World* w = World::Current())
        w->setLateSuspended(*this, true);
    else
        lateSuspended_ = true;
}

void Component::ResumeLateUpdates() {
    if (!lateSuspended_) return;
    if (World* w = World::Current())
        w->setLateSuspended(*this, false);
    else
        lateSuspended_ = false;
}

void Component::SkipUpdates(int frames) {
    World* w = World::Current();
    if (!w || frames <= 0 || !enableCalled_) return ResumeUpdates();
    skipCount_ = frames;
    skipFrozen_ = -1;
    // Asked from its own Update at 10 turns, the running turn counts too: skipFrom_ is 11, and
    // skipping 3 leaves out 12 to 14 and resumes at 15. Asked from elsewhere at 10, it resumes at
    // 14.
    skipFrom_ = w->turnsOf(slot_) + (w->passSlot_ == slot_ ? 1 : 0);  // asked from its own Update
    w->setResumeAt(*this, skipFrom_ + frames + 1);
}

int Component::SkippedUpdates() const {
    if (skipCount_ <= 0) return 0;
    // A skip that ended early reports its stored count, whatever turns have passed since.
    if (skipFrozen_ >= 0) return skipFrozen_;
    const World* w = World::Current();
    if (!w) return 0;
    const long long passed = w->turnsOf(slot_) - skipFrom_;
    // Held between 0 and skipCount_: inside the Update that asked, the difference is still -1, and
    // after the skip it keeps growing.
    return passed <= 0 ? 0 : passed >= skipCount_ ? skipCount_ : int(passed);
}

const std::string& Component::TypeName() const {
    // typeid on the dereferenced object gives the derived type, not Component.
    return ComponentRegistry::NameOf(typeid(*this));
}

std::unique_ptr<Component> Component::Clone() const {
    return ComponentRegistry::Copy(*this);
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    Scheduler* s = Scheduler::Current();
    if (!s) {
        log::Error("StartCoroutine on {}: no world", name());
        return {};
    }
    return s->Start(std::move(routine), this);
}

void Component::StopCoroutine(RoutineHandle handle) {
    if (Scheduler* s = Scheduler::Current()) s->Stop(handle);
}

void Component::StopAllCoroutines() {
    // The count spares the scheduler call for components that own no running routine.
    if (routines_ > 0)
        if (Scheduler* s = Scheduler::Current()) s->StopAll(*this);
}

void Component::Invoke(std::string name, double delay, std::function<void()> action) {
    if (Scheduler* s = Scheduler::Current()) s->Invoke(*this, std::move(name), delay, std::move(action));
}

void Component::InvokeRepeating(std::string name, double delay, double rate, std::function<void()> action) {
    if (Scheduler* s = Scheduler::Current())
        s->InvokeRepeating(*this, std::move(name), delay, rate, std::move(action));
}

void Component::CancelInvoke() {
    if (Scheduler* s = Scheduler::Current()) s->CancelInvoke(*this);
}

void Component::CancelInvoke(std::string_view name) {
    if (Scheduler* s = Scheduler::Current()) s->CancelInvoke(*this, name);
}

bool Component::IsInvoking() const {
    Scheduler* s = Scheduler::Current();
    return s && s->IsInvoking(*this);
}

bool Component::IsInvoking(std::string_view name) const {
    Scheduler* s = Scheduler::Current();
    return s && s->IsInvoking(*this, name);
}

}  // namespace engine
