// Scroll views: content dragged inside a viewport, with elastic or clamped edges, inertia and linked
// scrollbars; and the scrollbar itself.
#pragma once

#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Scrollbar : public Selectable, public IBeginDragHandler, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
    RectTransform* handleRect = nullptr;  // child of the sliding area (this rect)
    Direction direction = Direction::BottomToTop;
    UiEvent<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float v) { set(v, true); }
    void SetValueWithoutNotify(float v) { set(v, false); }
    float size() const { return size_; }
    void SetSize(float s);

    void OnPointerDown(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override {}
    void Remap(const CloneMap& map) override {
        Selectable::Remap(map);
        handleRect = map.Map(handleRect);
    }
    void OnDrag(PointerEventData& e) override;

protected:
    void Update() override;

private:
    void set(float v, bool notify);
    void placeHandle();
    float valueAt(glm::vec2 screen) const;
    float value_ = 0, size_ = 0.2f;
    float grabOffset_ = 0;
};

class ScrollRect : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };
    RectTransform* content = nullptr;
    RectTransform* viewport = nullptr;  // null: this object's rect
    bool horizontal = false, vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept per second
    float scrollSensitivity = 30;
    Scrollbar* horizontalScrollbar = nullptr;
    Scrollbar* verticalScrollbar = nullptr;
    UiEvent<glm::vec2> onValueChanged;

    // 0..1 on each axis: (0, 0) bottom left of the content in view, (0, 1) its top.
    glm::vec2 normalizedPosition();
    void SetNormalizedPosition(glm::vec2 p);
    float verticalNormalizedPosition() { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition({normalizedPosition().x, v}); }
    glm::vec2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = glm::vec2(0); }

    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void Remap(const CloneMap& map) override {
        content = map.Map(content);
        viewport = map.Map(viewport);
        horizontalScrollbar = map.Map(horizontalScrollbar);
        verticalScrollbar = map.Map(verticalScrollbar);
    }
    void OnScroll(PointerEventData& e) override;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    RectTransform* view() const;
    // How far the content lies outside what the viewport allows (canvas units, content space).
    glm::vec2 overflow(glm::vec2 anchored) const;
    float canvasScale() const;
    bool hasArea() const;
    void syncBars();
    bool dragging_ = false;
    glm::vec2 velocity_{0};
    glm::vec2 prev_{0};
    bool syncing_ = false;
};

}  // namespace engine
