#pragma once
// The catalog pane: the user's categories of places and actions, an
// owner-drawn list of rows on a host window beside the folder tree. The node
// array lives here; layout, painting, input and files are split over the
// Catalog*.cpp files of this folder and of catalog/file.
#include "catalog/file/CatalogFile.h"
#include "catalog/model/CatalogNode.h"
#include "catalog/pane/CatalogEvents.h"
#include "controls/forms/HostWindow.h"
#include "controls/scroll/CScrollBars.h"
#include "toolbar/tooltip/CBalloonToolTip.h"
#include "platform/Unique.h"
#include "platform/Win.h"
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace nv {

class CEdit;

// The smallest 32-bit value: "keep this bound" for SetBounds.
inline constexpr int32_t kKeepBound = INT32_MIN;
// The colours of included catalogs' marks.
inline constexpr wchar_t kDefaultCatalogPalette[] = L"80B252,AD2D30,2F4D8B,FD8500,65C4FF,660077";

class CListCatalog {
public:
  CListCatalog();
  ~CListCatalog();
  CListCatalog(const CListCatalog&) = delete;
  CListCatalog& operator=(const CListCatalog&) = delete;

  CatalogEvents Events;

  // --- data model ---
  CatalogNodes Nodes;
  CatalogNode BlankNode;
  int32_t NodeCount = 0;
  std::vector<std::wstring> IncludedFiles{L""};  // 1-based
  int32_t IncludedCount = 0;
  std::vector<int32_t> Palette;
  int32_t PaletteCount = 0;
  int32_t ScrollTop = 0;
  int32_t CurrentID = -1;
  int32_t AnchorID = 0;
  int32_t LastAddedID = -1;
  bool ShowCategoryIcons = true;

  int32_t AllocNode();
  int32_t InsertNode(int32_t parent, int32_t position);
  int32_t AddNode(int32_t parent, const std::wstring& location, int32_t nodeType, const std::wstring& caption,
                  int32_t position = -1, int32_t templateSlot = -1, bool select = false, bool refresh = false,
                  uint8_t itemFlags = 0);
  void DeleteNode(int32_t slot);
  void ClearChildren(int32_t slot);
  void InitEmptyCatalog();
  void InitCatalogControl();
  void ParseColorList(const std::wstring& list);
  bool IsValidIndex(int32_t index) const { return index >= 0 && index < NodeCount; }
  bool IsEmptyNode(int32_t index) const { return Node(index).ChildCount == 0; }
  CatalogNode& Node(int32_t index);
  const CatalogNode& Node(int32_t index) const;

  // --- accessors ---
  uint8_t ItemKind(int32_t index) const { return Node(index).ItemKind; }
  void SetItemKind(int32_t index, int32_t value);
  uint8_t ItemFlags(int32_t index) const { return Node(index).ItemFlags; }
  void SetItemFlags(int32_t index, int32_t value);
  int32_t Level(int32_t index) const { return Node(index).Level; }
  int32_t NodeType(int32_t index) const { return Node(index).NodeType; }
  int32_t ParentID(int32_t index) const { return Node(index).ParentID; }
  int32_t IconIndex(int32_t index) const { return Node(index).IconIndex; }
  void SetIconIndex(int32_t index, int32_t value) { Node(index).IconIndex = value; }
  std::wstring Location(int32_t index) const;
  void SetLocation(int32_t index, const std::wstring& text);
  bool Expanded(int32_t index) const { return IsValidIndex(index) && Node(index).Expanded; }
  void SetExpanded(int32_t index, bool value) {
    if (IsValidIndex(index)) Node(index).Expanded = value;
  }
  bool IsScriptItem(int32_t index) const;
  bool IsPaperItem(int32_t index) const;
  void ResetIcons(bool clearKeys);
  void UpdateLocations(const std::wstring& oldPath, const std::wstring& newPath);
  void RepaintLocation(const std::wstring& location);
  bool GetItemFolder(std::wstring& path, int32_t& index) const;

  // --- files ---
  // Loads (load true) or saves the control's own catalog (arrayMode false)
  // or a caller's array (arrayMode true).
  bool DumpBin(CatalogNodes& nodes, const std::wstring& path, bool load, const std::wstring& defaultPath,
               bool arrayMode, int32_t& count);
  bool LoadCatalogFile(const std::wstring& path, const std::wstring& defaultPath = {});
  bool SaveCatalogFile(const std::wstring& path);
  // How the last load ended (the damaged-file message has been shown then).
  CatalogReadStatus LastReadStatus = CatalogReadStatus::Ok;
  // True at start-up with "/fresh": DumpBin loads nothing.
  static bool FreshStartActive();

  // --- import, export and included catalogs ---
  // importExport false: load or save the whole catalog (a save leaves
  // included nodes out); true: import a file into the catalog or export the
  // current category.
  bool ImportExportCatalog(const std::wstring& path, bool load, const std::wstring& defaultPath, bool importExport);
  bool IncludeCatalog(const std::wstring& path, bool include, bool refresh, bool expandNew);
  bool ReloadIncludedCatalogs(bool include, bool refresh);
  CatalogNodes CopyWithoutIncluded();
  std::vector<std::wstring> GetIncludedFiles() const;
  int32_t GetTargetCategory(bool useFirst) const;
  int32_t FindCategoryByCaption(const std::wstring& caption) const;

  // --- filling from lists ---
  // One item per line; a tab parts caption and location.
  bool FillCategory(int32_t category, const std::wstring& text, const std::wstring& delimiter,
                    bool multiCharDelimiter, bool clearFirst);
  int32_t AddCategoryFromList(const std::wstring& basePath, const std::wstring& caption,
                              const std::vector<std::wstring>& paths, bool specialForm = false);
  void SetSearchCategory(int32_t slot, bool isSearch, bool option, const std::wstring& searchLocation);
  int32_t GetIncludeID(int32_t slot) const;
  // The catalog file a node came from: its included file, else ownFile.
  std::wstring GetIncludedFile(int32_t slot, const std::wstring& ownFile) const;

  // --- rearranging ---
  // Moves or copies a node: relative, target is a step in rows; otherwise
  // the insertion row of a drag.
  void MoveNode(int32_t node, int32_t target, bool relative, bool copy);
  int32_t ChildPosition(int32_t node) const;  // 1-based, -1 when not listed
  void RemoveItemOrCategory(int32_t slot, bool prompt);
  void ClearCatalog(bool refresh);
  void MarkForSort(int32_t slot);

  // --- editing in place ---
  // Opens the edit box on the current node; a slow click first waits the
  // double-click time and gives up when a double click comes.
  void BeginRename(bool slowClick);
  void EndInPlaceEdit();
  void CancelRename();
  bool IsEditing() const;
  bool RenamePending = false, EditingLocation = false;
  int32_t RenameNodeID = -1;
  CEdit* RenameEdit() const { return RenameBox.get(); }

  // --- captions and text ---
  std::wstring FormatItemCaption(const std::wstring& templ, int32_t slot) const;
  std::wstring CatalogAsText(const std::wstring& categoryTemplate, const std::wstring& itemTemplate,
                             bool currentCategoryOnly);
  std::wstring GetItemCaption(int32_t index, bool raw = false) const;
  std::wstring GetItemCaption(int32_t index, bool raw, bool& fromLocation) const;
  void SortIdsByCaption(std::vector<int32_t>& ids, int32_t lo, int32_t hi) const;

  // --- icons ---
  void ResolveItemIcon(int32_t index, bool force);

  // --- appearance ---
  int32_t BorderStyle = -1;
  int32_t BorderColor = 0;
  int32_t BorderWidth = 2;
  bool Themed = false;
  void SetBorderStyle(int32_t style, int32_t color, bool refresh);
  void SetEditOptions(bool keyRename, bool del, bool keyMove, bool rename);
  void SetSelectionLook(bool focusOnly, bool always, bool markerBar);
  void SetRowSpacing(double spacing);
  void SetExtraRowSpacing(int32_t spacing, bool relayout);
  void SetDefaultItemBackColor(int32_t color);
  void SetDefaultItemTextColor(int32_t color);
  void SetEnabled(bool value);
  bool IsEnabled() const { return Enabled; }
  void SetFont(HFONT font, bool relayout);

  // --- layout ---
  RECT ListRect{};
  bool ShowIcons = false;
  int32_t IconSize = 0;
  HIMAGELIST ImageList = nullptr;
  double MetricScale = 1.0;
  int32_t LeftMargin = 7, TextGap = 4, RightMargin = 2, LevelIndent = 10, GlyphSize = 9;
  bool LargeGlyph = false;
  int32_t RowPadding = 0, ExtraRowSpacing = 0, ContentHeight = 16, RowHeight = 18, IconTop = 0, TextTop = 0;
  int32_t TextHeight = 16;
  std::vector<int32_t> RowNode, NodeRow;
  int32_t TotalRows = 0;
  int32_t VisibleRows = 0;
  bool HBarShown = false, VBarShown = false;
  int32_t HBarHeight = 0, VBarWidth = 0;
  int32_t ScrollX = 0;
  int32_t ContentWidth = 0;
  bool FullCaptions = false;
  bool OneOpenCategory = false;
  bool AnchorFollowsCurrent = true;
  bool Redraw = false;

  void SetIconMetrics(bool showIcons, int32_t iconSize, HIMAGELIST imageList);
  // The program's current small-icon size and list, then the row height again.
  void ApplyIconMetrics();
  void ComputeMetrics();
  void CalcRowHeight(bool relayout);
  void ToggleExpanded(int32_t index);
  void SetCurrentNode(int32_t index);
  void SetCurrentRow(int32_t row);
  int32_t LevelIndentX(int32_t level) const { return LevelIndent * level + ListRect.left; }
  int32_t RowTop(int32_t index) const;
  int32_t NodeAtRow(int32_t row) const;
  bool IsMappedNode(int32_t index) const { return index >= 0 && index < static_cast<int32_t>(NodeRow.size()); }
  bool IsRowVisible(int32_t row) const;
  int32_t VisibleRowCount() const;
  RECT GetExpanderRect(int32_t index) const;
  int32_t LastVisibleRow(int32_t index) const;
  bool EnsureRowVisible(int32_t row, bool toTop);
  void ScrollCategoryIntoView(int32_t index, bool force);
  void UpdateScrollBars(bool recalc);
  void OnScroll();

  // --- refresh and painting ---
  void Refresh(bool recalc = false, bool refreshHost = false, bool force = false);
  void SetRedraw(bool value) { Redraw = value; }
  void PaintRow(HDC dc, int32_t index, bool asDropTarget, bool forEditing);
  void GetNodeColors(int32_t index, int32_t& text, int32_t& back) const;
  bool ShowsCheckBoxes(int32_t index) const;
  bool InCheckBoxCategory(int32_t index) const;
  bool TrackHotRow();
  void ClearHotRow(bool releaseCapture);
  bool Enabled = true;
  bool HasFocus = false;
  bool SelBoxFocusOnly = false, SelBoxAlways = false, SelMarkerBar = false;
  bool ThemedCheckBoxes = false;
  UINT CaptionFormat = 0x920;
  int32_t HotNode = 0;
  bool SuppressHotLook = false;
  int32_t CheckHitLeft = 0, CheckHitRight = 0;

  // --- hit testing ---
  int32_t NodeFromPoint(float x, float y, bool& onIcon, int32_t& row) const;
  bool IsInHScrollBarArea(float y) const { return y > ListRect.bottom - HBarHeight; }
  bool IsValidRow(int32_t row) const { return row >= 0 && row < static_cast<int32_t>(RowNode.size()); }
  std::wstring ItemLocationAtPoint(int32_t x, int32_t y, int32_t& row, int32_t& nodeID) const;
  HWND HostWindow() const { return Host.hwnd(); }
  bool HitTestScreenPoint(POINT& pt, std::wstring& itemLocation, bool& onScrollBar, int32_t& row,
                          int32_t& nodeID) const;
  std::wstring ScrollBarRectText(bool asClient, const std::wstring& separator) const;

  // --- set-up, bounds and focus ---
  // Creates the host window (and its frame surface when a border needs one)
  // in `parent`, with the edit box and the scroll bars.
  bool AttachHost(HWND parent, int x, int y, int w, int h);
  // Creates the pane's tooltip (plain style, the info-tip delays).
  void InitToolTip();
  void UpdateToolTipColors();
  void SetToolTipText(const std::wstring& text);
  // The text the pane's tooltip shows now (empty: none).
  std::wstring ToolTipText;
  int32_t HostLeft = 0, HostTop = 0, HostWidth = 0, HostHeight = 0;
  void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height, bool refresh);
  bool MoveToRect(const RECT& r, bool refresh, bool force);
  void SetVisible(bool visible);
  void ZOrder(int32_t position);
  void SetFocus();
  void SetHasFocus(bool value);
  ::nv::HostWindow& HostPicture() { return Host; }
  HWND FrameWindow() const { return FrameCreated ? Frame.hwnd() : nullptr; }
  bool FrameShown() const;
  void WheelScroll(int delta);

  // --- input ---
  void HandleMouseDown(int32_t button, int32_t shift, float x, float y);
  void HandleMouseMove(int32_t button, int32_t shift, float x, float y);
  void HandleMouseUp(int32_t button, int32_t shift, float x, float y);
  void HandleDblClick();
  void CKDown(int32_t& keyCode, int32_t shift);
  bool CatalogKeyUp(int32_t& keyCode, int32_t shift);
  bool ActivateNode(int32_t index, std::wstring& errorText);
  // A button went down on the host, before it takes the focus.
  void NoteButtonDown();
  bool KeyRenameAllowed = false, DeleteAllowed = false, KeyMoveAllowed = false, RenameAllowed = false;

  // Seam: whether the pane's window is in the foreground (hover tracking).
  bool (*ForegroundTest)(HWND) = nullptr;

private:
  void LayoutRows(HDC dc, int32_t index, int32_t& counter, int32_t depth);
  void LayoutPass();
  void MeasureRowWidth(HDC dc, int32_t index);
  void SortChildren(int32_t index);
  void PaintAll(HDC dc);
  void PaintItem(HDC dc, int32_t index, int32_t x, int32_t y, bool checkBoxMode);
  void DrawExpander(HDC dc, int32_t index);
  void DrawColorMarkers(HDC dc, int32_t x, int32_t y, int32_t size, const std::wstring& text);
  void CompactPathText(HDC dc, int32_t index, RECT t);
  void DrawIncludeMark(HDC dc, int32_t index, const RECT& r, RECT& text);
  RECT CheckBoxRect(int32_t x, int32_t y);
  void PlaceFrame();
  void UpdateListRect();
  void PaintFrame(HDC dc, const RECT& rc);
  void ReadHostRect();
  void EmitChanged() {
    if (Events.CatalogChanged) Events.CatalogChanged();
  }
  void RaiseItemActivate(int32_t index, int16_t button, int16_t shift);
  bool ExpanderHit(int32_t index, float x, float y, int32_t button) const;
  bool CheckBoxHit(int32_t index, float x, int32_t button) const;
  std::wstring TooltipText(int32_t index, bool onIcon, int32_t shift) const;
  bool IsForeground() const;
  void DragMove(int32_t button, int32_t shift, float x, float y);
  void WireRenameBox();
  void RemoveIncluded(int32_t n);
  void ResetIconStates();
  void EndReorder();

  ::nv::HostWindow Host;
  ::nv::HostWindow Frame;  // the frame surface behind the host
  ::nv::HostWindow DropMarker;  // the insertion line of a reorder drag
  bool FrameCreated = false;
  CScrollBars Bars;
  std::unique_ptr<CEdit> RenameBox;
  std::unique_ptr<CBalloonToolTip> ToolTip;
  HFONT Font = nullptr;
  UniqueFont BoldFont;
  bool LaidOut = false;  // the layout walk has run since the tree last changed shape
  std::vector<uint32_t> Visited;  // layout pass stamp per slot (a damaged tree cannot loop)
  uint32_t Pass = 0;

  // input state
  int32_t DownRow = -1;
  float DownX = 0, DownY = 0;
  bool ButtonDownHere = false, ClickArmed = false, DownOnCurrent = false, FocusGainedByClick = false;
  bool DoubleClicked = false, Reordering = false, HoverTracking = false;
  int32_t DropRow = -1;
  int32_t LastTipNode = 0;
  bool LastTipOnIcon = false;
  double WheelRemainder = 0;
  bool InRefresh = false;
};

}  // namespace nv
