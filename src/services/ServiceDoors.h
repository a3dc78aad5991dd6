// The doors through which students reach the reception, the shops, the canteen and the special shop.
#pragma once

namespace services {

// Opens the services' doors and registers their countdown hosts.
void OpenServiceDoors();

}  // namespace services
