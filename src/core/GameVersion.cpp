// Keeps the game library non-empty until the core's managers arrive.
#include "core/GameVersion.h"
