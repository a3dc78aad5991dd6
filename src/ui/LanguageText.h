// A label of a panel prefab that takes its text from the language table when it wakes.
#pragma once

#include "engine/scene/Component.h"

namespace ui {

class LanguageText : public engine::Component {
public:
    int sheet = 0;
    int row = 0;
    void ReadFields(const engine::Value& fields) override;

protected:
    void Awake() override;
};

}  // namespace ui
