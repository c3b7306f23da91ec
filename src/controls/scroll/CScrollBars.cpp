#include "controls/scroll/CScrollBars.h"
#include <algorithm>
#include <cmath>

namespace nv {
namespace {
constexpr UINT_PTR kSubclassId = 0x6E765342;  // 'nvSB'
constexpr wchar_t kProp[] = L"nvStdScroll";
int gWheelLines = 0;  // 0: ask the system
int WheelLines() {
  if (gWheelLines) return gWheelLines;
  UINT n = 3;
  ::SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &n, 0);
  return n == WHEEL_PAGESCROLL ? -1 : static_cast<int>(n);
}
}  // namespace

void CScrollBars::SetWheelLines(int lines) { gWheelLines = lines; }

bool CScrollBars::Attach(HWND hwnd) {
  if (!::IsWindow(hwnd) || wnd_) return false;
  if (::GetPropW(hwnd, kProp)) return false;  // one driver per window
  if (!::SetPropW(hwnd, kProp, this)) return false;
  if (!::SetWindowSubclass(hwnd, Proc, kSubclassId, reinterpret_cast<DWORD_PTR>(this))) {
    ::RemovePropW(hwnd, kProp);
    return false;
  }
  wnd_ = hwnd;
  return true;
}

void CScrollBars::Detach() {
  if (!wnd_) return;
  if (::IsWindow(wnd_)) {
    ::RemoveWindowSubclass(wnd_, Proc, kSubclassId);
    ::RemovePropW(wnd_, kProp);
  }
  wnd_ = nullptr;
}

void CScrollBars::SetHVisible(bool v) {
  if (v == hVisible_) return;
  hVisible_ = v;
  if (wnd_) ::ShowScrollBar(wnd_, SB_HORZ, v);
}
void CScrollBars::SetVVisible(bool v) {
  if (v == vVisible_) return;
  vVisible_ = v;
  if (wnd_) ::ShowScrollBar(wnd_, SB_VERT, v);
}

SCROLLINFO CScrollBars::Get(int bar, UINT mask) const {
  SCROLLINFO si{sizeof si};
  si.fMask = mask;
  if (wnd_) ::GetScrollInfo(wnd_, bar, &si);
  return si;
}

void CScrollBars::Apply(int bar, UINT mask, int mn, int mx, int page, int pos) {
  last_ = SCROLLINFO{sizeof(SCROLLINFO)};
  last_.fMask = mask;
  last_.nMin = mn;
  last_.nMax = mx;
  last_.nPage = static_cast<UINT>(std::max(0, page));
  last_.nPos = pos;
  Reapply(bar);
}

void CScrollBars::Reapply(int bar) {
  if (!wnd_) return;
  SCROLLINFO si = last_;
  bool disable = bar == SB_HORZ ? hDisable_ : vDisable_;
  if (disable) si.fMask |= SIF_DISABLENOSCROLL;
  int r = ::SetScrollInfo(wnd_, bar, &si, TRUE);
  // SetScrollInfo returns the position; read it back where a caller asked
  // for something else so that events always carry the current position.
  if (!(si.fMask & SIF_POS)) r = Get(bar, SIF_POS).nPos;
  (bar == SB_HORZ ? lastH_ : lastV_) = r;
}

void CScrollBars::SetHDisableNoScroll(bool v) {
  if (v == hDisable_) return;
  hDisable_ = v;
  Reapply(SB_HORZ);
}
void CScrollBars::SetVDisableNoScroll(bool v) {
  if (v == vDisable_) return;
  vDisable_ = v;
  Reapply(SB_VERT);
}

void CScrollBars::HScrollTo(int pos) {
  SetHValue(pos);
  Raise(onHThumbTrack, HValue());
}
void CScrollBars::VScrollTo(int pos) {
  SetVValue(pos);
  Raise(onVScroll, lastV_);
}

void CScrollBars::HandleHScroll(double amount, double& remainder) {
  if (!hVisible_) return;
  SCROLLINFO si = Get(SB_HORZ, SIF_RANGE | SIF_PAGE | SIF_POS);
  float d = static_cast<float>(amount * hSmall_ + remainder);
  int step = static_cast<int>(d);
  remainder = d - step;
  SetHValue(std::clamp(si.nPos - step, si.nMin, std::max(si.nMin, si.nMax)));
  Raise(onHScroll, lastH_);
}

void CScrollBars::HandleVScroll(double amount, bool page, double& remainder) {
  if (!vVisible_) return;
  SCROLLINFO si = Get(SB_VERT, SIF_RANGE | SIF_PAGE | SIF_POS);
  int lines = WheelLines();
  int target;
  if (lines == -1 || page) {
    target = static_cast<int>(std::nearbyint(si.nPos - static_cast<double>(si.nPage) * amount));
    remainder = 0;
  } else {
    int stepSize = vSmall_ * std::min(lines, static_cast<int>(si.nPage));
    float d = static_cast<float>(amount * stepSize + remainder);
    int step = static_cast<int>(d);
    remainder = d - step;
    target = si.nPos - step;
  }
  SetVValue(std::clamp(target, si.nMin, std::max(si.nMin, si.nMax)));
  Raise(onVScroll, lastV_);
}

LRESULT CALLBACK CScrollBars::Proc(HWND h, UINT m, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR ref) {
  auto* self = reinterpret_cast<CScrollBars*>(ref);
  if (m == WM_NCDESTROY) {
    self->Detach();
    return ::DefSubclassProc(h, m, w, l);
  }
  return self->WindowProc(h, m, w, l);
}

LRESULT CScrollBars::WindowProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == WM_VSCROLL || m == WM_HSCROLL) {
    bool vert = m == WM_VSCROLL;
    int bar = vert ? SB_VERT : SB_HORZ;
    int small = vert ? vSmall_ : hSmall_;
    auto& scroll = vert ? onVScroll : onHScroll;
    auto& thumb = vert ? onVThumbTrack : onHThumbTrack;
    SCROLLINFO si = Get(bar, SIF_RANGE | SIF_PAGE | SIF_POS);
    auto set = [&](int v) { Apply(bar, SIF_POS, 0, 0, 0, v); };
    int& last = vert ? lastV_ : lastH_;
    switch (static_cast<short>(LOWORD(w))) {
      case SB_LINEUP: set(si.nPos - small); Raise(scroll, last); break;
      case SB_LINEDOWN: set(si.nPos + small); Raise(scroll, last); break;
      case SB_PAGEUP: set(si.nPos - static_cast<int>(si.nPage)); Raise(scroll, last); break;
      case SB_PAGEDOWN: set(si.nPos + static_cast<int>(si.nPage)); Raise(scroll, last); break;
      case SB_THUMBPOSITION:
      case SB_THUMBTRACK: {
        SCROLLINFO t{sizeof t};
        t.fMask = SIF_TRACKPOS;
        ::GetScrollInfo(h, bar, &t);
        set(t.nTrackPos);
        Raise(thumb, last);
        break;
      }
      case SB_TOP: set(si.nMin); Raise(scroll, last); break;
      case SB_BOTTOM: set(si.nMax); Raise(scroll, last); break;
      default: break;
    }
    return 0;
  }
  if (m == WM_NCHITTEST && onNcHitTest)
    onNcHitTest(static_cast<short>(LOWORD(l)), static_cast<short>(HIWORD(l)));
  return ::DefSubclassProc(h, m, w, l);
}

}  // namespace nv
