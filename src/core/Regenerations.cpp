// The game-clock span the regenerations count in.
#include "core/Regenerations.h"

#include <limits>

namespace core {

int ComputeTime_sec(DateTime t) {
    const int seconds =
        TimeHelp::DiffSecondByTwoDateTime(TimeHelp::GetNowTime(), t, std::numeric_limits<int>::max());
    return seconds > 0 ? seconds : 0;
}

}  // namespace core
