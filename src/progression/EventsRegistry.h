// Registers the touch adverts', special events' and statistics' components and their scene taps.
#pragma once

#include <string>

namespace progression {

void RegisterEventComponents();
// For a look at an event panel: starts what the panel presents (a touch-advert offer, a special event of the
// panel's kind, or its settlement) and opens it. False for other names.
bool PreviewEventPanel(const std::string& panelName);

}  // namespace progression
