// The ranking tower panel.
#include "adventure/tower/RankTowerPanel.h"

#include <fmt/format.h>

#include "adventure/magicians/ChoseGemPanel.h"
#include "adventure/tower/ChanegeResult.h"
#include "adventure/tower/RankTowerItem.h"
#include "adventure/tower/RankingListPanel.h"
#include "adventure/tower/RenamePanel.h"
#include "adventure/tower/RobotMgr.h"
#include "adventure/tower/SchoolName.h"
#include "adventure/tower/TowerCommon.h"
#include "adventure/tower/TowerUpTimeDown.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "platform/PlayAdMgr.h"
#include "platform/SDKManager.h"
#include "save/PlayerDataMgr.h"
#include "tables/LanguageMgr.h"
#include "tables/TableFamilies.h"
#include "ui/ChooseAvatarPanel.h"
#include "ui/MusicMgr.h"
#include "ui/UICommonPopup.h"
#include "ui/UIMgr.h"

namespace adventure {
namespace {

using tower::dayCount;
using tower::setText;

using save::PlayerDataMgr;

// Runs the ranking tower screen: it builds a row per floor, keeps the labels for climbs, rank and
// school name current, and grants climbs for adverts. Awake finds the widgets, OnInit attaches the
// handlers and draws the floors up to the saved layer, and OnShow refreshes what may have changed
// while the panel was closed. Rows are filled through `draw`, with floor n at index n - 1 of
// RankItemList. Other panels reach this one through callbacks that capture it, so those callbacks
// must not outlive it.
RankTowerPanel* g_current = nullptr;
constexpr float kRowPitch = 182;

}  // namespace

// Null before the first Awake and after the current panel is destroyed, so a caller has to test
// the result.
RankTowerPanel* RankTowerPanel::Current() {
    return g_current;
}

void RankTowerPanel::Awake() {
    UIBase::Awake();
    g_current = this;
    Title_Text = Widget<engine::Text>("Title_Text");
    Rank_Text = Widget<engine::Text>("Rank_Text");
    Count_Text = Widget<engine::Text>("Count_Text");
    CountDown_Text = Widget<engine::Text>("CountDown_Text");
    SchoolName_Text = Widget<engine::Text>("SchoolName_Text");
    Ads_Text = Widget<engine::Text>("Ads_Text");
    Close_Btn = Widget<engine::Button>("Close_Btn");
    Ads_Btn = Widget<engine::Button>("Ads_Btn");
    AdsClose_Btn = Widget<engine::Button>("AdsClose_Btn");
    Rename_Btn = Widget<engine::Button>("Rename_Btn");
    RankList_Btn = Widget<engine::Button>("RankList_Btn");
    Head_Btn = Widget<engine::Button>("Head_Btn");
    HeadIcon_Img = Widget<engine::Image>("HeadIcon_Img");
    AvatarTips = Obj("AvatarTips");
    chooseAvatarPanel = Widget<ui::ChooseAvatarPanel>("ChooseAvatarPanel");
    rankingListPanel = Widget<RankingListPanel>("RankingListPanel");
    renamePanel = Widget<RenamePanel>("RenamePanel");
    if (renamePanel) renamePanel->rankingListPanel = rankingListPanel;
    PlayAdsPanel = Obj("PlayAdsPanel");
    Content = Obj("Content");
    ItemTemplate = Obj("RankTowerItem");
    if (engine::GameObject* scroll = Obj("Scroll"))
        if (auto* view = scroll->GetComponent<engine::ScrollRect>(); view && Content)
            view->content = Content->GetComponent<engine::RectTransform>();
    if (engine::GameObject* r = Obj("ChanegeResult")) challengePanel = r->GetComponent<ChanegeResult>();
    // RushScrollView reads the saved layer again, so a win has to be stored before this callback
    // runs, or the old layer is drawn once more.
    if (challengePanel) challengePanel->onFloorWon = [this] { RushScrollView(); };
}

void RankTowerPanel::OnDestroy() {
    // The avatar callbacks hold this panel's pointer, and left set they would call into a
    // destroyed object. The test spares them when another panel has already become the current
    // one.
    if (g_current == this) {
        g_current = nullptr;
        ui::ChooseAvatarPanel::SetAvatarIcon = nullptr;
        ui::ChooseAvatarPanel::ChangeAvatar = nullptr;
        ui::ChooseAvatarPanel::OpenTowerAvatarTips = nullptr;
    }
    TowerUpTimeDown::RushTimeDown = nullptr;
}

RankTowerItem* RankTowerPanel::addRow() {
    // A null return also ends the loop in `draw`, which would otherwise wait forever for the list
    // to grow.
    if (!ItemTemplate || !Content) return nullptr;
    engine::GameObject* o = engine::Instantiate(*ItemTemplate, &Content->transform());
    o->SetActive(true);
    RankTowerItem* item = o->GetComponent<RankTowerItem>();
    if (!item) item = o->AddComponent<RankTowerItem>();
    // Set before `draw` calls InitContent, so the row knows its panel from its first fill.
    item->panel = this;
    // Floors stack upwards: the newest row goes on top.
    o->transform().SetSiblingIndex(0);
    // The list grows in floor order while the siblings run the other way: floor 1 stays at index 0
    // but is the lowest row on screen. The content height follows the count, so 3 rows give 3 *
    // 182 = 546.
    RankItemList.push_back(item);
    if (auto* rect = Content->GetComponent<engine::RectTransform>())
        rect->sizeDelta.y = float(RankItemList.size()) * kRowPitch;
    return item;
}

void RankTowerPanel::draw(std::size_t index, std::int32_t floor, int progress) {
    // Adds rows until the index exists, but fills only the row asked for. Callers therefore go up
    // one floor at a time; jumping from an empty list to index 4 would leave four rows without
    // content. An index made from a negative number would wrap to a huge one.
    while (RankItemList.size() <= index)
        if (!addRow()) return;
    RankItemList[index]->InitContent({floor, RankTowerItemProgress(progress)});
}

void RankTowerPanel::OnInit() {
    save::PlayerData* d = PlayerDataMgr::g_playerData.get();
    // Created before the first show, because RushScrollView takes the rank from this record and
    // falls back to 1000 without it.
    if (d && !d->wizardTower_RankingSave) d->wizardTower_RankingSave = ranking::Create();
    if (Close_Btn)
        Close_Btn->onClick.AddListener([this] {
            ui::MusicMgr::Play("return");
            ui::UIMgr::HideUI<RankTowerPanel>();
            isFirstOpen = true;
        });
    if (Ads_Btn) Ads_Btn->onClick.AddListener([this] { WatchStrengthAd(); });
    if (Rename_Btn)
        Rename_Btn->onClick.AddListener([this] {
            ui::MusicMgr::Play("click");
            if (renamePanel) renamePanel->gameObject().SetActive(true);
        });
    if (RankList_Btn)
        RankList_Btn->onClick.AddListener([this] {
            ui::MusicMgr::Play("click");
            if (rankingListPanel) rankingListPanel->gameObject().SetActive(true);
        });
    if (Head_Btn)
        Head_Btn->onClick.AddListener([this] {
            if (!chooseAvatarPanel) return;
            chooseAvatarPanel->gameObject().SetActive(true);
            chooseAvatarPanel->BegainGame();
        });
    // A confirmed choice shows on the head button and on the player's row of the ranking list.
    ui::ChooseAvatarPanel::SetAvatarIcon = [this] { SetAvatarIcon(); };
    ui::ChooseAvatarPanel::OpenTowerAvatarTips = [this] { OpenAvatarTips(); };
    ui::ChooseAvatarPanel::ChangeAvatar = [this] {
        if (rankingListPanel) rankingListPanel->ChangeAvatar();
    };
    if (AdsClose_Btn)
        AdsClose_Btn->onClick.AddListener([this] {
            ui::MusicMgr::Play("click");
            ui::SetActive(PlayAdsPanel, false);
        });
    // A full store asks through the gear's own confirmation; the try runs only on its yes.
    confirmStoreFull = [](bool gem, std::function<void()> onYes) {
        // The two calls differ only in the second argument, `false` for a gem and `0` for a
        // weapon. A bool and an int can select different constructors, so the branches should not
        // be folded into one.
        if (gem)
            ui::UIMgr::ShowPanel<GemTipsPanel>(std::make_shared<GemTipsPanelData>(std::move(onYes), false));
        else
            ui::UIMgr::ShowPanel<GemTipsPanel>(std::make_shared<GemTipsPanelData>(std::move(onYes), 0));
    };
    // Only the copies are meant to be seen; addRow switches each of them on.
    ui::SetActive(ItemTemplate, false);
    const std::int32_t layer = PlayerDataMgr::GetTowerLayer();
    // With layer 4, floors 1 to 3 are drawn complete here and floor 4 in progress below. The index
    // arithmetic relies on the layer being at least 1.
    for (std::int32_t floor = 1; floor < layer; ++floor)
        draw(std::size_t(floor - 1), floor, int(RankTowerItemProgress::E_Complete));
    engine::log::Info("正在进行中的层数{0}", layer);
    draw(std::size_t(layer - 1), layer, int(RankTowerItemProgress::E_InProgress));
    ui::SetActive(PlayAdsPanel, false);
    // The pointer handed on is valid only during the call, which is enough because RushTimeDown
    // builds its label at once. An empty optional becomes null and selects the climb count
    // instead.
    TowerUpTimeDown::RushTimeDown = [this](const std::optional<std::string>& text) {
        RushTimeDown(text ? &*text : nullptr);
    };
}

void RankTowerPanel::OnShow(const ui::UIDataPtr&) {
    if (chooseAvatarPanel) chooseAvatarPanel->gameObject().SetActive(false);
    setText(Title_Text, LanguageMgr::GetTranstion(85, 1));
    RushSchoolName();
    RushScrollView();
    SetAvatarIcon();
    OpenAvatarTips();
    // The advert allowance is refilled when the day number has moved past that of the last advert,
    // not after 24 hours: one watched at 23:50 no longer counts at 00:10.
    if (save::PlayerData* d = PlayerDataMgr::g_playerData.get(); d)
        if (dayCount(PlayerDataMgr::Now()) > dayCount(d->rankingTowerAds.begainTime))
            d->rankingTowerAds.spurCount = AppConst_Data::DataArray.RankTowerPlayAdsCount;
    const std::int32_t layer = PlayerDataMgr::GetTowerLayer();
    // RushScrollView redraws the floor in progress and the one above it, so a floor finished since
    // the last draw is marked here. Layer 5 redraws floor 4 at index 3; layer 1 has no floor below
    // and would give a negative index.
    if (layer >= 2) draw(std::size_t(layer - 2), layer - 1, int(RankTowerItemProgress::E_Complete));
}

void RankTowerPanel::SetAvatarIcon() {
    const ChooseAvatar_Property* row =
        ChooseAvatar_DataBase::GetPropertyByID(PlayerDataMgr::GetPlayerAvatarID());
    if (HeadIcon_Img && row && row->IconName) HeadIcon_Img->SetIcon(*row->IconName);
}

void RankTowerPanel::OpenAvatarTips() {
    bool fresh = false;
    // One new avatar anywhere in the dictionary is enough to light the badge; without a save it
    // stays off.
    if (const save::PlayerData* d = PlayerDataMgr::g_playerData.get())
        for (const auto& [id, a] : d->chooseAvatarSaveDic) fresh = fresh || a.isNew;
    ui::SetActive(AvatarTips, fresh);
}

void RankTowerPanel::RushScrollView() {
    const std::int32_t layer = PlayerDataMgr::GetTowerLayer();
    // Null rewrites the climb count and blanks the countdown.
    RushTimeDown(nullptr);
    const save::PlayerData* d = PlayerDataMgr::g_playerData.get();
    const std::int32_t rank = d && d->wizardTower_RankingSave ? d->wizardTower_RankingSave->curRanking : 1000;
    // Rank 500 reads "500" and rank 501 reads "501+"; the fallback reads "1000+".
    setText(Rank_Text, rank <= 500 ? std::to_string(rank) : fmt::format("{0}+", rank));
    // True when the floor above the current one has no row yet. With layer 5 and five rows, index
    // 5 is added for floor 6.
    if (std::int32_t(RankItemList.size()) <= layer) {
        engine::log::Info("待解锁的层数{0}", layer + 1);
        draw(std::size_t(layer), layer + 1, int(RankTowerItemProgress::E_Lock));
    }
    // A new tower gets a third row, once per panel. It comes after the block above, which has made
    // index 1, so no row is left unfilled.
    if (layer == 1 && !hasTird) {
        hasTird = true;
        engine::log::Info("初始加个第三层");
        draw(2, 3, int(RankTowerItemProgress::E_Lock));
    }
    // The column opens at its top, where the floor in progress stands; a new tower at its bottom.
    if (engine::GameObject* scroll = Obj("Scroll"))
        if (auto* view = scroll->GetComponent<engine::ScrollRect>())
            view->SetVerticalNormalizedPosition(layer == 1 ? 0.0f : 1.0f);
    isFirstOpen = false;
    // Existing rows have to change state too: when the layer goes from 5 to 6, the row at index 5
    // turns from locked to in progress and index 6 becomes the locked one.
    draw(std::size_t(layer - 1), layer, int(RankTowerItemProgress::E_InProgress));
    draw(std::size_t(layer), layer + 1, int(RankTowerItemProgress::E_Lock));
}

// The two labels are updated separately: a text changes only the countdown, null refreshes the
// count and clears the countdown.
void RankTowerPanel::RushTimeDown(const std::string* text) {
    if (!text) {
        setText(Count_Text, fmt::format("{0}/{1}", PlayerDataMgr::GetTowerUpCount(),
                                        AppConst_Data::DataArray.MaxTowerUpcount));
        setText(CountDown_Text, "");
        return;
    }
    setText(CountDown_Text, "<color=white>" + *text + "</color>(+1)");
}

void RankTowerPanel::RushSchoolName() {
    // These labels interpret tags such as `<color=white>`, so the name is escaped to be shown as
    // plain characters.
    setText(SchoolName_Text, schoolname::EscapeRichText(PlayerDataMgr::GetSchoolName()));
}

// Works from the floor passed in, not from the saved layer. Winning floor 4 marks index 3
// complete, index 4 in progress and index 2 complete; the locked row above them is left to
// RushScrollView. Floor 1 has nothing below it, hence the last condition.
void RankTowerPanel::OnFloorWon(std::int32_t floor) {
    draw(std::size_t(floor - 1), floor, int(RankTowerItemProgress::E_Complete));
    draw(std::size_t(floor), floor + 1, int(RankTowerItemProgress::E_InProgress));
    if (floor >= 2) draw(std::size_t(floor - 2), floor - 1, int(RankTowerItemProgress::E_Complete));
}

void RankTowerPanel::NoClimbLeft() {
    const save::PlayerData* d = PlayerDataMgr::g_playerData.get();
    if (d && d->rankingTowerAds.spurCount > 0)
        OpenPlayAdsPanel();
    else
        ui::UICommonPopup::Show(LanguageMgr::GetTranstion(82, 25));
}

void RankTowerPanel::OpenPlayAdsPanel() {
    const save::PlayerData* d = PlayerDataMgr::g_playerData.get();
    ui::SetActive(PlayAdsPanel, true);
    setText(Ads_Text, fmt::format("( {0} / {1} )", d ? d->rankingTowerAds.spurCount : 0,
                                  AppConst_Data::DataArray.RankTowerPlayAdsCount));
}

void RankTowerPanel::WatchStrengthAd() {
    ui::MusicMgr::Play("click");
    save::PlayerData* d = PlayerDataMgr::g_playerData.get();
    // Checked again here because the button can be pressed whatever the panel shows; at zero no
    // advert starts.
    if (!d || d->rankingTowerAds.spurCount <= 0) return;
    platform::PlayAdMgr::Instance()->PlayAd(
        [this] {
            platform::SDKManager::SendEvent(platform::E_EventAnalysis::ad_strength_1, "", "");
            // The save is looked up again rather than captured, since the callback need not run
            // before PlayAd returns.
            save::PlayerData* p = PlayerDataMgr::g_playerData.get();
            PlayerDataMgr::SetTowerUpCount(1, false);
            if (p) {
                p->rankingTowerAds.spurCount -= 1;
                // This stamp is what OnShow compares with today to refill the allowance.
                p->rankingTowerAds.begainTime = PlayerDataMgr::Now();
            }
            ui::SetActive(PlayAdsPanel, false);
            // Brings the climb count on screen up to date through RushTimeDown(nullptr).
            RushScrollView();
        },
        nullptr, platform::E_AdsNameEnum::ads_strength);
}

}  // namespace adventure
