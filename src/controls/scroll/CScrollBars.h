#pragma once
// Drives the two standard scroll bars of one window: range, page and
// position live in the window's scroll information, the line steps here.
// The window is subclassed so that WM_HSCROLL and WM_VSCROLL become new
// positions reported through the callbacks.
#include "platform/Win.h"
#include <functional>

namespace nv {

class CScrollBars {
public:
  CScrollBars() = default;
  ~CScrollBars() { Detach(); }
  CScrollBars(const CScrollBars&) = delete;
  CScrollBars& operator=(const CScrollBars&) = delete;

  // Fails (false) on a non-window or a window that already has a driver.
  bool Attach(HWND hwnd);
  void Detach();
  HWND hwnd() const { return wnd_; }

  bool HVisible() const { return hVisible_; }
  void SetHVisible(bool v);
  bool VVisible() const { return vVisible_; }
  void SetVVisible(bool v);

  int HMin() const { return Get(SB_HORZ, SIF_RANGE).nMin; }
  int HMax() const { return Get(SB_HORZ, SIF_RANGE).nMax; }
  int HLargeChange() const { return static_cast<int>(Get(SB_HORZ, SIF_PAGE).nPage); }
  int HValue() const { return Get(SB_HORZ, SIF_POS).nPos; }
  void SetHMin(int v) { Apply(SB_HORZ, SIF_RANGE, v, HMax(), 0, 0); }
  void SetHMax(int v) { Apply(SB_HORZ, SIF_RANGE, HMin(), v, 0, 0); }
  void SetHLargeChange(int v) { Apply(SB_HORZ, SIF_PAGE, 0, 0, v, 0); }
  void SetHValue(int v) { Apply(SB_HORZ, SIF_POS, 0, 0, 0, v); }
  void HScrollTo(int pos);
  int HSmallChange() const { return hSmall_; }
  void SetHSmallChange(int v) { hSmall_ = v; }
  bool HDisableNoScroll() const { return hDisable_; }
  void SetHDisableNoScroll(bool v);

  int VMin() const { return Get(SB_VERT, SIF_RANGE).nMin; }
  int VMax() const { return Get(SB_VERT, SIF_RANGE).nMax; }
  int VLargeChange() const { return static_cast<int>(Get(SB_VERT, SIF_PAGE).nPage); }
  int VValue() const { return Get(SB_VERT, SIF_POS).nPos; }
  void SetVMin(int v) { Apply(SB_VERT, SIF_RANGE, v, VMax(), 0, 0); }
  void SetVMax(int v) { Apply(SB_VERT, SIF_RANGE, VMin(), v, 0, 0); }
  void SetVLargeChange(int v) { Apply(SB_VERT, SIF_PAGE, 0, 0, v, 0); }
  void SetVValue(int v) { Apply(SB_VERT, SIF_POS, 0, 0, 0, v); }
  void VScrollTo(int pos);
  int VSmallChange() const { return vSmall_; }
  void SetVSmallChange(int v) { vSmall_ = v; }
  bool VDisableNoScroll() const { return vDisable_; }
  void SetVDisableNoScroll(bool v);

  // Wheel scrolling by `amount` notches (positive: up/left), with a
  // fractional remainder the caller keeps between calls.
  void HandleHScroll(double amount, double& remainder);
  void HandleVScroll(double amount, bool page, double& remainder);

  // Lines one wheel notch scrolls (-1: a page); the system value by default.
  static void SetWheelLines(int lines);

  std::function<void(int)> onHScroll, onHThumbTrack, onVScroll, onVThumbTrack;
  std::function<void(int, int)> onNcHitTest;

private:
  static LRESULT CALLBACK Proc(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);
  LRESULT WindowProc(HWND, UINT, WPARAM, LPARAM);
  SCROLLINFO Get(int bar, UINT mask) const;
  void Apply(int bar, UINT mask, int mn, int mx, int page, int pos);
  void Reapply(int bar);
  static void Raise(const std::function<void(int)>& f, int v) { if (f) f(v); }

  HWND wnd_ = nullptr;
  bool hVisible_ = false, vVisible_ = false, hDisable_ = false, vDisable_ = false;
  int hSmall_ = 0, vSmall_ = 0;
  int lastH_ = 0, lastV_ = 0;
  SCROLLINFO last_{sizeof(SCROLLINFO)};
};

}  // namespace nv
