#include "formats/bcf_decoder.h"

#include "base/ansi_text.h"
#include "base/byte_reader.h"

namespace pelagrim {
namespace {

/// Walks the member; any read past its end, or a length the layout does not
/// allow, marks it broken.
class BcfCursor {
 public:
  explicit BcfCursor(std::string_view bytes) : bytes_(bytes) {}
  bool Broken() const { return broken_; }

  std::int32_t Int32() {
    if (!Has(4)) return 0;
    const std::int32_t v = LittleInt32(bytes_.data() + pos_);
    pos_ += 4;
    return v;
  }

  /// A length byte followed by that many bytes. Lengths are signed bytes:
  /// one of 128 or more is no length the game writes.
  std::string String() {
    const int length = SignedByte();
    if (length < 0) broken_ = true;
    if (broken_ || !Has(static_cast<std::size_t>(length))) return {};
    std::string s(bytes_.substr(pos_, static_cast<std::size_t>(length)));
    pos_ += static_cast<std::size_t>(length);
    return s;
  }

  /// Steps one byte on, then over every zero byte, and takes the byte found
  /// there as a signed count; the read position stays on it.
  int NextNonZero() {
    ++pos_;
    return FirstNonZero();
  }

  /// Steps over every zero byte from the read position on, and takes the
  /// byte found there as a signed count; the read position stays on it.
  int FirstNonZero() {
    while (pos_ < bytes_.size() && bytes_[pos_] == 0) ++pos_;
    if (!Has(1)) return 0;
    return static_cast<signed char>(bytes_[pos_]);
  }

  /// The two 32-bit values at the read position, then the position past
  /// them. Bytes missing at the end of the member read as zero: a member
  /// cut right after its last skin name still decodes.
  void TwoValues(std::vector<std::string>& lines) {
    for (int i = 0; i < 2; ++i) {
      std::int32_t v = 0;
      if (pos_ <= bytes_.size() && bytes_.size() - pos_ >= 4) v = LittleInt32(bytes_.data() + pos_);
      lines.push_back(Decimal(v));
      pos_ += 4;
    }
  }

 private:
  bool Has(std::size_t count) {
    if (pos_ > bytes_.size() || count > bytes_.size() - pos_) broken_ = true;
    return !broken_;
  }
  int SignedByte() {
    if (!Has(1)) return 0;
    return static_cast<signed char>(bytes_[pos_++]);
  }

  std::string_view bytes_;
  std::size_t pos_ = 0;
  bool broken_ = false;
};

}  // namespace

std::vector<std::string> DecodeBcf(std::string_view member, std::string_view archiveName) {
  const std::vector<std::string> readError = {"READ ERROR!", "0"};
  BcfCursor in(member);
  std::vector<std::string> lines = {"//CMX from " + std::string(archiveName), "version 300"};
  lines.push_back(Decimal(in.Int32()));
  lines.push_back(Decimal(in.Int32()));
  lines.push_back(in.String());
  // The suit type and its other value; the skin count is the first non-zero
  // byte after them (counts are below 128).
  in.TwoValues(lines);
  const int skinCount = in.FirstNonZero();
  if (in.Broken() || skinCount < 0) return readError;
  lines.push_back(Decimal(skinCount));
  for (int k = 0; k < skinCount; ++k) {
    // The first bone name follows the count's own bytes; each later one
    // follows the two values of the skin before it.
    const int boneLength = k == 0 ? in.NextNonZero() : in.FirstNonZero();
    if (in.Broken() || boneLength < 0) return readError;
    lines.push_back(in.String());  // its length byte is the one just found
    lines.push_back(in.String());
    if (in.Broken()) return readError;
    in.TwoValues(lines);  // the skin's censor flags and its other value
  }
  lines.push_back("0");
  return lines;
}

}  // namespace pelagrim
