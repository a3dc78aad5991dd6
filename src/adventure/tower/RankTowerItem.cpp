// One floor of the tower.
#include "adventure/tower/RankTowerItem.h"

#include <fmt/format.h>

#include "adventure/tower/ChanegeResult.h"
#include "adventure/tower/RankTowerPanel.h"
#include "adventure/tower/RobotMgr.h"
#include "adventure/tower/TowerCommon.h"
#include "adventure/tower/TowerUpTimeDown.h"
#include "core/GlobeFunction.h"
#include "core/Random.h"
#include "core/Saturating.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "save/PlayerDataMgr.h"
#include "tables/LanguageMgr.h"
#include "tables/TableFamilies.h"

namespace adventure {
namespace {

using tower::at;

using save::PlayerDataMgr;

// Runs one floor row of the tower, from drawing to fighting or sweeping. InitContent picks the
// floor's table row and draws it as locked, open or passed, and on the way stores the pass flags
// and the reward amount. Challenge and Sweep later use these stored values without recomputing
// them, so InitContent must have run first and a change in strength counts only after a redraw.
// Both spend a climb, pay through ChanegeResult::PayWin and then show the popup, but only a won
// challenge moves the tower on.
std::int32_t current(RankTowerItemNeedType t) {
    switch (t) {
        case RankTowerItemNeedType::E_NeedAttack:
            return PlayerDataMgr::GetAllMagicianAttackMagic();
        case RankTowerItemNeedType::E_NeedDefense:
            return PlayerDataMgr::GetAllMagicianDefenseMagic();
        case RankTowerItemNeedType::E_NeedBless:
            return PlayerDataMgr::GetAllMagicianBlessingMagic();
        case RankTowerItemNeedType::E_NeedCure:
            return PlayerDataMgr::GetAllMagicianLifeMagic();
        default:
            return PlayerDataMgr::GetAllMagicianConbatPower();
    }
}

// Indexed by the need type, so the order must stay combat, attack, defense, bless, cure, the same
// as in needArr.
constexpr const char* kNeedIcons[] = {"<icon=swords>", "<icon=fire>", "<icon=shield>", "<icon=sparkles>",
                                      "<icon=heart>"};

std::string needText(RankTowerItemNeedType t, std::int32_t need, std::int32_t cur) {
    // Red follows the plain comparison and knows nothing of floatValue, so a need can be red and
    // still pass, or be uncoloured and fail.
    const std::string value = cur < need ? fmt::format("<color=red>{0}</color>", cur) : std::to_string(cur);
    return fmt::format("{0} {1} / {2}", kNeedIcons[int(t)], value, need);
}

engine::GameObject* find(engine::Transform& root, std::string_view name) {
    engine::Transform* t = root.FindDeep(name);
    return t ? &t->gameObject() : nullptr;
}

}  // namespace

// Picks the first and the last non-zero need. {500, 0, 80, 0, 0} gives indexes 0 and 2; {500, 0,
// 0, 0, 0} gives 0 twice; all zeros also give 0 twice, with a need of 0. A non-zero entry between
// the two is not reported.
std::pair<RankTowerItemNeedType, RankTowerItemNeedType> NeedTypes(const std::array<std::int32_t, 5>& needs) {
    int first = -1, last = -1;
    for (int i = 0; i < 5; ++i)
        if (needs[std::size_t(i)] != 0) {
            if (first < 0) first = i;
            last = i;
        }
    if (first < 0) first = last = 0;
    return {RankTowerItemNeedType(first), RankTowerItemNeedType(last)};
}

// A positive floatValue eases the need and a negative one raises it. With a need of 100 and a
// value of 0.1, a strength of 95 counts as 104.5 and passes; with -0.1, a strength of 105 counts
// as 94.5 and fails.
bool PassesNeed1(std::int32_t need, std::int32_t cur, float floatValue) {
    return (1.0f + floatValue) * float(cur) >= float(need);
}

void RankTowerItem::Awake() {
    auto text = [this](std::string_view name) {
        engine::GameObject* o = find(transform(), name);
        return o ? o->GetComponent<engine::Text>() : nullptr;
    };
    auto button = [this](std::string_view name) {
        engine::GameObject* o = find(transform(), name);
        return o ? o->GetComponent<engine::Button>() : nullptr;
    };
    title = text("Title_Text");
    need1 = text("Need1_Text");
    need2 = text("Need2_Text");
    reward = text("Reward_Text");
    playerCountTxt = text("PlayerCount_Text");
    // The slots are numbered from 0 without gaps, as the search stops at the first missing number.
    // A slot without an image is stored as null, which is why later loops test each entry.
    for (int k = 0;; ++k) {
        engine::GameObject* slot = find(transform(), fmt::format("PlayerIcon_{0}", k));
        if (!slot) break;
        playerIconList.push_back(slot->GetComponent<engine::Image>());
    }
    passText = text("Pass_Text");
    challengeBtn = button("Challenge_Btn");
    sweepBtn = button("Sweep_Btn");
    lockObj = find(transform(), "Lock_Obj");
    passObj = find(transform(), "Pass_Obj");
    warnObj = find(transform(), "Warn_Obj");
    needsObj = find(transform(), "Needs_Obj");
    need2Obj = need2 ? &need2->gameObject() : nullptr;
    if (challengeBtn) challengeBtn->onClick.AddListener([this] { Challenge(); });
    if (sweepBtn) sweepBtn->onClick.AddListener([this] { Sweep(); });
}

void RankTowerItem::InitContent(RankTowerItemInfo i) {
    info = i;
    if (title) title->SetText(LanguageMgr::GetTranstion(85, 6, i.Floor));
    row = RankTower_DataBase::GetPropertyByID(i.Floor);
    // Beyond the last floor of the table nothing can be climbed: the row is drawn locked.
    if (!row) {
        info.ItemStatues = RankTowerItemProgress::E_Lock;
        showLocked(true);
        ui::SetActive(passObj, false);
        if (need1) need1->SetText("");
        ui::SetActive(need2Obj, false);
        if (reward) reward->SetText("");
        return;
    }
    // The position in this array is the need type that NeedTypes returns and setContent uses as an
    // index, so the order is fixed.
    needArr = {row->NeedCombat, row->NeedAttack, row->NeedDefense, row->NeedBless, row->NeedCure};
    std::tie(NeedType1, NeedType2) = NeedTypes(needArr);
    int nonZero = 0;
    for (std::int32_t n : needArr) nonZero += n != 0 ? 1 : 0;
    // With a single need both types are the same, and a second line would only repeat the first.
    ui::SetActive(need2Obj, nonZero >= 2);
    // Hidden for every state first; only setContent brings them back, through SetPlayerIconList,
    // so a passed floor shows no players.
    for (engine::Image* slot : playerIconList) ui::SetActive(slot ? &slot->gameObject() : nullptr, false);
    ui::SetActive(playerCountTxt ? &playerCountTxt->gameObject() : nullptr, false);
    if (info.ItemStatues == RankTowerItemProgress::E_Complete)
        setPass();
    else if (info.ItemStatues != RankTowerItemProgress::E_CanPassAgain)
        setContent();
}

// Counts the robots standing on this floor plus the people in the ranking table, whose index
// starts at 0: floor 7 reads index 6. Floors beyond that table count robots only.
void RankTowerItem::SetPlayerIconList() {
    std::int32_t n = 0;
    if (const auto* robots = RobotMgr::Robots())
        for (const auto& r : *robots) n += r.floos() == info.Floor ? 1 : 0;
    if (info.Floor <= PlayerRanking_DataBase::GetArrayLenth())
        if (const auto* p = PlayerRanking_DataBase::GetPropertyByIndex(core::SubSat(info.Floor, 1)))
            n += p->people;
    if (isFirst) {
        // Faces of the school heads who may stand this high; a floor keeps its faces while the panel lives.
        // They come from a generator of the row's own, so drawing a row never moves the game's random stream.
        std::vector<const std::string*> candidates;
        for (const auto& a : ChooseAvatar_DataBase::GetArray())
            if (a.Minfloor <= info.Floor && a.IconName) candidates.push_back(&*a.IconName);
        // Seeded with the floor number, so the same floor with the same candidates draws the same
        // faces again. Two slots may get the same face.
        core::MtRandom faces(static_cast<std::uint32_t>(info.Floor));
        if (!candidates.empty())
            for (engine::Image* slot : playerIconList)
                if (slot) slot->SetIcon(*candidates[std::size_t(faces.Range(0, int(candidates.size())))]);
        isFirst = false;
    }
    // Slot k needs at least k + 1 players. With three slots and five players all three show and
    // the text reads 2+; with three players there is no text.
    for (std::size_t k = 0; k < playerIconList.size(); ++k)
        ui::SetActive(playerIconList[k] ? &playerIconList[k]->gameObject() : nullptr,
                      n >= std::int32_t(k) + 1);
    const std::int32_t shown = std::int32_t(playerIconList.size());
    ui::SetActive(playerCountTxt ? &playerCountTxt->gameObject() : nullptr, n > shown);
    if (playerCountTxt && n > shown) playerCountTxt->SetText(fmt::format("{0}+", n - shown));
}

// Draws a floor not yet passed and stores what a fight on it will use: isPass1, isPass2, rawMet
// and amount.
void RankTowerItem::setContent() {
    ui::SetActive(passObj, false);
    ui::SetActive(challengeBtn ? &challengeBtn->gameObject() : nullptr, true);
    ui::SetActive(sweepBtn ? &sweepBtn->gameObject() : nullptr, false);
    SetPlayerIconList();
    const std::int32_t n1 = needArr[std::size_t(NeedType1)], n2 = needArr[std::size_t(NeedType2)];
    const std::int32_t c1 = current(NeedType1), c2 = current(NeedType2);
    if (need1) need1->SetText(needText(NeedType1, n1, c1));
    if (need2) need2->SetText(needText(NeedType2, n2, c2));
    // The second need is compared exactly; the floatValue margin applies to the first one alone.
    isPass2 = c2 >= n2;
    isPass1 = PassesNeed1(n1, c1, row->floatValue);
    // Both needs met as the texts show them, without the margin. beginCombat uses it to count
    // defeats that came from a negative floatValue.
    rawMet = c1 >= n1 && c2 >= n2;
    ui::SetActive(warnObj, !(isPass1 && isPass2));
    // Weapon, then gem while gems are open, then diamonds, then coins: the same order as kindOf in
    // ChanegeResult.cpp. Change both together, or the row promises something other than what
    // PayWin pays. Weapon and gem need no amount, so it is set to 0.
    if (at(row->RewardWeapon, 0) != 0) {
        amount = 0;
        if (reward) reward->SetText(fmt::format("<icon=dagger> lv.{0}", at(row->RewardWeapon, 1)));
    } else if (at(row->RewardGemIDAndLev, 0) != 0 && PlayerDataMgr::GetUnlockGemCon()) {
        amount = 0;
        if (reward) reward->SetText(fmt::format("<icon=crystal> lv.{0}", at(row->RewardGemIDAndLev, 1)));
    } else {
        // Fixed now: the win pays what this row showed.
        amount = row->RewardDiamonds != 0 ? save::BigInteger(row->RewardDiamonds)
                                          : core::GlobeFunction::Multiplication(
                                                PlayerDataMgr::CalculatingTuitionBenefits(), row->RewardCoin);
        if (reward)
            reward->SetText((row->RewardDiamonds != 0 ? "<icon=gem> " : "<icon=coin> ") +
                            core::GlobeFunction::NumberExtension(amount));
    }
    showLocked(info.ItemStatues == RankTowerItemProgress::E_Lock);
}

// Needs and lock are shown in turn, never together, and the challenge button stays in place but
// cannot be pressed on a locked floor.
void RankTowerItem::showLocked(bool locked) {
    ui::SetActive(needsObj, !locked);
    ui::SetActive(lockObj, locked);
    if (challengeBtn) challengeBtn->interactable = !locked;
}

void RankTowerItem::setPass() {
    ui::SetActive(challengeBtn ? &challengeBtn->gameObject() : nullptr, false);
    ui::SetActive(lockObj, false);
    ui::SetActive(needsObj, true);
    ui::SetActive(warnObj, false);
    ui::SetActive(passObj, true);
    if (passText) passText->SetText(LanguageMgr::GetTranstion(85, 22));
    const std::int32_t layer = PlayerDataMgr::GetTowerLayer();
    // Only the floor just below the current layer can be swept: at layer 21 that is floor 20. The
    // layer must also be above OpeanSweepTowerCount and the third chapter flag must be set.
    const bool sweep = layer == info.Floor + 1 && std::get<2>(PlayerDataMgr::GetChapterUnlockTuple()) &&
                       layer > AppConst_Data::DataArray.OpeanSweepTowerCount;
    ui::SetActive(sweepBtn ? &sweepBtn->gameObject() : nullptr, sweep);
    if (sweep) {
        // Replaces the amount with the sweep's own gold, worked out from the current tuition
        // income; Sweep pays exactly this figure.
        amount = core::GlobeFunction::Multiplication(PlayerDataMgr::CalculatingTuitionBenefits(),
                                                     row->OperaRewardCoin);
        if (reward) reward->SetText("<icon=coin> " + core::GlobeFunction::NumberExtension(amount));
    }
}

// Returns false when no fight can start: no table row, a floor not in progress, or no climbs left.
// True can also mean that the question about the full store has been put and the fight still waits
// for the answer.
bool RankTowerItem::Challenge() {
    if (!row || info.ItemStatues != RankTowerItemProgress::E_InProgress) return false;
    if (PlayerDataMgr::GetTowerUpCount() <= 0) {
        if (panel) panel->NoClimbLeft();
        return false;
    }
    // A full store would refuse the floor's gem or weapon: the player is asked first.
    const bool gemFull = PlayerDataMgr::GetUnlockGemCon() && at(row->RewardGemIDAndLev, 0) != 0 &&
                         !PlayerDataMgr::IsCanGetGem();
    const bool weaponFull =
        PlayerDataMgr::GetUnlockWeapon() && at(row->RewardWeapon, 0) != 0 && !PlayerDataMgr::IsCanGetWeapon();
    // Without a panel or its callback nobody can be asked, so the fight starts directly. No climb
    // is spent until the player confirms, because beginCombat does that.
    if ((gemFull || weaponFull) && panel && panel->confirmStoreFull) {
        panel->confirmStoreFull(gemFull, [this] { beginCombat(); });
        return true;
    }
    beginCombat();
    return true;
}

void RankTowerItem::beginCombat() {
    // Spent before the outcome is decided, so a defeat costs a climb as well.
    PlayerDataMgr::SetTowerUpCount(-1, false);
    TowerUpTimeDown::Instance()->CheckTimeDowning();
    ChanegeResult* result = panel ? panel->GetResultPanel() : nullptr;
    // Limits defeats the player cannot explain: strength that meets both shown needs but fails
    // through a negative floatValue. Starting from a count of 0, three such defeats raise it to 3,
    // the test against 2 then fails and the fourth try wins. Defeats with a need really unmet do
    // not raise the count.
    if (!(isPass1 && isPass2) && challegeCount <= 2) {
        if (rawMet) ++challegeCount;
        if (result) result->ShowChallengeResult(false, row, 0, false);
        return;
    }
    // Paid before the popup and outside the null test, so the reward arrives even without a result
    // panel.
    ChanegeResult::PayWin(row, amount, false);
    if (result) result->ShowChallengeResult(true, row, amount, false);
    PlayerDataMgr::SetTowerLayer(1);
    ranking::GetPlayerRanking();
    // Told last, when reward, layer and ranking have already been updated, so whatever the panel
    // redraws is based on the new state.
    if (panel) panel->OnFloorWon(info.Floor);
}

// Has no strength test and always succeeds. It leaves the tower layer alone, and passing true for
// the sweep makes both payment and popup use gold, whatever the floor's first reward was.
bool RankTowerItem::Sweep() {
    if (PlayerDataMgr::GetTowerUpCount() <= 0) {
        if (panel) panel->NoClimbLeft();
        return false;
    }
    PlayerDataMgr::SetTowerUpCount(-1, false);
    TowerUpTimeDown::Instance()->CheckTimeDowning();
    ChanegeResult::PayWin(row, amount, true);
    if (ChanegeResult* result = panel ? panel->GetResultPanel() : nullptr)
        result->ShowChallengeResult(true, row, amount, true);
    return true;
}

}  // namespace adventure
