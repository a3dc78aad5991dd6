// The heap's reserve is really taken from the heap and advised for huge pages, where the system has them.
#include "engine/app/HeapPages.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace {

bool SystemOffersHugePages() {
    std::ifstream f("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string modes;
    std::getline(f, modes);
    return !modes.empty() && modes.find("[never]") == std::string::npos;
}

TEST(HeapPages, TheHeapIsAdvisedForHugePagesAndStillServesEverySize) {
#if !defined(__linux__) || defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "only the Linux heap is advised";
#endif
    if (!SystemOffersHugePages()) GTEST_SKIP() << "this system has no transparent huge pages";
    engine::PrepareHeapForHugePages();
    engine::PrepareHeapForHugePages();  // a second call changes nothing
    // Blocks small and large, from the heap and from their own mappings, come and go as before.
    for (std::size_t size :
         {std::size_t(16), std::size_t(4096), std::size_t(3) << 20, std::size_t(40) << 20}) {
        auto* p = static_cast<char*>(std::malloc(size));
        ASSERT_NE(p, nullptr);
        p[0] = 1, p[size - 1] = 2;
        std::free(p);
    }
    // Some part of the heap, at least the reserve, may be backed by huge pages.
    std::ifstream maps("/proc/self/smaps");
    std::string line;
    bool inHeap = false, eligible = false;
    long heapKb = 0;
    while (std::getline(maps, line)) {
        if (line.find(" [heap]") != std::string::npos) {
            inHeap = true;
        } else if (!line.empty() && line.find(':') == std::string::npos) {
            inHeap = false;  // the next mapping's header
        } else if (inHeap && line.rfind("Size:", 0) == 0) {
            heapKb += std::stol(line.substr(5));
        } else if (inHeap && line.rfind("THPeligible:", 0) == 0 && std::stoi(line.substr(12)) == 1) {
            eligible = true;
        }
    }
    EXPECT_GE(heapKb, 200 * 1024) << "the reserve did not come from the heap";
    EXPECT_TRUE(eligible) << "no part of the heap was advised for huge pages";
}

}  // namespace
