/*
 * Checks that BmfToSkn turns a binary mesh built by samplegame::BmfMesh into CR LF separated text.
 * Each count is written on its own line, followed by that many rows, and floats get six decimals.
 * Nothing at all is written when the input is damaged.
 */
#include "formats/skn_writer.h"

#include <gtest/gtest.h>

#include <limits>

#include "formats/mesh_reader.h"
#include "samplegame/game_files.h"

namespace pelagrim {
namespace {

// Splits text ending in CR LF into lines, and fails the test when anything follows the last CR LF.
std::vector<std::string> SplitCrLf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t at; (at = text.find("\r\n", start)) != std::string::npos; start = at + 2) {
    lines.push_back(text.substr(start, at - start));
  }
  EXPECT_EQ(start, text.size()) << "text does not end in CR LF";
  return lines;
}

samplegame::Mesh SmallMesh() {
  samplegame::Mesh m;
  m.Name = "xskin-b003fafit_01-PELVIS-BODY";
  m.Texture = "B003FAFitLgt_01";
  m.Faces = {{0, 1, 2}};
  m.Bindings = {{0, 0, 3, -1, 0}};
  m.TextureVertices = {{0.5f, -0.25f}};
  m.Blends = {{7, 3}};
  m.Vertices = {{0.5f, 1.0f, -2.0f, 0.0f, 1e-7f, 123456.75f}};
  return m;
}

TEST(SknWriter, ConvertsABinaryMesh) {
  std::string text;
  ASSERT_TRUE(BmfToSkn(samplegame::BmfMesh(SmallMesh()), text));
  // The blend stored as {7, 3} is written "3 7", and 1e-7 rounds to 0.000000 at six decimals.
  EXPECT_EQ(SplitCrLf(text),
            (std::vector<std::string>{
                "xskin-b003fafit_01-PELVIS-BODY", "B003FAFitLgt_01", "0", "1", "0 1 2", "1",
                "0 0 3 -1 0", "1", "0.500000 -0.250000", "1", "3 7", "1",
                "0.500000 1.000000 -2.000000 0.000000 0.000000 123456.750000"}));
}

TEST(SknWriter, ConversionMatchesAnIndependentlyWrittenSkn) {
  const auto mesh = samplegame::SampleMesh("xskin-a-PELVIS-BODY", "tex", {"PELVIS", "SPINE"}, 4);
  std::string text;
  ASSERT_TRUE(BmfToSkn(samplegame::BmfMesh(mesh), text));
  EXPECT_EQ(text, samplegame::SknText(mesh));
}

TEST(SknWriter, CountsOfZeroOrLessWriteNoRows) {
  std::string data = "\1m\1t";
  // These are the counts for bones, faces, bindings, texture vertices, blends and vertices, in
  // that order. Each is written back unchanged with no rows after it.
  for (std::int32_t count : {0, -1, -5, 0, -2147483647 - 1, 0}) {
    samplegame::AppendLittle32(data, count);
  }
  std::string text;
  ASSERT_TRUE(BmfToSkn(data, text));
  EXPECT_EQ(text, "m\r\nt\r\n0\r\n-1\r\n-5\r\n0\r\n-2147483648\r\n0\r\n");
}

TEST(SknWriter, DataEndingEarlyIsNoMesh) {
  const std::string whole = samplegame::BmfMesh(SmallMesh());
  for (std::size_t n = 0; n < whole.size(); ++n) {
    std::string text;
    EXPECT_FALSE(BmfToSkn(whole.substr(0, n), text)) << n;
    EXPECT_EQ(text, "") << "nothing is written for a damaged mesh";
  }
  std::string huge = "\1m\1t";
  // A face count of 0x7FFFFFFF with only 12 bytes of faces after it must fail rather than read
  // past the data.
  huge += std::string(4, '\0') + "\xff\xff\xff\x7f" + std::string(12, '\1');
  std::string text;
  EXPECT_FALSE(BmfToSkn(huge, text));
  EXPECT_EQ(text, "");
}

TEST(SknWriter, FloatsHaveSixDecimals) {
  EXPECT_EQ(SknFloat(0.5f), "0.500000");
  EXPECT_EQ(SknFloat(-1.0f), "-1.000000");
  // Infinity and NaN come out as lowercase words, as printf's %f writes them.
  EXPECT_EQ(SknFloat(std::numeric_limits<float>::infinity()), "inf");
  EXPECT_EQ(SknFloat(std::numeric_limits<float>::quiet_NaN()), "nan");
}

}  // namespace
}  // namespace pelagrim
