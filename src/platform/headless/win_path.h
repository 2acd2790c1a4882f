#pragma once
// Windows paths as the headless layer understands them: a drive letter and
// components, made absolute against the current folder, and the wildcard
// matching of directory listings.

#include <string>
#include <string_view>
#include <vector>

namespace pelagrim {

/// An absolute Windows path: drive letter (upper case) and its components.
struct WinPath {
  char Drive = 0;
  std::vector<std::string> Parts;

  /// "C:\a\b", or "C:\" for a drive root.
  std::string Text() const;
  /// The path of the folder holding it (a root is its own parent).
  WinPath Parent() const;
  bool IsRoot() const { return Parts.empty(); }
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
