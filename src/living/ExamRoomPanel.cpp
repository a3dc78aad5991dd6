// Filling and buying on the exam room panel.
#include "living/ExamRoomPanel.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/GlobeFunction.h"
#include "core/SchoolRates.h"
#include "core/UpgradeChecks.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "save/PlayerDataMgr.h"
#include "tables/LanguageMgr.h"
#include "tables/TableFamilies.h"
#include "ui/EffectMgr.h"
#include "ui/MusicMgr.h"
#include "ui/UIMgr.h"
#include "ui/UpgradeEff.h"

namespace living {

using save::BigInteger;
using save::PlayerDataMgr;

namespace {

// Reads the one upgrade row that all prices, maxima and texts of this panel come from. It may be
// null, and each caller here tests for that before reading a column.
const AdcancerUpMsg_PropertyBase* upRow() {
    return AdcancerUpMsg_DataBase::GetPropertyByIndex(0, -1);
}

// Adds the success bonuses of the course skills whose AddWizardID matches the kind asked for; with
// no match the rate is 0.
float sumOf(int wizardKind) {
    float sum = 0;
    for (const core::CourseSkillBonus& b : core::GlobeFunction::GetSkillCourseBonus())
        if (b.AddWizardID == wizardKind) sum += static_cast<float>(b.PromoteSucBonus);
    return sum;
}

// Both the sum and the multiplier grow with the level, so the price climbs faster than linearly.
// With base 100, add 20 and factor 0.1, level 1 costs 100 and level 3 costs (100 + 40) * 1.2 =
// 168.
BigInteger scaledPrice(const BigInteger& base, const BigInteger& add, float factor, int level) {
    return core::GlobeFunction::Multiplication(base + add * (level - 1),
                                               1 + factor * static_cast<float>(level - 1));
}

// Gives up while both tracks are below their maxima, so one finished track is enough to go on.
// CheckMaTraining must then agree, and the hook is called only if one has been set.
void checkBuild() {
    const save::TrainingSave* r = PlayerDataMgr::GetTrainRoomData(-1);
    const AdcancerUpMsg_PropertyBase* row = upRow();
    if (!r || !row || (r->TimeLevel < row->MaxTimeLv && r->IncomeLevel < row->MaxFeeLv)) return;
    if (core::CheckMaTraining())
        if (const auto& buildRote = PlayerDataMgr::Hooks().CheckBuildRote) buildRote();
}

}  // namespace

// Each percent is turned into a fraction first. Rates of 80 and 50 give 0.8 * 0.5 * 1.3 * 0.5 *
// 100 = 26, two rates of 100 give 100, and a 0 in either gives 0. Ties in the rounding go to the
// even digit.
double ExamRoomPanel::HeadRate(float c, float f) {
    const double v = (c * 0.01) * f * 0.01 * (c * 0.01 + f * 0.01) * 0.5 * 100;
    return core::RoundHalfEven(v, 2);
}

// Overwrites the stored rate instead of adding to it, so calling it again does not pile up
// bonuses. ShowHead reads the stored field, so this has to run before a refresh for new skills to
// show.
float ExamRoomPanel::GetCurseExamRate(save::TrainingSave& record) {
    return record.CurseExamRate = sumOf(1);
}

float ExamRoomPanel::GetFlighitExamRate(save::TrainingSave& record) {
    return record.FlighitExamRate = sumOf(2);
}

// Takes the level the player has now and gives the price of the step above it. The maximum is not
// checked here. The 0 for a missing row is not offered on the panel, because Refresh and priceNow
// both stop on a null row first.
BigInteger ExamRoomPanel::TimePrice(int level) {
    const AdcancerUpMsg_PropertyBase* row = upRow();
    return row ? scaledPrice(row->TimeUpBaseCoudGold, row->TimeUpAddGold, row->TimeUpAddFactor, level) : 0;
}

// Works as TimePrice does, from the fee columns of the same row; here too the callers compare the
// level with the maximum.
BigInteger ExamRoomPanel::IncomePrice(int level) {
    const AdcancerUpMsg_PropertyBase* row = upRow();
    return row ? scaledPrice(row->FeeUpCoudGold, row->FeeUpAddGold, row->FeeUpAddFactor, level) : 0;
}

void ExamRoomPanel::OnShow(const ui::UIDataPtr& data) {
    // The cast gives null for absent data or data of another type, and the panel then keeps the
    // buildIndex it already had.
    if (auto* panelData = dynamic_cast<ExamRoomPanelData*>(data.get())) buildIndex = panelData->buildIndex;
    HideRoomArrows();
    if (Title_Text) Title_Text->SetText(LanguageMgr::GetTranstion(81, 1));
    save::TrainingSave* r = PlayerDataMgr::GetTrainRoomData(-1);
    if (!r) return;
    // Both rates are stored before Refresh below, which only reads them from the record.
    GetCurseExamRate(*r);
    GetFlighitExamRate(*r);
    // Notes the time level at opening as both old and new, which means no change yet; Close fills
    // in the new one. An entry already waiting under 0 is kept, so its old level is not lost.
    if (ui::EffectMgr* effects = ui::EffectMgr::Instance(); effects && !effects->upgradeEff.contains(0)) {
        auto eff = std::make_shared<ui::UpgradeEff>();
        eff->oldLevel = eff->newLevel = r->TimeLevel;
        eff->buildId = buildIndex;
        eff->effid = ui::Eff_Id::CamTo_Exam;
        effects->upgradeEff[0] = eff;
    }
    Refresh();
}

// Rebuilds the head, the cards and both rows from the record. Without the record or the table row
// it returns early and leaves the view as it was.
void ExamRoomPanel::Refresh() {
    const save::TrainingSave* r = PlayerDataMgr::GetTrainRoomData(-1);
    const AdcancerUpMsg_PropertyBase* up = upRow();
    if (!r || !up) return;
    ShowHead(*r, *up);
    ShowMagicians(*r);
    std::vector<RowInfo> rows;
    {
        RowInfo row;
        row.title = LanguageMgr::GetTranstion(81, 9);
        row.level = fmt::format("LV.{}", r->TimeLevel);
        row.time = ExamTime(*r);
        row.buttonText = LanguageMgr::GetTranstion(1, 3);
        row.cost = TimePrice(r->TimeLevel);
        row.maxed = r->TimeLevel >= up->MaxTimeLv;
        // Captures nothing and reads the record again when asked, so the price belongs to the
        // level at that moment and not to the one the row was drawn with. No value means there is
        // nothing to buy: a missing record or row, or the maximum.
        row.priceNow = []() -> std::optional<BigInteger> {
            const save::TrainingSave* now = PlayerDataMgr::GetTrainRoomData(-1);
            const AdcancerUpMsg_PropertyBase* u = upRow();
            if (!now || !u || now->TimeLevel >= u->MaxTimeLv) return std::nullopt;
            return TimePrice(now->TimeLevel);
        };
        // Reads buildIndex through the panel when it runs, so the panel must still exist then.
        // checkBuild comes last because it compares the stored levels, which the purchase has just
        // changed, with the maxima.
        row.action = [this] {
            PlayerDataMgr::GUpExamRoomTimeLevel(buildIndex, -1);
            if (save::TrainingSave* now = PlayerDataMgr::GetTrainRoomData(-1)) {
                GetCurseExamRate(*now);
                GetFlighitExamRate(*now);
            }
            checkBuild();
        };
        rows.push_back(std::move(row));
    }
    {
        RowInfo row;
        row.title = LanguageMgr::GetTranstion(81, 11);
        row.level = fmt::format("LV.{}", r->IncomeLevel);
        row.time = Reward(*r);
        row.buttonText = LanguageMgr::GetTranstion(1, 3);
        row.cost = IncomePrice(r->IncomeLevel);
        // The income track is bounded by MaxFeeLv, the same column that priceNow and checkBuild
        // test; the three must stay in step.
        row.maxed = r->IncomeLevel >= up->MaxFeeLv;
        row.priceNow = []() -> std::optional<BigInteger> {
            const save::TrainingSave* now = PlayerDataMgr::GetTrainRoomData(-1);
            const AdcancerUpMsg_PropertyBase* u = upRow();
            if (!now || !u || now->IncomeLevel >= u->MaxFeeLv) return std::nullopt;
            return IncomePrice(now->IncomeLevel);
        };
        // Leaves the two exam rates alone, unlike the time row's action, and only looks whether a
        // track has now reached its maximum.
        row.action = [this] {
            PlayerDataMgr::GUpExamRoomIncomeLevel(buildIndex, -1);
            checkBuild();
        };
        rows.push_back(std::move(row));
    }
    SetRows(std::move(rows));
}

// The sum is shown to one decimal, followed by the unit text: 10, 7.5 and 5 show as 22.5.
std::string ExamRoomPanel::ExamTime(const save::TrainingSave& r) {
    return fmt::format("{:.1f}{}", r.CurseExamTime + r.FlighitExamTime + r.AdmissionRateTime,
                       LanguageMgr::GetTranstion(1, 20));
}

// Award type 1 shows the gold income and any other value shows the experience, whose fraction the
// cast drops. ShowHead makes the same test for the icon, so the two must change together.
std::string ExamRoomPanel::Reward(const save::TrainingSave& r) {
    const bool inGold = AppConst_Data::DataArray.promoteAwardType == 1;
    return "+" + (inGold ? core::GlobeFunction::NumberExtension(r.IncomeCount_new)
                         : core::GlobeFunction::NumberExtension(static_cast<std::int64_t>(r.ExpAward)));
}

void ExamRoomPanel::ShowHead(const save::TrainingSave& r, const AdcancerUpMsg_PropertyBase& up) {
    // Skips a text the panel does not have, so one missing widget does not stop the others from
    // being filled.
    auto setText = [this](const char* name, const std::string& value) {
        if (auto* t = Widget<engine::Text>(name)) t->SetText(value);
    };
    setText("HeadName_Text", LanguageMgr::GetTranstion(81, 2));
    setText("HeadDesc_Text",
            fmt::format("{}<color=#e4810c><size=25>{}%</size></color>", LanguageMgr::GetTranstion(81, 3),
                        HeadRate(r.CurseExamRate, r.FlighitExamRate)));
    setText("CurseExam_Text", LanguageMgr::GetTranstion(81, 4));
    setText("FlighitExam_Text", LanguageMgr::GetTranstion(81, 5));
    setText("AdvancedExam_Text", LanguageMgr::GetTranstion(81, 6));
    const std::string passRate = LanguageMgr::GetTranstion(81, 7);
    setText("CurseExamRate_Text",
            fmt::format("{}<color=#508010><size=25>{}%</size></color>", passRate, r.CurseExamRate));
    setText("FlighitExamRate_Text",
            fmt::format("{}<color=#508010><size=25>{}%</size></color>", passRate, r.FlighitExamRate));
    // The advanced exam's chance is each magician's own: its line points at their cards below.
    setText("AdvancedExamRate_Text",
            fmt::format("{}<color=#508010>▼</color>", LanguageMgr::GetTranstion(81, 8)));
    setText("Item1Hand_Text", LanguageMgr::GetTranstion(81, 9));
    // The pattern comes from the language table, so it is checked only at run time, and fmt throws
    // on a malformed one. ReduceTime is a fraction: 0.25 goes in as 25.
    setText("Item1Desc_Text",
            fmt::format(fmt::runtime(LanguageMgr::GetTranstion(81, 10)), up.ReduceTime * 100));
    setText("Item2Hand_Text", LanguageMgr::GetTranstion(81, 11));
    setText("Item2Desc_Text",
            fmt::format(fmt::runtime(LanguageMgr::GetTranstion(81, 12)),
                        core::GlobeFunction::NumberExtension(static_cast<std::int64_t>(up.ExpUpRote))));
    setText("Profit1_Text", LanguageMgr::GetTranstion(81, 13));
    setText("Profit2_Text", LanguageMgr::GetTranstion(81, 14));
    setText("Time_Text", ExamTime(r));
    setText("Incom_Text", Reward(r));
    // The reward icon: gold when the ground pays gold, experience otherwise; only the latter opens anything.
    const bool inGold = AppConst_Data::DataArray.promoteAwardType == 1;
    if (engine::Transform* btn = Child("GoldIcon_btn")) {
        if (auto* b = btn->gameObject().GetComponent<engine::Button>()) b->interactable = !inGold;
        if (engine::Transform* gold = btn->Find("Gold")) gold->gameObject().SetActive(inGold);
        if (engine::Transform* exp = btn->Find("Exp")) exp->gameObject().SetActive(!inGold);
    }
}

void ExamRoomPanel::ShowMagicians(const save::TrainingSave& r) {
    const Advancer_PropertyBase* adv = Advancer_DataBase::GetPropertyByIndex(0, 2);
    static const tables::NumberArray<std::int32_t> none;
    // A missing row falls back to the empty list, so the loop still runs and clears all three
    // cards.
    const tables::NumberArray<std::int32_t>& ids = adv ? adv->CanAdvancerMagcian : none;
    const auto& admitted = r.AdmissionMagicianList;
    // Card k shows the row's k-th magician, whatever order the record lists them in; a card whose
    // magician the record lacks, or whose head is not drawn, stays empty rather than showing a blank.
    for (size_t i = 0; i < 3; ++i) {
        // The bounds test comes first, so a row with fewer than three magicians is not read past
        // its end.
        const bool known =
            i < ids.size() && std::find(admitted.begin(), admitted.end(), ids[i]) != admitted.end();
        if (i < ids.size() && !known) engine::log::Info("数据未导入");
        // A magician who is admitted but has no guide row gets no icon, yet the rate text below
        // still shows, since that depends on the admission alone.
        const WizardGuide_PropertyBase* w = known ? WizardGuide_DataBase::GetPropertyByID(ids[i]) : nullptr;
        if (auto* icon = Widget<engine::Image>(fmt::format("MagicianIcon{}_Img", i + 1))) {
            icon->SetIcon(w ? fmt::format("magician_{0}", ids[i]) : std::string());
            icon->gameObject().SetActive(w != nullptr);
        }
        if (auto* rate = Widget<engine::Text>(fmt::format("Magician{}Rate_Text", i + 1)))
            rate->SetText(
                known ? fmt::format("{}<color=#508010>{}%</color>", LanguageMgr::GetTranstion(81, 8),
                                    core::RoundHalfEven(PlayerDataMgr::GetMagicianAdvanProb(ids[i]), 1))
                      : std::string());
    }
}

// The effect must get its new level before the pending effects are played or dropped. Opened at
// level 3 and raised to 5, it carries 3 and 5; with no purchase both stay equal.
void ExamRoomPanel::Close() {
    ui::EffectMgr* effects = ui::EffectMgr::Instance();
    ui::UpgradeEff* eff = effects && effects->upgradeEff.contains(0) ? effects->upgradeEff[0].get() : nullptr;
    if (eff)
        if (const save::TrainingSave* r = PlayerDataMgr::GetTrainRoomData(-1)) eff->newLevel = r->TimeLevel;
    ui::MusicMgr::Play("return");
    PlayOrDropPendingEffects();
    ui::UIMgr::HideUI<ExamRoomPanel>();
}

}  // namespace living
