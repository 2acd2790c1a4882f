/*
 * Tests EntryText and SharedText with every pair from kTexts, which spans the empty text, kInside
 * bytes, kInside + 1 bytes and a 300-byte text. Each pair goes through construction, copying,
 * reassignment, moving, self-assignment and assignment from a view into the text's own bytes.
 * SharedText copies must point at the same bytes and keep them after the object they came from is
 * destroyed. Both types also join with std::string and string literals.
 */
#include "base/entry_text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace pelagrim {
namespace {

// Texts on both sides of the longest one kept inside the object.
const std::vector<std::string> kTexts = {
    "", "a", std::string(EntryText::kInside, 'b'), std::string(EntryText::kInside + 1, 'c'),
    std::string(300, 'd')};

TEST(EntryText, KeepsEveryTextThroughCopiesMovesAndReassignment) {
  for (const std::string& first : kTexts) {
    for (const std::string& second : kTexts) {
      EntryText text(first);
      EXPECT_EQ(text.view(), first);
      // The terminating zero must be present at size() for texts kept inside the object and for
      // texts kept outside it.
      EXPECT_EQ(text.c_str()[text.size()], '\0');
      const EntryText copy = text;
      // Reassigning the source must not reach the copy made before, which still compares equal to
      // first.
      text = second;
      EXPECT_EQ(text, second) << first.size() << " then " << second.size();
      EXPECT_EQ(copy, first);
      EntryText moved = std::move(text);
      EXPECT_EQ(moved, second);
      // After a move the source must be empty, whatever its length was.
      EXPECT_TRUE(text.empty());  // NOLINT(bugprone-use-after-move): a moved-from text is empty
      moved = copy;
      EXPECT_EQ(moved, first);
      moved = EntryText(second);
      EXPECT_EQ(moved.str(), second);
    }
  }
}

TEST(EntryText, TakesAPartOfItsOwnText) {
  for (const std::string& whole : kTexts) {
    if (whole.size() < 2) continue;
    EntryText text(whole);
    // The assigned view points into the text's own storage, so the assignment must read it before
    // it replaces that storage.
    text = text.view().substr(1);
    EXPECT_EQ(text.view(), std::string_view(whole).substr(1));
    text = text;  // NOLINT(clang-diagnostic-self-assign-overloaded)
    EXPECT_EQ(text.view(), std::string_view(whole).substr(1));
  }
}

TEST(SharedText, CopiesShareOneTextThatOutlivesEachOfThem) {
  for (const std::string& first : kTexts) {
    for (const std::string& second : kTexts) {
      // The original is held on the heap so that reset() below can destroy it while the copy lives
      // on.
      auto text = std::make_unique<SharedText>(first);
      SharedText copy = *text;
      // Copies share the bytes: the same data() pointer, not two equal texts.
      EXPECT_EQ(copy.data(), text->data());  // one text, not two
      EXPECT_EQ(copy.c_str()[copy.size()], '\0');
      *text = second;
      EXPECT_EQ(*text, second) << first.size() << " then " << second.size();
      // Assigning new text to the original rebinds only that object, and the copy keeps first.
      EXPECT_EQ(copy, first);
      text.reset();
      // The shared bytes outlive the object they were first made in.
      EXPECT_EQ(copy, first);
      SharedText moved = std::move(copy);
      EXPECT_EQ(moved, first);
      EXPECT_TRUE(copy.empty());  // NOLINT(bugprone-use-after-move): a moved-from text is empty
      copy = moved;
      moved = copy;  // the same text again
      moved = moved;  // NOLINT(clang-diagnostic-self-assign-overloaded)
      // For an empty text the start is 0, because substr(1) on an empty string_view throws
      // std::out_of_range.
      moved = moved.view().substr(moved.empty() ? 0 : 1);
      EXPECT_EQ(moved, std::string_view(first).substr(first.empty() ? 0 : 1));
      EXPECT_EQ(copy, first);
    }
  }
}

TEST(EntryText, JoinsWithStrings) {
  const EntryText folder("GameData\\Skins\\");
  const EntryText name(std::string(60, 'x') + ".cmx");
  EXPECT_EQ(folder + name, "GameData\\Skins\\" + std::string(60, 'x') + ".cmx");
  // Joining works with std::string on the left as well as on the right.
  EXPECT_EQ(std::string("C:\\Game\\") + folder, "C:\\Game\\GameData\\Skins\\");
  EXPECT_EQ(name + ".bak", std::string(60, 'x') + ".cmx.bak");
  const SharedText shared("GameData\\Skins\\");
  // A SharedText joins with std::string and EntryText and gives the same result as an EntryText
  // would.
  EXPECT_EQ(std::string("C:\\Game\\") + shared + name, "C:\\Game\\GameData\\Skins\\" + name.str());
  EXPECT_EQ(shared + name, folder + name);
}

}  // namespace
}  // namespace pelagrim
