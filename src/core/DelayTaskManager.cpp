// The delay routine: one wait, one action.
#include "core/DelayTaskManager.h"

#include <utility>

namespace core {
namespace {

// Waits in a coroutine, then runs the action, if one is set. Both parameters are taken by value so
// the coroutine still owns them when it resumes after the wait.
engine::Routine delayThenRun(float waitTime, std::function<void()> action) {
    co_await engine::WaitForSeconds(waitTime);
    if (action) action();
}

}  // namespace

void DelayTaskManager::DelayToDo(float waitTime, std::function<void()> action) {
    StartCoroutine(delayThenRun(waitTime, std::move(action)));
}

engine::RoutineHandle DelayTaskManager::StartDelayRoutine(engine::Routine routine) {
    return StartCoroutine(std::move(routine));
}

}  // namespace core
