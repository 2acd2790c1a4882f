#pragma once
// The one scan of the game folders into the catalogue lists.

#include "app/program_state.h"

namespace pelagrim {

/// Catalogues every skin file of the game folders, then sorts the lists,
/// fills the list views and shows the view of ListShown.
void ScanGameFolder(Program& p);

}  // namespace pelagrim
