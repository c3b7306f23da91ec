// The insertion mark of a list whose items can be dragged to new places: a
// picture control over the host, moved to the row boundary a dragged item
// would be dropped at.
#include "controls/listex/CListEx.h"
#include "app/ErrorReport.h"
#include "controls/listex/ListExDraw.h"
#include "platform/Scoped.h"
#include <algorithm>
#include <iterator>

namespace nv {
namespace {

constexpr int kMarkHeight = 9;  // centred on the boundary: 4 pixels above, 4 below

// Our own mark, w pixels wide: a two-pixel line between two arrowheads that
// point at it; the window region leaves the rows around it visible.
HRGN OwnMarkRegion(int w) {
  const int mid = kMarkHeight / 2;
  const POINT shape[] = {
      {0, 0}, {mid + 1, mid}, {w - mid - 1, mid}, {w, 0}, {w, kMarkHeight}, {w - mid - 1, mid + 2},
      {mid + 1, mid + 2}, {0, kMarkHeight},
  };
  return ::CreatePolygonRgn(shape, static_cast<int>(std::size(shape)), WINDING);
}

}  // namespace

void CListEx::CreateDragFeedback(HBITMAP marker) {
  dragMarker_ = marker;
  dragFeedback_.reset(::CreateWindowExW(0, L"STATIC", L"ImgIP", WS_CHILD | WS_CLIPSIBLINGS | SS_BITMAP, 0, 0, 0, 0,
                                        host_, nullptr, ::GetModuleHandleW(nullptr), nullptr));
  if (!dragFeedback_) {
    SetError(static_cast<long>(::GetLastError()), L"The insertion mark cannot be created", L"CListEx");
    ReportError(L"InitControl@", 11, L", DragFeedback=create failed");
    return;
  }
  // The host paints from its buffer; the mark must not be painted over.
  ::SetWindowLongW(host_, GWL_STYLE, ::GetWindowLongW(host_, GWL_STYLE) | WS_CLIPCHILDREN);
  if (marker) ::SendMessageW(dragFeedback_.get(), STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(marker));
}

void CListEx::HideDragFeedback() {
  if (dragFeedback_ && ::IsWindowVisible(dragFeedback_.get())) ::ShowWindow(dragFeedback_.get(), SW_HIDE);
}

void CListEx::UpdateDragFeedback(int shift) {
  if (!dragFeedback_) return;
  const long t = dragTarget_ == -1 ? -1 : PosToIndex(dragTarget_);
  const bool show = dragTarget_ != -1 && (shift == 2 || (t != listIndex_ && t != listIndex_ + 1));
  if (!show) {
    HideDragFeedback();
    return;
  }
  HWND mark = dragFeedback_.get();
  const int top = clientTop_ + 1 + headerHeight_ + topPadding_ + itemHeight_ * (dragTarget_ - firstVisibleRow_) -
                  kMarkHeight / 2;
  if (!dragMarker_) {
    // Drawn to the rows' width, again when the host was resized.
    const int w = std::max(2 * kMarkHeight, static_cast<int>(clientRight_ - clientLeft_ - lineNumberWidth_));
    BITMAP bm{};
    if (!dragMarkerOwn_ || !::GetObjectW(dragMarkerOwn_.get(), sizeof bm, &bm) || bm.bmWidth != w) {
      WindowDC screen(host_);
      UniqueDC mem(::CreateCompatibleDC(screen));
      UniqueBitmap bmp(::CreateCompatibleBitmap(screen, w, kMarkHeight));
      {
        SelectGuard sel(mem.get(), bmp.get());
        RECT all{0, 0, w, kMarkHeight};
        UniqueBrush brush(::CreateSolidBrush(ToRgb(SelectionBackColor(true, fixedColors_))));
        ::FillRect(mem.get(), &all, brush.get());
      }
      ::SendMessageW(mark, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bmp.get()));
      dragMarkerOwn_ = std::move(bmp);
      ::SetWindowRgn(mark, OwnMarkRegion(w), FALSE);  // the window owns the region
      ::SetWindowPos(mark, nullptr, 0, 0, w, kMarkHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
  }
  ::SetWindowPos(mark, HWND_TOP, clientLeft_ + lineNumberWidth_, top, 0, 0,
                 SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

}  // namespace nv
