// The promotion overlay's result on screen and its close, which hands over to the next queued result.
#include "living/PromoteUpSkeletonPanel.h"

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "tables/LanguageMgr.h"
#include "tables/TableFamilies.h"
#include "ui/MusicMgr.h"
#include "ui/UISkeletonAnimaMgr.h"

namespace living {

void PromoteUpSkeletonPanel::Awake() {
    UIBase::Awake();
    Name_Text = Widget<engine::Text>("Name_Text");
    Close_Btn = Widget<engine::Button>("Close_Btn");
}

void PromoteUpSkeletonPanel::OnInit() {
    if (Close_Btn)
        Close_Btn->onClick.AddListener([] {
            ui::MusicMgr::Play("return");
            if (auto* skeletons = ui::UISkeletonAnimaMgr::Instance()) skeletons->CloseUI();
        });
}

void PromoteUpSkeletonPanel::OnShow(const ui::UIDataPtr& data) {
    mPanelData = std::dynamic_pointer_cast<PromoteUpSkeletonPanelData>(data);
    PlaySkeletonAnimation();
}

void PromoteUpSkeletonPanel::PlaySkeletonAnimation() {
    if (!mPanelData || !mPanelData->promoteUpID || mPanelData->promoteUpID->empty()) return;
    shownNewID = mPanelData->promoteUpID->front().newID;
    if (!Name_Text) return;
    const WizardGuide_Property* row = WizardGuide_DataBase::GetPropertyByID(shownNewID);
    Name_Text->SetText(row ? LanguageMgr::GetTranstion(row->MagicianName) : std::string());
}

}  // namespace living
