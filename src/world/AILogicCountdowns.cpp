// The walking student's activity countdowns and the training step-1 effect timing, one frame each.
#include "world/AILogic.h"

namespace world {

// The countdowns are filled in with the facilities that start them; until then no countdown runs.
void AILogic::UpdateActivityCD(float /*dt*/) {}

void AILogic::UpdateTrainStep1Eff(float /*dt*/) {}

}  // namespace world
