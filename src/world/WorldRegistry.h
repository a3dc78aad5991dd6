// Component names of the campus world's scene objects and templates.
#pragma once

namespace world {

void RegisterComponents();

}  // namespace world
