#pragma once
// The program's own toolbar: a child window (the host) that shows buttons
// identified by text keys, laid out in rows from a comma-separated layout
// text ("-" separator, "|" row break), with an overflow button ">>" when the
// host is narrower than the buttons. It paints onto an off-screen canvas that
// the host window shows, follows the mouse with hot buttons, reports presses
// and clicks to its listeners and accepts files dropped on buttons.
//
// Calling order of an owner: Attach, SetLabelFont, InitToolbar, optionally
// CToolSC, AddButton per button (each returns its index), ArrangeButtons,
// then properties by key and Visible(true).
//
// Keys are compared ignoring case, kana type and width; "#n" addresses the
// button with zero-based index n. Members that take an unknown key do
// nothing and return the empty value.
#include "platform/ComPtr.h"
#include "platform/Unique.h"
#include "platform/Win.h"
#include "toolbar/ctl/ToolbarEvents.h"
#include "toolbar/imgpool/ImgPoolGdip.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace nv {

class CBalloonToolTip;
LRESULT CALLBACK ToolbarHostProc(HWND, UINT, WPARAM, LPARAM);

// Dark image variants may go into menus: Windows 10 build 18362 and later.
bool SupportsDarkMenus();

struct ButtonRecord {
  int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
  int32_t IconPercent = 0;   // pool image size in percent of 16 pixels, at most 100
  int32_t ContentWidth = 0;  // width without the caption extra
  int32_t IconWidth = 0;     // width of the icon-only form
  int32_t FullWidth = 0;     // ContentWidth plus the caption extra where it applies
  bool Hidden = false;
  bool Shown = false;  // placed by the last layout
  bool Enabled = false;
  bool TipOnClick = false;
  bool TooltipByEvent = false;
  bool TextOnly = false;
  bool CaptionBeside = false;
  bool OwnerDraw = false;
  bool HasMenu = false;
  bool IsSplit = false;
  int16_t State = 0;  // checked: -1 (other values are kept as given)
  bool Pressed = false;
  int32_t SplitOrdinal = 0;
  int32_t SysImageIndex = 0;  // -1 shows the "noiconw" pool image; 0 none
  HICON FileIcon = nullptr;
  std::wstring ImageSpecLarge;
  bool FileIconOwned = false;
  std::wstring ImageSpec;
  std::wstring DecorationSpec;
  std::wstring ImageKey;
  int32_t ImageIndex = 0;
  int32_t ImageIndexNormal = 0;
  int32_t ImageIndexChecked = 0;
  int32_t ImageIndexDisabled = 0;
  int32_t ImageIndexDark = 0;
  std::wstring Key;
  std::wstring Caption;
  std::wstring TooltipText;
  std::wstring TooltipNote;
  std::wstring TooltipHint;
  std::wstring DropTooltip;
  std::wstring TooltipChecked;
  std::wstring ShortcutText;
  std::wstring CommandText;
  std::wstring DropCommand;
  std::wstring GlyphText;
  int32_t GlyphForeColor = 0, GlyphBackColor = 0;
};

// One laid-out position. Left and right are content coordinates; the
// visible copies are canvas coordinates after sideways scrolling.
struct SlotRecord {
  int32_t Index = 0, Left = 0, Right = 0, VisibleLeft = 0, VisibleRight = 0, Top = 0, Bottom = 0, Row = 0;
};

struct RowRecord {
  int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
};

// The fifteen metrics of InitToolbar, in their order.
struct ToolbarMetrics {
  int32_t marginLeft = 0, marginRight = 0, heightBase = 0, iconSize = 16, splitPartWidth = 0;
  int32_t faceInsetTop = 0, faceInsetBottom = 0, iconOffsetX = 0, iconOffsetY = 0;
  int32_t style = 0, imageStyle = 0;
  bool useOverflowPicture = false, layoutFlag = false;
  double zoom = 1.0;
  bool scaledPoolImages = false;
};

// The twenty arguments of AddButton; only the key is required.
struct ButtonSpec {
  std::wstring key, caption, imageKey, checkedImageKey, disabledImageKey, tooltip, checkedTooltip;
  bool enabled = true;
  int16_t state = 0;
  bool isSplit = false;
  std::wstring dropTooltip;
  bool hasMenu = false, hidden = false, tooltipByEvent = false, tipOnClick = false, ownerDraw = false;
  std::wstring dropCommand;  // written back when a caption-beside button derives it
  std::wstring darkImageKey;
  bool textOnly = false, captionBeside = false;
};

