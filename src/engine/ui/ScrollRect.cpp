// Scroll view dragging, edges and inertia; scrollbar handles.
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {
// Moves content within a viewport and keeps the scrollbars in step. Drags, the wheel, scrollbar
// changes and inertia all end as a new anchored position for the content. overflow measures how
// far such a position breaks the viewport's limits, and syncBars copies the outcome to the bars.
// Bars and view react to each other, so syncing_ marks the changes that come from the view itself.
// Measuring goes through world corners and an inverse matrix, which is why the methods that move
// content check hasArea first.
float Dt() {
    return World::Current() ? float(World::Current()->unscaledDeltaTime()) : 1.0f / 45;
}

// A rect's extent in another rect's local space (both are axis aligned in practice).
UiRect RectIn(const RectTransform& r, const RectTransform& space) {
    glm::vec2 c[4];
    r.GetWorldCorners(c);
    glm::mat4 inv = glm::inverse(space.transform().localToWorldMatrix());
    // The bounds start inside out, so the first corner replaces both.
    glm::vec2 mn(1e9f), mx(-1e9f);
    for (auto& p : c) {
        glm::vec2 l = glm::vec2(inv * glm::vec4(p, 0, 1));
        mn = glm::min(mn, l);
        mx = glm::max(mx, l);
    }
    return {mn, mx - mn};
}
}  // namespace

// Scrollbar ---------------------------------------------------------------

void Scrollbar::SetSize(float s) {
    size_ = std::clamp(s, 0.0f, 1.0f);
    placeHandle();
}

void Scrollbar::set(float v, bool notify) {
    v = std::clamp(v, 0.0f, 1.0f);
    // An unchanged value raises no event, which also stops a bar and its listeners from calling
    // each other forever.
    if (v == value_) return;
    value_ = v;
    placeHandle();
    if (notify) onValueChanged.Invoke(value_);
}

void Scrollbar::placeHandle() {
    if (!handleRect) return;
    int axis = direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
    bool reverse = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    // The handle's low edge has only the part of the track the handle leaves free. With size 0.2
    // and value 0.75 it spans 0.6 to 0.8, or 0.2 to 0.4 when reversed.
    float start = (reverse ? 1 - value_ : value_) * (1 - size_);
    glm::vec2 mn{0, 0}, mx{1, 1};
    mn[axis] = start;
    mx[axis] = start + size_;
    handleRect->anchorMin = mn;
    handleRect->anchorMax = mx;
    handleRect->sizeDelta = {0, 0};
    handleRect->SetAnchoredPosition({0, 0});
}

float Scrollbar::valueAt(glm::vec2 screen) const {
    RectTransform* rt = GetComponent<RectTransform>();
    glm::vec2 local;
    if (!rt || !ScreenPointToLocalPointInRectangle(*rt, screen, local)) return value_;
    int axis = direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
    UiRect r = rt->rect();
    float travel = r.size[axis] * (1 - size_);
    // A handle that fills the track cannot move, so the value stays and the division below never
    // sees zero.
    if (travel <= 0) return value_;
    // On a track 200 long with size 0.2 the travel is 160; a point 100 along it with a grab offset
    // of 20 gives 80 / 160 = 0.5.
    float t = (local[axis] - r.min[axis] - grabOffset_) / travel;
    bool reverse = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    return std::clamp(reverse ? 1 - t : t, 0.0f, 1.0f);
}

void Scrollbar::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (!IsInteractable()) return;
    // Grabbing the handle keeps the grab point under the finger; the track jumps the handle there.
    RectTransform* rt = GetComponent<RectTransform>();
    int axis = direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
    // Half the handle's length, so that a press on the track centres the handle on the pointer.
    grabOffset_ = rt ? rt->rect().size[axis] * size_ * 0.5f : 0;
    if (handleRect && rt && RectangleContainsScreenPoint(*handleRect, e.position)) {
        glm::vec2 local;
        ScreenPointToLocalPointInRectangle(*rt, e.position, local);
        glm::vec2 hc[4];
        handleRect->GetWorldCorners(hc);
        glm::vec2 hl;
        ScreenPointToLocalPointInRectangle(*rt, hc[0], hl);
        // Measured from the handle's low edge, the same edge valueAt solves for, so the first drag
        // does not make the handle jump.
        grabOffset_ = local[axis] - hl[axis];
        return;
    }
    SetValue(valueAt(e.position));
}

void Scrollbar::OnDrag(PointerEventData& e) {
    if (IsInteractable()) SetValue(valueAt(e.position));
}

