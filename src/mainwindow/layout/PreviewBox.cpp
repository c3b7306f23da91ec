#include "mainwindow/layout/PreviewBox.h"
#include "controls/ux/CUx.h"
#include "platform/Scoped.h"
#include "platform/WindowClass.h"
#include <algorithm>

namespace nv {

namespace {
constexpr wchar_t kBoxClass[] = L"NvPreviewBox";
constexpr wchar_t kPartClass[] = L"NvPreviewPart";
constexpr wchar_t kBackProp[] = L"NvBack", kForeProp[] = L"NvFore";

COLORREF PropColour(HWND h, const wchar_t* name, int fallback) {
  HANDLE v = ::GetPropW(h, name);
  return v ? static_cast<COLORREF>(reinterpret_cast<UINT_PTR>(v) - 1) : ::GetSysColor(fallback);
}
void SetPropColour(HWND h, const wchar_t* name, COLORREF c) {
  ::SetPropW(h, name, reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(c) + 1));
}

void Fill(HDC dc, const RECT& rc, COLORREF colour) {
  UniqueBrush brush(::CreateSolidBrush(colour));
  ::FillRect(dc, &rc, brush.get());
}

LRESULT CALLBACK PartProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_ERASEBKGND: {
      RECT rc{};
      ::GetClientRect(h, &rc);
      Fill(reinterpret_cast<HDC>(wp), rc, PropColour(h, kBackProp, COLOR_WINDOW));
      return 1;
    }
    case WM_PAINT: {
      PaintDC paint(h);
      wchar_t text[512]{};
      const int n = ::GetWindowTextW(h, text, 512);
      if (n > 0) {
        RECT rc{};
        ::GetClientRect(h, &rc);
        ::SetBkMode(paint.get(), TRANSPARENT);
        ::SetTextColor(paint.get(), PropColour(h, kForeProp, COLOR_WINDOWTEXT));
        ::SelectObject(paint.get(), ::GetStockObject(DEFAULT_GUI_FONT));
        ::DrawTextW(paint.get(), text, n, &rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
      }
      return 0;
    }
    case WM_NCDESTROY:
      ::RemovePropW(h, kBackProp);
      ::RemovePropW(h, kForeProp);
      break;
  }
  return ::DefWindowProcW(h, msg, wp, lp);
}

LRESULT CALLBACK BoxProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_NCCREATE)
    ::SetWindowLongPtrW(h, GWLP_USERDATA,
                        reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lp)->lpCreateParams));
  auto* box = reinterpret_cast<PreviewBox*>(::GetWindowLongPtrW(h, GWLP_USERDATA));
  switch (msg) {
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: {
      PaintDC paint(h);
      if (box) box->PaintFrame(paint.get());
      return 0;
    }
    case WM_NCDESTROY: ::SetWindowLongPtrW(h, GWLP_USERDATA, 0); break;
  }
  return ::DefWindowProcW(h, msg, wp, lp);
}
}  // namespace

PreviewFrameStyle PreviewFrameStyleOf(int style, bool dark) {
  if (dark && style == 1) style = 0;
  switch (style) {
    case 0: return {true, false, 2, PreviewFrameStyle::kBorderColour, !dark};
    case 1: return {true, true, 0, PreviewFrameStyle::kNone, false};
    case 2: return {true, false, 2, PreviewFrameStyle::kBorderColour, false};
    case 3: return {true, false, 1, PreviewFrameStyle::kBorderColour, false};
    case 4: return {true, false, 1, PreviewFrameStyle::kWindowColour, false};
    case 5: return {true, false, 0, PreviewFrameStyle::kNone, false};
    default: return {};
  }
}

COLORREF PreviewBox::BackColourOf(HWND control) { return PropColour(control, kBackProp, COLOR_WINDOW); }
COLORREF PreviewBox::ForeColourOf(HWND control) { return PropColour(control, kForeProp, COLOR_WINDOWTEXT); }

PreviewBox::PreviewBox(HWND window, PreviewBoxServices services) : window_(window), services_(std::move(services)) {
  HINSTANCE inst = ::GetModuleHandleW(nullptr);
  // The box keeps its own DC, so the clip region selected into it stays.
  static WindowClass boxClass(inst, kBoxClass, &BoxProc, CS_OWNDC, nullptr, nullptr);
  static WindowClass partClass(inst, kPartClass, &PartProc, 0, nullptr, nullptr);
  box_ = ::CreateWindowExW(0, kBoxClass, L"", WS_CHILD | WS_CLIPCHILDREN, 0, 0, 100, 100, window, nullptr, inst, this);
  for (int i = 0; i < kPreviewControlCount; ++i) {
    // The image view is the one shown by default; the preview shows the others as it needs them.
    const DWORD visible = i == kPreviewImage ? WS_VISIBLE : 0;
    controls_[static_cast<size_t>(i)] =
        ::CreateWindowExW(0, kPartClass, L"", WS_CHILD | visible, 0, 0, 10, 10, box_, nullptr, inst, nullptr);
    ::ShowWindow(controls_[static_cast<size_t>(i)], visible ? SW_SHOWNA : SW_HIDE);
  }
}

