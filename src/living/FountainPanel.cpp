// Filling and buying on the fountain panel.
#include "living/FountainPanel.h"

#include <fmt/format.h>

#include "core/GlobeFormat.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "living/FruitSkillMgr.h"
#include "platform/SDKManager.h"
#include "save/PlayerDataMgr.h"
#include "tables/LanguageMgr.h"
#include "tables/TableFamilies.h"
#include "ui/MusicMgr.h"

namespace living {

using save::PlayerDataMgr;

// Both buttons get the same label, as only one of them shows at a time.
void FountainPanel::InitTexts() {
    if (Title_Text) Title_Text->SetText(LanguageMgr::GetTranstion(16, 4));
    if (Desc_Text) Desc_Text->SetText(LanguageMgr::GetTranstion(16, 1));
    for (engine::Text* t : {UpgradeGreen_Text, UpgradeGray_Text})
        if (t) t->SetText(LanguageMgr::GetTranstion(16, 3));
}

// Levels count from 1 and table rows from 0, so level 3 reads index 2. It runs at every show and
// after every tap on the green button, and it is what keeps CurLevel and the row in step with the
// save.
void FountainPanel::InitMsg() {
    CurLevel = PlayerDataMgr::GetFountainLevel();
    fountain_Property = Fountain_DataBase::GetPropertyByIndex(CurLevel - 1);
    if (!fountain_Property) return;
    if (MaxDesc_text)
        MaxDesc_text->SetText(
            fmt::format("({}{})", LanguageMgr::GetTranstion(16, 2), fountain_Property->MaxCapaity));
    const int levels = Fountain_Data::ArrayLenth;
    FruitSkillMgr& bonus = FruitSkillMgr::Instance();
    if (CurLevel < levels)
        ShowLevels(levels, core::NumberExtension(bonus.GetHolyWaterRevenue(fountain_Property->levID)),
                   core::NumberExtension(bonus.GetHolyWaterRevenue(CurLevel + 1)));
    else
        ShowLevels(levels, fmt::format("{}/M", fountain_Property->ProducingWather), {});
}

void FountainPanel::RefreshButton() {
    // At the maximum ShowLevels has hidden both buttons, and the timed call from Update would show
    // one again without this test.
    if (!fountain_Property || CurLevel >= Fountain_Data::ArrayLenth) return;
    ShowButtons(PlayerDataMgr::GetMagicStone() >= fountain_Property->UpgradeJewer,
                fountain_Property->UpgradeJewer);
}

// Checks the stones about once a second, so the button changes colour when the amount changes
// while the panel is open.
void FountainPanel::Update() {
    UIBase::Update();
    curTime += static_cast<float>(engine::Time::deltaTime());
    if (curTime < 1) return;
    curTime = 0;
    RefreshButton();
}

bool FountainPanel::UpgradeBtnEvent() {
    ui::MusicMgr::Play("click");
    // The price and the level are read again at the tap: the panel may show a stale view.
    CurLevel = PlayerDataMgr::GetFountainLevel();
    const Fountain_Property* row = Fountain_DataBase::GetPropertyByIndex(CurLevel - 1);
    // The null test stands first because the last condition reads the row. A refusal redraws the
    // panel, which brings a stale view up to date.
    if (!row || CurLevel >= Fountain_Data::ArrayLenth || PlayerDataMgr::GetMagicStone() < row->UpgradeJewer) {
        InitMsg();
        return false;
    }
    PlayerDataMgr::SetFountainLevel(CurLevel + 1);
    // The price goes in as a negative amount: an upgrade costing 50 passes -50.
    PlayerDataMgr::SetMagicStone(-row->UpgradeJewer);
    // Reads the raised level back into CurLevel, so the event below reports the new level and not
    // the one before the purchase.
    InitMsg();
    // Tells the shared OnHide that there is a purchase to save.
    isUpgrade = true;
    platform::SDKManager::SendEvent(platform::E_EventAnalysis::diamond_holyWater, "holyWater_num",
                                    std::to_string(CurLevel));
    return true;
}

}  // namespace living
