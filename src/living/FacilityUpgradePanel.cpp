// Widgets and the shared show, hide and level views of the fountain and magic-tree panels.
#include "living/FacilityUpgradePanel.h"

#include <fmt/format.h>

#include "core/GlobeFormat.h"
#include "core/SaveMgr.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/MusicMgr.h"
#include "ui/UIMgr.h"

namespace living {

// Finds the widgets by name, so the strings must match the panel's objects letter for letter, odd
// spellings included. The methods below test the pointers for null before using them.
void FacilityUpgradePanel::Awake() {
    UIBase::Awake();
    Cloose_btn = Widget<engine::Button>("Cloose_btn");
    BgCloseBtn = Widget<engine::Button>("BgCloseBtn");
    Title_Text = Widget<engine::Text>("Title_Text");
    Desc_Text = Widget<engine::Text>("Desc_Text");
    MaxDesc_text = Widget<engine::Text>("MaxDesc_text");
    UpgradeTextBg_trans = Obj("UpgradeTextBg_trans");
    MaxLevelTextBg_trans = Obj("MaxLevelTextBg_trans");
    MaxLevelIcon_trans = Obj("MaxLevelIcon_trans");
    OldLevel_Text = Widget<engine::Text>("OldLevel_Text");
    NewLevel_Text = Widget<engine::Text>("NewLevel_Text");
    OldCount_Text = Widget<engine::Text>("OldCount_Text");
    NewCount_Text = Widget<engine::Text>("NewCount_Text");
    maxLevel_Text = Widget<engine::Text>("maxLevel_Text");
    maxCount_Text = Widget<engine::Text>("maxCount_Text");
    UpgradeGreen_btn = Widget<engine::Button>("UpgradeGreen_btn");
    UpgradeGray_btn = Widget<engine::Button>("UpgradeGray_btn");
    UpgradeGreen_Text = Widget<engine::Text>("UpgradeGreen_Text");
    UpgradeGray_Text = Widget<engine::Text>("UpgradeGray_Text");
    GoldGreen_Text = Widget<engine::Text>("GoldGreen_Text");
    GoldGray_Text = Widget<engine::Text>("GoldGray_Text");
}

// Fills the fixed texts through the derived panel and hooks up the buttons. The green button
// discards the result of UpgradeBtnEvent, which redraws the panel itself when needed.
void FacilityUpgradePanel::OnInit() {
    InitTexts();
    if (UpgradeGreen_btn) UpgradeGreen_btn->onClick.AddListener([this] { UpgradeBtnEvent(); });
    if (Cloose_btn)
        Cloose_btn->onClick.AddListener([this] {
            ui::MusicMgr::Play("return");
            Hide(nullptr);
        });
    if (BgCloseBtn)
        BgCloseBtn->onClick.AddListener([this] {
            // Goes through the close button's own listeners, so sound and hiding are written once;
            // without that button a tap on the background does nothing.
            if (Cloose_btn) Cloose_btn->onClick.Invoke();
        });
}

// The flag starts afresh at each show, so OnHide sees only the purchases made since then.
void FacilityUpgradePanel::OnShow(const ui::UIDataPtr&) {
    InitMsg();
    isUpgrade = false;
}

// Asks for a save only when something was bought, so just looking at the panel does not trigger
// one.
void FacilityUpgradePanel::OnHide() {
    if (!isUpgrade) return;
    if (core::SaveMgr* saves = core::SaveMgr::Instance()) saves->UIPanelUpgradeSave();
}

// Needs CurLevel set beforehand. Level 4 of 10 shows lv.4 and lv.5 with both counts; level 10 of
// 10 shows lv.10 with oldCount alone, and newCount is ignored.
void FacilityUpgradePanel::ShowLevels(int levels, const std::string& oldCount, const std::string& newCount) {
    const bool atMax = CurLevel >= levels;
    ui::SetActive(UpgradeTextBg_trans, !atMax);
    ui::SetActive(MaxLevelTextBg_trans, atMax);
    if (atMax) {
        if (maxLevel_Text) maxLevel_Text->SetText(fmt::format("lv.{}", CurLevel));
        if (maxCount_Text) maxCount_Text->SetText(oldCount);
        if (UpgradeGreen_btn) ui::SetActive(&UpgradeGreen_btn->gameObject(), false);
        if (UpgradeGray_btn) ui::SetActive(&UpgradeGray_btn->gameObject(), false);
        ui::SetActive(MaxLevelIcon_trans, true);
        // Leaves before RefreshButton, which could otherwise bring back the buttons just hidden.
        return;
    }
    ui::SetActive(MaxLevelIcon_trans, false);
    if (OldLevel_Text) OldLevel_Text->SetText(fmt::format("lv.{}", CurLevel));
    if (NewLevel_Text) NewLevel_Text->SetText(fmt::format("lv.{}", CurLevel + 1));
    if (OldCount_Text) OldCount_Text->SetText(oldCount);
    if (NewCount_Text) NewCount_Text->SetText(newCount);
    RefreshButton();
}

// Shows one of the two buttons and hides the other, and writes the price only on the one that
// shows.
void FacilityUpgradePanel::ShowButtons(bool offered, std::int64_t price) {
    if (UpgradeGreen_btn) ui::SetActive(&UpgradeGreen_btn->gameObject(), offered);
    if (UpgradeGray_btn) ui::SetActive(&UpgradeGray_btn->gameObject(), !offered);
    engine::Text* shown = offered ? GoldGreen_Text : GoldGray_Text;
    if (shown) shown->SetText(core::NumberExtension(price));
}

}  // namespace living
