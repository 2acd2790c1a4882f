#include "base/entry_text.h"

#include <new>

namespace pelagrim {

void EntryText::Set(std::string_view text) {
  size_ = static_cast<std::uint32_t>(text.size());
  if (!OnHeap()) {
    if (!text.empty()) std::memcpy(inside_, text.data(), text.size());
    inside_[text.size()] = '\0';
    return;
  }
  char* heap = new char[text.size() + 1];
  std::memcpy(heap, text.data(), text.size());
  heap[text.size()] = '\0';
  std::memcpy(inside_, &heap, sizeof heap);
}

void EntryText::assign(std::string_view text) {
  if (!OnHeap() && text.size() <= kInside) {
    // memmove: text may be a part of this object's own text.
    if (!text.empty()) std::memmove(inside_, text.data(), text.size());
    inside_[text.size()] = '\0';
    size_ = static_cast<std::uint32_t>(text.size());
    return;
  }
  // text may lie in this object's own text: it is copied before the old
  // text is let go.
  EntryText copy(text);
  Free();
  Take(copy);
}

void SharedText::Set(std::string_view text) {
  if (text.empty()) return;
  void* memory = ::operator new(sizeof(Block) + text.size() + 1);
  block_ = new (memory) Block{1, text.size()};
  std::memcpy(block_->Chars(), text.data(), text.size());
  block_->Chars()[text.size()] = '\0';
}

void SharedText::Release() noexcept {
  if (block_ == nullptr) return;
  if (--block_->Copies == 0) {
    block_->~Block();
    ::operator delete(block_);
  }
  block_ = nullptr;
}

}  // namespace pelagrim
