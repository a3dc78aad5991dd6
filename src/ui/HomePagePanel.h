// The home page under the top bar: feature buttons, badges, the special-event button, the touch-advert
// icons, and the slots of the running boosts with their countdowns.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "save/PlayerData.h"
#include "ui/UIBase.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

namespace ui {

class AddExpEffItem;

struct HomePagePanelData : UIDataBase {};

enum class UnlockNewFeature : int { E_TowerRank = 0, E_Adventrue = 1 };

// What the home page's buttons open and what it asks of the features behind them; the composition
// fills these in, and an empty one does nothing.
struct HomePageFeatures {
    std::function<void()> OpenMap, OpenReception, OpenMagicians, OpenTechTree, OpenSpecialEvent, OpenTasks,
        OpenLottery, OpenRankingReceive, OpenJewelShop, ShowIllicitMarketTips, OpenMagicianTower,
        OpenTowerShow, OpenRankTower, PreShowMagicianTower;
    std::function<void(int touchAdType)> OpenTouchAd;
    // Each time the page comes up.
    std::function<void()> OnActive;
    // The ranking's award recount; true while its special award runs.
    std::function<bool()> ComputeRankingAward;
};

class HomePagePanel : public UIBase {
public:
    static inline HomePageFeatures Features;

    // Outside services the home page reports to; empty until their owners start.
    static inline std::function<void(float speedPercent)> aiSpeedChangeEven;

    std::shared_ptr<HomePagePanelData> mPanelData;
    engine::Button* Map_btn = nullptr;
    engine::GameObject* MapTips_obj = nullptr;
    engine::Button* forms_btn = nullptr;
    engine::Button* SpecialEvent_btn = nullptr;
    engine::GameObject* AnimaBg_obj = nullptr;
    engine::Button* SpecialEventTip_btn = nullptr;
    engine::Image* SpecialEventIcon_img = nullptr;
    engine::Text* SpecialEventName_Text = nullptr;
    engine::Text* SpecialEventTime_Text = nullptr;
    engine::Transform* TouchAd_trans = nullptr;
    std::vector<engine::Button*> itemBtns;  // item1_btn .. item5_Btn
    engine::Button* Setting_Btn = nullptr;

    // Boosts, ranking award and divination slot.
    engine::GameObject* UpSpeed_obj = nullptr;
    engine::Text* Time_text = nullptr;
    engine::GameObject* UpRevenue_obj = nullptr;
    engine::Text* UpRevenueTime_text = nullptr;
    engine::Button* UpRevenueAward_Btn = nullptr;
    engine::GameObject* UpRevenueTips_obj = nullptr;
    engine::Text* UpRevenueTipsHead_text = nullptr;
    engine::Text* UpRevenueTipsDesc_text = nullptr;
    engine::GameObject* RankingSpecSkill_obj = nullptr;
    engine::Image* RankingSpecSkillIcon_img = nullptr;
    engine::Image* RankingSpecSkillTime_img = nullptr;
    engine::Text* RankingSpecSkillTime_Text = nullptr;
    engine::Button* RankingSpecSkilAward_Btn = nullptr;
    engine::GameObject* RankingSpecSkilTips_obj = nullptr;
    engine::Text* RankingSpecSkilHead_text = nullptr;
    engine::Text* RankingSpecSkilAwardTips_text = nullptr;
    engine::GameObject* DivinationAward_obj = nullptr;
    engine::Image* DivinationAwardIcon_img = nullptr;
    engine::Text* DivinationAwardTime_Text = nullptr;
    engine::Button* DivinationAward_Btn = nullptr;
    engine::GameObject* DivinationAwardTips_obj = nullptr;
    engine::Text* DivinationAwardTipsHead_text = nullptr;
    engine::Text* DivinationAwardTips_text = nullptr;
    bool beginDivinationBuff = false;
    engine::Transform* DivinationSkeleton_Trans = nullptr;
    engine::GameObject* blackPanel_obj = nullptr;
    engine::Image* DivinationSkeletonIcon_Img = nullptr;
    engine::CanvasGroup* DivinationIcon_alpha = nullptr;
    bool rankingSkillDown = false;
    save::WizardTower_RankingSave* RankingSave = nullptr;
    static constexpr float speed = 0.8f;

