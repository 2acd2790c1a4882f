#pragma once
// Cold-cache runs: the page cache and the cached folders dropped before
// each run, so that the game's files come from the disk as on the first
// start after booting. Only root may drop the caches.

#include <string>

namespace bench {

/// True when this process may drop the caches (root, and
/// /proc/sys/vm/drop_caches can be written).
bool CanDropCaches();

/// Writes dirty pages back, drops the page cache and the cached folders,
/// then reads the file keep (the benchmark's own program) back in, so that
/// a child started from it loads its code from memory and only the game is
/// cold. False when the caches could not be dropped.
bool DropCaches(const std::string& keep);

}  // namespace bench
