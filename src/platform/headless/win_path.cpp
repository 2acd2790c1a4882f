#include "platform/headless/win_path.h"

#include "base/ansi_text.h"

namespace pelagrim {

std::string WinPath::Text() const {
  std::string out{Drive, ':'};
  if (Parts.empty()) return out + '\\';
  for (const auto& part : Parts) out += '\\' + part;
  return out;
}

WinPath WinPath::Parent() const {
  WinPath parent = *this;
  if (!parent.Parts.empty()) parent.Parts.pop_back();
  return parent;
}

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

void AddComponents(std::string_view rest, WinPath& out) {
  std::size_t start = 0;
  while (start <= rest.size()) {
    std::size_t end = start;
    while (end < rest.size() && !IsSeparator(rest[end])) ++end;
    const std::string_view part = rest.substr(start, end - start);
    if (part == "..") {
      if (!out.Parts.empty()) out.Parts.pop_back();
    } else if (!part.empty() && part != ".") {
      out.Parts.emplace_back(part);
    }
    start = end + 1;
  }
}

}  // namespace

bool ParseWinPath(std::string_view path, const WinPath& cwd, WinPath& out) {
  out = WinPath{};
  if (path.empty()) return false;
  // Room for the usual depth at once: every file the program opens is parsed.
  constexpr std::size_t kUsualDepth = 8;
  out.Parts.reserve(kUsualDepth);
  if (path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1])) return false;  // UNC
  if (path.size() >= 2 && path[1] == ':') {
    const char drive = UpperAnsi(path[0]);
    if (drive < 'A' || drive > 'Z') return false;
    out.Drive = drive;
    std::string_view rest = path.substr(2);
    if (!rest.empty() && !IsSeparator(rest[0]) && drive == cwd.Drive) out.Parts = cwd.Parts;
    AddComponents(rest, out);
    return true;
  }
  if (cwd.Drive == 0) return false;
  out.Drive = cwd.Drive;
  if (!IsSeparator(path[0])) out.Parts = cwd.Parts;
  AddComponents(path, out);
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

bool ValidWinName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (const char c : name) {
    switch (c) {
      case '\\': case '/': case ':': case '*': case '?': case '"': case '<': case '>': case '|':
        return false;
      default:
        if (static_cast<unsigned char>(c) < 32) return false;
    }
  }
  return true;
}

}  // namespace pelagrim
