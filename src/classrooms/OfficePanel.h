// The office panel: a card per teacher of the chapter, hired with gold and raised with jewels, pinned
// cards first; the hires walk out to their classrooms when the panel closes.
#pragma once

#include <memory>
#include <vector>

#include "classrooms/PanelWidgets.h"
#include "save/PlayerData.h"
#include "ui/UIBase.h"
#include "ui/UpgradeEff.h"

struct Teachers_PropertyBase;
struct ClassRoomBasic_PropertyBase;
struct TeacherLevel_PropertyBase;

namespace classrooms {

enum class TeacherUIState { TS_WaitUnlock = 0, TS_lock = 1, TS_unlock = 2, TS_CanUp = 3, TS_NotUp = 4 };

// One teacher's card.
class OfficeTeacherItem : public PanelWidgets {
public:
    int teacherID = 0;
    bool isUnlockOrUp = false;
    TeacherUIState teacherUIState = TeacherUIState::TS_unlock;
    const Teachers_PropertyBase* teacher_property = nullptr;
    const save::TeachersSave* UnlockTeacher = nullptr;
    const ClassRoomBasic_PropertyBase* classRoomBasic = nullptr;
    const TeacherLevel_PropertyBase* TeacherLevel_prop = nullptr;
    float curTime = 0;

    void OnStart(int id);
    void InitText();
    void lockCondition();
    void UnlockCondition();
    void RefreshButton_Unlock();
    void RefreshButton_Up();
    void IninSkillText();
    // The green button: hire for gold or raise for jewels, checked again here; false when refused.
    bool UnclockTeacher(bool upgrade);
    bool UpgradetTeacher();
    void FocusedTeacher();

protected:
    void Awake() override;
    void Update() override;

private:
    void showPrice(bool green, const std::string& price, const std::string& label);
    // The teacher-up particle played on the level badge.
    void playTeacherUp();
};

struct OfficePanelData : ui::UIDataBase {};

class OfficePanel : public ui::UIBase {
public:
    std::shared_ptr<ui::UpgradeEff> upgradeEff;
    std::vector<OfficeTeacherItem*> teacherList;
    int curSapter = 0;

    static void Show();
    void OnInit() override;
    void OnShow(const ui::UIDataPtr& data) override;
    void OnHide() override;
    void InitItem();
    void TeacherItemLineUp_All();
    void TeacherItemLineUp_Star();
    void RefreshTeacherItem();
    void UnclockTeacher(int teacherID, int group);
    void Close();
    OfficeTeacherItem* card(int teacherID) const;
    // The tutorial's calls: the first card's hire button, and its hire.
    engine::Transform* Guide_GetUnlockBtnPos() const;
    void Guide_UnlockTeacher();
};

}  // namespace classrooms
