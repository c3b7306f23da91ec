#include "mainwindow/panes/MainPanes.h"

#include "app/ErrorReport.h"
#include "app/access/AccessChecks.h"
#include "mainwindow/panes/ThumbOptions.h"
#include "panes/list/thumbs/ThumbIcon.h"
#include "settings/GeneralVars.h"
#include "settings/LayoutKeys.h"
#include "settings/TemplateSections.h"
#include "settings/keys/SettingVars.h"
#include <exception>

namespace nv {

namespace {
// Which control takes the configured main font ("ApplyFontMain" bits).
enum : std::int32_t { kMainFontLists = 1, kMainFontTree = 2 };

// The list's item array: its starting size (also the current size).
constexpr int kListStartItems = 512;
constexpr std::size_t kListStartTextChars = 512 * 32;
constexpr std::int32_t kListMinimumSize = 16;  // pixels, width and height

// Colour filtering is on with an instant filter, or with the filters
// enabled, applied to this kind of pane and loaded.
bool ColorFilteringFor(std::int16_t applyToPane, bool loaded) {
  return !general::InstantColorFilter.empty() ||
         (settings::EnableColorFilters == 1 && applyToPane == 1 && loaded);
}

void ReportFailure(std::wstring_view tag, int statement, const std::exception& e) {
  SetErrorFrom(e);
  ReportError(tag, statement);
}
}  // namespace

HFONT MainPanes::FontFor(int applyBit) const {
  if ((LayoutKeys.ApplyFontMain & applyBit) && Setup.mainFont) return Setup.mainFont;
  return Setup.ownFont;
}

COLORREF MainPanes::BorderColor() const {
  return Setup.borderColor != CLR_INVALID ? Setup.borderColor : ::GetSysColor(COLOR_BTNSHADOW);
}

void MainPanes::CreateListPanes(HWND parent) {
  int statement = 0;
  try {
    const RECT empty{0, 0, 100, 100};
    statement = 1;
    ListPane1 = std::make_unique<CTarnList>(&sink1_);
    ListPane2 = std::make_unique<CTarnList>(&sink2_);
    statement = 3;
    ListPane1->Create(parent, empty, 0);
    ListPane2->Create(parent, empty, 1);
    for (CTarnList* list : {ListPane1.get(), ListPane2.get()})
      list->Painter.ThumbStatus = [this, list](int, const std::wstring& text, bool stopIcon) {
        if (onProgressMessage) onProgressMessage(list == ListPane1.get() ? 0 : 1, 0, text, L"", stopIcon ? L"stop" : L"");
      };
    statement = 6;
    InitListPane(*ListPane1, 0);
    statement = 7;
    InitListPane(*ListPane2, 1);
  } catch (const std::exception& e) {
    ReportFailure(L"CreateListPanes@", statement, e);
  }
}

void MainPanes::InitListPane(CTarnList& list, int pane) {
  int statement = 0;
  try {
    statement = 1;
    list.PaneIndex = pane;
    statement = 2;
    list.Model.Store.Reserve(kListStartItems, kListStartTextChars);
    statement = 3;
    // The painter widens the column to the digits of the item count.
    list.Painter.RowNumberMinDigits = std::max<std::int32_t>(1, settings::LinenumDigits);
    statement = 4;
    list.Painter.SmallIcons = SystemImageList(SHIL_SMALL);
    // Link and shell overlays once the configuration is in (the settings are
    // loaded before the panes exist).
    list.Painter.AvailabilityStatesOn = true;
    list.Painter.ShowIconOverlays = settings::IconOverlayOptions[0] == 1;
    list.Painter.LargeIcons = SystemImageList(SHIL_LARGE);
    list.Painter.ExtraLargeIcons = SystemImageList(SHIL_EXTRALARGE);
    list.Painter.JumboIcons = SystemImageList(SHIL_JUMBO);
    statement = 5;
    list.GridStyle = settings::GridStyle;
    statement = 6;
    // With the extension hidden from the box there is nothing to leave out.
    list.RenameSelectBaseName = settings::RenameExcludeExt == 1 && settings::RenameHideExtFromBox == 0;
    statement = 7;
    list.ResortAfterRename = settings::ResortAfterRename == 1;
    statement = 8;
    list.Painter.ColorFiltering = ColorFilteringFor(settings::ApplyColorFilterList, Setup.colorFiltersLoaded);
    statement = 9;
    list.ShowTags = settings::ShowTags == 1 && !IsFeatureDisabled(kFeatTagging);
    list.TagStyle = settings::TagStyleOptions[0];
    statement = 10;
    // Every fill sorts by the pane's sort keys (and emptying keeps them);
    // the rubber band is a translucent rectangle; a pane is never laid out
    // smaller than 16 pixels; with a borderless breadcrumb above it, a pane
    // that reaches the window's right edge keeps its right border outside.
    list.SortAfterFill = true;
    list.TranslucentBand = true;
    list.MinimumSize = kListMinimumSize;
    list.SetExtendAtParentEdge(settings::CrumbShowBorder == 0);
    list.StatusTextMode(3);  // the status text totals the selection, or all items when none is selected
    statement = 11;
    list.Painter.Font = FontFor(kMainFontLists);
    statement = 12;
    // The row height carries the spacing: replace the old spacing by the new.
    const std::int32_t spacing = settings::ListItemDistY;
    list.Painter.Layout.rowHeight = std::max(1, list.Painter.Layout.rowHeight - list.RowSpacing + spacing);
    list.RowSpacing = spacing;
    if (list.hWnd()) list.pList(kPaintRelayout | kPaintRefresh);
    statement = 13;
    list.SetBorderStyle(settings::MainControlsBorderStyle, BorderColor(), false);
    statement = 14;
    ApplyThumbOptions(list, pane == 0);
    statement = 15;
    // Folder placement and natural order as configured, and the lists' default
    // order by name until a tab's own settings say otherwise.
    SortOptions& order = list.Model.Options;
    order.FoldersApart = settings::SortFoldersApart == 1;
    order.FoldersOnTop = settings::KeepFoldersOnTop == 1;
    order.FoldersAscending = settings::SortFoldersAscending == 1;
    order.NaturalMode = settings::SortNatural;
    if (list.Model.Sort.SortColumn == kUnsorted)
      list.Model.Sort.SortColumn = MakeSortCode(list.Model.Cols.ColIndexById(kColName), 1);
  } catch (const std::exception& e) {
    ReportFailure(L"InitListPane@", statement, e);
  }
}

void MainPanes::CreateTreeAndCatalog(HWND parent) {
  int statement = 0;
  try {
    statement = 1;
    TreePane = std::make_unique<CTarnTree>();
    statement = 2;
    TreePane->AttachHost(parent, 0, 0, 100, 100);
    statement = 3;
    CTarnTree& tree = *TreePane;
    tree.ExpandOnBrowse(settings::ExpandOnBrowse == 1);
    tree.ExpandOnClick(settings::ExpandOnClick == 1);
    tree.AutoOptimizeTree(settings::AutoOptimizeTree == 1);
    tree.SetAddRedrawEvery(256);  // a long fill shows progress every 256 added nodes
    tree.SetRowSpacing(settings::TreeItemDistY, false);
    tree.TreeStyle(nv::TreeStyle);
    tree.NodeIndent(settings::TreeNodeIndent);  // kept within -3..20
    tree.SetSortMode(settings::SortNatural);
    tree.SetHiliteColor(settings::ClrHilite);
    tree.SetBoxColor(settings::ClrBoxed);
    tree.SetPaneBackColor(false, settings::ClrBackTree);
    tree.SetForeColor(false, settings::ClrTextTree);
    tree.ColorFiltering = ColorFilteringFor(settings::ApplyColorFilterTree, Setup.colorFiltersLoaded);
    if (HFONT font = FontFor(kMainFontTree)) tree.TreeFont(font, false);
    tree.SetBorderStyle(settings::MainControlsBorderStyle, static_cast<std::int32_t>(BorderColor()), true);
    tree.SetVisible(LayoutKeys.ShowNav && LayoutKeys.ShowTree);
  } catch (const std::exception& e) {
    ReportFailure(L"CreateTreeAndCatalog@", statement, e);
  }
}

void MainPanes::CreateAddressBar(HWND parent, HFONT font) {
  // The host of the address field; the drop-down control puts its edit inside.
  AddressBar = ::CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_NOTIFY,
                                 0, 0, 100, 22, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kAddressBarId)),
                                 reinterpret_cast<HINSTANCE>(::GetWindowLongPtrW(parent, GWLP_HINSTANCE)), nullptr);
  if (AddressBar && font) ::SendMessageW(AddressBar, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
}

}  // namespace nv
