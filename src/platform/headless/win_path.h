#pragma once
// Windows paths as the headless layer understands them: a drive letter and
// components, made absolute against the current folder, and the wildcard
// matching of directory listings.

#include <string>
#include <string_view>
#include <vector>

namespace pelagrim {

/// An absolute Windows path, held as its text: "C:\a\b", or "C:\" for a
/// drive root. The drive letter is upper case and no component is empty,
/// "." or "..", so the components are the runs between backslashes. One
/// text rather than a list of components: every file the program opens is
/// parsed, and a path kept for reuse is parsed again without allocating.
class WinPath {
 public:
  /// The drive letter; 0 for a path never parsed.
  char Drive() const { return text_.empty() ? 0 : text_[0]; }
  /// "C:\a\b", or "C:\" for a drive root.
  const std::string& Text() const { return text_; }
  bool IsRoot() const { return text_.size() <= 3; }
  /// The last component; "" for a root.
  std::string_view Name() const;
  /// The Windows text of the folder holding the last component, spelled as
  /// the path spells it and without a closing backslash ("C:" for "C:\x").
  std::string_view ParentText() const;
  /// The components in order, viewed in Text().
  std::vector<std::string_view> Parts() const;
  /// The path up to and including part, one of Parts().
  WinPath Through(std::string_view part) const;

 private:
  friend bool ParseWinPath(std::string_view path, const WinPath& cwd, WinPath& out);
  std::string text_;
  std::size_t lastSlash_ = std::string::npos;  // before the last component
};

/// Makes path absolute against cwd the way Windows does: "\" and "/" both
/// separate, empty and "." components vanish, ".." goes up (never above the
/// root), "\x" is on cwd's drive, "D:x" is relative to D:'s root unless D is
/// cwd's drive. False for an empty text, a UNC path or a bad drive letter.
bool ParseWinPath(std::string_view path, const WinPath& cwd, WinPath& out);

/// "*" matches any run of characters (backslashes included), "?" any one;
/// letters are compared after ANSI upper-casing.
bool WildcardMatch(std::string_view pattern, std::string_view text);

/// Directory-listing match: as WildcardMatch, except that "*.*" matches
/// every name, as it does on Windows.
bool ListingMatch(std::string_view pattern, std::string_view name);

/// ListingMatch with the pattern's form worked out once, for a whole listing.
/// The pattern must outlive the matcher.
class ListingMatcher {
 public:
  explicit ListingMatcher(std::string_view pattern);
  bool operator()(std::string_view name) const;

 private:
  enum class Form { Every, Ending, Wildcards };
  std::string_view pattern_;
  Form form_;
};

bool HasWildcard(std::string_view text);

/// False for names Windows cannot hold (\ / : * ? " < > | and control codes),
/// "." and "..".
bool ValidWinName(std::string_view name);

}  // namespace pelagrim
