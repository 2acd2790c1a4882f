/*
 * Builds the text of the .doc lists and appends it to files through the platform. Each piece is
 * joined from Line, which adds CR LF, so a block handed to one AppendToFile call already holds all
 * its line ends. The text builders read only state and the CheckResultsView rows, while the Append
 * functions and OfferToOpen reach the platform.
 */
#include "base/list_files.h"

#include "base/ansi_text.h"
#include "base/ui_helpers.h"
#include "base/ui_ids.h"

namespace pelagrim {

namespace {

constexpr std::size_t kNameWidth = 55;
constexpr char kEnd[] = "\r\n";

std::string Line(const std::string& text) { return text + kEnd; }

}  // namespace

const char* const ListSeparator = " ======================================== ";

std::string ListHeader(const std::string& firstLine) {
  return Line(firstLine) + Line(" ") + Line(" Filename" + std::string(43, ' ') + "\t Location") +
         Line(" ");
}

std::string CreatedLine(const ProgramState& st) {
  return " List created " + st.DateText + " " + Decimal(st.StartDate.Year);
}

std::string ListRowLine(const std::string& name, const std::string& location) {
  std::string line;
  // The location text binds to the folder parameter and location stays empty, so the row is name,
  // padding, tab, location.
  AppendListRowLine(line, name, location);
  return line;
}

void AppendListRowLine(std::string& out, std::string_view name, std::string_view folder,
                       std::string_view location) {
  out += name;
  // A 10-character name gets 45 blanks, so the tab follows character 55; a name of 55 or more gets
  // none, because the subtraction would wrap below zero.
  if (name.size() < kNameWidth) out.append(kNameWidth - name.size(), ' ');
  out += '\t';
  out += folder;
  out += location;
  out += kEnd;
}

std::string ResultBlockText(Program& p) {
  std::string text = Line(p.St.Check.CheckTitle + " " + p.St.DateText) + Line(" ");
  const int rows = p.Os.RowCount(CheckResultsView);
  ListRow row;
  // The loop stops at the first row ReadRow cannot read, so the block may hold fewer rows than
  // RowCount.
  for (int i = 0; i < rows && p.Os.ReadRow(CheckResultsView, i, row); ++i) {
    text += row.Column1;
    text += "   ";
    text += row.Column2;
    text += kEnd;
  }
  return text + Line(" ") + Line(ListSeparator) + Line(" ");
}

FileResult AppendResultBlock(Program& p, const std::string& listPath) {
  return p.Os.AppendToFile(listPath, ResultBlockText(p));
}

std::string RepairEntryText(const ProgramState& st, const std::string& repairedPath) {
  return Line(st.DateText) + Line(" ") + Line(repairedPath + " repaired") + Line(" ") +
         Line(ListSeparator) + Line(" ");
}

FileResult AppendRepairEntry(Program& p, const std::string& logPath,
                             const std::string& repairedPath) {
  return p.Os.AppendToFile(logPath, RepairEntryText(p.St, repairedPath));
}

void OfferToOpen(Program& p, const std::string& path) {
  const std::string question = "List saved as " + std::string(FileNamePart(path)) +
                               "\nWould you like to open it\nin your .doc editor now?";
  if (AskMessage(p, " ", question, IconQuestion) != AnswerYes) return;
  // Only NoAssociation gets a message; other ShellOpen results pass without one.
  if (p.Os.ShellOpen(path) == ShellResult::NoAssociation) {
    InfoMessage(p,
                "Can't open " + path +
                    "\nYou haven't set a program to open .doc files\nPlease see the Help Manual",
                IconExclamation);
  }
}

}  // namespace pelagrim
