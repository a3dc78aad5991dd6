// Registers the component types of the campus world.
#pragma once

namespace world {

void RegisterComponents();
// Part of RegisterComponents: the campus creatures.
void RegisterCreatureComponents();

}  // namespace world
