// Dumps of files, folders and the change log.

#include "base/ansi_text.h"
#include "platform/headless/dumps_internal.h"

namespace pelagrim {

namespace {

// A size prints as a decimal count followed by " bytes", so 1024 becomes "1024 bytes".
std::string Bytes(std::size_t size) { return Decimal(static_cast<std::int64_t>(size)) + " bytes"; }

}  // namespace

void DumpFile(HeadlessPlatform& os, const std::string& path) {
  std::string bytes;
  const FileKind kind = os.ReadWholeFile(path, bytes);
  const std::string head = "file " + QuoteText(path);
  // Anything that is not a readable file prints only the header line, followed by "folder" for a
  // folder and "missing" for every other kind.
  if (kind != FileKind::File) {
    return os.Out().Line(head + (kind == FileKind::Folder ? " folder" : " missing"));
  }
  os.Out().Line(head + " " + Bytes(bytes.size()));
  // The body is split after each newline, and the newline stays in its line. For example, "a\nb"
  // prints "a\n" and then "b". A last line without a newline is still printed, and an empty file
  // prints only the header.
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    end = end == std::string::npos ? bytes.size() : end + 1;
    os.Out().Line("  " + QuoteText(std::string_view(bytes).substr(start, end - start)));
    start = end;
  }
}

// Prints the bytes as uppercase hex, two digits per byte and 32 bytes (64 digits) per line. The
// last line is shorter when the size is not a multiple of 32.
void DumpBytes(HeadlessPlatform& os, const std::string& path) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string bytes;
  const FileKind kind = os.ReadWholeFile(path, bytes);
  const std::string head = "bytes " + QuoteText(path);
  if (kind != FileKind::File) {
    return os.Out().Line(head + (kind == FileKind::Folder ? " folder" : " missing"));
  }
  os.Out().Line(head + " " + Bytes(bytes.size()));
  constexpr std::size_t kPerLine = 32;
  for (std::size_t start = 0; start < bytes.size(); start += kPerLine) {
    std::string line = "  ";
    for (std::size_t i = start; i < bytes.size() && i < start + kPerLine; ++i) {
      const auto u = static_cast<unsigned char>(bytes[i]);
      // The high nibble comes first, so the byte 0x3C prints as "3C".
      line += kHex[u >> 4];
      line += kHex[u & 15];
    }
    os.Out().Line(line);
  }
}

// When the last component holds a wildcard, its folder part is listed with that component as the
// pattern. Otherwise the whole path is listed with "*". The header always shows the path as given.
void DumpDir(HeadlessPlatform& os, const std::string& path) {
  // A wildcard in the last component lists only the matching entries.
  std::string folder = path;
  std::string pattern = "*";
  if (HasWildcard(FileNamePart(path))) {
    pattern = std::string(FileNamePart(path));
    folder = std::string(FolderPart(path));
  }
  const std::string head = "dir " + QuoteText(path);
  // A file at the path prints "missing" too, because only a folder can be listed.
  if (os.PathKind(folder) != FileKind::Folder) return os.Out().Line(head + " missing");
  os.Out().Line(head);
  // Each entry prints its quoted name, then "folder" or its size in bytes, then " readonly" when
  // that flag is set. Entries come in the order ListFolder returns them.
  for (const DirEntry& e : os.ListFolder(folder, pattern)) {
    os.Out().Line("  " + QuoteText(e.Name) + " " +
                  (e.IsFolder ? std::string("folder") : Bytes(static_cast<std::size_t>(e.Size))) +
                  (e.ReadOnly ? " readonly" : ""));
  }
}

// Prints one line per logged change, in the order the changes were logged.
void DumpWrites(HeadlessPlatform& os) {
  for (const FileChange& change : os.Changes()) {
    os.Out().Line("write " + change.Kind + " " + QuoteText(change.Path));
  }
}

}  // namespace pelagrim
