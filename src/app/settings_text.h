#pragma once
// The text form of the settings file: groups of "key = value" lines.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pelagrim {

/// Looks values up in the text of a settings file. Groups and keys match
/// without regard to case; a key is looked for only inside its group.
class SettingsText {
 public:
  explicit SettingsText(std::string_view bytes);

  /// The value from its first non-blank character to the end of the line
  /// (inner and trailing blanks kept), or fallback when group or key is missing.
  std::string Text(std::string_view group, std::string_view key,
                   const std::string& fallback) const;
  /// The value read as a decimal integer (sign allowed, reading stops at the
  /// first non-digit, no digits give 0), or fallback when missing.
  std::int32_t Number(std::string_view group, std::string_view key, std::int32_t fallback) const;

 private:
  /// The value part of the key's line (leading blanks skipped); false when missing.
  bool Find(std::string_view group, std::string_view key, std::string_view& value) const;

  std::vector<std::string> Lines;
};

/// Reads a decimal integer the way settings values are read; values beyond
/// the 32-bit range saturate.
std::int32_t ParseSettingsNumber(std::string_view text);

/// Builds a settings file: every line, the last included, ends in CR LF.
class SettingsWriter {
 public:
  void Group(std::string_view name);
  void Text(std::string_view key, std::string_view value);
  void Number(std::string_view key, std::int64_t value);
  const std::string& Bytes() const { return Out; }

 private:
  std::string Out;
};

}  // namespace pelagrim
