// Student-flow rates, the applause bonus, advert rewards and the chapter-4 magician list, read from the
// save and the tables and computed by the shared formulas.
#include <array>
#include <span>
#include <vector>

#include "core/GlobeFunction.h"
#include "core/SchoolRates.h"
#include "save/PlayerDataMgr.h"
#include "tables/TableFamilies.h"

namespace core {

using save::PlayerDataMgr;

// Gives 0 without a chapter. This is not a plain read: the chapter's reserve list is emptied on
// each call, and through CalculateStudentsPerMinute the arrival interval has the same effect.
float GlobeFunction::GetCollegeApplauseRate() {
    save::Chapter* c = PlayerDataMgr::GetChapter(-1);
    if (!c) return 0;
    const int max = AppConst_Data::DataArray.MaximumEvaluationStorage;
    for (const save::EvaluationSystem& reserved : c->EvaluaReserveList)
        if (int(c->PlayerPriseList.size()) > max) c->PlayerPriseList.push_back(reserved.isPrise);
    c->EvaluaReserveList.clear();
    const auto& k = AppConst_Data::DataArray;
    return CollegeApplauseRate(c->PlayerPriseList, {k.PercentValue1, k.PercentValue2, k.PercentValue3,
                                                    k.PercentValue4, k.PercentValue5});
}

// Combines three inputs: the running campaign, the applause rate and the school concept grade. The
// effect stays empty, which is distinct from an effect of 0, when no campaign runs (id 0) or its
// id has no table row.
float GlobeFunction::CalculateStudentsPerMinute() {
    std::optional<int> effect;
    if (CurrentActivituId != 0)
        if (const auto* row = CampaignActivity_DataBase::GetPropertyByID(CurrentActivituId))
            effect = row->Effect;
    const save::Chapter* c = PlayerDataMgr::GetChapter(-1);
    // Without a chapter, grade 1 is used; a grade with no row contributes 0.
    const auto* grade =
        InstituteOfPhilosophy_DataBase::GetPropertyByID(c ? c->recruitInfo.SchoolConceptGrade : 1);
    return StudentsPerMinute(effect, GetCollegeApplauseRate(), grade ? grade->Attribute : 0);
}

// The parameter only selects this overload. The efficiencies of the first three lines of desk 1 go
// to the shared formula together with the number of lines in the save, which is 0 when the desk
// has no list.
double GlobeFunction::CalculateStudentsPerMinute(bool /*isPredict*/) {
    std::array<float, 3> times{};
    for (int line = 0; line < 3; ++line) times[size_t(line)] = PlayerDataMgr::GetCashierEffiency(1, line);
    const auto* lines = PlayerDataMgr::GetCashCheckDataList(1, -1);
    return ReceptionStudentsPerMinute(times, lines ? int(lines->size()) : 0);
}

// The call without an argument picks the demand overload above, not the reception one.
double GlobeFunction::GetStudentConmeInterval() {
    return StudentComeInterval(CalculateStudentsPerMinute());
}

// Both branches spell out the span type because the conditional needs one common type. The span
// views the table row without copying it; a chapter without a row passes an empty span, leaving
// the outcome to AdsRevene.
BigInteger GlobeFunction::GetAdsRevene(const BigInteger& gold) {
    const int stars = PlayerDataMgr::GetSchoolStar(-1);
    const auto* row = AdsRevenue_DataBase::GetPropertyByID(PlayerDataMgr::GetGameChaperId());
    const std::span<const float> pairs =
        row ? std::span<const float>(row->revenueCoe) : std::span<const float>();
    return AdsRevene(gold, stars, pairs);
}

// A classroom without a row or without an unlock list adds nothing. The list lives in the static
// chapter4Wizards, which GetWizardID_Chapter4 draws on.
void GlobeFunction::AddwizardIDtOArray(int classroomID) {
    const auto* row = ClassRoomBasic_DataBase::GetPropertyByID(classroomID);
    if (!row || !row->UnlockWuShi) return;
    chapter4Wizards.AddwizardIDtOArray(*row->UnlockWuShi);
}

int GlobeFunction::GetWizardID_Chapter4() {
    return chapter4Wizards.GetWizardID_Chapter4();
}

namespace {

// Whether the course skill is unlocked in the chapter; a missing entry is recorded as locked.
bool skillUnlocked(save::Chapter& chapter, int skillId) {
    // try_emplace leaves an existing entry as it is and inserts false only for a missing id.
    // Asking can therefore change the save, which is why the chapter is not const.
    return chapter.classRoomSkillUnlock.try_emplace(skillId, false).first->second;
}

// Appends one record per open skill slot of every classroom in the chapter. Table lookups take
// chapterId explicitly, so it must be the id of the chapter passed with it.
void appendChapterSkillBonuses(int chapterId, save::Chapter& chapter, std::vector<CourseSkillBonus>& out) {
    for (const auto& [index, room] : chapter.classRoomSaveDic) {
        const auto* classroom = ClassRoomBasic_DataBase::GetPropertyByID(room.classRoomID, chapterId);
        if (!classroom || !classroom->UnlockSkill) continue;
        for (size_t slot = 0; slot < room.OpenSkillTuple.size(); ++slot) {
            // Slots of the save and of the table row pair up by index, and the save may have more.
            // With two skills in the row, an open slot 2 is skipped because 2 >= 2.
            if (!room.OpenSkillTuple[slot] || slot >= classroom->UnlockSkill->size()) continue;
            const int skillId = (*classroom->UnlockSkill)[slot];
            const auto* skill = SkillCourse_DataBase::GetPropertyByID(skillId, chapterId);
            if (!skill) continue;
            // An open slot yields its record even while the skill is locked; the lock only turns
            // the capacity probability into 0.
            out.push_back({skill->AddWizardID, skill->AddSuccRate, skill->AddWizardValue, skill->AddWizardID,
                           skill->AddCapacityWizardID,
                           skillUnlocked(chapter, skillId) ? skill->AddWorperCapacityProb : 0});
        }
    }
}

}  // namespace

// The chapter id and the chapter object are fetched separately, and both must mean the current
// chapter. Without a chapter the list is empty.
std::vector<CourseSkillBonus> GlobeFunction::GetSkillCourseBonus() {
    std::vector<CourseSkillBonus> out;
    const int chapterId = PlayerDataMgr::GetGameChaperId();
    if (save::Chapter* c = PlayerDataMgr::GetChapter(-1)) appendChapterSkillBonuses(chapterId, *c, out);
    return out;
}

// The list is rebuilt on each call. To sum for many magicians, build it once and call
// SumSkillCourseBonus for each.
CourseSkillBonus GlobeFunction::GetSkillCourseBonus(int magicianId) {
    const auto list = GetSkillCourseBonus();
    return SumSkillCourseBonus(list, magicianId);
}

// Each chapter of the save is passed with its own id, so its rooms and skills are looked up in
// that chapter's rows rather than the current one's.
std::vector<CourseSkillBonus> GlobeFunction::GetAllChpaterSkillCourseBonus() {
    std::vector<CourseSkillBonus> out;
    if (save::PlayerData* data = PlayerDataMgr::g_playerData.get())
        for (auto& [chapterId, chapter] : data->chapterDic)
            appendChapterSkillBonuses(chapterId, chapter, out);
    return out;
}

CourseSkillBonus GlobeFunction::GetAllChaperSkillCourseBonus(int magicianId) {
    const auto list = GetAllChpaterSkillCourseBonus();
    return SumSkillCourseBonus(list, magicianId);
}

// Goes through the rooms of all chapters in the save and adds up whole numbers, converting to
// float only at the end. Rooms whose relic is closed or whose rows are missing add nothing.
float GlobeFunction::GetClassroomRelicWizardAddProb(int magicianId) {
    int sum = 0;
    save::PlayerData* data = PlayerDataMgr::g_playerData.get();
    if (!data) return 0;
    for (const auto& [chapterId, chapter] : data->chapterDic)
        for (const auto& [index, room] : chapter.classRoomSaveDic) {
            if (!room.IsOpenMagicRelic) continue;
            const auto* classroom = ClassRoomBasic_DataBase::GetPropertyByID(room.classRoomID, chapterId);
            if (!classroom) continue;
            const auto* relic = Artifact_DataBase::GetPropertyByID(classroom->Artifact, chapterId);
            // Entries 0 to 2 are read below, so a shorter list is skipped.
            if (!relic || !relic->ArtSecSkill || relic->ArtSecSkill->size() < 3) continue;
            const auto& sec = *relic->ArtSecSkill;
            // Entry 2 must name the magician and entry 0 must be 3; entry 1 is then added. For
            // magician 12, {3, 5, 12} adds 5 and {2, 5, 12} adds nothing; two open rooms with the
            // first list give 10.
            if (sec[2] == magicianId && sec[0] == 3) sum += sec[1];
        }
    return float(sum);
}

int GlobeFunction::GetAiDir(int n) {
    return n >= 1 && n <= 4 ? n : 1;
}

}  // namespace core
