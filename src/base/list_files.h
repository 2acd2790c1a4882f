#pragma once
// The ".doc" text lists: their header, the result block of a check, the
// entry of the repair log, and the offer to open a saved list. Every line
// ends in CR LF; lines that look empty hold a single blank.

#include <string>
#include <string_view>

#include "base/program_state.h"

namespace pelagrim {

/// " ======================================== "
extern const char* const ListSeparator;

/// The four header lines; firstLine is the list's own first line.
std::string ListHeader(const std::string& firstLine);
/// " List created " + DateText + " " + the year of StartDate.
std::string CreatedLine(const ProgramState& st);
/// name padded with blanks to 55 characters (a longer one is kept whole),
/// a tab, then location.
std::string ListRowLine(const std::string& name, const std::string& location);
/// Appends the same line for the location folder + location, without
/// making either text on its own.
void AppendListRowLine(std::string& out, std::string_view name, std::string_view folder,
                       std::string_view location = {});

/// CheckTitle and DateText, one line per row of the CheckResultsView (its
/// file name, three blanks, its location), then " ", the separator, " ".
std::string ResultBlockText(Program& p);
/// Appends the result block to the list file (created when missing).
FileResult AppendResultBlock(Program& p, const std::string& listPath);

/// DateText, " ", repairedPath + " repaired", " ", the separator, " ".
std::string RepairEntryText(const ProgramState& st, const std::string& repairedPath);
/// Appends one repair entry to the log file (created when missing).
FileResult AppendRepairEntry(Program& p, const std::string& logPath,
                             const std::string& repairedPath);

/// Asks whether to open the saved list and hands it to its associated program.
void OfferToOpen(Program& p, const std::string& path);

}  // namespace pelagrim
