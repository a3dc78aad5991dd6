// A text over a world object: the world draws no text, so a marker's countdown is a copy of its hidden
// child "Label" placed in the interface's first follow layer and kept over the object every frame.
#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/scene/Component.h"
#include "ui/FollowLabel.h"

namespace ui {

// The top bar's depth from the screen's top edge in interface units: the currency pills end at 83.
constexpr float kTopBarDepth = 100;
// Where a label of `size` and `pivot`, asked for at `p` in a layer of `layerSize` drawn at `scale` about its
// centre, stays whole on screen and under the top bar. Positions are in the layer's own units.
glm::vec2 KeepOnScreen(glm::vec2 p, glm::vec2 size, glm::vec2 pivot, glm::vec2 layerSize, float scale);

// The template "Label" holds a Text named "Value". The label shows while the object is active and the
// owner wants it shown.
class WorldLabel : public engine::Component {
public:
    float labelHeight = 3.0f;  // over the object's origin

    WorldLabel() = default;
    WorldLabel(const WorldLabel& other) : engine::Component(other), labelHeight(other.labelHeight) {}

    void SetText(const std::string& text);
    void SetShown(bool shown);
    const std::string& text() const { return text_; }
    bool shown() const { return shown_; }
    // The label in the interface (null before the first text, or without an interface).
    engine::GameObject* Shown() const { return label_.Label(); }

    // Fields: "labelHeight".
    void ReadFields(const engine::Value& fields) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    void apply();

    FollowLabel label_;
    std::string text_;
    bool shown_ = false;
};

}  // namespace ui
