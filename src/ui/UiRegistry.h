// Registers the component types of the panel framework and the panels.
#pragma once

namespace ui {

void RegisterComponents();

}  // namespace ui