    engine::Button* TowerRanking_Btn = nullptr;
    engine::GameObject* TowerRankingTips_obj = nullptr;
    engine::Button* TowerRankingReceive_Btn = nullptr;
    engine::Button* MagicianTa_Btn = nullptr;
    engine::Button* Wizar_btn = nullptr;
    engine::GameObject* MagicianUpIcon_obj = nullptr;
    engine::Button* Science_btn = nullptr;
    engine::GameObject* TechtreeUpIcon_obj = nullptr;
    engine::Button* JewelShop_Btn = nullptr;
    engine::GameObject* JewelShopTips_obj = nullptr;
    engine::Button* Task_btn = nullptr;
    engine::Image* TaskInprogress_Img = nullptr;
    engine::Image* TaskComplete_Img = nullptr;
    engine::GameObject* JewelShopIcon_obj = nullptr;
    engine::GameObject* JewelShopSkeleton_obj = nullptr;
    int touchAdType = 0;
    bool IsClickMapBtn = false;
    engine::GameObject* CambatLock_obj = nullptr;
    engine::GameObject* TowerRankLock = nullptr;
    engine::GameObject* CambatTipPos_obj = nullptr;
    engine::GameObject* TowerUnlockEff_1 = nullptr;
    engine::GameObject* TowerUnlockEff_2 = nullptr;
    engine::GameObject* avatarTips = nullptr;
    std::vector<engine::GameObject*> refreshBtnList;
    engine::Button* lottery_btn = nullptr;
    save::SpecialEventSave* eventSave = nullptr;
    bool isLoad = false;
    AddExpEffItem* expEffItem = nullptr;  // template of the experience pop-up
    std::vector<AddExpEffItem*> expEffItemList;
    bool illicitMarketTips = false;

    void OnInit() override;
    void OnShow(const UIDataPtr& data) override;

    void InitRender();
    void ComputeMagicianUpStar();
    void ComputeMagicianUpStar(int magicianID);
    void ComputeTechTreeUp();
    void ComputeChangeNewScene();
    void OpenMagicianTowerIcon();
    void OpenAvatarTips();
    void SetMagicianTipsObj();
    void SetMagicianTipsObj_weapon() {}
    void SetIllicitMarketTips();
    void ShowJewelShopBtn();
    void RushTaskStatue(bool isComplete);
    void HideTaskUI();
    engine::Transform* Guide_GetTaskBtnPos() const;
    engine::Transform* Guide_GetTrechTreeBtnPos() const;
    void BeginSpecialEvent(bool isGameBegin);
    void WaitReceiveAward(bool isGameBegin);
    void EndSpecialEvent();
    void EventMaintainTime(const std::string& time);
    void SpecialEvent2OpenAnima();
    void StartAdEvent(int type);
    void StopAdEvent(int type);
    void OpenTowerBtn(UnlockNewFeature type);
    void SetCambatTipPos(bool show);
    void RefreshBtn();
    // The experience pop-ups of the magicians in the map, half a second apart (only while the page is up).
    void PlayEff(std::map<int, int> magicianExp);

    // Boost bars, the ranking special award and the divination buff.
    void OpenUpSeedUI(bool show);
    void SetUpSpeedFilled(float seconds);
    void OpenSchoolCelebrationUI(bool show);
    void SetUpRevenueFilled(float seconds);
    void BeginRankingDownTime();
    void ShowDalyDivianationSkeleton();
    void BeginDailyDivinationAward();
    void OpenDivinationTips();
    void OpenRankingSkillTips();
    void OpenUpRevenueAwardTips();

    // The open home page, or null.
    static HomePagePanel* Open();

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void bindButtons();
    void checkRankingReward();
    void rankingCountdown(float dt);
    void divinationCountdown(float dt);
    void endDivination();
    engine::Routine flyDivinationIcon();
    engine::Routine playExpEffs(std::map<int, int> magicianExp);
    void showTipsBox(engine::GameObject* box);
};

// The countdown texts of the home page's slots.
// "mm:ss" of the minutes within the hour and the seconds; "00:00" for 0 or less.
std::string CompuetTimeToString(int seconds);
// "<color=#447B02>{v}%</color>".
std::string PercentText(float value);
// "<color=#CD372C>" + time + "</color>".
std::string RedTimeText(const std::string& time);
// The divination buff left from a draw of `durationSeconds` made `elapsedSeconds` ago.
float DivinationRemaining(float durationSeconds, double elapsedSeconds);

}  // namespace ui
