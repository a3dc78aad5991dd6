// Registers the component types of the campus world.
#pragma once

namespace world {

void RegisterComponents();

}  // namespace world
