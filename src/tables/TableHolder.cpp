// Log lines of the table lookups.
#include "tables/TableHolder.h"

#include "engine/log/Log.h"

namespace tables::detail {

void LogIdMiss(int id) {
    engine::log::Error("DataArray中没有该ID：{}", id);
}
void LogIndexMiss(int index) {
    engine::log::Error("DataArray下标越界：{}", index);
}
void LogNoChapter() {
    engine::log::Error("找不到数据");
}

}  // namespace tables::detail
