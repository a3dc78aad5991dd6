// Font choice for a text when it starts. The built-in font is the text system's default chain.
#include "core/AutoSetFont.h"

#include "core/AssetMgr.h"
#include "engine/assets/FontAsset.h"
#include "engine/log/Log.h"
#include "engine/scene/Value.h"
#include "engine/ui/Text.h"

namespace core {

// Chooses the font chain of the Text on the same object when it starts. The flags read from the
// fields name a fixed font; with none set, the language decides.
void AutoSetFont::ReadFields(const engine::Value& fields) {
    EN = fields.GetBool("EN");
    CN = fields.GetBool("CN");
    Thai = fields.GetBool("Thai");
}

void AutoSetFont::Start() {
    auto* text = gameObject().GetComponent<engine::Text>();
    if (!text) return;
    AssetMgr& assets = AssetMgr::Instance();
    if (EN || CN || Thai) {
        // If several flags are set, EN wins over CN and CN over Thai. The face follows the same
        // order: CN alone takes face 2, EN with CN takes face 0.
        const engine::assets::AssetPtr& fixed = EN ? assets.ENFont : CN ? assets.CNFont : assets.ThaiFont;
        const engine::FontChain* chain = engine::assets::FontChainOf(fixed, !EN && CN ? kChineseFace : 0);
        if (!chain) {
            engine::log::Error("固定字体为空");
            return;
        }
        text->fonts = chain;
        return;
    }
    int language = LanguageIndex ? LanguageIndex() : 0;
    // Null stands for the default chain, so language 11 gets the Thai font and any other index,
    // including the fallback 0, the default.
    const engine::FontChain* wanted =
        language == kThaiLanguage ? engine::assets::FontChainOf(assets.ThaiFont) : nullptr;
    if (wanted != text->fonts) text->fonts = wanted;
}

}  // namespace core
