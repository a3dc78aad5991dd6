// Automatic layout: horizontal, vertical and grid groups place their children; layout elements and
// content-size fitters adjust sizes. The canvas's layout pass runs them parent first.
#pragma once

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/RectTransform.h"

namespace engine {

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

// Per-child overrides; negative values mean "not set".
class LayoutElement : public Component {
public:
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
    void ReadFields(const Value& fields) override;
};

class LayoutGroup : public Component {
public:
    Padding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Sets the children's rects inside this object's rect (called by the layout pass).
    virtual void Apply(RectTransform& self) = 0;
    // Size the children ask for, padding included.
    virtual glm::vec2 Preferred() = 0;
    void ReadFields(const Value& fields) override;

protected:
    std::vector<RectTransform*> children() const;
};

// Lines children up along one axis.
class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = false, childControlHeight = false;
    bool childForceExpandWidth = false, childForceExpandHeight = false;
    void Apply(RectTransform& self) override;
    glm::vec2 Preferred() override;
    void ReadFields(const Value& fields) override;

protected:
    explicit LinearLayoutGroup(int axis) : axis_(axis) {}
    int axis_;  // 0 horizontal, 1 vertical
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    glm::vec2 cellSize{100, 100};
    glm::vec2 spacing{0, 0};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;
    void Apply(RectTransform& self) override;
    glm::vec2 Preferred() override;
    void ReadFields(const Value& fields) override;

private:
    int columnsFor(float width, int count) const;
};

// Sizes its own rect to the preferred size of its content on the chosen axes.
class ContentSizeFitter : public Component {
public:
    enum class Fit { Unconstrained, PreferredSize };
    Fit horizontalFit = Fit::Unconstrained;
    Fit verticalFit = Fit::Unconstrained;
    void ReadFields(const Value& fields) override;
};

// The preferred size of an element: its layout element, else its layout group, else its graphic (text,
// image), else its current rect size.
glm::vec2 PreferredSizeOf(GameObject& object);

}  // namespace engine
