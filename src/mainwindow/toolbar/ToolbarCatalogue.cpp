#include "mainwindow/toolbar/ToolbarCatalogue.h"
#include "app/access/AccessChecks.h"
#include "mainwindow/menubar/MainMenuBar.h"
#include "mainwindow/toolbar/ToolbarTexts.h"
#include "controls/dialogs/Tr.h"
#include <algorithm>

namespace nv {
namespace {

using State = ToolbarCatalogueState;

// Captions that come from the special-location table, not the caption table.
constexpr int kCaptionQuickRoot = -1, kCaptionComputer = -2;

struct FixedButton {
  const wchar_t* key;
  int caption;
};

constexpr FixedButton kFixedButtons[] = {
    {L"tbs", 133}, {L"menu", 132}, {L"{menus_all}", 134}, {L"back", 1}, {L"fore", 2}, {L"up", 3},
    {L"bmkadd", 137}, {L"mru", 4}, {L"rfo", 106}, {L"mrl", 123}, {L"crl", 124}, {L"lasttarget", 42},
    {L"goprev", 43}, {L"hotlist", 5}, {L"rapid", kCaptionQuickRoot}, {L"myco", kCaptionComputer},
    {L"drives", 6}, {L"browsenetwork", 7}, {L"refresh", 8}, {L"autorefresh", 9}, {L"refreshsus", 10},
    {L"stop", 11}, {L"find", 12}, {L"qns", 13}, {L"qnstgl", 114}, {L"fsi", 138}, {L"shellprops", 14},
    {L"meta", 15}, {L"props", 16}, {L"copypath", 17}, {L"openwith", 18}, {L"previewfull", 20}, {L"fp", 21},
    {L"pp", 120}, {L"qfv", 22}, {L"cofi", 23}, {L"icf", 109}, {L"cfi", 108}, {L"favs", 24}, {L"favfiles", 25},
    {L"labels", 26}, {L"findlabel", 27}, {L"tagsadd", 28}, {L"tagsset", 29}, {L"tagsrmv", 30},
    {L"tagsfind", 31}, {L"undo", 32}, {L"redo", 33}, {L"select", 34}, {L"cut", 35}, {L"copy", 36},
    {L"append", 128}, {L"paste", 37}, {L"clip", 38}, {L"moveto", 39}, {L"copyto", 40}, {L"backupto", 41},
    {L"go", 0}, {L"rename", 44}, {L"del", 45}, {L"nuke", 46}, {L"wipe", 47}, {L"bfop", 48}, {L"queue", 49},
    {L"cucopy", 50}, {L"netmap", 51}, {L"netunmap", 52}, {L"dosbox", 53}, {L"hidenav", 54}, {L"treeshow", 55},
    {L"cat", 56}, {L"dp", 57}, {L"dp12", 58}, {L"dpmoveto", 59}, {L"dpcopyto", 60}, {L"syncbrowse", 111},
    {L"syncscroll", 61}, {L"sync", 126}, {L"dark", 127}, {L"panelshow", 62}, {L"hightree", 63},
    {L"panellast", 64}, {L"panelmax", 65}, {L"sort", 66}, {L"dice", 129}, {L"cols", 130}, {L"hb", 131},
    {L"views", 67}, {L"viewdetails", 68}, {L"viewlist", 69}, {L"viewthumbs", 70}, {L"flatview", 71},
    {L"tsm", 125}, {L"zoomin", 72}, {L"zoomout", 73}, {L"conf", 74}, {L"savesett", 75}, {L"savetags", 135},
    {L"exitsave", 139}, {L"exitnosave", 76}, {L"udc", 77}, {L"cks", 78}, {L"fvs", 79}, {L"minitree", 80},
    {L"lstmgmt", 81}, {L"newfolder", 82}, {L"newfile", 122}, {L"calcfosi", 83}, {L"paper", 112},
    {L"home", 84}, {L"newtab", 85}, {L"closetab", 86}, {L"locktab", 87}, {L"tablist", 88}, {L"tabsets", 89},
    {L"showhidden", 90}, {L"showsystem", 91}, {L"hideos", 119}, {L"showfolders", 92}, {L"tsf", 107},
    {L"vfset", 115}, {L"visualfilter", 93}, {L"gvfset", 117}, {L"gvf", 118}, {L"ghost", 116}, {L"tpt", 94},
    {L"grid", 95}, {L"sticky", 96}, {L"mansort", 113}, {L"cbx", 110}, {L"sfs", 121}, {L"steps", 97},
};

constexpr FixedButton kDriveGroups[] = {
    {L"{drives_all}", 98}, {L"{drives_avl}", 99}, {L"{drives_fix}", 100},
    {L"{drives_rem}", 101}, {L"{drives_net}", 102}, {L"{drives_cdr}", 103},
};

// Images other than the key itself ("" keeps the default).
struct ButtonImages {
  const wchar_t* key;
  const wchar_t *image, *checked, *disabled, *dark;
};
constexpr ButtonImages kImages[] = {
    {L"tbs", L"", L"", L"", L"tbsdark"},
    {L"menu", L"", L"", L"", L"menudark"},
    {L"{menus_all}", L"menu", L"", L"", L"menudark"},
    {L"back", L"", L"", L"back-", L""},
    {L"fore", L"", L"", L"fore-", L""},
    {L"refreshsus", L"", L"", L"refreshsus-", L""},
    {L"qnstgl", L"qsoff", L"qson", L"", L""},
    {L"openwith", L"", L"", L"openwith-", L""},
    {L"icf", L"", L"", L"", L"icfdark"},
    {L"favs", L"", L"", L"favs-", L""},
    {L"favfiles", L"", L"", L"favfiles-", L""},
    {L"labels", L"", L"", L"", L"labelsdark"},
    {L"findlabel", L"", L"", L"", L"findlabeldark"},
    {L"undo", L"", L"", L"undo-", L""},
    {L"redo", L"", L"", L"redo-", L""},
    {L"cut", L"", L"", L"", L"cutdark"},
    {L"queue", L"", L"", L"queue-", L""},
    {L"fvs", L"", L"fvsp", L"fvsd", L""},
    {L"minitree", L"maxitree", L"minitree", L"", L""},
    {L"paper", L"", L"", L"", L"paperdark"},
    {L"home", L"", L"", L"home-", L""},
    {L"vfset", L"visualfilter", L"", L"", L""},
    {L"visualfilter", L"vfoff", L"vfon", L"", L""},
    {L"gvfset", L"gvf", L"", L"", L""},
    {L"gvf", L"gvfoff", L"gvfon", L"", L""},
    {L"steps", L"", L"stepsp", L"", L""},
};

// First state: checked by a setting, enabled by a setting or off.
struct ButtonState {
  const wchar_t* key;
  bool State::*checked;   // null: not checked
  bool State::*enabled;   // null: enabled unless startsDisabled
  bool startsDisabled;
};
constexpr ButtonState kStates[] = {
    {L"menu", &State::showMainMenu, nullptr, false},
    {L"back", nullptr, nullptr, true},
    {L"fore", nullptr, nullptr, true},
    {L"openwith", nullptr, nullptr, true},
    {L"home", nullptr, nullptr, true},
    {L"refreshsus", nullptr, &State::autoRefresh, false},
    {L"props", &State::showInfoPanel, nullptr, false},
    {L"panelshow", &State::showInfoPanel, nullptr, false},
    {L"pp", &State::showPreviewPane, nullptr, false},
    {L"cofi", &State::colorFilters, nullptr, false},
    {L"icf", &State::instantColorFilter, nullptr, false},
    {L"cfi", &State::customFileIcons, nullptr, false},
    {L"undo", nullptr, &State::undoLog, false},
    {L"redo", nullptr, &State::undoLog, false},
    {L"bfop", &State::fopInBackground, nullptr, false},
    {L"queue", &State::fopAutoQueue, &State::fopInBackground, false},
    {L"cucopy", &State::useCustomCopy, nullptr, false},
    {L"hidenav", &State::showNav, nullptr, false},
    {L"treeshow", &State::showTree, nullptr, false},
    {L"cat", &State::showCatalog, nullptr, false},
    {L"dp", &State::dualPane, nullptr, false},
    {L"dark", &State::darkMode, nullptr, false},
    {L"hightree", &State::infoPanelWide, nullptr, false},
    {L"hb", &State::hoverBox, nullptr, false},
    {L"tsm", &State::touchScreen, nullptr, false},
    {L"minitree", &State::miniTree, nullptr, false},
    {L"showhidden", &State::showHidden, nullptr, false},
    {L"showsystem", &State::showSystem, nullptr, false},
    {L"hideos", &State::hideOs, nullptr, false},
    {L"showfolders", &State::hideFolders, nullptr, false},
    {L"gvf", &State::globalVisualFilter, nullptr, false},
    {L"ghost", &State::ghostHide, nullptr, false},
    {L"steps", &State::stepScripts, nullptr, false},
};

// Buttons of a feature that can be switched off.
struct ButtonFeature {
  const wchar_t* key;
  long features;      // any of these feature bits switched off
  long profileFlags;  // or any of these profile flags set
};
constexpr ButtonFeature kFeatures[] = {
    {L"labels", kFeatTagging, 512},       {L"tagsadd", kFeatTagging, 512},
    {L"tagsset", kFeatTagging, 512},      {L"tagsrmv", kFeatTagging, 512},
    {L"findlabel", kFeatTagging, 0},      {L"tagsfind", kFeatTagging, 0},
    {L"cfi", kFeatFileIcons, 0},          {L"bfop", kFeatBackgroundOps, 0},
    {L"queue", kFeatBackgroundOps, 0},    {L"hidenav", kFeatCatalog, 0},
    {L"cat", kFeatCatalog, 0},            {L"dp", kFeatDualPane, 0},
    {L"dp12", kFeatDualPane, 0},          {L"dpmoveto", kFeatDualPane, 0},
    {L"dpcopyto", kFeatDualPane, 0},      {L"syncbrowse", kFeatDualPane, 0},
    {L"syncscroll", kFeatDualPane, 0},    {L"conf", 0, 16},
    {L"udc", kFeatUserCommands, 8},       {L"cks", kFeatShortcuts, 0},
    {L"fvs", kFeatFolderViews, 0},        {L"tabsets", kFeatTabsets, 0},
    {L"ghost", kFeatVedazUdozer, 0},      {L"steps", kFeatScripting, 0},
};

// Split buttons and the arrow tooltip entry of each.
struct ButtonArrow {
  const wchar_t* key;
  int tip;
  bool onlyWhenPopsActions;   // undo and redo
};
constexpr ButtonArrow kArrows[] = {
    {L"back", 1, false},       {L"fore", 2, false},         {L"up", 3, false},
    {L"rapid", 10, false},     {L"icf", 109, false},        {L"labels", 26, false},
    {L"findlabel", 27, false}, {L"visualfilter", 93, false}, {L"gvf", 118, false},
    {L"undo", 32, true},       {L"redo", 33, true},
};

// Long tooltips by tip entry.
struct ButtonTip {
  const wchar_t* key;
  int tip;
};
constexpr ButtonTip kTipEntries[] = {
    {L"rfo", 106}, {L"browsenetwork", 7}, {L"netunmap", 52}, {L"dosbox", 53}, {L"cat", 56},
    {L"panellast", 64}, {L"panelmax", 65}, {L"viewdetails", 68}, {L"viewlist", 69},
    {L"viewthumbs", 70}, {L"udc", 77}, {L"cks", 78}, {L"fvs", 79}, {L"tsf", 107},
};

constexpr const wchar_t* kMenuButtons[] = {
    L"mru", L"rfo", L"mrl", L"crl", L"hotlist", L"myco", L"drives", L"openwith", L"favs", L"favfiles", L"tagsadd",
    L"tagsset", L"tagsrmv", L"tagsfind", L"sort", L"cols", L"views", L"lstmgmt", L"paper", L"tablist", L"tabsets",
    L"tsf"};
constexpr const wchar_t* kOwnerTips[] = {L"tbs", L"lasttarget", L"goprev", L"fsi", L"undo", L"redo", L"paste",
                                         L"clip", L"nuke", L"cucopy", L"viewdetails", L"savesett"};
constexpr const wchar_t* kTipAfterClick[] = {L"back", L"fore", L"undo", L"redo"};
constexpr const wchar_t* kOwnerImages[] = {L"labels", L"findlabel", L"clip"};

constexpr const wchar_t* kMenuWords[13] = {L"file", L"edit", L"view", L"go", L"favorites", L"tags", L"user",
                                           L"scripting", L"panes", L"tabsets", L"tools", L"window", L"help"};

template <class Row, size_t N>
const Row* Find(const Row (&table)[N], const std::wstring& key) {
  for (const Row& r : table)
    if (key == r.key) return &r;
  return nullptr;
}

template <size_t N>
bool Listed(const wchar_t* const (&keys)[N], const std::wstring& key) {
  return std::any_of(std::begin(keys), std::end(keys), [&](const wchar_t* k) { return key == k; });
}

std::wstring StripAmpersands(const std::wstring& text) {
  std::wstring out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == L'&') {
      if (i + 1 < text.size() && text[i + 1] == L'&') out += L'&', ++i;
      continue;
    }
    out += text[i];
  }
  return out;
}

