// The access point's economy members: tuition, study rolls, admissions, evaluations, the income per minute,
// the task list and the small per-player settings and counters.
#include <fmt/format.h>

#include <algorithm>

#include "core/GlobeMath.h"
#include "core/Saturating.h"
#include "engine/log/Log.h"
#include "save/PlayerDataMgr.h"
#include "tables/TableFamilies.h"

namespace save {
namespace {

// Turns a chapter's saved rooms and the balance tables into tuition, admission rates and an income
// per minute, and keeps the chapter's and player's small records. Room and chapter members fetch
// their record through GetChapter and stop with a neutral result when it is missing, while
// settings and counters live directly on g_playerData. Table rows are looked up for the chapter
// named by GetGameChaperId. CalculatingTuitionBenefits ties much of this together: it converts
// each room's cycle in seconds to a factor with perMinute, multiplies by price and seats, and adds
// up six kinds of room.
BigInteger big(const tables::BigInt& v) {
    return BigInteger(v);
}

// The stage row at a position of the chapter's classroom-stage table, nothing past its end.
const ClassRoomStage_PropertyBase* stageRowAt(int index, int chapter) {
    // Callers compute the position from a room id, so it can be negative: room 0 at stage 1 gives
    // 0 + 1 - 11 = -10. Such a position has to end as null before it reaches the table.
    if (index < 0 || index >= ClassRoomStage_DataBase::GetArrayLenth(chapter)) return nullptr;
    return ClassRoomStage_DataBase::GetPropertyByIndex(index, chapter);
}

// Gives a pointer into the chapter itself, so a setter that writes through it changes the save. A
// missing chapter is logged here, which leaves callers with just a null test.
RecruitInfo* recruit(std::int32_t chaperID) {
    Chapter* c = PlayerDataMgr::GetChapter(chaperID);
    if (!c) engine::log::Error("找不到招生数据");
    return c ? &c->recruitInfo : nullptr;
}

Chapter* evaluations(std::int32_t chaperID) {
    Chapter* c = PlayerDataMgr::GetChapter(chaperID);
    if (!c) engine::log::Error("未找到评价列表");
    return c;
}

// 60 / seconds as a single-precision factor. A room that would serve in no time (or less) is left out of
// the income, logged, rather than adding an endless or negative amount.
bool perMinute(float seconds, float& factor) {
    // Written as a negated comparison so that NaN is refused along with zero and negative times;
    // `seconds <= 0` would let NaN through. On refusal the factor is left as the caller set it.
    if (!(seconds > 0.0f)) {
        engine::log::Error("除数为0");
        return false;
    }
    factor = 60.0f / seconds;
    return true;
}

// The income of one sale at a shop or the special shop, per minute of browsing, checkout and walking.
template <class Shops>
BigInteger shopsPerMinute(const Shops& shops) {
    BigInteger sum = 0;
    for (const auto& [id, shop] : shops) {
        float factor = 0;
        // The state is tested first, so a closed shop with no times set is skipped without an
        // error in the log. A service time of 20 and a clerk time of 10 make 20 + 10 + 30 = 60
        // seconds, a factor of 1.
        if (shop.roomState == RoomState::Open && perMinute(shop.serviceTime + shop.clerkTime + 30.0f, factor))
            sum += core::Multiplication(shop.ShopIncome_new, factor);
    }
    return sum;
}

void sendCount(std::string_view event, std::string_view key, std::string_view prefix, std::int32_t count) {
    // The hook is optional; without one the count goes unreported. Prefix "Buff" with count 4 is
    // sent as "Buff_4".
    if (auto& send = PlayerDataMgr::Hooks().SendEvent) send(event, key, fmt::format("{}_{}", prefix, count));
}

}  // namespace

// ---- classrooms -------------------------------------------------------------------------------------------

const ClassRoomStage_PropertyBase* PlayerDataMgr::GetClassRoomStage_DataByIndex(std::int32_t classRoomID,
                                                                                std::int32_t classRoomLevl) {
    // Ten levels make a stage: levels 0 to 9 give stage 1, level 25 gives stage 3, and level 100
    // would give 11 but is held at 10. The clamp also brings negative levels up to stage 1.
    const std::int32_t stage = std::clamp(classRoomLevl / 10 + 1, 1, 10);
    // Each room id owns ten consecutive rows, counted from id 1. Room 2 at stage 3 gives 20 + 3 -
    // 11 = 12, the third row of its block 10 to 19. Saturating arithmetic keeps an extreme id from
    // overflowing before stageRowAt checks the range.
    return stageRowAt(core::AddSat(core::MulSat(classRoomID, 10), stage - 11), GetGameChaperId());
}

void PlayerDataMgr::AddLearningSuccessCount(std::int32_t buildID, std::int32_t chapterID) {
    Chapter* c = GetChapter(chapterID);
    // With no chapter there is no map to search, so the iterator is an empty one. The test of `c`
    // must come first in the condition below, because that iterator may not be compared with
    // anything.
    auto it = c ? c->classRoomSaveDic.find(buildID) : decltype(c->classRoomSaveDic.end()){};
    if (!c || it == c->classRoomSaveDic.end()) {
        engine::log::Error("未找到教室");
        return;
    }
    it->second.LearningSuccCount = core::IncSat(it->second.LearningSuccCount);
}

// Tuition is rebuilt from level 0 on each call instead of being stored. Within a stage each level
// adds that stage's IncreaseTuition, and the step onto the next multiple of ten adds
// PromoteTuition instead. classIndex finds the saved room, classRoomID its table rows; if either
// lookup fails the tuition is 0.
BigInteger PlayerDataMgr::GetClassRoomTuition(std::int32_t classIndex, std::int32_t classRoomID) {
    const int chapter = GetGameChaperId();
    const ClassRoomSave* room = GetClassRoomData(classIndex, -1, 0);
    const auto* basic = ClassRoomBasic_DataBase::GetPropertyByID(classRoomID, chapter);
    if (!room || !basic) return 0;
    // Both arrays start at zero, so a stage whose row is missing adds nothing to the sum, and a
    // room id of 0 or less leaves just the basic tuition for any level.
    BigInteger inc[10] = {};
    BigInteger promo[10] = {};
    if (classRoomID > 0) {
        const int n = std::min(ClassRoomStage_DataBase::GetArrayLenth(chapter), 10);
        for (int i = 0; i < n; ++i) {
            // Same block layout as GetClassRoomStage_DataByIndex, with i standing for the stage
            // less one: room 2 reads positions 10 to 19.
            if (const auto* row = stageRowAt(classRoomID * 10 + i - 10, chapter)) {
                inc[i] = big(row->IncreaseTuition);
                promo[i] = big(row->PromoteTuition);
            }
        }
    }
    const BigInteger base = big(basic->BasicTuition);
    const std::int32_t level = room->classRoomLev;
    if (level < 10) return base + level * inc[0];
    // Counts the completed stages. Dividing alone would give 11 at level 110 and carry the loop
    // below past the ten array entries.
    const int stages = level >= 110 ? 10 : level / 10;
    BigInteger tuition = base;
    // A completed stage is nine ordinary steps and one promotion. Level 25 adds promo[0] + 9 *
    // inc[0] and promo[1] + 9 * inc[1] here, then 5 * inc[2] below.
    for (int i = 0; i < stages; ++i) tuition += promo[i] + 9 * inc[i];
    // From level 100 on, `stages` is 10 and inc[10] would lie outside the array, so the remainder
    // is skipped and tuition stops growing.
    if (level <= 99) tuition += (level % 10) * inc[stages];
    return tuition;
}

std::int32_t PlayerDataMgr::GetStudyRate(std::int32_t buildIndex, std::int32_t classRoomID) {
    const ClassRoomSave* room = GetClassRoomData(buildIndex, -1, 0);
    const auto* row = room ? GetClassRoomStage_DataByIndex(classRoomID, room->classRoomLev) : nullptr;
    // A missing room or stage row counts as a rate of 0, which StudyRateOfSucc still passes on to
    // its hook.
    return row ? row->StudySucRate : 0;
}

bool PlayerDataMgr::StudyRateOfSucc(std::int32_t buildIndex, std::int32_t classRoomID, bool isLearned,
                                    std::int32_t shopRoomIndex, core::IRandom& random) {
    Chapter* c = GetChapter(-1);
    // While the chapter's speed-up flag is set, the roll is skipped and the lesson succeeds
    // outright; no random number is drawn.
    if (!(c && c->ClassRoomUpSpeed)) {
        const int r = random.Range(0, 101);
        const float rate = static_cast<float>(GetStudyRate(buildIndex, classRoomID));
        const auto& prob = Hooks().FruitSkillGetStudyProb;
        // The hook's answer replaces the table rate; it is not added to it. The hook therefore has
        // to return the whole chance, using the rate it is given.
        const float p = prob ? prob(rate, classRoomID, isLearned, shopRoomIndex) : rate;
        // A roll equal to the chance succeeds: with a chance of 60, a roll of 60 passes and 61
        // fails. The negated form makes a NaN chance from the hook a failure.
        if (!(p >= static_cast<float>(r))) return false;
    }
    // Success is counted for the room in slot buildID. If that slot is missing,
    // AddLearningSuccessCount logs it and the lesson is still reported as successful.
    AddLearningSuccessCount(buildIndex, -1);
    return true;
}

// ---- admissions -------------------------------------------------------------------------------------------

std::int32_t PlayerDataMgr::GetSchoolConceptGrade(std::int32_t chaperID) {
    // Before player data exists the grade is 1, the same default as for a missing chapter, but
    // without the error that recruit logs.
    if (!g_playerData) return 1;
    const RecruitInfo* r = recruit(chaperID);
    return r ? r->SchoolConceptGrade : 1;
}

void PlayerDataMgr::SetUpSchoolConceptGrade(std::int32_t chaperID) {
    RecruitInfo* r = recruit(chaperID);
    if (!r) return;
    r->SchoolConceptGrade = core::IncSat(r->SchoolConceptGrade);
    auto& h = Hooks();
    // The grade is stored before these hooks run, so they see the new value. CheckBuildRote runs
    // when CheckReception is set and answers true; with either hook absent nothing follows.
    if (h.CheckReception && h.CheckReception() && h.CheckBuildRote) h.CheckBuildRote();
}

std::int64_t PlayerDataMgr::GetSchoolActivityCountDown(std::int32_t activityId, std::int32_t chaperID) {
    const RecruitInfo* r = recruit(chaperID);
    if (!r) return 0;
    switch (activityId) {
        case 1:
            return r->ActivityCountDown_1;
        case 2:
            return r->ActivityCountDown_2;
        case 3:
            return r->ActivityCountDown_3;
        case 4:
            return r->ActivityCountDown_4;
        default:
            // An unknown activity id reads as 0, the same answer as for missing recruitment data,
            // so callers can't tell the two apart.
            return 0;
    }
}

void PlayerDataMgr::SetSchoolActivityCountDown(std::int32_t activityId, std::int64_t time,
                                               std::int32_t chaperID) {
    RecruitInfo* r = recruit(chaperID);
    if (!r) return;
    switch (activityId) {
        case 1:
            r->ActivityCountDown_1 = time;
            break;
        case 2:
            r->ActivityCountDown_2 = time;
            break;
        case 3:
            r->ActivityCountDown_3 = time;
            break;
        case 4:
            r->ActivityCountDown_4 = time;
            break;
        // An id outside 1 to 4 is ignored without a log entry.
        default:
            break;
    }
}

float PlayerDataMgr::GetCollegeAdmissionsEfficiency(std::int32_t chaperID) {
    Chapter* c = GetChapter(chaperID);
    if (!c) {
        engine::log::Error("找不到chapter信息");
        return 0;
    }
    // Later activities overwrite earlier ones, so one campaign counts and the highest number wins:
    // with 2 and 3 both running, campaign is 3. Zero means none is running.
    int campaign = 0;
    for (int n = 1; n <= 4; ++n)
        if (GetSchoolActivityCountDown(n, -1) >= 1) campaign = n;
    const int chapter = GetGameChaperId();
    const auto* grade =
        InstituteOfPhilosophy_DataBase::GetPropertyByID(c->recruitInfo.SchoolConceptGrade, chapter);
    // Without a grade row the base is 0, and the result stays 0 whatever campaign runs.
    const float a = grade ? static_cast<float>(grade->Attribute) : 0.0f;
    if (campaign == 0) return a;
    const auto* row = CampaignActivity_DataBase::GetPropertyByID(campaign, chapter);
    const float effect = row ? static_cast<float>(row->Effect) : 0.0f;
    // Effect is a percentage on top of the base: an Effect of 50 with an Attribute of 20 gives
    // (0.5 + 1) * 20 = 30. A missing campaign row counts as 0 and leaves the base unchanged.
    return (effect / 100.0f + 1.0f) * a;
}

// ---- evaluations ------------------------------------------------------------------------------------------

List<EvaluationSystem>* PlayerDataMgr::GetEvaluaReserveList(std::int32_t chaperID) {
    // Hands out the chapter's own list, so edits by the caller go straight into the save. Null
    // follows a miss that `evaluations` has logged; the three getters below work the same way.
    Chapter* c = evaluations(chaperID);
    return c ? &c->EvaluaReserveList : nullptr;
}
List<bool>* PlayerDataMgr::GetPlayerProseList(std::int32_t chaperID) {
    Chapter* c = evaluations(chaperID);
    return c ? &c->PlayerPriseList : nullptr;
}
List<EvaluationSystem>* PlayerDataMgr::GetEvaluaTionList(std::int32_t chaperID) {
    Chapter* c = evaluations(chaperID);
    return c ? &c->EvaluaList : nullptr;
}
List<Array<std::int32_t>>* PlayerDataMgr::GetPriseShowList(std::int32_t chaperID) {
    Chapter* c = evaluations(chaperID);
    return c ? &c->PriseShowList : nullptr;
}

// Files one evaluation in two histories, PriseShowList with its details and PlayerPriseList with
// just the verdict. EvaluaList is not touched.
void PlayerDataMgr::SetEvaluaTionList(const EvaluationSystem& evaluation, std::int32_t chaperID) {
    Chapter* c = evaluations(chaperID);
    if (!c) return;
    const auto& tuning = AppConst_Data::DataArray;
    // Missing arrays and missing elements read as 0, which keeps each stored row at six numbers
    // however little the evaluation carries.
    auto pair = [](const Nullable<Array<std::int32_t>>& a, std::size_t i) {
        return a && i < a->size() ? (*a)[i] : 0;
    };
    Nullable<Array<std::int32_t>> first, second;
    if (evaluation.EvaluationTuple) std::tie(first, second) = *evaluation.EvaluationTuple;
    // The oldest entry goes before the new one is added, so a list at its limit keeps its length.
    // One entry is dropped per call, so a list already over the limit does not shrink. The empty
    // test matters when the limit is 0 or less, since erasing from an empty list is undefined.
    if (static_cast<std::int32_t>(c->PriseShowList.size()) >= tuning.MaximumEvaluationQuantity &&
        !c->PriseShowList.empty())
        c->PriseShowList.erase(c->PriseShowList.begin());
    // Readers depend on this order: wizard id, verdict as 1 or 0, then the two pairs. Wizard 7
    // approving with a first pair of 3 and 4 and no second is stored as 7, 1, 3, 4, 0, 0.
    c->PriseShowList.push_back(Array<std::int32_t>{evaluation.wizardID, evaluation.isPrise ? 1 : 0,
                                                   pair(first, 0), pair(first, 1), pair(second, 0),
                                                   pair(second, 1)});
    // This history has its own limit, so the two lists may differ in length and a position in one
    // need not match the same position in the other.
    if (static_cast<std::int32_t>(c->PlayerPriseList.size()) >= tuning.MaximumEvaluationStorage &&
        !c->PlayerPriseList.empty())
        c->PlayerPriseList.erase(c->PlayerPriseList.begin());
    c->PlayerPriseList.push_back(evaluation.isPrise);
}

bool PlayerDataMgr::GetDialogueDisplay() {
    if (!g_playerData) {
        engine::log::Error("获取是否显示气泡对话标记异常");
        return false;
    }
    return g_playerData->DialogueDisplay;
}

void PlayerDataMgr::SetDialogueDisplay(bool display) {
    if (!g_playerData) {
        engine::log::Error("获取是否显示气泡对话标记异常");
        return;
    }
    g_playerData->DialogueDisplay = display;
    engine::log::Info("{}", display);
}

// ---- income per minute ------------------------------------------------------------------------------------

BigInteger PlayerDataMgr::GetTotalRevenue() {
    // The total covers dorms, canteen, shops, classrooms, library and special shops, not tuition
    // alone.
    return CalculatingTuitionBenefits();
}

BigInteger PlayerDataMgr::CalculatingTuitionBenefits() {
    using core::Multiplication;
    Chapter* c = GetChapter(-1);
    // The same floor as at the end of the method, so a missing chapter and a school without income
    // give the same figure.
    if (!c) return 5000;
    const int chapter = GetGameChaperId();
    const auto& tuning = AppConst_Data::DataArray;
    auto& h = Hooks();

    BigInteger dorms = 0;
    for (const auto& [id, room] : c->liveRoomSaveDic) {
        if (room.roomState != RoomState::Open) continue;
        const auto* base = LiveRoomBase_DataBase::GetPropertyByID(id, chapter);
        const auto* time = LiveRoomServerTime_DataBase::GetPropertyByID(id, chapter);
        if (!base || !time) continue;
        // Level 1 shortens nothing and each further level takes off one ReduceTime1, down to
        // LimitSleepTime. With 60 seconds and a reduction of 2, level 4 gives 60 - 2 * 3 = 54.
        const float sleep =
            std::max(base->LimitSleepTime,
                     time->ServerTime1 - time->ReduceTime1 * static_cast<float>(room.liveTimeLevel - 1));
        float factor = 0;
        // A sleep of 10 seconds makes a cycle of 2 * 10 + 40 = 60 and a factor of 1. A cycle that
        // perMinute refuses drops this room alone, not the whole sum.
        if (!perMinute(2.0f * sleep + 40.0f, factor)) continue;
        // As with tuition further down, a set hook supplies the complete price in place of the
        // plain one.
        const BigInteger stay =
            h.FruitSkillLiveRoomRevenue ? h.FruitSkillLiveRoomRevenue(id) : GetDormRevenue(id);
        dorms += Multiplication(stay * room.unlockSitCount, factor);
    }
    dorms = Multiplication(dorms, tuning.SchoolReveneLiveRoomCoe);

    BigInteger canteen = 0;
    // The canteen's income is taken from entry 1 alone; other entries in the dictionary add
    // nothing.
    auto first = c->cantingRoomSaveDic.find(1);
    if (!c->cantingRoomSaveDic.empty() && first != c->cantingRoomSaveDic.end() &&
        first->second.roomState == RoomState::Open) {
        const auto* base = CanTingBase_DataBase::GetPropertyByID(1, chapter);
        const auto* time = CanTingServiceData_DataBase::GetPropertyByID(1, chapter);
        if (base && time) {
            const float serve =
                std::max(base->LimitSleepTime,
                         time->ServerTime1 -
                             time->ReduceTime1 * static_cast<float>(first->second.canTingTimeLevel - 1));
            float factor = 0;
            if (perMinute(2.0f * serve + 20.0f, factor)) {
                // Seats and coefficient are folded into the factor, so the big number is scaled
                // once. With a serving time of 20 the cycle is 60 seconds; 8 seats and a
                // coefficient of 0.5 then give 1 * 8 * 0.5 = 4 times the revenue.
                factor = factor * static_cast<float>(first->second.unlockSitCount) *
                         tuning.SchoolReveneCantingRoomCoe;
                canteen = Multiplication(GetCanTingRevenue(1), factor);
            }
        }
    }

    const BigInteger shops =
        Multiplication(shopsPerMinute(c->shopRoomSaveDic), tuning.SchoolReveneShopRoomCoe);

    // A lesson lasts at least its kind's shortest time.
    BigInteger classrooms = 0;
    for (const auto& [slot, room] : c->classRoomSaveDic) {
        if (room.roomState != RoomState::Open) continue;
        const auto* row = ClassRoomStudyTime_DataBase::GetPropertyByID(room.classRoomID, chapter);
        if (!row) continue;
        // The level is used as it stands, not less one as for dorms and canteen, so level 3 takes
        // off three ReduceTime steps.
        const float study =
            std::max(row->LimitTime,
                     row->StudyTime - row->ReduceTime * static_cast<float>(room.classRoomServerTimeLev));
        float factor = 0;
        if (!perMinute(study, factor)) continue;
        // The slot is the dictionary key that finds the saved room, and classRoomID selects the
        // table rows; the two are not interchangeable.
        const BigInteger tuition = h.FruitSkillClassRoomRevenue
                                       ? h.FruitSkillClassRoomRevenue(slot, room.classRoomID)
                                       : GetClassRoomTuition(slot, room.classRoomID);
        classrooms += Multiplication(tuition * room.unLockSitCount, factor);
    }

    BigInteger library = 0;
    auto lib = c->libraryRoomSaveDic.find(1);
    float libraryFactor = 0;
    // The library's time is read from the save, not worked out from a table and a level. A stored
    // time of 40 gives 60 seconds and a factor of 1.
    if (lib != c->libraryRoomSaveDic.end() && perMinute(lib->second.nowServerTime + 20.0f, libraryFactor)) {
        const LibraryRoomSave& l = lib->second;
        library = Multiplication(Multiplication(l.Income_new * l.unlockSeatCount, libraryFactor),
                                 tuning.SchoolReveneLibraryRoomCoe);
    }

    const BigInteger specShops =
        Multiplication(shopsPerMinute(c->specShopRoomSaveDic), tuning.SpecSchoolReveneShopRoomCoe);

    const BigInteger total = dorms + canteen + shops + classrooms + library + specShops;
    // Callers get a positive amount even when no room is open or the sum comes out at zero or
    // below.
    return total <= 0 ? BigInteger(5000) : total;
}

// ---- tasks ------------------------------------------------------------------------------------------------

List<GameTask>* PlayerDataMgr::GetGameTaskList(std::int32_t chaperID) {
    Chapter* c = GetChapter(chaperID);
    if (!c) {
        engine::log::Error("未找到任务列表列表");
        return nullptr;
    }
    // Null has two meanings here: the chapter is missing, which is logged above, or it has no task
    // list, which is not.
    return c->GameTaskList ? &*c->GameTaskList : nullptr;
}

void PlayerDataMgr::ClearGameTaskList(std::int32_t chaperID) {
    engine::log::Info("清除原有的任务列表");
    Chapter* c = GetChapter(chaperID);
    if (!c || !c->GameTaskList) return;
    c->GameTaskList->clear();
    // After the reset GetGameTaskList returns null, not an empty list. Pointers it gave out
    // earlier must not be used any more.
    c->GameTaskList.reset();
}

std::int32_t PlayerDataMgr::GetInprogressTaskID(std::int32_t chaperID) {
    Chapter* c = GetChapter(chaperID);
    if (!c) {
        engine::log::Error("未找到正在进行的任务");
        return 0;
    }
    return c->InprogressTaskId;
}

void PlayerDataMgr::SetInprogressTaskID(std::int32_t inProgressId, std::int32_t chaperID) {
    if (Chapter* c = GetChapter(chaperID)) c->InprogressTaskId = inProgressId;
}

// ---- settings and counters --------------------------------------------------------------------------------

std::tuple<bool, bool, std::int32_t> PlayerDataMgr::GetGameSetting() {
    // Defaults used until player data exists: music on, sound on, language 2.
    return g_playerData ? g_playerData->GameSetting : std::tuple<bool, bool, std::int32_t>{true, true, 2};
}

void PlayerDataMgr::SetGameSetting(std::optional<bool> music, std::optional<bool> sound,
                                   std::optional<std::int32_t> language) {
    if (!g_playerData) return;
    auto& [m, s, l] = g_playerData->GameSetting;
    // An argument left out keeps its old value. The new tuple is built completely from m, s and l
    // before it is assigned, so no old value is overwritten while still needed. Passing music =
    // false alone turns {true, true, 2} into {false, true, 2}.
    g_playerData->GameSetting = {music.value_or(m), sound.value_or(s), language.value_or(l)};
}

std::tuple<bool, bool, bool, bool> PlayerDataMgr::GetChapterUnlockTuple() {
    return g_playerData ? g_playerData->ChapterUnlockTuple : std::tuple<bool, bool, bool, bool>{};
}

void PlayerDataMgr::SetChapterUnlockData(std::int32_t chapterId) {
    if (!g_playerData) return;
    // Flags are switched on here and not off again. Chapter n sits at tuple position n - 1, and
    // ids outside 1 to 4 change nothing.
    auto& t = g_playerData->ChapterUnlockTuple;
    switch (chapterId) {
        case 1:
            std::get<0>(t) = true;
            break;
        case 2:
            std::get<1>(t) = true;
            break;
        case 3:
            std::get<2>(t) = true;
            break;
        case 4:
            std::get<3>(t) = true;
            break;
        default:
            break;
    }
}

void PlayerDataMgr::SetOperaTeacherNum() {
    if (!g_playerData) return;
    // The assignment inside the argument list stores the raised count and passes it on in one
    // step. It runs even when no event hook is set, so the counter stays right without analytics:
    // 2 becomes 3 and "teacher_3" is sent.
    sendCount(
        "other_teacher", "teacher_lv", "teacher",
        g_playerData->UnlockOrUpgradeTeacherNum = core::IncSat(g_playerData->UnlockOrUpgradeTeacherNum));
}

void PlayerDataMgr::SetOperaBuffNum() {
    if (!g_playerData) return;
    sendCount("other_BUFF", "Buff_lv", "Buff",
              g_playerData->UnlockOrUpgradeBuffNum = core::IncSat(g_playerData->UnlockOrUpgradeBuffNum));
}

void PlayerDataMgr::SetWizardStarNum() {
    if (!g_playerData) return;
    sendCount("other_wizard", "wizard_lv", "wizard",
              g_playerData->WizardStarNum = core::IncSat(g_playerData->WizardStarNum));
}

List<std::int32_t>* PlayerDataMgr::GetHighLevStudyIndexList(std::int32_t chaperID) {
    Chapter* c = GetChapter(chaperID);
    return c ? &c->highLevAIList : nullptr;
}

std::int32_t PlayerDataMgr::GetClassRoomMaxUnlockIndex(std::int32_t chapter) {
    // Resolves -1 to the current chapter before the lookup.
    Chapter* c = GetChapter(chapter == -1 ? GetGameChaperId() : chapter);
    if (!c) return 0;
    // The result is 0 when no classroom is open, the same as for a missing chapter or when slot 0
    // is the highest open one.
    std::int32_t best = 0;
    for (const auto& [slot, room] : c->classRoomSaveDic)
        if (room.roomState == RoomState::Open) best = std::max(best, slot);
    return best;
}

}  // namespace save
