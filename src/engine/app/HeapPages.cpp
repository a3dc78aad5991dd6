// glibc's main heap grows by brk: reserve ahead, keep the reserve, and advise the whole range.
#include "engine/app/HeapPages.h"

#include <cstddef>  // defines __GLIBC__ where glibc is the C library

#if defined(__linux__) && defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#endif

namespace engine {

void PrepareHeapForHugePages() {
#if defined(__linux__) && defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
    static bool done = false;
    if (done) return;
    done = true;
    // The reserve is taken in blocks below the largest size glibc lets come from the heap (32 MiB), and
    // the heap's free top is never given back, so the advised range stays the heap's own.
    constexpr int kBlock = 16 << 20, kBlocks = 16;
    mallopt(M_MMAP_THRESHOLD, 2 * kBlock);
    mallopt(M_TRIM_THRESHOLD, 4 * kBlock * kBlocks);
    const auto start = reinterpret_cast<std::uintptr_t>(sbrk(0));
    void* reserve[kBlocks] = {};
    for (void*& block : reserve) {
        block = std::malloc(kBlock);                 // untouched: costs no memory
        asm volatile("" : : "r"(block) : "memory");  // kept: a malloc and free of nothing may be left out
    }
    for (void* block : reserve) std::free(block);
    const auto end = reinterpret_cast<std::uintptr_t>(sbrk(0));
    const std::uintptr_t page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const std::uintptr_t from = (start + page - 1) & ~(page - 1);
    if (end > from) madvise(reinterpret_cast<void*>(from), end - from, MADV_HUGEPAGE);
    // Larger blocks go to their own mappings again, as before.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}

}  // namespace engine
