// The promotion station's panel: the two views, the upgrade rows, the chance list and the close.
#include "living/AdvancePanel.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/AssetMgr.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "living/AdvanceViews.h"
#include "living/Advance_Upgrade.h"
#include "save/PlayerDataMgr.h"
#include "tables/LanguageMgr.h"
#include "tables/TableFamilies.h"
#include "ui/EffectMgr.h"
#include "ui/MusicMgr.h"
#include "ui/SkeletonHelp.h"
#include "ui/UIMgr.h"
#include "ui/UpgradeEff.h"

namespace living {

using save::PlayerDataMgr;

namespace {

int chapterNow() {
    return PlayerDataMgr::GetGameChaperId();
}

std::string tr(int sheet, int row) {
    return LanguageMgr::GetTranstion(sheet, row);
}

// Acts on a real change of state and ignores a missing object, so callers can repeat it freely.
void show(engine::GameObject* o, bool on) {
    if (o && o->activeSelf() != on) o->SetActive(on);
}

}  // namespace

void AdvancePanel::Awake() {
    UIBase::Awake();
    CloseBtn_Btn = Widget<engine::Button>("CloseBtn_Btn");
    ShuZhi_obj = Obj("ShuZhi_obj");
    Primary_obj = Obj("Primary_obj");
    Intermediate_obj = Obj("Intermediate_obj");
    magicianProbPanel = Obj("MagicianProbPanel");
    GuidePos_Trans = Child("GuidePos_Trans");
    // Stays null when the rows object or its component is missing. The methods that use it test
    // for that.
    if (engine::GameObject* rows = Obj("Advance_Upgrade"))
        advance_Upgrade = rows->GetComponent<Advance_Upgrade>();
}

void AdvancePanel::setText(std::string_view name, const std::string& value) {
    if (auto* t = Widget<engine::Text>(name)) t->SetText(value);
}

void AdvancePanel::OnInit() {
    // The handlers are added, not replaced, so this method has to run once per panel; a second run
    // would make each tap act twice. Texts that depend on the chapter are set in OnShow and in the
    // two views instead.
    if (CloseBtn_Btn) CloseBtn_Btn->onClick.AddListener([this] { Close(); });
    for (const char* b : {"Prob1_btn", "Prob2_btn"})
        if (auto* btn = Widget<engine::Button>(b)) btn->onClick.AddListener([this] { OpenProbList(); });
    if (auto* b = Widget<engine::Button>("ProbClose_Btn"))
        b->onClick.AddListener([this] {
            ui::MusicMgr::Play("return");
            show(magicianProbPanel, false);
        });
    if (auto* b = Widget<engine::Button>("ProbBg_Btn"))
        b->onClick.AddListener([this] {
            // A tap beside the list goes through the close button's own click, so the sound and
            // the hiding are kept in one place.
            if (auto* close = Widget<engine::Button>("ProbClose_Btn")) close->onClick.Invoke();
        });
    setText("ProbHand_Text", tr(17, 12));
    setText("ProbDesc_Text", tr(17, 13));
    setText("Success_Text", tr(17, 4));
    setText("Name2_Text", tr(17, 6));
    setText("Name3_Text", tr(17, 7));
    setText("Desc2_Text", tr(17, 9));
    setText("Desc3_Text", tr(17, 10));
    // The widget names carry the numbers 1 to 3: k = 2 fills GreenUnLock2_Text, GrayUnLock2_Text
    // and ProbLabel2_Text.
    for (int k = 1; k <= 3; ++k) {
        setText(fmt::format("GreenUnLock{}_Text", k), tr(1, 3));
        setText(fmt::format("GrayUnLock{}_Text", k), tr(1, 3));
        setText(fmt::format("ProbLabel{}_Text", k), tr(17, 4));
    }
    setText("Using_text", tr(17, 11));
    show(magicianProbPanel, false);
}

void AdvancePanel::OnShow(const ui::UIDataPtr& data) {
    // Null or foreign data keeps the data of the last show, and so its station. The default data
    // is made when there has been none yet, so the read of _promoteID below has an object.
    if (auto d = std::dynamic_pointer_cast<AdvancePanelData>(data)) mPanelData = d;
    if (!mPanelData) mPanelData = std::make_shared<AdvancePanelData>();
    const bool early = chapterNow() <= 2;
    setText("Desc1_Text", early ? tr(17, 8) : tr(17, 15));
    setText("Name1_Text", early ? tr(17, 5) : tr(17, 14));
    InItStart(mPanelData->_promoteID);
}

void AdvancePanel::InItStart(int advanceId) {
    // Station ids start at 1 and table indexes at 0, so id 1 reads index 0. Without a row the
    // level is ZERO and neither view opens.
    const Advancer_PropertyBase* row = Advancer_DataBase::GetPropertyByIndex(advanceId - 1, -1);
    CurLevel = row ? static_cast<save::AdvanceLevel>(row->level) : save::AdvanceLevel::ZERO;
    advancedSave = PlayerDataMgr::GetPromoteData(advanceId);
    // Both views are hidden before the save is tested, so a station without saved data does not
    // leave the previous station's view on screen.
    show(Primary_obj, false);
    show(Intermediate_obj, false);
    // The views and the upgrade rows below dereference this pointer, so they must not be reached
    // without it.
    if (!advancedSave) return;
    if (CurLevel == save::AdvanceLevel::AL_Intermediate)
        Intermediate();
    else if (CurLevel == save::AdvanceLevel::AL_Primary)
        PrimaryInit();
    if (advance_Upgrade) advance_Upgrade->OnStart(*advancedSave);
}

int AdvancePanel::StarIconNumber(int s) {
    // Three star levels share one icon number: 1 to 3 give 1, 4 to 6 give 2 and 7 gives 3. Level 0
    // also gives 1, because -1 / 3 is cut to 0; max keeps lower values from going negative.
    return std::max(0, (s - 1) / 3 + 1);
}

bool AdvancePanel::StarLit(int s, int i) {
    // Lights one to three places, counted from i = 0, and starts again after each third level: s =
    // 3 lights all three, s = 4 only the first, s = 0 none.
    const int k = s == 0 ? 0 : (s % 3 == 0 ? 3 : s % 3);
    return i < k;
}

void AdvancePanel::PrimaryInit() {
    setText("Title_Text", tr(17, 1));
    setText("MideRank_Text", tr(17, 2));
    // Intermediate switches this button on again. The panel is reused between stations, so each
    // view has to set it itself.
    if (engine::GameObject* b = Obj("Prob2_btn")) b->SetActive(false);
    show(Primary_obj, true);
    show(Intermediate_obj, false);
    show(ShuZhi_obj, true);
    if (auto* view = Primary_obj ? Primary_obj->GetComponent<PrimaryInitAdvance>() : nullptr)
        view->OnStart(*advancedSave);
}

// The ids given here also pass ProbListShows for the same chapter, so a changed card needs the
// same change there. Chapters without a case get three zeros.
std::array<int, 3> AdvancePanel::IntermediateCards(int chapter) {
    switch (chapter) {
        case 1:
            return {10005, 10006, 10009};
        case 3:
            return {10013, 10014, 10012};
        case 4:
            return {10015, 10016, 10017};
        default:
            return {0, 0, 0};
    }
}

void AdvancePanel::Intermediate() {
    const int chapter = chapterNow();
    setText("Title_Text", tr(17, 16));
    // Chapter 3 has its own caption for the middle rank; the others share row 3.
    setText("MideRank_Text", chapter == 3 ? tr(17, 17) : tr(17, 3));
    if (engine::GameObject* b = Obj("Prob2_btn")) b->SetActive(true);
    show(Primary_obj, false);
    show(Intermediate_obj, true);
    show(ShuZhi_obj, false);
    if (auto* view = Intermediate_obj ? Intermediate_obj->GetComponent<IntermediateAdvance>() : nullptr)
        view->OnStart(*advancedSave);
}

void AdvancePanel::Close() {
    ui::MusicMgr::Play("return");
    ui::EffectMgr* effects = ui::EffectMgr::Instance();
    const ui::UpgradeEff* eff = advance_Upgrade ? &advance_Upgrade->upgradeEff() : nullptr;
    // The level rose while the panel was in use, so the upgrade effect plays on closing. With no
    // rise, or no upgrade rows at all, the collected effect entries are dropped instead.
    if (eff && eff->oldLevel < eff->newLevel) {
        if (effects) effects->PromoteUpgradeEff();
    } else if (effects) {
        effects->ClearUpgradeEffDic();
    }
    ui::UIMgr::HideUI<AdvancePanel>();
}

void AdvancePanel::OnHide() {
    // Both views are told, whichever one was open, since either may have been shown since the
    // panel was made.
    if (auto* view = Primary_obj ? Primary_obj->GetComponent<PrimaryInitAdvance>() : nullptr) view->OnHide();
    if (auto* view = Intermediate_obj ? Intermediate_obj->GetComponent<IntermediateAdvance>() : nullptr)
        view->OnHide();
    // At once, whatever its count: the star pictures in use stay until their images go. A show that drew
    // no star never opened the bundle, and there is nothing to release.
    core::AssetMgr& assets = core::AssetMgr::Instance();
    if (assets.ReferenceCount("wizardstaricon")) assets.UnloadAsset("wizardstaricon", false, true);
}

engine::Transform* AdvancePanel::Guide_CloseBtn() const {
    return CloseBtn_Btn ? &CloseBtn_Btn->transform() : nullptr;
}

save::BigInteger AdvancePanel::Guide_NeedUpGold() const {
    // Without upgrade rows the price reads as 0, so a caller cannot tell that case from a free
    // upgrade.
    return advance_Upgrade ? advance_Upgrade->Guide_NeedUpGold() : save::BigInteger(0);
}

void AdvancePanel::Guide_UpgradeLevel() {
    if (advance_Upgrade) advance_Upgrade->upgradeTime();
}

bool AdvancePanel::ProbListShows(int chapter, int id) {
    // These two ids are refused before the chapter is looked at, so widening a range below would
    // not bring them in.
    if (id == 10002 || id == 10004) return false;
    switch (chapter) {
        case 1:
            return id == 10003 || id == 10005 || id == 10006 || id == 10009;
        case 2:
            return id == 10007 || id == 10008 || id == 10010;
        case 3:
            // An inclusive range of four ids, 10011 to 10014. It holds one more than the three
            // cards of chapter 3, which leave out 10011.
            return id >= 10011 && id <= 10014;
        case 4:
            return id >= 10015 && id <= 10017;
        default:
            return false;
    }
}

void AdvancePanel::OpenProbList() {
    ui::MusicMgr::Play("click");
    // The panel is made active before its list is started.
    show(magicianProbPanel, true);
    if (auto* list = magicianProbPanel ? magicianProbPanel->GetComponent<MagicianProbPanel>() : nullptr)
        list->OnStart();
}

}  // namespace living
