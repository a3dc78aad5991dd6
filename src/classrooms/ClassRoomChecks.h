// The chapter-completion checks of the classrooms, the office and the school concept, and the completion
// driver over every facility kind.
#pragma once

namespace classrooms {

// Every classroom plot of the chapter is open, at level 100, with all its seats, its last study-time level
// and its relic.
bool CheckClassRoom();
// The office holds a teacher per classroom plot, each at its maximum level.
bool CheckOfficeRoom();
// The school concept has reached the last grade of its table.
bool CheckReception();
// Runs the twelve facility checks in order; the first time all pass, marks the chapter complete and shows
// the toast. Kinds whose managers do not exist yet count as not complete.
void CheckBuildRote();
// The chapter's number of classroom plots.
int ClassRoomMaxCount();
// Puts the driver and the reception check on the save's hooks.
void ConnectCompletionChecks();

}  // namespace classrooms
