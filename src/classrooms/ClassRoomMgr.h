// The classroom manager: the campus's classroom slots, their plots, models and students.
#pragma once

#include <functional>
#include <map>

#include "classrooms/ClassRoom.h"
#include "core/Singleton.h"
#include "engine/scene/Object.h"
#include "save/PlayerDataMgr.h"

namespace world {
class AILogic;
class TeacherLogic;
}  // namespace world

namespace classrooms {

// Placed on the chapter scene's "ClassRoomMgr" object, whose children "ClassRoom_<slot>" hold each slot's
// queue lines and doors.
class ClassRoomMgr : public core::Singleton<ClassRoomMgr> {
public:
    // ---- plots and building (ClassRoomMgrBuild.cpp) ------------------------------------------------------

    // Shows every slot as the save has it: open rooms with their model, waiting plots with their marker.
    void Init();
    // The build marker on the slot's anchor, for the slot's first classroom of the plot table.
    void HandleWaitOpen(int buildIndex);
    void HandleDestory(int buildIndex);
    // The open classroom model of the slot in place of whatever its anchor showed.
    void RenderOpenClassRoom(int buildIndex, const save::ClassRoomSave& save);
    // The marker of a slot that the plot table has; nothing beyond the plot count.
    void RenderWaitOpenClassRoom(int buildIndex, const save::ClassRoomSave* save);
    // Opens the classroom of the slot: record, stars, the next plot, map pieces, promotion chances; saves.
    void UnLockClassRoom(int buildIndex, int classRoomID);
    // The slot's classroom component (made on first use); null when the scene has no such slot.
    ClassRoom* GetClassRoom(int buildIndex);
    // The slot's magic relic once its upgrade sequence shows it; reports itself until the relics land.
    void UnLockSpecWeapon(int buildIndex);

    // The slot's anchor node: "LocalMgr/ClassRoom/ClassRoom_<slot>".
    static engine::Transform* SlotAnchor(int buildIndex);
    // The first classroom id of the plot table's row for the slot; 0 when the table has none.
    static int PlotFirstClassRoomID(int buildIndex, int chapter = -1);

    // ---- students (ClassRoomMgrStudents.cpp) -----------------------------------------------------------
    // Stand-in until the classrooms' own area check, queue and lesson arrive: the student takes a free seat
    // for a lesson, or waits in the slot's line, or turns back when that is full or the room is closed.

    // Set by tests to take the students themselves.
    static inline std::function<void(int, world::AILogic*)> moveToClassRoomHook;
    static void MoveToClassRoom(int buildIndex, world::AILogic* ai);
    // Seats students in the open classrooms at scene load and puts one to four more in each line.
    static void AddFakeAI(int chapter);
    // The slot's classroom component on "ClassRoomMgr/ClassRoom_<slot>" (made on first use); null when the
    // scene has no such slot.
    static ClassRoom* FindClassRoom(int buildIndex);
    // ---- end of students ---------------------------------------------------------------------------

private:
    void ClearAnchorModel(int buildIndex);
    // Until the office sets up the classrooms' people, an open classroom shows its teaching assistant.
    void SetUpAssistant(int buildIndex, const save::ClassRoomSave& save);

    std::map<int, engine::Ref<ClassRoom>> classRooms_;
    std::map<int, engine::Ref<world::TeacherLogic>> assistants_;
};

}  // namespace classrooms
