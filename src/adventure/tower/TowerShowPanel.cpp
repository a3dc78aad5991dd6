// The school's naming panel.
#include "adventure/tower/TowerShowPanel.h"

#include "adventure/tower/RankTowerPanel.h"
#include "adventure/tower/SchoolName.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "save/PlayerDataMgr.h"
#include "tables/LanguageMgr.h"
#include "ui/MusicMgr.h"
#include "ui/TipsMgr.h"
#include "ui/UICommonPopup.h"
#include "ui/UIMgr.h"

namespace adventure {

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
            ui::MusicMgr::Play("return");
            ui::UIMgr::HideUI<TowerShowPanel>();
        });
    if (Random_Btn)
        Random_Btn->onClick.AddListener([this] {
            ui::MusicMgr::Play("click");
            if (Name_Input) Name_Input->SetText(schoolname::RandomName(LanguageMgr::GetLanguageType() == "CN"));
        });
    if (Confirm_Btn) Confirm_Btn->onClick.AddListener([this] { Confirm(); });
    if (Name_Input) {
        Name_Input->onValueChanged.AddListener([this](const std::string& t) { OnValueChanged(t); });
        Name_Input->onEndEdit.AddListener([this](const std::string& t) { OnEndEdit(t); });
    }
}

void TowerShowPanel::OnShow(const ui::UIDataPtr&) {
    if (Title_Text) Title_Text->SetText(LanguageMgr::GetTranstion(85, 1));
    if (Desc_Text) Desc_Text->SetText(LanguageMgr::GetTranstion(85, 13));
    if (RenameDesc_Text) RenameDesc_Text->SetText(LanguageMgr::GetTranstion(85, 14));
    if (Confirm_Text) Confirm_Text->SetText(LanguageMgr::GetTranstion(85, 16));
    if (Placeholder) Placeholder->SetText(LanguageMgr::GetTranstion(85, 15));
}

void TowerShowPanel::OnValueChanged(const std::string& text) {
    if (Placeholder) Placeholder->SetText("");
    const std::string kept = schoolname::DelteEmojStr(text);
    if (kept != text && Name_Input) Name_Input->SetTextWithoutNotify(kept);
}

void TowerShowPanel::OnEndEdit(const std::string& text) {
    const int length = schoolname::GetStrLength(text);
    if (length > schoolname::kMaxLength) {
        engine::log::Info("{0}", length);
        ui::UICommonPopup::Show(LanguageMgr::GetTranstion(85, 31));
        if (Name_Input) Name_Input->SetTextWithoutNotify("");
    }
}

bool TowerShowPanel::Confirm() {
    ui::MusicMgr::Play("click");
    const std::string text = Name_Input ? schoolname::DelteEmojStr(Name_Input->text()) : std::string();
    switch (schoolname::CheckName(text)) {
        case schoolname::Check::RobotName:
            ui::TipsMgr::Instance()->OpenMagicTreeTipsUI(ui::TipsType::CommonTips, LanguageMgr::GetTranstion(85, 34));
            return false;
        case schoolname::Check::Empty:
            ui::UICommonPopup::Show(LanguageMgr::GetTranstion(85, 30));
            return false;
        case schoolname::Check::TooLong:
            ui::UICommonPopup::Show(LanguageMgr::GetTranstion(85, 31));
            return false;
        case schoolname::Check::Ok:
            break;
    }
    save::PlayerDataMgr::SetSchoolName(text);
    ui::UIMgr::HideUI<TowerShowPanel>();
    ui::UIMgr::ShowPanel<RankTowerPanel>();
    return true;
}

}  // namespace adventure
