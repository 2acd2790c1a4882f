/*
 * Turns a binary mesh into SKN text: the header lines, then five sections, each a 32-bit row count
 * followed by that many rows of fixed width, integers except in sections 2 and 4, which hold
 * floats. BmfBodyComplete checks every count against the data first, so BmfToSkn then reads the
 * rows without further bounds checks. SknText collects the text and hands it to the caller's write
 * in pieces.
 */
#include "formats/skn_writer.h"

#include <cmath>
#include <cstdio>

#include "base/ansi_text.h"
#include "formats/mesh_reader.h"

namespace pelagrim {

std::string SknFloat(float value) {
  // Spelled out so that every C runtime writes the same text.
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  char text[64];
  // "%f" gives six decimals, 1.5 as "1.500000"; even the largest float stays under 50 characters.
  std::snprintf(text, sizeof text, "%f", static_cast<double>(value));
  return text;
}

namespace {

/// Values per row of the five body sections, in stored order.
constexpr int kRowWidths[] = {3, 5, 2, 2, 6};

/// Text gathered for writing, handed on whenever a piece is full.
class SknText {
 public:
  explicit SknText(const std::function<bool(std::string_view)>& write) : write_(write) {}
  void Add(std::string_view text) { text_ += text; }
  // Below the 64 KB piece nothing is written and true is returned; a piece can exceed it by one
  // row.
  bool FlushIfFull() { return text_.size() < kPiece || Flush(); }
  bool Flush() {
    const bool ok = write_(text_);
    text_.clear();
    return ok;
  }

 private:
  static constexpr std::size_t kPiece = 64 * 1024;
  const std::function<bool(std::string_view)>& write_;
  std::string text_;
};

std::string Row(std::string_view data, std::size_t pos, int section) {
  const int width = kRowWidths[section];
  std::string row;
  for (int i = 0; i < width; ++i) {
    // Blend pairs are stored (first, second) and written second first.
    const int at = section == 3 ? 1 - i : i;
    const char* value = data.data() + pos + 4 * static_cast<std::size_t>(at);
    row +=
        section == 2 || section == 4 ? SknFloat(LittleFloat(value)) : Decimal(LittleInt32(value));
    row += i + 1 < width ? " " : "\r\n";
  }
  return row;
}

}  // namespace

bool BmfBodyComplete(std::string_view data, std::size_t bodyStart) {
  std::size_t pos = bodyStart;
  for (int width : kRowWidths) {
    std::int32_t count = 0;
    if (!ReadMemoryInt32(data, pos, count)) return false;
    // Counts of zero or less hold no rows; the product is 64-bit, so 2^31 rows of 6 values (some
    // 51 GB) is refused, not wrapped.
    const std::uint64_t bytes = count > 0 ? std::uint64_t(count) * std::uint64_t(width) * 4 : 0;
    if (bytes > data.size() - pos) return false;
    pos += static_cast<std::size_t>(bytes);
  }
  return true;
}

bool BmfToSkn(std::string_view data, const std::function<bool(std::string_view)>& write) {
  std::vector<std::string> header;
  std::size_t pos = 0;
  if (ReadBinaryMeshHeader(data, header, pos) != ReadStatus::Ok || !BmfBodyComplete(data, pos)) {
    return false;
  }
  SknText out(write);
  for (const std::string& line : header) out.Add(line + "\r\n");
  for (int section = 0; section < 5; ++section) {
    std::int32_t count = 0;
    ReadMemoryInt32(data, pos, count);
    out.Add(Decimal(count) + "\r\n");
    for (std::int32_t row = 0; row < count; ++row) {
      out.Add(Row(data, pos, section));
      pos += 4 * static_cast<std::size_t>(kRowWidths[section]);
      if (!out.FlushIfFull()) return false;
    }
  }
  return out.Flush();
}

bool BmfToSkn(std::string_view data, std::string& out) {
  return BmfToSkn(data, [&](std::string_view piece) {
    out += piece;
    return true;
  });
}

}  // namespace pelagrim