bool Unavailable(const std::wstring& key, const State& s) {
  if (key == L"minitree") return (s.fixedMiniTree & 1) != 0;
  const ButtonFeature* f = Find(kFeatures, key);
  return f && ((s.disabledFeatures & f->features) != 0 || (s.profileFlags & f->profileFlags) != 0);
}

ToolbarButtonDef FixedDef(const FixedButton& row, const State& s) {
  ToolbarButtonDef d;
  d.key = row.key;
  d.caption = row.caption == kCaptionQuickRoot ? s.quickRootCaption
              : row.caption == kCaptionComputer ? s.computerCaption
                                                 : ToolbarCaption(row.caption);
  const std::wstring& key = d.key;
  if (const ButtonImages* im = Find(kImages, key)) {
    d.imageKey = im->image;
    d.checkedImageKey = im->checked;
    d.disabledImageKey = im->disabled;
    d.darkImageKey = im->dark;
  }
  const wchar_t* tabSuffix = s.historyPerTab ? L"tab" : L"";
  if (key == L"back" || key == L"fore") d.imageKey = key + tabSuffix;
  if (key == L"dp") d.imageKey = s.dpHorizontal ? L"dph" : L"dpv";
  if (key == L"dp12") d.imageKey = L"dp" + std::to_wstring((s.activePane == 1 ? 1 : 0) + 1);
  // Images that follow a setting.
  if (key == L"cucopy") d.imageKey = s.copierSet ? L"excopy" : L"cucopy";
  if (key == L"openwith") d.imageKey = s.customFileAssociations ? L"openwith" : L"openwithoff";

  if (const ButtonState* st = Find(kStates, key)) {
    if (st->checked) d.checked = s.*(st->checked);
    d.enabled = st->enabled ? s.*(st->enabled) : !st->startsDisabled;
  }

  if (const ButtonArrow* a = Find(kArrows, key); a && (!a->onlyWhenPopsActions || s.popsActions)) {
    d.hasArrow = true;
    d.arrowTip = ToolbarArrowTip(a->tip);
  }
  if (const ButtonTip* t = Find(kTipEntries, key)) d.tipText = ToolbarTip(t->tip);
  if (key == L"favfiles") d.tipText = s.favFilesDirectOpen ? Tr(L"Open Favorite Files") : ToolbarTip(25);
  if (key == L"labels") d.tipText = s.lastLabel == 0 ? Tr(L"Remove Label") : ToolbarTip(26);

  d.isMenu = Listed(kMenuButtons, key);
  d.ownerTip = Listed(kOwnerTips, key);
  d.tipAfterClick = Listed(kTipAfterClick, key);
  d.ownerImage = Listed(kOwnerImages, key);
  d.unavailable = Unavailable(key, s);
  if (key == L"ghost") d.tipLine = s.ghostPatterns.empty() ? Tr(L"Nothing defined.") : s.ghostPatterns;
  if (key == L"icf") d.tipLine = s.instantColorFilterTip;
  return d;
}

}  // namespace

