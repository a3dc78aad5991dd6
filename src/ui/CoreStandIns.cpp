// The interface calls of the start-up, scene set-up and save manager, served by the real panels.
#include "core/StandIns.h"
#include "ui/CoveringPanel.h"
#include "ui/GameSettingPanel.h"
#include "ui/HomePagePanel.h"
#include "ui/TipsMgr.h"
#include "ui/UIMgr.h"

namespace core::standin {

void UIMgr::HideAllUI() {
    // The ui:: prefix is needed: inside core::standin the plain name UIMgr means the class being
    // defined here, not the real one.
    ui::UIMgr::HideAllUI(true);
}

void HomePagePanel::RefreshBtn() {
    // The request is dropped when GetUI returns no home page; the two calls below do the same.
    if (auto* home = ui::UIMgr::GetUI<ui::HomePagePanel>()) home->RefreshBtn();
}

void HomePagePanel::InitRender() {
    if (auto* home = ui::UIMgr::GetUI<ui::HomePagePanel>()) home->InitRender();
}

void HomePagePanel::SetIllicitMarketTips() {
    if (auto* home = ui::UIMgr::GetUI<ui::HomePagePanel>()) home->SetIllicitMarketTips();
}

void CoveringPanel::Show() {
    ui::UIMgr::ShowPanel<ui::CoveringPanel>();
}

void CoveringPanel::Hide() {
    ui::UIMgr::HideUI<ui::CoveringPanel>();
}

void TipsMgr::HildTipsUI() {
    ui::TipsMgr::Instance()->HildTipsUI();
}

void GameSettingPanel::Hide() {
    ui::UIMgr::HideUI<ui::GameSettingPanel>();
}

}  // namespace core::standin
