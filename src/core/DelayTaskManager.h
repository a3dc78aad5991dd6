// Runs an action after a delay in scaled game time, as a routine on the manager's object.
#pragma once

#include <functional>

#include "core/Singleton.h"
#include "engine/time/Routine.h"

namespace core {

// No cancel and no result: the pending actions end with the object, so a manager found in a scene stops
// them when that scene unloads.
class DelayTaskManager : public Singleton<DelayTaskManager> {
public:
    // Waits waitTime seconds of scaled game time, then runs the action when it is not empty.
    void DelayToDo(float waitTime, std::function<void()> action);
    // Starts any routine on the manager's object.
    engine::RoutineHandle StartDelayRoutine(engine::Routine routine);
};

}  // namespace core
