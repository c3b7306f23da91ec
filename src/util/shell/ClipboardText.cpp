#include "util/shell/ClipboardText.h"

#include "platform/Scoped.h"
#include "platform/Win.h"
#include "util/shell/DragData.h"

namespace nv {


std::wstring ClipboardToText(std::wstring_view separator, bool firstOnly) {
  ClipboardGuard clip(nullptr);
  if (!clip.isOpen()) return L"";
  if (HANDLE h = ::GetClipboardData(CF_HDROP)) return FileListText(static_cast<HGLOBAL>(h), separator, firstOnly);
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
