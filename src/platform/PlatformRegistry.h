// Registers the component types of the platform services and developer tools.
#pragma once

namespace platform {

// Also wires the analytics entry (below).
void RegisterComponents();

// Points the frameworks' analytics entry at this one.
void WireAnalytics();

// The developer start: the cheat panel from its built-in template, the log viewer and the test
// components, all kept across scenes. Nothing happens when the template is missing.
void LoadDebugTools();

}  // namespace platform
