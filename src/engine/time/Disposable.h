// A handle to a timer or stream subscription: Dispose() ends it; dropping the handle does not.
#pragma once

#include <memory>

#include "engine/scene/Object.h"

namespace engine {

class Component;
class GameObject;

class Disposable {
public:
    struct State {
        bool disposed = false;
        bool bound = false;  // ends when `owner` is destroyed
        Ref<Object> owner;
    };

    Disposable() = default;
    explicit Disposable(std::shared_ptr<State> s) : state_(std::move(s)) {}

    void Dispose() {
        if (state_) state_->disposed = true;
    }
    bool IsDisposed() const { return !state_ || state_->disposed; }
    // Ends the subscription when the object is destroyed (not when it is merely deactivated).
    Disposable& AddTo(Object& owner) {
        if (state_) {
            state_->bound = true;
            state_->owner = Ref<Object>(&owner);
        }
        return *this;
    }

private:
    std::shared_ptr<State> state_;
};

}  // namespace engine
