/*
 * Walks the game folders and hands every loose .cmx, .skn and .bmp file, and every .far archive,
 * to the code that catalogues it, reporting each pass in the loading window. ScanGameFolder first
 * fills FolderList through BuildFolderList, then resets the counters and the progress bar. It runs
 * ScanFolder on each folder with one MeshMembers that all folders and archives share, then calls
 * KeepLastMesh, sorts the catalogue and fills the list views. The progress total allows three
 * units per folder plus three; a loose pass that finds files adds 1, and an archive pass adds 3.
 */
#include "catalogue/scan.h"

#include "base/ansi_text.h"
#include "base/ui_helpers.h"
#include "base/ui_ids.h"
#include "catalogue/classify.h"
#include "catalogue/far_catalogue.h"
#include "catalogue/list_views.h"

namespace pelagrim {

namespace {

/// Adds a line to the LoadingWindow's MessageList, scrolls it into view and
/// lets the window repaint.
void ScanMessage(Program& p, const std::string& line) {
  p.Os.AddLine(MessageList, line);
  p.Os.SelectLine(MessageList, p.Os.LineCount(MessageList) - 1);
  PumpEvents(p);
}

void AdvanceProgress(Program& p, float by) {
  p.St.ProgressValue += by;
  UpdateProgress(p, LoadingProgressBar);
}

using Classifier = void (*)(Program&, const ScanItem&);

/// One loose-file pass over a folder: every match goes to its classifier.
void LoosePass(Program& p, const std::string& folder, const std::string& relative,
               const char* pattern, const char* label, Classifier classify) {
  // A folder with no file of this type gets no message and no progress step.
  const std::vector<std::string> files = p.Os.ListFileNames(folder, pattern);
  if (files.empty()) return;
  ScanMessage(p, std::string(" Finding ") + label + " files: " + relative);
  // One item serves the whole pass: only FileName changes per file, so Folder, Source and Location
  // are worked out once.
  ScanItem item;
  item.Folder = folder;
  item.Source = SourceFolder;
  item.Location = LocationOf(p, folder);
  for (const std::string& file : files) {
    item.FileName = file;
    classify(p, item);
  }
  AdvanceProgress(p, 1.0f);
}

void ArchivePass(Program& p, const std::string& folder, MeshMembers& meshes) {
  const std::vector<std::string> archives = p.Os.ListFileNames(folder, "*.far");
  if (archives.empty()) return;
  for (const std::string& archive : archives) {
    ScanMessage(p, " Finding skin files: " + archive);
    CatalogueFar(p, folder + archive, meshes);
  }
  AdvanceProgress(p, 3.0f);
}

void ScanFolder(Program& p, const std::string& folder, MeshMembers& meshes) {
  SkinCatalogue& c = p.St.Catalogue;
  c.FoldersScanned += 1;
  ShowScanCounters(p);
  // Used only for the message text, e.g. "C:\Game\Deluxe\" with GameFolder "C:\Game\" gives
  // "Deluxe\"; the comparison is case-sensitive.
  const std::string relative = RemoveEvery(folder, p.St.GameFolder, false);
  LoosePass(p, folder, relative, "*.cmx", ".cmx", ClassifyCmx);
  // A captureless lambda converts to the Classifier function pointer, so ClassifySkn is called
  // through it.
  LoosePass(p, folder, relative, "*.skn", ".skn",
            [](Program& q, const ScanItem& i) { ClassifySkn(q, i); });
  LoosePass(p, folder, relative, "*.bmp", ".bmp", ClassifyBmp);
  ArchivePass(p, folder, meshes);
}

}  // namespace

std::string RemoveEvery(std::string_view text, std::string_view what, bool ignoreCase) {
  // An empty what returns the text unchanged; the loop below could not step past an empty match.
  if (what.empty() || text.size() < what.size()) return std::string(text);
  const char first = UpperAnsi(what[0]);
  auto matchAt = [&](std::size_t at) {
    const std::string_view part = text.substr(at, what.size());
    return ignoreCase ? EqualNoCase(part, what) : part == what;
  };
  std::string out;
  out.reserve(text.size());
  std::size_t kept = 0;  // text before this is handled
  // Matches are removed left to right without overlap: "aaa" with what "aa" gives "a".
  for (std::size_t at = 0; at + what.size() <= text.size();) {
    const bool candidate = ignoreCase ? UpperAnsi(text[at]) == first : text[at] == what[0];
    if (candidate && matchAt(at)) {
      out.append(text.substr(kept, at - kept));
      at += what.size();
      kept = at;
    } else {
      ++at;
    }
  }
  out.append(text.substr(kept));
  return out;
}

void AddFolderTree(Program& p, const std::string& path) {
  if (p.Os.PathKind(path) != FileKind::Folder) return;
  std::vector<std::string>& folders = p.St.Catalogue.FolderList;
  folders.push_back(path);
  // The sub-folders are listed only when they exist, and always after their parent.
  for (const char* sub : {"Skins\\", "SkinsBuy\\"}) {
    if (p.Os.PathKind(path + sub) == FileKind::Folder) folders.push_back(path + sub);
  }
}

void BuildFolderList(Program& p) {
  const std::string& g = p.St.GameFolder;
  std::vector<std::string>& folders = p.St.Catalogue.FolderList;
  folders.clear();
  AddFolderTree(p, g + "Deluxe\\");
  // These GameData folders are listed without the folder check the trees get.
  folders.push_back(g + "GameData\\Skins\\");
  AddFolderTree(p, g + "ExpansionShared\\");
  for (int n = 7; n >= 2; --n) AddFolderTree(p, g + "ExpansionPack" + Decimal(n) + "\\");
  AddFolderTree(p, g + "ExpansionPack\\");
  folders.push_back(g + "GameData\\Animation\\");
  folders.push_back(g + "GameData\\Textures\\");
}

void ScanGameFolder(Program& p) {
  SkinCatalogue& c = p.St.Catalogue;
  // Without a game folder every folder would be taken relative to the
  // current folder, which may hold anything: nothing is scanned then.
  c.FolderList.clear();
  if (!p.St.GameFolder.empty()) BuildFolderList(p);
  // With 10 folders the total is 33; the value starts at 1 so the bar shows some progress at once.
  p.St.ProgressTotal = static_cast<float>(c.FolderList.size()) * 3.0f + 3.0f;
  p.St.ProgressValue = 1.0f;
  UpdateProgress(p, LoadingProgressBar);
  c.FoldersScanned = 0;
  c.FilesFound = 0;
  c.FarFilesFound = 0;
  // Shared by every folder so that KeepLastMesh sees the members from all archives together.
  MeshMembers meshes;
  for (const std::string& folder : c.FolderList) ScanFolder(p, folder, meshes);
  KeepLastMesh(p, meshes);
  ScanMessage(p, " Creating File Lists");
  SortCatalogue(p);
  FillListViews(p);
  ShowSelectedList(p);
}

}  // namespace pelagrim
