// One bed place of a dormitory room: who sleeps there, whose bag lies there, the sleep countdowns with
// their rings, and the woken student's way on.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace world {
class AILogic;
}

namespace living {

enum class BedState : int {
    Init = 0,
    Sleep = 1,
    DoubelBed_DownBedSleep = 2,
    DoubelBed_DownBedLeave = 3,
    WalkAway = 4,
    Leave = 5,
};

// On the bed holder "LiveRoomBedBasic"; its child 0 is the bed model. Ring 1 belongs to a single bed and
// to the upper place of a bunk bed, ring 2 to the lower place.
class LiveRoomBed : public engine::Component {
public:
    using ObjRef = engine::Ref<engine::GameObject>;

    bool m_doubleBed = false;
    int m_doubleBedCount = 8;
    bool m_init = false;
    bool m_startCD1 = false, m_startCD2 = false;
    int LiveRoomID = 0;
    float m_cdTime1 = 5, recordCdTime1 = 5;
    float m_cdTime2 = 5, recordCdTime2 = 5;
    int m_bedLev = 1;
    int m_seatIndex = 0;
    int m_bedIndex = 0;
    ObjRef circleObj_1, circleObj_2;
    ObjRef bed_1_a_sleep, bed_1_b_sleep, bed_2_a_sleep, bed_2_b_sleep, bed_3_a_sleep, bed_3_b_sleep;
    ObjRef bed_4_a_sleepUp, bed_4_a_sleepDown, bed_4_b_sleepUp, bed_4_b_sleepDown;
    ObjRef bagObj_1, bagObj_2;
    bool seatHaveBag = false;
    engine::Transform* bedModelTrans = nullptr;
    std::vector<engine::Ref<world::AILogic>> aiLogicList;

    void Init(int bedLev, int seatIndex, int doubleBedCount, bool doubel, int liveroomID);
    void LoadBedModel(const std::string& abName);
    void ChangeBedModel(const std::string& abName, int bedLev, int doubleBedCount, bool doubel);
    void InitObj();
    void InitBedObj();
    void HideAllCircle();
    void HideAllBag();
    void SetBedState(BedState bedState, int bedIndex, int seatIndex);
    void HideAiMode(world::AILogic* student, int seatIndex, int bedIndex);
    void SetRandomCdTime();
    void ShowCircle(int index);
    void HideCircle(int index);
    void rushCdTime();
    void ShowAiModel();
    // Counts the rings down by dt seconds (the frame routine's step).
    void Tick(float dt);

    // The woken student's way on: the bed's and the room's way out, then the canteen or a classroom.
    static void MoveToOtherPlace(world::AILogic* student, int liveRoomID, int bedIndex);
    static void MoveToCanTing(world::AILogic* student);
    static void MoveToClassRoom_Chapter_1(world::AILogic* student);
    static void MoveToClassRoom_Chapter_2(world::AILogic* student);
    static void MoveToCanting_Chapter3(world::AILogic* student);
    static void MoveToClassRoom_Chapter_3(world::AILogic* student);
    static void OnMoveOutLiveRoomByMoveToClass(world::AILogic* student);
    // The classroom a woken student of chapters 1 and 3 walks to.
    static int NextClassRoom(const world::AILogic& student);
    // The walks of chapter 2's classroom road, by class index and room.
    static std::vector<std::string> Chapter2Roads(int classIndex, int liveRoomID);

    bool UpperSeat(int seatIndex) const { return seatIndex >= m_doubleBedCount; }

protected:
    void Update() override;

private:
    ObjRef levelFigure(bool sideA) const;
    float sleepTime() const;
};

}  // namespace living
