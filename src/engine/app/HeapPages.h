// Backing the heap with huge pages, where the system allows it.
#pragma once

namespace engine {

// A campus steps hundreds of components a frame, scattered over a heap of a few hundred megabytes: with
// ordinary pages the frame's walk misses the address cache again and again. Called once at start-up, before
// the game loads: the heap is grown ahead by a large reserve, kept rather than given back, and the kernel is
// asked to back it with transparent huge pages. Pages are only taken as they are first touched. Does nothing
// where the system has no such pages, or under AddressSanitizer.
void PrepareHeapForHugePages();

}  // namespace engine
