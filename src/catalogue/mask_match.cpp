/*
 * Turns a search mask into a head token plus literal runs, and tests upper-cased names against
 * them. CompileMask records three things in the head: whether the mask is a plain substring (Count
 * 1), whether it starts with "*", and how many trailing "?" to cut. Each literal token carries the
 * fixed "?" offset that followed the run before it. MatchMask walks the tokens left to right with
 * a cursor. The first run is pinned to position 0 unless the mask began with "*"; a run with an
 * offset must stand exactly there; other runs are searched for from the cursor. Nothing after the
 * last run is checked.
 */
#include "catalogue/mask_match.h"

#include "base/ansi_text.h"

namespace pelagrim {

namespace {

bool IsWildcard(char c) { return c == '*' || c == '?'; }

/// The text stands at 0-based position at of the name.
bool TextAt(std::string_view name, std::size_t at, std::string_view text) {
  return at <= name.size() && name.substr(at, text.size()) == text;
}

}  // namespace

int CompileMask(MaskTokens& tokens, std::string_view mask) {
  tokens.clear();
  const std::string m = UpperAnsi(mask);
  std::size_t trailing = 0;
  while (trailing < m.size() && m[m.size() - 1 - trailing] == '?') ++trailing;
  const std::size_t literalEnd = m.size() - trailing;
  // An empty mask, or one made only of "?", makes no tokens; a wildcard mask with no literal run,
  // such as "*", ends below with the head token alone and also returns 0.
  if (literalEnd == 0) return 0;
  if (m.find_first_of("*?") == std::string::npos) {
    tokens.push_back({"", 1});
    tokens.push_back({m, 1});
    return 1;
  }
  tokens.push_back({m[0] == '*' ? "*" : "", -static_cast<std::int32_t>(trailing)});
  std::int32_t gap = 0;  // "?" right after the previous literal run
  std::size_t i = 0;
  while (i < literalEnd) {
    if (IsWildcard(m[i])) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < literalEnd && !IsWildcard(m[end])) ++end;
    tokens.push_back({m.substr(i, end - i), gap});
    // The gap survives a "*" that follows the "?" run: "C???*MA" puts MA at 5.
    gap = 0;
    while (end < m.size() && m[end] == '?') {
      ++gap;
      ++end;
    }
    i = end;
  }
  return tokens.size() >= 2 ? 1 : 0;
}

int MatchMask(const MaskTokens& tokens, std::string_view name) {
  if (tokens.size() < 2) return 0;
  const MaskToken& head = tokens[0];
  if (head.Count == 1) return name.find(tokens[1].Text) != std::string_view::npos ? 1 : 0;
  const std::size_t drop = head.Count < 0 ? static_cast<std::size_t>(-head.Count) : 0;
  name = name.substr(0, name.size() > drop ? name.size() - drop : 0);
  bool anchored = head.Text != "*";
  std::size_t p = 0;
  for (std::size_t t = 1; t < tokens.size(); ++t) {
    const MaskToken& token = tokens[t];
    if (anchored) {
      if (!TextAt(name, 0, token.Text)) return 0;
      p = token.Text.size();
      anchored = false;
    } else if (token.Count != 0) {
      p += static_cast<std::size_t>(token.Count);
      if (!TextAt(name, p, token.Text)) return 0;
      p += token.Text.size();
    } else {
      const std::size_t at = name.find(token.Text, p);
      if (at == std::string_view::npos) return 0;
      p = at + token.Text.size();
    }
  }
  return 1;
}

}  // namespace pelagrim
