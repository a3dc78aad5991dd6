// The review prompt's texts and its two answers.
#include "platform/ReviewPanel.h"

#include "core/GlobeFunction.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "platform/MyLibraryMgr.h"
#include "save/PlayerDataMgr.h"
#include "tables/LanguageMgr.h"
#include "ui/UIMgr.h"

namespace platform {

// Shows the review prompt and carries out the player's answer. Awake looks up the widgets, which
// OnInit then fills with texts and listeners, so Awake has to come first: a widget still null is
// skipped without a message. Confirm and Refuse both hide the panel, but only Confirm marks the
// save and opens the store page.
void ReviewPanel::Awake() {
    UIBase::Awake();
    Desc_Text = Widget<engine::Text>("Desc_Text");
    Confirm_Btn = Widget<engine::Button>("Confirm_Btn");
    Confirm_Text = Widget<engine::Text>("Confirm_Text");
    Refuse_Btn = Widget<engine::Button>("Refuse_Btn");
    Refuse_Text = Widget<engine::Text>("Refuse_Text");
}

void ReviewPanel::OnInit() {
    if (Desc_Text) Desc_Text->SetText(::LanguageMgr::GetTranstion(1, 29));
    if (Confirm_Text) Confirm_Text->SetText(::LanguageMgr::GetTranstion(1, 31));
    if (Refuse_Text) Refuse_Text->SetText(::LanguageMgr::GetTranstion(1, 30));
    if (Confirm_Btn) Confirm_Btn->onClick.AddListener([this] { Confirm(); });
    if (Refuse_Btn) Refuse_Btn->onClick.AddListener([this] { Refuse(); });
}

void ReviewPanel::OnShow(const ui::UIDataPtr& data) {
    // Data of another type, or null, leaves the earlier mPanelData in place.
    if (auto review = std::dynamic_pointer_cast<ReviewPanelData>(data)) mPanelData = review;
    // The request flag is cleared on showing, so it is down whichever answer follows.
    if (core::GlobeFunction* globe = engine::FindObjectOfType<core::GlobeFunction>())
        globe->ShowReview = false;
}

void ReviewPanel::Confirm() {
    if (save::PlayerData* data = save::PlayerDataMgr::g_playerData.get())
        data->reviewSaveData.IsReview = true;
    MyLibraryMgr::Instance()->ShowRevie();
    ui::UIMgr::HideUI<ReviewPanel>();
}

void ReviewPanel::Refuse() {
    ui::UIMgr::HideUI<ReviewPanel>();
}

}  // namespace platform
