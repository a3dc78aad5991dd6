// Saved records of classrooms, the teachers office, admissions and student evaluations.
#pragma once

#include "save/SaveTypes.h"
#include "save/records/LivingRecords.h"

namespace save {

// One classroom plot, keyed by build index in the chapter.
struct ClassRoomSave {
    static constexpr ClassName kSerialClass{"Veltrum.ClassRoomSave", kLibrary};
    std::int32_t classRoomID = 0;
    std::int32_t classRoomLev = 1;
    std::int32_t classRoomStage = 1;
    std::int32_t classRoomServerTimeLev = 1;
    std::int32_t unLockSitCount = 1;
    RoomState roomState = RoomState::Open;
    std::int32_t LearningSuccCount = 0;
    std::int64_t PraiseNum = 0;
    std::int64_t ComplaintNum = 0;
    bool IsOpenMagicRelic = false;
    Array<bool> OpenSkillTuple = Array<bool>(4, false);

    ClassRoomSave() = default;
    ClassRoomSave(std::int32_t id, RoomState state) : classRoomID(id), roomState(state) {}
    bool operator==(const ClassRoomSave&) const = default;
    template <class V>
    void Visit(V& v) {
        v("classRoomID", classRoomID);
        v("classRoomLev", classRoomLev);
        v("classRoomStage", classRoomStage);
        v("classRoomServerTimeLev", classRoomServerTimeLev);
        v("unLockSitCount", unLockSitCount);
        v("roomState", roomState);
        v("LearningSuccCount", LearningSuccCount);
        v("PraiseNum", PraiseNum);
        v("ComplaintNum", ComplaintNum);
        v("IsOpenMagicRelic", IsOpenMagicRelic);
        v("OpenSkillTuple", OpenSkillTuple);
    }
};

// One hired teacher; its skills are computed by the office from the teacher level table.
struct TeachersSave {
    static constexpr ClassName kSerialClass{"Veltrum.TeachersSave", kLibrary};
    std::int32_t teacherId = 0;
    bool isFocused = false;
    std::int32_t level = 1;
    Array<std::int32_t> skillId_Arr = Array<std::int32_t>(3, 0);
    Array<FruitSikllEffect> skillProb_arr = Array<FruitSikllEffect>(3);

    TeachersSave() = default;
    // A newly hired teacher at level 1, its skills read from the level table.
    explicit TeachersSave(std::int32_t id);
    // Reloads the three skills from the (teacher, level) row and refreshes the chapter's totals of every
    // skill the teacher has now and of every skill it had before.
    void CompcutSkill();
    // Stores the chapter's totals of the (skill, source) pairs the teacher has now.
    void SynchronizeToSave() const;

    bool operator==(const TeachersSave&) const = default;
    template <class V>
    void Visit(V& v) {
        v("teacherId", teacherId);
        v("isFocused", isFocused);
        v("level", level);
        v("skillId_Arr", skillId_Arr);
        v("skillProb_arr", skillProb_arr);
    }
};

// The teachers office, key 1 of the chapter's office map.
struct OfficeRoomSave {
    static constexpr ClassName kSerialClass{"Veltrum.OfficeRoomSave", kLibrary};
    std::int32_t officeLevel = 0;
    RoomState roomState = RoomState::WaitOpen;
    Dict<std::int32_t, TeachersSave> teacherDic;

    bool operator==(const OfficeRoomSave&) const = default;
    template <class V>
    void Visit(V& v) {
        v("officeLevel", officeLevel);
        v("roomState", roomState);
        v("teacherDic", teacherDic);
    }
};

// Admissions: the school-concept grade and the countdowns of the four campaigns.
struct RecruitInfo {
    static constexpr ClassName kSerialClass{"Veltrum.RecruitInfo", kLibrary};
    std::int32_t SchoolConceptGrade = 1;
    std::int64_t ActivityCountDown_1 = 0;
    std::int64_t ActivityCountDown_2 = 0;
    std::int64_t ActivityCountDown_3 = 0;
    std::int64_t ActivityCountDown_4 = 0;

    bool operator==(const RecruitInfo&) const = default;
    template <class V>
    void Visit(V& v) {
        v("SchoolConceptGrade", SchoolConceptGrade);
        v("ActivityCountDown_1", ActivityCountDown_1);
        v("ActivityCountDown_2", ActivityCountDown_2);
        v("ActivityCountDown_3", ActivityCountDown_3);
        v("ActivityCountDown_4", ActivityCountDown_4);
    }
};

// One student evaluation: comment key first, the facility's name key second (or null).
struct EvaluationSystem {
    static constexpr ClassName kSerialClass{"Veltrum.EvaluationSystem", kLibrary};
    std::int32_t localID = 0;
    std::int32_t wizardID = 0;
    bool isPrise = false;
    Nullable<std::string> EvaluationContent;
    Nullable<std::tuple<Nullable<Array<std::int32_t>>, Nullable<Array<std::int32_t>>>> EvaluationTuple;

    bool operator==(const EvaluationSystem&) const = default;
    template <class V>
    void Visit(V& v) {
        v("localID", localID);
        v("wizardID", wizardID);
        v("isPrise", isPrise);
        v("EvaluationContent", EvaluationContent);
        v("EvaluationTuple", EvaluationTuple);
    }
};

}  // namespace save
