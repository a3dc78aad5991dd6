// The doors through which students reach the classrooms and leave them.
#pragma once

namespace classrooms {

// Opens the classrooms' doors and registers the lesson's countdown host.
void OpenClassRoomDoors();

}  // namespace classrooms
