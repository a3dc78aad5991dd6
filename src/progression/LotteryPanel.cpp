// The lottery wheel: the daily reset, the weighted draw, the turning wheel and the rewards it pays.
#include "progression/LotteryPanel.h"

#include <cmath>

#include <fmt/format.h>

#include "adventure/magicians/ChoseGemPanel.h"
#include "core/AssetMgr.h"
#include "core/DelayTaskManager.h"
#include "core/GlobeFunction.h"
#include "core/Random.h"
#include "core/TimeHelp.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "platform/AnalyticsHooks.h"
#include "platform/SDKManager.h"
#include "progression/DailyDivinationMgr.h"
#include "progression/RewardWidgets.h"
#include "save/PlayerDataMgr.h"
#include "tables/LanguageMgr.h"
#include "tables/TableFamilies.h"
#include "ui/AddGoldAnimPanel.h"
#include "ui/EffectMgr.h"
#include "ui/MusicMgr.h"
#include "ui/UICommonPopup.h"
#include "ui/UIMgr.h"

namespace progression {

namespace {

using core::BigInteger;
using platform::E_AdsNameEnum;
using platform::GoogleADSManager;
using save::PlayerDataMgr;

// Runs a spin from the button to the payout. RequestSpin makes the first checks, ConfirmSpin draws
// the winner and charges for it, StartTurnWheel sets the stop angle, and Step turns the wheel onto
// the result already fixed; Collect then pays it and readies the wheel. curState gates this path,
// as a spin starts only from RollState::None. rollID names the winning segment counted from 0,
// while the ids used in the draw count from 1. Segments in the saved won list are left out of
// later draws.
constexpr int kGemBox = 3;

using rewards::AllStars;
using rewards::ObjectOf;
using rewards::SetInteractable;
using rewards::SetText;

int spinsLeft() {
    return PlayerDataMgr::GetLotteryTimes();
}
// The list holds segment indexes counted from 0, since Collect stores rollID in it. A table id
// must not be passed here.
bool won(int index) {
    const save::List<std::int32_t>* list = PlayerDataMgr::GetLotteryHasRewardList();
    return list && std::find(list->begin(), list->end(), index) != list->end();
}

}  // namespace

// ---- LotteryItem ------------------------------------------------------------------------------------------

void LotteryItem::setSprite(const char* name, const std::string& sprite) {
    if (engine::Transform* t = transform().FindDeep(name))
        if (auto* image = t->gameObject().GetComponent<engine::Image>())
            if (auto s = core::AssetMgr::Instance().LoadTexture("lotteryicon", sprite)) image->sprite = s;
}

// index is the segment's table row, or -1 for the copy on the reward view. A copy has no row and
// so no id or weight, and it is not marked as won. Gold (type 2) is worked out from the player's
// income, while the other types take num with its fraction cut off.
void LotteryItem::SetIconAndDesc(int type, float num, int index) {
    show("plusObj", false);
    isplusObjActive = false;
    ItemType = type;
    if (type == 2) {
        BigInteger base = PlayerDataMgr::CalculatingTuitionBenefits();
        // Keeps the gold prize above nothing for a player without tuition income: with num 2, the
        // 5000 gives 10000 before the steps below.
        if (base == 0) base = 5000;
        BigInteger amount = core::GlobeFunction::Multiplication(base, num);
        const save::AllFruitSkillBonusCount* bonus = PlayerDataMgr::GetSkillBonusCount();
        if (bonus && bonus->WatchAdsGold27 > 0)
            amount = core::GlobeFunction::Multiplication(amount, bonus->WatchAdsGold27 / 100 + 1);
        core::GlobeFunction* globe = core::GlobeFunction::Instance();
        ItemNum = globe ? globe->GetAdsRevene(amount) : amount;
    } else {
        ItemNum = BigInteger(std::int64_t(num));
    }
    const Lottery_PropertyBase* row = index >= 0 ? Lottery_DataBase::GetPropertyByIndex(index) : nullptr;
    rewardID = row ? row->rewardID : -1;
    rewardPropor = row ? row->rewardPropor : -1;
    if (index >= 0 && won(index)) {
        show("cantReward", true);
        show("canReward", false);
        HasReward = true;
        // Without an id and a weight the segment is passed over by GetTotalWeight and GetRanId.
        rewardID = -1;
        rewardPropor = -1;
    } else {
        HasReward = false;
        show("canReward", true);
        show("cantReward", false);
    }
    const std::string sprite = fmt::format("lottery_{}", type);
    setSprite("icon", sprite);
    setSprite("iconPlus", sprite);
    descText = "×" + core::GlobeFunction::NumberExtension(ItemNum);
    setText("desc", descText);
    setText("descPlus", descText);
}

void LotteryItem::SetPlusTag(bool isActive, bool /*getProp*/) {
    // A won segment is no longer highlighted as the wheel passes. SetHasReward has already put its
    // highlight out.
    if (HasReward) return;
    isplusObjActive = isActive;
    show("plusObj", isActive);
}

void LotteryItem::SetHasReward() {
    show("plusObj", false);
    isplusObjActive = false;
    show("cantReward", true);
    show("canReward", false);
    HasReward = true;
}

void LotteryItem::SetRewardPropor() {
    rewardID = -1;
    rewardPropor = 0;
}

// ---- LotteryPanel -----------------------------------------------------------------------------------------

void LotteryPanel::Open() {
    ui::UIMgr::ShowPanel<LotteryPanel>(std::make_shared<LotteryPanelData>());
}

void LotteryPanel::Awake() {
    UIBase::Awake();
    LotteryTitle_Text = Widget<engine::Text>("LotteryTitle_Text");
    Lottery_Text = Widget<engine::Text>("Lottery_Text");
    LotteryTimes_Text = Widget<engine::Text>("LotteryTimes_Text");
    GemNumTxt = Widget<engine::Text>("GemNumTxt");
    Lottery_Btn = Widget<engine::Button>("Lottery_Btn");
    rewardPanel_btn = Widget<engine::Button>("rewardPanel_btn");
    boxPanel_btn = Widget<engine::Button>("boxPanel_btn");
    close_btn = Widget<engine::Button>("close_btn");
    shadow_btn = Widget<engine::Button>("Shadow");
    LotteryGary_Image = Obj("LotteryGary_Image");
    ad_icon = Obj("ad_icon");
    adGray_icon = Obj("adGray_icon");
    Ad_obj = Obj("Ad_obj");
    jewel_obj = Obj("jewel_obj");
    jewelGray_obj = Obj("jewelGray_obj");
    boxImage = Widget<engine::Image>("boxImage");
    lotteryRoll = Child("TurnTableMid_Trans");
    jewel_text = {Widget<engine::Text>("jewel_text"), Widget<engine::Text>("jewelGray_text")};
    for (int i = 0; i < kSegments; ++i) {
        lotteryItemArr[i] = Widget<LotteryItem>("Segment_" + std::to_string(i));
        rewardItemArr[i] = Widget<LotteryItem>("Reward_" + std::to_string(i));
    }
}

void LotteryPanel::OnInit() {
    auto closeAction = [this] {
        ui::MusicMgr::Play("return");
        if (spinsLeft() > 0) GoogleADSManager::LogCancelWatch(E_AdsNameEnum::ads_turntable, AllStars());
        ui::UIMgr::HideUI<LotteryPanel>();
    };
    for (engine::Button* b : {shadow_btn, close_btn})
        if (b) b->onClick.AddListener(closeAction);
    if (Lottery_Btn) Lottery_Btn->onClick.AddListener([this] { RequestSpin(); });
    if (rewardPanel_btn) rewardPanel_btn->onClick.AddListener([this] { Collect(); });
    if (boxPanel_btn)
        boxPanel_btn->onClick.AddListener([this] {
            ui::SetActive(ObjectOf(boxPanel_btn), false);
            // ConfirmSpin locked the buttons for the spin, and closing the box gives them back.
            setButtons(true);
            SetInteractable(boxPanel_btn, true);
        });
    rewardArr.clear();
    for (const auto& row : Lottery_DataBase::GetArray()) rewardArr.push_back(&row);
    FillLotteryItem();
}

void LotteryPanel::OnShow(const ui::UIDataPtr& /*data*/) {
    rewardArr.clear();
    for (const auto& row : Lottery_DataBase::GetArray()) rewardArr.push_back(&row);
    // Comes before the rest because the segments, texts and buttons below are built from the saved
    // spin data that a reset changes.
    HandleTimesReset();
    FillLotteryItem();
    RushUI();
    SetBtnState();
    ui::SetActive(ObjectOf(rewardPanel_btn), false);
    ui::SetActive(ObjectOf(boxPanel_btn), false);
    GoogleADSManager::LogScreenShow(E_AdsNameEnum::ads_turntable, AllStars());
    GoogleADSManager::LogScreenEnter(E_AdsNameEnum::ads_turntable, AllStars());
}

bool LotteryPanel::IsResetDue(core::DateTime last, core::DateTime now, int R) {
    return DailyDivinationMgr::IsNewPeriod(last, now, R);
}

void LotteryPanel::HandleTimesReset() {
    engine::log::Info("获取剩余次数：{}", spinsLeft());
    // -1 is read as a count that has not been set yet, and gets its starting value regardless of
    // the date.
    if (spinsLeft() == -1) PlayerDataMgr::ResetLotteryTimes();
    const int R = AppConst_Data::DataArray.LotteryResetTime;
    if (IsResetDue(PlayerDataMgr::GetLotteryTime(), core::TimeHelp::GetNowTime(), R)) {
        if (R >= 1) engine::log::Info("每日占卜跨点");
        PlayerDataMgr::ResetLotteryTimes();
    }
}

void LotteryPanel::FillLotteryItem() {
    for (int i = 0; i < kSegments && i < int(rewardArr.size()); ++i) {
        const Lottery_PropertyBase& row = *rewardArr[i];
        if (lotteryItemArr[i]) lotteryItemArr[i]->SetIconAndDesc(row.rewardType, row.rewardNum, i);
        if (rewardItemArr[i]) {
            // The copy for the reward view takes the same prize but index -1. It is therefore not
            // marked as won, and the tag set below shows on it.
            rewardItemArr[i]->SetIconAndDesc(row.rewardType, row.rewardNum, -1);
            rewardItemArr[i]->SetPlusTag(true);
        }
    }
}

void LotteryPanel::RushUI() {
    SetText(LotteryTitle_Text, LanguageMgr::GetTranstion(98, 1));
    SetBtnState();
    SetText(LotteryTimes_Text,
            LanguageMgr::GetTranstion(98, 2, fmt::format("<color=yellow>{0}</color>", spinsLeft())));
}

// Three cases by spins left: from 3 up a spin costs nothing, the last two cost LotteryNeedJewel
// magic stones, and at none the button is grey. The border must agree with the test in
// ConfirmSpin, or the button would show a price that is not charged, or hide one that is.
void LotteryPanel::SetBtnState() {
    const int n = spinsLeft();
    if (n >= 3) {
        SetText(Lottery_Text, LanguageMgr::GetTranstion(1, 27));
        ui::SetActive(Ad_obj, true);
        ui::SetActive(ad_icon, false);
        ui::SetActive(adGray_icon, false);
        ui::SetActive(LotteryGary_Image, false);
        ui::SetActive(jewel_obj, false);
        ui::SetActive(jewelGray_obj, false);
    } else if (n >= 1) {
        for (engine::Text* t : jewel_text)
            SetText(t, std::to_string(AppConst_Data::DataArray.LotteryNeedJewel));
        const bool rich = PlayerDataMgr::GetMagicStone() >= AppConst_Data::DataArray.LotteryNeedJewel;
        ui::SetActive(Ad_obj, false);
        // Grey is just a look here, as the button can still be pressed. ConfirmSpin compares the
        // stones again and starts nothing if they are too few.
        ui::SetActive(LotteryGary_Image, !rich);
        ui::SetActive(jewel_obj, rich);
        ui::SetActive(jewelGray_obj, !rich);
        ui::SetActive(adGray_icon, !rich);
        ui::SetActive(ad_icon, false);
    } else {
        ui::SetActive(Ad_obj, true);
        ui::SetActive(LotteryGary_Image, true);
        SetText(Lottery_Text, LanguageMgr::GetTranstion(1, 27));
        ui::SetActive(jewel_obj, false);
        ui::SetActive(ad_icon, false);
        ui::SetActive(jewelGray_obj, false);
    }
}

bool LotteryPanel::gemBox(int id) const {
    const Lottery_PropertyBase* row = Lottery_DataBase::GetPropertyByID(id);
    return row && row->rewardType == kGemBox;
}

// Must accept the same items as the loop in GetRanId. A weight counted only here could push the
// drawn number past the last running sum, and one counted only there would leave the last segments
// out of reach.
int LotteryPanel::GetTotalWeight(bool skipGemBox) const {
    int total = 0;
    for (const LotteryItem* item : lotteryItemArr)
        if (item && item->rewardID >= 0 && item->rewardPropor > 0 && !(skipGemBox && gemBox(item->rewardID)))
            total += item->rewardPropor;
    return total;
}

int LotteryPanel::GetRanId(bool skipGemBox) const {
    const int total = GetTotalWeight(skipGemBox);
    if (total <= 0) {
        engine::log::Error("没有随机到，随机数为：{}", 0);
        return -1;
    }
    // The drawn number lies between 0 and total, and the first running sum to reach it wins. With
    // weights 10, 20 and 30 and a = 25, the sum 10 falls short and 30 reaches it, so the second
    // item's id is returned. The last sum equals total, so a number in this range finds an item.
    const int a = core::Rand().Range(0, total + 1);
    int sum = 0;
    for (const LotteryItem* item : lotteryItemArr) {
        if (!item || item->rewardID < 0 || item->rewardPropor <= 0 || (skipGemBox && gemBox(item->rewardID)))
            continue;
        sum += item->rewardPropor;
        if (sum >= a) {
            engine::log::Info("随机数：{},随机id：{}", a, item->rewardID);
            return item->rewardID;
        }
    }
    engine::log::Error("没有随机到，随机数为：{}", a);
    return -1;
}

void LotteryPanel::RequestSpin() {
    ui::MusicMgr::Play("click");
    if (curState != RollState::None) return;
    if (spinsLeft() <= 0) {
        ui::UICommonPopup::Show(LanguageMgr::GetTranstion(98, 5));
        return;
    }
    // A full gem store does not forbid the spin. The player is warned, and ConfirmSpin then leaves
    // the gem boxes out of the draw.
    if (!PlayerDataMgr::IsCanGetGem()) {
        // The warning first; its confirm goes on with the spin.
        ui::UIMgr::ShowPanel<adventure::GemTipsPanel>(
            std::make_shared<adventure::GemTipsPanelData>([this] { ConfirmSpin(); }, true));
        return;
    }
    ConfirmSpin();
}

void LotteryPanel::ConfirmSpin() {
    const save::List<std::int32_t>* list = PlayerDataMgr::GetLotteryHasRewardList();
    // Everything is decided before anything is paid: a wheel with nothing left to win closes, and a draw
    // that finds nothing (only gem boxes left with a full gem store) is refused.
    if (list && list->size() >= kSegments) {
        ui::UIMgr::HideUI<LotteryPanel>();
        SetInteractable(close_btn, true);
        return;
    }
    // The winner is final from here on, and the wheel only has to stop on it. The store is asked
    // again because the result decides whether gem boxes take part.
    const int id = GetRanId(!PlayerDataMgr::IsCanGetGem());
    if (id < 0) {
        ui::UICommonPopup::Show(LanguageMgr::GetTranstion(97, 7));
        return;
    }
    // Matches the priced case of SetBtnState: with 3 spins left this one is free, with 2 or 1 it
    // costs stones. The count goes down in Step when the wheel stops, so the test sees the number
    // from before this spin.
    if (spinsLeft() <= 2) {
        const int price = AppConst_Data::DataArray.LotteryNeedJewel;
        if (PlayerDataMgr::GetMagicStone() < price) return;
        PlayerDataMgr::SetMagicStone(-price);
        const int paid = engine::Prefs::GetInt("LotteryDiamondNums", 0) + 1;
        engine::Prefs::SetInt("LotteryDiamondNums", paid);
        platform::SDKManager::SendEvent("diamond_turntable", "turntable_num", std::to_string(paid));
    }
    // Locked until the delayed step of Collect, or the closing of the gem box, turns them on
    // again.
    setButtons(false);
    platform::SDKManager::SendEvent("ad_turntable_1", "", "");
    RushUI();
    // Has to come before StartTurnWheel: it puts the wheel back to angle 0 and the state to None,
    // and StartTurnWheel does nothing in another state.
    RestRollPanel();
    StartTurnWheel(id);
}

void LotteryPanel::setButtons(bool on) {
    SetInteractable(shadow_btn, on);
    SetInteractable(Lottery_Btn, on);
    SetInteractable(close_btn, on);
    SetInteractable(rewardPanel_btn, on);
}

void LotteryPanel::StartTurnWheel(int id) {
    if (curState != RollState::None) return;
    allTime = 0;
    tempAngle = 0;
    // Ids count from 1 and segments from 0, so the table's ids must follow the order of the
    // segments for the wheel to stop at the right prize.
    rollID = id - 1;
    engine::log::Info("rollID: {}", rollID);
    curState = RollState::SpeedUp;
    // Segments are 45 degrees apart and the wheel turns towards negative z. Id 4 gives rollID 3
    // and -135 - 720 = -855, which is two full turns and then segment 3.
    endAngle = -45.0f * float(rollID) - 720.0f;
}

// Gives how far the wheel has turned towards negative z, from 0 up to but not including 360. A z
// of 315 and one of -45 both give 45. Adding 360 between the two fmod calls lifts a negative
// remainder back into range. Without a wheel the angle is 0.
float LotteryPanel::GetTempAngle() const {
    const float z = lotteryRoll ? lotteryRoll->localEulerAngles().z : 0.0f;
    return std::fmod(std::fmod(360.0f - z, 360.0f) + 360.0f, 360.0f);
}

void LotteryPanel::RestRollPanel() {
    if (lotteryRoll) lotteryRoll->SetLocalEulerAngles(glm::vec3(0));
    curState = RollState::None;
    for (LotteryItem* item : lotteryItemArr)
        if (item && !item->HasReward) item->SetPlusTag(false);
}

void LotteryPanel::Update() {
    if (curState == RollState::None) {
        // Time left over from one spin must not be carried into the next.
        stepLeft_ = 0;
        return;
    }
    const double fixed = engine::Time::fixedDeltaTime() > 0 ? engine::Time::fixedDeltaTime() : 0.02;
    // Frame time is spent in equal steps, so the spin does not depend on the frame rate. With a
    // step of 0.02, a frame of 0.05 makes two steps and keeps 0.01 for the next frame. The state
    // test in the loop drops the remaining steps once the wheel has stopped.
    stepLeft_ += engine::Time::deltaTime();
    while (stepLeft_ >= fixed && curState != RollState::None) {
        stepLeft_ -= fixed;
        Step(float(fixed));
    }
}

void LotteryPanel::Step(float dt) {
    if (curState == RollState::None) return;
    allTime += dt;
    if (curState == RollState::SpeedUp) {
        // The speed grows evenly until accelerateTime has passed; the cap at 1 then holds it at
        // maxSpeed.
        factor = std::min(allTime / accelerateTime, 1.0f);
        if (lotteryRoll) {
            glm::vec3 e = lotteryRoll->localEulerAngles();
            e.z -= factor * maxSpeed * dt;
            lotteryRoll->SetLocalEulerAngles(e);
        }
        if (allTime >= speedUpTime) {
            // The easing goes on from where the wheel stands, so it never jumps.
            tempAngle = -GetTempAngle();
            curState = RollState::SpeedDown;
        }
    }
    if (curState == RollState::SpeedDown) {
        // Each step covers a share of the way left, so the wheel slows down as it nears the end,
        // and the cap at 1 keeps a long step from overshooting. The easing starts between -360 and
        // 0 while endAngle is -720 or less, so the wheel keeps its direction: from -100 to -855 it
        // still has 755 degrees to go.
        tempAngle += (endAngle - tempAngle) * std::min(dt * reduceCoeff, 1.0f);
        if (lotteryRoll) lotteryRoll->SetLocalEulerAngles(glm::vec3(0, 0, tempAngle));
        // The easing gets ever slower near its end, so the wheel counts as stopped within 5
        // degrees. It stops short of the target: for -855 that is around -850, an angle of 130,
        // which lies within segment 3's range of 120 to 165.
        if (std::abs(tempAngle - endAngle) <= 5) {
            engine::log::Info("指针停下时的角度：{}", GetTempAngle());
            curState = RollState::None;
            ui::SetActive(ObjectOf(rewardPanel_btn), true);
            SetInteractable(rewardPanel_btn, true);
            ui::MusicMgr::Play("getprop");
            for (int i = 0; i < kSegments; ++i)
                if (rewardItemArr[i]) rewardItemArr[i]->gameObject().SetActive(i == rollID);
            // The spin is used up when the wheel stops, not when it starts. The argument is a
            // change to the count, and RushUI must follow it to show the new number.
            PlayerDataMgr::SetLotteryTimes(-1);
            RushUI();
        }
    }
    SelectedItemStatue();
}

void LotteryPanel::SelectedItemStatue() {
    // The first segment whose upper edge lies above the angle is under the pointer: segment 0
    // below 30, segment 1 from 30 to 75, segment 2 from 75 to 120.
    const float a = GetTempAngle();
    int pointer = -1;
    for (int i = 0; i < kSegments; ++i)
        if (30.0f + 45.0f * i > a) {
            pointer = i;
            break;
        }
    for (int i = 0; i < kSegments; ++i) {
        LotteryItem* item = lotteryItemArr[i];
        if (!item) continue;
        if (i == pointer) {
            // The tag stays on while the pointer remains in a segment, so the sound plays once on
            // entering it and not at each step.
            if (!item->isplusObjActive && !item->HasReward) {
                item->SetPlusTag(true);
                ui::MusicMgr::Play("lottertitem");
            }
        } else if (item->isplusObjActive) {
            item->SetPlusTag(false);
        }
    }
    // From 345 degrees on, no edge in the loop above lies higher, and pointer stays -1. A wheel
    // won by segment 0 stops up to 5 degrees before a full turn, in that gap, so the segment is
    // highlighted here.
    if (pointer < 0 && rollID == 0 && a < 360 && lotteryItemArr[0]) lotteryItemArr[0]->SetPlusTag(true);
}

// Takes the segments in the won list out of the draw without filling the wheel again. The list
// counts from 0 and rewardID from 1: index 3 in the list clears the item with id 4.
void LotteryPanel::EmptyItemShow() {
    const save::List<std::int32_t>* list = PlayerDataMgr::GetLotteryHasRewardList();
    if (!list) return;
    for (LotteryItem* item : lotteryItemArr)
        if (item)
            for (int index : *list)
                if (item->rewardID == index + 1) item->SetRewardPropor();
}

void LotteryPanel::Collect() {
    if (rollID < 0 || rollID >= kSegments || !lotteryItemArr[rollID]) return;
    ui::MusicMgr::Play("click");
    LotteryItem& item = *lotteryItemArr[rollID];
    item.SetHasReward();
    // Stored before EmptyItemShow, which reads the list to drop this segment from later draws.
    if (save::List<std::int32_t>* list = PlayerDataMgr::GetLotteryHasRewardList()) list->push_back(rollID);
    EmptyItemShow();
    // Locked before the payout, so that a second press during the delay cannot pay the same prize
    // again.
    SetInteractable(rewardPanel_btn, false);
    const std::string shown = core::GlobeFunction::NumberExtension(item.ItemNum);
    switch (item.ItemType) {
        case 1:
            PlayerDataMgr::SetMagicStone(int(item.ItemNum));
            ui::EffectMgr::PlayGoldUIEff(ui::UIEffType::Ui_Jewel, shown);
            break;
        case 2:
            // A negative amount would take gold away, as the setter adds what it is given, so it
            // is raised to 0.
            PlayerDataMgr::SetGold(item.ItemNum < 0 ? BigInteger(0) : item.ItemNum);
            ui::EffectMgr::PlayGoldUIEff(ui::UIEffType::Ui_Gold, shown);
            break;
        case 3:
            RewardBoxUI();
            break;
        case 4:
            PlayerDataMgr::SetWizardChip(int(item.ItemNum));
            ui::EffectMgr::PlayGoldUIEff(ui::UIEffType::Ui_Chip, shown);
            break;
        case 5:
            PlayerDataMgr::SetTowerUpCount(int(item.ItemNum), true);
            ui::EffectMgr::PlayGoldUIEff(ui::UIEffType::Ui_Challege, shown);
            break;
        default:
            engine::log::Error("奖励类型错误");
            break;
    }
    // The panel may be gone by the time the delay ends. The Ref lets the call notice that and do
    // nothing, where a plain `this` would be left pointing at a dead object.
    auto after = [panel = engine::Ref<LotteryPanel>(this)] {
        LotteryPanel* p = panel.get();
        if (!p) return;
        ui::SetActive(ObjectOf(p->rewardPanel_btn), false);
        p->RestRollPanel();
        p->setButtons(true);
    };
    if (core::DelayTaskManager* delay = core::DelayTaskManager::Instance())
        delay->DelayToDo(1, after);
    else
        after();
    PlayerDataMgr::SetLotteryTime();
    SetBtnState();
}

void LotteryPanel::RewardBoxUI() {
    ui::SetActive(ObjectOf(rewardPanel_btn), false);
    ui::SetActive(ObjectOf(boxPanel_btn), true);
    // The box cannot be closed while it opens; the reveal below unlocks it.
    SetInteractable(boxPanel_btn, false);
    if (boxImage) boxImage->gameObject().SetActive(false);
    if (GemNumTxt) GemNumTxt->gameObject().SetActive(false);
    if (engine::Transform* box = transform().FindDeep("boxAnim"))
        if (auto* anim = box->gameObject().GetComponent<engine::SkeletonGraphic>(); anim && anim->valid())
            anim->SetAnimation(0, "start", false);
    ui::MusicMgr::Play("openbox");
    int total = 0;
    // A negative Gempor counts as 0, here and in the loop below. Both must treat it alike, or the
    // running sum would not end at total.
    for (const auto& row : LotteryGem_DataBase::GetArray()) total += std::max(0, row.Gempor);
    const int a = core::Rand().Range(0, total + 1);
    const LotteryGem_PropertyBase* picked = nullptr;
    int sum = 0;
    for (const auto& row : LotteryGem_DataBase::GetArray()) {
        sum += std::max(0, row.Gempor);
        if (sum >= a) {
            picked = &row;
            break;
        }
    }
    // No gem was found, so none is paid. The reveal will not run in this case, so the button is
    // unlocked here, or the player could not leave the box.
    if (!picked || picked->GemID == -1) {
        engine::log::Error("宝石随机错误");
        SetInteractable(boxPanel_btn, true);
        return;
    }
    engine::log::Info("随机数：{},随机id：{}", a, picked->GemID);
    const int id = picked->GemID, level = picked->GemLev, count = picked->GemNum;
    // Paid at once: a box closed during its animation must not lose its gems.
    for (int i = 0; i < count; ++i) PlayerDataMgr::AddGem(id, level);
    engine::assets::SpritePtr sprite;
    if (const auto* gem = PlayerDataMgr::GetGemLevelProper(id, level))
        if (gem->GemIcon) sprite = core::AssetMgr::Instance().LoadTexture("gemicon", *gem->GemIcon);
    // Just the picture and the number wait for the delay. Both are captured by value, so the
    // reveal needs nothing from the table row later.
    auto reveal = [panel = engine::Ref<LotteryPanel>(this), sprite, count] {
        LotteryPanel* p = panel.get();
        if (!p) return;
        if (p->boxImage) {
            if (sprite) p->boxImage->sprite = sprite;
            p->boxImage->gameObject().SetActive(true);
        }
        SetInteractable(p->boxPanel_btn, true);
        if (p->GemNumTxt) {
            p->GemNumTxt->gameObject().SetActive(true);
            p->GemNumTxt->SetText(fmt::format("×{0}", count));
        }
    };
    if (core::DelayTaskManager* delay = core::DelayTaskManager::Instance())
        delay->DelayToDo(1, reveal);
    else
        reveal();
}

}  // namespace progression
