#pragma once
// A small owner-drawn tab strip that switches between page windows. It owns
// no window: it paints a row of tabs across the top of a host window (its
// back buffer is the strip's persistent image), lays one page window per tab
// over the host below the tab row and shows only the current tab's page.
// The mouse is taken over the tab row only (a windowless overlay rectangle
// of the host); what the user does goes to the owner through StripEvents.
//
// Pages are siblings of the host (children of the host's parent, above the
// host in the z-order); positions are pixels of that parent. Indices are
// 0-based.
#include "controls/forms/HostWindow.h"
#include "controls/ux/Colors.h"
#include "mainwindow/tabstrip/StripEvents.h"
#include "platform/Unique.h"
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace nv {

struct StripTab {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;  // host pixels, right and bottom exclusive
  int TextLeft = 0;          // x of the caption while the tab is current
  bool Marked = false;       // caption in the marked-text colour (with MarkedColoring)
  bool KeepBaseLine = false; // styles 2 and 3: the bottom line stays under the current tab
  std::wstring Caption;
  HWND Page = nullptr;       // shown while this tab is current
};

class CTab2008 {
public:
  CTab2008();
  ~CTab2008();
  CTab2008(const CTab2008&) = delete;
  CTab2008& operator=(const CTab2008&) = delete;

  void SetEvents(StripEvents* events) { events_ = events; }

  // --- model ---
  void AttachStrip(HostWindow* host, bool markedColoring, bool borderless, bool joinTop);
  // Appends a tab; an empty caption takes the page's own window text, else "Tab <index>".
  void AddTab(HWND page, bool noTabStop, bool keepBaseLine, const std::wstring& caption);
  void SelectAdjacentTab(bool previous);
  // index < 0 wraps to the last tab, index > LastTab to tab 0.
  void CurrentTab(bool notify, int index);
  int CurrentTab() const { return CurTab; }
  int StripTabCount() const { return LastTab + 1; }
  void RefreshStrip(bool relayout);
  void SetStripTabCaption(int index, const std::wstring& caption);
  std::wstring GetStripTabCaption(int index) const;
  void SetStripTabMarked(int index, bool marked);
  HWND Page(int index) const;

  // --- colours and look ---
  void SetStripColors(Color currentBack, Color otherBack);
  void SetStripTextColors(Color currentText, Color otherText, bool redraw);
  void StripStyle(bool redraw, bool force, int style);
  int StripStyle() const { return Style; }
  void SetStripAccent(bool on, Color colour) { AccentOn = on; AccentColor = colour; }
  void SetFocusPageOnPaint(bool value) { FocusPageOnPaint = value; }
  void SetStripEdgeExtend(bool left, bool right) { ExtendLeft = left; ExtendRight = right; }
  // size <= 0: the interface font size; an empty name keeps the face.
  void SetStripFont(bool redraw, float size, const std::wstring& name);

  // --- placement (pixels of the host's parent) ---
  int StripTop() const;
  // False, and nothing moves, when the host already has this place and force is off.
  bool MoveStripToRect(int left, int top, int width, int height, bool& sizeChanged, bool force);
  // Missing values keep the host's; width and height are at least 48.
  void MoveStrip(std::optional<int> left, std::optional<int> top, std::optional<int> width,
                 std::optional<int> height);
  void StripVisible(bool value);
  bool StripVisible() const { return Visible; }

  // --- input (host pixels; buttons 1 left, 2 right, 4 middle; shift 1, ctrl 2, alt 4) ---
  void OnOverlayMouseDown(int button, unsigned shift, int x, int y);
  void OnOverlayMouseUp(int button, unsigned shift, int x, int y);
  int StripTabFromPoint(int x) const;
  const RECT& OverlayRect() const { return overlay_; }

  const std::vector<StripTab>& TabList() const { return Tabs; }
  HWND HostHwnd() const { return host_ ? host_->hwnd() : nullptr; }

  // --- state (read by painting and by tests) ---
  int CurTab = 0;
  int TabBottom = 0, ActiveGrow = 0, FirstTabLeft = 0, TabTop = 0, TabGap = 0, TextPad = 0, TextTopPad = 0,
      PageMargin = 0;
  bool Visible = false, MarkedColoring = false, Borderless = false, JoinTop = false;
  int Style = -1;
  bool AccentOn = false;
  Color AccentColor = 0;
  Color CurTextColor = 0, CurBackColor = 0, OtherBackColor = 0, OtherTextColor = 0;
  Color LineColor = 0, BackTopColor = 0, BackBottomColor = 0, CurCapEndColor = 0, CurCapStartColor = 0,
        FrameColor = 0, TabToneColor = 0;
  bool ExtendLeft = false, ExtendRight = false;
  bool RaisedLook = true;
  bool FocusPageOnPaint = false;
  int HostUnitsPerPixel = 1;
  RECT BodyRect{}, PageRect{};
  std::vector<StripTab> Tabs;
  int LastTab = -1;
  bool PageFrameValid = false;
  double MetricsScale = 0;
  int PaintCount = 0;  // full paints, for tests

private:
  void InitStripMetrics();
  void CalcBodyRect();
  void CalcPageRect();
  void CalcStripTabRect(HDC dc, int index);
  bool SelectStripTabAt(int x, int y);
  void LayoutStrip();
  RECT HostPlace() const;  // left, top, right, bottom in the parent
  HDC MeasureDC();
  void SelectBold(HDC dc, bool bold);
  void EnsureFonts();
  StripEvents& Ev() { return events_ ? *events_ : noEvents_; }

  // painting
  void PaintStrip(bool repaintFrame, bool alwaysFrame);
  void DrawStrip(HDC dc, bool repaintFrame, bool alwaysFrame);
  void PaintStripBack(HDC dc);
  void PaintPageFrame(HDC dc);
  void PaintStripTabBody(HDC dc, int index);
  void PaintStripTabCaption(HDC dc, int index);
  void SettlePages();

  StripEvents* events_ = nullptr;
  StripEvents noEvents_;
  HostWindow* host_ = nullptr;
  RECT overlay_{};
  bool overlayDown_ = false;  // a press began over the tab row
  bool lastAlwaysFrame_ = false;  // the last PaintStrip's alwaysFrame
  UniqueFont font_, boldFont_;
  UniqueDC measureDC_;
};

// A 90-degree arc for each bit of mask (1 top left, 2 top right, 4 bottom
// left, 8 bottom right) of the circle inscribed in the square (x, y, 2r, 2r),
// anti-aliased. Nothing without GDI+. cap: the GDI+ line cap of both ends (0 none).
void DrawCornerArc(HDC dc, int x, int y, int mask, int radius, Color colour, int opacity, float penWidth, int cap);

}  // namespace nv
