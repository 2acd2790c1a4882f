#include <gtest/gtest.h>

#include "base/text_lines.h"

namespace pelagrim {
namespace {

using Lines = std::vector<std::string>;

/// Every line ChunkedLines takes from the bytes.
Lines ChunkedSplit(const std::string& bytes) {
  ChunkedLines chunked(MemoryBytes(bytes));
  Lines lines;
  std::string line;
  while (chunked.Next(line)) lines.push_back(line);
  return lines;
}

/// Every line NextStandardLine takes from the whole text at once.
Lines WholeSplit(const std::string& bytes) {
  Lines lines;
  std::string line;
  for (std::size_t pos = 0; NextStandardLine(bytes, pos, line);) lines.push_back(line);
  return lines;
}

TEST(ChunkedLines, SplitsAsTheWholeTextWouldAcrossChunkEdges) {
  // Reads go 4096 bytes at a time: terminators on, before and after an
  // edge, a CR LF split by one, and lines many chunks long.
  const std::string longLine(3 * 4096 + 7, 'x');
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"CR LF across the edge", std::string(4095, 'a') + "\r\nb\r\n"},
      {"CR alone at the edge", std::string(4095, 'a') + "\rb"},
      {"LF at the edge", std::string(4096, 'a') + "\n\nb"},
      {"long lines", longLine + "\r\n" + longLine + "\n" + longLine},
      {"no terminator", longLine},
      {"terminators only", std::string(5000, '\n') + std::string(3000, '\r')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ChunkedSplit(c.bytes), WholeSplit(c.bytes));
  }
  EXPECT_EQ(ChunkedSplit(longLine + "\r\nend"), (Lines{longLine, "end"}));
}

}  // namespace
}  // namespace pelagrim
