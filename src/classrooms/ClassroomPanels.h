// The classroom and office panels as the scene loader and the campus taps meet them.
#pragma once

namespace classrooms {

// Registers the panels' component types, the taps that open them and the completion checks.
void RegisterClassroomPanels();

}  // namespace classrooms
