// A classroom kind's point set, read once, and the walks from the door to a free seat.
#include <fmt/format.h>

#include <charconv>

#include "classrooms/ClassRoom.h"
#include "classrooms/ClassRoomTypePoint.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "save/PlayerDataMgr.h"
#include "world/AILogic.h"
#include "world/RoadPathMgr.h"

namespace classrooms {

using world::AILogic;
using P = ClassRoomTypePoint::Pattern;

namespace {

// Keeps the child order, because callers use the index as seat or row number. A null parent gives
// an empty list, so the result of a failed Find can be passed straight in.
Points childPositions(const engine::Transform* t) {
    Points out;
    for (int i = 0; t && i < t->childCount(); ++i) out.push_back(t->GetChild(i)->position());
    return out;
}

// Clamps instead of failing: with four points, index 6 reads point 3 and index -1 reads point 0.
// An empty list gives the origin, so a scene without these points sends students there rather than
// crashing.
glm::vec3 at(const Points& points, int i) {
    if (points.empty()) return glm::vec3(0);
    return points[std::clamp(i, 0, static_cast<int>(points.size()) - 1)];
}

// A student whose way into the room is missing: it gives its seat and place back and leaves.
void strandEntering(ClassRoom* room, AILogic* student, const char* why) {
    if (room) {
        room->SetEmptySit(student->m_sitIndex, true);
        room->RemoveAiFromList(student);
    }
    student->LeaveStranded(why);
}

}  // namespace

// Rebuilds every list from the scene. The first five children are read by position (seats, enter
// rows, exit rows, enter door, exit door) and the rest by name, so reordering those five in the
// scene changes what they mean.
void ClassRoomTypePoint::Init() {
    // The chapter is stored here and used by both the entry and exit dispatch; a change of chapter
    // takes effect on this point set after another Init.
    m_chapterID = save::PlayerDataMgr::GetGameChaperId();
    engine::Transform& t = transform();
    if (classRoomID == 0) {
        // The point set names its classroom id after its last "_".
        const std::string& n = gameObject().name();
        const auto cut = n.rfind('_');
        // Parsing starts behind the underscore and stops at the first character that is not a
        // digit, so "Room_10" gives 10. With no number there the id stays 0, for which
        // EnterPattern returns None.
        if (cut != std::string::npos) std::from_chars(n.data() + cut + 1, n.data() + n.size(), classRoomID);
    }
    // The seat loop below appends, so without this clearing a second Init would double those lists
    // and shift nothing into place for the new seats.
    for (Points* p :
         {&chairPosArray, &sitPosArray, &presit_1_PosArray, &presit_2_PosArray, &presit_3_PosArray,
          &enterPosArray, &exitPosArray, &enterDoorPosArray, &exitDoorPosArray, &teacherMoveInList,
          &teacherWalkPosArray, &enterPosArray2, &exitPosArray2, &enterDoorPosArray2, &exitDoorPosArray2})
        p->clear();
    specInPathDic.clear();
    specOutPathDic.clear();
    if (t.childCount() > 0) {
        engine::Transform* seats = t.GetChild(0);
        for (int s = 0; s < seats->childCount(); ++s) {
            const engine::Transform* seat = seats->GetChild(s);
            // The order must match the children of a seat: chair, sit point, then the three points
            // before the seat.
            Points* five[] = {&chairPosArray, &sitPosArray, &presit_1_PosArray, &presit_2_PosArray,
                              &presit_3_PosArray};
            // A missing child is replaced by the seat's own position. That keeps the five lists
            // equally long, so one seat number indexes them all.
            for (int k = 0; k < 5; ++k)
                five[k]->push_back(k < seat->childCount() ? seat->GetChild(k)->position() : seat->position());
        }
    }
    if (t.childCount() > 1) enterPosArray = childPositions(t.GetChild(1));
    if (t.childCount() > 2) exitPosArray = childPositions(t.GetChild(2));
    if (t.childCount() > 3) enterDoorPosArray = childPositions(t.GetChild(3));
    if (t.childCount() > 4) exitDoorPosArray = childPositions(t.GetChild(4));
    // This room has a second door with its own points. The plain lists serve the left side and
    // those ending in 2 the right.
    if (m_chapterID == 4 && classRoomID == 5) {
        enterPosArray2 = childPositions(t.Find("EnterSitPoints2"));
        exitPosArray2 = childPositions(t.Find("ExitSitPoints2"));
        enterDoorPosArray2 = childPositions(t.Find("EnterDoorPoints2"));
        exitDoorPosArray2 = childPositions(t.Find("ExitDoorPoints2"));
    }
    if (engine::Transform* teacher = t.Find("TeacherPos")) {
        if (teacher->childCount() > 0) teacherWatchTrans = &teacher->GetChild(0)->gameObject();
        if (teacher->childCount() > 1) teacherWalkPosArray = childPositions(teacher->GetChild(1));
        if (teacher->childCount() > 2) teacherMoveInList = childPositions(teacher->GetChild(2));
    }
    if (engine::Transform* spec = t.Find("SpecPathLine")) {
        auto read = [](const engine::Transform* line, std::map<int, Points>& dic) {
            for (int i = 0; line && i < line->childCount(); ++i) dic[i] = childPositions(line->GetChild(i));
        };
        read(spec->Find("InLine"), specInPathDic);
        read(spec->Find("OutLine"), specOutPathDic);
    }
    if (engine::Transform* weapon = t.Find("SpecWeaponPos")) specWeaponPos = weapon->position();
}

glm::vec3 ClassRoomTypePoint::GetSeatPos(int seat) const {
    return at(sitPosArray, seat);
}

// A line without points is treated like a missing one, so a caller that gets a pointer can rely on
// at least one point. The pointer refers into the map and is good until the next Init clears it.
const Points* ClassRoomTypePoint::GetSpecInPathList(int seat) const {
    auto it = specInPathDic.find(seat);
    if (it != specInPathDic.end() && !it->second.empty()) return &it->second;
    engine::log::Error("找不到下标为:{}的特殊路径！！", seat);
    return nullptr;
}

const Points* ClassRoomTypePoint::GetSpecOutPathList(int seat) const {
    auto it = specOutPathDic.find(seat);
    if (it != specOutPathDic.end() && !it->second.empty()) return &it->second;
    engine::log::Error("找不到下标为:{}的特殊路径！！", seat);
    return nullptr;
}

// Without a record it answers 1, the value at which the P1 and P4 patterns take their direct way.
// m_classRoom should be set before the call, or plot 0 is asked.
int ClassRoomTypePoint::UnlockedSeats() const {
    const int plot = m_classRoom ? m_classRoom->m_buildIndex : 0;
    const save::ClassRoomSave* record = save::PlayerDataMgr::GetClassRoomData(plot);
    return record ? record->unLockSitCount : 1;
}

// Maps a room id and chapter to a walking pattern. The pattern names are labels and not a check on
// the room: room 1 in chapter 3 walks P2_Chapter_1. None, as for room 7 in chapter 4, makes
// EnterRoom return before it takes a seat.
P ClassRoomTypePoint::EnterPattern(int id, int chapter) {
    if (chapter < 1 || chapter > 4) return P::None;
    switch (id) {
        case 1:
            return chapter <= 2 ? P::P1_Chapter_1_2 : P::P2_Chapter_1;
        case 2:
        case 8:
            return chapter == 2 ? P::P2_Chapter_2 : chapter == 3 ? P::CommonSitDown : P::P2_Chapter_1;
        case 3:
            return chapter <= 2 ? P::P3_Chapter_1_2 : P::P2_Chapter_1;
        case 4:
            return chapter == 1   ? P::P4_Chapter_1
                   : chapter == 2 ? P::P9
                   : chapter == 3 ? P::CommonSitDown
                                  : P::P2_Chapter_1;
        case 5:
            return chapter == 1   ? P::P3_Chapter_1_2
                   : chapter == 2 ? P::P6_Chapter_1_2
                   : chapter == 3 ? P::P2_Chapter_1
                                  : P::P5_Chapter4;
        case 6:
            return chapter <= 2 ? P::P6_Chapter_1_2 : chapter == 3 ? P::P9 : P::P6_Chapter4;
        case 7:
            return chapter <= 2 ? P::P7_Chapter_1_2 : chapter == 3 ? P::P7_Chapter_3 : P::None;
        case 9:
        case 10:
            return P::P9;
        default:
            return P::None;
    }
}

// Students leave by the pattern they came in by, so a new entry rule also changes the exit. The
// one exception is the dragon room, where the student is handed on at once.
P ClassRoomTypePoint::ExitPattern(int id, int chapter) {
    const P p = EnterPattern(id, chapter);
    return p == P::P6_Chapter4 ? P::ExitAtOnce : p;
}

// Most patterns have three seats to a row, so seat 7 is in row 2; P5_Chapter4 has four, which puts
// seat 7 in row 1. The P6 and P7 rooms of chapters 1 and 2 are irregular: seat 0 is row 1, seats 1
// and 2 are row 0, and the rest are row 2.
int ClassRoomTypePoint::RowOf(P pattern, int seat) {
    switch (pattern) {
        case P::P6_Chapter_1_2:
        case P::P7_Chapter_1_2:
            return seat == 0 ? 1 : seat <= 2 ? 0 : 2;
        case P::P5_Chapter4:
            return seat / 4;
        default:
            return seat / 3;
    }
}

// With walkToSeat the sit point is the last step of the path. Without it the student stops at the
// end of the route and is set onto the seat, which skips the stretch between the two.
void ClassRoomTypePoint::WalkIn(AILogic* student, int seat, bool useDoor, Points route, bool walkToSeat) {
    Points path;
    if (useDoor) path = enterDoorPosArray;
    path.insert(path.end(), route.begin(), route.end());
    const glm::vec3 sit = GetSeatPos(seat);
    if (walkToSeat) path.push_back(sit);
    student->SetAi_Walk();
    // Runs when the walk ends, after this call has returned, so seat and sit are captured by
    // value.
    auto arrive = [this, seat, walkToSeat, sit](AILogic* ai) {
        if (!walkToSeat) ai->TeleporToTarget(sit);
        OnArrivedSit(ai, seat);
    };
    // With no point to walk to, the arrival is run directly, so the lesson still starts.
    if (path.empty()) return arrive(student);
    student->MoveToTarget(path, arrive);
}

// Takes a free seat and starts the walk that ends in OnArrivedSit. m_classRoom is stored first
// because UnlockedSeats, the two chapter-4 entries and the arrival all read it.
void ClassRoomTypePoint::EnterRoom(ClassRoom* classroom, AILogic* student) {
    m_classRoom = classroom;
    if (!classroom || !student) return;
    const P pattern = EnterPattern(classRoomID, m_chapterID);
    if (pattern == P::None) return;
    // These two rooms choose seats by side, so they branch off before the common code below claims
    // one.
    if (pattern == P::P5_Chapter4) return Enter_5_Chapter4(student);
    if (pattern == P::P6_Chapter4) return Enter_6_Chapter4(student);

    const int s = classroom->GetEmptySitIndex();
    if (s < 0) return strandEntering(classroom, student, "no free seat");
    // The seat is claimed before the walk, not on arrival, so a student who enters meanwhile finds
    // it taken.
    classroom->SetEmptySit(s, false);
    student->m_sitIndex = s;
    const int r = RowOf(pattern, s);
    const glm::vec3 R = at(enterPosArray, r), P1 = at(presit_1_PosArray, s), P2 = at(presit_2_PosArray, s),
                    P3 = at(presit_3_PosArray, s);
    const int seats = UnlockedSeats();
    switch (pattern) {
        case P::P1_Chapter_1_2: {
            // Direct seats skip the row and first approach point. With six seats unlocked, seat 5
            // goes from the door to P3, while seat 4 goes by row 1, P1 and P3.
            const bool direct = seats == 1 || (seats == 2 && s == 0) || s % 3 == 2;
            return WalkIn(student, s, true, direct ? Points{P3} : Points{R, P1, P3}, false);
        }
        case P::P2_Chapter_1:
            return WalkIn(student, s, true, {R, P2}, true);
        case P::P2_Chapter_2:
            return WalkIn(student, s, true, {P2, P1}, false);
        case P::CommonSitDown: {
            // Seats 1, 3, 6 and so on go direct. Seat 0 also divides by three but is excluded and
            // takes the row.
            const bool direct = s == 1 || (s > 0 && s % 3 == 0);
            return WalkIn(student, s, true, direct ? Points{P3} : Points{R, P1, P3}, false);
        }
        case P::P3_Chapter_1_2:
            return WalkIn(student, s, true, {R, P1}, true);
        case P::P4_Chapter_1: {
            // The direct route is empty here because this pattern walks onto the seat: the path is
            // just the door points and the sit point.
            const bool direct = s == 1 || (s > 0 && s % 3 == 0) || seats == 1;
            return WalkIn(student, s, true, direct ? Points{} : Points{R, P2}, true);
        }
        case P::P6_Chapter_1_2:
            return WalkIn(student, s, true, {R, P2}, true);
        case P::P7_Chapter_1_2: {
            const bool direct = s == 2 || s == 4;
            return WalkIn(student, s, true, direct ? Points{P3} : Points{R, P1, P3}, false);
        }
        case P::P7_Chapter_3:
        case P::P9: {
            // P9 lines begin behind the door and get the door path in front, whereas the chapter-3
            // room 7 lines are walked from their own first point.
            const Points* in = GetSpecInPathList(s);
            // The seat was claimed above, so it has to be released again or it would stay taken
            // with nobody in it.
            if (!in) return strandEntering(classroom, student, "no special way to its seat");
            return WalkIn(student, s, pattern == P::P9, *in, true);
        }
        default:
            return;
    }
}

// Even seats are on the left and odd ones on the right. A student standing on the other side first
// crosses the room; otherwise it comes in through the door of its own side. Both ways end at P2,
// from where it is set onto the seat.
void ClassRoomTypePoint::Enter_5_Chapter4(AILogic* student) {
    ClassRoom* room = m_classRoom;
    const int s = room->GetEmptySitIndex();
    if (s < 0) return strandEntering(room, student, "no free seat");
    room->SetEmptySit(s, false);
    student->isInLeftSeat_Chapter4 = s % 2 == 0;
    student->m_sitIndex = s;
    const int r = s / 4;
    const glm::vec3 P2 = at(presit_2_PosArray, s), S = GetSeatPos(s);
    auto onto = [this, s, S](AILogic* ai) {
        ai->TeleporToTarget(S);
        OnArrivedSit(ai, s);
    };
    world::RoadPathMgr* roads = world::RoadPathMgr::Instance();
    student->SetAi_Walk();
    // Seat 3 with a student on the left sets crossRight; seat 4 with a student on the right sets
    // crossLeft. At most one can be true, since they need opposite seat parity.
    const bool crossRight = s % 2 == 1 && student->isInClassLeftSide;
    const bool crossLeft = s % 2 == 0 && !student->isInClassLeftSide;
    if (crossRight || crossLeft) {
        // Records the side the student will be on after crossing: true for crossLeft, false for
        // crossRight.
        student->isInClassLeftSide = crossLeft;
        const world::PointList* cross =
            crossRight ? roads->Class5_LeftToRight_Chapter4() : roads->Class5_RightToLeft_Chapter4();
        const world::PointList* enter =
            crossRight ? roads->Class5_RightEnter_Chapter4() : roads->Class5_LeftEnter_Chapter4();
        if (!cross || !enter) return strandEntering(room, student, "no way across the room");
        // A copy, because the row and seat points are added to it and the road manager's list is
        // shared.
        Points path = *cross;
        path.push_back(at(*enter, r));
        path.push_back(P2);
        return student->MoveToTarget(path, onto);
    }
    const bool left = student->isInClassLeftSide;
    Points path = left ? enterDoorPosArray : enterDoorPosArray2;
    path.push_back(at(left ? enterPosArray : enterPosArray2, r));
    path.push_back(P2);
    student->MoveToTarget(path, onto);
}

// The student keeps to the side it is on and asks for a free dragon there, so there is no crossing
// as in room 5.
void ClassRoomTypePoint::Enter_6_Chapter4(AILogic* student) {
    ClassRoom* room = m_classRoom;
    student->isInLeftSeat_Chapter4 = student->isInClassLeftSide;
    const int s = room->GetEmptySitIndex_Chapter4(student->isInLeftSeat_Chapter4);
    if (s < 0) return strandEntering(room, student, "no free dragon");
    room->SetEmptySit(s, false);
    student->m_sitIndex = s;
    world::RoadPathMgr* roads = world::RoadPathMgr::Instance();
    const world::PointList* enter = student->isInLeftSeat_Chapter4 ? roads->Class6_LeftEnter_Chapter4()
                                                                   : roads->Class6_RightEnter_Chapter4();
    // The line to the dragon is required, while the side's approach in front of it may be missing
    // and is then left out.
    const Points* in = GetSpecInPathList(s);
    if (!in) return strandEntering(room, student, "no way to its dragon");
    Points path = enter ? *enter : Points{};
    path.insert(path.end(), in->begin(), in->end());
    student->SetAi_Walk();
    // The student is not teleported at the end: the last point of the line is where it stands when
    // the ride begins.
    student->MoveToTarget(path, [this, s](AILogic* ai) { OnArrivedSit(ai, s); });
}

}  // namespace classrooms
