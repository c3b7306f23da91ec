#pragma once
// The owner-drawn tab bar of one file pane. It keeps the pane's tabs (one
// per open location), which one is active, the order of last use and a copy
// of the last closed tab; it paints itself into its host window's back
// buffer and reports what the user did through TabLiteEvents. What an event
// means (going to a location, a tab command) is the main window's business.
//
// Indices are 0-based, -1 = none; operations whose comment says "-1 = active"
// take -1 for the active tab. Operations that are not "checked" throw
// std::out_of_range for an index outside the list.
#include "controls/forms/HostWindow.h"
#include "controls/ux/Colors.h"
#include "mainwindow/tabbar/BarToolTip.h"
#include "mainwindow/tabbar/TabEntry.h"
#include "mainwindow/tabbar/TabLiteEvents.h"
#include "platform/ComPtr.h"
#include "platform/Unique.h"
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace nv {

inline constexpr std::int32_t kNoShiftTarget = INT32_MIN;
inline constexpr int kMaxMRUOrderTabs = 58;

class CTabLite {
public:
  CTabLite();
  ~CTabLite();
  CTabLite(const CTabLite&) = delete;
  CTabLite& operator=(const CTabLite&) = delete;

  void SetEvents(TabLiteEvents* events) { events_ = events; }

  // --- attachment and model ---
  // host: the window that takes the mouse and whose back buffer the bar
  // paints into; dropMarker may be null; colorSpec: "RRGGBB" or empty.
  void AttachTabBar(HostWindow* host, int iconSize, HWND dropMarker, const std::wstring& colorSpec);
  void ResetTabBar();
  bool CanReopenClosedTab() const { return ClosedTabIndex != -1; }
  void ReopenClosedTab(bool activate);
  int InsertTab(const std::wstring& location, std::int32_t id, bool activate, bool redraw, int cloneFrom,
                int position, bool keepState, int iconIndex);
  // A copy of a tab of another bar (location, name, colours, filter, data
  // items, icon spec) under a new ID at position (-1 = at the end); returns
  // its index. The copy does not take over the other bar's icon handle.
  int InsertTabCopy(const TabEntry& from, int position, bool activate, bool redraw);
  int ShiftTab(int index, bool left, bool wrap, bool follows, std::int32_t target = kNoShiftTarget);
  void RemoveAllTabs();
  void SetMRUOrder(const std::wstring& order);
  std::wstring GetMRUOrder() const;
  void SelectNextTab(bool backward, bool wrap, bool silent, bool byLastUse);
  void ActivateTab(int index, bool flagA = true, bool report = true, bool recordUse = true, bool wrap = true,
                   bool flagB = false, bool skipBeforeEvent = false);
  int ActiveTabIndex() const { return ActiveTab; }
  int ContextOrActiveTab() const { return ContextTab != -1 ? ContextTab : ActiveTab; }
  void ActivatePreviousTab();
  int FindTab(const std::wstring& text) const;
  int GetTabDisplayPos(std::int32_t id) const;
  std::int32_t GetTabID(int index) const;  // -1 = active
  std::int32_t GetPreviousTabID() const { return PreviousTabID; }
  void SetPendingTabID(std::int32_t id) { PendingTabID = id; }
  std::int32_t TakePendingTabID();
  int NormalizeTabIndex(int index, bool wrap, bool& outOfRange) const;
  void UpdateTabMRU(bool add, std::int32_t id);
  std::int32_t NewTabID() const;
  int TabFromX(int x, bool extend, int margin, int halfWidth) const;
  int TabCount() const { return LastTabIndex + 1; }
  // mode 0: the tab at index, 1: every other tab, 2: every tab right of it.
  // Keeps a copy of a closed tab to reopen; activate: choose a successor
  // when the active tab went (setting ActivateTabOnClosingCurrent).
  void RemoveTab(int index, std::int32_t mode = 0, bool activate = true);
  // Moves a tab; returns its final index. followsActive: the active tab
  // follows the moved one; findActiveByID: the active index is found again by ID.
  int MoveTab(int from, int to, bool wrap, bool followsActive, bool redraw, bool findActiveByID);

  // --- per-tab properties ---
  void SetTabColorHex(int index, bool background, const std::wstring& hex);
  std::wstring GetTabColorHex(int index, bool background) const;
  void SetTabCaptionTemplate(int index, const std::wstring& text);
  std::wstring GetTabCaptionTemplate(int index) const;  // checked
  void SetTabLocation(int index, const std::wstring& location);  // -1 = active
  std::wstring GetTabLocation(int index) const;                  // -1 = active, checked
  void StoreTabLocation(int index, const std::wstring& location);
  void SetTabValue(int number, int index, const std::wstring& text);  // -1 = active, checked
  std::wstring GetTabValue(int number, int index) const;              // -1 = active, checked
  void SetTabValues(int index, const std::wstring& separator, int first, int last, const std::wstring& text);
  std::wstring GetTabValues(int index, const std::wstring& separator, int first, int last) const;
  void SetTabSettings(int index, const TabSettingsBlock& block);
  TabSettingsBlock GetTabSettings(int index) const;
  void SetTabFilter(int index, const std::wstring& filterSpec, bool redraw);
  std::wstring GetTabFilter(int index) const;
  void SetTabCaptionParts(int index, const std::wstring& captionLocation, const std::wstring& suffix, bool redraw);
  bool HasCaptionSeparator(int index) const;
  void SetTabIconOnly(int index, bool redraw, bool value);
  bool IsTabIconOnly(int index) const;
  void SetTabDottedUnderline(int index, bool redraw, bool value);
  void SetTabUnderline(int index, bool redraw, bool value);
  void SetTabFilterBadge(int index, bool value, bool redraw);
  bool GetTabFilterBadge(int index) const;
  void SetTabIcon(int index, bool redraw, bool ownIcon, const std::wstring& spec);
  std::wstring GetTabIconSpec(int index) const;
  void SetTabIconIndex(int index, bool redraw, std::int32_t iconIndex);
  std::int32_t GetTabIconIndex(int index) const;
  void DrawTabIcon(HWND picture, int index);  // -1 = active

  // --- bar properties ---
  void SetPane(int pane) { Pane = pane; }
  int GetPane() const { return Pane; }
  int GetTabStyle() const { return TabStyle; }
  void SetTabWidthMax(int value);
  int GetTabWidthMax() const;
  void SetTabWidthMin(int value);
  int GetTabWidthMin() const;
  void SetNewTabButtonVisible(bool v) { NewTabButtonVisible = v; NewTabButtonPressed = false; }
  bool GetNewTabButtonVisible() const { return NewTabButtonVisible; }
  void SetTabListButtonVisible(bool v) { TabListButtonVisible = v; TabListButtonPressed = false; }
  bool GetTabListButtonVisible() const { return TabListButtonVisible; }
  void SetHotTrackingEnabled(bool v) { HotTrackingEnabled = v; }
  bool GetHotTrackingEnabled() const { return HotTrackingEnabled; }
  void SetDragHoverEnabled(bool value);
  // Data dragged from elsewhere is taken (an OLE drop target on the host).
  void SetAcceptDrops(bool value);
  void SetBarShown(bool value);
  bool GetBarShown() const { return BarShown; }
  void SetFitToCaptions(bool v) { FitToCaptions = v; }
  bool GetFitToCaptions() const { return FitToCaptions; }
  void SetCaptionFormat(const std::wstring& v) { CaptionFormat = v; }
  const std::wstring& GetCaptionFormat() const { return CaptionFormat; }
  void SetCaptionMode(int v) { CaptionMode = v; }
  int GetCaptionMode() const { return CaptionMode; }
  void SetAccentLine(bool on, Color colour) { AccentLineOn = on; AccentColor = colour; }
  void SetTabFillColors(Color colour1, Color colour2);
  void SetTabTextColors(Color colour1, Color colour2, bool redraw);
  HIMAGELIST GetImageList() const { return ImageList; }
  HWND hWnd() const { return host_ ? host_->hwnd() : nullptr; }
  void ClearHotTab(bool repaint);
  void SetHotTab(int index, bool hot);
  void ShowBarTooltip(const std::wstring& text);
  void FillBarBackground(HDC dc, const RECT& rc);

  // --- host geometry (pixels of the host's parent) ---
  int BarLeft() const;
  int BarTop() const;
  int BarWidth() const;
  int BarHeight() const;
  // Missing values (-1) keep the host's current ones.
  void MoveHost(int left = -1, int top = -1, int width = -1, int height = -1);
  bool SetHostRect(const RECT& rc, bool force);
  std::wstring GetTabPathAtX(int x, int y, bool mapSpecialFolders, int& index, int& number) const;

  // --- captions ---
  std::wstring GetTabTooltip(int index, bool asLocation, bool extended, bool showResolved, bool shortFilter,
                             int maxLength, bool resolvedBeside) const;
  std::wstring BuildTabCaption(int index) const;
  std::wstring GetTabLocationName(int index) const;

  // --- mouse (host pixels; buttons 1 left, 2 right, 4 middle; shift 1, ctrl 2, alt 4) ---
  void OnHostMouseDown(int button, unsigned shift, int x, int y);
  void OnHostMouseMove(int button, unsigned shift, int x, int y);
  void OnHostMouseUp(int button, unsigned shift, int x, int y);
  void OnHostDblClick();
  bool IsMouseOverTabBar(int x, int y) const;
  bool IsOverCloseButton(int tab, int x, int y) const;
  bool IsOverTabIcon(int tab, int x) const;
  bool IsDragging() const { return Dragging; }
  // Tab dragging: whether a left press on a tab becomes a drag (more than
  // 8 pixels sideways, or out of the bar vertically); the insertion index
  // for x (the dragged tab goes before it; -1 none), which also places the
  // marker; ending a drag without a move; the marker hidden.
  bool IsDragThresholdPassed(int button, unsigned shift, int x, int y);
  void GetTabDropPos(int x, bool excludeSelf, int& pos);
  void CancelDrag();
  void HideDropMarker();
  bool IsDropMarkerShown() const;
  // A screen point over this bar: the insertion index it names, marker shown.
  void DropPosFromScreen(POINT screen, int& pos);
  void ClearDragOverTab();
  // Data dragged over the bar from elsewhere (state 0 enter, 1 leave, 2 over).
  // effect: in, the effects the source allows; out, the proposed one.
  void OnHostOLEDragOver(void* data, std::int32_t& effect, int button, unsigned shift, int x, int y, int state);
  void OnHostOLEDragDrop(void* data, std::int32_t& effect, int button, unsigned shift, int x, int y);
  // Seams for tests (the real checks are the default): the left button
  // state, the foreground check and whether the cursor is over the host.
  std::function<bool()> IsLButtonDown;
  std::function<bool()> IsAppForeground;
  std::function<bool()> IsCursorOverHost;

  // --- metrics, layout, colours, painting ---
  void CalcTabBarColors(int style);
  void ApplyTabBarMetrics(int style);
  bool LayoutTabBar(bool force);
  void CalcTabBarHeight();
  void CalcTabPositions(bool force);
  // The bar keeps its own copy of the font; redraw: repaint when the row height changed.
  void ApplyBarFont(HFONT font, bool redraw = false);
  void PaintTabBar(bool forceLayout, bool force);
  // One tab repainted and shown on its own; closeState 0 normal, 1 hot,
  // 2 pressed; neighbourMode 1 hovered, -1 not hovered.
  void PaintTabAlone(int index, int closeState, int neighbourMode);
  void RefreshTabBar(bool forceLayout);

  const std::vector<TabEntry>& TabList() const { return Tabs; }
  const TabEntry& Tab(int index) const { return At(index); }

  // --- state (read by painting and by tests) ---
  int DragHoverMargin = 0;
  int TabWidthSmall = 0, TabWidthMedium = 0, TabWidthLarge = 0;
  int BarHeightBase = 0;
  int BarButtonWidth = 0;
  int TwipsPerPixelX = 15, TwipsPerPixelY = 15;
  bool HasDropMarker = false;
  bool ButtonDown = false, DoubleClicked = false, ClickConsumed = false, Dragging = false, DragArmed = false;
  bool OverCloseButton = false, OverTabIcon = false;
  int MouseDownX = 0, MouseDownY = 0;
  int DropPos = -1;
  int DropMarkerX = -1;  // where the marker points (host pixels), -1 hidden
  bool DragMovedTab = false;  // the last tab drag changed the order
  int ActiveTab = 0;
  std::int32_t PreviousTabID = -1;
  int ContextTab = -1, DragOverTab = -1, HotTab = -1, PressedTab = -1, LastClickTab = -1;
  int TabsLeftMargin = 0, TabRowHeight = 0, ActiveTabGrow = 0, ActiveTabRaise = 0, TabBottomExtra = 0,
      ActiveTabRaiseExtra = 0, ActiveTabShift = 0, TabsTopMargin = 0, NeighbourOverlap = 0, CaptionPadLeft = 0,
      CaptionPadRight = 0, CaptionTop = 0, IconGap = 0, IconLeftMargin = 0, IconTop = 0, ClassicBaseInset = 0,
      ClassicTabInset = 0, CloseButtonSize = 0;
  int ActiveTabLeftAdjust = 0, ActiveTabRightAdjust = 0;
  int TabCornerRadius = 0;
  int TabWidthMax = 0, TabWidthMin = 0;
  bool FitToCaptions = false;
  bool MatchCrumbColors = false;
  bool DragHoverEnabled = false;
  int CaptionMode = 0;
  std::wstring CaptionFormat;
  int TabStyle = 1;
  bool AccentLineOn = false;
  Color AccentColor = 0;
  int HighlightedTab = -1;
  bool HotTrackingEnabled = false;
  int ThemeTabPart = 1;
  // Draws the visual style's tab background (class "Tab") of rc clipped to
  // clip; false when there is no theme. The uxtheme call is the default;
  // tests give a stand-in.
  std::function<bool(HDC dc, const RECT& rc, const RECT& clip, int part, int state)> ThemedTabBackground;
  bool BarShown = true;
  int IconSize = 16;
  Color ActiveTabColor = 0, InactiveTabColor = 0, ActiveTextColor = 0, InactiveTextColor = 0, BarBackColor = 0,
        TabTintColor = 0, GlyphColor = 0, LineColor = 0;
  std::wstring BarColorSpec;
  int Pane = 1;  // 1 or 2
  RECT BarRect{};
  HIMAGELIST ImageList = nullptr;
  int UnderlineOffset = 0;
  int LastTabIndex = -1;
  TabEntry NewTabButton;
  bool NewTabButtonHot = false, NewTabButtonPressed = false, NewTabButtonVisible = false;
  int NewTabGlyphX = 0, NewTabGlyphY = 0;
  TabEntry TabListButton;
  bool TabListButtonHot = false, TabListButtonPressed = false, TabListButtonVisible = false;
  bool ButtonsAtStart = false;
  int TabListGlyphX = 0, TabListGlyphY = 0;
  TabEntry ClosedTab;
  int ClosedTabIndex = -1;
  bool ClosedTabWasActive = false;
  std::vector<std::int32_t> TabMRU;  // most recent last
  int MRUCursor = 0;
  std::int32_t PendingTabID = 0;
  int LayoutWidth = 0, LayoutLastTab = 0;
  bool Activating = false;
  int PaintCount = 0;  // full paints done, for tests
  int SingleTabPaintCount = 0;  // tabs repainted alone, for tests

private:
  TabEntry& At(int index);
  const TabEntry& At(int index) const;
  int ActiveOr(int index) const { return index == -1 ? ActiveTab : index; }
  void ReleaseIcon(int index);
  void RepaintTab(int index, bool alone);
  void DragMove(unsigned shift, int x, int y);
  void EndDrag(unsigned shift);
  HDC MeasureDC();
  void SelectBold(HDC dc, bool bold);
  int CloseButtonMinWidth(int tab) const;

  // painting
  void DrawBar(HDC dc);
  void PaintTabs(HDC dc, int index, int closeState, int neighbourMode);
  void FrameClassicTab(HDC dc, int index);
  struct TabCrumbColors { Color activeBack, activeText, inactiveBack, inactiveText; };
  TabCrumbColors CrumbColorsOfPane() const;
  void OwnTabColors(const TabEntry& t, Color& back, Color& text) const;
  bool HighlightsActiveTab() const;
  void PaintTabBack(HDC dc, int index, Color back, Color& captionColor, int neighbourMode);
  void DrawThemedTab(HDC dc, const RECT& hit, const RECT& clip, int part, int state, Color fallback);
  bool HostAtLeftEdge() const;
  void PaintTabCaption(HDC dc, int index, const RECT& rc, Color textColor);
  void DrawTabCorner(HDC dc, int index, int neighbourMode);
  void PaintTabButtons(HDC dc, bool tabList);
  void DrawPlusGlyph(HDC dc, int x, int y, bool hot);
  void DrawDropArrowGlyph(HDC dc, int x, int y, bool hot);

  TabLiteEvents* events_ = nullptr;
  TabLiteEvents noEvents_;
  TabLiteEvents& Ev() { return events_ ? *events_ : noEvents_; }
  HostWindow* host_ = nullptr;
  HWND dropMarker_ = nullptr;
  ComPtr<IDropTarget> dropTarget_;  // registered on the host while drops are accepted
  CBalloonToolTip toolTip_;
  UniqueFont font_, boldFont_;
  UniqueDC measureDC_;
  std::vector<TabEntry> Tabs;
};

}  // namespace nv
