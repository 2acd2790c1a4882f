#pragma once
// A hint to the processor about memory the program is about to read.

namespace pelagrim {

/// Asks for the memory at address to be fetched into the cache ahead of its
/// use, so that walking records whose texts lie scattered over the heap does
/// not wait on each text in turn. Only a hint: it changes no result, and
/// compilers without such a hint ignore it.
inline void PrefetchRead(const void* address) {
#if defined(__GNUC__)
  __builtin_prefetch(address);
#else
  (void)address;
#endif
}

}  // namespace pelagrim
