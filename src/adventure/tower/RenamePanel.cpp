// The rename panel.
#include "adventure/tower/RenamePanel.h"

#include "adventure/tower/NameInput.h"
#include "adventure/tower/RankTowerPanel.h"
#include "adventure/tower/RankingListPanel.h"
#include "adventure/tower/TowerCommon.h"
#include "core/GlobeFormat.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "save/PlayerDataMgr.h"
#include "tables/LanguageMgr.h"
#include "tables/TableFamilies.h"
#include "ui/MusicMgr.h"
#include "ui/UIBase.h"

namespace adventure {
namespace {

using save::PlayerDataMgr;
using tower::setText;
using tower::widget;

}  // namespace

void RenamePanel::Awake() {
    Title_Text = widget<engine::Text>(transform(), "RenameTitle_Text");
    Caption_Text = widget<engine::Text>(transform(), "RenameCaption_Text");
    Cost_Text = widget<engine::Text>(transform(), "RenameCost_Text");
    Name_Input = widget<engine::InputField>(transform(), "Rename_Input");
    // The placeholder is looked up beneath the input field rather than by a widget name of its
    // own, so it stays null when the field or that child is absent.
    if (Name_Input)
        if (engine::Transform* p = Name_Input->transform().Find("Placeholder"))
            Placeholder = p->gameObject().GetComponent<engine::Text>();
    Confirm_Btn = widget<engine::Button>(transform(), "RenameConfirm_Btn");
    NoJewel_Btn = widget<engine::Button>(transform(), "RenameNoJewel_Btn");
    Close_Btn = widget<engine::Button>(transform(), "RenameClose_Btn");
    Random_Btn = widget<engine::Button>(transform(), "RenameRandom_Btn");
}

void RenamePanel::Start() {
    if (Close_Btn)
        Close_Btn->onClick.AddListener([this] {
            ui::MusicMgr::Play("return");
            gameObject().SetActive(false);
        });
    // The random button only passes the input field on; no jewels are taken until Confirm.
    if (Random_Btn) Random_Btn->onClick.AddListener([this] { nameinput::Random(Name_Input); });
    if (Confirm_Btn) Confirm_Btn->onClick.AddListener([this] { Confirm(); });
    if (Name_Input) {
        Name_Input->onValueChanged.AddListener([this](const std::string& t) {
            nameinput::OnValueChanged(Name_Input, Placeholder, t);
            engine::log::Info("输入值：{0}", t);
        });
        Name_Input->onEndEdit.AddListener(
            [this](const std::string& t) { nameinput::OnEndEdit(Name_Input, t); });
    }
}

// Refilling on each activation means that text typed but not confirmed is gone when the panel is
// opened again.
void RenamePanel::OnEnable() {
    Init();
}

void RenamePanel::Init() {
    setText(Title_Text, LanguageMgr::GetTranstion(85, 17));
    setText(Caption_Text, LanguageMgr::GetTranstion(85, 18));
    const std::string name = PlayerDataMgr::GetSchoolName();
    setText(Placeholder, name);
    // The field is filled without raising onValueChanged, so the typing handler from Start does
    // not treat the current name as player input.
    if (Name_Input) Name_Input->SetTextWithoutNotify(name);
    // The cost is stored so that the price shown, the button state and the later charge in Confirm
    // use one figure.
    renameCost = AppConst_Data::DataArray.RenameCost;
    setText(Cost_Text, core::NumberExtension(renameCost));
    // Owning exactly the cost is enough: at a price of 100, 99 jewels disable the confirm button
    // and show the other one, and 100 do the opposite.
    const bool poor = PlayerDataMgr::GetMagicStone() < renameCost;
    ui::SetActive(NoJewel_Btn ? &NoJewel_Btn->gameObject() : nullptr, poor);
    if (Confirm_Btn) Confirm_Btn->interactable = !poor;
}

bool RenamePanel::Confirm() {
    // The jewels are checked again here: they may have been spent since the panel opened.
    if (PlayerDataMgr::GetMagicStone() < renameCost) {
        // Running Init again brings the buttons in line with the present balance, and also puts
        // the current name back in place of the typed one.
        Init();
        return false;
    }
    const std::string text = nameinput::Accepted(Name_Input);
    // An empty result means no name was accepted. The panel stays open and nothing is charged.
    if (text.empty()) return false;
    // The name is stored before the two refreshes below, because neither is handed the text and
    // each has to find it elsewhere.
    PlayerDataMgr::SetSchoolName(text);
    if (rankingListPanel) rankingListPanel->ChangeName();
    if (RankTowerPanel* tower = RankTowerPanel::Current()) tower->RushSchoolName();
    // The negative amount is a deduction. It comes after both early returns, so a failed attempt
    // costs nothing.
    PlayerDataMgr::SetMagicStone(-renameCost);
    gameObject().SetActive(false);
    return true;
}

}  // namespace adventure
