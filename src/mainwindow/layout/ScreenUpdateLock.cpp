#include "mainwindow/layout/ScreenUpdateLock.h"
#include <map>

namespace nv {

namespace {
// The user-interface thread alone takes these locks.
std::map<HWND, int>& Depths() {
  static std::map<HWND, int> depths;
  return depths;
}
}  // namespace

ScreenUpdateLock::ScreenUpdateLock(HWND hwnd) : hwnd_(hwnd) {
  if (!hwnd_) return;
  if (Depths()[hwnd_]++ == 0) ::SendMessageW(hwnd_, WM_SETREDRAW, FALSE, 0);
}

ScreenUpdateLock::~ScreenUpdateLock() {
  if (!hwnd_) return;
  auto& depths = Depths();
  auto it = depths.find(hwnd_);
  if (it == depths.end()) return;
  if (--it->second > 0) return;
  depths.erase(it);
  if (!::IsWindow(hwnd_)) return;
  ::SendMessageW(hwnd_, WM_SETREDRAW, TRUE, 0);
  ::RedrawWindow(hwnd_, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

int ScreenUpdateLock::Depth(HWND hwnd) {
  auto& depths = Depths();
  auto it = depths.find(hwnd);
  return it == depths.end() ? 0 : it->second;
}

}  // namespace nv