struct ButtonLists {
  int32_t count = 0;
  std::vector<std::wstring> keys, imageNames, captions;
};

struct OverflowItem {
  std::wstring key, imageName, caption;
  bool enabled = false;
  int16_t checked = 0;
};

class CToolbar2 {
public:
  CToolbar2();
  ~CToolbar2();
  CToolbar2(const CToolbar2&) = delete;
  CToolbar2& operator=(const CToolbar2&) = delete;

  // ---- attaching, colours, listeners -------------------------------------
  // Creates the host window as a hidden child of `parent` (0 x 0 at the
  // origin), makes the tooltip window and applies the background colour.
  // backColorText: "RRGGBB" hexadecimal, empty for the themed face colour.
  bool Attach(HWND parent, bool transparentTip, const std::wstring& backColorText);
  void ApplyBackColor(bool redraw);
  void InitColors();
  int32_t Advise(CToolbar2Events* sink);  // returns a cookie (> 0)
  void Unadvise(int32_t cookie);

  // ---- set-up and adding buttons ------------------------------------------
  void SetStyle(int32_t style) { Style = style; }
  void InitToolbar(const ToolbarMetrics& m);
  int32_t AddButton(ButtonSpec& spec);
  void AddTemplateButtons();
  void RemeasureButtons(bool relayout, int16_t refreshHint, bool applyWidth);
  void SetCaptionFontName(const std::wstring& name) { CaptionFontName = name; }
  void SetFontSize(int32_t selector, float size);
  void SetLabelFont(const std::wstring& name, float size);
  void SetTipFont(float size);
  // The tip of button index: mode 0 normal, 2 detailed (key, image, size).
  std::wstring GetTooltipText(int32_t index, int16_t mode, std::wstring& appendix, bool& hide);
  // Shows (or hides) the tip of the button TipIndex.
  void ShowButtonTip(bool show, int32_t mode);
  void SetTipIndex(int32_t index, bool dragMode) { TipIndex = index; DragTipMode = dragMode; }
  void CToolSC(bool show, int32_t lines, const std::wstring& fontName, float fontSize);
  double Zoom() const { return zoom_; }
  int32_t ButtonCount() const { return static_cast<int32_t>(Buttons.size()); }
  std::wstring CaptionAt(int32_t index) const;
  void SetCaptionAt(int32_t index, const std::wstring& caption);
  void SetTooltipAt(int32_t index, const std::wstring& text);
  void SetDropTooltipAt(int32_t index, const std::wstring& text);
  bool EnabledByKey(const std::wstring& key) const;

