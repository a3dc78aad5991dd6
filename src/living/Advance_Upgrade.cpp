// The promotion panel's upgrade rows: what each shows, what it costs, and the purchases.
#include "living/Advance_Upgrade.h"

#include <fmt/format.h>

#include "core/GlobeFunction.h"
#include "core/UpgradeChecks.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "living/FruitSkillMgr.h"
#include "living/PromoteMgr.h"
#include "save/PlayerDataHooks.h"
#include "save/PlayerDataMgr.h"
#include "services/TopUp.h"
#include "tables/LanguageMgr.h"
#include "tables/TableFamilies.h"
#include "ui/ChildLookup.h"
#include "ui/EffectMgr.h"
#include "ui/MusicMgr.h"
#include "ui/UpgradeEff.h"

namespace living {

using save::PlayerDataMgr;

namespace {

// Read from the save at each call, so a refresh follows a change of chapter.
int chapterNow() {
    return PlayerDataMgr::GetGameChaperId();
}

// Station ids start at 1 and table positions at 0, so station 1 reads position 0. Callers test for
// null, as an id may have no row.
const AdcancerUpMsg_PropertyBase* upRow(int id) {
    return AdcancerUpMsg_DataBase::GetPropertyByIndex(id - 1, -1);
}

// Skips objects already in the wanted state; this matters here because the rows are refreshed
// every second.
void show(engine::GameObject* o, bool on) {
    if (o && o->activeSelf() != on) o->SetActive(on);
}

}  // namespace

// ---- one row

void Advance_UpgradeItem::Awake() {
    // The lookups are by path from the row, which is why the two price texts, both called
    // upGold_Text, can be told apart by their parent button.
    engine::Transform& root = transform();
    resultCount_Text = ui::ChildAt<engine::Text>(root, "resultCount_Text");
    result_btn = ui::ChildAt<engine::Button>(root, "result_btn");
    Updrage_btn = ui::ChildAt<engine::Button>(root, "Updrage_btn");
    Gray_btn = ui::ChildObjectAt(root, "Gray_btn");
    Tick_btn = ui::ChildObjectAt(root, "Tick_btn");
    upGold_Text = {ui::ChildAt<engine::Text>(root, "Updrage_btn/upGold_Text"),
                   ui::ChildAt<engine::Text>(root, "Gray_btn/upGold_Text")};
    Glod_obj = ui::ChildObjectAt(root, "Glod_obj");
    Chip_obj = ui::ChildObjectAt(root, "Chip_obj");
    if (engine::GameObject* full = ui::ChildObjectAt(root, "MakeFull_Btn")) {
        makeFull = services::TopUpOn(full, true);
    }
    // Kept because the refresh hands it to the top-up together with the upgrade button.
    label = LanguageMgr::GetTranstion(1, 3);
}

// At most one of the three states shows: upgrade when the level is below the maximum and the gold
// suffices, grey when only the gold is short, tick at the maximum. At level 4 of 5 with a price of
// 100, a balance of 100 gives the upgrade button and 99 the grey one; at level 5 the tick shows
// whatever the price.
void Advance_UpgradeItem::BtnRenderOrHide(int curLevel, int maxLevel, const save::BigInteger& nextUpGold,
                                          const std::string& resultCount) {
    const bool open = curLevel < maxLevel;
    const bool affordable = nextUpGold <= PlayerDataMgr::GetGold(-1);
    show(Updrage_btn ? &Updrage_btn->gameObject() : nullptr, open && affordable);
    show(Gray_btn, open && !affordable);
    show(Tick_btn, !open);
    // A price of zero is shown as a word from the language table instead of a number. The text
    // goes on both buttons, so it is right whichever of them is visible.
    const std::string cost =
        nextUpGold == 0 ? LanguageMgr::GetTranstion(1, 27) : core::GlobeFunction::NumberExtension(nextUpGold);
    for (engine::Text* t : upGold_Text)
        if (t) t->SetText(cost);
    if (resultCount_Text) resultCount_Text->SetText(resultCount);
    const int chapter = chapterNow();
    // The two icons split the chapters between them, so exactly one is wanted: the first up to
    // chapter 2, the second from chapter 3.
    show(Glod_obj, chapter <= 2);
    show(Chip_obj, chapter >= 3);
    if (result_btn) result_btn->interactable = AppConst_Data::DataArray.promoteAwardType != 1;
    // Comes last and also gets whether the row is still open, so the top-up can follow the state
    // just set.
    services::RefreshTopUp(makeFull, Updrage_btn, label, nextUpGold, open);
}

// ---- the three rows

Advance_Upgrade::Advance_Upgrade() : upgradeEff_(std::make_shared<ui::UpgradeEff>()) {}

void Advance_Upgrade::Awake() {
    engine::Transform& root = transform();
    // The order must match the Row enum, because the position in this array becomes both the index
    // into ad_Up_Items and the row that a button buys.
    static constexpr const char* kRows[3] = {"Fee_Item", "Time_Item", "People_Item"};
    for (std::size_t r = 0; r < 3; ++r)
        if (engine::Transform* t = root.FindDeep(kRows[r]))
            ad_Up_Items[r] = t->gameObject().GetComponent<Advance_UpgradeItem>();
    RedLindImg = ui::ChildObjectAt(root, "ShuZhi_obj/RedLindImg");
    ShuZhiObj = ui::ChildObjectAt(root, "ShuZhi_obj");
    UsePro_text = ui::ChildAt<engine::Text>(root, "ShuZhi_obj/UsePro_text");
    // The three buttons buy their rows; the tutorial's hook calls the time upgrade itself. The rows wake
    // after this panel, so their buttons are found here rather than through the rows' own fields.
    if (bound_) return;
    // Guards the listeners: binding them twice would make one tap buy two levels.
    bound_ = true;
    for (std::size_t r = 0; r < 3; ++r)
        if (engine::Transform* t = root.FindDeep(kRows[r]))
            if (auto* button = ui::ChildAt<engine::Button>(*t, "Updrage_btn"))
                button->onClick.AddListener([this, r] { buy(static_cast<Row>(r)); });
}

// Keeps a pointer to the record, so the record must stay in place for as long as the panel
// refreshes or buys. Everything else here works from that pointer, which is why it is set first.
void Advance_Upgrade::OnStart(save::PromoteSave& record) {
    save = &record;
    curTime = 0;
    // Levels above the table's maximum are cut back in the record itself, not just on screen. With
    // a maximum of 10, a stored 12 becomes 10 and the row then shows its tick.
    if (const AdcancerUpMsg_PropertyBase* up = upRow(record.id)) {
        if (record.Fee_lv > up->MaxFeeLv) {
            record.Fee_lv = up->MaxFeeLv;
            engine::log::Info("Fee超出最大等级");
        }
        if (record.Service_lv > up->MaxTimeLv) {
            record.Service_lv = up->MaxTimeLv;
            engine::log::Info("Service超出最大等级");
        }
        if (record.Recruit_lv > up->ClerkMaxLv) {
            record.Recruit_lv = up->ClerkMaxLv;
            engine::log::Info("Recruit超出最大等级");
        }
    }
    // The line with students in use belongs to primary stations only.
    show(ShuZhiObj, record.Level == save::AdvanceLevel::AL_Primary);
    refreshUse();  // not a second late on opening
    BtnRenderOrHide();
    // The close decides by this descriptor alone; it is the manager's too unless another one is pending.
    ui::UpgradeEff& eff = *upgradeEff_;
    eff.Init();
    // Old and new start equal, meaning no places bought yet. Each purchase of places raises only
    // the new one, so a difference between them at closing marks a change.
    eff.oldLevel = eff.newLevel = record.Recruit_Count;
    eff.roomId = eff.buildId = record.id;
    eff.effid = ui::Eff_Id::Eff_Promote;
    if (ui::EffectMgr* effects = ui::EffectMgr::Instance()) {
        // Slot 0 is taken only when it is missing or empty, so a descriptor that is still pending
        // there is not replaced. The pointer is shared, so later changes to newLevel are seen by
        // the manager too.
        auto found = effects->upgradeEff.find(0);
        if (found == effects->upgradeEff.end() || !found->second) effects->upgradeEff[0] = upgradeEff_;
    }
}

void Advance_Upgrade::BtnRenderOrHide() {
    // Update can run before OnStart has supplied a record; there is nothing to draw until then.
    if (!save) return;
    const save::PromoteSave& s = *save;
    const AdcancerUpMsg_PropertyBase* up = upRow(s.id);
    if (!up) return;
    FruitSkillMgr& bonus = FruitSkillMgr::Instance();
    // The reward figure comes from GetPromoteFree when the award type is 1 or the chapter is above
    // 2, and otherwise from GetPromoteExp with its fraction dropped.
    const bool chips = AppConst_Data::DataArray.promoteAwardType == 1 || chapterNow() > 2;
    const std::string reward =
        "+" +
        (chips ? core::GlobeFunction::NumberExtension(bonus.GetPromoteFree(s.id))
               : core::GlobeFunction::NumberExtension(static_cast<std::int64_t>(bonus.GetPromoteExp(s.id))));
    // A row that Awake did not find stays null and is skipped, and the others still refresh. The
    // level, maximum and price of each call must belong to the same upgrade.
    if (Advance_UpgradeItem* fee = ad_Up_Items[kFee])
        fee->BtnRenderOrHide(s.Fee_lv, up->MaxFeeLv, s.FeeUp_Gold_new, reward);
    if (Advance_UpgradeItem* time = ad_Up_Items[kTime])
        time->BtnRenderOrHide(s.Service_lv, up->MaxTimeLv, s.ServiceUp_Gold_new,
                              fmt::format("{:.1f}", bonus.GetPromoteTime(s.id)));
    if (Advance_UpgradeItem* people = ad_Up_Items[kPeople])
        people->BtnRenderOrHide(
            s.Recruit_lv, up->ClerkMaxLv, s.RecruitUp_Gold_new,
            core::GlobeFunction::NumberExtension(static_cast<std::int64_t>(s.Recruit_Count)));
}

void Advance_Upgrade::Update() {
    // Adds up frame times and refreshes once the sum passes one second. The excess is dropped:
    // frames of 0.3 s refresh at the fourth, at 1.2, and counting restarts from 0. The regular
    // refresh is what turns a grey button active when gold comes in while the panel is open.
    curTime += static_cast<float>(engine::Time::deltaTime());
    if (curTime <= 1) return;
    curTime = 0;
    refreshUse();
    BtnRenderOrHide();
}

void Advance_Upgrade::refreshUse() {
    if (!save) return;
    PromoteMgr* stations = PromoteMgr::Instance();
    // Without a station manager the use counts as 0, so the text still appears.
    const int used = stations ? stations->GetPromtoteUsePeopleNum(save->id) : 0;
    if (UsePro_text) UsePro_text->SetText(fmt::format("{}/{}", used, save->Recruit_Count));
    // A full station is not marked: 5 of 5 leaves the mark off, 6 of 5 turns it on.
    show(RedLindImg, used > save->Recruit_Count);
}

// The one path for all purchases, used by the buttons and by the three public methods. False means
// that nothing was bought and no gold was taken.
bool Advance_Upgrade::buy(Row row) {
    if (!save) return false;
    save::PromoteSave& s = *save;
    const AdcancerUpMsg_PropertyBase* up = upRow(s.id);
    if (!up) return false;
    // The buttons show the state of the last refresh: read the level and the price again now.
    const int lv = row == kFee ? s.Fee_lv : row == kTime ? s.Service_lv : s.Recruit_lv;
    const int max = row == kFee ? up->MaxFeeLv : row == kTime ? up->MaxTimeLv : up->ClerkMaxLv;
    // A copy and not a reference, so the amount charged stays the one that was checked even if the
    // record's price changes during the upgrade.
    const save::BigInteger cost = row == kFee    ? s.FeeUp_Gold_new
                                  : row == kTime ? s.ServiceUp_Gold_new
                                                 : s.RecruitUp_Gold_new;
    // Gold equal to the price is enough. On refusal the rows are redrawn, since the tap shows that
    // the buttons were out of date.
    if (lv >= max || cost > PlayerDataMgr::GetGold(-1)) {
        BtnRenderOrHide();
        return false;
    }
    ui::MusicMgr::Play("upgradebtn");
    // The price goes in negated, as a change to the balance.
    PlayerDataMgr::SetGold(-cost, -1);
    switch (row) {
        case kFee:
            PlayerDataMgr::UpAdFeeSave(s.id, s.Fee_lv + 1);
            break;
        case kTime:
            PlayerDataMgr::UpAdTimeSave(s.id, s.Service_lv + 1);
            break;
        case kPeople:
            PlayerDataMgr::UpAdPeopleNumSave(s.id, s.Recruit_lv + 1);
            // Only places touch the descriptor: reward and time have nothing to show on the campus
            // at closing.
            upgradeEff_->newLevel += 1;
            break;
    }
    // Redraws at once instead of waiting for the next timed refresh. The build check must follow
    // the level change, as it looks for a row that has reached its maximum.
    BtnRenderOrHide();
    CheckBuild();
    return true;
}

bool Advance_Upgrade::upgradeFee() {
    return buy(kFee);
}
bool Advance_Upgrade::upgradeTime() {
    return buy(kTime);
}
bool Advance_Upgrade::upPeopleNum() {
    return buy(kPeople);
}

void Advance_Upgrade::CheckBuild() {
    if (!save) return;
    const AdcancerUpMsg_PropertyBase* up = upRow(save->id);
    if (!up) return;
    const save::PromoteSave& s = *save;
    // One row at its maximum is enough. A later purchase in another row therefore passes this test
    // again, and the hook runs each time the room check also agrees.
    const bool anyMax =
        s.Fee_lv >= up->MaxFeeLv || s.Service_lv >= up->MaxTimeLv || s.Recruit_lv >= up->ClerkMaxLv;
    if (!anyMax || !core::CheckPromoteRoom()) return;
    if (const auto& hook = PlayerDataMgr::Hooks().CheckBuildRote) hook();
}

// The tutorial follows the time upgrade, so this is that row's price; it is 0 before a station has
// been opened.
save::BigInteger Advance_Upgrade::Guide_NeedUpGold() const {
    return save ? save->ServiceUp_Gold_new : save::BigInteger(0);
}

}  // namespace living
