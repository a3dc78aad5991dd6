// The classroom manager: the chapter's classroom plots, their models and lessons, the unlock chain that
// opens the other buildings, the upgrades the panel buys, and the students placed at scene start.
#pragma once

#include <functional>
#include <map>

#include "classrooms/ClassRoom.h"
#include "core/Singleton.h"
#include "engine/scene/Object.h"
#include "save/PlayerDataMgr.h"

namespace world {
class AILogic;
class QueueLineBase;
}  // namespace world

namespace classrooms {

// Placed on the chapter scene's "ClassRoomMgr" object, whose children "ClassRoom_<plot>" hold each plot's
// lines and door markers.
class ClassRoomMgr : public core::Singleton<ClassRoomMgr> {
public:
    // One-shot signals for the upgrade panel, which clears them.
    bool IsUpgradeStudyTime = false;
    bool IsUpgradeCourse = false;
    bool IsChangeCourseIcon = false;
    bool isShopClass5_Chapter4 = false;

    // ---- plots and building (ClassRoomMgrBuild.cpp) ------------------------------------------------------
    // Scene start, after the classroom points: every plot as its record has it, then the vending hint.
    void Init();
    void ShowClassRoom();
    void HandleClassRoomState(int buildIndex, const save::ClassRoomSave* save);
    void HandleOpenClassRoom(int buildIndex, const save::ClassRoomSave& save);
    void HandleWaitOpen(int buildIndex);
    void HandleDestory(int buildIndex);
    // The unlock sequence shows the new room through this.
    void RenderOpenClassRoom(int buildIndex, const save::ClassRoomSave& save);
    // The marker of the next plot after an unlock sequence, with chapter 4's plot rules.
    void RenderWaitOpenClassRoom(int buildIndex, const save::ClassRoomSave* save);
    // The plot's lesson logic; null when the scene has no such plot.
    ClassRoom* GetClassRoom(int buildIndex);
    void InitClassRoomInsideData(int buildIndex, int classRoomID);
    // Opens a classroom: record, stars, the next plot, map pieces, the other buildings' checks, hooks, save.
    void UnLockClassRoom(int buildIndex, int classRoomID);
    bool IsAllClassRoomUnlock() const;
    void UpgradeClassRoom(int buildIndex, int classRoomID);
    static bool IsClassRoomMaxLevel(int curLevel) { return curLevel >= 100; }
    void UnlockClassRoomSit(int buildIndex, int classRoomID);
    bool IsMaxSitCount(int curSitCount, int classRoomID) const;
    void UpgradeStudyTime(int buildIndex, float studyTime);
    void UnLockSpecWeapon(int buildIndex);
    engine::Transform* GetSpecWeaponParent();

    // The plot's anchor node: "LocalMgr/ClassRoom/ClassRoom_<plot>".
    static engine::Transform* SlotAnchor(int buildIndex);
    // The first classroom id of the plot table's row for the plot; 0 when the table has none.
    static int PlotFirstClassRoomID(int buildIndex, int chapter = -1);

    // ---- students (ClassRoomMgrStudents.cpp) -----------------------------------------------------------
    // Set by tests to take the students themselves.
    static inline std::function<void(int, world::AILogic*)> moveToClassRoomHook;
    // Every facility that sends a student to a lesson calls this: the plot's door check.
    static void MoveToClassRoom(int buildIndex, world::AILogic* student);
    // Seats students in the open classrooms at scene start and lines up one to four more.
    static void AddFakeAI(int chapterID);
    void FakeAiMoveInClassFromQueue(ClassRoomQueueLine* line, int buildIndex, int count);
    // The plot's classroom, as GetClassRoom; null without a manager.
    static ClassRoom* FindClassRoom(int buildIndex);

private:
    void ClearAnchorModel(int buildIndex);
    void VendingHint(bool checkConditions);

    std::map<int, engine::Ref<ClassRoom>> classRooms_;
    engine::Ref<engine::GameObject> specWeaponParent;
};

}  // namespace classrooms
