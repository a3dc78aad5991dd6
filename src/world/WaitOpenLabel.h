// The build marker's texts on screen: the world draws no text, so the title, the cost and the stars the
// marker holds are shown by an interface element that stays above the plot.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "ui/FollowLabel.h"

namespace world {

class WaitOpen;

// The element's template is the marker's child "Label", kept hidden there; a copy lives in the first
// follow layer of the interface while the marker is shown. The template's parts, by name: "Title", and one
// row per status sign with its "Value" text: "CanOpen" (cost, can build), "CoinShort" (cost, gold short),
// "LVShort" (stars required, stars short).
class WaitOpenLabel : public engine::Component {
public:
    // Height over the marker's origin of the point the label's bottom edge sits on, above the signs.
    float labelHeight = 3.0f;

    WaitOpenLabel() = default;
    // A copied marker finds its own template and makes its own label.
    WaitOpenLabel(const WaitOpenLabel& other) : engine::Component(other), labelHeight(other.labelHeight) {}

    // Shows what the marker's texts and sign say now; the marker calls it after every status computation.
    void ShowTexts(const WaitOpen& marker);

    // The label in the interface (null before the first texts, or while no interface is there).
    engine::GameObject* Shown() const { return label_.Label(); }
    // The text of a part of the shown label, "Title" or a row (empty when that part is hidden).
    std::string PartText(const char* part) const;

    // Fields: "labelHeight".
    void ReadFields(const engine::Value& fields) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    bool makeLabel();
    void apply();
    void follow();

    ui::FollowLabel label_;

    // What the marker last said: nothing shows until it has said something.
    bool hasTexts_ = false;
    std::string title_;
    int row_ = -1;  // index into the rows, -1 none
    std::string value_;
};

}  // namespace world
