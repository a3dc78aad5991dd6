// Pointer event dispatch.
#include "engine/ui/EventSystem.h"

#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {

EventSystem& EventSystem::Get() {
    static EventSystem es;
    return es;
}

// Forgets touches and selection without sending up, exit or deselect events. The frame goes back
// to -1 so that frame 0 is processed again.
void EventSystem::Reset() {
    pointers_.clear();
    selected_ = nullptr;
    lastFrame_ = -1;
}

GameObject* EventSystem::RaycastAll(glm::vec2 screen) {
    GameObject* hit = nullptr;
    for (Canvas* canvas : Canvas::All()) {
        // Rects may have changed since the last draw, so they are placed again before being
        // tested.
        canvas->Layout();
        canvas->Visit([&](GameObject& object, const Canvas::VisitState& state) {
            if (!state.blocksRaycasts) return false;
            if (state.clip.z >= 0 &&
                (screen.x < state.clip.x || screen.y < state.clip.y ||
                 screen.x > state.clip.x + state.clip.z || screen.y > state.clip.y + state.clip.w))
                return false;  // children are clipped by this rect too
            for (Graphic* g : object.GetComponents<Graphic>()) {
                if (!g->enabled() || !g->raycastTarget) continue;
                RectTransform* rt = g->rectTransform();
                // The walk follows drawing order and each match replaces the one before, so the
                // last graphic drawn under the point wins, across canvases too.
                if (rt && RectangleContainsScreenPoint(*rt, screen) && g->IsRaycastLocationValid(screen))
                    hit = &object;
            }
            return true;
        });
    }
    return hit;
}

bool EventSystem::IsPointerOverGameObject(int fingerId) {
    // Prefers the input last given to Process, so a caller that supplied its own gets answers
    // about those touches. The pointer is not owned: that input must live as long as queries are
    // made.
    const Input& in = lastInput_ ? *lastInput_ : Input::Get();
    for (int i = 0; i < in.TouchCount(); ++i) {
        const Touch& t = in.GetTouch(i);
        if (fingerId >= 0 && t.fingerId != fingerId) continue;
        if (RaycastAll(t.position)) return true;
    }
    return false;
}

bool EventSystem::PressStartedOverUi(int fingerId) const {
    // Uses find and not [], which would add an entry for an unknown finger. Entries are erased on
    // release, so the answer is false from then on.
    auto it = pointers_.find(fingerId);
    return it != pointers_.end() && it->second.overUi;
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    GameObject* old = selected_.get();
    if (old == object) return;
    // Changed before the handler is called, so OnDeselect already sees the new selection.
    selected_ = object;
    if (old)
        if (auto* h = FindHandler<IDeselectHandler>(old)) h->OnDeselect();
}

// Works on whole ancestor chains. Moving from a button's label to its icon exits the label and
// enters the icon, while the button and everything above it get nothing. Unlike FindHandler, it
// calls every enabled handler on each object. A null hit exits the full chain.
void EventSystem::enterExit(Pointer& p, GameObject* hit) {
    GameObject* old = p.enter.get();
    if (old == hit) return;
    // Exit the old objects that are not ancestors of the new one, then enter the new chain.
    for (Transform* t = old ? &old->transform() : nullptr; t; t = t->parent()) {
        if (hit && hit->transform().IsChildOf(*t)) break;
        for (int i = 0; i < t->gameObject().componentCount(); ++i)
            if (auto* h = dynamic_cast<IPointerExitHandler*>(t->gameObject().GetComponentAt(i)))
                if (t->gameObject().GetComponentAt(i)->isActiveAndEnabled()) h->OnPointerExit(p.data);
    }
    for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent()) {
        if (old && old->transform().IsChildOf(*t)) break;
        for (int i = 0; i < t->gameObject().componentCount(); ++i)
            if (auto* h = dynamic_cast<IPointerEnterHandler*>(t->gameObject().GetComponentAt(i)))
                if (t->gameObject().GetComponentAt(i)->isActiveAndEnabled()) h->OnPointerEnter(p.data);
    }
    p.enter = hit;
}

void EventSystem::ProcessFrame() {
    // Without a world there is no frame count, so each call is taken as a new frame.
    Process(Input::Get(), World::Current() ? World::Current()->frameCount() : lastFrame_ + 1);
}

