// A counter of changes to the object tree, for caches of objects found by path.
#pragma once

namespace engine {

// Grows whenever an object anywhere gains or loses a child, moves or is reordered; a cache of objects
// found by path looks again when it differs from the value it was built at. Renames are not counted.
unsigned long long HierarchyEpoch();
void HierarchyChanged();

}  // namespace engine
