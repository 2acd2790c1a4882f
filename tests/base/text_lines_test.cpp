#include <gtest/gtest.h>

#include "base/text_lines.h"

namespace pelagrim {
namespace {

using Lines = std::vector<std::string>;

/// Every line ChunkedLines takes from the bytes, read through room if given.
Lines ChunkedSplit(const std::string& bytes, std::string* room = nullptr) {
  auto all = [](ChunkedLines& chunked) {
    Lines lines;
    std::string line;
    while (chunked.Next(line)) lines.push_back(line);
    return lines;
  };
  if (room != nullptr) {
    ChunkedLines chunked(MemoryBytes(bytes), *room);
    return all(chunked);
  }
  ChunkedLines chunked(MemoryBytes(bytes));
  return all(chunked);
}

/// Every line NextStandardLine takes from the whole text at once.
Lines WholeSplit(const std::string& bytes) {
  Lines lines;
  std::string line;
  for (std::size_t pos = 0; NextStandardLine(bytes, pos, line);) lines.push_back(line);
  return lines;
}

// Line ends are looked for several bytes at a time: a CR or an LF at every
// place of short and word-long texts, among bytes next to them in value,
// and searches from every start.
TEST(TextLines, LineEndAtFindsTheFirstTerminatorAnywhere) {
  for (std::size_t size = 0; size <= 19; ++size) {
    for (const char end : {'\n', '\r'}) {
      for (std::size_t at = 0; at <= size; ++at) {
        std::string text(size, ' ');
        for (std::size_t k = 0; k < size; ++k) text[k] = "\x0E\x09\x0B\x0C"[k % 4];
        if (at < size) text[at] = end;
        for (std::size_t from = 0; from <= size; ++from) {
          const std::size_t expected = at < size && at >= from ? at : std::string_view::npos;
          ASSERT_EQ(LineEndAt(text, from), expected) << size << " " << at << " " << from;
        }
      }
    }
  }
  EXPECT_EQ(LineEndAt("\x8A\x8D abcdefgh\r\n", 0), 11u);  // high bytes with the same low bits
  EXPECT_EQ(LineEndAt("abcdefg\n\r", 0), 7u);
  EXPECT_EQ(LineEndAt("abcdefgh\r\n", 0), 8u);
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
  // Room kept from text to text holds the last one's bytes when the next
  // starts: none of them may show in its lines.
  std::string room = "left over\r\nfrom before";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ChunkedSplit(c.bytes), WholeSplit(c.bytes));
    EXPECT_EQ(ChunkedSplit(c.bytes, &room), WholeSplit(c.bytes));
  }
  EXPECT_EQ(ChunkedSplit(longLine + "\r\nend"), (Lines{longLine, "end"}));
}

}  // namespace
}  // namespace pelagrim
