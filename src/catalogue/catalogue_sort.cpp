// Orders the three catalogue lists by the upper-cased file-name part of
// their entries and takes out repeated archive members. The sort is stable,
// so entries with equal keys keep the order the scan found them in and every
// run gives the same lists.
//
// Keys are made once per entry into one buffer, the order is found by
// sorting small records that lead with the key's first eight bytes as a
// number, and the entries are then moved into place along the cycles of
// that order, each once, through one spare entry: the entries that stay
// to the front, the repeats behind them, where they are let go.

#include <algorithm>
#include <cstdint>

#include "base/ansi_text.h"
#include "base/byte_words.h"
#include "base/memory_hint.h"
#include "catalogue/list_views.h"

namespace pelagrim {

namespace {

/// One entry's place in the sort: its key's first bytes as a big-endian
/// number (so that numbers order as the bytes do), where the whole key lies
/// in the key buffer, and the entry's index.
struct KeyRecord {
  std::uint64_t Head = 0;
  std::uint32_t Offset = 0;
  std::uint32_t Length = 0;
  std::uint32_t Index = 0;
  bool Member = false;  // an archive member, which may repeat the entry before it
};

/// How many characters of a file-name part a repeat ignores at its end:
/// textures are repeats by their whole file-name part; descriptions and
/// meshes without its last four characters, so that X.cmx and X.bcf repeat
/// each other.
template <typename Entry>
constexpr std::size_t kRepeatStrip = 4;
template <>
constexpr std::size_t kRepeatStrip<BmpEntry> = 0;

/// Tells, entry by entry along a sorted list, which entries stay in the
/// catalogue: among entries with the same key that follow each other, every
/// loose file and the first archive member; a later archive member repeats
/// it (the game loads only one of them). The keys must stay in place while
/// the walk goes on.
class FirstMembers {
 public:
  explicit FirstMembers(std::size_t strip) : strip_(strip) {}

  bool Keep(std::string_view key, bool member) {
    key.remove_suffix(std::min(strip_, key.size()));
    const bool same = started_ && key == previous_;
    started_ = true;
    previous_ = key;
    if (!same) memberSeen_ = false;
    if (memberSeen_ && same && member) return false;
    if (member) memberSeen_ = true;
    return true;
  }

 private:
  std::size_t strip_;
  std::string_view previous_;
  bool started_ = false;
  bool memberSeen_ = false;
};

/// Asks for every cache line an entry spans.
template <typename Entry>
void PrefetchEntry(const Entry* entry) {
  const char* bytes = reinterpret_cast<const char*>(entry);
  for (std::size_t at = 0; at < sizeof(Entry); at += 64) PrefetchRead(bytes + at);
  PrefetchRead(bytes + sizeof(Entry) - 1);
}

/// Puts list[order[i]] at position i for every i, moving each entry once.
template <typename Entry>
void Permute(BlockList<Entry>& list, std::vector<std::uint32_t>& order) {
  constexpr std::uint32_t kPlaced = UINT32_MAX;
  // The entries a cycle reads lie scattered over the lists' blocks: the walk
  // asks for the entry some steps ahead of the one it moves, so that its
  // memory is on its way while the moves before it are made.
  constexpr int kAhead = 12;
  for (std::size_t start = 0; start < order.size(); ++start) {
    if (order[start] == kPlaced || order[start] == start) continue;
    Entry spare = std::move(list[start]);
    std::size_t hole = start;
    std::size_t ahead = start;
    for (int i = 0; i < kAhead; ++i) {
      ahead = order[ahead];
      if (ahead == start) break;
      PrefetchEntry(&list[ahead]);
    }
    for (;;) {
      const std::size_t from = order[hole];
      order[hole] = kPlaced;
      if (from == start) {
        list[hole] = std::move(spare);
        break;
      }
      if (ahead != start) {
        ahead = order[ahead];
        if (ahead != start) PrefetchEntry(&list[ahead]);
      }
      list[hole] = std::move(list[from]);
      hole = from;
    }
  }
}

/// Appends the sort key of a catalogue entry to out: the file-name part of
/// its FileName, upper-cased.
void AppendSortKey(std::string& out, std::string_view fileName) {
  const std::string_view name = FileNamePart(fileName);
  const std::size_t start = out.size();
  // Appended as it is and upper-cased in place: growing the text by its size
  // alone would first fill the new room with zeros.
  out.append(name);
  UpperAnsiInto(out.data() + start, name.size(), out.data() + start);
}

/// The room a sort works in, kept from one list to the next: the lists are
/// sorted one after the other, and a large list's keys and order would
/// otherwise be made in memory touched for the first time, list after list.
struct SortRoom {
  /// About as many bytes as the file names hold.
  static constexpr std::size_t kTypicalKey = 24;

