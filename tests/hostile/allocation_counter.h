#pragma once
// Bytes held through operator new in this test binary: the global operator
// new and delete are replaced by ones that count, over malloc and free (so
// AddressSanitizer still watches every block).

#include <cstdint>

namespace pelagrim {

/// Bytes allocated through operator new and not yet deleted.
std::int64_t AllocatedBytes();
/// The most AllocatedBytes() has been since the last ResetAllocationPeak().
std::int64_t AllocationPeak();
/// Starts a new peak from what is held now.
void ResetAllocationPeak();

}  // namespace pelagrim
