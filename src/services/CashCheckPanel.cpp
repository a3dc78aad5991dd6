// Filling and buying on the reception desk panel.
#include "services/CashCheckPanel.h"

#include <fmt/format.h>

#include "core/AssetMgr.h"
#include "core/GlobeFunction.h"
#include "core/UpgradeChecks.h"
#include "engine/log/Log.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "save/PlayerDataMgr.h"
#include "services/CashCheckMgr.h"
#include "services/LockerRoom.h"
#include "services/ServiceHooks.h"
#include "services/ServicePanelMath.h"
#include "tables/LanguageMgr.h"
#include "tables/TableFamilies.h"
#include "ui/EffectMgr.h"
#include "ui/MusicMgr.h"
#include "ui/UIMgr.h"
#include "ui/UpgradeEff.h"

namespace services {

using save::PlayerDataMgr;

// Cost rows are numbered from 1 and line indices from 0, hence the + 1: line index 0 of desk 1
// reads row 1. The grade coefficient comes from the player's current chapter, not from the panel's
// ChapterID, so the function can stay static.
std::optional<save::BigInteger> CashCheckPanel::UpgradeCost(int deskID, int lineIndex, int level) {
    const std::optional<LineCosts> costs = CashLineCosts(deskID, lineIndex + 1);
    if (!costs) return std::nullopt;
    return LineUpgradeCost(*costs, level, CashGradeCoefficient(PlayerDataMgr::GetGameChaperId(), level));
}

void CashCheckPanel::OnInit() {
    ServicePanel::OnInit();
    // The listener is added once here, while CashCheckID changes with OnShow, so the desk is
    // tested at click time rather than when the listener is attached.
    if (RightArrow_Btn)
        RightArrow_Btn->onClick.AddListener([this] {
            if (CashCheckID != 1) return;
            ui::MusicMgr::Play("click");
            ui::UIMgr::HideUI<CashCheckPanel>();
            ui::UIMgr::ShowPanel<LockerRoom>();
        });
}

// Without CashCheckPanelData the panel falls back to desk 1. ChapterID and CashCheckID must be set
// before the rest runs, because the arrows, texts, icon and Refresh all read them.
void CashCheckPanel::OnShow(const ui::UIDataPtr& data) {
    auto args = std::dynamic_pointer_cast<CashCheckPanelData>(data);
    ChapterID = PlayerDataMgr::GetGameChaperId();
    CashCheckID = args ? args->CashCheckID : 1;
    if (LeftArrow_Btn) LeftArrow_Btn->interactable = false;
    if (RightArrow_Btn) RightArrow_Btn->interactable = CashCheckID == 1 && ChapterID != 4;
    if (Title_Text) Title_Text->SetText(LanguageMgr::GetTranstion(10, CashCheckID == 1 ? 1 : 17));
    // What the desk does: the sign-up fee's note on desk 1, the check-in note on the others.
    if (auto* desc = Widget<engine::Text>("TuitionDesc_Text"))
        desc->SetText(LanguageMgr::GetTranstion(10, CashCheckID == 1 ? 4 : 16));
    ShowIcon(Icon_Img, "cashcheck", SignIcon(ChapterID, CashCheckID));
    // Slot 0 is filled only when empty, so an effect already waiting there is kept. In chapter 1
    // buildId is 1 for whichever desk is open; in the other chapters it is the desk's own number.
    // The unlock row in Refresh later appends line indices to this entry.
    if (ui::EffectMgr* effects = ui::EffectMgr::Instance(); effects && !effects->upgradeEff.contains(0)) {
        auto eff = std::make_shared<ui::UpgradeEff>();
        eff->effid = ui::Eff_Id::CamTo_CashCheck;
        eff->buildId = ChapterID == 1 ? 1 : CashCheckID;
        effects->upgradeEff[0] = eff;
    }
    Refresh();
}

// The first match wins. Chapter 2 uses desk 1's picture for whatever desk it shows, so the later
// tests concern desks other than 1 in the remaining chapters. Desk 3 of chapter 3, for instance,
// falls through to the empty string.
std::string CashCheckPanel::SignIcon(int chapter, int deskID) {
    if (deskID == 1 || chapter == 2) return "sign_icon1";
    if (chapter == 1) return deskID == 2 ? "sign_icon4" : "sign_icon8";
    if (chapter == 3 && deskID == 2) return "sign_icon7";
    return {};
}

void CashCheckPanel::OnHide() {
    ServicePanel::OnHide();
    core::AssetMgr::Instance().UnloadAsset("cashcheck", true, true);
}

// Rebuilds the texts and rows from the saved line list. If the list or the desk's table row is
// missing it returns before touching a widget, so the previous contents stay on screen.
void CashCheckPanel::Refresh() {
    auto* lines = PlayerDataMgr::GetCashCheckDataList(CashCheckID, -1);
    const auto* basic = CashCheckBasic_DataBase::GetPropertyByID(CashCheckID, ChapterID);
    if (!lines || !basic) return;
    if (Recept_Text) Recept_Text->SetText(LanguageMgr::GetTranstion(basic->CashCheckCategorynameID));
    if (CashCheckID == 1) {
        if (Info_Text)
            Info_Text->SetText(fmt::format(
                "{} {}", LanguageMgr::GetTranstion(10, 3),
                core::GlobeFunction::NumberExtension(Hooks().signUpRevenue ? Hooks().signUpRevenue()
                                                                           : core::BigInteger(0))));
    } else if (Info_Text) {
        const auto [beds, guests] =
            Hooks().bedsAndGuests ? Hooks().bedsAndGuests(CashCheckID) : std::pair<int, int>(0, 0);
        Info_Text->SetText(fmt::format("{}<color={}>{}</color>/{}", LanguageMgr::GetTranstion(10, 22),
                                       beds < guests ? "#2A7213" : "#CB3128", guests, beds));
    }
    std::vector<double> times;
    std::vector<RowInfo> rows;
    const int maxLev = std::min(basic->MaxLev, CashCheckMgr::kMaxServerLev);
    for (int i = 0; i < static_cast<int>(lines->size()); ++i) {
        const int level = (*lines)[static_cast<std::size_t>(i)].serverTimeLev;
        const double time = PlayerDataMgr::GetCashierEffiency(CashCheckID, i);
        times.push_back(time);
        RowInfo row;
        row.title = LanguageMgr::GetTranstion(10, i < 3 ? 6 + i : 22 + i);
        row.level = fmt::format("LV{}", level);
        row.time =
            fmt::format("{}{}/{}", time, LanguageMgr::GetTranstion(1, 20), LanguageMgr::GetTranstion(1, 21));
        if (CashCheckQueueLine* line = CashCheckMgr::GetQueueLine(CashCheckID, i)) {
            row.queued = line->GetQueueCount();
            if (i == 2) engine::log::Info("排队人数 {}", row.queued);
        }
        row.buttonText = LanguageMgr::GetTranstion(1, 3);
        // A missing cost row displays 0 here, while priceNow returns no price at all for the same
        // line.
        row.cost = UpgradeCost(CashCheckID, i, level).value_or(0);
        // Offered only while the line can still rise: up to its MaxLev and never past 50.
        row.maxed = level >= maxLev;
        if (auto costs = CashLineCosts(CashCheckID, i + 1)) row.starNeed = LineStarNeed(*costs, level);
        // The closures run after this Refresh has ended, so desk, i and maxLev are captured by
        // value. They keep pointing at the line the row was built for.
        const int desk = CashCheckID;
        // Works from the save at the moment of the call instead of the level shown on the row. It
        // gives no price when the line is gone, has reached maxLev or needs more stars than the
        // school has.
        row.priceNow = [desk, i, maxLev]() -> std::optional<save::BigInteger> {
            auto* l = PlayerDataMgr::GetCashCheckDataList(desk, -1);
            if (!l || i >= static_cast<int>(l->size())) return std::nullopt;
            const int lev = (*l)[static_cast<std::size_t>(i)].serverTimeLev;
            if (lev >= maxLev) return std::nullopt;
            if (auto costs = CashLineCosts(desk, i + 1);
                costs && LineStarNeed(*costs, lev) > PlayerDataMgr::GetSchoolStar(-1))
                return std::nullopt;
            return UpgradeCost(desk, i, lev);
        };
        // The level is raised first and the list read again afterwards, so the comparison sees the
        // new level. The build hook runs only when this line has just been brought to its cap and
        // core::CheckCashCheck() agrees.
        row.action = [desk, i, maxLev] {
            CashCheckMgr::Instance()->UpgradeServerTime(desk, i);
            auto* l = PlayerDataMgr::GetCashCheckDataList(desk, -1);
            const auto& buildRote = PlayerDataMgr::Hooks().CheckBuildRote;
            if (l && (*l)[static_cast<std::size_t>(i)].serverTimeLev >= maxLev && core::CheckCashCheck() &&
                buildRote)
                buildRote();
        };
        rows.push_back(std::move(row));
    }
    const int count = static_cast<int>(lines->size());
    // The extra row offers the next line, whose index equals the current count. With 2 lines open
    // in chapter 1 (limit 3) it takes title 6 + 2 = 8 and cost row 3; with 3 open the row is left
    // out.
    if (CashCheckID == 1 && count < CashCheckMgr::MaxLineCount(ChapterID)) {
        RowInfo row;
        row.title = LanguageMgr::GetTranstion(10, count < 3 ? 6 + count : 22 + count);
        row.time = LanguageMgr::GetTranstion(10, 10);
        row.buttonText = LanguageMgr::GetTranstion(1, 5);
        const std::optional<LineCosts> costs = CashLineCosts(1, count + 1);
        row.cost = costs ? costs->unlock : save::BigInteger(0);
        row.starNeed = costs ? costs->unlockStar : 0;
        // The price holds only while the list still has the count the row was built with. Once
        // another line has been opened, an old row yields no price instead of selling the
        // following line under this one's numbers.
        row.priceNow = [count]() -> std::optional<save::BigInteger> {
            auto* l = PlayerDataMgr::GetCashCheckDataList(1, -1);
            const std::optional<LineCosts> c = CashLineCosts(1, count + 1);
            if (!l || static_cast<int>(l->size()) != count || !c ||
                c->unlockStar > PlayerDataMgr::GetSchoolStar(-1))
                return std::nullopt;
            return c->unlock;
        };
        // The list is read after the unlock, so size - 1 is the index of the line just opened:
        // going from 2 to 3 lines records 2 for the effect that OnShow prepared.
        row.action = [] {
            CashCheckMgr::Instance()->UnLockOneLine(1);
            auto* l = PlayerDataMgr::GetCashCheckDataList(1, -1);
            if (ui::EffectMgr* effects = ui::EffectMgr::Instance();
                effects && l && effects->upgradeEff.contains(0))
                effects->upgradeEff[0]->UnlockPropId.push_back(static_cast<int>(l->size()) - 1);
        };
        rows.push_back(std::move(row));
    }
    if (PaymentValue_Text) PaymentValue_Text->SetText(Throughput(times, count));
    SetRows(std::move(rows));
}

// The rows still show the old level and price after the upgrade, so they are rebuilt at once.
void CashCheckPanel::GuideUpGrade(int lineIndex) {
    if (auto* mgr = CashCheckMgr::Instance()) mgr->UpgradeServerTime(CashCheckID, lineIndex);
    Refresh();
}

// The upgrade button is looked up inside the first row, so index 1 gives null until Refresh has
// built one. Other indices than 1 and 2 also give null.
engine::Transform* CashCheckPanel::GetGuideHandPos(int index) const {
    if (index == 2) return CloseBtn_Btn ? &CloseBtn_Btn->transform() : nullptr;
    if (index != 1 || rows.empty() || !rows.front()) return nullptr;
    return rows.front()->transform().Find("Upgrade_Btn");
}

void CashCheckPanel::Close() {
    ui::MusicMgr::Play("return");
    PlayOrDropPendingEffects();
    ui::UIMgr::HideUI<CashCheckPanel>();
}

}  // namespace services
