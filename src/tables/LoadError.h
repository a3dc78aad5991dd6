// What went wrong while a table was read: the table, the row, the column and the value that were refused.
#pragma once

#include <string>

namespace tables {

struct LoadError {
    std::string table;   // asset name, e.g. "ClassRoomSeat_1_Data"
    int row = -1;        // 0-based row index; -1 when the fault is not inside a row
    std::string column;  // column name; empty when the fault is not at a column
    std::string value;   // the refused value as written in the file; empty when there is none
    std::string reason;  // what is wrong
    int line = 0;        // line in the text (1-based) where reading stopped; 0 when unknown

    // One line naming table, row, column and value, for the log, the start-up screen and the checker.
    std::string ToString() const;
};

}  // namespace tables
