// Base of scene objects and components, and Ref: a weak pointer that turns null when its target is freed.
#pragma once

#include <memory>

namespace engine {

class Object {
public:
    Object() : token_(std::make_shared<char>(0)) {}
    // A copy is a new object with a life of its own.
    Object(const Object&) : token_(std::make_shared<char>(0)) {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() = default;

    // True from Destroy() until the object is freed at the end of the frame.
    bool IsDestroying() const { return destroying_; }

    const std::shared_ptr<char>& LifeToken() const { return token_; }

protected:
    friend class World;
    bool destroying_ = false;

private:
    std::shared_ptr<char> token_;
};

// Holds a T* without owning it; get() is null once the target has been freed (Destroy at the end of
// the frame, DestroyImmediate, or its scene unloading). Keep Refs wherever an object may outlive another.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : ptr_(p) {
        if (p) token_ = static_cast<const Object*>(p)->LifeToken();
    }
    template <typename U>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    T* get() const { return token_.expired() ? nullptr : ptr_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    // True when this Ref was set to an object that has since been freed.
    bool Expired() const { return ptr_ && token_.expired(); }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<char> token_;
};

}  // namespace engine
