// A save past the openings: what a player who tapped through them leaves, written without playing them,
// for runs, benchmarks and soak tests that start in free play.
#pragma once

namespace guidance {

// Enters the chapters up to `chapter` as the chapter map's jump enters them and leaves each opening done:
// chapter 1's free upgrades (desk 1's first line, classroom 1's level and seat) and its claimed first task,
// chapter 2's flag and its first classroom, chapter 3's flag. Works on the save now loaded; the current
// chapter becomes `chapter`. False when no save is loaded.
bool PastOpening(int chapter);

}  // namespace guidance
