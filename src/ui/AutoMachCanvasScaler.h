// Picks the interface canvas's width-or-height match once, from the screen's aspect ratio.
#pragma once

#include <glm/vec2.hpp>

#include "core/Singleton.h"

namespace ui {

class AutoMachCanvasScaler : public core::Singleton<AutoMachCanvasScaler> {
public:
    glm::vec2 BaseResolution{720, 1280};
    float MatchWidth = 0;
    float MatchHeight = 1;

    // A screen relatively wider than the base matches the height, a taller one the width.
    void Init();
    void ReadFields(const engine::Value& fields) override;

protected:
    // A root rebuilt by a reload sets its match as well.
    void Awake() override { Init(); }
};

}  // namespace ui