void PreviewBox::ShowPreviewBox(bool show) {
  if (services_.previewKind && services_.previewKind() == 7 && services_.clearPreview) services_.clearPreview();
  const bool visible = (::GetWindowLongW(box_, GWL_STYLE) & WS_VISIBLE) != 0;
  if (visible == show && moves_ > 0) return;
  HWND container = show ? box_ : page_;
  if (container) {
    const COLORREF back = show ? boxBack : pageBack, fore = show ? boxFore : pageFore;
    for (int i = 0; i < kPreviewControlCount; ++i) {
      HWND c = controls_[static_cast<size_t>(i)];
      ::SetParent(c, container);
      if (i == kPreviewImage || i == kPreviewMessage) SetPropColour(c, kBackProp, back);
      if (i == kPreviewMessage) SetPropColour(c, kForeProp, fore);
    }
    ++moves_;
  }
  ::ShowWindow(box_, show ? SW_SHOWNA : SW_HIDE);
}

void PreviewBox::FramePreviewBox() {
  frameWidth_ = 0;
  if (clip_) {
    ::SelectClipRgn(::GetDC(box_), nullptr);  // the box's own DC: nothing to release
    clip_.reset();
  }
  const bool dark = services_.dark && services_.dark();
  const int s = services_.borderStyle ? services_.borderStyle() : 5;
  const PreviewFrameStyle f = PreviewFrameStyleOf(s, dark);
  if (f.known) {
    style_ = f;
    LONG_PTR st = ::GetWindowLongPtrW(box_, GWL_STYLE);
    const LONG_PTR want = f.ownBorder ? (st | WS_BORDER) : (st & ~static_cast<LONG_PTR>(WS_BORDER));
    if (want != st) {
      ::SetWindowLongPtrW(box_, GWL_STYLE, want);
      ::SetWindowPos(box_, nullptr, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    }
    frameWidth_ = f.width;
  } else {
    style_.width = 0;
  }
  frameColour_ = style_.colour == PreviewFrameStyle::kWindowColour ? ::GetSysColor(COLOR_WINDOW)
                 : services_.borderColour ? services_.borderColour()
                                          : ::GetSysColor(COLOR_BTNSHADOW);
  RECT r{};
  ::GetClientRect(box_, &r);
  const int w = frameWidth_;
  if (w > 0) {
    clip_.reset(::CreateRectRgn(r.left + w, r.top + w, r.right - w, r.bottom - w));
    ::SelectClipRgn(::GetDC(box_), clip_.get());
    content_ = r;
    ::InflateRect(&content_, -w, -w);
  } else {
    content_ = r;
  }
  content_.right = std::max(content_.left, content_.right);
  content_.bottom = std::max(content_.top, content_.bottom);
  ::InvalidateRect(box_, nullptr, FALSE);
  ::UpdateWindow(box_);
  if (!services_.previewPaneShown || services_.previewPaneShown())
    ::MoveWindow(controls_[kPreviewImage], content_.left, content_.top, content_.right - content_.left,
                 content_.bottom - content_.top, TRUE);
}

void PreviewBox::PaintFrame(HDC dc) {
  RECT r{};
  ::GetClientRect(box_, &r);
  // The frame lies outside the clip region: lift it while the frame is drawn.
  ::SelectClipRgn(dc, nullptr);
  Fill(dc, r, boxBack);
  const int w = frameWidth_;
  if (w > 0) {
    CUx ux;
    ux.CheckThemed();
    const bool themed = style_.themedFrame && (services_.themed ? services_.themed() : ux.Themed());
    if (!(themed && ux.DrawEditFrame(dc, r))) {
      UniqueBrush brush(::CreateSolidBrush(frameColour_));
      RECT edge = r;
      for (int i = 0; i < w; ++i) {
        ::FrameRect(dc, &edge, brush.get());
        ::InflateRect(&edge, -1, -1);
      }
    }
  }
  if (clip_) ::SelectClipRgn(dc, clip_.get());
}

}  // namespace nv