  // ---- buttons by key -----------------------------------------------------
  int32_t FindButton(const std::wstring& key) const;
  bool ResolveButtonKey(const std::wstring& key, int32_t& index) const;
  std::wstring ButtonKey(int32_t index) const;  // throws AppError 9 outside the list
  std::wstring HotKey() const;
  int32_t SlotOfButton(int32_t index) const;
  void MeasureButton(int32_t index, bool relayout, bool force);
  std::wstring ButtonAtPoint(int32_t x, int32_t y, int32_t& position, int32_t& index);
  // text: "caption<TAB>location" or a location (its caption then derived).
  void SetLocationButton(int32_t index, const std::wstring& text, bool isBookmark, bool refreshOnly);
  // mode 3 stores without drawing
  void SetState(const std::wstring& key, int32_t mode, int16_t value);
  int16_t GetState(const std::wstring& key) const;
  void SetImageKey(const std::wstring& key, bool noRedraw, const std::wstring& name);
  void SetCaptionEx(const std::wstring& key, const std::wstring& caption, bool textOnly);
  std::wstring MenuCaption(const std::wstring& key, bool withState) const;
  bool IsMenuButton(const std::wstring& key) const;
  bool IsButtonShown(const std::wstring& key, bool ignoreOverflow) const;
  bool GetButtonPosition(const std::wstring& key, bool ownPosition, bool toScreen, int32_t& x, int32_t& y) const;
  void SetDropCommand(const std::wstring& key, bool droppable, const std::wstring& value);
  std::wstring GetDropCommand(const std::wstring& key) const;
  std::wstring DropCommandHead(const std::wstring& key) const;
  void RedrawButtonByKey(const std::wstring& key, const std::wstring& state, int32_t backColor);
  void RefreshButton(const std::wstring& key);
  std::wstring GetCaption(const std::wstring& key) const;
  void SetCaption(const std::wstring& key, const std::wstring& caption);
  std::wstring SpecialKey(const std::wstring& code) const;
  std::wstring ImageName(const std::wstring& key) const;
  std::wstring ImageNameOf(const std::wstring& key) const;
  int32_t ContentWidthOf(const std::wstring& key) const;
  void SetShortcut(const std::wstring& key, const std::wstring& shortcut, const std::wstring& command);
  // The stored tooltip, the caption when it is empty.
  std::wstring TooltipText(const std::wstring& key) const;
  void SetTooltipText(const std::wstring& key, const std::wstring& text);
  void SetTooltipExtra(const std::wstring& key, const std::wstring& text, bool asHint);
  void SetTipOnClick(const std::wstring& key, bool value);
  bool GetHasMenu(const std::wstring& key) const;
  void SetHasMenu(const std::wstring& key, bool value);
  void SetEnabled(const std::wstring& key, bool value);
  void SetSysImageIndex(const std::wstring& key, int32_t value);
  int32_t GetSysImageIndex(const std::wstring& key) const;
  void SetFileIcon(const std::wstring& key, HICON icon, bool owned);
  HICON GetFileIcon(const std::wstring& key) const;
  void SetImageSpec(const std::wstring& key, const std::wstring& text);
  std::wstring GetImageSpec(const std::wstring& key) const;
  void SetImageSpecLarge(const std::wstring& key, const std::wstring& text);
  void SetDecorationSpec(const std::wstring& key, const std::wstring& text);
  void SetGlyph(const std::wstring& key, const std::wstring& text, int32_t fore, int32_t back);
  std::wstring GetGlyphText(const std::wstring& key) const;
  void SetGlyphText(const std::wstring& key, const std::wstring& text);
  // The button's image at (x, y): size mode 0 = 16, 1 = 24, 2 = 48 pixels
  // before zoom; forMenu picks dark images only where menus are dark;
  // normalImage ignores the checked and disabled variants.
  void DrawButtonImage(const std::wstring& key, HDC dc, int32_t x, int32_t y, int32_t sizeMode, double zoom,
                       bool forMenu, bool normalImage, int32_t backColor);
  const ButtonRecord& Button(int32_t index) const { return Buttons.at(static_cast<size_t>(index)); }

  // ---- layout -------------------------------------------------------------
  void ArrangeButtons(std::wstring layoutText, bool refreshCanvas, bool skipHidden, bool remeasure,
                      bool refreshBookmarkButtons);
  void Rearrange(bool refreshCanvas, bool skipHidden, bool onlyWhenDynamic, bool remeasure, bool applyWidth,
                 bool refreshBookmarkButtons);
  void RefreshLayout() { Rearrange(true, true, false, false, false, false); }
  bool IsDynamicLayout() const { return KeyLists[0].find(L'}') != std::wstring::npos; }
  bool IsScrolled() const { return ScrollOffset != 0; }
  void SetDefaultLayout(const std::wstring& text) { DefaultLayout = text; }
  // The layout text as given, or as the owner expanded it; DefaultLayout
  // while none was given.
  std::wstring LayoutText(bool expanded) const;
  void UpdateOverflow();
  void DrawOverflowButton(const std::wstring& state, bool relocate);
  // The natural width: right end of the laid-out content with both margins.
  int32_t ContentRightPx() const { return ContentRight; }
  int32_t PlacedCountOf() const { return PlacedCount; }
  const std::vector<SlotRecord>& SlotsOf() const { return Slots; }

