// The promotion stations' components, the station tap and the promotion overlay's save hooks.
#pragma once

namespace living {

void RegisterPromoteComponents();

}  // namespace living
