/*
 * Exercises the mesh reader's byte-level helpers and its text and binary header readers. Both
 * readers fill a vector with the name, the texture, the bone count as text and then one line per
 * bone name. The cases show which bytes are dropped from lines and how a one-byte length prefix is
 * read. They also show that a damaged header keeps the lines read so far, capped at MaxMeshBones
 * names.
 */
#include <gtest/gtest.h>

#include "base/byte_reader.h"
#include "formats/mesh_reader.h"
#include "samplegame/game_files.h"

namespace pelagrim {
namespace {

using Lines = std::vector<std::string>;

TEST(MeshReader, MemoryLinesDropControlAndHighBytes) {
  // The tab, the 0xE9 byte and the lone CR in "mid\rdle" are all dropped, so only LF ends a line.
  // At the end of the data an empty line comes back and pos stays put.
  const std::string data = "xskin-a\t-BODY\r\nTex\xe9ture\r\nplain\r\nmid\rdle\r\n\r\nlast";
  std::size_t pos = 0;
  EXPECT_EQ(ReadMemoryLine(data, pos), "xskin-a-BODY");
  EXPECT_EQ(ReadMemoryLine(data, pos), "Texture");
  EXPECT_EQ(ReadMemoryLine(data, pos), "plain");
  EXPECT_EQ(ReadMemoryLine(data, pos), "middle");
  EXPECT_EQ(ReadMemoryLine(data, pos), "");
  EXPECT_EQ(ReadMemoryLine(data, pos), "last");
  EXPECT_EQ(pos, data.size());
  EXPECT_EQ(ReadMemoryLine(data, pos), "");
  EXPECT_EQ(pos, data.size());
}

TEST(MeshReader, MemoryStrings) {
  const struct {
    const char* what;
    std::string data;
    bool whole;
    std::string text;
    // Reading moves past the whole declared length even when a zero byte ends the text early
    // ("\4a\0bc" gives "a" and pos 5), but with a length byte of 200 it moves past that byte only.
    std::size_t pos;
  } cases[] = {
      {"plain", std::string("\3abcX", 5), true, "abc", 4},
      {"zero byte ends it early", std::string("\4a\0bcX", 6), true, "a", 5},
      {"empty", std::string("\0X", 2), true, "", 1},
      {"length 200",
       "\xc8"
       "abc",
       false, "", 1},
      {"past the end",
       "\x7f"
       "abc",
       false, "abc", 4},
      {"nothing left", "", false, "", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::size_t pos = 0;
    std::string text = "old";
    EXPECT_EQ(ReadMemoryString(c.data, pos, text), c.whole);
    EXPECT_EQ(text, c.text);
    EXPECT_EQ(pos, c.pos);
  }
}

TEST(MeshReader, TextHeaders) {
  const struct {
    const char* what;
    std::string data;
    ReadStatus status;
    // A negative count reads no names and is not damage. Lines after the counted names, such as
    // the trailing "6" and "1", are left unread.
    Lines lines;
  } cases[] = {
      {"two bones",
       "mesh\r\ntex\r\n2\r\nPELVIS\r\nSPINE\r\n6\r\n",
       ReadStatus::Ok,
       {"mesh", "tex", "2", "PELVIS", "SPINE"}},
      {"no bones", "mesh\r\ntex\r\n0\r\n1\r\n", ReadStatus::Ok, {"mesh", "tex", "0"}},
      {"negative count", "mesh\r\ntex\r\n-4\r\n", ReadStatus::Ok, {"mesh", "tex", "-4"}},
      {"last line without LF",
       "mesh\r\ntex\r\n1\r\nPELVIS",
       ReadStatus::Ok,
       {"mesh", "tex", "1", "PELVIS"}},
      {"count beyond the data",
       "mesh\r\ntex\r\n2147483647\r\nA\r\n",
       ReadStatus::Damaged,
       {"mesh", "tex", "2147483647", "A"}},
      {"cut short", "mesh\r\n", ReadStatus::Damaged, {"mesh"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Lines lines = {"old"};
    EXPECT_EQ(ReadTextMeshHeader(c.data, lines), c.status);
    EXPECT_EQ(lines, c.lines);
  }
}

TEST(MeshReader, BoneNamesAreReadUpToTheBound) {
  // Names of one byte each: at the bound all are read, above it the header
  // is damaged and no name beyond the bound is held.
  for (const std::int32_t bones : {MaxMeshBones, MaxMeshBones + 1}) {
    SCOPED_TRACE(bones);
    const auto names = static_cast<std::size_t>(bones);
    const std::string text = "m\nt\n" + std::to_string(bones) + "\n" + std::string(names, '\n');
    std::string binary = std::string("\1m\1t");
    AppendInt32(binary, bones);
    binary += std::string(names, '\0');
    const ReadStatus status = bones > MaxMeshBones ? ReadStatus::Damaged : ReadStatus::Ok;
    Lines lines;
    std::size_t body = 0;
    EXPECT_EQ(ReadTextMeshHeader(text, lines), status);
    // The same vector is handed to both readers and keeps 3 + MaxMeshBones lines, so each reader
    // replaces its contents rather than appending.
    EXPECT_EQ(lines.size(), 3u + static_cast<std::size_t>(MaxMeshBones));
    EXPECT_EQ(ReadBinaryMeshHeader(binary, lines, body), status);
    EXPECT_EQ(lines.size(), 3u + static_cast<std::size_t>(MaxMeshBones));
  }
}

TEST(MeshReader, BinaryHeaderWithoutBonesHasThreeLines) {
  samplegame::Mesh mesh = samplegame::SampleMesh("xskin-a-BODY", "tex", {}, 1);
  const std::string data = samplegame::BmfMesh(mesh);
  Lines lines;
  std::size_t body = 0;
  ASSERT_EQ(ReadBinaryMeshHeader(data, lines, body), ReadStatus::Ok);
  EXPECT_EQ(lines, (Lines{"xskin-a-BODY", "tex", "0"}));
  // A length byte and 12 name bytes, a length byte and 3 texture bytes, then a 4-byte count, so
  // the body starts at byte 21.
  EXPECT_EQ(body, 1 + 12 + 1 + 3 + 4u);
}

TEST(MeshReader, DamagedBinaryHeaders) {
  std::string huge = std::string("\1m\1t") + "\xff\xff\xff\x7f" + "\2AB";
  Lines lines;
  std::size_t body = 0;
  EXPECT_EQ(ReadBinaryMeshHeader(huge, lines, body), ReadStatus::Damaged);
  // The count 0x7FFFFFFF is read and one name "AB" follows. The next name finds no data, is kept
  // as an empty line, and body ends at the end of the data.
  EXPECT_EQ(lines, (Lines{"m", "t", "2147483647", "AB", ""}));
  EXPECT_EQ(body, huge.size());
  EXPECT_EQ(ReadBinaryMeshHeader("\1m\1t\1\0", lines, body), ReadStatus::Damaged);
  // With the count unreadable, only the two names remain.
  EXPECT_EQ(lines, (Lines{"m", "t"}));
}

}  // namespace
}  // namespace pelagrim
