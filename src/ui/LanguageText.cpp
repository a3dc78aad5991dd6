// Prefab labels in the player's language.
#include "ui/LanguageText.h"

#include "engine/scene/Value.h"
#include "engine/ui/Text.h"
#include "tables/LanguageMgr.h"

namespace ui {

// Turns a sheet and row from the prefab's fields into the label's text; ReadFields must come
// before Awake, which looks the text up once.
void LanguageText::ReadFields(const engine::Value& f) {
    sheet = f.GetInt("sheet", sheet);
    row = f.GetInt("row", row);
}

void LanguageText::Awake() {
    if (auto* text = GetComponent<engine::Text>()) text->SetText(LanguageMgr::GetTranstion(sheet, row));
}

}  // namespace ui
