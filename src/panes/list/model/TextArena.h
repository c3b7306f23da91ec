#pragma once
// Append-only storage for the texts of many list items: one growing buffer
// instead of one heap block per name. A TextRef stays valid for the arena's
// life; Clear() forgets every text at once (a new folder is read).
#include <cstdint>
#include <string>
#include <string_view>

namespace nv {

struct TextRef {
  std::uint32_t offset = 0;
  std::uint32_t length = 0;
  bool empty() const { return length == 0; }
};

class TextArena {
 public:
  TextRef Add(std::wstring_view text) {
    const TextRef ref{static_cast<std::uint32_t>(buffer_.size()),
                      static_cast<std::uint32_t>(text.size())};
    buffer_.append(text);
    return ref;
  }
  std::wstring_view View(TextRef ref) const {
    return std::wstring_view(buffer_).substr(ref.offset, ref.length);
  }
  void Reserve(std::size_t chars) { buffer_.reserve(chars); }
  void Clear() { buffer_.clear(); }
  std::size_t Size() const { return buffer_.size(); }

 private:
  std::wstring buffer_;
};

}  // namespace nv
