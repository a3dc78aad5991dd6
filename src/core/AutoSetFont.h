// Gives the text beside it a fixed font (English, Chinese or Thai) or the one the language needs.
#pragma once

#include <functional>

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

namespace core {

// What AutoSetFont needs of a text widget; the widget implements it. A null font is the engine's
// built-in font ("Arial.ttf").
class IFontText {
public:
    virtual ~IFontText() = default;
    virtual const engine::assets::AssetPtr& font() const = 0;
    virtual void SetFont(engine::assets::AssetPtr font) = 0;
};

class AutoSetFont : public engine::Component {
public:
    // Thai in the language setting.
    static constexpr int kThaiLanguage = 11;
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