  // ---- button lists, overflow items, visibility ----------------------------
  // placedOrder: the laid-out positions; else every button in index order,
  // hidden ones left as empty entries after `count`.
  ButtonLists GetButtonLists(bool placedOrder, bool useDarkImages) const;
  std::wstring ButtonKeysText(const std::wstring& separator) const;
  // The buttons the overflow button hides, in ring order; trailing
  // separators are left out.
  std::vector<OverflowItem> GetOverflowItems(bool withShortcuts);
  bool KeyInUse(const std::wstring& name) const;
  void RaiseButtonDown(const std::wstring& key, int16_t button, int16_t shift);
  // keys: one key or several joined by ","; the owner lays out afterwards.
  void SetHidden(const std::wstring& keys, bool value);
  bool GetHidden(const std::wstring& key) const;

  // ---- size, place, visibility --------------------------------------------
  int32_t Width() const { return WidthPx; }
  void SetWidth(int32_t pixels);
  HWND hWnd() const { return host_.get(); }
  int32_t GetCanvasHeight() const { return CanvasHeight; }
  void SetCanvasHeight(int32_t pixels);
  int32_t Height() const;
  bool Visible() const;
  void SetVisible(bool visible);
  int32_t Left() const;
  int32_t Top() const;
  void MoveTop(int32_t top);
  bool MoveTo(int32_t x, int32_t y);
  bool GetMultiRow() const { return MultiRow; }
  void SetMultiRow(bool value) { MultiRow = value; }
  int32_t RowCountOf() const { return RowCount; }
  int32_t RowBottom(int32_t row, bool absolute) const;
  int32_t RowRight(int32_t row, bool absolute) const;
  void SetAllowDrop(bool value);
  void SetSysImageList(HIMAGELIST list, int32_t size);
  int32_t IconSizeOf() const { return IconSize; }
  bool GetHotTracking() const { return HotTracking; }
  void SetHotTracking(bool value) { HotTracking = value; }
  void SetScrollable(bool value);
  bool CanScroll() const { return Scrollable && !MultiRow; }
  void SetWraps(bool value) { Wraps = value; }
  void SetPushShift(bool value) { PushShift = value; }
  const std::wstring& ClickKeyOf() const { return ClickKey; }

  // ---- hit testing and scroll primitives ----------------------------------
  int32_t WrapX(int32_t x) const;
  int32_t ButtonFromPoint(int32_t x, int32_t y);
  int32_t WrapPosition(int32_t p) const;
  int32_t LastVisiblePosition(bool tolerant) const;
  void SetScrollOffset(int32_t offset);
  bool ScrollByPixels(int32_t pixels, bool force, bool refresh);
  bool SwitchMenuAt(int32_t x, int32_t y);

  // ---- sideways scrolling -------------------------------------------------
  void ScrollButtons(int32_t count);  // one position; the sign gives the way
  void ScrollBy(bool animate, int32_t pixels);
  void ApplyScroll();
  int32_t FindFirstVisible(int32_t& x, int32_t& w) const;
  int32_t WrapOffset(int32_t x) const;
  int32_t FirstVisibleOf() const { return FirstVisible; }
  bool IsDragScrollStart(int16_t button, float x) const;
  void PressMenuButtonAtCursor();

  // ---- pressing and painting ---------------------------------------------
  // x, y: host pixels; button 1 left, 2 right, 4 middle; shift 1 Shift, 2 Ctrl, 4 Alt.
  void HandleMouseDown(int16_t button, int16_t shift, float x, float y);
  void HandleMouseMove(int16_t button, int16_t shift, float x, float y);
  void HandleMouseUp(int16_t button, int16_t shift, float x, float y);
  bool IsOnSplitPart(int32_t index, int32_t x) const;
  void PaintButton(int32_t index, const std::wstring& state, int32_t refreshMode, int32_t separatorPosition);
  void DrawButtonFace(HDC dc, const RECT& rc, int32_t frame, int32_t fill, int32_t topInset, int32_t bottomInset);
  void DrawButton(int32_t index, const std::wstring& state, HDC dc, int32_t x, int32_t y, const RECT& rc,
                  int32_t backColor);
  void DrawOverlayArrow(HDC dc, int32_t x, int32_t y, int32_t index, int32_t haloColor, bool atSplitPart);
  void DrawSeparator(HDC dc, int32_t x, int32_t y, bool atLine);
  void PlaceButton(HDC dc, int32_t index, int32_t slot, int32_t row, bool continueRow);
  void ResetHot();
  // OLE drag over the host (state 0 enter, 1 leave, 2 over) and the drop;
  // x, y in host pixels; button and shift as for the mouse.
  void OnDragOver(IDataObject* data, int32_t& effect, int16_t button, int16_t shift, int32_t x, int32_t y,
                  int16_t state);
  void OnDragDrop(IDataObject* data, int32_t& effect, int16_t button, int16_t shift, int32_t x, int32_t y);
  int32_t InsertPosOf() const { return InsertPos; }
  int32_t DropIndexOf() const { return DropIndex; }
  void ClearDropHighlight();
  // A click or press made by the program (x = y = -1).
  void RaiseClick(const std::wstring& key, int16_t button, int16_t shift = 0);

