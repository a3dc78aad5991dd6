// The points of one classroom kind on one plot (seats, rows, door paths, special paths, teacher points),
// and the walks between the door and the seats: entry patterns, study poses and exits.
#pragma once

#include <glm/vec3.hpp>

#include <map>
#include <vector>

#include "engine/scene/Component.h"
#include "world/AiTypes.h"

namespace engine {
class GameObject;
}

namespace world {
class AILogic;
}

namespace classrooms {

class ClassRoom;

using Points = std::vector<glm::vec3>;

class ClassRoomTypePoint : public engine::Component {
public:
    int classRoomID = 0;
    Points chairPosArray, sitPosArray, presit_1_PosArray, presit_2_PosArray, presit_3_PosArray;
    Points enterPosArray, exitPosArray;
    Points enterDoorPosArray, exitDoorPosArray;
    ClassRoom* m_classRoom = nullptr;
    std::map<int, Points> specInPathDic, specOutPathDic;
    engine::GameObject* teacherWatchTrans = nullptr;
    Points teacherMoveInList;
    Points teacherWalkPosArray;
    glm::vec3 specWeaponPos{0};
    Points enterPosArray2, exitPosArray2, enterDoorPosArray2, exitDoorPosArray2;
    int m_chapterID = 1;

    // Reads every point once; nothing is read from the scene while students move.
    void Init();

    glm::vec3 GetSeatPos(int seat) const;
    const Points& GetChairPosArray() const { return chairPosArray; }
    // The seat's special path, or null (logged).
    const Points* GetSpecInPathList(int seat) const;
    const Points* GetSpecOutPathList(int seat) const;
    glm::vec3 GetSpecWeaponPos() const { return specWeaponPos; }
    engine::GameObject* GetTeacherWatchTrans() const { return teacherWatchTrans; }
    const Points& GetTeacherWalkPosArray() const { return teacherWalkPosArray; }
    const Points& GetTeacherMoveInClassPath() const { return teacherMoveInList; }

    // ---- entry (ClassRoomTypePointEnter.cpp) ----------------------------------------------------------
    void EnterRoom(ClassRoom* classroom, world::AILogic* student);
    // What the entry dispatch picks for an id and chapter; tests read it.
    enum class Pattern {
        None,
        P1_Chapter_1_2,
        P2_Chapter_1,
        P2_Chapter_2,
        CommonSitDown,
        P3_Chapter_1_2,
        P4_Chapter_1,
        P6_Chapter_1_2,
        P7_Chapter_1_2,
        P7_Chapter_3,
        P9,
        P5_Chapter4,
        P6_Chapter4,
        ExitAtOnce,  // exit only: chapter-4 room 6 hands the student on without a walk
    };
    static Pattern EnterPattern(int classRoomID, int chapter);
    static Pattern ExitPattern(int classRoomID, int chapter);
    // The row of a seat for a pattern.
    static int RowOf(Pattern pattern, int seat);

    // ---- seat, pose and exit (ClassRoomTypePointExit.cpp) ---------------------------------------------
    void OnArrivedSit(world::AILogic* student, int seat);
    void FakeAiOnArrivedSit(ClassRoom* classroom, world::AILogic* student, int seat);
    float GetClass2_FlySpeed(const glm::vec3& position, int seat, float studyTime) const;
    static world::AiDir GetClass9_AiDir(int seat);
    static world::AiDir GetClass10_AiDir(int seat);
    void ReStudyInClassRoom_2_Chapter_2(world::AILogic* student);
    void ExitRoom(ClassRoom* classroom, world::AILogic* student);
    void OnExitRoom(world::AILogic* student);

private:
    // The common frame: door path in, then `route`, then onto or walk to the sit point.
    void WalkIn(world::AILogic* student, int seat, bool useDoor, Points route, bool walkToSeat);
    void WalkOut(world::AILogic* student, int seat, bool direct, int row);
    void FlyAcrossRoom(world::AILogic* student, int seat, float studyTime, bool alwaysTypeOne);
    void RideDragon(world::AILogic* student, int seat, float studyTime);
    void Enter_5_Chapter4(world::AILogic* student);
    void Enter_6_Chapter4(world::AILogic* student);
    void Exit_5_Chapter4(world::AILogic* student);
    void Exit_2_Chapter_2(world::AILogic* student);
    void Exit_7_Chapter_3(world::AILogic* student);
    int UnlockedSeats() const;
};

}  // namespace classrooms
