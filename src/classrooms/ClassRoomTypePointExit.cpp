// A seated student's pose and lesson start, the two lesson flights, and the walks from the seat out of
// the door.
#include <glm/geometric.hpp>

#include <cmath>

#include "classrooms/ClassRoom.h"
#include "classrooms/ClassRoomTypePoint.h"
#include "classrooms/ClassRoomViewBind.h"
#include "engine/log/Log.h"
#include "save/PlayerDataMgr.h"
#include "world/AILogic.h"
#include "world/FlyDragonAction.h"
#include "world/FlyDragonMgr.h"
#include "world/RoadPathMgr.h"

namespace classrooms {

using world::AiDir;
using world::AILogic;
using P = ClassRoomTypePoint::Pattern;
using save::PlayerDataMgr;

namespace {

// Clamps like the helper of the same name in the entry file, so both directions pick the same
// point for a given index.
glm::vec3 at(const Points& points, int i) {
    if (points.empty()) return glm::vec3(0);
    return points[std::clamp(i, 0, static_cast<int>(points.size()) - 1)];
}

// Fly level and clip kind of the chapter-2 flying lesson by stage.
std::pair<int, int> flyLook(int stage) {
    // Stage 4 gives level 1 and kind 1, stage 5 gives level 2 with the same kind, and from stage 9
    // it is level 3 with kind 2.
    if (stage <= 4) return {1, 1};
    if (stage <= 8) return {2, 1};
    return {3, 2};
}

}  // namespace

// Seats 0 to 5 have a fixed direction and any other number faces up. Room 4 in chapter 2 uses this
// table too.
AiDir ClassRoomTypePoint::GetClass9_AiDir(int seat) {
    static constexpr AiDir dirs[] = {AiDir::Up,   AiDir::Up,    AiDir::Right,
                                     AiDir::Left, AiDir::Right, AiDir::Left};
    return seat >= 0 && seat < 6 ? dirs[seat] : AiDir::Up;
}

AiDir ClassRoomTypePoint::GetClass10_AiDir(int seat) {
    static constexpr AiDir dirs[] = {AiDir::Right, AiDir::Up, AiDir::Down, AiDir::Left, AiDir::Up, AiDir::Up};
    return seat >= 0 && seat < 6 ? dirs[seat] : AiDir::Up;
}

// Speed is the distance from the given position to the seat's P3 divided by the lesson time, so 12
// units in 4 gives 3. A time of practically zero returns the distance itself and avoids the
// division.
float ClassRoomTypePoint::GetClass2_FlySpeed(const glm::vec3& position, int seat, float studyTime) const {
    const float d = glm::distance(position, at(presit_3_PosArray, seat));
    return std::fabs(studyTime) < 1e-4f ? d : d / studyTime;
}

// For a student that did not come through EnterRoom: the classroom is stored first because
// OnArrivedSit returns at once without it.
void ClassRoomTypePoint::FakeAiOnArrivedSit(ClassRoom* classroom, AILogic* student, int seat) {
    m_classRoom = classroom;
    OnArrivedSit(student, seat);
}

// Where every entry walk ends. It starts the lesson, picks the pose by room, chapter and for some
// rooms stage, then marks the student as studying and updates the desk.
void ClassRoomTypePoint::OnArrivedSit(AILogic* student, int seat) {
    ClassRoom* room = m_classRoom;
    if (!room || !student) return;
    const int plot = room->m_buildIndex;
    // The time is looked up by plot and by the classroom's own id, then passed on to the lesson
    // and to the two flights so that they share one duration.
    const float t = static_cast<float>(PlayerDataMgr::GetClassRoomStudyTime(plot, room->m_classRoomID));
    room->AiStartToStudy(student, t);
    const int stage = PlayerDataMgr::GetClassRoomStage(plot);
    const int ch = m_chapterID;
    // The switch uses this point set's room id with the chapter stored by Init, the same pair that
    // chose the entry pattern. A new room needs a case in both places.
    switch (classRoomID) {
        case 1:
            if (ch <= 2)
                student->SetAi_SitDown(student->m_modelID, AiDir::Up);
            else if (ch == 3)
                student->SetAi_StandRead();
            else
                student->SetAi_Maigc_1();
            break;
        case 2:
            if (ch == 1)
                student->SetAi_Sing(stage);
            else if (ch == 2)
                FlyAcrossRoom(student, seat, t, false);
            else if (ch == 3)
                student->SetAi_ResearchZuoLi();
            else
                student->SetAi_Maigc_1();
            break;
        case 3:
            if (ch == 1)
                student->SetAi_Look();
            else if (ch == 2)
                student->SetAi_Study();
            else if (ch == 3)
                student->SetAi_Research();
            else
                student->SetAi_Maigc_2();
            break;
        case 4:
            if (ch == 1)
                student->SetAi_Fly(stage <= 4 ? 1 : stage <= 8 ? 2 : 3, AiDir::Up, 0, 1);
            else if (ch == 2)
                student->SetAi_LookMoon(GetClass9_AiDir(seat));
            else if (ch == 3)
                student->SetAi_FuWen();
            else
                student->SetAi_Maigc_2();
            break;
        case 5:
            if (ch == 1)
                student->SetAi_Casting();
            else if (ch == 2)
                student->SetAi_SitDown(student->m_modelID, AiDir::Up);
            else if (ch == 3)
                stage <= 4   ? student->SetAi_Maigc_1()
                : stage <= 8 ? student->SetAi_Maigc_Read()
                             : student->SetAi_Maigc_2();
            else
                student->SetAi_SitRead();
            break;
        case 6:
            if (ch <= 2)
                student->SetAi_Casting();
            else if (ch == 3)
                stage <= 4   ? student->SetAi_Maigc_1()
                : stage <= 8 ? student->SetAi_Maigc_2()
                             : student->SetAi_Practice(AiDir::Up);
            else
                RideDragon(student, seat, t);
            break;
        case 7:
            if (ch == 1)
                student->SetAi_ZhanBu();
            else if (ch == 3) {
                // Set before the practice pose that follows it; the pose for this room faces down,
                // unlike the practice pose in room 6.
                student->SetChapter_3_Class7_CircleHight();
                student->SetAi_Practice(AiDir::Down);
            }
            break;
        case 8:
            student->SetAi_Pharmacy();
            break;
        case 9:
            student->SetAi_LookMoon(GetClass9_AiDir(seat));
            break;
        case 10:
            student->SetAi_Feeding(GetClass10_AiDir(seat));
            break;
        default:
            break;
    }
    // Reached from every case, including an unknown room id, so a student that has arrived counts
    // as studying even where no pose was chosen.
    student->m_isStudying = true;
    room->HandClassRoomDeskState(seat, true, student);
}

// Sends the student from where it is now to the seat's P3 over the lesson time. Its position
// matters, since the speed is worked out from it.
void ClassRoomTypePoint::FlyAcrossRoom(AILogic* student, int seat, float t, bool alwaysTypeOne) {
    auto [level, kind] = flyLook(PlayerDataMgr::GetClassRoomStage(m_classRoom->m_buildIndex));
    // Overrides just the clip kind. A repeated flight at stage 9 still uses level 3, but with kind
    // 1 instead of 2.
    if (alwaysTypeOne) kind = 1;
    const float speed = GetClass2_FlySpeed(student->transform().position(), seat, t);
    student->SetAi_Fly(level, AiDir::Left, speed, kind);
    // While the speed-up is on, the flight takes a fixed 1.5 whatever the lesson time is.
    const float time = PlayerDataMgr::GetUpSpeedClassRoom() ? 1.5f : t;
    // The callback is empty: landing does not end the lesson from here.
    student->MoveToPointListByTime(at(presit_3_PosArray, seat), time, [](AILogic*) {});
}

// The student's model is hidden and the dragon flies the route in its place. Route and dragon are
// both picked by seat, the first through m_sitIndex, which Enter_6_Chapter4 set to the same
// number.
void ClassRoomTypePoint::RideDragon(AILogic* student, int seat, float t) {
    const world::PointList* route =
        world::RoadPathMgr::Instance()->GetClass6_FlyPath_Chapter4(student->m_sitIndex);
    world::FlyDragonAction* dragon = world::FlyDragonMgr::Instance()->GetFlyDragonAction(seat);
    // Checked before the model is hidden, so a student without a route or dragon stays visible.
    // Two points are the minimum because the speed is measured between the first two.
    if (!route || route->size() < 2 || !dragon) {
        engine::log::Error("找不到对应");
        return;
    }
    // Measures the first leg alone, not the whole route. A leg of 30 with a time of 15 gives speed
    // 2.
    const float d = glm::distance((*route)[0], (*route)[1]);
    student->HideAiModel();
    const float time = PlayerDataMgr::GetUpSpeedClassRoom() ? 1.5f : t;
    // Without a view the chair level falls back to 1.
    const int chairLev =
        m_classRoom->GetClassRoomViewBind() ? m_classRoom->GetClassRoomViewBind()->m_recordChairLev : 1;
    // A time of zero passes the plain distance as speed, which avoids dividing by zero.
    dragon->SetAiFlyTo(time > 0 ? d / time : d, student->m_modelID, student, chairLev);
    dragon->MoveToPointListByTime(route, time, [](world::FlyDragonAction*) {});
}

// Repeats the flight for a student already in the room. It does not go through OnArrivedSit, so
// AiStartToStudy is not called again from here.
void ClassRoomTypePoint::ReStudyInClassRoom_2_Chapter_2(AILogic* student) {
    const int seat = student->m_sitIndex;
    // The student has to be back at its seat before FlyAcrossRoom runs. The last flight ended at
    // P3, and measured from there the distance and so the speed would be about zero.
    student->TeleporToTarget(GetSeatPos(seat));
    m_classRoom->HandClassRoomDeskState(seat, true, student);
    const float t = static_cast<float>(
        PlayerDataMgr::GetClassRoomStudyTime(m_classRoom->m_buildIndex, m_classRoom->m_classRoomID));
    FlyAcrossRoom(student, seat, t, true);
}

// The shared end of the exit walks: the student is handed to the classroom last set on this point
// set.
void ClassRoomTypePoint::OnExitRoom(AILogic* student) {
    if (m_classRoom) m_classRoom->OnExitRoom(student);
}

// Goes from the seat by P1 and the row's exit point to the door. A direct exit leaves out the
// first two and begins with the door points.
void ClassRoomTypePoint::WalkOut(AILogic* student, int seat, bool direct, int row) {
    Points path;
    if (!direct) {
        path.push_back(at(presit_1_PosArray, seat));
        path.push_back(at(exitPosArray, row));
    }
    path.insert(path.end(), exitDoorPosArray.begin(), exitDoorPosArray.end());
    student->SetAi_Walk();
    // A direct exit in a room without door points has nothing to walk, so the student is handed on
    // immediately instead of waiting for an arrival.
    if (path.empty()) return OnExitRoom(student);
    student->MoveToTarget(path, [this](AILogic* ai) { OnExitRoom(ai); });
}

// Chooses the way out from the same id and chapter as the entry. m_sitIndex must still hold the
// seat taken on entry, as the row and the points all follow from it.
void ClassRoomTypePoint::ExitRoom(ClassRoom* classroom, AILogic* student) {
    m_classRoom = classroom;
    if (!classroom || !student) return;
    const P pattern = ExitPattern(classRoomID, m_chapterID);
    const int s = student->m_sitIndex;
    const int r = RowOf(pattern, s);
    const int seats = UnlockedSeats();
    // For patterns whose entry set the student onto the seat from P3: it is put back there first,
    // so the walk does not start on the chair.
    auto standUp = [&] { student->TeleporToTarget(at(presit_3_PosArray, s)); };
    switch (pattern) {
        case P::None:
            return;
        case P::ExitAtOnce:
            return OnExitRoom(student);
        case P::P1_Chapter_1_2:
            standUp();
            return WalkOut(student, s, seats == 1 || s % 3 == 2, r);
        // These patterns walked onto the seat, so they walk off it as well, without a jump to P3.
        case P::P2_Chapter_1:
        case P::P3_Chapter_1_2:
        case P::P6_Chapter_1_2:
            return WalkOut(student, s, false, r);
        case P::CommonSitDown:
            standUp();
            return WalkOut(student, s, s == 1 || (s > 0 && s % 3 == 0), r);
        // The same test as on entry, so a student leaves by the kind of way it came: seat 3 goes
        // straight to the door, seat 2 by its row.
        case P::P4_Chapter_1:
            return WalkOut(student, s, s == 1 || (s > 0 && s % 3 == 0) || seats == 1, r);
        case P::P7_Chapter_1_2:
            standUp();
            return WalkOut(student, s, s == 2 || s == 4, r);
        case P::P2_Chapter_2:
            return Exit_2_Chapter_2(student);
        case P::P7_Chapter_3:
            return Exit_7_Chapter_3(student);
        case P::P5_Chapter4:
            return Exit_5_Chapter4(student);
        // The seat's own line out comes first and the door points follow. Without a line the
        // student is stranded, because no row way exists for this pattern.
        case P::P9: {
            const Points* out = GetSpecOutPathList(s);
            if (!out) return student->LeaveStranded("no special way out of its seat");
            Points path = *out;
            path.insert(path.end(), exitDoorPosArray.begin(), exitDoorPosArray.end());
            student->SetAi_Walk();
            return student->MoveToTarget(path, [this](AILogic* ai) { OnExitRoom(ai); });
        }
        default:
            return;
    }
}

// Here the exit points are one per seat rather than one per row. The index is therefore checked
// against both lists instead of being clamped, which would send a student out by another seat's
// point.
void ClassRoomTypePoint::Exit_2_Chapter_2(AILogic* student) {
    const int s = student->m_sitIndex;
    if (s < 0 || s >= static_cast<int>(exitPosArray.size())) {
        engine::log::Error("移动出第二章教室二下标越界");
        return student->LeaveStranded("no exit point for its seat");
    }
    const world::PointList* route = world::RoadPathMgr::Instance()->Chapter_2_Class2_Exit();
    if (!route || s >= static_cast<int>(route->size()))
        return student->LeaveStranded("no way out of the flying room");
    // Seat 3 walks to exit point 3, then to route point 3, then along the shared door points.
    Points path{exitPosArray[s], (*route)[s]};
    path.insert(path.end(), exitDoorPosArray.begin(), exitDoorPosArray.end());
    student->SetAi_Walk();
    student->MoveToTarget(path, [this](AILogic* ai) { OnExitRoom(ai); });
}

// A student that did not pass is handed on without a walk. One that passed steps back from its
// seat and follows the promotion road, so the room's door points are not used.
void ClassRoomTypePoint::Exit_7_Chapter_3(AILogic* student) {
    if (!student->m_studySuccess) return OnExitRoom(student);
    world::RoadPathMgr* roads = world::RoadPathMgr::Instance();
    const world::PointList* back = roads->Promote_In_Chpater3_SeatBackOff();
    const world::PointList* on = roads->Promote_In_Chpater3_1();
    const int s = student->m_sitIndex;
    // The step back needs a point for this very seat, while the road after it is common to all
    // seats.
    if (!back || s >= static_cast<int>(back->size()) || !on)
        return student->LeaveStranded("no way from its seat to the promotion");
    Points path{(*back)[s]};
    path.insert(path.end(), on->begin(), on->end());
    student->SetAi_Walk();
    student->MoveToTarget(path, [this](AILogic* ai) { OnExitRoom(ai); });
}

// Undoes the entry: from the seat back to P2, on to P1, then by the row's exit point and the door
// of the seat's side.
void ClassRoomTypePoint::Exit_5_Chapter4(AILogic* student) {
    const int s = student->m_sitIndex;
    student->TeleporToTarget(at(presit_2_PosArray, s));
    // The side was stored on entry from the seat's parity, so it is the side of the seat and not
    // the one the student came from.
    const bool left = student->isInLeftSeat_Chapter4;
    // Seat 6 is on the left in row 1, so it passes exitPosArray point 1; seat 7 is in the same row
    // but takes point 1 of exitPosArray2.
    Points path{at(presit_1_PosArray, s), at(left ? exitPosArray : exitPosArray2, s / 4)};
    const Points& door = left ? exitDoorPosArray : exitDoorPosArray2;
    path.insert(path.end(), door.begin(), door.end());
    student->SetAi_Walk();
    student->MoveToTarget(path, [this](AILogic* ai) { OnExitRoom(ai); });
}

}  // namespace classrooms
