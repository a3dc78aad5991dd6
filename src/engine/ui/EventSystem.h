// Pointer events for the interface: each touch is hit-tested against the canvases (topmost graphic that
// is a raycast target), and down, up, click, enter, exit and drag events go to the handlers on the hit
// object or its ancestors. Also the pointer-over-interface test per finger.
#pragma once

#include <glm/glm.hpp>

#include <map>

#include "engine/scene/Component.h"

namespace engine {

class Input;

struct PointerEventData {
    int pointerId = 0;
    glm::vec2 position{0};
    glm::vec2 delta{0};
    glm::vec2 pressPosition{0};
    GameObject* pointerPress = nullptr;           // object that took the press
    GameObject* pointerCurrentRaycast = nullptr;  // object under the pointer now
    bool dragging = false;
    float scrollDelta = 0;
};

struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
struct IPointerEnterHandler {
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};
struct IPointerExitHandler {
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& e) = 0;
};
struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};
struct IScrollHandler {
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& e) = 0;
};
// Told when another object takes the selection (an input field loses focus).
struct IDeselectHandler {
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};

class EventSystem {
public:
    static EventSystem& Get();

    float dragThreshold = 10;  // pixels before a press becomes a drag

    // Runs the pointer events of this frame's touches once per frame (canvases call it from their
    // update; a second call in the same frame does nothing). Tests pass their own input and frame.
    void Process(const Input& input, long long frame);
    void ProcessFrame();

    // The topmost raycast target under a screen point, or null.
    GameObject* RaycastAll(glm::vec2 screen);
    // True when the finger is down over an interface element. -1: any finger.
    bool IsPointerOverGameObject(int fingerId = -1);
    // Whether a touch began on the interface (it stays so until it ends).
    bool PressStartedOverUi(int fingerId) const;

    GameObject* currentSelected() const { return selected_.get(); }
    void SetSelectedGameObject(GameObject* object);
    void Reset();

    // The first enabled component of a handler kind on the object or an ancestor.
    template <typename H>
    static H* FindHandler(GameObject* object, GameObject** owner = nullptr);

private:
    struct Pointer {
        PointerEventData data;
        Ref<GameObject> press, drag, enter;
        bool overUi = false;
    };
    void enterExit(Pointer& p, GameObject* hit);
    std::map<int, Pointer> pointers_;
    Ref<GameObject> selected_;
    long long lastFrame_ = -1;
    const Input* lastInput_ = nullptr;
};

template <typename H>
H* EventSystem::FindHandler(GameObject* object, GameObject** owner) {
    for (Transform* t = object ? &object->transform() : nullptr; t; t = t->parent()) {
        GameObject& o = t->gameObject();
        for (int i = 0; i < o.componentCount(); ++i) {
            Component* c = o.GetComponentAt(i);
            if (!c || !c->isActiveAndEnabled()) continue;
            if (H* h = dynamic_cast<H*>(c)) {
                if (owner) *owner = &o;
                return h;
            }
        }
    }
    return nullptr;
}

}  // namespace engine
