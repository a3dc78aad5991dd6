// A colour gradient down each glyph of a text, in bands between the given colours.
#pragma once

#include <vector>

#include "engine/ui/MeshEffect.h"

namespace ui {

class Gradient_text : public engine::BaseMeshEffect {
public:
    std::vector<engine::Color32> colors;  // top to bottom
    bool MultiplyTextColor = false;

    void ModifyMesh(std::vector<engine::UIVertex>& stream) override;
    // Fields: "colors" (["#RRGGBBAA", ...]), "MultiplyTextColor".
    void ReadFields(const engine::Value& fields) override;
};

}  // namespace ui
