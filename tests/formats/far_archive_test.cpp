/*
 * Checks the FAR directory walk and member reads against archives built in memory.
 * samplegame::FarArchive lays out well-formed archives, and RawFarArchive writes entries field by
 * field so that counts, offsets and name lengths can be set out of range. Walk collects what
 * WalkFarDirectory hands its callback and checks the status it returns. ReadFarMember is then
 * called with an offset and size taken from that walk.
 */
#include "formats/far_archive.h"

#include <gtest/gtest.h>

#include <limits>

#include "samplegame/game_files.h"

namespace pelagrim {
namespace {

using samplegame::RawFarEntry;

/// A directory entry as the walk handed it over, its name kept.
struct Walked {
  // Filled straight from the FarMember; the name is copied into an owned string so it can be
  // compared after the walk has returned.
  std::int32_t Size = 0;
  std::int32_t Offset = 0;
  std::string Name;
};

// Returns the entries handed over even when the walk fails, so damaged cases can count how many
// came out before the damage.
std::vector<Walked> Walk(const std::string& archive, ReadStatus expected) {
  std::vector<Walked> members;
  EXPECT_EQ(WalkFarDirectory(MemoryBytes(archive),
                             [&](const FarMember& m) {
                               members.push_back({m.Size, m.Offset, std::string(m.Name)});
                             }),
            expected);
  return members;
}

TEST(FarArchive, WalksTheDirectoryInStoredOrder) {
  const std::string far = samplegame::FarArchive(
      {{"Skins\\B003FAFit_01.cmx", "cmx text"}, {"b003fafitlgt_01.bmp", "BMbytes"}});
  const auto members = Walk(far, ReadStatus::Ok);
  ASSERT_EQ(members.size(), 2u);
  EXPECT_EQ(members[0].Name, "Skins\\B003FAFit_01.cmx");
  EXPECT_EQ(members[1].Name, "b003fafitlgt_01.bmp");
  std::string bytes;
  ASSERT_EQ(ReadFarMember(MemoryBytes(far), members[1].Offset, members[1].Size, bytes),
            ReadStatus::Ok);
  EXPECT_EQ(bytes, "BMbytes");
}

// The directory is read in windows of 64 KB: entries that straddle a
// window's end, and a name longer than a whole window, come out whole.
TEST(FarArchive, WalksDirectoriesLargerThanItsReadWindow) {
  std::vector<samplegame::FarMemberBytes> files;
  for (int i = 0; i < 4000; ++i) {
    files.push_back({"Skins\\" + std::string(static_cast<std::size_t>(i % 37), 'n') +
                         std::to_string(i) + ".skn",
                     std::to_string(i)});
  }
  // 70 × 1024 = 71,680 bytes is more than one 64 KB window of 65,536, and it sits among short
  // names so that windows before and after it are read too.
  files.insert(files.begin() + 1500, {std::string(70 * 1024, 'L') + ".bmp", "long"});
  const std::string far = samplegame::FarArchive(files);
  const auto members = Walk(far, ReadStatus::Ok);
  ASSERT_EQ(members.size(), files.size());
  for (std::size_t i = 0; i < files.size(); ++i) {
    ASSERT_EQ(members[i].Name, files[i].Name) << i;
    std::string bytes;
    ASSERT_EQ(ReadFarMember(MemoryBytes(far), members[i].Offset, members[i].Size, bytes),
              ReadStatus::Ok);
    ASSERT_EQ(bytes, files[i].Bytes) << i;
  }
}

TEST(FarArchive, TakesTheFirstSizeAndIgnoresTheHeader) {
  // The entry gives 4 and then 99 as sizes, and the walk must report 4. It must still succeed once
  // the first twelve bytes are replaced.
  std::string far = samplegame::RawFarArchive("abcdef", 1, {RawFarEntry{4, 99, 16, 5, "x.bmp"}});
  far.replace(0, 12, "anything at!");
  const auto members = Walk(far, ReadStatus::Ok);
  ASSERT_EQ(members.size(), 1u);
  EXPECT_EQ(members[0].Size, 4);
  EXPECT_EQ(members[0].Offset, 16);
}

TEST(FarArchive, DamagedDirectoriesStopInsideTheFile) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  const RawFarEntry good{3, 3, 16, 5, "a.bmp"};
  const struct {
    const char* what;
    std::string archive;
    // The number of entries handed over before damage is reported. A count beyond the entries
    // still yields the two that exist, a bad first entry stops the walk before the good one after
    // it, and a cut-short second entry leaves one.
    std::size_t members;
  } cases[] = {
      {"empty file", "", 0},
      {"shorter than the offset field", "FAR!byAZ\1\0\0\0\x10\0", 0},
      {"directory past the end", samplegame::RawFarArchive("abc", 1, {good}, 1 << 20), 0},
      {"negative directory offset", samplegame::RawFarArchive("abc", 1, {good}, -4), 0},
      {"negative count", samplegame::RawFarArchive("abc", -1, {good}), 0},
      {"count beyond the entries", samplegame::RawFarArchive("abc", kMax, {good, good}), 2},
      {"negative name length",
       samplegame::RawFarArchive("abc", 2, {RawFarEntry{3, 3, 16, -5, ""}, good}), 0},
      {"name past the end", samplegame::RawFarArchive("abc", 1, {RawFarEntry{3, 3, 16, kMax, "a"}}),
       0},
      {"entry cut short", samplegame::RawFarArchive("abc", 2, {good}) + "\1\0\0", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Walk(c.archive, ReadStatus::Damaged).size(), c.members);
  }
  // An archive with no members is well formed and walks to nothing.
  EXPECT_TRUE(Walk(samplegame::FarArchive({}), ReadStatus::Ok).empty());
}

TEST(FarArchive, MemberReadsStayInsideTheArchive) {
  const std::string far = samplegame::FarArchive({{"a.bmp", "0123456789"}});
  const auto size = static_cast<std::int32_t>(far.size());
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  const struct {
    // Offset 16 is where the only member's ten bytes lie. A zero-size read exactly at the end is
    // allowed but one byte beyond it is not, and kMax - 2 + 8 and 16 + kMax would overflow a
    // 32-bit sum.
    std::int32_t offset, size;
    ReadStatus status;
  } cases[] = {
      {16, 10, ReadStatus::Ok},           {size, 0, ReadStatus::Ok},
      {size - 4, 5, ReadStatus::Damaged}, {size + 1, 0, ReadStatus::Damaged},
      {-1, 4, ReadStatus::Damaged},       {16, -4, ReadStatus::Damaged},
      {kMax - 2, 8, ReadStatus::Damaged}, {16, kMax, ReadStatus::Damaged},
  };
  for (const auto& c : cases) {
    std::string out = "old";
    EXPECT_EQ(ReadFarMember(MemoryBytes(far), c.offset, c.size, out), c.status)
        << c.offset << " " << c.size;
    // A refused read must clear the output, so "old" cannot survive a failure.
    if (c.status != ReadStatus::Ok) {
      EXPECT_TRUE(out.empty());
    }
  }
}

}  // namespace
}  // namespace pelagrim
