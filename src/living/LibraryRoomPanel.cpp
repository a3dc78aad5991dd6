// Filling and buying on the library panel.
#include "living/LibraryRoomPanel.h"

#include <fmt/format.h>

#include "core/GlobeFunction.h"
#include "core/Saturating.h"
#include "core/UpgradeChecks.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "living/LibraryRoomSave.h"
#include "save/PlayerDataMgr.h"
#include "tables/LanguageMgr.h"
#include "tables/TableFamilies.h"
#include "ui/AutoHide.h"
#include "ui/EffectMgr.h"
#include "ui/MusicMgr.h"
#include "ui/UIMgr.h"
#include "ui/UIParticlEffMgr.h"
#include "ui/UpgradeEff.h"

namespace living {

using save::BigInteger;
using save::PlayerDataMgr;

namespace {

// Looks up the effect descriptor kept under key 0, which the level and desk actions update and
// Close finishes. It is null while there is no effect manager or no entry, so callers test it;
// contains() comes first so that the lookup does not add an empty entry. The manager's map keeps
// ownership and the raw pointer is only borrowed.
ui::UpgradeEff* descriptor() {
    ui::EffectMgr* effects = ui::EffectMgr::Instance();
    return effects && effects->upgradeEff.contains(0) ? effects->upgradeEff[0].get() : nullptr;
}

// The row callbacks call this again when they run instead of capturing the pointer Refresh used,
// so they work on the current record. Null is possible and callers check for it.
save::LibraryRoomSave* record() {
    return PlayerDataMgr::GetLibraryRoomData(-1);
}

// Runs the optional CheckBuildRote hook, but only once CheckLibraryRoom() holds. The row actions
// call it when a purchase brings the level, the study time or the desks to their maximum.
void checkBuildRote() {
    const auto& buildRote = PlayerDataMgr::Hooks().CheckBuildRote;
    if (core::CheckLibraryRoom() && buildRote) buildRote();
}

const LibraryRoomBasic_Property* basic() {
    return LibraryRoomBasic_DataBase::GetPropertyByIndex(0);
}

// The desk price when n desks are open; none at the maximum or past the price list.
std::optional<BigInteger> deskPrice(int n) {
    // The price list is indexed by desks already open, less one: with 1 desk open the next one
    // costs UnlockCost[0], with 4 open UnlockCost[3]. The range tests must come before the
    // subscript, since n below 1 or past the list would read outside it.
    const LibraryRoomSeat_Property* seats = LibraryRoomSeat_DataBase::GetPropertyByIndex(0);
    if (!seats || !seats->UnlockCost || n >= seats->MaxSitCount || n < 1 ||
        n > static_cast<int>(seats->UnlockCost->size()))
        return std::nullopt;
    return BigInteger((*seats->UnlockCost)[static_cast<std::size_t>(n - 1)]);
}

// The stars a promotion level asks for (levels ending in 9 other than 99), else 0.
int starsNeeded(const save::LibraryRoomSave& r) {
    // Level 29 gives 29 % 10 == 9 and so asks for stars; 30 does not, and 99 is exempt although it
    // ends in 9. A missing stage row also yields 0, which means no star requirement.
    if (r.level % 10 != 9 || r.level == 99) return 0;
    // Stage counts from 1 while the table index counts from 0, so stage 1 reads row 0.
    const LibraryRoomStage_Property* row =
        LibraryRoomStage_DataBase::GetPropertyByIndex(core::SubSat(r.Stage, 1));
    return row ? row->StageNeedStar : 0;
}

}  // namespace

// The state is the index into the names: 0 none open, 1 one open, 2 both open. Activating by
// comparison leaves at most one of the three children visible, and a child that is not found is
// skipped.
void LibrarySeatItem::show(int state) {
    state_ = state;
    const char* names[] = {"NotUnlock_obj", "OneUnlock_obj", "AllUnlock_obj"};
    for (int k = 0; k < 3; ++k)
        if (engine::Transform* t = transform().Find(names[k])) t->gameObject().SetActive(k == state);
}

// Shows n open desks on a strip where one item stands for two of them. The strip is first brought
// to MaxSitCount / 2 items, then each item gets its state.
void LibraryRoomPanel::OnSeatData(int n) {
    engine::Transform* strip = Child("SeatContent_Trans");
    const LibraryRoomSeat_Property* seats = LibraryRoomSeat_DataBase::GetPropertyByIndex(0);
    if (!strip || !seats || strip->childCount() == 0) return;
    const int items = seats->MaxSitCount / 2;
    if (strip->childCount() != items) {
        // Child 0 survives as the template for the copies. Going from the last child down keeps
        // the remaining indices valid even if a removal takes effect at once.
        for (int i = strip->childCount() - 1; i >= 1; --i) engine::Destroy(&strip->GetChild(i)->gameObject());
        // The list holds raw pointers to the items just destroyed, so it has to be emptied before
        // it is refilled.
        seatList.clear();
        engine::GameObject& first = strip->GetChild(0)->gameObject();
        seatList.push_back(first.GetComponent<LibrarySeatItem>());
        for (int i = 1; i < items; ++i)
            if (engine::GameObject* copy = engine::Instantiate(first, strip))
                seatList.push_back(copy->GetComponent<LibrarySeatItem>());
    }
    // Reached with an empty list when the strip already had the right number of children and no
    // rebuild ran, so the existing items are collected.
    if (seatList.empty())
        for (int i = 0; i < strip->childCount(); ++i)
            seatList.push_back(strip->GetChild(i)->gameObject().GetComponent<LibrarySeatItem>());
    // A count above the table's maximum leaves the items in the state they already show.
    if (seats->MaxSitCount < n) return;
    for (size_t j = 0; j < seatList.size(); ++j) {
        LibrarySeatItem* item = seatList[j];
        if (!item) continue;
        // Item j covers desks 2j and 2j + 1, counted from 0. With n = 3, item 0 is fully open (1 <
        // 3), item 1 half open (3 < 3 fails, 2 < 3 holds) and item 2 closed (4 < 3 fails).
        if (2 * int(j) + 1 < n)
            item->AllUnlock();
        else if (2 * int(j) < n)
            item->OneUnlock();
        else
            item->NotUnlock();
    }
}

// Tells which quarter mark the step from level - 1 to level has just reached: 0 to 2 for the first
// three, 3 for the maximum, -1 for none. With maxLevel 10 the marks are 2.5, 5 and 7.5, so level 3
// gives 0, level 4 gives -1, level 5 gives 1, level 8 gives 2 and level 10 gives 3.
int LibraryRoomPanel::TimeMilestone(int level, int maxLevel) {
    if (maxLevel <= 0) return -1;
    if (level >= maxLevel) return 3;
    for (int i = 0; i < 3; ++i) {
        const float t = static_cast<float>(maxLevel) * 0.25f * static_cast<float>(i + 1);
        // The lower bound is exclusive and the upper inclusive, so a mark that falls exactly on a
        // level counts for that level and not again for the next.
        if (t > static_cast<float>(level - 1) && t <= static_cast<float>(level)) return i;
    }
    return -1;
}

// Fill of the level bar within the current block of ten. With 10 steps, level 37 gives 0.7 and
// level 40 gives 0, so the bar starts afresh after a promotion; from level 100 it stays full. Zero
// steps would divide by zero, so the previous fill is kept instead.
float LibraryRoomPanel::LevelProgress(int level, int steps, float previous) {
    if (level >= 100) return 1;
    if (steps == 0) return previous;
    return static_cast<float>(level % 10) / static_cast<float>(steps);
}

// Redraws the stage texts, the level bar and the study-time dial from the record. The two flags
// only add the splash for the purchase just made; Refresh passes false for both, so a plain redraw
// plays none.
void LibraryRoomPanel::OnInitProgress(bool levelBought, bool timeBought) {
    const save::LibraryRoomSave* r = record();
    const LibraryRoomBasic_Property* b = basic();
    if (!r || !b) return;
    const LibraryRoomStage_Property* stage =
        LibraryRoomStage_DataBase::GetPropertyByIndex(core::SubSat(r->Stage, 1));
    auto setText = [this](const char* name, const std::string& value) {
        if (auto* t = Widget<engine::Text>(name)) t->SetText(value);
    };
    setText("ClassStageName_Text", stage ? LanguageMgr::GetTranstion(stage->StageNameID) : "");
    setText("ClassRoomLv_Text", fmt::format("LV {}", r->level));
    setText("NextStage_Text", LanguageMgr::GetTranstion(36, 2));
    setText("NextStageRate_Text",
            stage ? "+" + core::GlobeFunction::NumberExtension(stage->PromoteTuition) : "");
    if (engine::Transform* rate = Child("NextStageRate")) rate->gameObject().SetActive(r->level < 100);
    levelFill_ = LevelProgress(r->level, b->RequireUpgradeTimes, levelFill_);
    if (auto* fill = Widget<engine::Image>("LvProgramFill_img")) fill->fillAmount = levelFill_;
    ui::UIParticlEffMgr* particles = ui::UIParticlEffMgr::Instance();
    if (levelBought) {
        // The splash runs to the new level's place on the bar, at a tenth per level.
        const float f = r->level >= 100 ? 1.0f : static_cast<float>(r->level % 10) / 10.0f;
        // Maps the fill to a local x from -180 (empty) to 190 (full): level 35 gives 0.5 * 370 -
        // 180 = 5.
        const glm::vec3 at(f * 370 - 180, 0, 0);
        if (engine::Transform* anchor = Child("LvProgramPaticle_Obj")) anchor->SetLocalPosition(at);
        if (engine::GameObject* splash = Obj("ProgramFillSplash")) {
            splash->transform().SetLocalPosition(at);
            if (auto* hide = splash->GetComponent<ui::AutoHide>()) hide->OnShow();
        }
        if (particles)
            ui::UIParticlEffMgr::PlayLent(particles->SliderEff2, Child("LvProgramPaticle_Obj"), glm::vec3(0));
    }
    const int level = r->ServiceTimeLevel, maxLevel = r->ServiceTimeMaxLev;
    const bool atMax = level >= maxLevel;
    // A maximum of zero or less shows a full dial, which also keeps the division away from zero.
    if (auto* dial = Widget<engine::Image>("UpgradeImg_Img"))
        dial->fillAmount =
            atMax || maxLevel <= 0 ? 1.0f : static_cast<float>(level) / static_cast<float>(maxLevel);
    setText("DormUpgradeSeconds_Text",
            fmt::format("{0}{1}", r->nowServerTime, LanguageMgr::GetTranstion(1, 20)));
    setText("StudyTimeName_Text",
            fmt::format("{} LV {}/{}", LanguageMgr::GetTranstion(80, 2), level, maxLevel));
    // Icon i lights at (i + 1) quarters of the maximum: with maximum 10 and level 5, the marks 2.5
    // and 5 are met, so two icons are on. At the maximum all four light whatever the rounding. The
    // count in the study-time row uses the same test, so the two must change together.
    for (int i = 0; i < 4; ++i)
        if (engine::Transform* icon = Child(fmt::format("TimeIcon_{}", i + 1)))
            if (engine::Transform* on = icon->Find("On"))
                on->gameObject().SetActive(atMax ||
                                           static_cast<float>(maxLevel) * 0.25f * static_cast<float>(i + 1) <=
                                               static_cast<float>(level));
    if (timeBought && maxLevel > 0)
        ui::UIParticlEffMgr::PlayDialSplash(
            Obj("StudyTimeSplashImg"),
            glm::vec3(180, 180, -360.0f / static_cast<float>(maxLevel) * static_cast<float>(level) + 180),
            particles ? particles->SliderEff2 : nullptr);
}

void LibraryRoomPanel::OnShow(const ui::UIDataPtr& data) {
    // Without panel data of this type, buildIndex keeps its earlier value.
    if (auto* panelData = dynamic_cast<LibraryRoomPanelData*>(data.get())) buildIndex = panelData->buildIndex;
    HideRoomArrows();
    if (Title_Text) Title_Text->SetText(LanguageMgr::GetTranstion(80, 1));
    const save::LibraryRoomSave* r = record();
    // A descriptor is created only if none is pending. An existing one is left alone, so its
    // oldLevel and its chair count are not reset by showing the panel again.
    if (ui::EffectMgr* effects = ui::EffectMgr::Instance();
        effects && r && !effects->upgradeEff.contains(0)) {
        auto eff = std::make_shared<ui::UpgradeEff>();
        eff->oldLevel = eff->newLevel = r->level;
        eff->buildId = buildIndex;
        eff->effid = ui::Eff_Id::CamTo_Library;
        effects->upgradeEff[0] = eff;
    }
    Refresh();
}

// Builds the level, study-time and desk rows, then redraws the seat strip and the bars. A row
// holds texts and a cost taken now, plus two callbacks for later: priceNow works the price out
// again from the current record, and action carries out the purchase.
void LibraryRoomPanel::Refresh() {
    const save::LibraryRoomSave* r = record();
    const LibraryRoomBasic_Property* b = basic();
    if (!r || !b) return;
    const LibraryRoomStage_Property* stage =
        LibraryRoomStage_DataBase::GetPropertyByIndex(core::SubSat(r->Stage, 1));
    if (Recept_Text && stage) Recept_Text->SetText(LanguageMgr::GetTranstion(stage->StageDescID));
    if (stage && stage->TextureName) ShowIcon(Icon_Img, "library", *stage->TextureName);
    if (Info_Text)
        Info_Text->SetText(fmt::format("{} {}", LanguageMgr::GetTranstion(36, 1),
                                       core::GlobeFunction::NumberExtension(r->Income_new)));
    // The next stage's gain shows beside the level bar.
    if (PaymentValue_Text) PaymentValue_Text->SetText("");
    std::vector<RowInfo> rows;
    // The level, with a promotion at every level ending in 9.
    {
        RowInfo row;
        row.title = LanguageMgr::GetTranstion(80, 3);
        row.level = fmt::format("LV {}", r->level);
        row.time = "+" + core::GlobeFunction::NumberExtension(r->Income_new);
        // Levels ending in 9, 99 included, get the promotion wording on the button.
        row.buttonText = LanguageMgr::GetTranstion(1, r->level % 10 == 9 ? 7 : 3);
        row.cost = LibraryLevelPrice(r->level, r->Stage);
        row.maxed = r->level >= 100;
        row.starNeed = starsNeeded(*r);
        // Only a stage promotion is offered the top-up (level 99 is priced as one but bought as usual).
        row.offerTopUp = r->level % 10 == 9 && r->level != 99;
        row.priceNow = []() -> std::optional<BigInteger> {
            const save::LibraryRoomSave* now = record();
            // No price means the level cannot be bought: there is no record, level 100 is reached,
            // or the school has fewer stars than the promotion asks for.
            if (!now || now->level >= 100 || starsNeeded(*now) > PlayerDataMgr::GetSchoolStar(-1))
                return std::nullopt;
            return LibraryLevelPrice(now->level, now->Stage);
        };
        row.action = [this] {
            // The upgrade has to run first, because everything after it reads the new level from
            // the record.
            PlayerDataMgr::UnlockOrUpGradeLibraryProp(buildIndex, -1);
            const save::LibraryRoomSave* now = record();
            if (!now) return;
            if (ui::UpgradeEff* eff = descriptor()) eff->newLevel = now->level;
            // A new level divisible by 10 means a stage promotion has just happened, such as 29 to
            // 30, and this earns stars. Reaching 100 earns none here, in line with 99 asking for
            // none.
            if (now->level % 10 == 0 && now->level != 100)
                if (const LibraryRoomBasic_Property* row = basic())
                    PlayerDataMgr::SetSchoolStar(row->StageUpAddStart, -1);
            if (now->level >= 100) checkBuildRote();
            OnInitProgress(true, false);
        };
        rows.push_back(std::move(row));
    }
    // The study time.
    {
        RowInfo row;
        row.title = LanguageMgr::GetTranstion(80, 2);
        row.level = fmt::format("LV {}/{}", r->ServiceTimeLevel, r->ServiceTimeMaxLev);
        row.time = fmt::format("{}{}", r->nowServerTime, LanguageMgr::GetTranstion(1, 20));
        int marks = 0;
        for (int i = 0; i < 4; ++i)
            marks += r->ServiceTimeLevel >= r->ServiceTimeMaxLev ||
                     static_cast<float>(r->ServiceTimeMaxLev) * 0.25f * static_cast<float>(i + 1) <=
                         static_cast<float>(r->ServiceTimeLevel);
        row.count = fmt::format("{}/4", marks);
        row.buttonText = LanguageMgr::GetTranstion(1, 3);
        row.cost = LibraryTimePrice(r->ServiceTimeLevel, PlayerDataMgr::GetGameChaperId());
        row.maxed = r->ServiceTimeLevel >= r->ServiceTimeMaxLev;
        row.offerTopUp = false;
        row.priceNow = []() -> std::optional<BigInteger> {
            const save::LibraryRoomSave* now = record();
            if (!now || now->ServiceTimeLevel >= now->ServiceTimeMaxLev) return std::nullopt;
            return LibraryTimePrice(now->ServiceTimeLevel, PlayerDataMgr::GetGameChaperId());
        };
        row.action = [this] {
            PlayerDataMgr::UpGradeLibraryServerTime(buildIndex, -1);
            const save::LibraryRoomSave* now = record();
            const LibraryRoomBasic_Property* bb = basic();
            if (!now || !bb) return;
            const int icon = TimeMilestone(now->ServiceTimeLevel, now->ServiceTimeMaxLev);
            // Stars come only with a level that reaches a quarter mark, not with every study-time
            // purchase.
            if (icon >= 0) PlayerDataMgr::SetSchoolStar(bb->UpTimeAddStar, -1);
            if (icon == 3) checkBuildRote();
            OnInitProgress(false, true);
        };
        rows.push_back(std::move(row));
    }
    // The desks, two seats each.
    {
        const LibraryRoomSeat_Property* seats = LibraryRoomSeat_DataBase::GetPropertyByIndex(0);
        const int n = r->unlockSeatCount;
        RowInfo row;
        row.title = LanguageMgr::GetTranstion(38, 4);
        row.level = std::to_string(2 * n);
        row.count = seats ? fmt::format("{}/{}", n, seats->MaxSitCount) : "";
        row.buttonText = LanguageMgr::GetTranstion(1, 3);
        const std::optional<BigInteger> price = deskPrice(n);
        // Having no price is what marks the row as maxed, so a price list that ends before
        // MaxSitCount closes the row as well. The cost then falls back to 0.
        row.maxed = !price;
        row.cost = price.value_or(0);
        row.priceNow = [] {
            const save::LibraryRoomSave* now = record();
            return now ? deskPrice(now->unlockSeatCount) : std::nullopt;
        };
        row.action = [this] {
            if (ui::UpgradeEff* eff = descriptor()) {
                eff->isUpChair = true;
                // Adds up the desks bought while the same descriptor is pending, so several
                // purchases are carried by one entry.
                eff->UpChairCount += 1;
            }
            PlayerDataMgr::UpGradeLibrarySeatCount(buildIndex, -1);
            // Unlike the other two rows, stars are added here on every run of the action, with no
            // level or mark to reach.
            if (const LibraryRoomBasic_Property* bb = basic())
                PlayerDataMgr::SetSchoolStar(bb->UnlockSitAddStart, -1);
            const save::LibraryRoomSave* now = record();
            const LibraryRoomSeat_Property* s = LibraryRoomSeat_DataBase::GetPropertyByIndex(0);
            if (now && s && now->unlockSeatCount >= s->MaxSitCount) checkBuildRote();
        };
        rows.push_back(std::move(row));
    }
    SetRows(std::move(rows));
    OnSeatData(r->unlockSeatCount);
    OnInitProgress(false, false);
}

void LibraryRoomPanel::Close() {
    // The final level goes into the descriptor before PlayOrDropPendingEffects runs, so the
    // pending entry already holds it by then.
    if (ui::UpgradeEff* eff = descriptor())
        if (const save::LibraryRoomSave* r = record()) eff->newLevel = r->level;
    ui::MusicMgr::Play("return");
    PlayOrDropPendingEffects();
    ui::UIMgr::HideUI<LibraryRoomPanel>();
}

}  // namespace living
