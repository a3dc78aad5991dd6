// The tower's result popup.
#include "adventure/tower/ChanegeResult.h"

#include <fmt/format.h>

#include "adventure/tower/TowerCommon.h"
#include "core/GlobeFunction.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "save/PlayerDataMgr.h"
#include "tables/LanguageMgr.h"
#include "tables/TableFamilies.h"
#include "ui/AddGoldAnimPanel.h"
#include "ui/EffectMgr.h"
#include "ui/MusicMgr.h"
#include "ui/SkeletonHelp.h"

namespace adventure {
namespace {

using tower::at;
using tower::setText;

using save::PlayerDataMgr;

// Pays a tower win and plays the popup that reports it. PayWin and the popup are separate steps:
// the caller pays first, then ShowChallengeResult stores the outcome and starts play, which runs
// the fight, the win or defeat and the reward text before it enables the close button. Close then
// plays the gold or jewel effect and reports a won floor. Payment, text and effect each ask kindOf
// again, so they agree as long as floor, sweep flag and gem unlock stay the same.
enum class Kind { Weapon, Gem, Jewels, Gold };

// What a win shows and pays: a weapon, a gem while gems are open, jewels when the floor gives jewels, else
// gold. A sweep always pays gold.
Kind kindOf(const RankTower_PropertyBase* floor, bool sweep) {
    // A missing floor counts as gold, so code that gets Weapon or Gem back may read the floor
    // without a null test. The order matters: a floor with both a weapon and diamonds gives only
    // the weapon.
    if (sweep || !floor) return Kind::Gold;
    if (at(floor->RewardWeapon, 0) != 0) return Kind::Weapon;
    if (at(floor->RewardGemIDAndLev, 0) != 0 && PlayerDataMgr::GetUnlockGemCon()) return Kind::Gem;
    return floor->RewardDiamonds != 0 ? Kind::Jewels : Kind::Gold;
}

// Shows one of the result skeletons and plays its clip once, dressed as the school head: the avatar row at
// (avatar id - 1) names the skin.
void playResult(engine::GameObject* obj, const std::string& animation, bool lose) {
    ui::SetActive(obj, true);
    auto* help = obj ? obj->GetComponent<ui::SkeletonHelp_UIAnim>() : nullptr;
    engine::SkeletonGraphic* skeleton = help ? help->Init() : nullptr;
    if (!skeleton || !skeleton->valid()) return;
    // Avatar 1 gives row 0. An id of 0 gives -1, which wraps to the largest size_t, fails the
    // range test below and leaves the skin unchanged.
    const std::size_t row = static_cast<std::size_t>(PlayerDataMgr::GetPlayerAvatarID() - 1);
    if (row < ChooseAvatar_Data::DataArray.size()) {
        const auto& avatar = ChooseAvatar_Data::DataArray[row];
        skeleton->SetSkin((lose ? avatar.loseName : avatar.winName).value_or(""));
    }
    skeleton->SetAnimation(0, animation, false);
}

}  // namespace

void ChanegeResult::Awake() {
    // Names are searched at any depth below the popup, and a name that is not found leaves its
    // reference null, which the later code checks for.
    auto find = [this](std::string_view name) -> engine::GameObject* {
        engine::Transform* t = transform().FindDeep(name);
        return t ? &t->gameObject() : nullptr;
    };
    auto text = [&](std::string_view name) {
        engine::GameObject* o = find(name);
        return o ? o->GetComponent<engine::Text>() : nullptr;
    };
    resultDesc = text("resultDesc");
    RewardCount = text("RewardCount");
    PlayerName = text("PlayerName");
    if (engine::GameObject* o = find("closeBtn")) closeBtn = o->GetComponent<engine::Button>();
    winRewardContent = find("winRewardContent");
    attackAnim = find("attackAnim");
    winAnim = find("winAnim");
    loseAnim = find("loseAnim");
    if (closeBtn) closeBtn->onClick.AddListener([this] { Close(); });
}

// Weapon and gem come from the floor's two-entry arrays and ignore the amount; jewels and gold use
// the amount and pay nothing when it is zero or less.
void ChanegeResult::PayWin(const RankTower_PropertyBase* floor, const save::BigInteger& amount, bool sweep) {
    switch (kindOf(floor, sweep)) {
        case Kind::Weapon:
            PlayerDataMgr::AddWeapon(at(floor->RewardWeapon, 0), at(floor->RewardWeapon, 1));
            break;
        case Kind::Gem:
            PlayerDataMgr::AddGem(at(floor->RewardGemIDAndLev, 0), at(floor->RewardGemIDAndLev, 1));
            break;
        case Kind::Jewels:
            // The jewel call gets a 32-bit number, so the amount is capped before conversion:
            // 3000000000 becomes 2147483647. Gold is passed on as the big integer.
            if (amount > 0)
                PlayerDataMgr::SetMagicStone(
                    std::min<save::BigInteger>(amount, INT32_MAX).convert_to<std::int32_t>());
            break;
        case Kind::Gold:
            if (amount > 0) PlayerDataMgr::SetGold(amount, -1);
            break;
    }
}

// Shows a result without paying it. The object is activated before the coroutine starts, and
// texts, reward and both end animations are cleared so that nothing of an earlier result shows
// during the fight.
void ChanegeResult::ShowChallengeResult(bool success, const RankTower_PropertyBase* floor,
                                        const save::BigInteger& amount, bool isPassAagin) {
    gameObject().SetActive(true);
    isSuccess = success;
    isPassAgain = isPassAagin;
    rankTower_proper = floor;
    rewardCount = amount;
    isCoin = kindOf(floor, isPassAagin) == Kind::Gold;
    // Stays off until play reaches its end, so the button cannot close the popup halfway through
    // the animations.
    if (closeBtn) closeBtn->interactable = false;
    setText(PlayerName, "");
    setText(resultDesc, "");
    ui::SetActive(winRewardContent, false);
    ui::SetActive(winAnim, false);
    ui::SetActive(loseAnim, false);
    playResult(attackAnim, "battlefog", false);
    ui::MusicMgr::Play("combat");
    StartCoroutine(play());
}

// A win takes 2.2 + 1.5 = 3.7 seconds until the popup can be closed, a defeat 2.2 + 0.9 = 3.1. The
// texts for a sweep differ from those for a try.
engine::Routine ChanegeResult::play() {
    co_await engine::WaitForSeconds(kFightTime);
    engine::log::Info("攻击动画播放完成！");
    ui::SetActive(attackAnim, false);
    if (isSuccess) {
        engine::log::Info("胜利动画！");
        setText(resultDesc, LanguageMgr::GetTranstion(85, isPassAgain ? 37 : 27));
        playResult(winAnim, "battle_win", false);
        ui::MusicMgr::Play("combatwin");
        co_await engine::WaitForSeconds(kWinTime);
        engine::log::Info("胜利动画播放完成！");
        setText(PlayerName, save::PlayerDataMgr::GetSchoolName());
        const Kind kind = kindOf(rankTower_proper, isPassAgain);
        // Weapon and gem show the second entry of their array as the level, the same entry PayWin
        // hands over; jewels and gold show the stored amount.
        if (kind == Kind::Weapon)
            setText(RewardCount, fmt::format("lv.{0}", at(rankTower_proper->RewardWeapon, 1)));
        else if (kind == Kind::Gem)
            setText(RewardCount, fmt::format("lv.{0}", at(rankTower_proper->RewardGemIDAndLev, 1)));
        else
            setText(RewardCount, (kind == Kind::Gold ? "<icon=coin> " : "<icon=gem> ") +
                                     core::GlobeFunction::NumberExtension(rewardCount));
        ui::SetActive(winRewardContent, true);
    } else {
        engine::log::Info("失败动画！");
        setText(resultDesc, LanguageMgr::GetTranstion(85, isPassAgain ? 38 : 28));
        playResult(loseAnim, "battle_lose", true);
        ui::MusicMgr::Play("combatlose");
        co_await engine::WaitForSeconds(kLoseTime);
        setText(PlayerName, save::PlayerDataMgr::GetSchoolName());
        engine::log::Info("失败动画播放完成！");
    }
    if (closeBtn) closeBtn->interactable = true;
}

// Only a win goes past the first test. Weapons and gems have no effect here, and neither has an
// amount of zero.
void ChanegeResult::Close() {
    gameObject().SetActive(false);
    if (!isSuccess) return;
    engine::log::Info("战斗胜利回调");
    const Kind kind = kindOf(rankTower_proper, isPassAgain);
    if (kind == Kind::Gold && rewardCount > 0)
        ui::EffectMgr::PlayGoldUIEff(ui::UIEffType::Ui_Gold,
                                     core::GlobeFunction::NumberExtension(rewardCount));
    else if (kind == Kind::Jewels && rewardCount > 0)
        ui::EffectMgr::PlayGoldUIEff(ui::UIEffType::Ui_Jewel,
                                     core::GlobeFunction::NumberExtension(rewardCount));
    // Cleared before the callback, so a second Close, even one made from inside it, repeats
    // neither the effect nor the callback. A sweep never calls onFloorWon, as it wins no new
    // floor.
    isSuccess = false;
    if (!isPassAgain && onFloorWon) onFloorWon();
}

}  // namespace adventure
