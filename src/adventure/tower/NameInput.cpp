// The school name's input rules.
#include "adventure/tower/NameInput.h"

#include "adventure/tower/SchoolName.h"
#include "engine/log/Log.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "tables/LanguageMgr.h"
#include "ui/MusicMgr.h"
#include "ui/TipsMgr.h"
#include "ui/UICommonPopup.h"

namespace adventure::nameinput {

// Applies the school name rules at three moments: typing strips characters, ending the edit clears
// an over-long name, and confirming checks everything again. Only the text returned by Accepted
// has passed CheckName.
void OnValueChanged(engine::InputField* input, engine::Text* placeholder, const std::string& text) {
    if (placeholder) placeholder->SetText("");
    const std::string kept = schoolname::DelteEmojStr(text);
    // Written back only when something was stripped, and without notifying, so the correction does
    // not trigger this handler again.
    if (kept != text && input) input->SetTextWithoutNotify(kept);
}

void OnEndEdit(engine::InputField* input, const std::string& text) {
    const int length = schoolname::GetStrLength(text);
    // A name of exactly kMaxLength is kept; a longer one is cleared whole, not shortened.
    if (length > schoolname::kMaxLength) {
        engine::log::Info("{0}", length);
        ui::UICommonPopup::Show(LanguageMgr::GetTranstion(85, 31));
        if (input) input->SetTextWithoutNotify("");
    }
}

void Random(engine::InputField* input) {
    ui::MusicMgr::Play("click");
    if (input) input->SetText(schoolname::RandomName(LanguageMgr::GetLanguageType() == "CN"));
}

std::string Accepted(engine::InputField* input) {
    ui::MusicMgr::Play("click");
    // Stripped again because the field may hold text that never went through OnValueChanged. A
    // missing input is checked as an empty name.
    const std::string text = input ? schoolname::DelteEmojStr(input->text()) : std::string();
    switch (schoolname::CheckName(text)) {
        case schoolname::Check::RobotName:
            ui::TipsMgr::Instance()->OpenMagicTreeTipsUI(ui::TipsType::CommonTips,
                                                         LanguageMgr::GetTranstion(85, 34));
            return {};
        case schoolname::Check::Empty:
            ui::UICommonPopup::Show(LanguageMgr::GetTranstion(85, 30));
            return {};
        case schoolname::Check::TooLong:
            ui::UICommonPopup::Show(LanguageMgr::GetTranstion(85, 31));
            return {};
        case schoolname::Check::Ok:
            break;
    }
    return text;
}

}  // namespace adventure::nameinput
