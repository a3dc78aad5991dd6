// Text form of a table load error.
#include "tables/LoadError.h"

#include <fmt/format.h>

namespace tables {

std::string LoadError::ToString() const {
    std::string out = fmt::format("table {}", table);
    if (row >= 0) out += fmt::format(", row {}", row);
    if (!column.empty()) out += fmt::format(", column {}", column);
    if (!value.empty()) out += fmt::format(", value {}", value);
    if (line > 0) out += fmt::format(" (line {})", line);
    out += ": ";
    out += reason;
    return out;
}

}  // namespace tables
