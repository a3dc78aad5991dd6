// One classroom slot of the campus: the component its students and its build marker talk to.
#pragma once

#include <glm/vec3.hpp>

#include <vector>

#include "engine/scene/Component.h"

namespace world {
class AILogic;
class QueueLineBase;
}  // namespace world

namespace classrooms {

class ClassRoom : public engine::Component {
public:
    int buildIndex = 0;
    // Students may enter; off while the room is being built and its unlock sequence plays.
    bool canMoveInClassRoom = true;

    // The fire-man and dragon props of the classroom's dressing; the classrooms add them.
    void ShowFireMan(bool /*show*/) {}
    void ShowDragon(bool /*show*/) {}

    // ---- students (ClassRoomSeats.cpp) ---------------------------------------------------------------
    // Stand-in until the classrooms' lesson arrives: seats read from the slot's classroom point set, one
    // lesson per seat, and the slot's "QueueLine" for those who find every seat taken.

    // Ends the student's lesson: frees the seat, rolls the success, pays and sends the student out.
    void LeaveSit(world::AILogic* student, engine::Transform* effectNode);
    // Seats the student for a lesson when a seat is free (false otherwise); `walk` walks it in first.
    bool TakeSeat(world::AILogic* student, bool walk);
    world::QueueLineBase* queueLine();
    int FreeSeatCount() const;
    // Reads the seats of the slot's current classroom; the number open comes from its record.
    void ReadSeats();

    std::vector<glm::vec3> seatPositions;
    std::vector<world::AILogic*> seated;
    std::vector<glm::vec3> doorIn;
    std::vector<glm::vec3> doorOut;
    int classRoomID = 0;
    // ---- end of students ---------------------------------------------------------------------------
};

}  // namespace classrooms
