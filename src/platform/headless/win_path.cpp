#include "platform/headless/win_path.h"

#include <algorithm>
#include <array>

#include "base/ansi_text.h"

namespace pelagrim {

std::string_view WinPath::Name() const {
  if (IsRoot()) return {};
  return std::string_view(text_).substr(lastSlash_ + 1);
}

std::string_view WinPath::ParentText() const {
  return std::string_view(text_).substr(0, lastSlash_ == std::string::npos ? 0 : lastSlash_);
}

std::vector<std::string_view> WinPath::Parts() const {
  std::vector<std::string_view> parts;
  if (IsRoot()) return parts;
  const std::string_view text(text_);
  for (std::size_t start = 3; start <= text.size();) {
    std::size_t end = text.find('\\', start);
    if (end == std::string_view::npos) end = text.size();
    parts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

WinPath WinPath::Through(std::string_view part) const {
  WinPath head;
  head.text_.assign(text_, 0, static_cast<std::size_t>(part.data() + part.size() - text_.data()));
  head.lastSlash_ = head.text_.rfind('\\');
  return head;
}

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

/// Adds the components of rest to text, a drive ("C:") or a path without a
/// closing backslash; lastSlash follows the backslash before the last one.
void AddComponents(std::string_view rest, std::string& text, std::size_t& lastSlash) {
  constexpr std::size_t kDrive = 2;  // "C:"
  // Paths seldom hold a slash: without one, each separator is found by a
  // block search rather than byte by byte.
  const bool slashes = rest.find('/') != std::string_view::npos;
  std::size_t start = 0;
  while (start <= rest.size()) {
    std::size_t end = start;
    if (slashes) {
      while (end < rest.size() && !IsSeparator(rest[end])) ++end;
    } else {
      end = std::min(rest.find('\\', start), rest.size());
    }
    const std::string_view part = rest.substr(start, end - start);
    if (part == "..") {
      if (text.size() > kDrive) {
        text.resize(lastSlash);
        lastSlash = text.rfind('\\');
      }
    } else if (!part.empty() && part != ".") {
      lastSlash = text.size();
      text += '\\';
      text.append(part);
    }
    start = end + 1;
  }
}

/// True when path is already in the form ParseWinPath gives (but for the
/// drive letter's case): a drive, a backslash, and components one backslash
/// apart, none of them empty, "." or ".."; lastSlash is then where the last
/// backslash is.
bool InNormalForm(std::string_view path, std::size_t& lastSlash) {
  constexpr std::size_t kRoot = 3;  // "C:\"
  if (path.size() < kRoot || path[1] != ':' || path[2] != '\\') return false;
  const char drive = UpperAnsi(path[0]);
  if (drive < 'A' || drive > 'Z') return false;
  if (path.find('/') != std::string_view::npos) return false;
  lastSlash = 2;
  if (path.size() == kRoot) return true;
  for (std::size_t start = kRoot;;) {
    const std::size_t end = std::min(path.find('\\', start), path.size());
    const std::string_view part = path.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    if (end == path.size()) return true;
    lastSlash = end;
    start = end + 1;
  }
}

}  // namespace

bool ParseWinPath(std::string_view path, const WinPath& cwd, WinPath& out) {
  if (&out == &cwd) {
    const WinPath base = cwd;
    return ParseWinPath(path, base, out);
  }
  // Cleared rather than replaced, so that a path parsed again and again
  // keeps its room.
  std::string& text = out.text_;
  text.clear();
  out.lastSlash_ = std::string::npos;
  if (path.empty()) return false;
  if (path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1])) return false;  // UNC
  // The program mostly gives paths in this form already: they are taken whole.
  if (std::size_t lastSlash = 0; InNormalForm(path, lastSlash)) {
    text.assign(path);
    text[0] = UpperAnsi(text[0]);
    out.lastSlash_ = lastSlash;
    return true;
  }
  char drive = cwd.Drive();
  std::string_view rest = path;
  bool fromCwd = false;
  if (path.size() >= 2 && path[1] == ':') {
    drive = UpperAnsi(path[0]);
    if (drive < 'A' || drive > 'Z') return false;
    rest = path.substr(2);
    fromCwd = !rest.empty() && !IsSeparator(rest[0]) && drive == cwd.Drive();
  } else {
    if (drive == 0) return false;
    fromCwd = !IsSeparator(path[0]);
  }
  if (fromCwd && !cwd.IsRoot()) {
    text = cwd.text_;
    out.lastSlash_ = cwd.lastSlash_;
  } else {
    text += drive;
    text += ':';
  }
  AddComponents(rest, text, out.lastSlash_);
  if (text.size() == 2) {
    out.lastSlash_ = text.size();
    text += '\\';
  }
  return true;
}

bool WildcardMatch(std::string_view pattern, std::string_view text) {
  std::size_t p = 0, t = 0;
  std::size_t starP = std::string_view::npos, starT = 0;
  while (t < text.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      starP = p++;
      starT = t;
    } else if (p < pattern.size() &&
               (pattern[p] == '?' || UpperAnsi(pattern[p]) == UpperAnsi(text[t]))) {
      ++p;
      ++t;
    } else if (starP != std::string_view::npos) {
      p = starP + 1;
      t = ++starT;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

bool ListingMatch(std::string_view pattern, std::string_view name) {
  return ListingMatcher(pattern)(name);
}

ListingMatcher::ListingMatcher(std::string_view pattern) : pattern_(pattern) {
  // "*" and a plain ending ("*.cmx", as the scan asks) is a match of the ending.
  if (pattern == "*.*") {
    form_ = Form::Every;
  } else if (!pattern.empty() && pattern[0] == '*' && !HasWildcard(pattern.substr(1))) {
    form_ = Form::Ending;
    pattern_ = pattern.substr(1);
  } else {
    form_ = Form::Wildcards;
  }
}

bool ListingMatcher::operator()(std::string_view name) const {
  switch (form_) {
    case Form::Every: return true;
    case Form::Ending:
      return name.size() >= pattern_.size() &&
             EqualNoCase(name.substr(name.size() - pattern_.size()), pattern_);
    case Form::Wildcards: break;
  }
  return WildcardMatch(pattern_, name);
}

bool HasWildcard(std::string_view text) {
  return text.find_first_of("*?") != std::string_view::npos;
}

namespace {

/// The bytes no Windows name holds: control codes and \ / : * ? " < > |.
constexpr auto kNotInName = [] {
  std::array<unsigned char, 256> table{};
  for (int c = 0; c < 32; ++c) table[c] = 1;
  for (const char c : std::string_view("\\/:*?\"<>|")) table[static_cast<unsigned char>(c)] = 1;
  return table;
}();

}  // namespace

bool ValidWinName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  // Every name listed or opened passes here: the bytes are looked up in a
  // table, eight to a step, and the verdict is taken once, at the end,
  // instead of a branch on each byte.
  const auto* bytes = reinterpret_cast<const unsigned char*>(name.data());
  const std::size_t size = name.size();
  unsigned bad = 0;
  std::size_t i = 0;
  for (; i + 8 <= size; i += 8) {
    bad |= kNotInName[bytes[i]] | kNotInName[bytes[i + 1]] | kNotInName[bytes[i + 2]] |
           kNotInName[bytes[i + 3]] | kNotInName[bytes[i + 4]] | kNotInName[bytes[i + 5]] |
           kNotInName[bytes[i + 6]] | kNotInName[bytes[i + 7]];
  }
  for (; i < size; ++i) bad |= kNotInName[bytes[i]];
  return bad == 0;
}

}  // namespace pelagrim
