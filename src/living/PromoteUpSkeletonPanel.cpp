// The promotion overlay's result on screen and its close, which hands over to the next queued result.
#include "living/PromoteUpSkeletonPanel.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "tables/LanguageMgr.h"
#include "tables/TableFamilies.h"
#include "ui/MusicMgr.h"
#include "ui/UISkeletonAnimaMgr.h"
#include "world/CameraExcursion.h"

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

namespace {

// The campus camera, when the scene has one.
world::CameraExcursion* campusCamera() {
    return engine::FindObjectOfType<world::CameraExcursion>();
}

}  // namespace

void PromoteUpSkeletonPanel::OnShow(const ui::UIDataPtr& data) {
    mPanelData = std::dynamic_pointer_cast<PromoteUpSkeletonPanelData>(data);
    if (world::CameraExcursion* camera = campusCamera()) camera->IsShowMoveCamera(false);
    PlaySkeletonAnimation();
}

void PromoteUpSkeletonPanel::OnHide() {
    if (world::CameraExcursion* camera = campusCamera()) camera->IsShowMoveCamera(true);
}

void PromoteUpSkeletonPanel::PlaySkeletonAnimation() {
    if (!mPanelData || !mPanelData->promoteUpID || mPanelData->promoteUpID->empty()) return;
    const PromoteUpgradetID& result = mPanelData->promoteUpID->front();
    shownNewID = result.newID;
    // The camera shows where the student became a magician: its promotion station or its classroom.
    if (world::CameraExcursion* camera = campusCamera())
        camera->UpdateChangeCamPos(result.isPromote ? ui::Eff_Id::Eff_Promote : ui::Eff_Id::CamTo_ClassRoom,
                                   result.promotePlace, false);
    if (!Name_Text) return;
    const WizardGuide_Property* row = WizardGuide_DataBase::GetPropertyByID(shownNewID);
    Name_Text->SetText(row ? LanguageMgr::GetTranstion(row->MagicianName) : std::string());
}

}  // namespace living
