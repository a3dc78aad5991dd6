// The promotion result: the effect, the figure's change, the camera glide, the texts and the close.
#include "living/PromoteUpSkeletonPanel.h"

#include <algorithm>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "living/UISkeletonAnimaMgr.h"
#include "save/PlayerDataMgr.h"
#include "tables/LanguageMgr.h"
#include "tables/TableFamilies.h"
#include "ui/AddGoldAnimPanel.h"
#include "ui/CoveringPanel.h"
#include "ui/EffectMgr.h"
#include "ui/SkeletonHelp.h"
#include "ui/UIMgr.h"
#include "world/CameraExcursion.h"

namespace living {

namespace {

// Presents the front entry of a shared queue of promotion results. OnShow takes the queue and
// calls PlaySkeletonAnimation, which prepares the old figure and the texts while they are hidden;
// IplayAnima then reveals the panel, starts the effect and sends the campus camera to the place.
// The effect's events return through state_Event, which swaps the figure and reveals the texts.
// Nothing here removes the entry from the queue: ClosePromoteUI hands over to UISkeletonAnimaMgr.
constexpr const char* kEffectSkeleton = "promote_up_eff";

// Searches the scene on each call, so no camera pointer is kept that could outlive its scene. The
// result may be null, and the callers test for that.
world::CameraExcursion* campusCamera() {
    return engine::FindObjectOfType<world::CameraExcursion>();
}

// Ids 10015 to 10017, both ends included, have figures that loop "idle" and are rotated by 180
// degrees about the y axis; other figures loop "animation" unrotated.
bool turned(int magicianId) {
    return magicianId >= 10015 && magicianId <= 10017;
}

}  // namespace

void PromoteUpSkeletonPanel::Awake() {
    UIBase::Awake();
    All_obj = Obj("All_obj");
    MagicianName_Text = Widget<engine::Text>("MagicianName_Text");
    Desc_Text = Widget<engine::Text>("Desc_Text");
    Tips_Text = Widget<engine::Text>("Tips_Text");
    Head_Text = Widget<engine::Text>("Head_Text");
    CloseBG_Btn = Widget<engine::Button>("CloseBG_Btn");
    TextObj_Alpha = Obj("TextObj_Alpha");
    if (TextObj_Alpha) textGroup = TextObj_Alpha->GetComponent<engine::CanvasGroup>();
    effectLoader = Widget<ui::SkeletonHelp_UIAnim>("Effect");
    effectSkeleton = Widget<engine::SkeletonGraphic>("Effect");
    magicianLoader = Widget<ui::SkeletonHelp_UIAnim>("MagicianSkeleton");
}

void PromoteUpSkeletonPanel::OnInit() {
    if (CloseBG_Btn) CloseBG_Btn->onClick.AddListener([this] { ClosePromoteUI(); });
    if (effectSkeleton)
        effectSkeleton->onEvent = [this](engine::TrackEntry&, const engine::SkeletonEvent& e) {
            state_Event(e.name);
        };
    if (TextObj_Alpha) TextObj_Alpha->SetActive(false);
    if (Head_Text) Head_Text->SetText(LanguageMgr::GetTranstion(56, 4));
}

void PromoteUpSkeletonPanel::OnShow(const ui::UIDataPtr& data) {
    // Data that is null or of another type leaves the earlier mPanelData in place, so such a show
    // plays from the queue already held.
    if (auto d = std::dynamic_pointer_cast<PromoteUpSkeletonPanelData>(data)) mPanelData = d;
    // Paired with the call in OnHide, which passes true again.
    if (world::CameraExcursion* camera = campusCamera()) camera->IsShowMoveCamera(false);
    PlaySkeletonAnimation();
}

void PromoteUpSkeletonPanel::OnHide() {
    if (world::CameraExcursion* camera = campusCamera()) camera->IsShowMoveCamera(true);
    unloadName.clear();
}

void PromoteUpSkeletonPanel::showFigure(int magicianId) {
    // A student who changed in the locker room (chapter 2's 10021, chapter 3's 10031) only wears another
    // robe: the student's own figure shows.
    if (magicianId == 10021 || magicianId == 10031) magicianId = 10000;
    // Recorded after the robe replacement, so 10021 leaves 10000 here. It is also set when the
    // table has no row and the old figure stays on screen.
    shownFigureID = magicianId;
    const WizardGuide_Property* row = WizardGuide_DataBase::GetPropertyByID(magicianId);
    if (!row || !row->skeletonNaem || !magicianLoader) return;
    const std::string& name = *row->skeletonNaem;
    magicianLoader->LoadSkeletonDataAssetInEditor(name, name);
    if (magicianLoader->skeletonGraphic)
        magicianLoader->skeletonGraphic->SetAnimation(0, turned(magicianId) ? "idle" : "animation", true);
    // Set for every figure, because the loader is reused: without the zero rotation an ordinary
    // figure shown after 10015 would stay turned.
    magicianLoader->transform().SetLocalRotation(
        glm::quat(glm::radians(turned(magicianId) ? glm::vec3(0, 180, 0) : glm::vec3(0))));
    if (std::find(unloadName.begin(), unloadName.end(), name) == unloadName.end()) unloadName.push_back(name);
}

int PromoteUpSkeletonPanel::TipClassRoom(int magicianId) {
    if (magicianId == 10004) return 4;
    if (magicianId == 10002) return 2;
    for (const auto& row : SkillCourse_DataBase::GetArray(0, -1))
        if (row.AddWizardID == magicianId) return row.ClassRoomID;
    return 0;
}

void PromoteUpSkeletonPanel::PlaySkeletonAnimation() {
    if (!mPanelData || !mPanelData->promoteUpID || mPanelData->promoteUpID->empty()) return;
    // A copy, passed on by value, so the waiting coroutine does not depend on the shared vector,
    // which may grow or lose entries meanwhile.
    const PromoteUpgradetID result = mPanelData->promoteUpID->front();
    // Must be set before the effect starts, since the "change" event carries only its name and
    // state_Event reads the new magician from here.
    shownNewID = result.newMaigicanID;
    showFigure(result.oldMaigicanID);
    const WizardGuide_Property* row = WizardGuide_DataBase::GetPropertyByID(result.newMaigicanID);
    const std::string name = row ? LanguageMgr::GetTranstion(row->MagicianName) : std::string();
    if (MagicianName_Text) MagicianName_Text->SetText(name);
    if (Desc_Text)
        Desc_Text->SetText(row ? LanguageMgr::GetTranstion(row->promoteDesc, name) : std::string());
    std::string tip;
    // 10005 is tested first and gets its own text, whatever classroom the lookup would give. A
    // classroom result of 0 falls through to the general tip.
    if (result.newMaigicanID == 10005) {
        tip = LanguageMgr::GetTranstion(56, 2, name);
    } else if (const int c = TipClassRoom(result.newMaigicanID); c != 0) {
        const ClassRoomBasic_PropertyBase* room = ClassRoomBasic_DataBase::GetPropertyByID(c, -1);
        tip = LanguageMgr::GetTranstion(
            56, 1, room ? LanguageMgr::GetTranstion(room->ClassNameID) : std::string(), name);
    } else {
        tip = LanguageMgr::GetTranstion(56, 5);
    }
    if (Tips_Text) Tips_Text->SetText(tip);
    if (TextObj_Alpha) TextObj_Alpha->SetActive(false);
    if (All_obj) All_obj->SetActive(false);
    StartCoroutine(IplayAnima(result));
}

engine::Routine PromoteUpSkeletonPanel::IplayAnima(PromoteUpgradetID result) {
    ui::UIMgr::ShowPanel<ui::CoveringPanel>();
    if (All_obj) All_obj->SetActive(true);
    // Forgets the previous result's track, so the test below sees only what this run started.
    trackEntry = nullptr;
    if (effectLoader) {
        effectLoader->LoadSkeletonDataAssetInEditor(kEffectSkeleton, kEffectSkeleton);
        if (!effectSkeleton) effectSkeleton = effectLoader->skeletonGraphic;
    }
    if (effectSkeleton && effectSkeleton->valid())
        trackEntry = effectSkeleton->SetAnimation(0, "animation", false);
    // Without the effect the figure changes and the texts show at once.
    if (!trackEntry) {
        state_Event("change");
        state_Event("bt");
    }
    // promoteID is read in two ways: as a station id when isPromote is set, otherwise as a
    // classroom index. The effect id tells the camera which one it gets.
    if (world::CameraExcursion* camera = campusCamera())
        camera->UpdateChangeCamPos(result.isPromote ? ui::Eff_Id::Eff_Promote : ui::Eff_Id::CamTo_ClassRoom,
                                   result.promoteID, false);
    co_await engine::WaitForSeconds(waitPlayCam);
    ui::UIMgr::HideUI<ui::CoveringPanel>();
}

void PromoteUpSkeletonPanel::state_Event(const std::string& event) {
    if (event == "change") {
        showFigure(shownNewID);
    } else if (event == "bt") {
        if (TextObj_Alpha) TextObj_Alpha->SetActive(true);
    }
}

void PromoteUpSkeletonPanel::Update() {
    if (!TextObj_Alpha || !TextObj_Alpha->activeSelf() || !textGroup) return;
    // Alpha grows by one per second and stops at 1: from 0.4 the texts are opaque after 0.6
    // seconds.
    if (textGroup->alpha > 0)
        textGroup->alpha = std::min(1.0f, textGroup->alpha + float(engine::Time::deltaTime()));
}

void PromoteUpSkeletonPanel::ClosePromoteUI() {
    // For a three-second effect, taps up to and including second 2.0 are ignored, as one second or
    // more is left. A null track lets the tap through at once.
    if (trackEntry && trackEntry->AnimationEnd() - trackEntry->AnimationTime() >= 1) return;
    trackEntry = nullptr;
    if (auto* skeletons = UISkeletonAnimaMgr::Instance()) skeletons->CloseUI();
    ui::EffectMgr::PlayGoldUIEff(ui::UIEffType::Ui_AddMagician, "");
}

void PromoteUpSkeletonPanel::StopSkeletonAnimetion() {
    // Jumps to the end of the animation, which leaves no time remaining, so the next tap passes
    // the test in ClosePromoteUI.
    if (trackEntry) trackEntry->SetTrackTime(trackEntry->AnimationEnd());
}

}  // namespace living
