// The library's node path: a walk over the shipped floor markers of the chapter-2 library, from the door
// to the farthest chair, as every reader takes it on its way to its seat and out again.
#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "living/LibraryRoomPathMgr.h"
#include "world/BFS_Mgr.h"

namespace {

void BM_LibraryNodePath(benchmark::State& state) {
    bench::BenchGame game(2);
    living::LibraryRoomPathMgr* paths = game.ok() ? living::LibraryRoomPathMgr::Instance() : nullptr;
    if (!paths || paths->BFSNodePosArray.empty() || paths->SeatPosList.empty()) {
        state.SkipWithError("no chapter-2 library points");
        return;
    }
    const glm::vec3 from = paths->BFSNodePosArray.front()->Pos;
    const glm::vec3 to = paths->SeatPosList.back();
    std::size_t steps = 0;
    for (auto _ : state) {
        std::vector<glm::vec3> path = world::BFS_Mgr::GetMoveList(paths->BFSNodePosArray, from, to);
        steps = path.size();
        benchmark::DoNotOptimize(path.data());
    }
    state.counters["steps"] = static_cast<double>(steps);
    state.counters["markers"] = static_cast<double>(paths->BFSNodePosArray.size());
}
BENCHMARK(BM_LibraryNodePath)->Unit(benchmark::kMicrosecond);

}  // namespace
