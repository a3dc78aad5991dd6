// The services' hooks into the facilities above them.
#include "services/ServiceHooks.h"

namespace services {

ServiceHooks& Hooks() {
    static ServiceHooks hooks;
    return hooks;
}

}  // namespace services
