// How eagerly a template's pool would cull its returned instances (culling itself is off).
#pragma once

namespace core {
enum class PoolPolicy { None = 0, Little = 1, Much = 2, Huge = 3 };
}
