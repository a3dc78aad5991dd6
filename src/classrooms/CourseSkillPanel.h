// The course skill panel: one open course skill of a classroom, and the purchase of its second effect for
// magic stones.
#pragma once

#include <memory>
#include <string>

#include "ui/UIBase.h"

struct SkillCourse_PropertyBase;

namespace classrooms {

struct CourseSkillPanelData : ui::UIDataBase {
    int ClassRoomID = 1;
    int SkillIndex = 0;
    CourseSkillPanelData(int classRoomID, int skillIndex)
        : ClassRoomID(classRoomID), SkillIndex(skillIndex) {}
};

class CourseSkillPanel : public ui::UIBase {
public:
    std::shared_ptr<CourseSkillPanelData> mPanelData;
    const SkillCourse_PropertyBase* skillData = nullptr;

    void OnInit() override;
    void OnShow(const ui::UIDataPtr& data) override;
    void OnHide() override;
    void RushUIData();
    // Buys the second effect; false (nothing paid) when it is bought already, absent or the stones are short.
    bool UnlockSkill();

private:
    void setText(const char* name, const std::string& value) const;
    void show(const char* name, bool on) const;
};

// The name of a magician, by its row.
std::string MagicianNameOf(int wizardID);

}  // namespace classrooms
