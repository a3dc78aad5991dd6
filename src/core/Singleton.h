// Scene-manager singletons: found in the loaded scenes, or created on an object named after the type.
#pragma once

#include <mutex>

#include "core/TypeName.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace core {

// Base of the scene managers: `class GameMgr : public Singleton<GameMgr>`. Instance() is for the main
// thread (it searches scenes and creates objects).
template <class T>
class Singleton : public engine::Component {
public:
    // The first T found in the loaded scenes; when there is none, a new T on a new object named with T's
    // full type name, kept across scene loads. A T found in a scene lives and dies with its scene; a
    // destroyed instance is replaced on the next call.
    static T* Instance() {
        // Reentrant, so a T whose Awake asks for Instance finds itself rather than deadlocking.
        std::lock_guard lock(_lock);
        if (!_instance.get()) {
            _instance = engine::FindObjectOfType<T>();
            if (!_instance.get()) {
                engine::GameObject* object = engine::GameObject::Create(FullTypeName(typeid(T)));
                if (object) {
                    T* created = object->AddComponent<T>();
                    _instance = created;
                    engine::DontDestroyOnLoad(object);
                }
            }
        }
        return _instance.get();
    }

    // Stores the value as it is (null makes the next Instance() search again); takes no lock.
    static void SetInstance(T* value) { _instance = value; }

private:
    static inline engine::Ref<T> _instance;
    static inline std::recursive_mutex _lock;
};

// Base of plain objects made on first use: `class SDKAndroid : public CSingleton<SDKAndroid>`. No lock and
// never cleared; its users are created on the main thread before any other thread can reach them.
template <class T>
class CSingleton {
public:
    static T* Instance() {
        if (!m_Instance) m_Instance.reset(new T());
        return m_Instance.get();
    }

protected:
    CSingleton() = default;

private:
    static inline std::unique_ptr<T> m_Instance;
};

// Base of components that always live on an object of their own, kept across scenes, named with the
// type's simple name. Destroying the object clears the instance; the next call makes a fresh one.
template <class T>
class CSingletonComponent : public engine::Component {
public:
    static T* Instance() {
        if (!m_Instance.get()) {
            engine::GameObject* object = engine::GameObject::Create(SimpleTypeName(typeid(T)));
            if (object) {
                m_Instance = object->AddComponent<T>();
                engine::DontDestroyOnLoad(object);
            }
        }
        return m_Instance.get();
    }

    // Callers write Instance()->Sign() to make sure the component exists.
    virtual void Sign() = 0;

protected:
    // A derived class with a destroy hook of its own calls this one.
    void OnDestroy() override { m_Instance = nullptr; }

private:
    static inline engine::Ref<T> m_Instance;
};

}  // namespace core
