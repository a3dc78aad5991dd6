// Registers the interface, drawing and input components with the component registry, so scene and
// prefab data can name them.
#pragma once

namespace engine {

// Safe to call more than once.
void RegisterUiComponents();

}  // namespace engine
