// The access point's tower members: layer reached, climbing attempts and their countdown, the adventure
// records; the school name and its test against the ranking robots; the head avatars and their rebuild.
#include <fmt/format.h>

#include <algorithm>

#include "core/Saturating.h"
#include "engine/log/Log.h"
#include "save/HookCalls.h"
#include "save/PlayerDataMgr.h"
#include "tables/TableFamilies.h"

namespace save {
namespace {

using hookcalls::call;

// Element i of an optional table array, 0 when the array is missing or short.
std::int32_t at(const std::optional<std::vector<std::int32_t>>& v, std::size_t i) {
    // Callers read the 0 as "no such condition", so a missing array and a short one both switch a
    // condition off instead of failing.
    return v && i < v->size() ? (*v)[i] : 0;
}

// A chapter an avatar condition may name: every chapter once the save holds more than two, else 1 and 2.
bool reachable(const PlayerData& p, std::int32_t chapter) {
    // With two chapters in the save, a condition on chapter 3 is out of reach; with three, any
    // number passes, so the helpers below still look the chapter up in chapterDic.
    return p.chapterDic.size() > 2 || chapter <= 2;
}

bool teacherHired(PlayerData& p, std::int32_t chapter, std::int32_t teacherId) {
    if (!p.chapterDic.count(chapter)) return false;
    return PlayerDataMgr::GetUnlockTeacherSave(teacherId, chapter) != nullptr;
}

// Monster `number` (counted from 1) of the chapter's campus list has been beaten at least `kills` times.
bool monsterBeaten(PlayerData& p, std::int32_t chapter, std::int32_t number, std::int32_t kills) {
    // A row with no second element arrives here with number 0 and is refused before number - 1
    // could become a negative index.
    if (!p.chapterDic.count(chapter) || number < 1) return false;
    // A short list is generated afresh here, as on every other read.
    const List<SceneMonsterEvent>* list = PlayerDataMgr::GetScenEventSave(chapter);
    if (!list || static_cast<std::int64_t>(list->size()) < number) return false;
    return (*list)[static_cast<std::size_t>(number - 1)].count >= kills;
}

// Builds the ranking record with its three times set to the same moment. The robot hook runs
// before the caller stores the record, so while it runs the save's own ranking field is still
// empty.
WizardTower_RankingSave newRankingSave(DateTime now) {
    WizardTower_RankingSave r;
    r.SpecRewardType = RankingSpecAwardType::all;
    r.NextSpecRewardType = RankingSpecAwardType::classRoom;
    r.RecRankingTime = r.RewardDayTime = r.getRewardTime = now;
    call(PlayerDataMgr::Hooks().RobotMgr_OnInit);
    return r;
}

}  // namespace

std::int32_t PlayerDataMgr::GetTowerLayer() {
    return g_playerData ? g_playerData->TowerLayer : 1;
}

std::int32_t PlayerDataMgr::GetPlayerFloos() {
    return GetTowerLayer();
}

// Adds to the layer rather than setting it. From layer 9, an addCount of 1 gives 10, sends
// "Floor_10" and passes 9 to the avatar hook. Only the layer landed on is tested for the event,
// while the avatar hook is called on each change, with the layer minus one.
void PlayerDataMgr::SetTowerLayer(std::int32_t addCount) {
    if (!g_playerData) return;
    auto& h = Hooks();
    const std::int32_t layer = g_playerData->TowerLayer = core::AddSat(g_playerData->TowerLayer, addCount);
    if (layer == 1 || layer % 5 == 0)
        call(h.SendEvent, "event_Tower", "Tower_num", fmt::format("Floor_{0}", layer));
    call(h.UnlockAvatar, AvatarType::AP_TowerLayer, 0, layer - 1);
}

// Attempts left, normal plus reward. A reward count below zero is taken as 0, so 3 normal and -2
// reward still give 3. Without a player the table's count is returned instead.
std::int32_t PlayerDataMgr::GetTowerUpCount() {
    if (!g_playerData) return Tables().CurrentTowerUpCount();
    const PlayerData& p = *g_playerData;
    return std::max(0, core::AddSat(p.TowerUpCount, std::max(0, p.RewardAddTowerUpCount)));
}

// Reward grants go into their own counter with no upper limit; other gains go to the normal
// counter, which stays between 0 and the table's maximum. With 2 reward and 5 normal attempts, an
// addCount of -3 leaves 0 and 5: the third attempt is not taken from the normal ones.
void PlayerDataMgr::SetTowerUpCount(std::int32_t addCount, bool isReward) {
    if (!g_playerData) return;
    PlayerData& p = *g_playerData;
    if (isReward) {
        p.RewardAddTowerUpCount = core::AddSat(p.RewardAddTowerUpCount, addCount);
    } else if (addCount <= 0 && p.RewardAddTowerUpCount > 0) {
        // Reward attempts are spent first, and a spend never reaches into the normal ones.
        p.RewardAddTowerUpCount = std::max(0, core::AddSat(p.RewardAddTowerUpCount, addCount));
    } else {
        // The inner max keeps the upper bound from falling below 0, because std::clamp is
        // undefined when its bounds are reversed.
        p.TowerUpCount =
            std::clamp(core::AddSat(p.TowerUpCount, addCount), 0, std::max(0, Tables().MaxTowerUpcount()));
    }
}

// With no player or no stored countdown, the answer is the current time and 0, and nothing is
// written to the save.
std::tuple<DateTime, std::int64_t> PlayerDataMgr::GetTowerTime() {
    if (!g_playerData || !g_playerData->TowerTime) return {Now(), 0};
    return *g_playerData->TowerTime;
}

// Stamps the time half of the pair and leaves the countdown half alone; the overload below does
// the reverse. Whichever runs first creates the pair, with the other half at its default value.
void PlayerDataMgr::SetTowerTime() {
    if (!g_playerData) return;
    auto& t = g_playerData->TowerTime;
    if (!t) t = std::tuple<DateTime, std::int64_t>{};
    std::get<0>(*t) = Now();
}

void PlayerDataMgr::SetTowerTime(std::int64_t timeDown) {
    if (!g_playerData) return;
    auto& t = g_playerData->TowerTime;
    if (!t) t = std::tuple<DateTime, std::int64_t>{};
    std::get<1>(*t) = timeDown;
}

// Looks up without creating: an unknown chapter gives null, and a hit points into the live save,
// so changes made through it are kept.
AdventureSave* PlayerDataMgr::GetMagicianTowerSave(std::int32_t chapterID) {
    Dict<std::int32_t, AdventureSave>* dic = GetAllMagicianTowerSave();
    if (!dic) return nullptr;
    auto it = dic->find(chapterID);
    return it == dic->end() ? nullptr : &it->second;
}

Dict<std::int32_t, AdventureSave>* PlayerDataMgr::GetAllMagicianTowerSave() {
    if (!g_playerData) {
        engine::log::Error("没有巫师塔信息");
        return nullptr;
    }
    return &g_playerData->WizardAdventureSaveDic;
}

std::string PlayerDataMgr::GetSchoolName() {
    return g_playerData ? g_playerData->QuillmereName : std::string();
}

std::string PlayerDataMgr::GetPlayerName() {
    return GetSchoolName();
}

void PlayerDataMgr::SetSchoolName(std::string_view name) {
    if (g_playerData) g_playerData->QuillmereName = std::string(name);
}

// True when a ranking robot already bears the name in either language, compared exactly. The
// question also changes the save: the first call creates the ranking record, and with it runs the
// robot hook, before the table is scanned.
bool PlayerDataMgr::RepetitionName(std::string_view name) {
    if (g_playerData && !g_playerData->wizardTower_RankingSave)
        g_playerData->wizardTower_RankingSave = newRankingSave(Now());
    for (const auto& row : RankList_DataBase::GetArray()) {
        if (row.EnglishName && *row.EnglishName == name) return true;
        if (row.ChineseName && *row.ChineseName == name) return true;
    }
    return false;
}

Dict<std::int32_t, ChooseAvatarSave>* PlayerDataMgr::GetAllChooseAvatarSaveDic() {
    return g_playerData ? &g_playerData->chooseAvatarSaveDic : nullptr;
}

// Creates the record on first request, but only for an id the avatar table knows, so a wrong id
// gives null and leaves no stray entry in the save.
ChooseAvatarSave* PlayerDataMgr::GetChooseAvatarSave(std::int32_t id) {
    auto* dic = GetAllChooseAvatarSaveDic();
    if (!dic) return nullptr;
    auto it = dic->find(id);
    if (it != dic->end()) return &it->second;
    if (!ChooseAvatar_DataBase::GetPropertyByID(id)) return nullptr;
    return &dic->emplace(id, ChooseAvatarSave(id)).first->second;
}

std::int32_t PlayerDataMgr::GetPlayerAvatarID() {
    return g_playerData ? g_playerData->avatarId : 1;
}

void PlayerDataMgr::ResAvatar() {
    if (!g_playerData) return;
    // One unlocked classroom in chapter 2 still counts as just entered; from the second on, the
    // records are left alone.
    PlayerData& p = *g_playerData;
    // Only a save that has just entered chapter 2 is rebuilt; later saves keep the unlocks they earned.
    if (!p.chapterDic.count(2) || GetClassRoomUnlockCount(2) > 1) return;
    RebuildAvatarRecords();
}

// Throws the avatar records away and derives each one again from the table and the present state
// of the save. Pointers obtained earlier from GetChooseAvatarSave must not be used after this.
void PlayerDataMgr::RebuildAvatarRecords() {
    if (!g_playerData) return;
    PlayerData& p = *g_playerData;
    auto& dic = p.chooseAvatarSaveDic;
    dic.clear();
    for (const auto& row : ChooseAvatar_DataBase::GetArray()) {
        ChooseAvatarSave record(row.ID);
        const std::int32_t teacherChapter = at(row.Teacher, 0);
        const std::int32_t monsterChapter = at(row.Monster, 0);
        // A default icon, an owned magician or a hired teacher is enough alone to open the avatar;
        // the later tests are skipped once one holds.
        bool open = row.AcquiescentIcon != 0;
        open = open || (row.WizardId != 0 && GetHaveWizardGuide(row.WizardId));
        open = open || (teacherChapter != 0 && reachable(p, teacherChapter) &&
                        teacherHired(p, teacherChapter, at(row.Teacher, 1)));
        if (!open) {
            // A reachable monster condition decides alone, even if the tower layer would have
            // sufficed. A condition on chapter 3 in a save with two chapters is passed over, and
            // the layer is tested instead.
            if (monsterChapter != 0 && reachable(p, monsterChapter))
                open = monsterBeaten(p, monsterChapter, at(row.Monster, 1), at(row.Monster, 2));
            else
                open = row.TowerLayer != 0 && GetTowerLayer() >= row.TowerLayer;
        }
        record.isUnlock = open;
        dic[row.ID] = record;
    }
}

}  // namespace save
