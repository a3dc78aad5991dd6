// The school's naming panel.
#include "adventure/tower/TowerShowPanel.h"

#include "adventure/tower/NameInput.h"
#include "adventure/tower/RankTowerPanel.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "save/PlayerDataMgr.h"
#include "tables/LanguageMgr.h"
#include "ui/MusicMgr.h"
#include "ui/UIMgr.h"

namespace adventure {

// Asks for the school's name and moves on to the ranking tower once one is accepted. Awake fills
// the widget pointers, and OnInit and OnShow then use them, so Awake has to run first. Typing and
// the random button go through the nameinput helpers, and Confirm alone stores a name.
void TowerShowPanel::Awake() {
    UIBase::Awake();
    Title_Text = Widget<engine::Text>("Title_Text");
    Desc_Text = Widget<engine::Text>("Desc_Text");
    RenameDesc_Text = Widget<engine::Text>("RenameDesc_Text");
    Confirm_Text = Widget<engine::Text>("Confirm_Text");
    Placeholder = Widget<engine::Text>("Placeholder");
    Name_Input = Widget<engine::InputField>("Name_Input");
    Confirm_Btn = Widget<engine::Button>("Confirm_Btn");
    Close_Btn = Widget<engine::Button>("Close_Btn");
    Random_Btn = Widget<engine::Button>("Random_Btn");
}

void TowerShowPanel::OnInit() {
    if (Close_Btn)
        Close_Btn->onClick.AddListener([] {
            // Closing stores nothing, so whatever was typed is not kept as the school's name.
            ui::MusicMgr::Play("return");
            ui::UIMgr::HideUI<TowerShowPanel>();
        });
    if (Random_Btn) Random_Btn->onClick.AddListener([this] { nameinput::Random(Name_Input); });
    if (Confirm_Btn) Confirm_Btn->onClick.AddListener([this] { Confirm(); });
    if (Name_Input) {
        Name_Input->onValueChanged.AddListener([this](const std::string& t) { OnValueChanged(t); });
        Name_Input->onEndEdit.AddListener([this](const std::string& t) { OnEndEdit(t); });
    }
}

void TowerShowPanel::OnShow(const ui::UIDataPtr&) {
    // The texts are looked up at each show, not once in Awake, so they follow what LanguageMgr
    // returns at that moment.
    if (Title_Text) Title_Text->SetText(LanguageMgr::GetTranstion(85, 1));
    if (Desc_Text) Desc_Text->SetText(LanguageMgr::GetTranstion(85, 13));
    if (RenameDesc_Text) RenameDesc_Text->SetText(LanguageMgr::GetTranstion(85, 14));
    if (Confirm_Text) Confirm_Text->SetText(LanguageMgr::GetTranstion(85, 16));
    if (Placeholder) Placeholder->SetText(LanguageMgr::GetTranstion(85, 15));
}

void TowerShowPanel::OnValueChanged(const std::string& text) {
    nameinput::OnValueChanged(Name_Input, Placeholder, text);
}

void TowerShowPanel::OnEndEdit(const std::string& text) {
    nameinput::OnEndEdit(Name_Input, text);
}

bool TowerShowPanel::Confirm() {
    const std::string text = nameinput::Accepted(Name_Input);
    // An empty result means no acceptable name: the panel stays open and the save is untouched.
    if (text.empty()) return false;
    // The name is stored before the tower panel is shown, since the tower opens only for a named
    // school.
    save::PlayerDataMgr::SetSchoolName(text);
    ui::UIMgr::HideUI<TowerShowPanel>();
    ui::UIMgr::ShowPanel<RankTowerPanel>();
    return true;
}

}  // namespace adventure
