// Row metrics, scroll bars and moving the view.
#include "panes/tree/CTarnTree.h"
#include "settings/keys/SettingVars.h"
#include "util/shell/MessagePump.h"
#include <algorithm>
#include <cmath>

namespace nv {

namespace {
double Scale() {
  HDC screen = ::GetDC(nullptr);
  const int dpi = screen ? ::GetDeviceCaps(screen, LOGPIXELSY) : 96;
  if (screen) ::ReleaseDC(nullptr, screen);
  return dpi > 0 ? dpi / 96.0 : 1.0;
}
int32_t Round(double v) { return static_cast<int32_t>(std::nearbyint(v)); }
}  // namespace

void CTarnTree::ApplyIconSize(bool redraw) {
  IconWidth = IconHeight = ::GetSystemMetrics(SM_CXSMICON) > 0 ? ::GetSystemMetrics(SM_CXSMICON) : 16;
  if (settings::TouchScreenMode == 1) IconWidth = IconHeight = ::GetSystemMetrics(SM_CXICON);
  CalcMetrics();
  if (redraw) {
    ScrollSelectionIntoView(false, 0);
    Redraw(kRedrawNow);
  }
}

void CTarnTree::ApplyIndentStyle(bool narrow) {
  const double s = Scale();
  if (narrow) {
    IconGap = 1;
    Indent = Round(10.0 * s + settings::AirPixels);
    IndentExtra = 11;
    GlyphCenterX = 2;
  } else {
    IconGap = Round(2.0 * s);
    // The indent setting counts only within -3..20, as NodeIndent keeps it.
    Indent = Round(16.0 + std::clamp<int32_t>(settings::TreeNodeIndent, -3, 20) + 3.0 * s + settings::AirPixels);
    IndentExtra = 0;
    GlyphCenterX = ::GetSystemMetrics(SM_CXSMICON) / 2;
  }
  GlyphArm = Indent - GlyphCenterX - 1;
}

void CTarnTree::CalcMetrics() {
  int32_t h = 16;
  if (HDC dc = Host.hwnd() ? Host.bufferDC() : nullptr) {
    if (Font) ::SelectObject(dc, Font);
    TEXTMETRICW tm{};
    if (::GetTextMetricsW(dc, &tm)) h = tm.tmHeight;
  }
  const int32_t largeFrom = settings::LargePlusMinus > 0 ? settings::LargePlusMinus : 24;
  LargeGlyphs = h >= largeFrom || settings::TouchScreenMode == 1;
  ContentHeight = std::max(IconHeight, h);
  TextPadRight = 6;
  RowHeight = std::max(1, ContentHeight + RowSpacing + ExtraRowHeight);
  TextTop = (RowHeight - h) / 2;
  IconTop = (RowHeight - IconHeight) / 2;
  GlyphCenterY = RowHeight / 2;
  VisibleRows = VisibleRowCount();
  for (auto& n : Nodes)
    if (n.Self != -1) n.CaptionWidth = MeasureCaption(n.Caption);
}

int32_t CTarnTree::VisibleRowCount() const {
  if (RowHeight <= 0) return 0;
  return std::max(0, (ClientBottom - TopMargin) / RowHeight);
}

void CTarnTree::SetHScrollShown(bool wanted) {
  const bool shown = wanted && settings::TreeNoHoriScroll == 0;
  if (shown != HScrollVisible) {
    HScrollVisible = shown;
    if (HostAttached) Bars.SetHVisible(shown);
    ReadClientRect();
  }
}

void CTarnTree::SetVScrollShown(bool shown) {
  if (shown != VScrollVisible) {
    VScrollVisible = shown;
    if (HostAttached) Bars.SetVVisible(shown);
    ReadClientRect();
  }
}

void CTarnTree::UpdateScrollBars(int32_t flags) {
  if (flags & 1) return;
  // The window's own bars take their room from the client area, so the
  // client rectangle is read again after each change.
  SetHScrollShown(ContentWidth > ClientWidth);
  VisibleRows = VisibleRowCount();
  int32_t excess = RowCount() - VisibleRows;
  SetVScrollShown(excess > 0);
  if (!HScrollVisible) SetHScrollShown(ContentWidth > ClientWidth);
  VisibleRows = VisibleRowCount();
  excess = RowCount() - VisibleRows;
  ScrollUnit = excess > 32767 ? excess / 32767.0 : 1.0;
  if (!HostAttached) return;
  if (HScrollVisible) {
    Bars.SetHMax(std::max(0, ContentWidth - 1));
    Bars.SetHLargeChange(std::max(1, ClientWidth));
  } else {
    HScrollPos = 0;
  }
  if (VScrollVisible) {
    const int32_t page = std::max(1, VisibleRows);
    // The system bar's range includes the page: max = last top row + page - 1.
    Bars.SetVMax(std::min<int32_t>(excess, 32767) + page - 1);
    Bars.SetVLargeChange(page);
    Bars.SetVSmallChange(1);
    const int32_t value = Round(TopIndex / ScrollUnit);
    if (Bars.VValue() != value) Bars.SetVValue(value);
    if (TopIndex > std::max(0, excess)) TopIndex = std::max(0, excess);
  } else {
    TopIndex = 0;
  }
}

void CTarnTree::SetTopRow(int32_t row) {
  if (!VScrollVisible) return;
  const int32_t excess = std::max(0, RowCount() - VisibleRows);
  int32_t value = Round(row / ScrollUnit);
  value = ClampLong(0, value, std::min<int32_t>(excess, 32767));
  OnVScroll(value);
}

void CTarnTree::OnVScroll(int value) {
  const int32_t excess = std::max(0, RowCount() - VisibleRows);
  const int32_t top = ClampLong(0, Round(value * ScrollUnit), excess);
  if (HostAttached && Bars.VValue() != value) Bars.SetVValue(value);
  if (top == TopIndex) return;
  TopIndex = top;
  GliderNode = -1;
  UpdateHoverFromCursor();  // the row under a resting pointer changed
  Refresh(true);
}

void CTarnTree::OnHScroll(int value) {
  if (value == HScrollPos) return;
  HScrollPos = std::max(0, value);
  Refresh(true);
}

void CTarnTree::ScrollNodeIntoView(int32_t node, bool centre, int32_t offset, int32_t, bool noMargin) {
  if (NoAutoScroll || !IsValidNodeIndex(node)) return;
  const int32_t margin = noMargin ? 0 : std::max(0, std::min(settings::KeyScrollMargins, VisibleRows / 2 - 1));
  if (!VScrollVisible || VisibleRows <= 0) return;
  const int32_t r = NodeRow[node];
  if (centre) {
    SetTopRow(r - offset);
  } else if (r - margin < TopIndex) {
    SetTopRow(std::max(0, r - margin));
  } else if (r >= VisibleRows + TopIndex - margin) {
    SetTopRow(margin + 1 + r - VisibleRows);
  }
}

void CTarnTree::ScrollSelectionIntoView(bool centre, int32_t offset) {
  ScrollNodeIntoView(SelNode, centre, offset, 0, false);
}

}  // namespace nv
