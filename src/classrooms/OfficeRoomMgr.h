// The teachers office on the campus: its record's unlock and opening, the office model or its build marker,
// the desk paths, and the figure standing in each open classroom (its hired teacher or its assistant).
#pragma once

#include <map>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "save/PlayerData.h"

namespace ui {
struct UpgradeEff;
}

namespace classrooms {

// The desks' walks: desk node k (teacher id k + 1) holds the points from the office floor to its chair.
class OfficePathMgr {
public:
    static void Init();
    // From teacher `teachID`'s chair out of the office; the last desk serves ids past the desks.
    static std::vector<glm::vec3> GetDeskOutPath(int teachID);
    static std::vector<glm::vec3> GetDeskInPath(int teachID);
    static glm::vec3 GetChairSeatPos(int teachID);
    static int DeskCount() { return static_cast<int>(deskInPathDic.size()); }

    static inline std::map<int, std::vector<glm::vec3>> deskInPathDic;
    static inline std::map<int, std::vector<glm::vec3>> deskOutPathDic;
    static inline std::map<int, glm::vec3> chairSeatPathList;
};

// On the root of the office model: one desk per teacher, shown once the teacher is hired.
class OfficeRoomViewBind : public engine::Component {
public:
    std::vector<engine::GameObject*> deskObjArray;

    void Init(int officeRoomID);
    void InitClassRoomLevUpPart();
    void ShowDesk();
    void InitDesk();
    // Desk 8 serves teachers 8 to 10; the others have their own.
    void InitDeskByTecherID(int teachID);
};

class OfficeRoomMgr {
public:
    static inline bool isBeginUpgrade = false;
    static inline std::vector<glm::vec3> TeachOutPathList;
    // The office door path, read from the scene when it has not been yet.
    static const std::vector<glm::vec3>& GetTeachOutPathList();
    static inline std::map<int, engine::Ref<engine::GameObject>> teachObjDic;
    static inline engine::Ref<OfficeRoomViewBind> m_officeRoomViewBind;

    // Scene start: renders the chapter's office records and reads the office door path.
    static void Init();
    // After classroom plot `classRoomCount` opens: chapter 1's fourth plot and chapter 3's first add the
    // office.
    static void CheckUnlockOffice(int classRoomCount);
    static void AddOfficeRoom();
    static save::OfficeRoomSave GetOneOfficeData(save::RoomState state);
    // Renders a record: the build marker while it waits, the office model once open.
    static void UnLockOfficeRoom(save::OfficeRoomSave* record);
    // Opens the waiting office (the build marker and the tutorial), with its stars.
    static void UnLockOfficeRoom();
    static void HandleWaitOpen();
    static void HandleOpenOfficeRoom();
    static std::string GetOfficeAbName();
    // The figure of an open classroom: its hired teacher, else its assistant.
    static void ShowTeacher(int classBuildIndex, int classID);
    // The teachers hired in the office panel, placed by the closing sequence.
    static void ShowSceneTeacher(const ui::UpgradeEff& eff);
    static void HireTeacher(int teacherID);
    static engine::Transform* InstantiateTeacherOrGolst(int teachID, bool isTeacher, bool moveToClassRoom);
    static void GetTargetClassRoomIndex(int teacherId, int& classRoomIndex, int& classRoomID);
    static engine::Transform* TeacherParentTrans();

private:
    static engine::Transform* anchor();
    static void setTeachPosInClassRoom(int teacherID, engine::Transform* figure);
};

}  // namespace classrooms
