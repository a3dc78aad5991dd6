// One classroom plot's lesson logic: the door check, its lines, the seats, the study roll, the tuition and
// the routes a student takes after the lesson.
#pragma once

#include <glm/vec3.hpp>

#include <array>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

namespace world {
class AILogic;
}  // namespace world

namespace classrooms {

class ClassRoomQueueLine;
class ClassRoomTypePoint;
class ClassRoomViewBind;

class ClassRoom : public engine::Component {
public:
    static constexpr int kMaxSeats = 12;

    int m_buildIndex = 0;
    int m_classRoomID = 0;
    ClassRoomQueueLine* queueLine = nullptr;
    ClassRoomQueueLine* queueLine2 = nullptr;  // the right-hand line of the chapter-4 two-door rooms
    engine::Transform* areaCheckTrans_Down = nullptr;
    engine::Transform* areaCheckTrans_Up = nullptr;
    engine::Transform* areaCheckTrans_Down2 = nullptr;
    engine::Transform* areaCheckTrans_Up2 = nullptr;
    glm::vec3 areaCheckPoint_Down{0}, areaCheckPoint_Up{0}, areaCheckPoint_Down2{0}, areaCheckPoint_Up2{0};
    std::vector<world::AILogic*> aiEnterRoomList;
    int maxAiCount = 9;
    int curAiCount = 0;
    std::array<bool, kMaxSeats> emptySitArray{};
    // Students may enter; off while the room is being built and its unlock sequence plays.
    bool canMoveInClassRoom = true;
    ClassRoomViewBind* m_classRoomViewBind = nullptr;
    bool chapte4_5_MoveOutParm = true;

    // Binds the plot's scene objects (lines, door markers) below this component's object.
    void Bind(int buildIndex);
    void Init(int classRoomID);
    void InitAreaCheckPos();

    // ---- arrival and seats ----------------------------------------------------------------------------
    void MoveToAreaCheckPoint(world::AILogic* student);
    void MoveToQueueLine(world::AILogic* student);
    void EnterRoom(world::AILogic* student);
    int GetEmptySitIndex() const;
    int GetEmptySitIndex_Chapter4(bool isLeft) const;
    void SetEmptySit(int index, bool free);
    bool IsRoomFull(bool left) const;
    void SetMaxAiCount(int n) { maxAiCount = n; }
    void SetCanMoveInClassRoom(bool on) { canMoveInClassRoom = on; }
    bool GetCanMoveInClassRoom() const { return canMoveInClassRoom; }
    void AddAiToList(world::AILogic* student);
    void RemoveAiFromList(world::AILogic* student);
    // Chapter 4, plots 5 and 6: two doors, two lines and two seat sides.
    bool IsChapter4_Class5() const;
    ClassRoomQueueLine* GetTargetQueueLine(bool leftSide, bool leftSeat = true) const;

    // ---- the lesson -----------------------------------------------------------------------------------
    void AiStartToStudy(world::AILogic* student, float studyTime);
    void ShowCDObj(bool useRainbow, world::AILogic* student, float studyTime);
    // The countdown ended: the roll, the retry, the seat, the line, the pay and the way out.
    void LeaveSit(world::AILogic* student, engine::Transform* effPos);
    void HandleStudyReslut(world::AILogic* student, engine::Transform* effPos, bool succeeded);
    bool IsInClassPromote(int chapter) const;
    void LevUp(world::AILogic* student);
    void PlayGetGoldSound();
    void HandClassRoomDeskState(int seat, bool show, world::AILogic* student);
    void ClooseUIMoveWaitAiToRoom(int count);
    void HandleTwoQueueLine();
    void UnlockSpecWeapon();
    void ShowDragon(bool show);
    void ShowFireMan(bool show);
    void PlayChapter3_Class7_StudySuccEff(int seat);

    // ---- after the lesson (ClassRoomRoutes.cpp) -------------------------------------------------------
    void OnExitRoom(world::AILogic* student);
    void ExitClass_Chapter_1(world::AILogic* student);
    void ExitClass_Chapter_2(world::AILogic* student);
    void ExitClass_Chapter_3(world::AILogic* student);
    void ExitClass_Chapter_4(world::AILogic* student);
    static void MoveToClassRoom(int buildIndex, world::AILogic* student);
    bool MoveToPromote_1(int& id) const;
    bool MoveToPromote_3(int& id) const;
    bool MoveToPromote_4(int& id) const;
    bool IsMoveToCanTing_Chapter_2() const;
    void MoveToCanTing_Chapter_2(world::AILogic* student);
    void FlyToPromote(world::AILogic* student);
    void MoveToShop_Chapter4(world::AILogic* student);
    static bool IsMoveToAutoSell();
    void MoveToAutoSellThenShop(world::AILogic* student, bool isShopOpen_1);
    static void MoveToShopImdia(world::AILogic* student, bool isShopOpen_1);
    static void MoveOutClass6_Left_Chapter4(world::AILogic* student, bool isShopOpen_1);
    static void MoveOutClass6_Right_Chapter4(world::AILogic* student, bool isShopOpen_2);

    // ---- accessors ------------------------------------------------------------------------------------
    int GetClassRoomID() const { return m_classRoomID; }
    int GetClassRoomIndex() const { return m_buildIndex; }
    ClassRoomViewBind* GetClassRoomViewBind() const { return m_classRoomViewBind; }
    void BindClassRoomView(ClassRoomViewBind* view) { m_classRoomViewBind = view; }
    std::vector<world::AILogic*>& GetAiEnterRoomList() { return aiEnterRoomList; }
    ClassRoomQueueLine* GetAiQueueLine() const { return queueLine; }
    int GetAiQueueCount() const;
    // The plot's point set for its classroom, or null (logged).
    ClassRoomTypePoint* TypePoint() const;

protected:
    void OnDisable() override;

private:
    glm::vec3 GetAreaCheckPos(world::AILogic* student);
    bool IsUpLineCheckPos(world::AILogic* student) const;
    engine::Routine LateShowBubbleBox(world::AILogic* student);
    engine::Routine LateLevSeat(world::AILogic* student);
    engine::Routine LateMoveOutAutoSell(world::AILogic* student, bool isShopOpen_1);
};

}  // namespace classrooms
