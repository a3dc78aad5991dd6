// The classroom detail sheet: tuition, difficulty, course bonus and stars of one classroom, and what each
// of its ten stages brings.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "save/PlayerData.h"
#include "ui/UIBase.h"

struct ClassRoomBasic_PropertyBase;
struct ClassRoomStage_PropertyBase;

namespace classrooms {

struct ClassRoomDetailPanelData : ui::UIDataBase {
    int m_buildIndex = 1;
    int m_classRoomID = 1;
    ClassRoomDetailPanelData() = default;
    ClassRoomDetailPanelData(int buildIndex, int classRoomID)
        : m_buildIndex(buildIndex), m_classRoomID(classRoomID) {}
};

// The largest course bonus of a classroom: the open courses' success rates summed per bonus magician.
int CourseBonus(const save::ClassRoomSave& room, const ClassRoomBasic_PropertyBase& basic);

// What one stage row shows besides its names and pictures.
struct StageRowFigures {
    int difficultyRise = 0;  // hidden when 0 or less
    int courseRate = 0;      // hidden when 0
    bool reached = false;
};
StageRowFigures StageRow(int classRoomID, int k, int stage, const ClassRoomBasic_PropertyBase& basic);

class ClassRoomDetailPanel : public ui::UIBase {
public:
    std::shared_ptr<ClassRoomDetailPanelData> mPanelData;
    int stage = 1;
    save::ClassRoomSave m_classRoomSave;
    const ClassRoomBasic_PropertyBase* m_roomBasicData = nullptr;
    const ClassRoomStage_PropertyBase* m_roomStageData = nullptr;

    void OnInit() override;
    void OnShow(const ui::UIDataPtr& data) override;
    void OnHide() override;
    void RushSubeLayout();
    void RushDetailList();
    // The star figure: earned and total.
    std::pair<int, int> Stars() const;

private:
    void setText(const char* name, const std::string& value) const;
};

}  // namespace classrooms
