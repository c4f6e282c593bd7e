#pragma once

#include <cstddef>

namespace engine {

/// What the process takes of the device's memory, in bytes.
struct MemoryUse {
    static MemoryUse Measure();

    size_t Resident = 0;
    /// Reserved by the allocator.
    size_t Heap = 0;
};

}  // namespace engine
