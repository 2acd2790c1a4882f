/*
 * Reads and writes the INI-style settings text. The constructor splits the bytes into lines once.
 * Text and Number look up a group's key through Find, which scans from the group's header to the
 * next header. ParseSettingsNumber turns a value into a saturated 32-bit integer. SettingsWriter
 * appends groups and "key = value" lines with CR LF endings.
 */
#include "app/settings_text.h"

#include <limits>

#include "base/ansi_text.h"

namespace pelagrim {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool IsGroupLine(std::string_view line, std::string_view group) {
  line = TrimBlanks(line);
  // The brackets must be the outermost non-blank characters, so "[Window]  " matches while
  // "[Window] x" does not.
  if (line.size() < 2 || line.front() != '[' || line.back() != ']') return false;
  return EqualNoCase(line.substr(1, line.size() - 2), group);
}

}  // namespace

// Each LF ends a line and one CR before it is dropped; a final LF adds no empty line, and empty
// bytes give no lines at all.
SettingsText::SettingsText(std::string_view bytes) {
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string_view::npos) end = bytes.size();
    std::string_view line = bytes.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    Lines.emplace_back(line);
    start = end + 1;
  }
}

bool SettingsText::Find(std::string_view group, std::string_view key,
                        std::string_view& value) const {
  std::size_t i = 0;
  while (i < Lines.size() && !IsGroupLine(Lines[i], group)) ++i;
  // Only the first header naming the group is searched; a repeated group later in the file is
  // never reached.
  if (i == Lines.size()) return false;
  for (++i; i < Lines.size(); ++i) {
    std::string_view line = Lines[i];
    // The next line starting with "[" ends the group, so a key is never taken from a following
    // group.
    if (!line.empty() && line.front() == '[') return false;
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) continue;
    if (!EqualNoCase(TrimBlanks(line.substr(0, equals)), key)) continue;
    // The first matching key in the group wins; trailing blanks stay in the value.
    value = line.substr(equals + 1);
    while (!value.empty() && IsBlank(value.front())) value.remove_prefix(1);
    return true;
  }
  return false;
}

std::string SettingsText::Text(std::string_view group, std::string_view key,
                               const std::string& fallback) const {
  std::string_view value;
  return Find(group, key, value) ? std::string(value) : fallback;
}

std::int32_t SettingsText::Number(std::string_view group, std::string_view key,
                                  std::int32_t fallback) const {
  std::string_view value;
  return Find(group, key, value) ? ParseSettingsNumber(value) : fallback;
}

std::int32_t ParseSettingsNumber(std::string_view text) {
  constexpr std::int64_t Limit = std::numeric_limits<std::int32_t>::max();
  bool negative = false;
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  std::int64_t value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i] - '0');
    // Saturating at Limit + 1 keeps the 64-bit value from overflowing on long digit runs and still
    // lets the negative bound through.
    if (value > Limit + 1) value = Limit + 1;
  }
  // Limit + 1 negated is the lowest 32-bit value, so "-99999999999" gives -2147483648, while
  // "3000000000" is capped at 2147483647 below.
  if (negative) return static_cast<std::int32_t>(-value);
  return static_cast<std::int32_t>(value > Limit ? Limit : value);
}

void SettingsWriter::Group(std::string_view name) {
  Out += '[';
  Out += name;
  Out += "]\r\n";
}

void SettingsWriter::Text(std::string_view key, std::string_view value) {
  Out += key;
  Out += " = ";
  Out += value;
  Out += "\r\n";
}

void SettingsWriter::Number(std::string_view key, std::int64_t value) {
  Text(key, Decimal(value));
}

}  // namespace pelagrim
