// The campus's hooks into the facilities.
#include "world/CampusHooks.h"

namespace world {

CampusHooks& Hooks() {
    static CampusHooks hooks;
    return hooks;
}

}  // namespace world
