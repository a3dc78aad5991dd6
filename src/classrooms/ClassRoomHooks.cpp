// The classrooms' hooks into the facilities above them.
#include "classrooms/ClassRoomHooks.h"

namespace classrooms {

ClassRoomHooks& Hooks() {
    static ClassRoomHooks hooks;
    return hooks;
}

}  // namespace classrooms
