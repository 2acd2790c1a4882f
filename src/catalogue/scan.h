#pragma once
// The one scan of the game folders into the catalogue lists.

#include <string>
#include <string_view>

#include "base/program_state.h"

namespace pelagrim {

/// Catalogues every skin file of the game folders, then sorts the lists,
/// fills the list views and shows the view of ListShown.
void ScanGameFolder(Program& p);

/// Appends path to FolderList when it is a folder, then its "Skins\" and
/// "SkinsBuy\" sub-folders where they exist.
void AddFolderTree(Program& p, const std::string& path);
/// FolderList in scanning order: the Deluxe tree, GameData\Skins\, the shared
/// tree, packs 7 down to 2, the first pack, GameData\Animation\ and \Textures\.
void BuildFolderList(Program& p);

/// text with every occurrence of what removed; letters compared without
/// regard to case when ignoreCase is set.
std::string RemoveEvery(std::string_view text, std::string_view what, bool ignoreCase);

}  // namespace pelagrim
