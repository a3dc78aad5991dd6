// Registers the shops' component types and their tap actions.
#pragma once

namespace services {

void RegisterShopComponents();

}  // namespace services
