// The home page's boost bars, the tower-ranking special award and the daily-divination buff, with their
// countdowns and tips boxes.
#include <cmath>

#include <fmt/format.h>

#include "core/AssetMgr.h"
#include "core/GlobeFormat.h"
#include "core/GlobeMath.h"
#include "core/TimeHelp.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "save/PlayerDataMgr.h"
#include "tables/APPConst.h"
#include "tables/LanguageMgr.h"
#include "tables/TableFamilies.h"
#include "ui/HomePagePanel.h"
#include "ui/MusicMgr.h"

namespace ui {

namespace {

// Drives the home page's timed boosts, whose remaining seconds live in the save while
// rankingSkillDown and beginDivinationBuff tell whether a countdown runs. For the ranking,
// checkRankingReward takes hold of the record and starts its countdown. For the divination,
// ShowDalyDivianationSkeleton flies the icon, then BeginDailyDivinationAward pays the award or
// starts the buff, and endDivination closes it. Update advances both countdowns. The speed and
// revenue bars have no countdown here and show the seconds they are handed. Clicks open tips boxes
// that share one self-hiding helper.
std::string TwoDigits(int v) {
    return v < 10 ? fmt::format("0{}", v) : fmt::format("{}", v);
}

save::PlayerData* Data() {
    return save::PlayerDataMgr::g_playerData.get();
}

// The five countdowns of the ranking award, in the order they run.
std::array<float*, 5> RankingCountdowns(save::WizardTower_RankingSave& r) {
    // These point into the record itself, so the countdown writes straight to the save; they must
    // not outlive the record.
    return {&r.specAward_All_DownTime, &r.specAward_LiveRoom_DownTime, &r.specAward_canting_DownTime,
            &r.specAward_classRoom_DownTime, &r.specAward_shopRoom_DownTime};
}

std::string Hms(float seconds) {
    // The fraction is cut off, so 59.9 seconds show as 59.
    return core::TimeChengToSting(int(seconds));
}

// Today's divination bonus of a kind, doubled when the draw was doubled.
float DivinationProb(const save::DivinationSave& d, save::DivinationType type) {
    // Zero means that the record holds another kind of bonus. For a matching kind, 20 becomes 40
    // when doubled.
    if (d.diviType != type) return 0;
    return d.doubleReve ? d.buffProb * 2 : d.buffProb;
}

void SetIcon(engine::Image* image, const std::string& bundle, const std::string& name) {
    // An empty name or a failed load keeps the sprite already shown.
    if (!image || name.empty()) return;
    if (auto sprite = core::AssetMgr::Instance().LoadTexture(bundle, name)) image->sprite = sprite;
}

}  // namespace

std::string CompuetTimeToString(int seconds) {
    if (seconds <= 0) return "00:00";
    // 125 seconds give 02:05. Whole hours are left out, so 3725 seconds give 02:05 as well.
    return TwoDigits(seconds / 60 % 60) + ":" + TwoDigits(seconds % 60);
}

std::string PercentText(float value) {
    return fmt::format("<color=#447B02>{}%</color>", value);
}

std::string RedTimeText(const std::string& time) {
    return "<color=#CD372C>" + time + "</color>";
}

float DivinationRemaining(float durationSeconds, double elapsedSeconds) {
    // A clock set back gives a negative elapsed time, which counts as 0, so the result never
    // exceeds the duration. Of 600 seconds, 90 elapsed leave 510 and 700 elapsed leave -100, which
    // the caller takes as over.
    return float(double(durationSeconds) - std::max(0.0, elapsedSeconds));
}

void HomePagePanel::OpenUpSeedUI(bool show) {
    SetActive(UpSpeed_obj, show);
}

void HomePagePanel::SetUpSpeedFilled(float seconds) {
    if (Time_text) Time_text->SetText(CompuetTimeToString(int(seconds)));
}

void HomePagePanel::OpenSchoolCelebrationUI(bool show) {
    SetActive(UpRevenue_obj, show);
}

void HomePagePanel::SetUpRevenueFilled(float seconds) {
    if (UpRevenueTime_text) UpRevenueTime_text->SetText(CompuetTimeToString(int(seconds)));
}

void HomePagePanel::checkRankingReward() {
    // Hidden first because the method may return before it knows whether an award can be received.
    SetActive(TowerRankingTips_obj, false);
    save::PlayerData* d = Data();
    // The award recount, the daily robot growth and the availability, in that order.
    const bool running = Features.ComputeRankingAward && Features.ComputeRankingAward();
    if (!d || !d->wizardTower_RankingSave) return;
    // A pointer into the save, not a copy. rankingCountdown works through it and stands still
    // while it is null.
    RankingSave = &*d->wizardTower_RankingSave;
    // Without the ComputeRankingAward hook this is false, and no countdown is started here.
    if (running) BeginRankingDownTime();
    SetActive(TowerRankingTips_obj, RankingSave->isCanReceive);
}

void HomePagePanel::BeginRankingDownTime() {
    rankingSkillDown = true;
    SetActive(RankingSpecSkill_obj, true);
    save::PlayerData* d = Data();
    // Icon names count from 1 and the enum's value is raised to match: value 2 loads phb2_icon3.
    if (d && d->wizardTower_RankingSave)
        SetIcon(RankingSpecSkillIcon_img, "ranking",
                fmt::format("phb2_icon{}", int(d->wizardTower_RankingSave->SpecRewardType) + 1));
}

void HomePagePanel::rankingCountdown(float dt) {
    if (!rankingSkillDown || !RankingSave) return;
    auto countdowns = RankingCountdowns(*RankingSave);
    // Only the first countdown above zero loses time, so the awards run one after another. With 10
    // seconds on the first and 20 on the second, the second starts once the first is used up, and
    // the bar stays for about 30.
    for (float* c : countdowns)
        if (*c > 0) {
            *c -= dt;
            if (*c > 0) {
                if (RankingSpecSkillTime_Text) RankingSpecSkillTime_Text->SetText(Hms(*c));
                // The total must be above zero, as it is the divisor: 30 seconds left of 120 fill
                // a quarter of the image.
                if (RankingSpecSkillTime_img && RankingSave->RewardTime > 0)
                    RankingSpecSkillTime_img->fillAmount = *c / float(RankingSave->RewardTime);
            }
            break;
        }
    // Tested after the step, so the bar disappears in the same frame in which the last countdown
    // ends. A small negative remainder counts as ended.
    if (std::none_of(countdowns.begin(), countdowns.end(), [](float* c) { return *c > 0; })) {
        rankingSkillDown = false;
        SetActive(RankingSpecSkill_obj, false);
    }
}

void HomePagePanel::showTipsBox(engine::GameObject* box) {
    // The box shows for a few seconds and hides itself again.
    if (!box) return;
    box->SetActive(true);
    // The box may be destroyed before the delay is over; the reference is tested before the box is
    // hidden.
    engine::Ref<engine::GameObject> shown(box);
    // Stops the delay left from an earlier click, which is found by its target. A box opened at 0
    // s and clicked again at 2 s then hides at 5 s, not at 3 s.
    engine::tween::Kill(box);
    engine::tween::DelayedCall(3.0, [shown] {
        if (shown) shown->SetActive(false);
    }).SetTarget(box);
}

void HomePagePanel::OpenRankingSkillTips() {
    MusicMgr::Play("click");
    showTipsBox(RankingSpecSkilTips_obj);
    if (RankingSpecSkilHead_text) RankingSpecSkilHead_text->SetText(LanguageMgr::GetTranstion(85, 10));
    save::PlayerData* d = Data();
    // Without a ranking record the box still opens with its heading, but the description keeps its
    // earlier text.
    if (!d || !d->wizardTower_RankingSave) return;
    const save::WizardTower_RankingSave& r = *d->wizardTower_RankingSave;
    std::string label;
    float time = 0;
    // Picks the room's name together with the countdown belonging to that award type. Another type
    // returns before the description is touched.
    switch (r.SpecRewardType) {
        case save::RankingSpecAwardType::all:
            label = LanguageMgr::GetTranstion(85, 29), time = r.specAward_All_DownTime;
            break;
        case save::RankingSpecAwardType::classRoom:
            label = LanguageMgr::GetTranstion(2, 2), time = r.specAward_classRoom_DownTime;
            break;
        case save::RankingSpecAwardType::liveRoom:
            label = LanguageMgr::GetTranstion(2, 4), time = r.specAward_LiveRoom_DownTime;
            break;
        case save::RankingSpecAwardType::canting:
            label = LanguageMgr::GetTranstion(2, 3), time = r.specAward_canting_DownTime;
            break;
        case save::RankingSpecAwardType::shopRoom:
            label = LanguageMgr::GetTranstion(2, 6), time = r.specAward_shopRoom_DownTime;
            break;
        default:
            return;
    }
    if (RankingSpecSkilAwardTips_text)
        RankingSpecSkilAwardTips_text->SetText(
            LanguageMgr::GetTranstion(85, 35, label, PercentText(r.RewardProb_f), RedTimeText(Hms(time))));
}

void HomePagePanel::OpenUpRevenueAwardTips() {
    MusicMgr::Play("click");
    showTipsBox(UpRevenueTips_obj);
    if (UpRevenueTipsHead_text)
        if (const TouchAd_PropertyBase* row = TouchAd_DataBase::GetPropertyByIndex(4))
            UpRevenueTipsHead_text->SetText(LanguageMgr::GetTranstion(row->Name));
    save::Chapter* c = Data() ? save::PlayerDataMgr::GetChapter(-1) : nullptr;
    if (!c || !UpRevenueTipsDesc_text) return;
    // A lookup with find adds no entry to the chapter's save when the boost was never used.
    auto it = c->touchAdSave.find(save::TouchAdType::T_SchoolCelebration);
    if (it == c->touchAdSave.end()) return;
    UpRevenueTipsDesc_text->SetText(LanguageMgr::GetTranstion(
        85, 35, LanguageMgr::GetTranstion(85, 29), PercentText(it->second.AddRevenue_f),
        "<color=#447B02>" + CompuetTimeToString(int(it->second.upSpeedDownTime)) + "</color>"));
}

void HomePagePanel::BeginDailyDivinationAward() {
    save::PlayerData* d = Data();
    int chapter = d ? d->curChapterID : 1;
    save::Chapter* current = d ? save::PlayerDataMgr::GetChapter(-1) : nullptr;
    // Available with more than one chapter, in a chapter other than 1, or in chapter 1 once its
    // classrooms outnumber the unlock value; an equal number is not enough.
    bool available = d && (d->chapterDic.size() > 1 || chapter != 1 ||
                           (current && int(current->classRoomSaveDic.size()) > APPConst::unlockDailyDivin()));
    if (!available || !d->dailyDivinationSave ||
        d->dailyDivinationSave->diviType == save::DivinationType::ZB_none) {
        SetActive(DivinationAward_obj, false);
        beginDivinationBuff = false;
        return;
    }
    save::DivinationSave& s = *d->dailyDivinationSave;
    const DailyDivination_Property* row = DailyDivination_DataBase::GetPropertyByID(s.awardID);
    // The buff lasts its row's minutes from the draw: the time left follows from the draw's time, so a
    // closed game or an inactive page cannot count it twice.
    double elapsed =
        double(core::Subtract(core::TimeHelp::GetNowTime(), s.LastTime).ticks) / core::kTicksPerSecond;
    // The row gives minutes: a buff of 10 drawn 90.7 seconds ago has 600 - 90 = 510 seconds left.
    // This overwrites what the frame countdown had stored. Without a row the stored time stands.
    if (row) s.BuffDownTime = DivinationRemaining(row->buffTime * 60, std::floor(elapsed));
    if (s.BuffDownTime <= 0) {
        SetActive(DivinationAward_obj, false);
        beginDivinationBuff = false;
        s = save::DivinationSave{};
        return;
    }
    // Read before the record is cleared below. The kind matches itself here, so only the doubling
    // matters.
    float buff = DivinationProb(s, s.diviType);
    if (s.diviType == save::DivinationType::ZB_Jewel || s.diviType == save::DivinationType::ZB_Gold) {
        // Paid once: the record is spent with the payment.
        if (s.diviType == save::DivinationType::ZB_Jewel) {
            // The fraction is dropped, so 2.5 pays 2, and a negative amount becomes 0.
            save::PlayerDataMgr::SetMagicStone(std::max(0, int(buff)));
        } else {
            save::BigInteger perMinute = save::PlayerDataMgr::CalculatingTuitionBenefits();
            // The amount is the tuition figure multiplied by the bonus; a negative product is
            // passed on as 0.
            save::BigInteger gold = core::Multiplication(perMinute, buff);
            save::PlayerDataMgr::SetGold(gold < 0 ? save::BigInteger(0) : gold);
        }
        SetActive(DivinationAward_obj, false);
        beginDivinationBuff = false;
        s = save::DivinationSave{};
        return;
    }
    // Sends the permanent bonus plus the buff as one total, so starting the same buff twice does
    // not stack it: 10 and 20 give 30 each time. endDivination sends the 10 alone.
    if (s.diviType == save::DivinationType::ZB_studtyMoveSpeed && aiSpeedChangeEven)
        aiSpeedChangeEven(d->skillBonusCount.StudentMoveSpeedProb + buff);
    if (row && row->buffIcon) SetIcon(DivinationAwardIcon_img, "dailydivination", *row->buffIcon);
    SetActive(DivinationAward_obj, true);
    SetActive(DivinationAwardTips_obj, false);
    // The flight sets this to 0 to hide the icon at its destination.
    if (DivinationIcon_alpha) DivinationIcon_alpha->alpha = 1;
    beginDivinationBuff = true;
}

void HomePagePanel::endDivination() {
    SetActive(DivinationAward_obj, false);
    beginDivinationBuff = false;
    save::PlayerData* d = Data();
    if (!d || !d->dailyDivinationSave) return;
    // The kind has to be read before the record is reset below, or the students would keep the
    // raised speed.
    if (d->dailyDivinationSave->diviType == save::DivinationType::ZB_studtyMoveSpeed && aiSpeedChangeEven)
        aiSpeedChangeEven(d->skillBonusCount.StudentMoveSpeedProb);
    *d->dailyDivinationSave = save::DivinationSave{};
}

void HomePagePanel::divinationCountdown(float dt) {
    if (!beginDivinationBuff) return;
    save::PlayerData* d = Data();
    if (!d || !d->dailyDivinationSave) {
        beginDivinationBuff = false;
        return;
    }
    // A reference into the save, so each frame's step is stored there directly.
    float& left = d->dailyDivinationSave->BuffDownTime;
    left -= dt;
    // The last step can go below zero, and the text then shows zero.
    if (DivinationAwardTime_Text) DivinationAwardTime_Text->SetText(Hms(std::max(0.0f, left)));
    if (left <= 0) endDivination();
}

void HomePagePanel::ShowDalyDivianationSkeleton() {
    save::PlayerData* d = Data();
    if (!d || !d->dailyDivinationSave || d->dailyDivinationSave->diviType == save::DivinationType::ZB_none) {
        SetActive(DivinationAward_obj, false);
        beginDivinationBuff = false;
        return;
    }
    const DailyDivination_Property* row =
        DailyDivination_DataBase::GetPropertyByID(d->dailyDivinationSave->awardID);
    if (row && row->buffIcon) SetIcon(DivinationSkeletonIcon_Img, "dailydivination", *row->buffIcon);
    SetActive(DivinationAward_obj, true);
    SetActive(DivinationAwardTips_obj, false);
    // An inactive page starts no flight, and the award then waits for the next call of
    // BeginDailyDivinationAward.
    if (gameObject().activeInHierarchy()) StartCoroutine(flyDivinationIcon());
}

engine::Routine HomePagePanel::flyDivinationIcon() {
    SetActive(blackPanel_obj, true);
    // Hides the icon in the award slot while its double flies there; BeginDailyDivinationAward
    // shows it again.
    if (DivinationIcon_alpha) DivinationIcon_alpha->alpha = 0;
    if (DivinationSkeleton_Trans) {
        DivinationSkeleton_Trans->gameObject().SetActive(true);
        DivinationSkeleton_Trans->SetLocalPosition({0, 0, 0});
    }
    co_await engine::WaitForSeconds(1);
    if (DivinationSkeleton_Trans && DivinationAward_obj)
        engine::tween::Move(*DivinationSkeleton_Trans, DivinationAward_obj->transform().position(), speed);
    // Despite its name, speed is a duration in seconds here. The move and this wait share it, so
    // the flying icon is hidden when it arrives.
    co_await engine::WaitForSeconds(speed);
    if (DivinationSkeleton_Trans) DivinationSkeleton_Trans->gameObject().SetActive(false);
    SetActive(blackPanel_obj, false);
    // Gold and stones are paid at this point, after the landing. A routine stopped earlier leaves
    // the record unspent for a later call.
    BeginDailyDivinationAward();
}

void HomePagePanel::OpenDivinationTips() {
    MusicMgr::Play("click");
    showTipsBox(DivinationAwardTips_obj);
    save::PlayerData* d = Data();
    if (!d || !d->dailyDivinationSave) return;
    const save::DivinationSave& s = *d->dailyDivinationSave;
    const DailyDivination_Property* row = DailyDivination_DataBase::GetPropertyByID(s.awardID);
    if (!row) return;
    if (DivinationAwardTipsHead_text)
        DivinationAwardTipsHead_text->SetText(LanguageMgr::GetTranstion(row->Name));
    // The kind comes from the table row, so the percentage reads 0 if the record holds a different
    // kind.
    float v = DivinationProb(s, save::DivinationType(row->buffType));
    std::string red = RedTimeText(Hms(s.BuffDownTime));
    std::string text;
    auto kind = [&](int sheet, int row2) { return LanguageMgr::GetTranstion(sheet, row2) + " "; };
    // Stones and gold have no case because they are paid at once and leave no time to show; they
    // return with the text unchanged.
    switch (save::DivinationType(row->buffType)) {
        case save::DivinationType::ZB_studtyMoveSpeed:
            text = LanguageMgr::GetTranstion(91, 11, PercentText(v), red);
            break;
        case save::DivinationType::ZB_ClassRoom:
            text = LanguageMgr::GetTranstion(91, 5, kind(66, 2), PercentText(v), red);
            break;
        case save::DivinationType::ZB_ShopRoom:
            text = LanguageMgr::GetTranstion(91, 5, kind(2, 6), PercentText(v), red);
            break;
        case save::DivinationType::ZB_LiveRoom:
            text = LanguageMgr::GetTranstion(91, 5, kind(2, 4), PercentText(v), red);
            break;
        case save::DivinationType::ZB_CanTing:
            text = LanguageMgr::GetTranstion(91, 5, kind(2, 3), PercentText(v), red);
            break;
        case save::DivinationType::ZB_Promote:
            text = LanguageMgr::GetTranstion(91, 5, kind(91, 9), PercentText(v), red);
            break;
        default:
            return;
    }
    if (DivinationAwardTips_text) DivinationAwardTips_text->SetText(text);
}

void HomePagePanel::Update() {
    float dt = float(engine::Time::deltaTime());
    // Both calls are made every frame, and each returns at once while its own flag is off.
    rankingCountdown(dt);
    divinationCountdown(dt);
}

}  // namespace ui
