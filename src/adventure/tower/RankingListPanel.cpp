// The ranking list and its rows.
#include "adventure/tower/RankingListPanel.h"

#include <fmt/format.h>

#include "adventure/tower/RankingAward.h"
#include "adventure/tower/RewardListPanel.h"
#include "adventure/tower/RobotMgr.h"
#include "adventure/tower/SchoolName.h"
#include "adventure/tower/TowerCommon.h"
#include "core/GlobeFormat.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "save/PlayerDataMgr.h"
#include "tables/LanguageMgr.h"
#include "tables/TableFamilies.h"
#include "ui/MusicMgr.h"
#include "ui/UIBase.h"

namespace adventure {
namespace {

using save::PlayerDataMgr;
using tower::child;
using tower::setText;
using tower::widget;

// Shows the ranking as a scrolling list in which the player's own row is slotted in among the
// robots. Opening the panel resets a cursor, and Update then fills one row per frame through
// RankingListItem::OnBegin, which returns the row only if it is the player's. The panel keeps that
// row so that a new name or avatar can be applied without refilling the list. Rows are created
// once and reused at each opening, so a row has to cope with switching between robot and player.
constexpr float kRowPitch = 96;

// The school heads and the robot schools' faces are drawn portraits, named as the tables name them.
void setHead(engine::Image* img, const std::optional<std::string>& icon) {
    // Without an icon name the slot keeps its previous picture.
    if (!img || !icon) return;
    img->SetIcon(*icon);
    img->color = engine::Color::White();
}

// Null without a save or a ranking record; callers supply their own fallback.
const save::WizardTower_RankingSave* record() {
    const save::PlayerData* d = PlayerDataMgr::g_playerData.get();
    return d && d->wizardTower_RankingSave ? &*d->wizardTower_RankingSave : nullptr;
}

}  // namespace

void RankingListItem::Awake() {
    for (std::size_t i = 0; i < rankingIcon.size(); ++i)
        rankingIcon[i] = child(transform(), "Medal_" + std::to_string(i + 1));
    headImg = widget<engine::Image>(transform(), "Head_Img");
    rankText = widget<engine::Text>(transform(), "Rank_Text");
    nameText = widget<engine::Text>(transform(), "Name_Text");
    powerText = widget<engine::Text>(transform(), "Power_Text");
    floorText = widget<engine::Text>(transform(), "Floor_Text");
    playerBg = child(transform(), "PlayerBg");
}

// Takes a zero-based place. The first three places show a medal in place of the number; index 3 is
// the first to show text, "4".
void RankingListItem::setRank(std::int32_t i) {
    for (std::size_t k = 0; k < rankingIcon.size(); ++k) ui::SetActive(rankingIcon[k], std::int32_t(k) == i);
    if (rankText) rankText->gameObject().SetActive(i >= 3);
    setText(rankText, std::to_string(i + 1));
}

RankingListItem* RankingListItem::OnBegin(std::int32_t i) {
    const std::int32_t p = PlayerDataMgr::GetPlayerFloos();
    // A robot standing on a higher floor than the player keeps its row as it is, which saves the
    // refill. A row that last showed the player has `hasRobot` cleared and so is filled again.
    if (hasRobot && RankingSave.floos() > p) return nullptr;
    const save::WizardTower_RankingSave* r = record();
    const std::int32_t rank = r ? r->curRanking : 1000;
    if (rank == i + 1) {
        IsPlayer(i);
        return this;
    }
    const auto* robots = RobotMgr::Robots();
    // The robot list does not contain the player, so rows below the player's read one entry back.
    // At rank 3, rows 0 and 1 take robots 0 and 1, row 2 is the player and row 3 takes robot 2.
    const std::int32_t at = rank < i + 1 ? i - 1 : i;
    // When the robots run out the row is left untouched.
    if (!robots || at < 0 || std::size_t(at) >= robots->size()) return nullptr;
    RankingSave = (*robots)[std::size_t(at)];
    hasRobot = true;
    // Name and portrait are set only when the robot's identity changes; floor and power are
    // written on every fill.
    if (RankingSave.nameIndex != NameIndex) {
        NameIndex = RankingSave.nameIndex;
        if (const RankList_Property* row = RankList_DataBase::GetPropertyByIndex(NameIndex)) {
            // Every language other than "CN" uses the English name.
            const auto& name = LanguageMgr::GetLanguageType() == "CN" ? row->ChineseName : row->EnglishName;
            setText(nameText, name.value_or(""));
            setHead(headImg, row->IconStr);
        } else {
            engine::log::Error("排行名字越界:{0}", NameIndex);
        }
    }
    setText(floorText, std::to_string(RankingSave.floos()));
    setText(powerText, core::NumberExtension(RankingSave.cambatPower));
    setRank(i);
    ui::SetActive(playerBg, false);
    return nullptr;
}

void RankingListItem::IsPlayer(std::int32_t i) {
    hasRobot = false;
    // The player's name and portrait overwrite the robot's, so the remembered index is reset;
    // otherwise the same robot returning to this row would keep the player's name.
    NameIndex = -1;
    ChangeName();
    setText(floorText, std::to_string(PlayerDataMgr::GetPlayerFloos()));
    setText(powerText, core::NumberExtension(PlayerDataMgr::GetAllMagicianConbatPower()));
    setRank(i);
    changeAvatar();
    ui::SetActive(playerBg, true);
}

void RankingListItem::ChangeName() {
    setText(nameText, schoolname::EscapeRichText(PlayerDataMgr::GetPlayerName()));
}

void RankingListItem::changeAvatar() {
    if (const ChooseAvatar_Property* row =
            ChooseAvatar_DataBase::GetPropertyByID(PlayerDataMgr::GetPlayerAvatarID()))
        setHead(headImg, row->IconName);
}

void RankingListPanel::Awake() {
    Content = child(transform(), "RankContent");
    ItemTemplate = child(transform(), "RankingListItem");
    CountDown_Text = widget<engine::Text>(transform(), "RankCountDown_Text");
    Close_Btn = widget<engine::Button>(transform(), "RankClose_Btn");
    Reward_Btn = widget<engine::Button>(transform(), "RewardList_Btn");
    if (engine::GameObject* o = child(transform(), "RewardListPanel"))
        rewardListPanel = o->GetComponent<RewardListPanel>();
}

void RankingListPanel::Start() {
    if (Close_Btn)
        Close_Btn->onClick.AddListener([this] {
            ui::MusicMgr::Play("return");
            // The panel is only hidden, so its rows and listeners survive for the next opening.
            gameObject().SetActive(false);
        });
    if (Reward_Btn)
        Reward_Btn->onClick.AddListener([this] {
            ui::MusicMgr::Play("click");
            if (rewardListPanel) rewardListPanel->gameObject().SetActive(true);
        });
    setText(widget<engine::Text>(transform(), "RankHead_Text"), LanguageMgr::GetTranstion(85, 1));
    setText(widget<engine::Text>(transform(), "RankReward_Text"), LanguageMgr::GetTranstion(85, 8));
    setText(widget<engine::Text>(transform(), "RankCaption_Text"), LanguageMgr::GetTranstion(85, 10));
}

void RankingListPanel::createRows() {
    const Tower_RankingList_Property* t = Tower_RankingList_DataBase::GetPropertyByIndex(0);
    // Leaving early keeps `itemList` empty, so the next OnEnable tries again.
    if (!ItemTemplate || !Content || !t) return;
    ItemTemplate->SetActive(false);
    for (std::int32_t i = 0; i < t->RenderCount; ++i) {
        engine::GameObject* o = engine::Instantiate(*ItemTemplate, &Content->transform());
        o->SetActive(true);
        RankingListItem* item = o->GetComponent<RankingListItem>();
        if (!item) item = o->AddComponent<RankingListItem>();
        itemList.push_back(item);
    }
    // The content is sized to the rows made: 50 rows give 50 * 96 = 4800.
    if (auto* rect = Content->GetComponent<engine::RectTransform>())
        rect->sizeDelta.y = float(itemList.size()) * kRowPitch;
}

void RankingListPanel::OnEnable() {
    // Forgotten on each opening because the player's rank, and with it the row, may have changed.
    // Resetting the cursor makes Update go through the whole list again.
    playerItem = nullptr;
    cursor = 0;
    if (itemList.empty()) createRows();
    if (Content)
        if (auto* rect = Content->GetComponent<engine::RectTransform>())
            rect->SetAnchoredPosition({rect->anchoredPosition().x, 0});
    const save::WizardTower_RankingSave* r = record();
    // Recomputed from the clock on opening, since Update only subtracts time while it runs.
    // Without a record it starts at 0.
    offlineTimer = r ? float(ranking::GetTomorrowBegin(r->getRewardTime, PlayerDataMgr::Now())) : 0;
    const auto* robots = RobotMgr::Robots();
    // OnBegin has nothing to show without robots, so they are generated before Update starts
    // filling rows.
    if (!robots || robots->empty()) {
        engine::log::Error("机器人丢档了,重新生成");
        RobotMgr::OnInit();
    }
}

void RankingListPanel::Update() {
    // Filling one row per frame spreads the cost of opening: 50 rows take 50 frames.
    if (cursor < itemList.size()) {
        RankingListItem* row = itemList[cursor]->OnBegin(std::int32_t(cursor));
        // Keeps the first row returned; robot rows return null and do not replace it.
        if (!playerItem) playerItem = row;
        ++cursor;
    }
    if (offlineTimer >= 0) {
        // The last subtraction can take the timer below zero, which CompuetTimeToString prints as
        // "00:00:00"; from the next frame the text appears without its caption.
        offlineTimer -= engine::Time::deltaTime();
        setText(CountDown_Text, LanguageMgr::GetTranstion(85, 32) + "<color=white>" +
                                    ranking::CompuetTimeToString(std::int32_t(offlineTimer)) + "</color>");
    } else {
        setText(CountDown_Text, "00:00:00");
    }
}

void RankingListPanel::ChangeName() {
    // There is no player row before the first opening, until the cursor reaches it, or when the
    // rank lies beyond the rows created. A row filled later reads the current name by itself.
    if (!playerItem) {
        engine::log::Error("空");
        return;
    }
    playerItem->ChangeName();
}

void RankingListPanel::ChangeAvatar() {
    // Does nothing without a player row; IsPlayer sets the current avatar when that row is filled.
    if (playerItem) playerItem->changeAvatar();
}

}  // namespace adventure
