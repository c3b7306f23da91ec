#include "controls/edit/EditSupport.h"
#include "platform/Scoped.h"
#include "platform/Unique.h"
#include <cstring>

namespace nv {

EditSettings& EditOptions() {
  static EditSettings s;
  return s;
}

std::wstring ObfuscateText(const std::wstring& text) {
  if (EditOptions().obfuscate) return EditOptions().obfuscate(text);
  std::wstring out = text;
  for (auto& c : out)
    if (::IsCharAlphaNumericW(c)) c = ::IsCharAlphaW(c) ? L'x' : L'0';
  return out;
}

std::wstring LineBreaksToSpaces(const std::wstring& text) {
  std::wstring out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    wchar_t c = text[i];
    if (c == L'\r' || c == L'\n') {
      while (!out.empty() && (out.back() == L' ' || out.back() == L'\t')) out.pop_back();
      if (c == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n') ++i;
      out += L' ';
    } else {
      out += c;
    }
  }
  return out;
}

std::wstring ReadClipboardText(bool firstOnly, bool* fromFiles) {
  if (fromFiles) *fromFiles = false;
  ClipboardGuard clip(nullptr);
  if (!clip.isOpen()) return {};
  if (HANDLE h = ::GetClipboardData(CF_UNICODETEXT)) {
    GlobalLockGuard<wchar_t> lock(h);
    if (!lock) return {};
    size_t max = lock.bytes() / sizeof(wchar_t);
    size_t n = 0;
    while (n < max && lock.get()[n]) ++n;
    return std::wstring(lock.get(), n);
  }
  if (HANDLE h = ::GetClipboardData(CF_HDROP)) {
    auto drop = static_cast<HDROP>(h);
    UINT count = ::DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
    std::wstring out;
    for (UINT i = 0; i < count && !(firstOnly && i > 0); ++i) {
      UINT len = ::DragQueryFileW(drop, i, nullptr, 0);
      std::wstring path(len + 1, L'\0');
      ::DragQueryFileW(drop, i, path.data(), len + 1);
      path.resize(len);
      if (!out.empty()) out += L"\r\n";
      out += path;
    }
    if (fromFiles) *fromFiles = count > 0;
    return out;
  }
  return {};
}

bool TextToClipboard(const std::wstring& text) {
  ClipboardGuard clip(nullptr);
  if (!clip.isOpen() || !::EmptyClipboard()) return false;
  size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  UniqueHGlobal mem(::GlobalAlloc(GMEM_MOVEABLE, bytes));
  if (!mem) return false;
  {
    GlobalLockGuard<wchar_t> lock(mem.get());
    if (!lock) return false;
    std::memcpy(lock.get(), text.c_str(), bytes);
  }
  if (!::SetClipboardData(CF_UNICODETEXT, mem.get())) return false;
  mem.release();  // the clipboard owns it now
  return true;
}

}  // namespace nv
