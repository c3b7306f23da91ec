#pragma once
// The breadcrumb address bar of a pane: the location as a row of clickable
// components with drop-down arrows between them, an optional location icon
// and up to five navigation buttons. It draws into its host window's back
// buffer and tells its owner what the user did through CrumbEvents.
// Operations trap nothing: failures reach the caller.
#include "controls/forms/HostWindow.h"
#include "controls/ux/Colors.h"
#include "mainwindow/crumb/CrumbTypes.h"
#include "mainwindow/tabbar/BarToolTip.h"
#include "platform/Unique.h"
#include <array>
#include <functional>
#include <string>
#include <vector>

namespace nv {

struct CrumbColorSet {
  Color back = 0, text = 0, dim = 0;
};

class CCrumb {
public:
  CCrumb();
  CCrumb(const CCrumb&) = delete;
  CCrumb& operator=(const CCrumb&) = delete;
  ~CCrumb();

  void SetEvents(CrumbEvents* events) { events_ = events; }
  // The main window's remembered deeper folder below a location of a pane
  // (empty when none); consulted when the setting CrumbDown is 1.
  std::function<std::wstring(const std::wstring& location, int pane)> GetTrailPath;
  // Whether a folder has at least one subfolder (the real test is the default).
  std::function<bool(const std::wstring& folder)> FolderHasSubfolders;

  // --- attachment, geometry and font ---
  void AttachCrumbBar(HostWindow* host, int iconSize);
  void SetToolTip(const std::wstring& text) { toolTip_.Text(text); }
  bool MoveToRect(const RECT& rc, bool onlyIfChanged);
  void Move(int left = -1, int top = -1, int width = -1, int height = -1);  // -1 keeps the current value
  int Left() const;
  int Top() const;
  int Height() const;
  int Width() const;
  HWND hWnd() const { return host_ ? host_->hwnd() : nullptr; }
  void SetFont(HFONT font, bool apply);
  void SetFontSize(float size) { fontSize = size; }
  float GetFontSize() const { return fontSize; }
  bool LayoutCrumbBar(bool force);
  void UpdateCrumbBar();

  // --- state ---
  void SetHoverTracking(bool v) { hoverTracking = v; }
  bool GetHoverTracking() const { return hoverTracking; }
  void SetVisible(bool v);
  bool GetVisible() const { return visible; }
  void SetCrumbBackColors(Color back, Color inactiveBack, bool keep);
  void SetCrumbTextColors(Color text, Color inactiveText, bool keep);
  void SetHostEnabled(bool v);
  void SetBorder(int style, Color color, bool redraw);
  int PathStyle() const { return pathStyle; }
  void SetPathStyle(int style, bool resplit);
  void SetMenusBlocked(bool v) { menusBlocked = v; }
  void Refresh(bool resetLocation, bool resetButtons);
  void SetLocationIcon(int icon);
  void SetLocation(const std::wstring& firstPath, const std::wstring& secondPath, bool force);
  const std::wstring& DisplayPath() const { return displayPath; }
  const std::wstring& TrailPath() const { return trailPath; }
  void SetPane(int p) { pane = p; }
  int GetPane() const { return pane; }
  void RedrawCrumbBar();
  // One segment (segmentIndex >= 0) or navigation button (buttonIndex >= 0)
  // painted over the bar; open: pressed or open; update: shown at once.
  void PaintSegment(HDC dc, int segmentIndex, int buttonIndex, bool update, bool open);
  // The same into the bar's picture on its own, shown at once.
  void RepaintElement(int segmentIndex, int buttonIndex, bool open);
  // The hot (hovered) segment or button; only what changed is repainted.
  void SetHotElement(int segmentIndex, int buttonIndex);
  // The enabled button or the visible segment at (x, y) of the host; -1 none.
  void HitElement(int x, int y, int& segment, int& button) const;
  void QueryNavButtons();
  void SetNavButton(int id, const std::wstring& toolTip, bool enabled);

  // --- read by painting, hit testing and tests ---
  std::vector<CrumbSegment> segments;
  int segmentCount = 0;
  std::array<CrumbNavButton, 5> navButtons{};
  int navButtonCount = 0, navLeft = 0, navWidth = 0, hotButton = -1;
  int navPadX = 0, navGlyphHeight = 0, navGlyphWidth = 0, navGlyphTop = 0;
  int hotSegment = -1, menuOwner = -1, dropDownSegment = -1, tipSegment = -1, tipButton = -1, hoverDropSegment = -1;
  int firstVisible = 0, trailStart = -1, scrollX = 0, savedWidth = 0;
  int textHeight = 0, iconLeft = 1, padTop = 3, padBottom = 3, iconSize = 16, iconGap = 4, iconTop = 2;
  int segmentsLeft = 0, textTop = 0, textPad = 0;
  int arrowGlyph = 0, arrowSize = 0, arrowTop = 0, arrowPad = 0, arrowWidth = 0;
  bool visible = true, hoverTracking = false, menusBlocked = false, menuShowing = false, mouseDown = false;
  bool showTrail = false, isVirtualFolder = false;
  int pane = 1;
  float fontSize = 0;
  CrumbColorSet activeColors, inactiveColors;
  Color backColor = 0, textColor = 0, dimColor = 0;
  int borderStyle = -1, borderWidth = 0;
  Color borderColor = 0;
  int pathStyle = 0;
  RECT barRect{};
  HIMAGELIST imageList = nullptr;
  std::wstring displayPath, firstPath, secondPath, trailPath;
  int locationIcon = -3;
  std::wstring locationIconKey;
  int PaintCount = 0;
  int SingleElementPaintCount = 0;  // segments and buttons repainted alone

private:
  bool clearFirst_ = false;  // a lone repaint clears the element's area first
  int pressedSegment_ = -1, pressedButton_ = -1;  // drawn pressed since the last left press
  void ReleasePressedElement();
  void SplitPathSegments();
  void LayoutNavButtons();
  void CalcSegmentMetrics();
  void MeasureSegments();
  void ScaleCrumbMetrics();
  void CalcCrumbColors();
  void Paint(HDC dc);
  HDC CanvasDC();
  int TextWidth(HDC dc, const std::wstring& s);
  void SelectCanvasFont(HDC dc);

  CrumbEvents* events_ = nullptr;
  CrumbEvents noEvents_;
  CrumbEvents& Ev() { return events_ ? *events_ : noEvents_; }
  HostWindow* host_ = nullptr;
  CBalloonToolTip toolTip_;
  UniqueFont font_;
  UniqueDC measureDC_;
  bool bold_ = false;
};

}  // namespace nv
