// Callbacks for raw pointer events on one object (press animations, hold-to-repeat buttons).
#pragma once

#include <functional>
#include <vector>

#include "engine/ui/EventSystem.h"

namespace engine {

// Turns the pointer events of one object into calls to registered callbacks. Each handler override
// passes its own enum value to one private dispatcher, which walks a single list of type and
// callback pairs and runs the matching ones in the order they were added. Adding the same callback
// twice makes it run twice, and clearing the list drops the callbacks of all event types together.
enum class EventTriggerType {
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    BeginDrag,
    Drag,
    EndDrag
};

class EventTrigger : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
public:
    using Callback = std::function<void(PointerEventData&)>;
    void AddListener(EventTriggerType type, Callback callback) {
        entries_.push_back({type, std::move(callback)});
    }
    void Clear() { entries_.clear(); }

    void OnPointerEnter(PointerEventData& e) override { fire(EventTriggerType::PointerEnter, e); }
    void OnPointerExit(PointerEventData& e) override { fire(EventTriggerType::PointerExit, e); }
    void OnPointerDown(PointerEventData& e) override { fire(EventTriggerType::PointerDown, e); }
    void OnPointerUp(PointerEventData& e) override { fire(EventTriggerType::PointerUp, e); }
    void OnPointerClick(PointerEventData& e) override { fire(EventTriggerType::PointerClick, e); }
    void OnBeginDrag(PointerEventData& e) override { fire(EventTriggerType::BeginDrag, e); }
    void OnDrag(PointerEventData& e) override { fire(EventTriggerType::Drag, e); }
    void OnEndDrag(PointerEventData& e) override { fire(EventTriggerType::EndDrag, e); }

private:
    void fire(EventTriggerType type, PointerEventData& e) {
        // The loop runs over a copy so that a callback may add or clear listeners without
        // invalidating the iteration. Such a change counts from the next event: after a Clear, the
        // remaining matches of this event still run.
        auto copy = entries_;
        for (auto& [t, cb] : copy)
            if (t == type) cb(e);
    }
    std::vector<std::pair<EventTriggerType, Callback>> entries_;
};

}  // namespace engine
