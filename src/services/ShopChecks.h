// Whether the chapter's shops, special shop and vending stand are fully upgraded (the chapter's
// build-completion checks).
#pragma once

namespace services {

bool CheckShopRoom();
bool CheckSpecShopRoom();
bool CheckVendingMachine();

}  // namespace services
