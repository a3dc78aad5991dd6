// The access point's chapter resolution and the currency operations: gold, task gold, school stars,
// magic stones, holy water, magic fruit and wizard chips.
#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "core/Saturating.h"
#include "engine/log/Log.h"
#include "save/HookCalls.h"
#include "save/PlayerDataMgr.h"

namespace save {
namespace {

using hookcalls::call;
using hookcalls::prefsInt;

}  // namespace

// Without a save the result is 0, which callers may receive as a chapter number.
std::int32_t PlayerDataMgr::GetGameChaperId() {
    return g_playerData ? g_playerData->curChapterID : 0;
}

// The lookup that the other chapter methods rest on: -1 becomes the current chapter, and an
// unknown id gives null instead of a new chapter. The pointer leads into the save, so callers
// change the chapter in place.
Chapter* PlayerDataMgr::GetChapter(std::int32_t chapterID) {
    if (!g_playerData) return nullptr;
    if (chapterID == -1) chapterID = g_playerData->curChapterID;
    auto it = g_playerData->chapterDic.find(chapterID);
    return it == g_playerData->chapterDic.end() ? nullptr : &it->second;
}

BigInteger PlayerDataMgr::GetGold(std::int32_t chapterID) {
    if (Chapter* c = GetChapter(chapterID)) return c->new_gold;
    engine::log::Error("找不到数据");
    return 100000;
}

// The amount is a change to the balance, positive or negative, not a new balance.
void PlayerDataMgr::SetGold(const BigInteger& amount, std::int32_t chapterID) {
    Chapter* c = GetChapter(chapterID);
    if (!c) {
        engine::log::Error("未获取数据");
        return;
    }
    const std::int32_t resolved = chapterID == -1 ? GetGameChaperId() : chapterID;
    const auto progress = static_cast<std::int32_t>(GetNowGuidePro());
    // Until the opening is over, gains raise the gold but not the task gold, and spending takes
    // nothing. At progress 3, +50 adds 50 gold while -50 leaves the balance as it was.
    const bool openingOver = progress > 5;
    if (openingOver || amount > 0) c->new_gold += amount;
    if (openingOver && amount > 0) c->new_taskGold += amount;

    auto& guide = g_playerData->NoviceGuide;
    auto& h = Hooks();
    // Checked after the gold has been credited, so a guide condition that depends on the balance
    // is computed with the gain included.
    if (resolved == 1 && amount > 0 && progress == static_cast<std::int32_t>(GuideStep::Guide_ContinOver)) {
        if (!guide.buideClassRoom) call(h.ComputeGuideCond, GuideStep::Guide_BuideClassRoom2);
        if (!guide.office) call(h.ComputeGuideCond, GuideStep::Guide_Office);
    }
    if (resolved == 2 && amount > 0 && !guide.Chaper2_BuildShop) {
        Chapter* current = GetChapter(-1);
        const auto& shops = current->shopRoomSaveDic;
        auto first = shops.find(1);
        // A lone shop 1 still waiting to open triggers the guide step. Two or more shops show that
        // the step is past, and the flag set below stops this block from running again.
        if (shops.size() == 1 && first != shops.end() && first->second.roomState == RoomState::WaitOpen)
            call(h.ComputeGuideCond, GuideStep::Guide_Chaper2_BuildShop);
        else if (shops.size() >= 2)
            guide.Chaper2_BuildShop = true;
    }
    // Listeners see the balance before the clamp below.
    call(h.GameGoldChangeEvent, std::string_view{}, c->new_gold);
    // With 30 gold, spending 50 sends -20 to the listeners, and only then is 0 stored.
    if (c->new_gold < 0) {
        c->new_gold = 0;
        engine::log::Error("金币为负");
    }
    // Only spending refreshes the text here, and it does so after the clamp.
    if (amount < 0) call(h.RenewalText_Gold);
}

BigInteger PlayerDataMgr::GetTaskGold(std::int32_t chapterID) {
    if (Chapter* c = GetChapter(chapterID)) return c->new_taskGold;
    engine::log::Error("找不到数据");
    return 0;
}

void PlayerDataMgr::SetTaskGold(std::int64_t value, std::int32_t chapterID) {
    // Replaces the total outright, whereas SetGold adds its gains to it.
    if (Chapter* c = GetChapter(chapterID)) c->new_taskGold = value;
}

std::int32_t PlayerDataMgr::GetSchoolStar(std::int32_t chapterID) {
    Chapter* c = GetChapter(chapterID);
    return c ? c->SchoolStar() : 0;
}

// Applies a change in stars under the chapter's cap. An amount of 0 is accepted: it adds nothing
// but still enforces the cap and raises the change event.
void PlayerDataMgr::SetSchoolStar(std::int32_t amount, std::int32_t chapterID) {
    engine::log::Info("增加学院星级：{0}", amount);
    const std::int32_t resolved = chapterID == -1 ? GetGameChaperId() : chapterID;
    Chapter* c = GetChapter(resolved);
    const std::int32_t before = c ? c->SchoolStar() : 0;
    // Without a chapter-map row there is no cap to apply.
    std::int32_t max = std::numeric_limits<std::int32_t>::max();
    // Chapter ids start at 1 and map rows at 0, so chapter 1 reads row 0.
    if (auto row = Tables().ChapterMap(resolved - 1)) max = row->MaxStarLev;
    auto& h = Hooks();
    if (amount > 0) {
        // A gain at the cap ends here, without sound, effect or events. Writing the cap also
        // brings down a value that already stood above it.
        if (c && before >= max) {
            c->SetSchoolStar(max);
            return;
        }
        call(h.PlayMusicEff, "schoolstor");
        call(h.PlaySchoolStorEff);
    }
    if (!c) {
        engine::log::Error("未获取数据");
        return;
    }
    if (amount != 0) c->SetSchoolStar(c->SchoolStar() + amount);
    if (c->SchoolStar() > max) c->SetSchoolStar(max);
    const std::int32_t after = c->SchoolStar();
    // Integer division finds a crossed hundred: 195 to 205 goes from 1 to 2 and, in chapter 1,
    // sends glory_1_200. A jump over several hundreds sends one event, for the last of them.
    if (before / 100 < after / 100)
        call(h.SendEvent, "other_glory", "glory_lv", fmt::format("glory_{0}_{1}00", resolved, after / 100));
    auto within = [after](std::int32_t low) { return after >= low && after <= low + 9; };
    // Needs a crossed ten and a landing within ten stars of a listed mark. 498 to 503 logs, 503 to
    // 507 does not log again, and 495 to 512 logs nothing because it lands beyond 509.
    if (before / 10 < after / 10 && (within(500) || within(750) || within(1250) || within(1750)))
        call(h.LogActionEvent, "Glory_500", "Chapter", std::to_string(resolved));
    call(h.GameStarChangeEvent);
    if (amount > 0) {
        call(h.RenewalText_SchoolStar);
        call(h.ComputeChangeNewScene);
    }
}

std::int64_t PlayerDataMgr::GetMagicStone() {
    return g_playerData ? g_playerData->magicStone : 0;
}

void PlayerDataMgr::SetMagicStone(std::int32_t amount) {
    if (!g_playerData) return;
    auto& h = Hooks();
    g_playerData->magicStone = core::AddSat<std::int64_t>(g_playerData->magicStone, amount);
    // Unlike in SetGold, the clamp comes before the change event, so listeners that read the
    // balance never find it negative.
    if (g_playerData->magicStone < 0) {
        g_playerData->magicStone = 0;
        engine::log::Error("魔力为负");
    }
    call(h.GameStoneChangeEvent);
    // Zero falls on the spending side, where it leaves the running total unchanged.
    const bool gain = amount >= 1;
    if (gain) call(h.RenewalText_MagicStone);
    const std::string_view key = gain ? "magicStoneGain" : "magicStoneExpend";
    const std::int64_t old = prefsInt(key);
    // Two running totals are kept, and both grow: spending arrives as a negative amount, so an old
    // total of 100 with -30 becomes 130.
    const std::int64_t now = gain ? old + amount : old - std::int64_t(amount);
    call(h.SetPlayerPrefs_int, key, static_cast<std::int32_t>(now));
    for (std::int32_t t : jewelArr) {
        // The range leaves out the old total and includes the new one, so each threshold is
        // reported once. Going from 90 to 120 reports 100; starting from exactly 100 does not
        // report it again. One large change can report several.
        if (old < t && t <= now) {
            if (gain)
                call(h.SendEvent, "other_magicStoneGain", "magicStoneGain_count",
                     fmt::format("count_{0}", t));
            else
                call(h.SendEvent, "other_magicStoneExpend", "magicStoneExpend_count",
                     fmt::format("count_{0}", t));
        }
    }
}

std::int32_t PlayerDataMgr::GetHolyWater() {
    return g_playerData ? g_playerData->holyWater : 0;
}

void PlayerDataMgr::SetHolyWater(std::int32_t amount) {
    if (!g_playerData) return;
    auto& h = Hooks();
    if (amount > 0) call(h.PlayMusicEff, "getwater");
    g_playerData->holyWater = core::AddSat(g_playerData->holyWater, amount);
    if (g_playerData->holyWater < 0) engine::log::Error("圣水为负");
    // Runs after gains and spending alike, once the new amount is stored.
    call(h.ComputeTechTreeUp);
}

std::int32_t PlayerDataMgr::GetMagicFruit() {
    return g_playerData ? g_playerData->MagicFruit : 0;
}

void PlayerDataMgr::SetMagicFruit(std::int32_t amount) {
    if (!g_playerData) return;
    auto& h = Hooks();
    if (amount > 0) call(h.PlayMusicEff, "getfruit");
    g_playerData->MagicFruit = core::AddSat(g_playerData->MagicFruit, amount);
    // Called on the new sum, before a negative total is set back to 0.
    call(h.ComputeMagicianUpStar, -1);
    if (g_playerData->MagicFruit < 0) {
        g_playerData->MagicFruit = 0;
        engine::log::Error("魔法果实为负");
    }
}

std::int32_t PlayerDataMgr::GetWizardChip() {
    return g_playerData ? g_playerData->WizardChip : 0;
}

void PlayerDataMgr::SetWizardChip(std::int32_t amount) {
    if (!g_playerData) return;
    // Summed wide: a 32-bit total saturates at its maximum instead of wrapping round to a negative one.
    const std::int64_t total = std::int64_t{g_playerData->WizardChip} + amount;
    // Only the upper end needs limiting before the cast: the stored count is kept at 0 or more, so
    // the lowest possible sum still fits 32 bits and is caught by the check below.
    g_playerData->WizardChip =
        static_cast<std::int32_t>(std::min<std::int64_t>(total, std::numeric_limits<std::int32_t>::max()));
    if (g_playerData->WizardChip < 0) {
        g_playerData->WizardChip = 0;
        engine::log::Error("巫力为负");
    }
}

Dict<std::int32_t, ShopRoomSave>* PlayerDataMgr::GetShopRoomDataList(std::int32_t chapterID,
                                                                     std::int32_t sceneID) {
    // Shops are found by chapter alone; sceneID serves only the error message.
    if (Chapter* c = GetChapter(chapterID)) return &c->shopRoomSaveDic;
    engine::log::Error("找不到商店数据:{0}:{1}", chapterID, sceneID);
    return nullptr;
}

DateTime PlayerDataMgr::GetLastWishTime(std::int32_t chapterID) {
    // A missing chapter yields the present moment, as if the last wish had just been made.
    if (Chapter* c = GetChapter(chapterID)) return c->LastWishTime;
    engine::log::Error("未获取数据");
    return Now();
}

// Stamps the moment of the call, so it should be called when the wish happens and not later.
void PlayerDataMgr::SetLastWishTime(std::int32_t chapterID) {
    if (Chapter* c = GetChapter(chapterID))
        c->LastWishTime = Now();
    else
        engine::log::Error("未获取数据");
}

AllFruitSkillBonusCount* PlayerDataMgr::GetSkillBonusCount() {
    // Points into the save, so changes made through it are kept; null means that there is no save.
    return g_playerData ? &g_playerData->skillBonusCount : nullptr;
}

}  // namespace save
