#pragma once
// The texts of catalogue entries (file names, locations, mesh and texture
// names). A catalogue holds tens of thousands of entries with several texts
// each, nearly all between 16 and 43 bytes: too long for std::string's own
// buffer, so each would cost an allocation, and after sorting the entries
// their texts would lie all over the heap. EntryText keeps texts of up to
// 43 bytes inside the object, so that an entry and its texts are one block
// of memory that moves as one, and only longer texts go to the heap.

#include <concepts>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace pelagrim {

class EntryText {
 public:
  /// The longest text kept inside the object (a terminating NUL follows it).
  static constexpr std::size_t kInside = 43;

  EntryText() noexcept { inside_[0] = '\0'; }
  explicit EntryText(std::string_view text) { Set(text); }
  EntryText(const EntryText& other) { Set(other.view()); }
  EntryText(EntryText&& other) noexcept { Take(other); }
  ~EntryText() { Free(); }

  EntryText& operator=(const EntryText& other) {
    if (this != &other) assign(other.view());
    return *this;
  }
  EntryText& operator=(EntryText&& other) noexcept {
    if (this != &other) {
      Free();
      Take(other);
    }
    return *this;
  }
  EntryText& operator=(std::string_view text) {
    assign(text);
    return *this;
  }
  EntryText& operator=(const std::string& text) { return *this = std::string_view(text); }
  EntryText& operator=(const char* text) { return *this = std::string_view(text); }

  void assign(std::string_view text);

  const char* data() const noexcept { return OnHeap() ? Heap() : inside_; }
  const char* c_str() const noexcept { return data(); }
  std::size_t size() const noexcept { return size_; }
  bool empty() const noexcept { return size_ == 0; }
  std::string_view view() const noexcept { return {data(), size_}; }
  operator std::string_view() const noexcept { return view(); }
  std::string str() const { return std::string(view()); }

  friend bool operator==(const EntryText& a, const EntryText& b) noexcept {
    return a.view() == b.view();
  }
  friend bool operator==(const EntryText& a, std::string_view b) noexcept {
    return a.view() == b;
  }

 private:
  bool OnHeap() const noexcept { return size_ > kInside; }
  /// The heap address of a long text, kept in the first bytes of inside_.
  char* Heap() const noexcept {
    char* heap = nullptr;
    std::memcpy(&heap, inside_, sizeof heap);
    return heap;
  }
  void Set(std::string_view text);
  void Free() noexcept {
    if (OnHeap()) delete[] Heap();
  }
  /// Takes other's text and leaves other empty.
  void Take(EntryText& other) noexcept {
    std::memcpy(inside_, other.inside_, sizeof inside_);
    size_ = other.size_;
    other.size_ = 0;
    other.inside_[0] = '\0';
  }

  char inside_[kInside + 1];
  std::uint32_t size_ = 0;
};

/// A text shared by its copies: every entry of one folder or archive has the
/// same Location, so the scan makes it once and each entry keeps a pointer
/// to it instead of a copy. Copies count the text they share without locks:
/// entries are made, copied and let go by one thread. An empty text holds
/// nothing. Texts are only ever replaced whole, never changed in place.
class SharedText {
 public:
  SharedText() noexcept = default;
  explicit SharedText(std::string_view text) { Set(text); }
  SharedText(const SharedText& other) noexcept : block_(other.block_) {
    if (block_ != nullptr) ++block_->Copies;
  }
  SharedText(SharedText&& other) noexcept : block_(other.block_) { other.block_ = nullptr; }
  ~SharedText() { Release(); }

  SharedText& operator=(const SharedText& other) noexcept {
    // Counted before this one lets its text go, which may be the same text.
    Block* const shared = other.block_;
    if (shared != nullptr) ++shared->Copies;
    Release();
    block_ = shared;
    return *this;
  }
  SharedText& operator=(SharedText&& other) noexcept {
    if (this != &other) {
      Release();
      block_ = other.block_;
      other.block_ = nullptr;
    }
    return *this;
  }
  SharedText& operator=(std::string_view text) {
    // text may lie in this object's own text: the new one is made first.
    SharedText made(text);
    return *this = std::move(made);
  }
  SharedText& operator=(const std::string& text) { return *this = std::string_view(text); }
  SharedText& operator=(const char* text) { return *this = std::string_view(text); }

  const char* data() const noexcept { return block_ != nullptr ? block_->Chars() : ""; }
  const char* c_str() const noexcept { return data(); }
  std::size_t size() const noexcept { return block_ != nullptr ? block_->Size : 0; }
  bool empty() const noexcept { return size() == 0; }
  std::string_view view() const noexcept { return {data(), size()}; }
  operator std::string_view() const noexcept { return view(); }
  std::string str() const { return std::string(view()); }

  friend bool operator==(const SharedText& a, const SharedText& b) noexcept {
    return a.block_ == b.block_ || a.view() == b.view();
  }
  friend bool operator==(const SharedText& a, std::string_view b) noexcept {
    return a.view() == b;
  }

 private:
  /// The text's count of copies and its size, then its characters and a NUL,
  /// in one allocation.
  struct Block {
    std::size_t Copies;
    std::size_t Size;
    char* Chars() noexcept { return reinterpret_cast<char*>(this + 1); }
  };

  void Set(std::string_view text);
  void Release() noexcept;

  Block* block_ = nullptr;
};

/// The catalogue's own text types, which join with strings into strings.
template <typename T>
concept CatalogueText = std::same_as<T, EntryText> || std::same_as<T, SharedText>;

template <CatalogueText T>
std::string operator+(const std::string& a, const T& b) {
  std::string out;
  out.reserve(a.size() + b.size());
  return out.append(a).append(b.view());
}
template <CatalogueText T>
std::string operator+(std::string&& a, const T& b) {
  return std::move(a.append(b.view()));
}
template <CatalogueText T>
std::string operator+(const T& a, const std::string& b) {
  return a.str().append(b);
}
template <CatalogueText A, CatalogueText B>
std::string operator+(const A& a, const B& b) {
  return a.str().append(b.view());
}

}  // namespace pelagrim
