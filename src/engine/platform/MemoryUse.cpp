/*
 * Reads the resident pages from Linux's /proc and the heap's size from glibc, and gives both in
 * bytes.
 */
#include "engine/platform/MemoryUse.h"

#include <malloc.h>
#include <unistd.h>

#include <fstream>

namespace engine {

MemoryUse MemoryUse::Measure() {
    size_t pages = 0, residentPages = 0;
    // If the file cannot be read, both counts stay 0.
    std::ifstream("/proc/self/statm") >> pages >> residentPages;
    const auto heap = mallinfo2();
    // Large blocks that are mapped on their own are counted in hblkhd, not in arena.
    return {.Resident = residentPages * static_cast<size_t>(sysconf(_SC_PAGESIZE)), .Heap = heap.arena + heap.hblkhd};
}

}  // namespace engine
