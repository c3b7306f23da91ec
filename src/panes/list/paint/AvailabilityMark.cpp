#include "panes/list/paint/AvailabilityMark.h"
#include <cwchar>

namespace nv {

AvailabilityMark PlanAvailabilityMark(std::wstring_view cell, int smallShellIcon, int rowHeight, int rowTop) {
  AvailabilityMark m;
  const std::wstring text(cell);
  wchar_t* end = nullptr;
  const long n = std::wcstol(text.c_str(), &end, 10);  // not a number: 0, no mark
  static constexpr const wchar_t* kKeys[] = {nullptr,    L"as_cloud", L"as_avail", L"as_always", L"as_sync", L"as_sync",
                                             L"as_sync", L"as_error", L"as_error", L"as_excl",   L"as_sync"};
  if (n < 1 || n > 10) return m;
  m.key = kKeys[n];
  if (smallShellIcon < 20 && rowHeight < 27) {
    m.key += L"12";
    m.size = 16;
    m.y = rowTop + (rowHeight - 16) / 2 + 1;
  } else {
    m.size = rowHeight > 36 ? 24 : 16;
    m.y = rowTop + (rowHeight - m.size) / 2;
  }
  return m;
}

}  // namespace nv
