#pragma once
// BlockList: the list type of the catalogue. Entries are kept in blocks of a
// fixed count, so a list that grows never moves what it holds: a scan of a
// large game neither copies its entries again and again nor touches fresh
// memory for each copy, and a reference to an entry stays valid while
// entries are added behind it. An entry added without arguments is made by
// its type's default constructor, so a class type gives each of its members
// an initial value of its own.

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace pelagrim {

template <typename T>
class BlockList {
 public:
  /// Entries per block: 256 entries of a catalogue type take 18 to 43 KB.
  static constexpr std::size_t kBlockShift = 8;
  static constexpr std::size_t kBlockSize = std::size_t{1} << kBlockShift;

  template <bool Const>
  class Iterator {
   public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using pointer = std::conditional_t<Const, const T*, T*>;
    using reference = std::conditional_t<Const, const T&, T&>;
    using List = std::conditional_t<Const, const BlockList, BlockList>;

    Iterator() = default;
    Iterator(List* list, std::size_t index) : list_(list), index_(index) {}
    /// A list's iterator is also one that only reads.
    template <bool Other, typename = std::enable_if_t<Const && !Other>>
    Iterator(const Iterator<Other>& other)  // NOLINT(google-explicit-constructor)
        : list_(other.list_), index_(other.index_) {}

    reference operator*() const { return (*list_)[index_]; }
    pointer operator->() const { return &(*list_)[index_]; }
    reference operator[](difference_type n) const { return *(*this + n); }
    Iterator& operator++() { ++index_; return *this; }
    Iterator operator++(int) { Iterator was = *this; ++index_; return was; }
    Iterator& operator--() { --index_; return *this; }
    Iterator operator--(int) { Iterator was = *this; --index_; return was; }
    Iterator& operator+=(difference_type n) { index_ += static_cast<std::size_t>(n); return *this; }
    Iterator& operator-=(difference_type n) { index_ -= static_cast<std::size_t>(n); return *this; }
    friend Iterator operator+(Iterator it, difference_type n) { return it += n; }
    friend Iterator operator+(difference_type n, Iterator it) { return it += n; }
    friend Iterator operator-(Iterator it, difference_type n) { return it -= n; }
    friend difference_type operator-(const Iterator& a, const Iterator& b) {
      return static_cast<difference_type>(a.index_) - static_cast<difference_type>(b.index_);
    }
    friend bool operator==(const Iterator& a, const Iterator& b) { return a.index_ == b.index_; }
    friend auto operator<=>(const Iterator& a, const Iterator& b) { return a.index_ <=> b.index_; }

   private:
    friend class Iterator<!Const>;
    List* list_ = nullptr;
    std::size_t index_ = 0;
  };
  using iterator = Iterator<false>;
  using const_iterator = Iterator<true>;
  using value_type = T;
  using size_type = std::size_t;

  BlockList() = default;
  BlockList(std::initializer_list<T> entries) {
    for (const T& e : entries) push_back(e);
  }
  BlockList(const BlockList& other) {
    for (const T& e : other) push_back(e);
  }
  BlockList(BlockList&& other) noexcept
      : blocks_(std::move(other.blocks_)), size_(std::exchange(other.size_, 0)) {}
  BlockList& operator=(const BlockList& other) {
    if (this != &other) {
      clear();
      for (const T& e : other) push_back(e);
    }
    return *this;
  }
  BlockList& operator=(BlockList&& other) noexcept {
    if (this != &other) {
      clear();
      blocks_ = std::move(other.blocks_);
      size_ = std::exchange(other.size_, 0);
    }
    return *this;
  }
  ~BlockList() { clear(); }

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }

  T& operator[](std::size_t i) { return *blocks_[i >> kBlockShift]->At(i & (kBlockSize - 1)); }
  const T& operator[](std::size_t i) const {
    return *blocks_[i >> kBlockShift]->At(i & (kBlockSize - 1));
  }
  T& front() { return (*this)[0]; }
  const T& front() const { return (*this)[0]; }
  T& back() { return (*this)[size_ - 1]; }
  const T& back() const { return (*this)[size_ - 1]; }

  iterator begin() { return iterator(this, 0); }
  iterator end() { return iterator(this, size_); }
  const_iterator begin() const { return const_iterator(this, 0); }
  const_iterator end() const { return const_iterator(this, size_); }

  template <typename... Args>
  T& emplace_back(Args&&... args) {
    // A new block is left unfilled: each entry is made in its place.
    if (size_ == blocks_.size() * kBlockSize) blocks_.emplace_back(new Block);
    void* room = blocks_[size_ >> kBlockShift]->Bytes + (size_ & (kBlockSize - 1)) * sizeof(T);
    T* made;
    if constexpr (sizeof...(Args) == 0 && std::is_class_v<T>) {
      // An entry without arguments is made by its default constructor alone:
      // its members take their own initial values, and its whole room is not
      // cleared first (for a catalogue entry, writing fresh memory twice).
      made = ::new (room) T;
    } else {
      made = ::new (room) T(std::forward<Args>(args)...);
    }
    ++size_;
    return *made;
  }
  void push_back(const T& entry) { emplace_back(entry); }
  void push_back(T&& entry) { emplace_back(std::move(entry)); }

  void pop_back() {
    --size_;
    (*this)[size_].~T();
    // A block left empty goes at once, so that a list never keeps more
    // than one block it does not use.
    if ((size_ & (kBlockSize - 1)) == 0) blocks_.resize(size_ >> kBlockShift);
  }
  /// Shortens the list to count entries; a longer count adds made entries.
  void resize(std::size_t count) {
    while (size_ > count) pop_back();
    while (size_ < count) emplace_back();
  }
  void clear() { resize(0); }

 private:
  struct Block {
    alignas(T) unsigned char Bytes[kBlockSize * sizeof(T)];
    T* At(std::size_t k) { return std::launder(reinterpret_cast<T*>(Bytes + k * sizeof(T))); }
    const T* At(std::size_t k) const {
      return std::launder(reinterpret_cast<const T*>(Bytes + k * sizeof(T)));
    }
  };

  std::vector<std::unique_ptr<Block>> blocks_;
  std::size_t size_ = 0;
};

}  // namespace pelagrim
