// Free memory of the host.
#pragma once

#include <cstdint>

// The host's available memory (MemAvailable), or a fixed 640 KB when it
// cannot be read, never more than cap.
uint64_t FreeMemoryBytes(uint64_t cap);
