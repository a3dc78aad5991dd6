// The tips popup's texts, countdown and per-frame fade.
#include "ui/MagicTreeTipsPanel.h"

#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "tables/LanguageMgr.h"
#include "ui/MusicMgr.h"

namespace ui {

// Shows a tip at full opacity and lets it fade by lowering the canvas group's alpha frame by
// frame. Both ShowTips overloads set alpha to 1 and raise isRunTipsUI, which is what lets Update
// work. Update clears the flag again once alpha is used up. The panel's object isn't deactivated
// at that point; it is merely transparent until the next tip.
void MagicTreeTipsPanel::Awake() {
    UIBase::Awake();
    TipsBg_Trans = Child("TipsBg_Trans");
    Dec_Text = Widget<engine::Text>("Dec_Text");
    Close_Btn = Widget<engine::Button>("Close_Btn");
    tipsGroup = GetComponent<engine::CanvasGroup>();
    // The fade code uses tipsGroup without a null test, so a prefab without a canvas group gets
    // one here.
    if (!tipsGroup) tipsGroup = gameObject().AddComponent<engine::CanvasGroup>();
}

void MagicTreeTipsPanel::OnInit() {
    if (Close_Btn)
        Close_Btn->onClick.AddListener([this] {
            if (!isRunTipsUI) return;
            MusicMgr::Play("return");
            // Only alpha is zeroed; the next Update sees it at or below zero and clears
            // isRunTipsUI.
            tipsGroup->alpha = 0;
            SetActive(&Close_Btn->gameObject(), false);
        });
}

void MagicTreeTipsPanel::OnShow(const UIDataPtr& data) {
    mPanelData = std::dynamic_pointer_cast<MagicTreeTipsPanelData>(data);
}

void MagicTreeTipsPanel::bringToFront() {
    transform().SetAsLastSibling();
}

void MagicTreeTipsPanel::ShowTips(TipsType type, double seconds) {
    if (!gameObject().activeSelf()) gameObject().SetActive(true);
    // No text is written here: for the two countdown types the next Update fills the label from
    // this value.
    RemainTime = float(seconds);
    tipsType = type;
    if (Close_Btn) Close_Btn->gameObject().SetActive(true);
    bringToFront();
    isRunTipsUI = true;
    tipsGroup->alpha = 1;
}

void MagicTreeTipsPanel::ShowTips(TipsType type, const std::string& desc) {
    if (!gameObject().activeSelf()) gameObject().SetActive(true);
    tipsType = type;
    if (Dec_Text) Dec_Text->SetText(desc);
    if (Close_Btn) Close_Btn->gameObject().SetActive(true);
    if (isRunTipsUI) {
        tipsGroup->alpha = 1;
        bringToFront();
    } else {
        isRunTipsUI = true;
        tipsGroup->alpha = 1;
    }
}

void MagicTreeTipsPanel::Update() {
    if (!isRunTipsUI) return;
    // Per frame, not per second: about 100 frames almost opaque, then gone within ten.
    tipsGroup->alpha -= tipsGroup->alpha > 0.95f ? 0.0005f : 0.1f;
    // These types rewrite the label each frame with the time left, so a text set through the other
    // overload would last only until the next Update.
    if (tipsType == TipsType::magicTree || tipsType == TipsType::WishHouseCDing) {
        RemainTime -= float(engine::Time::deltaTime());
        auto [sheet, row] = tipsType == TipsType::magicTree ? language1 : language2;
        if (Dec_Text) Dec_Text->SetText(LanguageMgr::GetTranstion(sheet, row, TipsCountdownText(RemainTime)));
    }
    // The steps can overshoot: ten steps of 0.1 from 0.95 end near -0.05, hence a test for zero or
    // less.
    if (tipsGroup->alpha <= 0) {
        if (Close_Btn) Close_Btn->gameObject().SetActive(false);
        isRunTipsUI = false;
    }
}

}  // namespace ui
