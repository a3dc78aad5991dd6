// The ranking tower: a column of floors from the first to the one above the floor in progress, the climb
// count, the rank, the school name and the strength advert that gives a climb.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/UIBase.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace ui {
class ChooseAvatarPanel;
}  // namespace ui

namespace adventure {

class ChanegeResult;
class RankTowerItem;
class RankingListPanel;
class RenamePanel;

struct RankTowerPanelData : ui::UIDataBase {};

class RankTowerPanel : public ui::UIBase {
public:
    std::vector<RankTowerItem*> RankItemList;
    ChanegeResult* challengePanel = nullptr;
    bool hasTird = false;
    bool isFirstOpen = true;
    engine::Text *Title_Text = nullptr, *Rank_Text = nullptr, *Count_Text = nullptr,
                 *CountDown_Text = nullptr, *SchoolName_Text = nullptr, *Ads_Text = nullptr;
    engine::Button *Close_Btn = nullptr, *Ads_Btn = nullptr, *AdsClose_Btn = nullptr, *Rename_Btn = nullptr,
                   *RankList_Btn = nullptr, *Head_Btn = nullptr;
    engine::Image* HeadIcon_Img = nullptr;
    engine::GameObject* AvatarTips = nullptr;
    RankingListPanel* rankingListPanel = nullptr;
    RenamePanel* renamePanel = nullptr;
    ui::ChooseAvatarPanel* chooseAvatarPanel = nullptr;
    engine::GameObject *PlayAdsPanel = nullptr, *Content = nullptr, *ItemTemplate = nullptr;
    // Asks before a try whose gem or weapon a full store would refuse; runs the try on a yes.
    std::function<void(bool gem, std::function<void()> onYes)> confirmStoreFull;

    static RankTowerPanel* Current();

    void RushScrollView();
    void RushTimeDown(const std::string* text);
    void RushSchoolName();
    // The player's avatar on the head button, and its badge while an avatar is new.
    void SetAvatarIcon();
    void OpenAvatarTips();
    void OpenPlayAdsPanel();
    void WatchStrengthAd();
    // No climb left: the advert offer while adverts remain, else the popup.
    void NoClimbLeft();
    void OnFloorWon(std::int32_t floor);
    std::vector<RankTowerItem*>& GetRankList() { return RankItemList; }
    ChanegeResult* GetResultPanel() { return challengePanel; }

    void Awake() override;
    void OnInit() override;
    void OnShow(const ui::UIDataPtr& data) override;
    void OnDestroy() override;

private:
    RankTowerItem* addRow();
    void draw(std::size_t index, std::int32_t floor, int progress);
};

}  // namespace adventure
