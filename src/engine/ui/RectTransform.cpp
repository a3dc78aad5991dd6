// Anchored rectangles.
#include "engine/ui/RectTransform.h"

#include "engine/scene/Value.h"
#include "engine/ui/Screen.h"

namespace engine {

// Turns anchors, pivot and size into a rect and a local position. The size is worked out afresh
// from the parent's rect on each query, while the position is stored in anchored_ and pushed to
// the transform. written_ holds the last position pushed, so a differing local position counts as
// a move by other code and is converted back to an anchored one. Changing anchors, pivot or
// sizeDelta directly leaves the local position as it was until Recalculate or SetAnchoredPosition
// runs.
RectTransform* RectOf(GameObject& object) {
    return object.GetComponent<RectTransform>();
}

UiRect RectTransform::ParentRect() const {
    Transform* parent = transform().parent();
    if (parent)
        if (RectTransform* p = parent->gameObject().GetComponent<RectTransform>()) return p->rect();
    glm::vec2 screen = ScreenSize();
    return {-screen * 0.5f, screen};
}

glm::vec2 RectTransform::anchorReference(const UiRect& parent) const {
    glm::vec2 aMin = parent.min + parent.size * anchorMin, aMax = parent.min + parent.size * anchorMax;
    // With a parent from -100 to 100, anchors 0 and 1 and a pivot of 0.25, the reference is -100 +
    // 200 * 0.25 = -50.
    return aMin + (aMax - aMin) * pivot;
}

glm::vec2 RectTransform::anchoredPosition() const {
    // The local position may have been moved by other code since the last layout.
    glm::vec3 local = transform().localPosition();
    // Until the first write there is nothing to compare with, so a position loaded by ReadFields
    // is returned as it is.
    if (wrote_ && local != written_) return glm::vec2(local) - anchorReference(ParentRect());
    return anchored_;
}

void RectTransform::SetAnchoredPosition(glm::vec2 p) {
    anchored_ = p;
    UiRect parent = ParentRect();
    glm::vec3 local = transform().localPosition();
    written_ = glm::vec3(anchorReference(parent) + p, local.z);
    wrote_ = true;
    transform().SetLocalPosition(written_);
}

glm::vec2 RectTransform::offsetMin() const {
    return anchoredPosition() - sizeDelta * pivot;
}

glm::vec2 RectTransform::offsetMax() const {
    return anchoredPosition() + sizeDelta * (1.0f - pivot);
}

void RectTransform::SetOffsetMin(glm::vec2 v) {
    // Read before sizeDelta changes, since offsetMax depends on it. With pivot 0.5, size 100 and
    // position 0 the far edge is 50; a new near edge of -20 gives size 70 and position 15, and the
    // far edge stays at 50.
    glm::vec2 max = offsetMax();
    sizeDelta = max - v;
    SetAnchoredPosition(v + sizeDelta * pivot);
}

void RectTransform::SetOffsetMax(glm::vec2 v) {
    glm::vec2 min = offsetMin();
    sizeDelta = v - min;
    SetAnchoredPosition(min + sizeDelta * pivot);
}

void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    SetAnchoredPosition({0, 0});
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    float parent = ParentRect().size[axis];
    // The anchors already supply part of the size: in a parent 200 wide with anchors 0 and 1, a
    // size of 150 stores -50.
    sizeDelta[axis] = size - parent * (anchorMax[axis] - anchorMin[axis]);
    Recalculate();
}

UiRect RectTransform::rect() const {
    glm::vec2 size = ComputedSize();
    return {-size * pivot, size};
}

void RectTransform::GetWorldCorners(glm::vec2 out[4]) const {
    const glm::mat4& m = transform().localToWorldMatrix();
    UiRect r = rect();
    glm::vec2 a = r.min, b = r.max();
    glm::vec2 local[4] = {{a.x, a.y}, {a.x, b.y}, {b.x, b.y}, {b.x, a.y}};
    for (int i = 0; i < 4; ++i) out[i] = glm::vec2(m * glm::vec4(local[i], 0, 1));
}

void RectTransform::Recalculate() {
    UiRect parent = ParentRect();
    glm::vec2 anchored = anchoredPosition();  // follows an outside move of the local position
    // Takes over an outside move before written_ is replaced; afterwards the difference that
    // reveals it is gone.
    anchored_ = anchored;
    glm::vec3 local = transform().localPosition();
    written_ = glm::vec3(anchorReference(parent) + anchored, local.z);
    wrote_ = true;
    if (written_ != local) transform().SetLocalPosition(written_);
}

void RectTransform::ReadFields(const Value& f) {
    anchorMin = f["anchorMin"].AsVec2(anchorMin);
    anchorMax = f["anchorMax"].AsVec2(anchorMax);
    pivot = f["pivot"].AsVec2(pivot);
    sizeDelta = f["sizeDelta"].AsVec2(sizeDelta);
    anchored_ = f["anchoredPosition"].AsVec2(anchored_);
}

}  // namespace engine
