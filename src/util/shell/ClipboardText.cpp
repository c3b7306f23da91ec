#include "util/shell/ClipboardText.h"

#include "platform/Scoped.h"
#include "platform/Win.h"

namespace nv {

namespace {
// A CF_HDROP block read by hand, bounded by the block's size.
std::wstring DroppedFiles(HGLOBAL block, std::wstring_view sep, bool firstOnly) {
  GlobalLockGuard<unsigned char> lock(block);
  if (!lock || lock.bytes() < sizeof(DROPFILES)) return L"";
  const auto* df = reinterpret_cast<const DROPFILES*>(lock.get());
  const SIZE_T size = lock.bytes();
  if (df->pFiles < sizeof(DROPFILES) || df->pFiles >= size) return L"";
  std::wstring out;
  if (df->fWide) {
    const wchar_t* p = reinterpret_cast<const wchar_t*>(lock.get() + df->pFiles);
    const wchar_t* end = reinterpret_cast<const wchar_t*>(lock.get() + size - (size - df->pFiles) % sizeof(wchar_t));
    while (p < end && *p) {
      const wchar_t* start = p;
      while (p < end && *p) ++p;
      if (!out.empty()) out += sep;
      out.append(start, p);
      if (firstOnly) break;
      ++p;
    }
  } else {
    const char* p = reinterpret_cast<const char*>(lock.get() + df->pFiles);
    const char* end = reinterpret_cast<const char*>(lock.get() + size);
    while (p < end && *p) {
      const char* start = p;
      while (p < end && *p) ++p;
      int n = ::MultiByteToWideChar(CP_ACP, 0, start, static_cast<int>(p - start), nullptr, 0);
      std::wstring w(n, L'\0');
      ::MultiByteToWideChar(CP_ACP, 0, start, static_cast<int>(p - start), w.data(), n);
      if (!out.empty()) out += sep;
      out += w;
      if (firstOnly) break;
      ++p;
    }
  }
  return out;
}
}  // namespace

std::wstring ClipboardToText(std::wstring_view separator, bool firstOnly) {
  ClipboardGuard clip(nullptr);
  if (!clip.isOpen()) return L"";
  if (HANDLE h = ::GetClipboardData(CF_HDROP)) return DroppedFiles(static_cast<HGLOBAL>(h), separator, firstOnly);
  HANDLE h = ::GetClipboardData(CF_UNICODETEXT);
  if (!h) return L"";
  GlobalLockGuard<wchar_t> lock(static_cast<HGLOBAL>(h));
  if (!lock) return L"";
  // Up to the terminating zero, but never past the block.
  const size_t units = lock.bytes() / sizeof(wchar_t);
  const wchar_t* p = lock.get();
  size_t n = 0;
  while (n < units && p[n]) ++n;
  return std::wstring(p, n);
}

}  // namespace nv
