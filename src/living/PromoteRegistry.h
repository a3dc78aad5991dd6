// The promotion stations' components and the station tap, for the scene loader and the tap picker.
#pragma once

namespace living {

void RegisterPromoteComponents();

}  // namespace living
