#include "formats/valve_key_values.h"

namespace pelagrim {

namespace {

enum class Token { End, Open, Close, Text, Condition, Bad };

/// Splits the text into braces and strings, one pass, nothing looked at twice.
class KeyValueTokens {
 public:
  explicit KeyValueTokens(std::string_view text) : text_(text) {}

  /// The next token; a Text token's string is in text.
  Token Next(std::string& text) {
    SkipBlanksAndComments();
    if (pos_ >= text_.size()) return Token::End;
    const char c = text_[pos_];
    if (c == '{') return ++pos_, Token::Open;
    if (c == '}') return ++pos_, Token::Close;
    if (c == '"') return Quoted(text);
    return Bare(text);
  }

 private:
  static bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

  void SkipBlanksAndComments() {
    while (pos_ < text_.size()) {
      if (IsBlank(text_[pos_])) {
        ++pos_;
      } else if (text_.substr(pos_, 2) == "//") {
        const std::size_t end = text_.find('\n', pos_);
        pos_ = end == std::string_view::npos ? text_.size() : end + 1;
      } else {
        return;
      }
    }
  }

  /// A quoted string; Steam doubles the backslashes of paths.
  Token Quoted(std::string& text) {
    text.clear();
    for (++pos_; pos_ < text_.size(); ++pos_) {
      char c = text_[pos_];
      if (c == '"') {
        ++pos_;
        return Token::Text;
      }
      if (c == '\\' && pos_ + 1 < text_.size()) {
        c = text_[++pos_];
        if (c == 'n') c = '\n';
        if (c == 't') c = '\t';
      }
      if (text.size() == kMostKeyValueToken) return Token::Bad;
      text += c;
    }
    return Token::Bad;  // the file ended inside the string
  }

  /// An unquoted word; a bracketed one ("[$WIN32]") is a platform condition.
  Token Bare(std::string& text) {
    text.clear();
    while (pos_ < text_.size()) {
      const char c = text_[pos_];
      if (IsBlank(c) || c == '{' || c == '}' || c == '"') break;
      if (text.size() == kMostKeyValueToken) return Token::Bad;
      text += c;
      ++pos_;
    }
    return text.front() == '[' && text.back() == ']' ? Token::Condition : Token::Text;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
};

}  // namespace

bool ReadKeyValues(std::string_view text, std::vector<KeyValuePair>& out) {
  out.clear();
  if (text.size() > kMostKeyValueBytes) return false;
  KeyValueTokens tokens(text);
  std::vector<std::string> blocks;  // keys of the open blocks, outermost first
  std::string key, word;
  bool haveKey = false;
  for (;;) {
    switch (tokens.Next(word)) {
      case Token::End:
        if (haveKey || !blocks.empty()) break;
        return true;
      case Token::Bad: break;
      case Token::Condition:
        if (haveKey) break;  // a condition follows a value or a block, never a key
        continue;
      case Token::Open:
        if (!haveKey || blocks.size() == static_cast<std::size_t>(kMostKeyValueDepth)) break;
        blocks.push_back(std::move(key));
        haveKey = false;
        continue;
      case Token::Close:
        if (haveKey || blocks.empty()) break;
        blocks.pop_back();
        continue;
      case Token::Text:
        if (!haveKey) {
          key = std::move(word);
          haveKey = true;
          continue;
        }
        if (out.size() == kMostKeyValuePairs) break;
        out.push_back(KeyValuePair{static_cast<int>(blocks.size()),
                                   blocks.empty() ? std::string() : blocks.back(), std::move(key),
                                   std::move(word)});
        haveKey = false;
        continue;
    }
    out.clear();
    return false;
  }
}

}  // namespace pelagrim
