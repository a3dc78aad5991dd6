// Accrual and collection of holy water.
#include "living/ReceiveHolyWaterUI.h"

#include <algorithm>
#include <cmath>

#include "core/GlobeFormat.h"
#include "core/TimeHelp.h"
#include "engine/input/Physics.h"
#include "engine/time/Time.h"
#include "living/FruitSkillMgr.h"
#include "save/PlayerDataMgr.h"
#include "tables/TableFamilies.h"
#include "ui/AddGoldAnimPanel.h"
#include "ui/EffectMgr.h"
#include "world/TagMgr.h"

namespace living {

using save::PlayerDataMgr;

// Shows a collectable marker once a minute has passed since the last collection, and pays holy
// water for the time elapsed. Update polls the saved collection time while isBeginDownTime is set,
// then shows the marker and clears the flag. A tap computes the amount, which also restarts the
// accrual, adds it to the save, hides the marker and sets the flag again. The tutorial pair shows
// the marker early and pays enough for the first fruit.
void ReceiveHolyWaterUI::Awake() {
    current_ = this;
    if (engine::Transform* btn = transform().Find("receiveWater_btn")) receiveWater_btn = &btn->gameObject();
    boxCollider = GetComponent<engine::BoxCollider>();
    gameObject().SetTag(world::TagMgr::GetTag(world::TagType::ReceiveHolyWaterUI));
    show(false);
    isBeginDownTime = true;
}

void ReceiveHolyWaterUI::OnDestroy() {
    // Clears the pointer only while it still names this object, so a marker that has since
    // registered itself in Awake is kept.
    if (current_.get() == this) current_ = nullptr;
}

void ReceiveHolyWaterUI::show(bool shown) {
    if (receiveWater_btn) receiveWater_btn->SetActive(shown);
    if (boxCollider) boxCollider->SetEnabled(shown);
}

void ReceiveHolyWaterUI::Update() {
    if (!isBeginDownTime) return;
    curTime += static_cast<float>(engine::Time::deltaTime());
    // The saved time is compared only about once per timeGap seconds, not every frame.
    if (curTime <= timeGap) return;
    curTime = 0;
    if (ComputeTime().ticks >= core::kTicksPerMinute) {
        show(true);
        isBeginDownTime = false;
    }
}

core::TimeSpan ReceiveHolyWaterUI::ComputeTime() {
    const core::TimeSpan d =
        core::Subtract(core::TimeHelp::GetNowTime(), PlayerDataMgr::GetLastFountainTime());
    return {d.ticks < 0 ? -d.ticks : d.ticks};
}

int ReceiveHolyWaterUI::Earnings(double minutes, int rate, int cap) {
    const double raw = std::trunc(minutes * rate);
    // With 2.5 minutes at rate 3, 7.5 is cut to 7, and a cap of 5 pays 5. A negative cap counts as
    // 0, which keeps the clamp's bounds in order.
    return static_cast<int>(std::clamp(raw, 0.0, static_cast<double>(std::max(cap, 0))));
}

int ReceiveHolyWaterUI::ComputeEarnings(core::TimeSpan elapsed) {
    // Outside the table the accessor logs the index and answers its first row.
    const Fountain_Property* row =
        Fountain_DataBase::GetPropertyByIndex(PlayerDataMgr::GetFountainLevel() - 1);
    const int rate = row ? FruitSkillMgr::Instance().GetHolyWaterRevenue(row->levID) : 0;
    // Resetting the saved time here does not change the amount, since the caller measured
    // `elapsed` beforehand.
    PlayerDataMgr::SetLastFountainTime();
    const double minutes = static_cast<double>(elapsed.ticks) / static_cast<double>(core::kTicksPerMinute);
    const int amount = Earnings(minutes, rate, row ? row->MaxCapaity : 0);
    ui::EffectMgr::PlayGoldUIEff(ui::UIEffType::Ui_Water, core::NumberExtension(amount));
    return amount;
}

void ReceiveHolyWaterUI::OnClickUI() {
    const int amount = ComputeEarnings(ComputeTime());
    PlayerDataMgr::SetHolyWater(amount);
    PlayerDataMgr::SetAchievemenyCount_ToEnum(save::EAchievemId::ID_FountainGetWater, amount);
    show(false);
    isBeginDownTime = true;
}

void ReceiveHolyWaterUI::Guide_ReceiveHolyWater() {
    // After a full minute nothing is forced, and Update shows the marker by itself.
    if (ComputeTime().ticks >= core::kTicksPerMinute) return;
    isBeginDownTime = false;
    show(true);
}

void ReceiveHolyWaterUI::Guide_OnClickUI() {
    int amount = ComputeEarnings(ComputeTime());
    const int have = PlayerDataMgr::GetHolyWater();
    if (const TechTreeFruit_Property* first = TechTreeFruit_DataBase::GetPropertyByIndex(0))
        if (amount + have < first->UnlockNeedWater) amount = first->UnlockNeedWater - have;
    PlayerDataMgr::SetHolyWater(std::max(amount, 1));
    PlayerDataMgr::SetAchievemenyCount_ToEnum(save::EAchievemId::ID_FountainGetWater, std::max(amount, 1));
    show(false);
    isBeginDownTime = true;
}

engine::Transform* ReceiveHolyWaterUI::GetTimeUIPos_Guide() const {
    return receiveWater_btn ? &receiveWater_btn->transform() : nullptr;
}

}  // namespace living