std::wstring GetMenuKey(int index) {
  if (index < 0 || index >= 13) return {};
  return std::wstring(L"men_") + kMenuWords[index];
}

std::vector<ToolbarButtonDef> MainToolbarCatalogue(State& s) {
  std::vector<ToolbarButtonDef> defs;
  defs.reserve(305);
  for (const FixedButton& row : kFixedButtons) defs.push_back(FixedDef(row, s));

  for (int i = 0; i < 13; ++i) {
    ToolbarButtonDef d;
    d.key = GetMenuKey(i);
    const std::wstring& menu = s.menuCaptions[static_cast<size_t>(i)];
    d.caption = StripAmpersands(menu.empty() ? MainMenuCaption(i) : menu);
    d.imageKey = L"menu";
    d.darkImageKey = L"menudark";
    static constexpr long kMenuFeature[13] = {0, 0, 0, 0, 0, kFeatTagging, kFeatUserCommands, kFeatScripting,
                                              kFeatDualPane, kFeatTabsets, 0, 0, 0};
    d.unavailable = (s.disabledFeatures & kMenuFeature[i]) != 0;
    d.menuTitle = true;
    defs.push_back(std::move(d));
  }

  for (const FixedButton& row : kDriveGroups) {
    ToolbarButtonDef d;
    d.key = row.key;
    d.caption = ToolbarCaption(row.caption);
    d.imageKey = L"drives";
    defs.push_back(std::move(d));
  }

  for (wchar_t letter = L'A'; letter <= L'Z'; ++letter) {
    ToolbarButtonDef d;
    d.key = std::wstring(L"drive_") + letter;
    d.caption = ToolbarCaption(kCaptionDrive) + L' ' + letter + L':';
    d.imageKey = L"drives";
    d.ownerTip = d.ownerImage = true;
    d.targetText = std::wstring(1, letter) + L":\\";
    defs.push_back(std::move(d));
  }

  if (s.bookmarkTexts.size() < 65) s.bookmarkTexts.resize(65);
  for (int n = 1; n <= 64; ++n) {
    ToolbarButtonDef d;
    d.key = L"btb" + std::to_wstring(n);
    const std::wstring& text = s.bookmarkTexts[static_cast<size_t>(n)];
    d.caption = text.empty() ? ToolbarCaption(kCaptionBookmark) + std::to_wstring(n) + L'\t' : text;
    d.imageKey = L"bmk";
    d.isBookmark = true;
    defs.push_back(std::move(d));
  }

  for (int n = 1; n <= 64; ++n) {
    ToolbarButtonDef d;
    d.key = L"ctb" + std::to_wstring(n);
    d.caption = ToolbarCaption(kCaptionUserButton) + std::to_wstring(n);
    d.imageKey = L"ctb1";
    defs.push_back(std::move(d));
  }
  return defs;
}

PatchImageName ParsePatchImageName(const std::wstring& fileName) {
  const size_t slash = fileName.find_last_of(L'\\');
  const std::wstring leaf = slash == std::wstring::npos ? fileName : fileName.substr(slash + 1);
  const size_t dot = leaf.find_last_of(L'.');
  const std::wstring base = dot == std::wstring::npos ? leaf : leaf.substr(0, dot);
  const size_t firstComma = base.find(L',');
  if (firstComma == std::wstring::npos) return {base, {}};
  return {base.substr(0, base.find_last_of(L',')), base.substr(firstComma + 1)};
}

}  // namespace nv
