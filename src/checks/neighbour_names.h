#pragma once
// The names the neighbour walks of the skin ID and replacement checks
// compare: file-name parts, upper-cased, with the binary extensions folded
// so that a binary file and its text twin can compare equal.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/catalogue_types.h"

namespace pelagrim {

/// A texture: its file-name part, upper-cased.
void NormaliseName(const BmpEntry& entry, std::string& out);
/// A description: upper-cased, every ".BCF" removed (".CMX" stays).
void NormaliseName(const CmxEntry& entry, std::string& out);
/// A mesh: upper-cased, every ".BMF" removed, ".SKN" appended unless it ends so.
void NormaliseName(const SknEntry& entry, std::string& out);

/// The normalised names of a list, made when asked for. The walks look at
/// two neighbours at a time, so the two names used last are kept (their
/// storage reused) rather than the names of the whole list: a walk over
/// 100,000 entries then allocates nothing and touches no more memory than
/// the list itself.
template <typename Entry>
class NeighbourNames {
 public:
  explicit NeighbourNames(const BlockList<Entry>& list) : list_(list) {}

  /// The name of entry i; valid until two other entries have been asked for.
  const std::string& operator[](std::size_t i) {
    if (slots_[0].Index == i) return Use(0);
    if (slots_[1].Index == i) return Use(1);
    const int oldest = last_ == 0 ? 1 : 0;
    NormaliseName(list_[i], slots_[oldest].Name);
    slots_[oldest].Index = i;
    return Use(oldest);
  }

 private:
  struct Slot {
    std::size_t Index = static_cast<std::size_t>(-1);
    std::string Name;
  };
  const std::string& Use(int slot) {
    last_ = slot;
    return slots_[slot].Name;
  }
  const BlockList<Entry>& list_;
  Slot slots_[2];
  int last_ = 0;
};

/// The skin key a description's normalised name gives: its first 6
/// characters for a head (a name beginning with "C"), else its first 9.
std::string_view ConflictKey(std::string_view normalisedName);

}  // namespace pelagrim