void Scrollbar::Update() {
    Selectable::Update();
    // direction and handleRect are plain fields that can change without a call here, so the handle
    // is placed again on each update.
    placeHandle();
}

// ScrollRect --------------------------------------------------------------

RectTransform* ScrollRect::view() const {
    return viewport ? viewport : GetComponent<RectTransform>();
}

float ScrollRect::canvasScale() const {
    glm::vec3 s = transform().lossyScale();
    // The result is used as a divisor in OnDrag, hence 1 in place of a zero or negative scale.
    return s.x > 0 ? s.x : 1;
}

// Tests a position without moving the content, by shifting its present rect by the difference. The
// result is signed so that subtracting it from the position restores the limit: in a view from -50
// to 50, longer content whose low edge would sit at -40 gives 10.
glm::vec2 ScrollRect::overflow(glm::vec2 anchored) const {
    RectTransform* v = view();
    if (!content || !v) return {0, 0};
    glm::vec2 shift = anchored - content->anchoredPosition();
    UiRect c = RectIn(*content, *v);
    c.min += shift;
    UiRect vr = v->rect();
    glm::vec2 out{0, 0};
    for (int a = 0; a < 2; ++a) {
        float lo = c.min[a], hi = c.min[a] + c.size[a];
        float vlo = vr.min[a], vhi = vr.min[a] + vr.size[a];
        if (c.size[a] <= vr.size[a]) {
            // Smaller than the view: keep it at the top (y) or left (x).
            out[a] = a == 1 ? hi - vhi : lo - vlo;
        } else if (lo > vlo) {
            out[a] = lo - vlo;
        } else if (hi < vhi) {
            out[a] = hi - vhi;
        }
    }
    return out;
}

void ScrollRect::Start() {
    if (verticalScrollbar)
        verticalScrollbar->onValueChanged.AddListener([this](float v) {
            // Passing the other axis its current value lets a bar scroll along its own axis alone.
            if (!syncing_) SetNormalizedPosition({normalizedPosition().x, v});
        });
    if (horizontalScrollbar)
        horizontalScrollbar->onValueChanged.AddListener([this](float v) {
            if (!syncing_) SetNormalizedPosition({v, normalizedPosition().y});
        });
}

glm::vec2 ScrollRect::normalizedPosition() {
    RectTransform* v = view();
    if (!content || !v) return {0, 0};
    UiRect c = RectIn(*content, *v), vr = v->rect();
    glm::vec2 n{0, 0};
    for (int a = 0; a < 2; ++a) {
        float room = c.size[a] - vr.size[a];
        // Content that fits reports top and left, matching where overflow rests it. Otherwise a
        // view from -50 to 50 over content from -150 to 150 has 200 of room and gives 100 / 200 =
        // 0.5.
        n[a] = room <= 0.001f ? (a == 1 ? 1.0f : 0.0f) : (vr.min[a] - c.min[a]) / room;
    }
    return n;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 n) {
    RectTransform* v = view();
    if (!content || !v || !hasArea()) return;
    UiRect c = RectIn(*content, *v), vr = v->rect();
    glm::vec2 anchored = content->anchoredPosition();
    for (int a = 0; a < 2; ++a) {
        float room = c.size[a] - vr.size[a];
        if (room <= 0) continue;
        // Solves normalizedPosition for the content's low edge: with the view's low edge at -50
        // and 200 of room, 1 asks for -250, which lines up the tops.
        float wantMin = vr.min[a] - std::clamp(n[a], 0.0f, 1.0f) * room;
        anchored[a] += wantMin - c.min[a];
    }
    content->SetAnchoredPosition(anchored);
    content->Recalculate();
    syncBars();
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::OnBeginDrag(PointerEventData&) {
    dragging_ = true;
    velocity_ = glm::vec2(0);
}

void ScrollRect::OnDrag(PointerEventData& e) {
    // With no size on screen the content's bounds are nonsense, and keeping it inside them would throw it
    // a billion units away.
    if (!content || !hasArea()) return;
    glm::vec2 d = e.delta / canvasScale();
    if (!horizontal) d.x = 0;
    if (!vertical) d.y = 0;
    glm::vec2 next = content->anchoredPosition() + d;
    if (movementType != MovementType::Unrestricted) {
        glm::vec2 o = overflow(next);
        RectTransform* v = view();
        for (int a = 0; a < 2; ++a) {
            if (o[a] == 0 || !(a == 0 ? horizontal : vertical)) continue;
            if (movementType == MovementType::Clamped) {
                next[a] -= o[a];
            } else {
                // Rubber band: the further out, the less it follows.
                float size = v ? v->rect().size[a] : 100;
                // An overshoot of 100 in a view of size 100 shrinks to about 35, and the result
                // stays below the view's size however far the drag goes. The sign is put back on
                // the next line.
                float pulled = (1 - 1 / (std::abs(o[a]) * 0.55f / size + 1)) * size;
                next[a] -= o[a] - (o[a] > 0 ? pulled : -pulled);
            }
        }
    }
    content->SetAnchoredPosition(next);
    content->Recalculate();
    float dt = Dt();
    // Blends in 40% of the newest speed so one uneven event does not decide the fling. It uses the
    // requested move, before any edge correction.
    if (dt > 0) velocity_ = glm::mix(velocity_, d / dt, 0.4f);
    syncBars();
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!content || !hasArea()) return;
    glm::vec2 d{0, -e.scrollDelta * scrollSensitivity};
    if (!vertical) d = {e.scrollDelta * scrollSensitivity, 0};
    glm::vec2 next = content->anchoredPosition() + d;
    glm::vec2 o = overflow(next);
    if (!horizontal) o.x = 0;
    if (!vertical) o.y = 0;
    // The wheel stops at the edges for every movement type, with no elastic overshoot.
    next -= o;
    content->SetAnchoredPosition(next);
    syncBars();
}

