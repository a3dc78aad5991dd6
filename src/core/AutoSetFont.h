// Gives the text beside it a fixed font (English, Chinese or Thai) or the one the language needs.
#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace core {

class AutoSetFont : public engine::Component {
public:
    // Thai in the language setting.
    static constexpr int kThaiLanguage = 11;
    // The Chinese font is a collection whose third face is Simplified Chinese.
    static constexpr int kChineseFace = 2;
    // The language setting of the save; until the save hooks it in, the default language.
    static inline std::function<int()> LanguageIndex;

    bool EN = false;
    bool CN = false;
    bool Thai = false;

    void ReadFields(const engine::Value& fields) override;

protected:
    void Start() override;
};

}  // namespace core
