// The teacher detail panel opened from a card's info button: the teacher's portrait, level and skills, and
// what the next levels add.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ui/UIBase.h"

struct Teachers_PropertyBase;
struct ClassRoomBasic_PropertyBase;
struct TeacherLevel_PropertyBase;

namespace save {
struct TeachersSave;
}

namespace classrooms {

// A teacher skill's description with its figures wrapped in `colour`; `detail` formats kind 8's count
// with "0" rather than truncating.
std::string TeacherSkillDescText(int kind, const std::vector<float>& effect, const std::string& colour,
                                 bool detail);
// The skill's value alone, in green when current and red when to come.
std::string TeacherSkillProbText(int kind, const std::vector<float>& effect, bool isUnlock);
// The skill id and effect numbers of slot `k` (0 to 2) of a teacher's level row; id 0 when the slot is empty.
std::pair<int, std::vector<float>> TeacherLevelSkill(const TeacherLevel_PropertyBase* row, int k);

struct TeacherDataPanelData : ui::UIDataBase {
    int _teacherId = 1;
    explicit TeacherDataPanelData(int id) : _teacherId(id) {}
    int teacherId() const { return _teacherId; }
};

class TeacherDataPanel : public ui::UIBase {
public:
    std::shared_ptr<TeacherDataPanelData> data;
    const Teachers_PropertyBase* teacher_property = nullptr;
    const save::TeachersSave* UnlockTeacher = nullptr;
    const ClassRoomBasic_PropertyBase* classRoomBasic = nullptr;
    const TeacherLevel_PropertyBase* teacherLevel_Property = nullptr;
    std::vector<int> unlockSkill;

    void OnInit() override;
    void OnShow(const ui::UIDataPtr& d) override;
    void InitRender();
};

}  // namespace classrooms
