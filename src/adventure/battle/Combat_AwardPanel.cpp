// The battle settlement and its payment through the access point.
#include "adventure/battle/Combat_AwardPanel.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "adventure/battle/BattleingPanel.h"
#include "adventure/maps/AdventureRules.h"
#include "core/GlobeFunction.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "platform/PlayAdMgr.h"
#include "save/PlayerDataMgr.h"
#include "tables/TableFamilies.h"
#include "ui/AddGoldAnimPanel.h"
#include "ui/CoveringPanel.h"
#include "ui/EffectMgr.h"
#include "ui/UIMgr.h"

namespace adventure {

using save::AwardType;
using save::PlayerDataMgr;

namespace {
// Settles a finished battle from its saved state: the opening method fills in the result, the
// progress and the reward items, and a button then pays the rewards and leads back to the level
// choice. The first-clear jewels worked out on opening are used again at payment, so the panel has
// to be opened before anything is paid. Paying once, paying double and leaving share one path that
// differs only in the multiplier, while a revive skips payment and resumes the battle.
void sendEvent(std::string_view event) {
    if (auto& send = PlayerDataMgr::Hooks().SendEvent) send(event, "", "");
}
void playSound(std::string_view name) {
    if (auto& play = PlayerDataMgr::Hooks().PlayMusicEff) play(name);
}
}  // namespace

// Fills the panel from the battle's record without changing any balance; payment waits for a
// button.
void Combat_AwardPanel::OnBegain(bool win, bool isFrist) {
    shown_ = true;
    gameObject().SetActive(true);
    save::AdventureSave* record = battle ? battle->Record() : nullptr;
    if (!record) return;
    save::CombatState& state = Battle(*record);
    isWin = win;
    // A revive is offered on a loss, and just while the record's isPlayAd is still unset. OnRevive
    // checks this flag again.
    reviveOffered = !win && !record->isPlayAd;
    if (winBg) winBg->SetActive(win);
    if (loseBg) loseBg->SetActive(!win);
    if (reviveHolder) reviveHolder->SetActive(reviveOffered);
    const std::int32_t total = battle->MonsterTotal();
    // The share of monsters counted so far, guarded against a battle with no monsters. For example
    // 1 of 3 gives 33.33, shown as (33%).
    const float p =
        total > 0 ? static_cast<float>(state.CurMonsterCount) / static_cast<float>(total) * 100.0f : 0.0f;
    progressString = fmt::format("({0}%)", static_cast<std::int32_t>(std::nearbyint(p)));
    if (progressText) progressText->SetText(progressString);
    const BattleLevelData_Property* level = battle->BattleLevelData_proper;
    fristMark = isFrist && level && level->FristDropJewel >= 1;
    fristJewel = fristMark ? level->FristDropJewel : 0;
    if (!state.awardDic_new.count(AwardType::weapon))
        state.awardDic_new[AwardType::weapon] = save::CombatAward{};
    for (int k = 0; k < 6; ++k) {
        // Indexing the map creates an empty award for a type that never dropped, so its count
        // reads as 0 and the item stays hidden.
        const save::CombatAward& award = state.awardDic_new[static_cast<AwardType>(k)];
        // The first clear's jewels are paid even when no monster dropped any, so they show on their own.
        itemShown[k] = award.count >= 1 || (k == 0 && fristJewel >= 1);
        itemTexts[k].clear();
        if (!itemShown[k]) continue;
        // An award with an id shows its level. A gem or weapon without an id has nothing to show
        // and is hidden again despite its count. Other types show their amount, the jewels
        // including the first-clear bonus: 30 dropped and 50 extra read as 80. The sum is made in
        // 64 bits so that it cannot overflow.
        if (award.id > 0)
            itemTexts[k] = fmt::format("Lv.{0}", award.level);
        else if (k == int(AwardType::gem) || k == int(AwardType::weapon))
            itemShown[k] = false;
        else
            itemTexts[k] =
                core::GlobeFunction::NumberExtension(std::int64_t{award.count} + (k == 0 ? fristJewel : 0));
    }
}

void Combat_AwardPanel::Hide() {
    shown_ = false;
    if (gameObject().activeSelf()) gameObject().SetActive(false);
}

// Pays every drop multiplied by prob: 1 for a plain receipt, 2 after the advert. Currencies are
// multiplied, while gems and weapons are added one by one.
void Combat_AwardPanel::ReceiveAward(std::int32_t prob) {
    save::AdventureSave* record = battle ? battle->Record() : nullptr;
    if (!record) return;
    save::CombatState& state = Battle(*record);
    auto count = [&](AwardType t) { return state.awardDic_new[t].count; };
    // The first-clear bonus is multiplied too: 30 dropped and 50 extra at prob 2 pay 160.
    const std::int32_t jewels = count(AwardType::Jewel) + fristJewel;
    if (jewels >= 1) {
        PlayerDataMgr::SetMagicStone(std::max(prob * jewels, 0));
        ui::EffectMgr::PlayGoldUIEff(ui::UIEffType::Ui_Jewel, std::to_string(prob * jewels));
    }
    if (count(AwardType::water) >= 1) PlayerDataMgr::SetHolyWater(prob * count(AwardType::water));
    if (count(AwardType::fruit) >= 1) PlayerDataMgr::SetMagicFruit(prob * count(AwardType::fruit));
    if (count(AwardType::exp) >= 1) {
        // The first team member is the captain and receives all the experience; an empty team
        // gives id 0.
        const std::int32_t captain = record->MateID.empty() ? 0 : record->MateID[0];
        const save::HaveWizardGuideSave* m = PlayerDataMgr::GetHaveWizardGuide(captain);
        // The level is read before the experience is added, because that call may raise it and the
        // experience bar needs the level it started from.
        const std::int32_t oldLevel = m ? m->level : 0;
        PlayerDataMgr::AddMagicianExp(captain, prob * count(AwardType::exp));
        if (m) battle->SetExpFill(*m, oldLevel, false);
    }
    save::CombatAward& gem = state.awardDic_new[AwardType::gem];
    if (gem.id >= 1) {
        for (std::int32_t i = 0; i < prob; ++i) PlayerDataMgr::AddGem(gem.id, gem.level);
        // The id is cleared once the gem is handed over, so another pass over the same state finds
        // no gem to pay. The weapon below is treated the same way.
        gem.id = gem.level = 0;
    }
    save::CombatAward& weapon = state.awardDic_new[AwardType::weapon];
    if (weapon.id >= 1) {
        for (std::int32_t i = 0; i < prob; ++i) PlayerDataMgr::AddWeapon(weapon.id, weapon.level);
        weapon.id = weapon.level = 0;
    }
    // Progress moves on only when the level just won is the furthest one reached. Winning level 3
    // again while standing at level 5 changes nothing.
    if (isWin && record->cureLevel == record->battleLevel()) record->_battleLevel = record->battleLevel() + 1;
    engine::log::Info("冒险结算: 地图{0} 关卡{1} {2} 倍数{3} 钻石{4}", record->chapterID, record->cureLevel,
                      isWin ? "胜利" : "失败", prob, prob * jewels);
}

void Combat_AwardPanel::payAndLeave(std::int32_t prob) {
    ui::UIMgr::ShowPanel<ui::CoveringPanel>();
    ReceiveAward(prob);
    Hide();
    BattleingPanel* view = battle;
    // The same step serves both ways out: delayed while the view is active, at once when it is
    // not. It takes down the covering panel that was put up before the payment, so both ways must
    // run it.
    auto leave = [view] {
        ui::UIMgr::HideUI<ui::CoveringPanel>();
        if (view) view->ChangeToChoosePanel();
    };
    // The view leaves the battle half a second later; the record is cleared then, so nothing is paid twice.
    if (battle && battle->gameObject().activeInHierarchy())
        battle->Invoke("LeaveAfterAward", 0.5, leave);
    else
        leave();
}

void Combat_AwardPanel::OnDouble() {
    playSound("click");
    platform::PlayAdMgr::Instance()->PlayAd(
        [this] {
            // The double payment sits in the advert's callback, so pressing the button alone pays
            // nothing.
            payAndLeave(2);
            sendEvent("ad_adventureDouble_1");
        },
        nullptr, platform::E_AdsNameEnum::ads_adventureDouble);
}

void Combat_AwardPanel::OnReceive() {
    playSound("click");
    payAndLeave(1);
}

void Combat_AwardPanel::OnClose() {
    playSound("return");
    OnReceive();
    // Clearing the flag lets a later loss offer the revive again.
    if (save::AdventureSave* record = battle ? battle->Record() : nullptr) record->isPlayAd = false;
}

void Combat_AwardPanel::OnRevive() {
    playSound("click");
    // A press is ignored when this settlement offered no revive, as after a win.
    if (!reviveOffered) return;
    platform::PlayAdMgr::Instance()->PlayAd(
        [this] {
            if (battle) battle->PlayAdOverContiue();
            sendEvent("ad_adventureRevive_1");
        },
        nullptr, platform::E_AdsNameEnum::ads_adventureRevive);
}

void Combat_AwardPanel::OnExit() {
    playSound("click");
    if (save::AdventureSave* record = battle ? battle->Record() : nullptr) record->isPlayAd = false;
    payAndLeave(1);
}

}  // namespace adventure
