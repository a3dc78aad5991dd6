// The doors of the transfer student's advert.
#pragma once

namespace progression {

// Opens the transfer student's doors: its offer on arrival and its way on once the offer is taken.
void OpenTransferDoors();

}  // namespace progression
