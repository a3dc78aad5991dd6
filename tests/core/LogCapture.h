// The shared log capture (tests/LogCapture.h), under the name this folder's tests include.
#pragma once

#include "../LogCapture.h"
