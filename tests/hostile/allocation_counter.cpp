/*
 * Replaces the global operator new and delete forms with ones that allocate through malloc or
 * posix_memalign and release through free. Two atomics track the bytes currently held and the
 * highest total reached. Counted adds a block's usable size and raises the peak; Release subtracts
 * that same usable size before freeing, so the two sides balance. ResetAllocationPeak sets the
 * peak to the current total, so a later AllocationPeak measures the high mark from that point.
 */
#include "hostile/allocation_counter.h"

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

namespace pelagrim {
namespace {

// Sum of the usable sizes of all live counted blocks.
std::atomic<std::int64_t> held{0};
std::atomic<std::int64_t> peak{0};

// Counted by the block's usable size, which free() gives back whole; the
// allocator may round a request up, so both sides use the same measure.
void* Counted(void* block) {
  if (block == nullptr) return nullptr;
  const auto size = static_cast<std::int64_t>(malloc_usable_size(block));
  const std::int64_t now = held.fetch_add(size) + size;
  std::int64_t high = peak.load();
  // On failure compare_exchange_weak reloads high with the current peak, so the loop ends once
  // peak is at least now, even if other threads raise it at the same time.
  while (now > high && !peak.compare_exchange_weak(high, now)) {
  }
  return block;
}

void Release(void* block) {
  if (block == nullptr) return;
  held.fetch_sub(static_cast<std::int64_t>(malloc_usable_size(block)));
  std::free(block);
}

void* Take(std::size_t size) {
  // A zero-size request still gets its own non-null block, which operator new must return, by
  // asking malloc for one byte.
  void* block = Counted(std::malloc(size == 0 ? 1 : size));
  if (block == nullptr) throw std::bad_alloc();
  return block;
}

void* TakeAligned(std::size_t size, std::align_val_t align) {
  void* block = nullptr;
  // posix_memalign rejects alignments smaller than sizeof(void*), so smaller requested alignments
  // are raised to it.
  const auto alignment = std::max(sizeof(void*), static_cast<std::size_t>(align));
  if (posix_memalign(&block, alignment, size == 0 ? 1 : size) != 0) throw std::bad_alloc();
  return Counted(block);
}

}  // namespace

std::int64_t AllocatedBytes() { return held.load(); }
std::int64_t AllocationPeak() { return peak.load(); }
// Right after this, AllocationPeak equals AllocatedBytes until something more is allocated.
void ResetAllocationPeak() { peak.store(held.load()); }

}  // namespace pelagrim

void* operator new(std::size_t size) { return pelagrim::Take(size); }
void* operator new[](std::size_t size) { return pelagrim::Take(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  // The nothrow forms return null on failure, because Counted passes a null block through without
  // counting it.
  return pelagrim::Counted(std::malloc(size == 0 ? 1 : size));
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return pelagrim::Counted(std::malloc(size == 0 ? 1 : size));
}
void* operator new(std::size_t size, std::align_val_t align) {
  return pelagrim::TakeAligned(size, align);
}
void* operator new[](std::size_t size, std::align_val_t align) {
  return pelagrim::TakeAligned(size, align);
}
void operator delete(void* block) noexcept { pelagrim::Release(block); }
void operator delete[](void* block) noexcept { pelagrim::Release(block); }
void operator delete(void* block, std::size_t) noexcept { pelagrim::Release(block); }
void operator delete[](void* block, std::size_t) noexcept { pelagrim::Release(block); }
void operator delete(void* block, std::align_val_t) noexcept { pelagrim::Release(block); }
void operator delete[](void* block, std::align_val_t) noexcept { pelagrim::Release(block); }
void operator delete(void* block, std::size_t, std::align_val_t) noexcept {
  pelagrim::Release(block);
}
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept {
  pelagrim::Release(block);
}
