// Filling and buying on the canteen panel.
#include "services/CanTingPanel.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/AssetMgr.h"
#include "core/GlobeFunction.h"
#include "core/UpgradeChecks.h"
#include "engine/ui/Text.h"
#include "save/PlayerDataMgr.h"
#include "services/CanTingMgr.h"
#include "services/ServicePanelMath.h"
#include "tables/LanguageMgr.h"
#include "tables/TableFamilies.h"
#include "ui/AutoHide.h"
#include "ui/EffectMgr.h"
#include "ui/MusicMgr.h"
#include "ui/UIMgr.h"
#include "ui/UIParticlEffMgr.h"
#include "ui/UpgradeEff.h"

namespace services {

using save::PlayerDataMgr;

namespace {

int chapterNow() {
    return PlayerDataMgr::GetGameChaperId();
}

// The effect record in slot 0 collects what is bought while the panel is open. Testing contains
// first keeps the lookup from adding an empty entry. Callers accept null: the purchase still goes
// through, only its effect is not noted.
ui::UpgradeEff* descriptor() {
    ui::EffectMgr* effects = ui::EffectMgr::Instance();
    return effects && effects->upgradeEff.contains(0) ? effects->upgradeEff[0].get() : nullptr;
}

// Finds the row of the current chapter that matches both food and level, or null, in which case
// callers leave the food out or refuse its price.
const CanTingPropsData_PropertyBase* foodRow(int propId, int level) {
    for (const auto& row : CanTingPropsData_DataBase::GetArray(0, chapterNow()))
        if (row.PropId == propId && row.level == level) return &row;
    return nullptr;
}

// Runs the hook only if the canteen check passes and a hook has been set.
void checkBuildRote() {
    const auto& buildRote = PlayerDataMgr::Hooks().CheckBuildRote;
    if (core::CheckCanTingRoom() && buildRote) buildRote();
}

}  // namespace

// The basic cost grows by a fixed step per level, and the sum is then scaled by a rate that also
// grows per level. With basic cost 100, step 50 and rate 0.1, level 3 gives 100 + 50 * 2 = 200,
// times 1.2, so 240. Level 1 costs just the basic cost. A missing table row gives 0.
save::BigInteger CanTingPanel::TimeUpgradeCost(int lv) {
    const auto* s = CanTingServiceData_DataBase::GetPropertyByID(1, chapterNow());
    if (!s) return 0;
    const save::BigInteger base = save::BigInteger(s->BasicCost) + save::BigInteger(s->Increase) * (lv - 1);
    return core::GlobeFunction::Multiplication(base, 1 + s->IncreaseRate * static_cast<float>(lv - 1));
}

// Gives the table's stars only when the level lands on a quarter mark of the time bar, and 0
// otherwise or when a table row is missing. Refresh pays out what this returns, so it must be
// called once per upgrade.
int CanTingPanel::TimeUpgradeStars(int lv) {
    const auto* s = CanTingServiceData_DataBase::GetPropertyByID(1, chapterNow());
    const auto* base = CanTingBase_DataBase::GetPropertyByID(1, chapterNow());
    if (!s || !base) return 0;
    const int m = CanTingTimeBarLength(s->ServerTime1, s->ReduceTime1, base->LimitSleepTime);
    return CanTingQuarterReached(lv, m) >= 0 ? base->UpTimeAddStar : 0;
}

void CanTingPanel::OnShow(const ui::UIDataPtr& /*data*/) {
    handedOver_ = false;
    HideRoomArrows();
    if (Title_Text) Title_Text->SetText(LanguageMgr::GetTranstion(38, chapterNow() == 3 ? 6 : 1));
    if (Recept_Text) Recept_Text->SetText(LanguageMgr::GetTranstion(38, 2));
    const save::CanTingRoomSave* record = PlayerDataMgr::GetCanTingRoomData(CanTingID, -1);
    // An entry already in slot 0 is kept, so purchases noted there are not wiped. A new one starts
    // with old and new level both at the present seat units; each seat purchase adds one to
    // newLevel, so 3 units plus two purchases reads 3 to 5.
    if (ui::EffectMgr* effects = ui::EffectMgr::Instance();
        effects && record && !effects->upgradeEff.contains(0)) {
        auto eff = std::make_shared<ui::UpgradeEff>();
        eff->oldLevel = eff->newLevel = record->unlockSitCount;
        eff->roomId = eff->buildId = CanTingID;
        eff->effid = ui::Eff_Id::CamTo_CanTingRoom;
        effects->upgradeEff[0] = eff;
    }
    Refresh();
}

// Rebuilds all rows from the save and the tables: foods owned, the next food, seats, then service
// time. Each row carries a priceNow that works out the offer afresh when asked, and an action that
// makes the purchase. The displayed cost is therefore only a snapshot.
void CanTingPanel::Refresh() {
    const save::CanTingRoomSave* record = PlayerDataMgr::GetCanTingRoomData(CanTingID, -1);
    const auto* base = CanTingBase_DataBase::GetPropertyByID(1, chapterNow());
    // Returning here leaves the rows as they were. Past this point record and base are used
    // without further checks.
    if (!record || !base || !base->PropsId) return;
    const auto& props = *base->PropsId;
    if (Info_Text)
        Info_Text->SetText(
            fmt::format("{} {}", LanguageMgr::GetTranstion(38, 3),
                        core::GlobeFunction::NumberExtension(PlayerDataMgr::GetCanTingRevenue(CanTingID))));
    std::vector<RowInfo> rows;
    if (record->foodRoomItemDic)
        for (const auto& [key, food] : *record->foodRoomItemDic) {
            // Keys count from 1 while the food list counts from 0, so key 1 reads entry 0. Keys
            // outside the list are skipped instead of read out of range.
            if (key < 1 || key > static_cast<int>(props.size())) continue;
            const int propId = props[static_cast<std::size_t>(key - 1)];
            const auto* row = foodRow(propId, food.itemLevel);
            const auto* kind = CanTingProps_DataBase::GetPropertyByID(propId, chapterNow());
            if (!row || !kind) continue;
            RowInfo r;
            r.title = LanguageMgr::GetTranstion(row->PropName);
            r.level = fmt::format("LV{}", food.itemLevel);
            r.time = "+" + core::GlobeFunction::NumberExtension(save::BigInteger(row->Income));
            r.buttonText = LanguageMgr::GetTranstion(1, 3);
            r.cost = save::BigInteger(row->UpGold);
            r.maxed = food.itemLevel >= kind->MaxLevel;
            r.starNeed = row->UpgradeNeedStar;
            r.icon = row->Icon ? *row->Icon : std::string();
            r.iconBundle = "canting";
            // The manager's calls and the effect record take the last three digits of the id,
            // while table lookups need the whole one: 2003 is passed on as 3.
            const int id = propId % 1000;
            // Captures the key and ids, not the save record or table row, and looks both up again.
            // The price thus follows the current level after an upgrade. No value means no sale:
            // the food is gone from the save, at its top level, or short of stars.
            r.priceNow = [this, key, propId]() -> std::optional<save::BigInteger> {
                const save::CanTingRoomSave* rec = PlayerDataMgr::GetCanTingRoomData(CanTingID, -1);
                if (!rec || !rec->foodRoomItemDic || !rec->foodRoomItemDic->contains(key))
                    return std::nullopt;
                const int lv = rec->foodRoomItemDic->at(key).itemLevel;
                const auto* k = CanTingProps_DataBase::GetPropertyByID(propId, chapterNow());
                const auto* now = foodRow(propId, lv);
                if (!k || !now || lv >= k->MaxLevel ||
                    now->UpgradeNeedStar > PlayerDataMgr::GetSchoolStar(-1))
                    return std::nullopt;
                return save::BigInteger(now->UpGold);
            };
            r.action = [this, id] {
                // The effect is noted before the upgrade is carried out; the hook check comes last
                // so that it sees the upgraded state.
                if (ui::UpgradeEff* eff = descriptor()) eff->UpgradePropId.push_back(id);
                CanTingMgr::UpgradeItem(CanTingID, id);
                checkBuildRote();
            };
            rows.push_back(std::move(r));
        }
    // The canteen level doubles as the index of the next food to unlock: at level 3 the offer is
    // entry 3, the fourth food. No row is added above level 9 or once the list has run out.
    if (record->canTingLevel <= 9 && record->canTingLevel < static_cast<int>(props.size())) {
        const int propId = props[static_cast<std::size_t>(record->canTingLevel)];
        // The next food's name, income, icon and star need come from its level 1 row, while the
        // unlock price comes from the food's own entry.
        const auto* row = foodRow(propId, 1);
        const auto* kind = CanTingProps_DataBase::GetPropertyByID(propId, chapterNow());
        if (row && kind) {
            RowInfo r;
            r.title = LanguageMgr::GetTranstion(row->PropName);
            r.time = "+" + core::GlobeFunction::NumberExtension(save::BigInteger(row->Income));
            r.buttonText = LanguageMgr::GetTranstion(1, 9);
            r.cost = save::BigInteger(kind->UnlockCost);
            r.starNeed = row->UnlockNeedStar;
            r.icon = row->Icon ? *row->Icon : std::string();
            r.iconBundle = "canting";
            const int level = record->canTingLevel;
            const int id = propId % 1000;
            r.priceNow = [this, level, propId]() -> std::optional<save::BigInteger> {
                const save::CanTingRoomSave* rec = PlayerDataMgr::GetCanTingRoomData(CanTingID, -1);
                const auto* k = CanTingProps_DataBase::GetPropertyByID(propId, chapterNow());
                const auto* first = foodRow(propId, 1);
                // The offer holds only while the canteen is still at the level it was built for.
                // Once this food is unlocked and the level moves on, an old row gives no price, so
                // the same food cannot be priced twice.
                if (!rec || rec->canTingLevel != level || !k || !first ||
                    first->UnlockNeedStar > PlayerDataMgr::GetSchoolStar(-1))
                    return std::nullopt;
                return save::BigInteger(k->UnlockCost);
            };
            r.action = [this, id] {
                if (ui::UpgradeEff* eff = descriptor()) eff->UnlockPropId.push_back(id);
                CanTingMgr::UnLockItem(CanTingID, id);
            };
            rows.push_back(std::move(r));
        }
    }
    // Seat units.
    {
        const auto* seats = CanTingSeat_DataBase::GetPropertyByID(1, chapterNow());
        const int units = record->unlockSitCount;
        RowInfo r;
        r.title = LanguageMgr::GetTranstion(36, 4);
        // Each unit is two seats, in line with the limit in SetMaxAiCount: 3 units show as 6.
        r.level = std::to_string(2 * units);
        RushSeatStatue(units);
        r.buttonText = LanguageMgr::GetTranstion(1, 3);
        // The checks run in this order so that the cost list is read only when it exists. Both the
        // table's limit and the length of the list can end the sale; the price below relies on
        // that to stay in range.
        r.maxed = units >= base->MaxSeatCount || !seats || !seats->UnlockSeatCost ||
                  units >= static_cast<int>(seats->UnlockSeatCost->size());
        // The entry at the present unit count is the price of the next unit: with 3 units owned,
        // entry 3 is read.
        if (!r.maxed) r.cost = save::BigInteger(seats->UnlockSeatCost->at(static_cast<std::size_t>(units)));
        r.priceNow = [this]() -> std::optional<save::BigInteger> {
            const save::CanTingRoomSave* rec = PlayerDataMgr::GetCanTingRoomData(CanTingID, -1);
            const auto* b = CanTingBase_DataBase::GetPropertyByID(1, chapterNow());
            const auto* s = CanTingSeat_DataBase::GetPropertyByID(1, chapterNow());
            if (!rec || !b || !s || !s->UnlockSeatCost || rec->unlockSitCount >= b->MaxSeatCount ||
                rec->unlockSitCount >= static_cast<int>(s->UnlockSeatCost->size()))
                return std::nullopt;
            return save::BigInteger(s->UnlockSeatCost->at(static_cast<std::size_t>(rec->unlockSitCount)));
        };
        r.action = [this] {
            if (ui::UpgradeEff* eff = descriptor()) eff->newLevel += 1;
            // No student comes in until the new seats show.
            CanTingMgr::canMoveInCanTing = false;
            CanTingMgr::UnlockeSitCount(CanTingID);
            checkBuildRote();
        };
        rows.push_back(std::move(r));
    }
    // Service time.
    {
        const auto* s = CanTingServiceData_DataBase::GetPropertyByID(1, chapterNow());
        const int lv = record->canTingTimeLevel;
        const float now = PlayerDataMgr::GetCanTingSeverTime(CanTingID);
        RowInfo r;
        r.title = LanguageMgr::GetTranstion(38, 2);
        r.level = fmt::format("LV{}", lv);
        r.time = fmt::format("{}{}", now, LanguageMgr::GetTranstion(1, 20));
        r.buttonText = LanguageMgr::GetTranstion(1, 3);
        r.cost = TimeUpgradeCost(lv);
        // Upgrades shorten the service time, so the top is reached when the time has come down to
        // the limit, not when a level is reached.
        r.maxed = !s || now <= base->LimitSleepTime;
        // The length of the bar in upgrades, used for the track, the splash and the full bar test.
        // Without a service row it is 0, which the code below treats as having no length.
        const int m = s ? CanTingTimeBarLength(s->ServerTime1, s->ReduceTime1, base->LimitSleepTime) : 0;
        RushTimeTrack(lv, m);
        // The upgrade just bought: flash the track's end and pay the quarter mark it reached.
        if (CanTingMgr* mgr = CanTingMgr::Instance(); mgr && mgr->IsUpgradeSeverTime) {
            // Cleared before the reward is paid, so a later Refresh, or one started by the star
            // change itself, does not pay the same upgrade again.
            mgr->IsUpgradeSeverTime = false;
            PlayTimeSplash(lv, m);
            if (const int stars = TimeUpgradeStars(lv)) PlayerDataMgr::SetSchoolStar(stars, -1);
            // The hook is checked only when the bar is full; a bar of length 0 does not count as
            // full.
            if (m > 0 && lv >= m) checkBuildRote();
        }
        r.priceNow = [this]() -> std::optional<save::BigInteger> {
            const save::CanTingRoomSave* rec = PlayerDataMgr::GetCanTingRoomData(CanTingID, -1);
            const auto* b = CanTingBase_DataBase::GetPropertyByID(1, chapterNow());
            if (!rec || !b || PlayerDataMgr::GetCanTingSeverTime(CanTingID) <= b->LimitSleepTime)
                return std::nullopt;
            // Uses the saved level at the time of asking, so after a purchase the next price
            // already belongs to the new level.
            return TimeUpgradeCost(rec->canTingTimeLevel);
        };
        r.action = [this] { CanTingMgr::UpgradeServerTime(CanTingID); };
        rows.push_back(std::move(r));
    }
    SetRows(std::move(rows));
}

void CanTingPanel::PlayTimeSplash(int lv, int m) {
    engine::GameObject* splash = Obj("StudyTimeSplash");
    if (!splash) return;
    // The share of the track that is filled, held at 1 when the level passes the end. With no
    // length the splash goes to the far end.
    const float f = m > 0 ? std::min(1.0f, static_cast<float>(lv) / static_cast<float>(m)) : 1.0f;
    // The track is 360 wide and centred on 0. Level 5 of 20 gives 0.25, so 90 - 180 = -90; a full
    // bar gives 180.
    splash->transform().SetLocalPosition(glm::vec3(f * 360 - 180, 0, 0));
    if (auto* hide = splash->GetComponent<ui::AutoHide>()) hide->OnShow();
    if (ui::UIParticlEffMgr* particles = ui::UIParticlEffMgr::Instance())
        ui::UIParticlEffMgr::PlayLent(particles->SliderEff2, &splash->transform(), glm::vec3(0));
}

void CanTingPanel::Close() {
    ui::MusicMgr::Play("return");
    // The question is asked while the effects are still pending, before the next line plays or
    // drops them. It must also be settled before HideUI, because OnHide reads the flag to decide
    // whether students may enter again.
    handedOver_ = PendingEffectsChangeTheScene();
    PlayOrDropPendingEffects();
    ui::UIMgr::HideUI<CanTingPanel>();
}

// Chapter 3 has six cells that are at most half filled, one per unit. Elsewhere there are four
// cells, and units 5 to 8 fill up the halves from the first cell on: 6 units give two full cells
// and two halves. Units beyond the grid are ignored, and 0 units leave all cells empty.
std::vector<CanTingPanel::E_SeatType> CanTingPanel::SeatCells(int chapter, int units) {
    std::vector<E_SeatType> cells(chapter == 3 ? 6 : 4, E_SeatType::SeaType_None);
    for (int u = 0; u < units; ++u) {
        if (chapter == 3) {
            if (u < 6) cells[static_cast<std::size_t>(u)] = E_SeatType::SeaType_Half;
        } else if (u < 4) {
            cells[static_cast<std::size_t>(u)] = E_SeatType::SeaType_Half;
        } else if (u < 8) {
            cells[static_cast<std::size_t>(u - 4)] = E_SeatType::SeaType_All;
        }
    }
    return cells;
}

void CanTingPanel::RushSeatStatue(int units) {
    const int chapter = chapterNow();
    engine::Transform* four = transform().FindDeep("SeatContent_Trans");
    engine::Transform* six = transform().FindDeep("SeatContent2_Trans");
    // The grids exclude each other, so both are switched here each time, even if the chosen one
    // turns out to be missing.
    if (four) four->gameObject().SetActive(chapter != 3);
    if (six) six->gameObject().SetActive(chapter == 3);
    engine::Transform* grid = chapter == 3 ? six : four;
    if (!grid) return;
    const std::vector<E_SeatType> cells = SeatCells(chapter, units);
    // Stops at the shorter of the grid's children and the computed cells, so a layout with more or
    // fewer cells is not overrun.
    for (int i = 0; i < grid->childCount() && i < static_cast<int>(cells.size()); ++i) {
        engine::Transform* cell = grid->GetChild(i);
        // The position in this list is compared with the numeric value of E_SeatType, so the names
        // must stay in the enum's order. Just the matching look is switched on.
        const char* names[] = {"SeaType_None", "SeaType_Half", "SeaType_All"};
        for (int k = 0; k < 3; ++k)
            if (engine::Transform* look = cell->Find(names[k]))
                look->gameObject().SetActive(static_cast<int>(cells[static_cast<std::size_t>(i)]) == k);
    }
}

void CanTingPanel::OnHide() {
    ServicePanel::OnHide();
    core::AssetMgr::Instance().UnloadAsset("canting", true, true);
    // Closed by another panel or a scene change: the canteen takes students again.
    if (!handedOver_) CanTingMgr::canMoveInCanTing = true;
    // Reset after use, so that the next hiding is judged on its own.
    handedOver_ = false;
}

}  // namespace services
