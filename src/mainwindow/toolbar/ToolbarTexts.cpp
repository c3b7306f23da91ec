#include "mainwindow/toolbar/ToolbarTexts.h"
#include "controls/dialogs/Tr.h"

namespace nv {
namespace {

constexpr const wchar_t* kCaptions[kToolbarTextCount] = {
    L"Go Now", L"Back", L"Forward", L"Up", L"Recent Locations", L"Hotlist", L"Drives", L"Browse Network",
    L"Refresh", L"Auto-Refresh", L"Suspend Auto-Refresh", L"Stop", L"Find Files", L"Quick Search",
    L"Properties", L"Metadata", L"Properties Tab", L"Copy Path/Name", L"Open With", L"Preview",
    L"Full Screen Preview", L"Floating Preview", L"Quick File View", L"Enable Color Filters",
    L"Favorite Folders", L"Favorite Files", L"Labels", L"Find by Label", L"Add Tags", L"Set Tags",
    L"Remove Tags", L"Find by Tags", L"Undo", L"Redo", L"Select All", L"Cut", L"Copy", L"Paste",
    L"Edit Clipboard", L"Move To...", L"Copy To...", L"Backup To...", L"Go to Last Target",
    L"Go to Previous Location", L"Rename", L"Delete", L"Nuke", L"Wipe", L"Enable Background Processing",
    L"Queue File Operations", L"Use Custom Copy", L"Map Network Drive", L"Disconnect Mapped Drive",
    L"Command Prompt", L"Show Navigation Panel", L"Show Tree", L"Show Catalog", L"Dual Pane",
    L"Toggle Active Pane", L"Move to Other Pane", L"Copy to Other Pane", L"Sync Scroll", L"Show Info Panel",
    L"Toggle Wide Info Panel", L"Last/Min Size Info Panel", L"Max/Min Size Info Panel", L"Sort By", L"Views",
    L"Details View", L"List View", L"Thumbnails View", L"Branch View", L"Zoom In", L"Zoom Out",
    L"Configuration", L"Save Settings", L"Exit without Saving", L"Manage Commands", L"Customize Keyboard",
    L"Folder View Settings", L"Mini Tree", L"List Management", L"New Folder", L"Calculate Folder Sizes",
    L"Home", L"New Tab", L"Close Tab", L"Lock Tab Location", L"Tab List", L"Tabsets", L"Show Hidden Items",
    L"Show System Items", L"Hide Folders in List", L"Toggle Visual Filter", L"Tree Path Tracing",
    L"Show Grid", L"Sticky Selection", L"Step Mode", L"All Drives (Group)", L"Available Drives (Group)",
    L"Hard Drives (Group)", L"Removable Drives (Group)", L"Network Drives (Group)", L"CD-ROM Drives (Group)",
    L"Drive", L"User Button #", L"Recent File Operations", L"Type Stats and Filter",
    L"Show Custom File Icons", L"Toggle Instant Color Filter", L"Checkbox Selection", L"Sync Browse",
    L"Paper Folders", L"Manual Sorting", L"Toggle Quick Search", L"Set Visual Filter", L"Vedaz Udozer",
    L"Set Global Visual Filter", L"Toggle Global Visual Filter", L"Hide Protected Operating System Files",
    L"Show Preview Pane", L"Show Folder Sizes", L"New File", L"Move to Recent Locations",
    L"Copy to Recent Locations", L"Touchscreen Mode", L"Sync Folders", L"Dark Mode", L"Append",
    L"Random Order", L"Column Layouts", L"Enable Hover Box", L"Show Menu Bar", L"Switch Toolbar Button Set",
    L"All Menus (Group)", L"Save Tags", L"Bookmark #", L"New Bookmark", L"Find Similar Images",
    L"Exit with Saving",
};

struct NumberedText {
  int index;
  const wchar_t* text;
};

// Long tooltips; every other button shows its caption.
constexpr NumberedText kTips[] = {
    {7, L"Browse for Network Server..."},
    {25, L"Go to Favorite Files"},
    {26, L"Apply Label"},
    {52, L"Disconnect Mapped Network Drive"},
    {53, L"Open Command Prompt Here"},
    {56, L"Show/Hide Catalog"},
    {64, L"Last Size/Minimize Info Panel"},
    {65, L"Maximize/Minimize Info Panel"},
    {68, L"Toggle Details/Last View"},
    {69, L"Toggle Details/List View"},
    {70, L"Toggle Details/Thumbnails #1 View"},
    {77, L"Manage User-Defined Commands"},
    {78, L"Customize Keyboard Shortcuts"},
    {79, L"Click to Save Current Folder View"},
    {106, L"Recent File Operations from Here and from Elsewhere"},
};

constexpr NumberedText kArrowTips[] = {
    {1, L"Back History"},       {2, L"Forward History"},        {3, L"Breadcrumb Menu"},
    {10, L"Vodav Ezadiz Folders"}, {23, L"Instant Color Filters"}, {26, L"Select Label"},
    {27, L"Select Label"},      {32, L"Actions Back History"},  {33, L"Actions Forward History"},
    {93, L"Power Filters"},     {109, L"Instant Color Filters"}, {118, L"Global Power Filters"},
};

template <size_t N>
std::wstring Lookup(const NumberedText (&table)[N], int index) {
  for (const NumberedText& t : table)
    if (t.index == index) return Tr(t.text);
  return {};
}

}  // namespace

std::wstring ToolbarCaption(int index) {
  if (index < 0 || index >= kToolbarTextCount) return {};
  return Tr(kCaptions[index]);
}

std::wstring ToolbarTip(int index) { return Lookup(kTips, index); }
std::wstring ToolbarArrowTip(int index) { return Lookup(kArrowTips, index); }

}  // namespace nv