  // ---- for drawing checks -------------------------------------------------
  HDC CanvasDC() const { return canvas_.dc(); }
  uint32_t CanvasPixel(int32_t x, int32_t y) const;  // 0x00RRGGBB, 0 outside
  int32_t BackColorOf() const { return BackColor; }
  int32_t HotColorOf() const { return HotColor; }
  int32_t PushedColorOf() const { return PushedColor; }
  int32_t CheckedColorOf() const { return CheckedColor; }
  int32_t FrameColorOf() const { return FrameColor; }
  int32_t HotIndexOf() const { return HotIndex; }
  bool ChevronShownOf() const { return ChevronShown; }
  int32_t OverflowLeftOf() const { return OverflowLeft; }
  int32_t ScrollOffsetOf() const { return ScrollOffset; }
  bool IsCapturedOf() const { return IsCaptured; }
  int32_t CaptionExtraWidthOf() const { return CaptionExtraWidth; }
  int32_t CaptionHeightOf() const { return CaptionHeight; }
  int32_t ButtonHeightOf() const { return ButtonHeight; }
  int32_t SeparatorLengthOf() const { return SeparatorLength; }
  int32_t SeparatorWidthOf() const { return SeparatorWidth; }
  std::wstring TipTextShown() const;  // "" while no tip shows

private:
  friend LRESULT CALLBACK ToolbarHostProc(HWND, UINT, WPARAM, LPARAM);
  void Raise(const std::function<void(CToolbar2Events&)>& f);
  bool Resolve(const std::wstring& key, int32_t& index) const { return ResolveButtonKey(key, index); }
  ButtonRecord* ByKey(const std::wstring& key);
  const ButtonRecord* ByKey(const std::wstring& key) const;
  ButtonRecord& At(int32_t index);  // throws AppError 9 outside the list
  int32_t PoolIndex(const std::wstring& key) const;
  int32_t PoolSize(int32_t index) const;
  int32_t WidthOfIcon(int32_t percent) const;
  int32_t CaptionWidth(const ButtonRecord& b) const;
  int32_t FullWidthOf(const ButtonRecord& b) const;
  void ApplyCanvasFont(const std::wstring& name, float size);
  int32_t TextHeight();
  void EnsureCanvas(int32_t width, int32_t height);
  void ClearCanvas();
  void RefreshHost(bool now);
  bool IsMenuStyleToken(const std::wstring& token, int32_t index) const;
  void PaintOverflowInto(HDC dc, int32_t left);
  void CreateTip(HWND host, HWND owner, bool transparent);
  void ShowTipText(const std::wstring& text);
  void DrawDecoration(HDC dc, int32_t x, int32_t y, int32_t size, const std::wstring& spec);
  void DrawGlyph(HDC dc, int32_t mode, int32_t index, int32_t x, int32_t y, int32_t h, double zoom);
  void DrawFileIcon(int32_t index, HDC dc, int32_t x, int32_t y, int32_t size);
  void OnPaint();
  void ToggleInsertMarker();
  void PaintDropHighlight(int32_t index, bool on);
  bool DragScrollMove(int16_t button, int32_t x, int32_t y);  // true while the bar is dragged
  bool DragScrollEnd();  // true when a drag ended (no click then)
  void OnMouse(UINT msg, WPARAM wParam, LPARAM lParam);

  struct Listener {
    int32_t cookie;
    CToolbar2Events* sink;
  };
  std::vector<Listener> listeners_;
  int32_t nextCookie_ = 1;

