// The go-there action of a task: the camera moves to the place the condition names.
#pragma once

#include <cstdint>
#include <vector>

namespace guidance {

class TaskAction {
public:
    // Runs the action of condition `conditionId` (1 to 36); an id outside the table logs and does nothing.
    static void Run(int conditionId, const std::vector<std::int32_t>& values);
};

}  // namespace guidance
