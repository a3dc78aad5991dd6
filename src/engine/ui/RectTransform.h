// The rectangle of an interface element inside its parent's: anchors, pivot, anchored position and size.
// It drives the object's local position, and follows it when other code (a tween) moves that instead.
#pragma once

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace engine {

struct UiRect {
    glm::vec2 min{0}, size{0};
    glm::vec2 max() const { return min + size; }
    glm::vec2 center() const { return min + size * 0.5f; }
    bool Contains(glm::vec2 p) const {
        return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
    }
};

class RectTransform final : public Component {
public:
    glm::vec2 anchorMin{0.5f}, anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 sizeDelta{100, 100};

    glm::vec2 anchoredPosition() const;
    void SetAnchoredPosition(glm::vec2 p);
    // Offsets of the rect's corners from its anchor corners (the "stretch" view of sizeDelta).
    glm::vec2 offsetMin() const;
    glm::vec2 offsetMax() const;
    void SetOffsetMin(glm::vec2 v);
    void SetOffsetMax(glm::vec2 v);
    // Fills the parent: anchors (0,0)-(1,1), zero offsets.
    void Stretch();
    void SetSizeWithCurrentAnchors(int axis, float size);

    // The rectangle in this object's local space (origin at the pivot), from the parents' rects now.
    UiRect rect() const;
    // The size the rect gets from its anchors and size now, before the next layout stores it.
    glm::vec2 ComputedSize() const { return ParentRect().size * (anchorMax - anchorMin) + sizeDelta; }
    // Corners in world space (screen pixels for an interface canvas): bottom left, top left, top right,
    // bottom right.
    void GetWorldCorners(glm::vec2 out[4]) const;
    // Recomputes this rect from the parent's (and the local position from the anchored position).
    void Recalculate();
    // The parent's rect in the parent's space, or the screen when there is none.
    UiRect ParentRect() const;

    void ReadFields(const Value& fields) override;

protected:
    void Awake() override { Recalculate(); }

private:
    glm::vec2 anchorReference(const UiRect& parent) const;
    glm::vec2 anchored_{0};
    glm::vec3 written_{0};  // local position this component last wrote
    bool wrote_ = false;
};

// The rect of an object's RectTransform or the screen rect when it has none.
RectTransform* RectOf(GameObject& object);

}  // namespace engine
