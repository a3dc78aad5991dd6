// The ranking reward's collection panel.
#include "adventure/tower/RankingReceivePanel.h"

#include <fmt/format.h>

#include "adventure/tower/RankTowerPanel.h"
#include "adventure/tower/RankingAward.h"
#include "adventure/tower/RewardListPanel.h"
#include "adventure/tower/TowerCommon.h"
#include "core/GlobeFunction.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "save/PlayerDataMgr.h"
#include "tables/LanguageMgr.h"
#include "tables/TableFamilies.h"
#include "ui/AddGoldAnimPanel.h"
#include "ui/EffectMgr.h"
#include "ui/HomePagePanel.h"
#include "ui/UIMgr.h"

namespace adventure {
namespace {

using tower::setText;

}  // namespace

void RankingReceivePanel::Awake() {
    UIBase::Awake();
    Rank_Text = Widget<engine::Text>("Rank_Text");
    Jewel_Text = Widget<engine::Text>("Jewel_Text");
    Prob_Text = Widget<engine::Text>("Prob_Text");
    Time_Text = Widget<engine::Text>("Time_Text");
    Title_Text = Widget<engine::Text>("Title_Text");
    Receive_Btn = Widget<engine::Button>("Receive_Btn");
    Close_Btn = Widget<engine::Button>("Close_Btn");
    SpecTip_Btn = Widget<engine::Button>("SpecTip_Btn");
    SpecIcon_img = Widget<engine::Image>("SpecIcon_img");
    Spec_Obj = Obj("Spec_Obj");
}

// The receive and close buttons share one handler, so closing the panel also takes a reward that
// is due.
void RankingReceivePanel::OnInit() {
    setText(Title_Text, LanguageMgr::GetTranstion(85, 8));
    if (Receive_Btn) Receive_Btn->onClick.AddListener([this] { Collect(); });
    if (Close_Btn) Close_Btn->onClick.AddListener([this] { Collect(); });
    if (SpecTip_Btn)
        SpecTip_Btn->onClick.AddListener([this] {
            // The band is read when the button is clicked, so the tip follows the band OnShow
            // chose last and nothing opens while none is set.
            if (Tower_RankingAward) OpenSpecAwardTip(*Tower_RankingAward);
        });
}

void RankingReceivePanel::OnShow(const ui::UIDataPtr&) {
    const save::PlayerData* d = save::PlayerDataMgr::g_playerData.get();
    if (!d || !d->wizardTower_RankingSave) return;
    const auto& r = *d->wizardTower_RankingSave;
    // Rank 499 reads "No.499", while 500 and beyond get a plus, as in "No.1000+". The pattern is
    // picked at run time, which is why it has to go through fmt::runtime.
    setText(Rank_Text, fmt::format(fmt::runtime(r.curRanking >= 500 ? "No.{0}+" : "No.{0}"), r.curRanking));
    // The band is kept in the member because Collect pays from it later; without one, Collect
    // returns false before touching the save.
    Tower_RankingAward = ranking::BandOf(r.curRanking);
    if (!Tower_RankingAward) return;
    setText(Jewel_Text, "<icon=gem> " + std::to_string(Tower_RankingAward->JewelAward));
    // Hours are a float, so values up to 0.0001 count as no special award.
    const bool special = Tower_RankingAward->SpecAwardTime > 1e-4f;
    const auto& coe = Tower_RankingAward->SpecAwardCoe;
    const std::size_t next = std::size_t(r.NextSpecRewardType);
    ui::SetActive(Spec_Obj, special);
    if (special) SetSpecAwardIcon(SpecIcon_img, r.NextSpecRewardType);
    // The next kind's number is the index into the band's bonus array, which can be absent or too
    // short. Either case leaves the text empty.
    setText(Prob_Text, special && coe && next < coe->size() ? fmt::format("+{0}%", (*coe)[next]) : "");
    setText(Time_Text, special ? fmt::format("{0}{1}", Tower_RankingAward->SpecAwardTime,
                                             LanguageMgr::GetTranstion(1, 28))
                               : "");
}

bool RankingReceivePanel::Collect() {
    save::PlayerData* d = save::PlayerDataMgr::g_playerData.get();
    if (!d || !d->wizardTower_RankingSave || !Tower_RankingAward) return false;
    auto& r = *d->wizardTower_RankingSave;
    // ReceiveReward decides on the save record whether anything is due. On a refusal the panel
    // just hides, with no jewels paid and no tower panel opened.
    if (!ranking::ReceiveReward(r, *Tower_RankingAward)) {
        ui::UIMgr::HideUI<RankingReceivePanel>();
        return false;
    }
    // SetMagicStone takes a change to the balance, not a new total, as the negative cost passed by
    // the rename panel shows.
    save::PlayerDataMgr::SetMagicStone(Tower_RankingAward->JewelAward);
    ui::EffectMgr::PlayGoldUIEff(ui::UIEffType::Ui_Jewel, std::to_string(Tower_RankingAward->JewelAward));
    // This works on the record ReceiveReward has just handled, so it must come after it. The home
    // page's countdown begins only if the call returns true and that page exists.
    if (ranking::ComputeSpecSkillDownTime(r))
        if (auto* home = ui::UIMgr::GetUI<ui::HomePagePanel>()) home->BeginRankingDownTime();
    ui::UIMgr::HideUI<RankingReceivePanel>();
    ui::UIMgr::ShowPanel<RankTowerPanel>();
    return true;
}

}  // namespace adventure
