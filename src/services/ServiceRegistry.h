// The reception, changing room and canteen as the chapter set-up and the scene loader meet them.
#pragma once

namespace services {

// The scene component names of the reception, changing room and canteen.
void RegisterServiceComponents();
// The canteen's way-points, read before the facilities start.
void InitServicePaths();
// The canteen, the reception desks and the changing room, in the set-up's order (the dormitories'
// occupants first, which the desks read).
void InitServiceRooms();
// A classroom just opened: the reception desks and the canteen it unlocks.
void OnClassRoomOpened(int classRoomCount);

}  // namespace services
