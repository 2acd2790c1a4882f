#pragma once
// The SearchWindow: the modal dialog that collects the search criteria.

#include "base/program_state.h"

namespace pelagrim {

enum SearchControlId {
  SearchTextEntry = 600,
  SearchButton = 601,
  SearchCancelButton = 602,
};

/// Builds the SearchWindow's controls.
void BuildSearchWindow(Program& p);
/// Runs the dialog. True when the user pressed "Search"; the criteria are
/// then in p.St.Search. False when the dialog was cancelled or closed.
bool RunSearchDialog(Program& p);

}  // namespace pelagrim
