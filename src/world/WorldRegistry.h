// Component names of the campus world.
#pragma once

namespace world {
void RegisterComponents();
}
