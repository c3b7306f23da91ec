#pragma once
// CListEx: the program's own list control. Items are drawn by the list into
// a host window that the owner supplies (any child window); the list
// subclasses the host, paints through one persistent back buffer and
// reports to its owner through the callbacks in `events`.
#include "controls/listex/ListExItem.h"
#include "controls/edit/CEdit.h"
#include "controls/menus/PopupMenu.h"
#include "controls/scroll/CScrollBars.h"
#include "controls/ux/Colors.h"
#include "toolbar/tooltip/CBalloonToolTip.h"
#include "platform/Unique.h"
#include "platform/Win.h"
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace nv {

constexpr long kKeepValue = static_cast<long>(0x80000000);

// Owner callbacks; any may be left empty. Arguments passed by reference may
// be changed by the handler and are read back.
struct ListExEvents {
  std::function<void()> ItemCheck;
  std::function<void()> Click;
  std::function<void()> DblClick;
  std::function<void(long& index, std::wstring& key, HDC dc, long x, long& y)> DrawItemIcon;
  std::function<void(int& button, int& shift, float& x, float& y, bool onIcon)> MouseDown;
  std::function<void(int& button, int& shift, float& x, float& y, bool onIcon)> MouseUp;
  std::function<void(int& button, int& shift, float& x, float& y, long& index, long& column, bool& cancel)> ItemClick;
  std::function<void(int& keyCode, int& shift)> KeyDown;
  std::function<void(int& keyCode, int& shift, long& listIndex)> KeyUp;
  std::function<void()> LostFocus;
  std::function<void(long& index, bool editing, bool committed)> EditState;
  std::function<void(long& index, bool& cancel)> BeforeDelete;
  std::function<void(const std::wstring& newText, bool& cancel)> ValidateEdit;
  std::function<void()> AfterPaint;
  std::function<void(long hPos, long vPos)> Scroll;
  std::function<void(long& index, long& column)> CellValueChosen;
  std::function<void(long& newIndex, bool& cancel)> BeforeSelect;
  std::function<void(long& index, long& previous, bool& onIcon, long column, int& button, int& shift)> ItemHover;
  std::function<void(long& newIndex, long& oldIndex)> SelectionChanged;
  std::function<void()> ItemMoved;
  std::function<void()> ItemRemoved;
  std::function<void(HDC& dc, long& left, long& top, long right, long bottom, Color& color)> DrawItemBack;
};

class CListEx {
public:
  CListEx();
  ~CListEx();
  CListEx(const CListEx&) = delete;
  CListEx& operator=(const CListEx&) = delete;

  ListExEvents events;

  // --- window and lifetime ---
  void SetPopupStyle(bool on);  // drop-down look: no visible frame window
  void SetFloatStyle(bool on);  // menu look: no frame window, wrap keys, hover capture
  // Binds the host; `editable` creates the in-place edit box. `reorderable`
  // gives the list its insertion mark, a small window over the host that
  // shows where a dragged item would go (`dragMarker`, or a drawn mark when
  // null; the picture stays the caller's): only such lists drag items.
  bool InitControl(HWND host, bool editable = false, bool showHScroll = false, bool reorderable = false,
                   HBITMAP dragMarker = nullptr);
  void SetPixelDivisor(long divisor) { pixelDivisor_ = divisor ? divisor : 1; }
  void TerminateList();
  HWND HostHwnd() const { return host_; }
  HWND FrameWnd() const { return frameWnd_; }
  HWND EditHwnd() const { return editBox_ ? editBox_->hWnd() : nullptr; }
  CEdit* EditBox() { return editBox_.get(); }
  CScrollBars& ScrollBars() { return scroll_; }

  // --- options ---
  void SetBehaviour(bool allowEdit, bool allowDelete, bool allowMove, bool clickSelectedEdits,
                    bool wrapKeys, bool inputLocked, bool showSortItems, bool anyButtonSelects,
                    bool allowUnselect, bool clickEmptyUnselects, bool rightClickMenu,
                    bool allowPasteAsList, bool dblClickTogglesCheck, bool allowFind,
                    bool obfuscateTexts);
  void SetSelectionLook(bool fill, bool outlineUnfocused, bool underlineUnfocused, bool hoverSelects,
                        bool alwaysFocused, bool noHoverTracking, bool fullRow,
                        bool clearSelectionAfterDelete, bool classicFocusRect, bool noVisualStyleSel);
  void SetAlternateRows(bool on, Color c, bool option);
  void SetGridColor(long option, Color c);
  void SetSelectionColors(Color text, Color back);
  void SetEmptyText(int warning, const std::wstring& text);
  void SetNoMatchText(const std::wstring& t) { noMatchText_ = t; }
  void SetGroupMode(bool on, long indent);
  void SetBackColor(Color c);
  Color BackColor() const { return backColor_; }
  void SetForeColor(Color c);
  Color ForeColor() const { return foreColor_; }
  void SetSeparatorColor(Color c) { separatorColor_ = c; }
  void SetInputLocked(bool v) { inputLocked_ = v; }
  void SetEnabled(bool v);
  // With own text mode: bars stay visible, disabled, instead of hiding.
  void SetScrollBarsDisabledLook(bool horizontal, bool vertical);
  bool Enabled() const { return enabled_; }
  void SetFont(HFONT font);  // not owned; re-measures the text line
  void SetWrapKeys(bool v) { wrapKeys_ = v; }
  void SetAllowEdit(bool v) { allowEdit_ = v; }
  void SetAllowDelete(bool v) { allowDelete_ = v; }
  void SetAllowMove(bool v) { allowMove_ = v; }
  void SetDblClickTogglesCheck(bool v) { dblClickTogglesCheck_ = v; }
  void SetTypeAheadOffset(long v) { typeAheadOffset_ = v; }
  void SetFixedColors(bool v) { fixedColors_ = v; }
  void SetColorOption(bool v) { colorOption_ = v; }
  void SetTextModeOwn(bool v) { textModeOwn_ = v; }
  void SetDisplayDelimiter(const std::wstring& d) { displayDelimiter_ = d; }
  void SetFilterIgnoreAccel(bool v) { filterIgnoreAccel_ = v; }
  void SetFilterQuotedExact(bool v) { filterQuotedExact_ = v; }
  void SetFilterDelimiter(const std::wstring& d) { filterDelimiter_ = d; }
  // Cells: item texts split at `separator`; the columns are measured from
  // the items (add the items first).
  void SetColumns(const std::wstring& separator, bool columnsOn, bool headerOn, long minWidth, long padding,
                  long editableColumns, bool stretch, bool remeasureAfterEdit, bool cellClicks, long option);
  long ColumnCount() const { return columnCount_; }
  void SetColumnCount(long n);
  void SetColumnStyle(long column, const std::wstring& caption, const std::wstring& subSeparator, Color textColor);
  std::wstring HeaderCaption(long column) const { return headerCaptions_[column]; }
  void SetColumnOffset(long column, long value) { columnOffsets_[column] = value; }
  long ColumnEdge(long column) const { return columnEdges_[column]; }
  void ScrollTo(long x, long y);
  void CenterRow(long index);
  // Adding, sorting.
  void DuplicateCaretItem();
  void SortItems();
  long UserValue() const { return userValue_; }
  void SetUserValue(long v) { userValue_ = v; }
  void SetDefaultIconIndex(long v) { defaultIconIndex_ = v; }
  ListExItem& NewItemTemplate() { return newItemTemplate_; }
  // Appearance.
  void SetListFont(bool repaint, float size, const std::wstring& face);
  void SetFocus();
  void RefreshHost();

  // --- icons, check boxes, loading and export ---
  void SetIcons(bool show, long size, HIMAGELIST imageList, bool option1, bool markerPolygons);
  void SetCheckBoxes(const std::wstring& checkedKey, const std::wstring& uncheckedKey,
                     const std::wstring& disabledSuffix, long x, long y, long indent,
                     const std::wstring& checkedPrefix, bool noImageKeys);
  void UseImageKeys(bool v) { iconsFromImageKeys_ = v; }
  void SetIconSizeClass(long v) { iconSizeClass_ = v; }
  void SetIconScale(double v) { iconScale_ = v; }
  void ShowProgramIcon(long size) { drawProgramIcon_ = true; programIconSize_ = size; }
  void GetItemTexts(std::vector<std::wstring>& texts) const;
  void GetItemsToArray(std::vector<std::wstring>& items, long start, const std::wstring& separator,
                       bool usePaths) const;
  void SetItemsFromArray(const std::vector<std::wstring>& items, long start, bool append,
                         const std::wstring& tokenSeparator, bool paths);
  void SetCurrentEntry(const std::wstring& text, Color fore, Color back);
  void ResolveItemIcon(long index, const std::wstring& location);
  void SetBackDrawEvents(bool itemBacks, bool raiseEvents);

  // --- items ---
  long ListCount(bool visibleOnly = false) const { return visibleOnly ? visibleCount_ : listCount_; }
  long AddItem(const std::wstring& text, Color foreColor = -1, bool atCaret = false, bool select = false,
               bool repaint = true, long position = -1);
  long AddItemText(const std::wstring& text, const std::wstring& imageKey);
  long AddItemData(const std::wstring& text, long itemData);
  // KeepCaret: the caret stays on the place of the removed item and nothing
  // is selected; otherwise the row of the old selection is selected again.
  void RemoveItem(long index, bool keepCaret);
  void Clear(bool repaint = true, const std::wstring& emptyText = {});
  const std::wstring& ItemText(long index) const { return items_[index].Text; }
  void SetItemText(long index, const std::wstring& t) { items_[index].Text = t; widthDirty_ = true; }
  std::wstring List(long index) const { return IsValidIndex(index) ? items_[index].Text : std::wstring(); }
  void SetList(long index, const std::wstring& t) {
    if (IsValidIndex(index)) SetItemText(index, t);
  }
  std::wstring ItemDisplayText(long index) const;
  std::wstring Text() const { return IsValidIndex(listIndex_) ? items_[listIndex_].Text : std::wstring(); }
  // The cell as stored (raw), or the alternative value it shows.
  std::wstring CellText(long index, long column, bool raw = true) const;
  void SetCellValueIndex(long column, long index, long value);
  long CellValueIndex(long column, long index) const;
  void SetCellDotColor(long column, long index, Color c);
  // Menu of a cell's alternative values at (x, y) in the host (-1, -1: under the row).
  void ShowCellValueMenu(int x, int y, long index, long column);
  void SetCellText(long index, long column, const std::wstring& value);
  bool Checked(long index) const { return IsValidIndex(index) && items_[index].Checked; }
  void SetChecked(long index, bool v) { if (IsValidIndex(index)) items_[index].Checked = v; }
  void SetAllChecked(bool v, bool notify);
  bool ItemBold(long index) const { return IsValidIndex(index) && items_[index].Bold; }
  void SetItemBold(long index, bool v);
  bool ItemSeparator(long index) const { return items_[index].Separator; }
  void SetItemSeparator(long index, bool v) { items_[index].Separator = v; }
  void SetItemNoLinkOverlay(long index, bool v) { if (IsValidIndex(index)) items_[index].NoLinkOverlay = v; }
  bool ItemGroupHeader(long index) const { return items_[index].GroupHeader; }
  void SetItemGroupHeader(long index, bool v) { items_[index].GroupHeader = v; }
  long ItemData(long index) const { return IsValidIndex(index) ? items_[index].ItemData : -1; }
  void SetItemData(long index, long v) { if (IsValidIndex(index)) items_[index].ItemData = v; }
  std::wstring ItemTag(long index) const { return items_[index].Tag; }
  void SetItemTag(long index, const std::wstring& v) { if (IsValidIndex(index)) items_[index].Tag = v; }
  std::wstring ItemKey(long index) const { return IsValidIndex(index) ? items_[index].Key : std::wstring(); }
  void SetItemKey(long index, const std::wstring& v) { if (IsValidIndex(index)) items_[index].Key = v; }
  long ItemIcon(long index) const { return items_[index].IconIndex; }
  void SetItemIcon(long index, long v) { if (IsValidIndex(index)) items_[index].IconIndex = v; }
  void SetItemIconHandle(long index, HICON icon);  // the list takes ownership
  void ResolveIconLater(long index) { items_[index].IconIndex = -3; }
  void SetOwnerDrawnIcon(long index) { items_[index].IconIndex = -4; }
  void SetItemImageKey(long index, const std::wstring& v) { if (IsValidIndex(index)) items_[index].ImageKey = v; }
  // An image-pool key drawn small at the lower right of the item's icon.
  void SetItemBadgeKey(long index, const std::wstring& v) { if (IsValidIndex(index)) items_[index].BadgeKey = v; }
  std::wstring ItemBadgeKey(long index) const { return IsValidIndex(index) ? items_[index].BadgeKey : std::wstring(); }
  // Bit 0: the marker polygon over the item's icon (drawn with MarkerPolygons).
  void SetItemMarkerFlags(long index, long v) { if (IsValidIndex(index)) items_[index].MarkerFlags = v; }
  long ItemMarkerFlags(long index) const { return IsValidIndex(index) ? items_[index].MarkerFlags : 0; }
  void ClearAllMarkerFlags() { for (ListExItem& it : items_) it.MarkerFlags = 0; }
  Color ItemForeColor(long index) const { return items_[index].ItemForeColor; }
  void SetItemForeColor(long index, Color c) { if (IsValidIndex(index)) items_[index].ItemForeColor = c; }
  void SetItemBackColor(long index, bool fullRow, long frame, long fixedColors, Color c);
  Color GetItemBackColor(long index, bool& fullRow, long& frame, long& fixedColors) const;
  bool ItemExcluded(long index) const { return items_[index].Excluded; }
  void SetItemExcluded(long index, bool v) { items_[index].Excluded = v; widthDirty_ = true; }
  const ListExItem& Item(long index) const { return items_[index]; }
  void SelectByText(const std::wstring& text);
  void SelectByTag(const std::wstring& text);
  void SelectByKey(const std::wstring& text);
  bool SelectByPattern(const std::wstring& pattern, int compare, bool useLike, bool select, bool toTop);
  std::wstring ItemCopyText(long index) const;
  bool Contains(const std::wstring& text) const;
  void MoveItem(bool up);
  // Dragging an item to another place (Ctrl: a copy); lists with the
  // insertion mark only.
  bool IsDragging() const { return dragging_; }
  void CancelDrag();
  bool DragFeedbackShown() const { return static_cast<bool>(dragFeedback_); }
  HWND DragFeedbackHwnd() const { return dragFeedback_.get(); }
  long DragTarget() const { return dragTarget_; }

  // --- selection and geometry ---
  long ListIndex() const { return listIndex_; }
  void SetListIndex(long newIndex);
  long CaretIndex() const { return caretIndex_; }
  void SetCaretIndex(long v);
  void SetCaretQuiet(long v);
  long VisibleListIndex() const { return IsItemShown(listIndex_) ? listIndex_ : -1; }
  long NextShownIndex(bool backward, bool wrap) const;
  long ItemAtRow(long row) const { return PosToIndex(row); }
  long ListRow() const { return RowOfItem(listIndex_); }
  void SetListRow(long row) { SetListIndex(PosToIndex(row)); }
  bool EnsureVisible(long index, long rows);
  void Move(long left, long top, long width, long height, bool redraw);
  long Left() const { return leftPx_; }
  long Top() const { return topPx_; }
  long Width() const { return widthPx_; }
  long Height() const { return heightPx_; }
  void SetVisible(bool v);
  bool Visible() const { return visible_; }
  long TextLineHeight() const;
  long ItemHeight() const { return itemHeight_; }
  void SetItemHeight(long px);
  void SetRowHeight(long px);
  void SetRowLayout(bool twoLine, bool firstLineBold, long lines, long topOffset, long bottomPadding);
  void SetMargins(long textX, long iconSize, long iconGap, long rowFillLeft, long topPadding);
  void SetLineNumbers(long first, bool reverse, bool everyRow, const std::wstring& sample);
  long LineNumberWidth() const noexcept { return lineNumberWidth_; }
  HFONT LineNumberFont() const noexcept { return lineNumberFont_.get(); }
  // Themed border drawn by the list itself (with visual styles), else the
  // host's own single border. Get: 1 or 2.
  void SetBorder(bool themed);
  long Border() const;
  void SetForceHScroll(bool v) { forceHScroll_ = v; }
  void SetExternalVScroll(bool v) { externalVScroll_ = v; }
  bool HasFocus() const { return hasFocus_; }
  long FirstVisibleRow() const { return firstVisibleRow_; }
  void SetFirstVisibleRow(long row);
  long RowsPerPage() const { return rowsPerPage_; }
  bool HasScrollBars() const { return hScrollNeeded_ || vScrollNeeded_; }

  // --- display maps ---
  void RebuildVisibleMap(bool enable, bool clearExclusions);
  long MeasureMaxItemWidth(bool recalc, bool ignoreTabStops, bool& hasTabs);
  bool IsValidIndex(long index) const { return index >= 0 && index < listCount_; }
  long PosToIndex(long row) const;
  long RowOfItem(long index) const;
  bool IsItemShown(long index) const;
  long CalcRowsPerPage() const;

  // --- find, filter, keys, editing ---
  // Asks for the find text (F4): the program's input box by default; true
  // when a text was entered.
  std::function<bool(std::wstring& text)> AskFindText;
  // Tells that nothing else matched: `text` holds "<$e>" for `value`; the
  // translated message box by default.
  std::function<void(const std::wstring& text, const std::wstring& value)> ShowNotice;
  void FindItem(bool findNext);
  void FindText(const std::wstring& text, bool findNext);
  void SetFilter(const std::wstring& text, bool apply = true, bool redraw = true, bool reselect = true);
  bool IsFiltered() const { return checkFilter_ != 0 || filterActive_; }
  void SetCheckFilter(int mode) { checkFilter_ = mode; }
  int CheckFilter() const { return checkFilter_; }
  void KeyDown(int& keyCode, int& shift) { HandleKeyDown(keyCode, shift); }
  void EditItem(bool delayed, long selStart, long column);
  bool EditBoxShown() const;
  bool Editing() const { return editing_; }
  // Shell path autocomplete in the edit box; a repeated call with the same
  // value does nothing.
  void SetAutoCompletePath(bool enable);
  bool AutoCompleteMode() const { return autoCompleteMode_; }
  void CommitEdit();
  void CancelEdit();
  std::wstring GetItemsText(long index, bool checkedOnly, bool visibleOnly, long column) const;

  // --- context menu ---
  // The menu for the current state (sort, copy, cells, check, edit, delete,
  // paste, find); entries that do not apply are hidden.
  std::vector<PopupItem> ContextMenuItems() const;
  void RunMenuCommand(int id);
  void ShowContextMenu(int x = -1, int y = -1);
  void PasteAsList();

  // --- painting ---
  void SetRedraw(bool suspend, bool paintNow);
  void Paint(bool recalc = false, const std::wstring& overrideText = {});
  HDC BackBufferDC() const { return memDC_.get(); }
  // For an owner that takes the wheel itself: a turn at screen point (x, y)
  // over this list scrolls it (delta in notches; keys 4 = Shift alone pages).
  void RouteWheel(double& delta, long keys, long x, long y, bool horizontal, bool& handled, double& accumulator);
  // The tip the owner shows for the list (cleared when the pointer leaves).
  void SetToolTipText(const std::wstring& text);
  const std::wstring& ToolTipText() const { return toolTip_.Text(); }
  void SetToolTipFont(HFONT font);
  HWND ToolTipHwnd() const { return toolTip_.hWnd(); }
  int paintCount() const { return paintCount_; }

private:
  static LRESULT CALLBACK HostProc(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);
  LRESULT OnHostMessage(HWND, UINT, WPARAM, LPARAM, bool& handled);
  void CreateListWindow();
  void CreateToolTip();
  CBalloonToolTip toolTip_;
  void EnsureBackBuffer();
  void UpdateClipRegion();
  void UpdateScrollBars();
  long CountVisible() const;
  long MeasureItemText(HDC dc, const ListExItem& it, bool& hasTabs) const;
  void ApplyFilter(bool resetMarks);
  bool ScrollRowToTop(long row);
  void OnScroll();
  void HandleKeyDown(int& keyCode, int& shift);
  void SelectRow(long row) { SetListRow(row); }
  void HostMouseDown(int button, int shift, int x, int y);
  void HostMouseUp(int button, int shift, int x, int y);
  void HostDblClick(int x, int y);
  void HostMouseMove(int button, int shift, int x, int y);
  void EndHover();
  void OnSlowClickTimer();
  void OnDragScrollTimer();
  long HitTestItem(int x, int y, bool& onIcon) const;
  // The item under a point and its zero-based column.
  long HitTestCell(int x, int y, long& column) const;
  bool CellClickUp(int button, int shift, int x, int y);
  // Drag selection: a press on the rows held down and moved.
  void DragSelectTo(int x, int y);
  bool AutoScrollAtEdge(int y);
  bool IsOnCheckBoxColumn(int x, int y) const;
  void ToggleCheck(long index);
  void MarkCurrentEntry();
  void PaintOnce(bool recalc, const std::wstring& overrideText);
  void DrawRows(HDC dc, long hScroll, RECT TR, RECT SR, RECT GR, long rowLeft, long iconX);
  void DrawItemText(HDC dc, long item, RECT TR);
  void DrawFocusFrame(HDC dc, const RECT& rc);
  Color ItemTextColor(Color c, bool usedAsGiven) const;
  Color ItemBackColorOf(long index) const;
  void DrawItemPathText(HDC dc, long index, RECT rc);
  void SelectFont(HDC dc, bool bold);
  void EndEdit(bool commit);
  void EditBoxKeyDown(int& keyCode, int& shift);
  void EditBoxChange();
  long CheckGlyphSize() const;

  // host and companions
  HWND host_ = nullptr;
  HWND frameWnd_ = nullptr;
  UniqueWindow frameOwner_;
  std::unique_ptr<CEdit> editBox_;
  CScrollBars scroll_;
  UniqueDC memDC_;
  UniqueBitmap memBmp_;
  HGDIOBJ memOldBmp_ = nullptr;
  SIZE memSize_{};
  HFONT font_ = nullptr;
  UniqueFont boldFont_;
  HFONT currentFont_ = nullptr;
  long pixelDivisor_ = 1;

  // styles and options
  bool popupStyle_ = false, floatStyle_ = false, noFrameWindow_ = false, frameVisible_ = true;
  long extraWidth_ = 0;
  bool editEnabled_ = false;
  bool wrapKeys_ = false, hoverSelectCapture_ = false, menuLook2_ = false;
  bool allowEdit_ = false, allowDelete_ = false, allowMove_ = false, clickSelectedEdits_ = false;
  bool inputLocked_ = false, showSortItems_ = false, anyButtonSelects_ = false, allowUnselect_ = false;
  bool clickEmptyUnselects_ = false, rightClickMenu_ = true, allowPasteAsList_ = false;
  bool dblClickTogglesCheck_ = true, allowFind_ = true, obfuscateTexts_ = false;
  bool selLook1_ = false, selLook2_ = false, selLook3_ = false, selLook4_ = false, selLook5_ = false,
       selLook6_ = false, selLook7_ = false, selLook9_ = false, selLook10_ = false, selLook11_ = false;
  bool clearSelectionAfterDelete_ = false;
  bool alternateRows_ = false, alternateRowsOption_ = false;
  Color alternateRowColor_ = 0;
  long gridOption_ = 0;
  Color customSelText_ = 0, customSelBack_ = 0;
  std::wstring emptyText_, noMatchText_;
  int emptyTextColor_ = 0;
  bool groupMode_ = false;
  long groupIndent_ = 0;
  Color backColor_, foreColor_, lineNumberBackColor_, lineNumberTextColor_, gutterEdgeColor_;
  Color separatorColor_ = 0;
  bool fixedColors_ = false, colorOption_ = false, textModeOwn_ = false;
  bool enabled_ = true, visible_ = true, hasFocus_ = false;
  std::wstring displayDelimiter_;
  bool raiseBackEvents1_ = false, raiseBackEvents2_ = false;
  bool boldItemsUsed_ = false;

  // columns
  std::wstring columnSeparator_;
  bool columnsOn_ = false, headerOn_ = false;
  long columnCount_ = 0, headerHeight_ = 0, cellPadding_ = 0, editableColumns_ = 0, editColumn_ = 0;
  std::vector<long> columnEdges_, columnWidths_, columnOffsets_;
  std::vector<std::wstring> headerCaptions_, columnSubSeparators_;
  std::vector<Color> columnTextColors_;
  bool tabStopsOn_ = false, cellClicks_ = false, autoSizeAfterEdit_ = false;
  long columnOption_ = 0, columnsTotalWidth_ = 0;
  long userValue_ = -1, defaultIconIndex_ = -1;
  ListExItem newItemTemplate_;
  UniqueFont ownFont_;
  void SelectQuiet(bool redraw, long index);
  // Themed check boxes are drawn once per state and background and then
  // copied: drawing the theme part for every row is slow.
  struct GlyphCacheEntry {
    int state;
    COLORREF back;
    UniqueBitmap bitmap;
    SIZE size;
  };
  std::vector<GlyphCacheEntry> glyphCache_;
  UniqueDC glyphDC_;  // selects the cached bitmaps in turn
  bool DrawCheckGlyph(HDC dc, int x, int y, int state);
  void SortRange(long first, long last);

  // icons and check boxes
  bool iconsShown_ = false, iconsFromImageKeys_ = false, drawProgramIcon_ = false, markerPolygons_ = false;
  bool iconFileOption1_ = false, iconFileFirst_ = false;
  long iconSizeClass_ = 0, programIconSize_ = 0;
  double iconScale_ = 1.0;
  HIMAGELIST imageList_ = nullptr;
  bool checkBoxesShown_ = false, themedCheckBoxes_ = false;
  std::wstring checkedKey_, uncheckedKey_, disabledSuffix_, checkedPrefix_;
  long checkBoxX_ = 0, checkBoxY_ = 0, leftIndent_ = 0;
  std::wstring currentEntryText_;
  Color currentEntryFore_ = 0, currentEntryBack_ = 0;
  long currentEntryIndex_ = -1;
  std::wstring iconBasePath_;

  // filter and find
  std::wstring filterText_, lastFindText_, filterDelimiter_;
  bool filterActive_ = false, filterIgnoreAccel_ = false, filterQuotedExact_ = false;
  bool filterColorsSwapped_ = false, exclusionsActive_ = false;
  int checkFilter_ = 0;
  std::vector<long> rowToItem_, itemToRow_;

  // geometry and metrics
  long leftPx_ = 0, topPx_ = 0, widthPx_ = 0, heightPx_ = 0;
  long clientLeft_ = 0, clientTop_ = 0, clientRight_ = 0, clientBottom_ = 0;
  long hScrollBarHeight_ = 0, vScrollBarWidth_ = 0, scrollBarAdjust_ = 0;
  bool hScrollNeeded_ = false, vScrollNeeded_ = false, forceHScroll_ = false, externalVScroll_ = false;
  // The widest shown text is measured once and then kept up to date as items
  // are added; any other change marks it for one new measurement.
  long measuredTextWidth_ = 0;
  bool widthDirty_ = true;
  long contentWidth_ = 0, hScrollValue_ = 0, firstVisibleRow_ = 0, rowsPerPage_ = 0;
  long lineHeight_ = 0, itemHeight_ = 0, textY_ = 0, iconY_ = 0, iconSize_ = 0, iconGap_, scaledGap4_;
  long textX_ = 0, rowFillLeft_ = 0, topPadding_ = 0;
  bool twoLineItems_ = false, twoLineItems2_ = false;
  UINT drawTextFlags_ = 0x960;
  long lineNumberWidth_ = 0, lineNumberPad1_ = 0, lineNumberPad2_ = 0, lineNumberPad3_ = 0;
  long firstLineNumber_ = 0;
  bool lineNumbersReverse_ = false, lineNumbersEveryRow_ = false;
  // The gutter's own smaller font ("LineNumFontPercent" 1..99), null when
  // the numbers use the list font; sizes = the list's and the gutter's
  // font heights in pixels.
  UniqueFont lineNumberFont_;
  long lineNumberFontSizes_[2] = {0, 0};
  bool themedBorder_ = false;
  long borderWidth_ = 0;

  // items and state
  std::vector<ListExItem> items_;
  long listCount_ = 0, visibleCount_ = 0;
  long listIndex_ = -1, caretIndex_ = 0;
  bool forceSelectEvents_ = false;
  long hotItemPlus1_ = 0;
  bool hoverState2_ = false;
  bool tracking_ = false;
  bool pressed_ = false, dragging_ = false;
  bool autoCompleteMode_ = false;
  bool pressOnSelected_ = false, dblClickSeen_ = false;
  static constexpr UINT_PTR kSlowClickTimer = 0x6E76;  // a second click on the selection edits
  static constexpr UINT_PTR kDragScrollTimer = 0x6E77;  // keeps a held drag selection scrolling
  bool dragSelecting_ = false;
  int dragSelectX_ = 0, dragSelectY_ = 0;
  DWORD lastEdgeScroll_ = 0, lastCellClickTime_ = 0;
  long cancelledClickIndex_ = -1;  // an item click the owner cancelled while a button was down
  long dragStartY_ = 0, dragTarget_ = -1;
  void MoveItemTo(long item, long row);
  // The display row a dragged item would be put before, -1 = none.
  long DropRowAt(int x, int y) const;
  void CreateDragFeedback(HBITMAP marker);
  // Shows the insertion mark at the drop row, or hides it where a move
  // would change nothing; shift 2 (Ctrl) = a copy.
  void UpdateDragFeedback(int shift);
  void HideDragFeedback();
  UniqueWindow dragFeedback_;
  UniqueBitmap dragMarkerOwn_;  // the drawn mark, when the owner gave none
  HBITMAP dragMarker_ = nullptr;
  std::vector<std::wstring> MenuCells() const;  // the cells the menu offers to copy
  long typeAheadOffset_ = 0;
  bool editing_ = false, hidingEditor_ = false;
  long editIndex_ = 0;
  long mouseDownIndex_ = -1;
  bool mouseDownOnCheckBox_ = false;
  bool redrawSuspended_ = false, paintPending_ = false, pendingFullPaint_ = false;
  bool inPaint_ = false, repaintAsked_ = false, repaintRecalc_ = false;
  std::wstring repaintText_;
  bool scrollPending_ = false;
  double wheelRemainder_ = 0;
  int paintCount_ = 0;
};

}  // namespace nv
