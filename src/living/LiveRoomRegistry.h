// The dormitory components as the scene loader meets them, and the tap on a room.
#pragma once

namespace living {

void RegisterLiveRoomComponents();

}  // namespace living
