// The doors through which students reach the dormitories, the promotion stations and the training ground.
#pragma once

namespace living {

// Opens the dormitories', stations' and training ground's doors and registers their countdown hosts.
void OpenLivingDoors();

}  // namespace living
