// The ranking reward bands.
#include "adventure/tower/RewardListPanel.h"

#include <fmt/format.h>

#include "adventure/tower/TowerCommon.h"
#include "core/AssetMgr.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "save/PlayerDataMgr.h"
#include "tables/LanguageMgr.h"
#include "tables/TableFamilies.h"
#include "ui/MusicMgr.h"
#include "ui/TipsMgr.h"
#include "ui/UIBase.h"

namespace adventure {
namespace {

using tower::at;
using tower::child;
using tower::setText;
using tower::widget;

// Height given to each row when the scroll content is sized.
constexpr float kRowPitch = 84;

// The number serves both as index into a band's SpecAwardCoe and, cast back, as the kind itself.
// Without a save or ranking record it falls back to 0, which is the kind `all`.
std::size_t nextKind() {
    const save::PlayerData* d = save::PlayerDataMgr::g_playerData.get();
    return d && d->wizardTower_RankingSave ? std::size_t(d->wizardTower_RankingSave->NextSpecRewardType) : 0;
}

// A kind with no case here gives an empty name, which OpenSpecAwardTip takes as the sign not to
// open. A new kind therefore needs its own case before its tip can appear.
std::string kindName(save::RankingSpecAwardType kind) {
    switch (kind) {
        case save::RankingSpecAwardType::all:
            return LanguageMgr::GetTranstion(85, 29);
        case save::RankingSpecAwardType::classRoom:
            return LanguageMgr::GetTranstion(2, 2);
        case save::RankingSpecAwardType::liveRoom:
            return LanguageMgr::GetTranstion(2, 4);
        case save::RankingSpecAwardType::canting:
            return LanguageMgr::GetTranstion(2, 3);
        case save::RankingSpecAwardType::shopRoom:
            return LanguageMgr::GetTranstion(2, 6);
        default:
            return {};
    }
}

}  // namespace

std::string BandRankText(std::int32_t i, std::int32_t count, const Tower_RankingAward_Property& row) {
    // The first row is tested before the last, so a table with a single band shows "No.1" and not
    // a plus form. With 8 bands, row 7 takes the plus form and rows 1 to 6 show a range.
    if (i == 0) return "No.1";
    if (i + 1 == count) return fmt::format("No.{0}+", at(row.floos, 0));
    return fmt::format("No.{0}-{1}", at(row.floos, 0), at(row.floos, 1));
}

void SetSpecAwardIcon(engine::Image* img, save::RankingSpecAwardType kind) {
    if (!img) return;
    // Picture numbers start at 1 and kinds at 0, hence the added one. If no sprite comes back, the
    // image keeps its earlier picture and colour.
    if (auto sprite =
            core::AssetMgr::Instance().LoadTexture("ranking", fmt::format("phb2_icon{0}", int(kind) + 1))) {
        img->sprite = sprite;
        // White is the neutral tint, so the sprite appears in its own colours.
        img->color = engine::Color::White();
    }
}

void OpenSpecAwardTip(const Tower_RankingAward_Property& row) {
    const auto kind = save::RankingSpecAwardType(nextKind());
    const std::string name = kindName(kind);
    if (name.empty()) return;
    // The pattern comes from the language table and is parsed at run time. Its placeholders must
    // fit these arguments in this order: kind name, bonus, hours.
    ui::TipsMgr::Instance()->OpenMagicTreeTipsUI(
        ui::TipsType::CommonTips, fmt::format(fmt::runtime(LanguageMgr::GetTranstion(85, 24)), name,
                                              at(row.SpecAwardCoe, std::size_t(kind)), row.SpecAwardTime));
}

void RewardListItem::Awake() {
    rankText = widget<engine::Text>(transform(), "BandRank_Text");
    jewelText = widget<engine::Text>(transform(), "BandJewel_Text");
    timeText = widget<engine::Text>(transform(), "BandTime_Text");
    probText = widget<engine::Text>(transform(), "BandProb_Text");
    specObj = child(transform(), "BandSpec");
    specIcon = widget<engine::Image>(transform(), "BandSpecIcon");
    tipBtn = widget<engine::Button>(transform(), "BandTip_Btn");
    if (tipBtn)
        tipBtn->onClick.AddListener([this] {
            // The row's band is set by Onbegain, after this listener is added, so it is looked up
            // at the click.
            if (rankingAward_prop) OpenSpecAwardTip(*rankingAward_prop);
        });
}

void RewardListItem::Onbegain(std::int32_t position) {
    const int count = Tower_RankingAward_DataBase::GetArrayLenth();
    // The band is fetched once and then kept, so a later call redraws the same band with the
    // current next kind. A failed lookup leaves the pointer null and is tried again on the next
    // call.
    if (!rankingAward_prop) rankingAward_prop = Tower_RankingAward_DataBase::GetPropertyByIndex(position);
    if (!rankingAward_prop) {
        engine::log::Error("排行奖励表缺行:{0}", position);
        return;
    }
    const Tower_RankingAward_Property& row = *rankingAward_prop;
    setText(rankText, BandRankText(position, count, row));
    setText(jewelText, "<icon=gem> " + std::to_string(row.JewelAward));
    const bool special = row.SpecAwardTime > 0;
    ui::SetActive(specObj, special);
    // Rows without a special award stop here, leaving the icon, percentage and time as they were
    // behind the hidden block.
    if (!special) return;
    SetSpecAwardIcon(specIcon, save::RankingSpecAwardType(nextKind()));
    // The percentage shown is the one for the next kind due, so icon and number both depend on the
    // player's record and not on the band alone.
    setText(probText, fmt::format("+{0}%", at(row.SpecAwardCoe, nextKind())));
    setText(timeText, fmt::format("{0}{1}", row.SpecAwardTime, LanguageMgr::GetTranstion(1, 28)));
}

void RewardListPanel::Awake() {
    Content = child(transform(), "RewardContent");
    ItemTemplate = child(transform(), "RewardListItem");
    Close_Btn = widget<engine::Button>(transform(), "RewardClose_Btn");
}

void RewardListPanel::Start() {
    if (Close_Btn)
        Close_Btn->onClick.AddListener([this] {
            ui::MusicMgr::Play("return");
            gameObject().SetActive(false);
        });
    setText(widget<engine::Text>(transform(), "RewardHead_Text"), LanguageMgr::GetTranstion(85, 10));
    setText(widget<engine::Text>(transform(), "RewardTime_Text"), LanguageMgr::GetTranstion(85, 33));
    OnitnitItem();
}

void RewardListPanel::OnitnitItem() {
    if (!ItemTemplate || !Content) return;
    // The template is only a pattern for copying and must not show as a row itself, so it is
    // switched off and each copy is switched on below.
    ItemTemplate->SetActive(false);
    const int count = Tower_RankingAward_DataBase::GetArrayLenth();
    // Counting starts at the rows already built, so a repeated call adds only the missing ones:
    // with 5 rows and 8 bands it makes 3. Surplus rows are not removed.
    for (int i = int(rewardListItem.size()); i < count; ++i) {
        engine::GameObject* o = engine::Instantiate(*ItemTemplate, &Content->transform());
        o->SetActive(true);
        RewardListItem* item = o->GetComponent<RewardListItem>();
        // The template may lack the row component, in which case the copy receives one here.
        if (!item) item = o->AddComponent<RewardListItem>();
        rewardListItem.push_back(item);
    }
    for (std::size_t i = 0; i < rewardListItem.size(); ++i) rewardListItem[i]->Onbegain(std::int32_t(i));
    // The content's height is set by hand so that the list can scroll over its full length; 8 rows
    // give 8 * 84 = 672.
    if (auto* rect = Content->GetComponent<engine::RectTransform>())
        rect->sizeDelta.y = float(rewardListItem.size()) * kRowPitch;
}

}  // namespace adventure
