// Filling the school glory popup.
#include "ui/InstituteGloryPanel.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "save/PlayerDataMgr.h"
#include "tables/LanguageMgr.h"
#include "tables/TableFamilies.h"
#include "ui/MusicMgr.h"
#include "ui/UIMgr.h"

namespace ui {

// Finds the popup's widgets, wires its two ways of closing and, on each show, writes the star
// count and percentage. Awake has to run first, since OnInit and OnShow work with the pointers it
// stores. Each pointer is tested before use, so a missing widget costs only its own label or
// button. The numbers come from the save and the chapter table at the moment of showing and aren't
// refreshed while the popup stays open.
void InstituteGloryPanel::Awake() {
    UIBase::Awake();
    GloryClose_Btn = Widget<engine::Button>("GloryClose_Btn");
    GloryTitle_Text = Widget<engine::Text>("GloryTitle_Text");
    GloryLev_Text = Widget<engine::Text>("GloryLev_Text");
    GloryDesc_Text = Widget<engine::Text>("GloryDesc_Text");
    GloryProgress_Text = Widget<engine::Text>("GloryProgress_Text");
    BgCloseBtn = Widget<engine::Button>("BgCloseBtn");
}

void InstituteGloryPanel::OnInit() {
    if (GloryClose_Btn)
        GloryClose_Btn->onClick.AddListener([] {
            MusicMgr::Play("return");
            UIMgr::HideUI<InstituteGloryPanel>();
        });
    if (BgCloseBtn)
        BgCloseBtn->onClick.AddListener([this] {
            // Going through the close button keeps the sound and the hiding in one place; without
            // that button a background click does nothing.
            if (GloryClose_Btn) GloryClose_Btn->Press();
        });
}

int InstituteGloryPanel::Percent(int stars, int maxStars) {
    // A chapter without a maximum shows 0% instead of dividing by zero.
    if (maxStars == 0) return 0;
    float p = float(stars) / float(maxStars) * 100.0f;
    // With the default rounding mode, 1 of 8 stars is 12.5 and gives 12, while 3 of 8 is 37.5 and
    // gives 38.
    return int(std::nearbyint(p));
}

void InstituteGloryPanel::OnShow(const UIDataPtr& data) {
    mPanelData = std::dynamic_pointer_cast<InstituteGloryPanelData>(data);
    int s = save::PlayerDataMgr::g_playerData ? save::PlayerDataMgr::GetSchoolStar() : 0;
    // Without a loaded save the popup shows 0 stars against the maximum of chapter 1.
    int chapter = save::PlayerDataMgr::g_playerData ? save::PlayerDataMgr::g_playerData->curChapterID : 1;
    const ChapterMap_Property* row = ChapterMap_DataBase::GetPropertyByID(chapter);
    int m = row ? row->MaxStarLev : 0;
    if (GloryTitle_Text) GloryTitle_Text->SetText(LanguageMgr::GetTranstion(59, 1));
    if (GloryDesc_Text) GloryDesc_Text->SetText(LanguageMgr::GetTranstion(59, 2));
    if (GloryLev_Text) GloryLev_Text->SetText(fmt::format("{}/{}", s, m));
    if (GloryProgress_Text)
        GloryProgress_Text->SetText(fmt::format("{}{}%", LanguageMgr::GetTranstion(59, 3), Percent(s, m)));
}

}  // namespace ui
