// The campus's calls into facilities that are not built yet; the stand-ins live under their own names.
#pragma once

#include "progression/TouchAdMgr.h"