void EventSystem::Process(const Input& input, long long frame) {
    if (frame == lastFrame_) return;
    // Recorded before any handler runs, so a nested call for the same frame returns at once.
    lastFrame_ = frame;
    lastInput_ = &input;
    for (int i = 0; i < input.TouchCount(); ++i) {
        const Touch& t = input.GetTouch(i);
        // Creates the entry on first sight of a finger. References into a std::map stay valid
        // while other entries are added, so p and e hold until the erase below.
        Pointer& p = pointers_[t.fingerId];
        PointerEventData& e = p.data;
        e.pointerId = t.fingerId;
        e.delta = t.deltaPosition;
        e.position = t.position;
        GameObject* hit = RaycastAll(t.position);
        e.pointerCurrentRaycast = hit;
        if (t.phase == TouchPhase::Began) {
            // e refers to p.data, which the reset on the next line wipes, so the values are copied
            // out first. The reset drops the press, drag and enter objects of an earlier touch
            // with the same id.
            PointerEventData fresh = e;
            p = Pointer{};
            p.data = fresh;
            p.data.pressPosition = t.position;
            p.overUi = hit != nullptr;
            enterExit(p, hit);
            GameObject* owner = nullptr;
            if (auto* h = FindHandler<IPointerDownHandler>(hit, &owner)) {
                p.press = owner;
                p.data.pointerPress = owner;
                h->OnPointerDown(p.data);
            } else if (FindHandler<IPointerClickHandler>(hit, &owner)) {
                p.press = owner;
                p.data.pointerPress = owner;
            }
            GameObject* dragOwner = nullptr;
            // Looked up apart from the press, so a button inside a scrolling area can own the
            // press while the area owns the drag.
            if (FindHandler<IDragHandler>(hit, &dragOwner)) p.drag = dragOwner;
            SetSelectedGameObject(hit ? (p.press ? p.press.get() : hit) : nullptr);
            continue;
        }
        if (t.phase == TouchPhase::Moved || t.phase == TouchPhase::Stationary) {
            enterExit(p, hit);
            if (GameObject* d = p.drag.get()) {
                // Measured from where the press began, not per frame: moves of 6 and then 5 pixels
                // the same way pass the default threshold of 10. Once set, the drag goes on even
                // if the finger returns.
                if (!e.dragging && glm::distance(t.position, e.pressPosition) >= dragThreshold) {
                    e.dragging = true;
                    if (auto* h = FindHandler<IBeginDragHandler>(d)) h->OnBeginDrag(e);
                    // A drag that is not the pressed object's own takes the click away.
                    if (p.press.get() != d) {
                        // The pressed object gets its pointer up now, because clearing press means
                        // the release will send it neither an up nor a click.
                        if (GameObject* pr = p.press.get())
                            if (auto* up = FindHandler<IPointerUpHandler>(pr)) up->OnPointerUp(e);
                        p.press = nullptr;
                        e.pointerPress = nullptr;
                    }
                }
                if (e.dragging && t.phase == TouchPhase::Moved)
                    if (auto* h = FindHandler<IDragHandler>(d)) h->OnDrag(e);
            }
            continue;
        }
        // Ended or cancelled.
        if (GameObject* pr = p.press.get()) {
            if (auto* up = FindHandler<IPointerUpHandler>(pr)) up->OnPointerUp(e);
            GameObject* clickOwner = nullptr;
            // A click needs a real end, not a cancel, and the click handler found under the finger
            // must sit on the object that took the press. Lifting over another child of the same
            // button still counts.
            auto* click = FindHandler<IPointerClickHandler>(hit, &clickOwner);
            if (t.phase == TouchPhase::Ended && click && clickOwner == pr) click->OnPointerClick(e);
        }
        // Sent for cancelled touches too, so a drag that has begun is also closed.
        if (e.dragging)
            if (GameObject* d = p.drag.get())
                if (auto* h = FindHandler<IEndDragHandler>(d)) h->OnEndDrag(e);
        enterExit(p, nullptr);  // a lifted finger leaves everything
        // Must stay last, since p and e point into the erased entry.
        pointers_.erase(t.fingerId);
    }
}

}  // namespace engine
