// Dumps of the catalogue lists, the problem list and the scanned folders.

#include "app/ansi_text.h"
#include "platform/headless/dumps_internal.h"

namespace pelagrim {

namespace {

// The narrower int8 and int32 fields are widened to int64 before Decimal sees them, so an int8
// such as Playable prints as a number, not as a character.
std::string Num(std::int64_t value) { return Decimal(value); }

// Builds the fields that all three entry kinds share: the entry's index in its own list, then
// Playable, Source, FarOffset, FarSize and the quoted FileName, in that order. Each caller puts
// its kind word in front and its own fields after.
std::string Common(std::size_t index, std::int8_t playable, std::int8_t source, std::int32_t offset,
                   std::int32_t size, const std::string& fileName) {
  return Num(static_cast<std::int64_t>(index)) + " Playable=" + Num(playable) + " Source=" +
         Num(source) + " FarOffset=" + Num(offset) + " FarSize=" + Num(size) +
         " FileName=" + QuoteText(fileName);
}

}  // namespace

// An empty kind dumps all three lists in the order cmx, skn, bmp. "cmx", "skn" or "bmp" dumps only
// that list, and any other kind prints nothing. Indices restart at 0 for each list, so "cmx 0" and
// "skn 0" can both appear.
void DumpCatalogue(Transcript& out, const ProgramState& st, const std::string& kind) {
  const SkinCatalogue& cat = st.Catalogue;
  if (kind.empty() || kind == "cmx") {
    for (std::size_t i = 0; i < cat.CmxList.size(); ++i) {
      const CmxEntry& e = cat.CmxList[i];
      out.Line("cmx " + Common(i, e.Playable, e.Source, e.FarOffset, e.FarSize, e.FileName) +
               " SuitName=" + QuoteText(e.SuitName) + " SkinKey=" + QuoteText(e.SkinKey) +
               " SkinCount=" + Num(e.SkinCount) + " BoneSkins=" + QuoteText(e.BoneSkins) +
               " Location=" + QuoteText(e.Location));
    }
  }
  if (kind.empty() || kind == "skn") {
    for (std::size_t i = 0; i < cat.SknList.size(); ++i) {
      const SknEntry& e = cat.SknList[i];
      out.Line("skn " + Common(i, e.Playable, e.Source, e.FarOffset, e.FarSize, e.FileName) +
               " MeshName=" + QuoteText(e.MeshName) + " TextureName=" + QuoteText(e.TextureName) +
               " Location=" + QuoteText(e.Location));
    }
  }
  if (kind.empty() || kind == "bmp") {
    for (std::size_t i = 0; i < cat.BmpList.size(); ++i) {
      const BmpEntry& e = cat.BmpList[i];
      out.Line("bmp " + Common(i, e.Playable, e.Source, e.FarOffset, e.FarSize, e.FileName) +
               " Location=" + QuoteText(e.Location));
    }
  }
}

// Prints one line per problem row, numbered from 0 in list order. An empty list prints nothing.
void DumpProblems(Transcript& out, const ProgramState& st) {
  const auto& list = st.Check.ProblemList;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const ProblemRow& r = list[i];
    out.Line("problem " + Num(static_cast<std::int64_t>(i)) + " Source=" + Num(r.Source) +
             " Kind=" + Num(r.Kind) + " FileName=" + QuoteText(r.FileName) +
             " Location=" + QuoteText(r.Location));
  }
}

// Prints each scanned folder in list order, quoted and without an index.
void DumpFolders(Transcript& out, const ProgramState& st) {
  for (const auto& folder : st.Catalogue.FolderList) out.Line("folder " + QuoteText(folder));
}

}  // namespace pelagrim
