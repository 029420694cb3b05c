/*
 * Reads memory use from the kernel, in pages, and from the allocator's counters, in bytes.
 */
#include <malloc.h>

#include <fstream>

#include "tools/bench/Bench.h"

namespace bench {

double ResidentPages() {
    double size = 0, pages = 0;
    // The total size comes first and is read only to reach the resident count.
    std::ifstream("/proc/self/statm") >> size >> pages;
    return pages;
}

double HeapInUse() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

}  // namespace bench
