/*
 * Drives ReadKeyValues over Steam-style key-value text and flattens each result into "depth
 * block/key=value;", so that each case is one string compare. Depth counts the enclosing braces,
 * and block is the key that opened the innermost one. A refused file gives "refused" and no pairs.
 */
#include "formats/valve_key_values.h"

#include <gtest/gtest.h>

namespace pelagrim {
namespace {

std::string Pairs(std::string_view text) {
  std::vector<KeyValuePair> pairs;
  if (!ReadKeyValues(text, pairs)) return "refused";
  std::string out;
  for (const KeyValuePair& p : pairs) {
    out += std::to_string(p.Depth) + " " + p.Block + "/" + p.Key + "=" + p.Value + ";";
  }
  return out;
}

// In the first case, "0" and "1" open blocks inside "libraryfolders", so their paths sit at depth
// 2 and the apps pair at depth 3.
TEST(ValveKeyValues, ReadsSteamsFiles) {
  const struct {
    const char* what;
    std::string text;
    // Doubled backslashes in the file come out single and escaped quotes become quotes. Comments
    // and [$WIN32] conditions leave no pair.
    std::string pairs;
  } cases[] = {
      {"library folders",
       "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"C:\\\\Program Files (x86)\\\\Steam\"\n"
       "\t\t\"apps\"\n\t\t{\n\t\t\t\"3314060\"\t\t\"1234\"\n\t\t}\n\t}\n"
       "\t\"1\"\n\t{\n\t\t\"path\"\t\t\"D:\\\\SteamLibrary\"\n\t}\n}\n",
       "2 0/path=C:\\Program Files (x86)\\Steam;3 apps/3314060=1234;2 1/path=D:\\SteamLibrary;"},
      {"older layout", "\"LibraryFolders\" { \"TimeNextStatsReport\" \"1\" \"1\" \"E:\\\\Games\" }",
       "1 LibraryFolders/TimeNextStatsReport=1;1 LibraryFolders/1=E:\\Games;"},
      {"comments, bare words, conditions, escapes",
       "// made by hand\nAppState { installdir \"The \\\"Sims\\\"\" [$WIN32] name x // note\n }",
       "1 AppState/installdir=The \"Sims\";1 AppState/name=x;"},
      {"empty", "", ""},
      {"CR LF", "\"a\"\r\n{\r\n\"b\"\t\"c\"\r\n}\r\n", "1 a/b=c;"},
  };
  for (const auto& c : cases) EXPECT_EQ(Pairs(c.text), c.pairs) << c.what;
}

TEST(ValveKeyValues, RefusesDamagedAndHostileFiles) {
  // 100,000 opening braces, each after a key, with none closed.
  std::string deep = "\"a\"";
  for (int i = 0; i < 100000; ++i) deep += "{\"a\"";
  std::string atLimit = "\"k\"";
  // atLimit opens exactly kMostKeyValueDepth blocks. Appending "{}" opens one more and is refused,
  // while closing all of them around a value is read.
  for (int i = 0; i < kMostKeyValueDepth; ++i) atLimit += "{\"k\"";
  std::string manyPairs;
  // kMostKeyValuePairs + 1 pairs, one over the bound.
  for (std::size_t i = 0; i <= kMostKeyValuePairs; ++i) manyPairs += "a b ";
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"unterminated quote", "\"libraryfolders\" { \"path\" \"D:\\\\Steam"},
      {"a quote left open at the end", "\"a\" \"b\" \""},
      {"a string of a million bytes", "\"a\" \"" + std::string(1000000, 'x') + "\""},
      {"a bare word of a million bytes", "a " + std::string(1000000, 'x')},
      {"larger than a megabyte", "a b\n" + std::string(kMostKeyValueBytes, ' ')},
      {"nesting 100,000 deep", deep},
      {"nesting past the limit", atLimit + "{}"},
      {"block left open", "\"a\" { \"b\" \"c\""},
      {"brace without a key", "{ \"a\" \"b\" }"},
      {"closing brace too many", "\"a\" { } }"},
      {"key without a value", "\"a\" \"b\" \"c\""},
      {"key before a closing brace", "\"a\" { \"b\" }"},
      {"condition in place of a value", "\"a\" [$WIN32]"},
      {"too many pairs", manyPairs},
  };
  for (const auto& c : cases) EXPECT_EQ(Pairs(c.text), "refused") << c.what;
  // Just inside the nesting limit is still read.
  EXPECT_NE(Pairs(atLimit + "\"v\"" + std::string(kMostKeyValueDepth, '}')), "refused");
}

}  // namespace
}  // namespace pelagrim