void ScrollRect::syncBars() {
    RectTransform* v = view();
    if (!content || !v) return;
    // Without this flag the listeners added in Start would answer SetValue with
    // SetNormalizedPosition, whose clamping would cancel an elastic overshoot at once.
    syncing_ = true;
    UiRect c = RectIn(*content, *v), vr = v->rect();
    glm::vec2 n = normalizedPosition();
    if (verticalScrollbar) {
        // The handle shows the visible share: a view of 100 over content of 400 gives 0.25.
        verticalScrollbar->SetSize(c.size.y > 0 ? std::min(1.0f, vr.size.y / c.size.y) : 1);
        verticalScrollbar->SetValue(n.y);
    }
    if (horizontalScrollbar) {
        horizontalScrollbar->SetSize(c.size.x > 0 ? std::min(1.0f, vr.size.x / c.size.x) : 1);
        horizontalScrollbar->SetValue(n.x);
    }
    syncing_ = false;
}

bool ScrollRect::hasArea() const {
    // A view scaled to nothing (a panel opening from zero) has no rect to measure against: inverting its
    // placement gives nonsense that would throw the content to one end.
    RectTransform* v = view();
    if (!v) return false;
    const glm::vec3 s = v->transform().lossyScale();
    return std::abs(s.x) > 1e-4f && std::abs(s.y) > 1e-4f;
}

void ScrollRect::LateUpdate() {
    if (!content || !hasArea()) return;
    syncBars();  // content sizes change with layouts, not only with scrolling
    // While a drag lasts OnDrag owns the position; springing back here would fight the finger.
    if (dragging_) return;
    float dt = Dt();
    glm::vec2 pos = content->anchoredPosition();
    glm::vec2 o = movementType == MovementType::Unrestricted ? glm::vec2(0) : overflow(pos);
    bool moved = false;
    for (int a = 0; a < 2; ++a) {
        bool allowed = a == 0 ? horizontal : vertical;
        if (!allowed) {
            velocity_[a] = 0;
            continue;
        }
        if (o[a] != 0 && movementType == MovementType::Elastic) {
            // Spring back over about `elasticity` seconds.
            float k = std::min(1.0f, dt / std::max(0.01f, elasticity));
            pos[a] -= o[a] * k;
            velocity_[a] = 0;
            moved = true;
        } else if (o[a] != 0) {
            // Only Clamped gets here, since o is zero for Unrestricted, and the whole overshoot
            // goes in one step.
            pos[a] -= o[a];
            velocity_[a] = 0;
            moved = true;
        } else if (inertia && std::abs(velocity_[a]) > 1) {
            // The power makes slowing independent of frame rate: at 0.135, two half-second steps
            // keep about 0.367 each, together the same 0.135 as one full second.
            velocity_[a] *= std::pow(decelerationRate, dt);
            pos[a] += velocity_[a] * dt;
            moved = true;
        } else {
            velocity_[a] = 0;
        }
    }
    if (moved && movementType == MovementType::Clamped) {
        // Inertia never carries clamped content past its ends.
        glm::vec2 after = overflow(pos);
        for (int a = 0; a < 2; ++a)
            if (after[a] != 0) velocity_[a] = 0;
        pos -= after;
    }
    if (moved) {
        content->SetAnchoredPosition(pos);
        syncBars();
        onValueChanged.Invoke(normalizedPosition());
    }
}

}  // namespace engine
