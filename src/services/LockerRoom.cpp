// Filling and buying on the changing-room panel.
#include "services/LockerRoom.h"

#include <fmt/format.h>

#include "core/UpgradeChecks.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "save/PlayerDataMgr.h"
#include "services/CashCheckPanel.h"
#include "services/ChangeClothMgr.h"
#include "services/ServicePanelMath.h"
#include "tables/LanguageMgr.h"
#include "tables/TableFamilies.h"
#include "ui/EffectMgr.h"
#include "ui/MusicMgr.h"
#include "ui/UIMgr.h"
#include "ui/UpgradeEff.h"

namespace services {

using save::PlayerDataMgr;

namespace {

save::ChangeClothSave* room1() {
    return PlayerDataMgr::GetChangeClothData(1, -1, 0);
}

int maxLevel() {
    const auto* basic = ChangeClothBasic_DataBase::GetPropertyByID(1, PlayerDataMgr::GetGameChaperId());
    return std::min(basic ? basic->MaxLev : 50, 50);
}

}  // namespace

save::BigInteger LockerRoom::CalculateItemCost(int line, bool upgrade) {
    const save::ChangeClothSave* room = room1();
    int level = 0;
    if (upgrade) {
        if (!room || line < 1 || line > static_cast<int>(room->changeClothItemSaveList.size())) return 0;
        level = room->changeClothItemSaveList[static_cast<std::size_t>(line - 1)].serverTimeLev;
    }
    const std::optional<LineCosts> costs = LockerLineCosts(line);
    if (!costs) return 0;
    if (!upgrade) return line == 2 || line == 3 ? costs->unlock : save::BigInteger(0);
    return LineUpgradeCost(*costs, level, LockerGradeCoefficient(PlayerDataMgr::GetGameChaperId(), level));
}

void LockerRoom::OnInit() {
    ServicePanel::OnInit();
    if (LeftArrow_Btn)
        LeftArrow_Btn->onClick.AddListener([] {
            ui::MusicMgr::Play("click");
            ui::UIMgr::HideUI<LockerRoom>();
            auto data = std::make_shared<CashCheckPanelData>();
            data->CashCheckID = 1;
            ui::UIMgr::ShowPanel<CashCheckPanel>(data);
        });
}

void LockerRoom::OnShow(const ui::UIDataPtr& /*data*/) {
    if (RightArrow_Btn) RightArrow_Btn->interactable = false;
    if (Title_Text) Title_Text->SetText(LanguageMgr::GetTranstion(8, 1));
    if (const auto* basic = ChangeClothBasic_DataBase::GetPropertyByID(1, PlayerDataMgr::GetGameChaperId()))
        if (Recept_Text) Recept_Text->SetText(LanguageMgr::GetTranstion(basic->ChangeClothNameID));
    if (ui::EffectMgr* effects = ui::EffectMgr::Instance(); effects && !effects->upgradeEff.contains(1)) {
        auto eff = std::make_shared<ui::UpgradeEff>();
        eff->effid = ui::Eff_Id::CamTo_Locker;
        if (const save::ChangeClothSave* room = room1())
            for (std::size_t i = 0;
                 i < room->changeClothItemSaveList.size() && i < eff->lockerOldLevel.size(); ++i)
                eff->lockerOldLevel[i] = room->changeClothItemSaveList[i].serverTimeLev;
        effects->upgradeEff[1] = eff;
    }
    ui::MusicMgr::Play("click");
    Refresh();
}

void LockerRoom::Refresh() {
    const save::ChangeClothSave* room = room1();
    if (!room) return;
    const int maxLev = maxLevel();
    std::vector<double> times;
    std::vector<RowInfo> rows;
    const int count = static_cast<int>(room->changeClothItemSaveList.size());
    for (int i = 0; i < count; ++i) {
        const int level = room->changeClothItemSaveList[static_cast<std::size_t>(i)].serverTimeLev;
        const double time = PlayerDataMgr::GetLockerEffiency(i);
        times.push_back(time);
        RowInfo row;
        row.title = LanguageMgr::GetTranstion(8, i + 6);
        row.level = fmt::format("LV{}", level);
        row.time =
            fmt::format("{}{}/{}", time, LanguageMgr::GetTranstion(1, 20), LanguageMgr::GetTranstion(1, 21));
        if (ChangeClothMgr* mgr = ChangeClothMgr::Instance())
            if (ChangeCloth* r = mgr->changeClothArray.empty() ? nullptr : mgr->changeClothArray.front())
                if (auto* line = r->GetChangeClothQueueLine(i))
                    row.queued = line->GetQueueCount();
        row.buttonText = LanguageMgr::GetTranstion(1, 3);
        row.cost = CalculateItemCost(i + 1, true);
        row.maxed = level >= maxLev;
        if (auto costs = LockerLineCosts(i + 1)) row.starNeed = LineStarNeed(*costs, level);
        row.priceNow = [i, maxLev]() -> std::optional<save::BigInteger> {
            const save::ChangeClothSave* r = room1();
            if (!r || i >= static_cast<int>(r->changeClothItemSaveList.size())) return std::nullopt;
            const int lev = r->changeClothItemSaveList[static_cast<std::size_t>(i)].serverTimeLev;
            if (lev >= maxLev) return std::nullopt;
            if (auto costs = LockerLineCosts(i + 1);
                costs && LineStarNeed(*costs, lev) > PlayerDataMgr::GetSchoolStar(-1))
                return std::nullopt;
            return CalculateItemCost(i + 1, true);
        };
        row.action = [i, maxLev] {
            ChangeClothMgr::Instance()->UpgradeServerTime(i);
            if (ui::EffectMgr* effects = ui::EffectMgr::Instance();
                effects && effects->upgradeEff.contains(1))
                effects->upgradeEff[1]->isUpChair = true;
            const save::ChangeClothSave* r = room1();
            const auto& buildRote = PlayerDataMgr::Hooks().CheckBuildRote;
            if (r && r->changeClothItemSaveList[static_cast<std::size_t>(i)].serverTimeLev >= maxLev &&
                core::CheckChangeCloth() && buildRote)
                buildRote();
        };
        rows.push_back(std::move(row));
    }
    if (count < 3) {
        RowInfo row;
        row.title = LanguageMgr::GetTranstion(8, count + 6);
        row.time = LanguageMgr::GetTranstion(8, 10);
        row.buttonText = LanguageMgr::GetTranstion(1, 5);
        row.cost = CalculateItemCost(count + 1, false);
        if (auto costs = LockerLineCosts(count + 1)) row.starNeed = costs->unlockStar;
        row.priceNow = [count]() -> std::optional<save::BigInteger> {
            const save::ChangeClothSave* r = room1();
            const auto costs = LockerLineCosts(count + 1);
            if (!r || static_cast<int>(r->changeClothItemSaveList.size()) != count || !costs ||
                costs->unlockStar > PlayerDataMgr::GetSchoolStar(-1))
                return std::nullopt;
            return CalculateItemCost(count + 1, false);
        };
        row.action = [] {
            ChangeClothMgr::Instance()->UnLockOneLine(1);
            ui::EffectMgr* effects = ui::EffectMgr::Instance();
            const save::ChangeClothSave* r = room1();
            if (!effects || !r || !effects->upgradeEff.contains(1)) return;
            auto& eff = *effects->upgradeEff[1];
            for (std::size_t i = 0; i < r->changeClothItemSaveList.size() && i < eff.lockerOldLevel.size();
                 ++i)
                if (eff.lockerOldLevel[i] == 0) {
                    eff.lockerOldLevel[i] = r->changeClothItemSaveList[i].serverTimeLev;
                    eff.UnlockPropId.push_back(static_cast<int>(i));
                }
        };
        rows.push_back(std::move(row));
    }
    if (PaymentValue_Text) PaymentValue_Text->SetText(Throughput(times, count));
    SetRows(std::move(rows));
}

void LockerRoom::Close() {
    PlayOrDropPendingEffects();
    ui::MusicMgr::Play("return");
    ui::UIMgr::HideUI<LockerRoom>();
}

}  // namespace services
