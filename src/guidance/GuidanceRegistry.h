// The tutorial's and the task chain's components, by the names that prefabs give them.
#pragma once

namespace guidance {
// Also connects the save's guide-condition hook to the tutorial.
void RegisterComponents();
}  // namespace guidance
