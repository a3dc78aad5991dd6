// One classroom slot of the campus: the component its students and its build marker talk to.
#pragma once

#include "engine/scene/Component.h"

namespace classrooms {

class ClassRoom : public engine::Component {
public:
    int buildIndex = 0;
    // Students may enter; off while the room is being built and its unlock sequence plays.
    bool canMoveInClassRoom = true;

    // The fire-man and dragon props of the classroom's dressing; the classrooms add them.
    void ShowFireMan(bool /*show*/) {}
    void ShowDragon(bool /*show*/) {}
};

}  // namespace classrooms