  std::string Keys;
  std::vector<KeyRecord> Records;
  std::vector<std::uint32_t> Order;
  std::vector<std::uint32_t> Repeats;

  void Reserve(std::size_t entries) {
    Keys.reserve(entries * kTypicalKey);
    Records.reserve(entries);
    Order.reserve(entries);
  }
};

/// The sort keys of list, in list order, with the first bytes of each as
/// a number for quick comparing.
template <typename Entry>
void MakeKeys(const BlockList<Entry>& list, SortRoom& room) {
  // The room is taken for the largest list before the first is sorted; the
  // key buffer grows beyond its typical size only for unusually long names.
  std::string& keys = room.Keys;
  keys.clear();
  std::vector<KeyRecord>& records = room.Records;
  records.clear();
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::size_t offset = keys.size();
    AppendSortKey(keys, list[i].FileName);
    const std::string_view key = std::string_view(keys).substr(offset);
    records.push_back({LeadingBytesNumber(key.data(), key.size()),
                       static_cast<std::uint32_t>(offset), static_cast<std::uint32_t>(key.size()),
                       static_cast<std::uint32_t>(i), list[i].Source != SourceFolder});
  }
}

template <typename Entry>
void SortByFileName(BlockList<Entry>& list, SortRoom& room) {
  if (list.size() < 2) return;
  MakeKeys(list, room);
  std::vector<KeyRecord>& records = room.Records;
  const std::string_view all = room.Keys;
  // std::string_view compares bytes as unsigned codes; a prefix sorts first.
  std::stable_sort(records.begin(), records.end(), [all](const KeyRecord& a, const KeyRecord& b) {
    if (a.Head != b.Head) return a.Head < b.Head;
    return all.substr(a.Offset, a.Length) < all.substr(b.Offset, b.Length);
  });
  // The entries that stay go to the front, in order; the repeats fill the
  // places behind them.
  std::vector<std::uint32_t>& order = room.Order;
  order.resize(list.size());
  std::vector<std::uint32_t>& repeats = room.Repeats;
  repeats.clear();
  FirstMembers first(kRepeatStrip<Entry>);
  std::size_t kept = 0;
  for (const KeyRecord& r : records) {
    if (first.Keep(all.substr(r.Offset, r.Length), r.Member)) {
      order[kept++] = r.Index;
    } else {
      repeats.push_back(r.Index);
    }
  }
  std::copy(repeats.begin(), repeats.end(), order.begin() + static_cast<std::ptrdiff_t>(kept));
  Permute(list, order);
  list.resize(kept);
}

}  // namespace

void SortCatalogue(Program& p) {
  SkinCatalogue& c = p.St.Catalogue;
  // The entries hold their texts, so moving them into order also puts the
  // texts of neighbouring entries side by side for every later pass.
  // Room for the largest list from the start, so that it is taken once.
  const std::size_t largest = std::max({c.CmxList.size(), c.SknList.size(), c.BmpList.size()});
  SortRoom room;
  room.Reserve(largest);
  SortByFileName(c.CmxList, room);
  SortByFileName(c.SknList, room);
  SortByFileName(c.BmpList, room);
}

}  // namespace pelagrim
