// A component's widgets found by name below its object, for the cards and tabs of the classroom panels.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace classrooms {

// Widgets found by name below a component's object.
class PanelWidgets : public engine::Component {
public:
    engine::GameObject* obj(const char* name) const;
    template <class T>
    T* widget(const char* name) const {
        engine::GameObject* o = obj(name);
        return o ? o->GetComponent<T>() : nullptr;
    }
    void show(const char* name, bool on) const;
    void setText(const char* name, const std::string& value) const;
    void setInteractable(const char* name, bool on) const;
    void onClick(const char* name, std::function<void()> action) const;
};

}  // namespace classrooms