  UniqueWindow host_;
  ComPtr<IDropTarget> dropTarget_;  // registered on the host while drops are accepted
  bool markerShown_ = false;
  UniqueFont canvasFont_;
  std::wstring canvasFontName_;
  float canvasFontSize_ = 0;
  DibSurface canvas_;  // after the font: freed before it
  DibSurface scrollBuffer_;  // the strip carried round while scrolling
  bool overflowPainted_ = false;
  std::wstring chevronState_;
  int32_t overflowWidth_ = 0;
  std::wstring fontNameSel_;  // the font asked for last
  float fontSizeSel_ = 0;
  bool transparentTip_ = false;
  std::unique_ptr<CBalloonToolTip> tip_;

  // Fields of the control.
  bool IsAttached = false;
  int32_t FrameColor = 0, HotColor = 0, PushedColor = 0, CheckedColor = 0, CheckedHotColor = 0,
          CheckedFrameColor = 0, SeparatorColor = 0;
  HIMAGELIST SysImageList = nullptr;
  int32_t IconSize = 0;
  int32_t LabelMetric = 0;
  int32_t BackColor = 0;
  std::wstring BackColorText;
  int32_t CanvasHeight = 0;
  int32_t ContentRight = 0;
  int32_t WidthPx = 0;
  int32_t MarginLeft = 0, MarginRight = 0;
  int32_t ContentSpan = 0;
  int32_t FaceInsetTop = 0, FaceInsetBottom = 0, IconOffsetX = 0, IconOffsetY = 0, IconAreaWidth = 0,
          SplitPartWidth = 0;
  bool ShowCaptions = false;
  bool ShrinkCaptionFont = false;
  int32_t CaptionLines = 0;
  std::wstring CaptionFontName;
  float CaptionFontSize = 0;
  std::wstring LabelFontName;
  float LabelFontSize = 0;
  int32_t CaptionExtraWidth = 0;
  int32_t ButtonHeight = 0;
  int32_t CaptionHeight = 0;
  int32_t Style = 0;
  int32_t ImageStyle = 0;
  bool UseOverflowPicture = false;
  bool Scrollable = false;
  bool LayoutFlag = false;
  double zoom_ = 0;
  bool ScaledPoolImages = false;
  int32_t RowCount = 0;
  std::vector<RowRecord> Rows;
  std::vector<int32_t> RowLastButton;
  bool MultiRow = false;
  int32_t WidestRow = 0;
  int32_t SeparatorLength = 0, SeparatorWidth = 0;
  int32_t SeparatorIndex = -1;
  int32_t NewRowIndex = -1;
  std::vector<ButtonRecord> Buttons;
  int32_t PlacedCount = 0;
  int32_t SplitCount = 0;
  std::vector<SlotRecord> Slots;
  int32_t TipIndex = 0;
  bool DragTipMode = false;
  int32_t PressIndex = -1;
  int32_t LastPressIndex = 0;
  int32_t HotIndex = -1;
  int32_t LastHotIndex = -1;
  int32_t TipHotIndex = -1;
  uint32_t LastPressTime = 0;
  int32_t HotSlot = 0, OutSlot = 0;
  bool PressOnSplitPart = false;
  std::wstring ClickKey;
  bool IsCaptured = false;
  bool HotTracking = false;
  int32_t DropIndex = -1;
  bool AllowDrop = false;
  int32_t InsertPos = 0;
  bool InsertBefore = false;
  RECT ChevronRect{};
  int32_t OverflowSlot = -1;
  int32_t OverflowX = 0, OverflowLeft = 0;
  bool ChevronShown = false, ChevronHot = false;
  int16_t RefreshHint = 0;
  float PressX = 0, PressY = 0;
  bool DragArmed = false;
  int32_t FirstVisible = 0, ScrollOffset = 0;
  int32_t DragLastX = 0, DragIndex = 0;
  bool DragScrolling = false, IsScrolling = false;
  bool Wraps = false;
  bool AtScrollEnd = false;
  int32_t ScrollStep = 0;
  bool PushShift = false;
  std::wstring DefaultLayout;
  std::array<std::wstring, 2> KeyLists;
};

}  // namespace nv
