// Font choice for a text when it starts.
#include "core/AutoSetFont.h"

#include "core/AssetMgr.h"
#include "engine/log/Log.h"
#include "engine/scene/Value.h"

namespace core {

void AutoSetFont::ReadFields(const engine::Value& fields) {
    EN = fields.GetBool("EN");
    CN = fields.GetBool("CN");
    Thai = fields.GetBool("Thai");
}

void AutoSetFont::Start() {
    auto* text = gameObject().GetComponent<IFontText>();
    if (!text) return;
    AssetMgr& assets = AssetMgr::Instance();
    if (EN || CN || Thai) {
        const engine::assets::AssetPtr& fixed = EN ? assets.ENFont : CN ? assets.CNFont : assets.ThaiFont;
        if (!fixed) {
            engine::log::Error("固定字体为空");
            return;
        }
        text->SetFont(fixed);
        return;
    }
    int language = LanguageIndex ? LanguageIndex() : 0;
    engine::assets::AssetPtr wanted = language == kThaiLanguage ? assets.ThaiFont : nullptr;
    if (wanted != text->font()) text->SetFont(wanted);
}

}  // namespace core
