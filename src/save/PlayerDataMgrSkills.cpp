// The access point's skill members: the saved fruit and teacher skill totals, the tech-tree fruits and the
// hired teachers whose changes refresh those totals.
#include <fmt/format.h>

#include <cmath>

#include "core/Saturating.h"
#include "engine/log/Log.h"
#include "save/PlayerDataMgr.h"
#include "save/RecordHooks.h"
#include "tables/TableFamilies.h"

namespace save {
namespace {

// Used for the log texts only, so that a call made with -1 still names the real chapter. Look-ups
// get the raw argument.
std::int32_t resolve(std::int32_t chapterID) {
    return chapterID == -1 ? PlayerDataMgr::GetGameChaperId() : chapterID;
}

// Entries are matched on their source truncated toward zero.
bool sourceIs(const FruitSikllEffect& e, std::int32_t key) {
    return static_cast<std::int32_t>(e.functionID) == key;
}

// The first entry of the source gets the total; a new source is appended.
void storeBySource(List<FruitSikllEffect>& list, float value, std::int32_t addTabId) {
    // The value replaces the old one, so callers must pass a finished total and not an increase.
    // With an entry 4 at 0.1, storing 0.3 for source 4 leaves 0.3, not 0.4, and the list stays the
    // same length.
    for (FruitSikllEffect& e : list) {
        if (sourceIs(e, addTabId)) {
            e.skillProb = value;
            return;
        }
    }
    list.emplace_back(addTabId, value);
}

// A source without an entry gives 0, which a caller cannot tell from a stored 0. That suits
// bonuses, where both mean no effect.
float amountOf(const List<FruitSikllEffect>& list, std::int32_t key) {
    for (const FruitSikllEffect& e : list)
        if (sourceIs(e, key)) return e.skillProb;
    return 0;
}

// Cuts toward zero and does not round: 2.9 becomes 2 and -2.9 becomes -2. The value must fit a
// 32-bit integer, since the conversion is undefined outside that range.
std::int32_t truncated(float value) {
    return static_cast<std::int32_t>(value);
}

// The experience rewards read the experience total: chapter 2's training ground when it stands, else every
// promotion station of the chapter.
void refreshExperience() {
    // The player data is used without a null check, so it must be loaded before this is called;
    // SetFruitSkillBonusValue returns early when it is not.
    auto& h = PlayerDataMgr::Hooks();
    for (auto& [id, chapter] : PlayerDataMgr::g_playerData->chapterDic) {
        auto training = chapter.trainRoomSaveDic.find(1);
        // Both conditions matter: chapter 2 without training room 1 falls through to its promotion
        // stations, and a training room 1 in another chapter is ignored. The continue keeps
        // chapter 2 from refreshing both.
        if (id == 2 && training != chapter.trainRoomSaveDic.end()) {
            if (h.TrainingComputeExpAward) h.TrainingComputeExpAward(training->second);
            continue;
        }
        for (auto& [key, station] : chapter.promoteSaveDic)
            if (h.SetExp_Count) h.SetExp_Count(station, id);
    }
}

// Office room 1 of the chapter, or null with the office miss log when the chapter is missing.
OfficeRoomSave* officeOne(std::int32_t chapterID) {
    Chapter* c = PlayerDataMgr::GetChapter(chapterID);
    if (!c) {
        engine::log::Error("未找到办公室数据+{}", resolve(chapterID));
        return nullptr;
    }
    // A chapter that exists but has no room 1 gives null without a log, unlike a missing chapter.
    auto it = c->officeRoomSaveDic.find(1);
    return it == c->officeRoomSaveDic.end() ? nullptr : &it->second;
}

// The single place where a missing chapter is logged for the teacher getters. Otherwise the result
// points at the chapter's own totals, not at a copy.
AllTeacherSkillBonusCount* teacherTotals(std::int32_t chapterID) {
    Chapter* c = PlayerDataMgr::GetChapter(chapterID);
    if (!c) {
        engine::log::Error("未找到老师技能加成+{}", resolve(chapterID));
        return nullptr;
    }
    return &c->TeacherskillBonusCount;
}

// The field argument is a pointer to member that picks one of the per-source lists, so the five
// getters share one look-up. A missing chapter is logged and then reads as 0, the same as a source
// with no entry.
template <class Field>
float teacherEntry(std::int32_t key, std::int32_t chapterID, Field field) {
    AllTeacherSkillBonusCount* t = teacherTotals(chapterID);
    return t ? amountOf(t->*field, key) : 0.0f;
}

List<FruitSikllEffect> effectList(const std::vector<float>& effect) {
    List<FruitSikllEffect> list;
    // The first half holds the sources and the second half their amounts, paired by position: {3,
    // 7, 0.1, 0.2} gives source 3 with 0.1 and source 7 with 0.2. With an odd count the halves
    // round down, so the last of five numbers is not used.
    if (effect.size() >= 2) {
        const std::size_t half = effect.size() / 2;
        for (std::size_t j = 0; j < half; ++j) {
            FruitSikllEffect e;
            // Cut to a whole number and stored back as a float, so the entry holds exactly the key
            // that sourceIs will compare.
            e.functionID = static_cast<float>(static_cast<std::int32_t>(effect[j]));
            e.skillProb = effect[half + j];
            list.push_back(e);
        }
    } else if (effect.size() == 1) {
        // A lone number is an amount with no source of its own and is filed under source -1. An
        // empty vector gives an empty list.
        list.emplace_back(-1, effect[0]);
    }
    return list;
}

}  // namespace

// ---- the two totals ---------------------------------------------------------------------------------------

void PlayerDataMgr::SetFruitSkillBonusValue(E_TreeFruitSkill type, float value, std::int32_t addTabId) {
    // Without player data the call does nothing and logs nothing. Otherwise each case overwrites
    // its total, so the caller passes the whole sum. addTabId matters only to the cases that go
    // through storeBySource.
    if (!g_playerData) return;
    AllFruitSkillBonusCount& b = g_playerData->skillBonusCount;
    using S = E_TreeFruitSkill;
    switch (type) {
        case S::Skl_StudProb_f:
            b.StudySucRateModifiedValue = value;
            break;
        case S::Skl_PromoteSucceedProb_f:
            b.PromoteSucceedProb = value;
            break;
        case S::Skl_MagicianExp_f:
            // Stored before the refresh, because the experience rewards read this total and would
            // otherwise be computed from the old one.
            b.MagicianExpProb = value;
            refreshExperience();
            break;
        case S::Skl_MagicianPromProb_fam:
            // Kept per source: values for different addTabId numbers stand side by side, and only
            // the matching one is replaced.
            storeBySource(b.MagicianPromProb_Arr, value, addTabId);
            break;
        case S::Skl_StudentMoveSpeed_f:
            b.StudentMoveSpeedProb = value;
            // The listener is told after the total is stored and gets the new value as an
            // argument. The hook is optional.
            if (Hooks().aiSpeedChangeEven) Hooks().aiSpeedChangeEven(value);
            break;
        case S::Skl_LineUpPatience_f:
            b.LineUpPatience = value;
            break;
        case S::Skl_GetWeaponProb_f:
            b.GetWeaponProb = value;
            break;
        case S::Skl_GetFruitProb_fam:
            storeBySource(b.GetFruitProb_arr, value, addTabId);
            break;
        case S::Skl_SignUpFree_i:
            // Only the whole part is kept, so 1.9 counts as 1 and anything below 1 as 0.
            b.SignUpFree = truncated(value);
            break;
        case S::Skl_LifeMagic_f:
            b.LifeMagicProb = value;
            break;
        case S::Skl_AttackMagic_f:
            b.AttackMagicProb = value;
            break;
        case S::Skl_BuffMagic_f:
            b.BuffMagicProb = value;
            break;
        case S::Skl_DefenseMagic_f:
            b.DefenseMagicProb = value;
            break;
        case S::Skl_CursedMagic_f:
            b.CursedMagicProb = value;
            break;
        case S::Skl_MagicValue_f:
            b.MagicValueProb = value;
            break;
        case S::Skl_AddWaterProb_f:
            b.AddholyWaterProb = value;
            break;
        case S::Skl_SchoolBenefit_f:
            b.SchoolBenefitProb = value;
            break;
        case S::Skl_UpStudyTime_i:
            b.AddAcceStudyTime = truncated(value);
            break;
        case S::Skl_NewStudentCount_f:
            b.NewStudentCountProb = value;
            break;
        // Kept with its fraction although the skill's name says whole number.
        case S::Skl_DoubleTime_i:
            b.DoubleTimeCount = value;
            break;
        case S::Skl_Studtprob21_f:
            b.Studtprob21 = value;
            break;
        case S::Skl_PromoteProb22_f:
            b.PromoteProb22 = value;
            break;
        case S::Skl_MagicianPromProb23_Arr:
            storeBySource(b.MagicianPromProb23_Arr, value, addTabId);
            break;
        case S::Skl_WishHouse24_f:
            b.WishHouse24 = value;
            break;
        case S::Skl_OfflineTime25_i:
            b.OfflineTime25 = truncated(value);
            break;
        case S::Skl_CashCheckRevene26_f:
            b.CashCheckRevene26 = truncated(value);
            break;
        case S::Skl_WatchAdsGold27_f:
            // Drops the fraction like the whole-number cases but stays in floating point, so this
            // step has no 32-bit limit.
            b.WatchAdsGold27 = std::trunc(value);
            break;
        case S::Skl_OfflineWatchAdsGold28_f:
            b.OfflineWatchAdsGold28 = std::trunc(value);
            break;
        // A type with no case leaves the totals unchanged and is logged. A new skill type
        // therefore needs its own case here before its value is kept.
        default:
            engine::log::Error("未找到技能加成+{}", static_cast<std::int32_t>(type));
            break;
    }
}

void PlayerDataMgr::SetTeacherSkillBonusValue(TeacherSkill type, float value, std::int32_t addTabId,
                                              std::int32_t chapterID) {
    // Teacher totals belong to a chapter, unlike the fruit totals, which belong to the player. A
    // missing chapter is passed over without a log, and so is a type with no case below.
    Chapter* c = GetChapter(chapterID);
    if (!c) return;
    AllTeacherSkillBonusCount& t = c->TeacherskillBonusCount;
    using T = TeacherSkill;
    switch (type) {
        case T::studtProb_ar:
            // The _ar cases up to classFreeGold_ar keep one value per source, with addTabId as the
            // key that the matching getter passes back as its room or promotion id.
            storeBySource(t.studyProb_ar, value, addTabId);
            break;
        case T::classFreeProb_ar:
            storeBySource(t.classFreeProb_ar, value, addTabId);
            break;
        case T::classRoomStudyTimeProb_ar:
            storeBySource(t.classRoomStudyTimeProb_ar, value, addTabId);
            break;
        case T::promoteTime_ar:
            storeBySource(t.promoteTime_ar, value, addTabId);
            break;
        case T::classFreeGold_ar:
            storeBySource(t.classFreeGold_ar, value, addTabId);
            break;
        case T::shopingGoldProb_f:
            t.shopingGoldProb_f = value;
            break;
        case T::canTingGoldProb_f:
            t.canTingGoldProb_f = value;
            break;
        case T::promoteGoldProb_f:
            t.promoteGoldProb_f = value;
            break;
        case T::ReducesNegCommentProb_f:
            t.ReducesNegCommentProb_f = value;
            break;
        case T::shopindGold_i:
            // The _i totals lose their fraction here, while the _f totals above keep theirs.
            t.shopindGold_i = truncated(value);
            break;
        case T::canTingGold_i:
            t.canTingGold_i = truncated(value);
            break;
        case T::promoteGold_i:
            t.promoteGold_i = truncated(value);
            break;
        case T::learningSuccProbMoney_ar:
            t.learningSuccProbMoney_ar.functionID = value;
            t.learningSuccProbMoney_ar.skillProb = value;
            break;
        default:
            break;
    }
}

// Gives direct access to the chapter's totals, so a change made through the pointer is a change to
// the save. Null, after a log, when the chapter is missing.
AllTeacherSkillBonusCount* PlayerDataMgr::GetTeacherSkillBonusCount(std::int32_t chapterID) {
    return teacherTotals(chapterID);
}

// classRoomId must be the same number that was given as addTabId when the total was stored; any
// other gives 0.
float PlayerDataMgr::GetTeacherSkill_StudyProb(std::int32_t classRoomId, std::int32_t chapterID) {
    return teacherEntry(classRoomId, chapterID, &AllTeacherSkillBonusCount::studyProb_ar);
}

float PlayerDataMgr::GetTeacherSkill_ClassFreeProb(std::int32_t classRoomId, std::int32_t chapterID) {
    return teacherEntry(classRoomId, chapterID, &AllTeacherSkillBonusCount::classFreeProb_ar);
}

float PlayerDataMgr::GetTeacherSkill_ClassRoomStudyTimeProb(std::int32_t classRoomId,
                                                            std::int32_t chapterID) {
    return teacherEntry(classRoomId, chapterID, &AllTeacherSkillBonusCount::classRoomStudyTimeProb_ar);
}

// Keyed by promoteId, not by a classroom, although it is stored and searched in the same way.
float PlayerDataMgr::GetTeacherSkill_PromoteTime(std::int32_t promoteId, std::int32_t chapterID) {
    return teacherEntry(promoteId, chapterID, &AllTeacherSkillBonusCount::promoteTime_ar);
}

float PlayerDataMgr::GetTeacherSkill_ClassFreeGold(std::int32_t classRoomId, std::int32_t chapterID) {
    return teacherEntry(classRoomId, chapterID, &AllTeacherSkillBonusCount::classFreeGold_ar);
}

bool PlayerDataMgr::GetTeacherSkill_learningSuccProbMoney(std::int32_t& money, std::int32_t chapterID,
                                                          core::IRandom& random) {
    // Rolled before the chapter is looked up, so every call takes one number from the generator,
    // whether or not it can succeed.
    const int r = random.Range(0, 101);
    // Set before any return, so a failed roll or a missing chapter leaves the caller with 0 and
    // not with an old amount.
    money = 0;
    AllTeacherSkillBonusCount* t = teacherTotals(chapterID);
    // A roll equal to the threshold succeeds: with functionID at 30, a roll of 30 pays and 31 does
    // not.
    if (!t || t->learningSuccProbMoney_ar.functionID < static_cast<float>(r)) return false;
    money = truncated(t->learningSuccProbMoney_ar.skillProb);
    return true;
}

float PlayerDataMgr::GetSkillBonusCount(E_TreeFruitSkill type, std::int32_t addTabId) {
    if (!g_playerData) {
        engine::log::Error("未找到技能加成+");
        return 0;
    }
    const AllFruitSkillBonusCount& b = g_playerData->skillBonusCount;
    // Serves only the two list totals named here. Any other type is logged and gives 0, even when
    // its total holds a value.
    switch (type) {
        case E_TreeFruitSkill::Skl_MagicianPromProb_fam:
            return amountOf(b.MagicianPromProb_Arr, addTabId);
        case E_TreeFruitSkill::Skl_GetFruitProb_fam:
            return amountOf(b.GetFruitProb_arr, addTabId);
        default:
            engine::log::Error("此方法不能找该技能加成+{}", static_cast<std::int32_t>(type));
            return 0;
    }
}

// ---- tech-tree fruits -------------------------------------------------------------------------------------

Dict<std::int32_t, TechTreeSave>* PlayerDataMgr::GetAllFruitDic() {
    if (g_playerData) return &g_playerData->TechTreeFruitDic;
    engine::log::Error("未获取科技树数据");
    return nullptr;
}

// Searches by dictionary key and gives null without a log when the key is free, so it can be used
// to test for a fruit.
TechTreeSave* PlayerDataMgr::GetFruitSave(std::int32_t fruitId) {
    auto* fruits = GetAllFruitDic();
    if (!fruits) return nullptr;
    auto it = fruits->find(fruitId);
    return it == fruits->end() ? nullptr : &it->second;
}

TechTreeSave* PlayerDataMgr::GetFruitSave_toFruitID(std::int32_t fruitId) {
    auto* fruits = GetAllFruitDic();
    if (!fruits) return nullptr;
    // Compares the fruit's own truitId and ignores the key, which takes a walk over the entries.
    // For fruits added by AddFruit both agree, since that method uses truitId as the key.
    for (auto& [key, fruit] : *fruits)
        if (fruit.truitId == fruitId) return &fruit;
    return nullptr;
}

// Without player data the level reads as 0, and the setter below then ignores its value; neither
// logs.
std::int32_t PlayerDataMgr::GetTechTreeLevel() {
    return g_playerData ? g_playerData->TechTreeLevel : 0;
}

void PlayerDataMgr::SetTechTreeLevel(std::int32_t level) {
    if (g_playerData) g_playerData->TechTreeLevel = level;
}

void PlayerDataMgr::AddFruit(const TechTreeSave& fruitSave) {
    auto* fruits = GetAllFruitDic();
    if (!fruits) return;
    // try_emplace leaves an existing fruit as it is, so adding the same id twice cannot reset its
    // level; the second call is only logged.
    auto [it, added] = fruits->try_emplace(fruitSave.truitId, fruitSave);
    if (!added) {
        engine::log::Error("当前位置已存在果实:{}", fruitSave.truitId);
        return;
    }
    // Called on the stored copy and not on the argument, which remains the caller's own object.
    it->second.SynchronizeToSave();
}

void PlayerDataMgr::UpgradeFruit(std::int32_t fruitId) {
    auto* fruits = GetAllFruitDic();
    if (!fruits) return;
    auto it = fruits->find(fruitId);
    if (it == fruits->end()) {
        engine::log::Error("当前位置没有果实:{}", fruitId);
        return;
    }
    // The order matters: the level rises first, CompcutSkill then works with the new level, and
    // SynchronizeToSave comes last so that it sees both results.
    it->second.TruitLevl = core::IncSat(it->second.TruitLevl);
    it->second.CompcutSkill();
    it->second.SynchronizeToSave();
}

void PlayerDataMgr::DestroyAllFruit() {
    if (!g_playerData) {
        engine::log::Error("未获取科技树数据:");
        return;
    }
    // Emptied before the hook runs, so a listener that looks at the tree finds no fruits. The hook
    // is optional.
    g_playerData->TechTreeFruitDic.clear();
    if (Records().DestroyAllFruitSkill) Records().DestroyAllFruitSkill();
}

const FruitLevelData_PropertyBase* PlayerDataMgr::GetFruitLevelData(std::int32_t id, std::int32_t level) {
    // Both numbers must match exactly. A level beyond the last row, or 0 when the table has no
    // such row, is logged and gives null.
    for (const auto& row : FruitLevelData_DataBase::GetArray(0))
        if (row.ID == id && row.level == level) return &row;
    engine::log::Error("未获取到果实等级表数据:{}_{}", id, level);
    return nullptr;
}

Array<List<FruitSikllEffect>> PlayerDataMgr::CompcutSkill(const std::vector<float>& skill1Effect,
                                                          const std::vector<float>& skill2Effect,
                                                          const std::vector<float>& skill3Effect) {
    // The result has three lists in argument order, and an empty input still fills its place with
    // an empty list. Index 1 is therefore the second skill even when the first has no effects.
    return Array<List<FruitSikllEffect>>{effectList(skill1Effect), effectList(skill2Effect),
                                         effectList(skill3Effect)};
}

// ---- teachers ---------------------------------------------------------------------------------------------

Dict<std::int32_t, TeachersSave>* PlayerDataMgr::GeAllUnlockTeacherSave(std::int32_t chapterID) {
    // Null covers both a missing chapter and a missing room 1, but only the first is logged, so
    // callers that need a message for the second must write it.
    OfficeRoomSave* office = officeOne(chapterID);
    return office ? &office->teacherDic : nullptr;
}

// Null also stands for a teacher who is not hired, without a log; the members that need a hired
// teacher report that themselves.
TeachersSave* PlayerDataMgr::GetUnlockTeacherSave(std::int32_t teacherId, std::int32_t chapterID) {
    auto* teachers = GeAllUnlockTeacherSave(chapterID);
    if (!teachers) return nullptr;
    auto it = teachers->find(teacherId);
    return it == teachers->end() ? nullptr : &it->second;
}

void PlayerDataMgr::SetTeacherToDic(std::int32_t teacherId, std::int32_t chapterID) {
    Chapter* c = GetChapter(chapterID);
    if (!c) {
        engine::log::Error("未找到办公室数据+{}", resolve(chapterID));
        return;
    }
    // The first hire in a chapter without offices creates room 1. This happens only when the
    // dictionary is empty, so a save with other rooms is not given an extra one.
    if (c->officeRoomSaveDic.empty()) c->officeRoomSaveDic[1] = OfficeRoomSave{};
    auto office = c->officeRoomSaveDic.find(1);
    if (office == c->officeRoomSaveDic.end()) {
        // Offices are keyed 1; a save holding others only has no room to hire into.
        engine::log::Error("未找到办公室数据+{}", resolve(chapterID));
        return;
    }
    auto& teachers = office->second.teacherDic;
    // Stops a repeated hire before a new record is built, so the level of a teacher already hired
    // is kept.
    if (teachers.count(teacherId)) {
        engine::log::Error("已存在这个老师");
        return;
    }
    // Built outside the dictionary and then moved in, so the skills are computed on the stored
    // record, at a time when the teacher can already be found among the hired.
    TeachersSave hired(teacherId);
    TeachersSave& t = teachers.emplace(teacherId, std::move(hired)).first->second;
    // Counted now among the hired teachers, its skills enter the totals.
    t.CompcutSkill();
    // Comes last, so a listener finds the teacher stored and the skills computed. Refused hires
    // have returned above and unlock no avatar.
    if (Hooks().UnlockAvatar) Hooks().UnlockAvatar(AvatarType::AP_Teacher, teacherId, -1);
}

void PlayerDataMgr::UpgradeTeacherLevel(std::int32_t teacherId, std::int32_t chapterID) {
    // Checked apart from the teacher, so that a missing chapter is not reported as a teacher who
    // is not hired.
    if (!GetChapter(chapterID)) {
        engine::log::Error("未找到办公室数据+{}", resolve(chapterID));
        return;
    }
    TeachersSave* t = GetUnlockTeacherSave(teacherId, chapterID);
    if (!t) {
        engine::log::Error("还没有解锁该教师:{}", teacherId);
        return;
    }
    // The row is taken by position and not by id: teacher 1 reads index 0, teacher 2 index 1. The
    // table therefore has to list teachers in id order, starting at 1 and without gaps.
    const Teachers_PropertyBase* row =
        Teachers_DataBase::GetPropertyByIndex(teacherId - 1, GetGameChaperId());
    t->level = core::IncSat(t->level);
    // With maxLevel 20, a teacher at 20 goes to 21, the log shows 21, and the level returns to 20.
    // Without a row no maximum is known and the raise stands.
    if (row && t->level > row->maxLevel) {
        engine::log::Error("等级已满:{}:{}", t->level, teacherId);
        t->level = row->maxLevel;
    }
    // Runs after the cap, so the skills are never computed from a level above the row's maximum.
    // It also runs when the cap took the raise back.
    t->CompcutSkill();
}

void PlayerDataMgr::DestroyTeacher(std::int32_t teacherId, std::int32_t chapterID) {
    if (!GetChapter(chapterID)) {
        engine::log::Error("未找到办公室数据+{}", resolve(chapterID));
        return;
    }
    auto* teachers = GeAllUnlockTeacherSave(chapterID);
    // erase returns the number of entries removed, so 0 means the teacher was not hired. A missing
    // room 1 ends in the same message, and the null test has to come first.
    if (!teachers || !teachers->erase(teacherId)) engine::log::Error("还没有解锁该教师:{}", teacherId);
}

void PlayerDataMgr::BeFocusedToTeacher(std::int32_t teacherID, bool isFocused, std::int32_t chapterID) {
    if (!GetChapter(chapterID)) {
        engine::log::Error("未找到办公室数据+{}", resolve(chapterID));
        return;
    }
    TeachersSave* t = GetUnlockTeacherSave(teacherID, chapterID);
    if (!t) {
        engine::log::Error("没有获取到老师");
        return;
    }
    // Changes this teacher's flag only. Moving the focus to another teacher takes a separate call
    // with false for the former one.
    t->isFocused = isFocused;
}

const TeacherLevel_PropertyBase* PlayerDataMgr::GetTeacherLevData(std::int32_t teacherID,
                                                                  std::int32_t level) {
    // Searches the current chapter's table for an exact pair of teacher and level. Level 0 is not
    // turned into 1 here, unlike in the shop goods look-ups.
    for (const auto& row : TeacherLevel_DataBase::GetArray(0, GetGameChaperId()))
        if (row.id == teacherID && row.level == level) return &row;
    engine::log::Error("未找到教室等级信息{},{}", teacherID, level);
    return nullptr;
}

// Finds the classroom by its TeacherID, and the first matching row wins. A teacher without a
// classroom gives null and no log, so the caller must check the result.
const ClassRoomBasic_PropertyBase* PlayerDataMgr::GetTeacherClassRoonBasic(std::int32_t teacherID) {
    for (const auto& row : ClassRoomBasic_DataBase::GetArray(0, GetGameChaperId()))
        if (row.TeacherID == teacherID) return &row;
    return nullptr;
}

}  // namespace save
