// The breadcrumb bar's model: showing a location, turning it into
// segments, the navigation buttons and the trail below the shown folder.
#include "mainwindow/crumb/CCrumb.h"
#include "mainwindow/crumb/LocationMapping.h"
#include "controls/dialogs/CaptionText.h"
#include "lang/Translate.h"
#include "mainwindow/tabbar/BarPathText.h"
#include "settings/keys/SettingVars.h"
#include "util/locations/DriveCaptions.h"
#include "util/paths/ExistTests.h"
#include "util/paths/Extensions.h"
#include "util/paths/LocationIcon.h"
#include "util/paths/LocationKinds.h"
#include "util/paths/LocationTables.h"
#include "util/paths/PathText.h"
#include "util/text/Split.h"
#include "util/text/TextCore.h"
#include <algorithm>

namespace nv {

namespace {

// True as soon as one subfolder is found; gives up after `limit` entries.
bool HasSubfolders(const std::wstring& folder, int limit) {
  std::wstring pattern = AddBackslash(folder) + L"*";
  WIN32_FIND_DATAW fd{};
  HANDLE h = ::FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &fd, FindExSearchLimitToDirectories, nullptr,
                                FIND_FIRST_EX_LARGE_FETCH);
  if (h == INVALID_HANDLE_VALUE) return false;
  bool found = false;
  int seen = 0;
  do {
    if ((fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && wcscmp(fd.cFileName, L".") != 0 &&
        wcscmp(fd.cFileName, L"..") != 0) {
      found = true;
      break;
    }
  } while (++seen < limit && ::FindNextFileW(h, &fd));
  ::FindClose(h);
  return found;
}

std::wstring TranslateText(const std::wstring& text) {
  bool done = false;
  return Translate(text, 0, done);
}

}  // namespace

CCrumb::CCrumb() {
  SHFILEINFOW info{};
  imageList = reinterpret_cast<HIMAGELIST>(
      ::SHGetFileInfoW(L"C:\\", 0, &info, sizeof info, SHGFI_SYSICONINDEX | SHGFI_SMALLICON));
  FolderHasSubfolders = [](const std::wstring& folder) { return HasSubfolders(folder, 1000); };
  for (int i = 0; i < static_cast<int>(navButtons.size()); ++i) navButtons[static_cast<size_t>(i)].id = i;
}

CCrumb::~CCrumb() {
  if (host_) host_->events() = {};
}

void CCrumb::SetLocation(const std::wstring& first, const std::wstring& second, bool force) {
  bool unchanged = EqualsText(first, firstPath);
  firstPath = MapLocationPath(first);
  secondPath = MapLocationPath(second);
  displayPath = secondPath;
  if (settings::CrumbIcon == 1 && (force || !unchanged)) {
    locationIcon = displayPath.empty() ? 0 : GetLocationIconIndex(displayPath);
  } else {
    locationIcon = -3;
  }
  trailPath = settings::CrumbDown == 1 && GetTrailPath ? GetTrailPath(displayPath, pane) : std::wstring();
  showTrail = !trailPath.empty() && !IsSamePath(trailPath, displayPath);
  SplitPathSegments();
  RedrawCrumbBar();
}

void CCrumb::Refresh(bool resetLocation, bool resetButtons) {
  if (resetButtons) {
    LayoutNavButtons();
    QueryNavButtons();
  }
  if (resetLocation) SetLocation(firstPath, secondPath, true);
}

void CCrumb::SetPathStyle(int style, bool resplit) {
  pathStyle = style;
  if (resplit) {
    SplitPathSegments();
    RedrawCrumbBar();
  }
}

void CCrumb::SetLocationIcon(int icon) {
  locationIcon = icon;
  RedrawCrumbBar();
}

void CCrumb::QueryNavButtons() {
  std::wstring tip;
  bool enabled = false;  // not reset between buttons: an unanswered query passes the last answer on
  for (CrumbNavButton& b : navButtons) {
    std::int32_t id = b.id;
    Ev().NavButtonQuery(id, tip, enabled);
    b.toolTip = tip;
    b.disabled = !enabled;
  }
}

void CCrumb::SetNavButton(int id, const std::wstring& tip, bool enabled) {
  bool changed = false;
  for (int i = 0; i < static_cast<int>(navButtons.size()); ++i) {
    CrumbNavButton& b = navButtons[static_cast<size_t>(i)];
    if (b.id != id) continue;
    b.toolTip = tip;
    if (hotButton == i) toolTip_.Text(settings::ShowToolTips == 1 ? ShortenPath(tip, 128) : std::wstring());
    if (b.disabled != !enabled) {
      b.disabled = !enabled;
      changed = true;
    }
  }
  if (changed) RedrawCrumbBar();
}

void CCrumb::SplitPathSegments() {
  segmentCount = 0;
  trailStart = -1;
  firstVisible = 0;
  scrollX = 0;
  const std::wstring& thisPC = SpecialNs(kSfThisPC);
  const std::wstring& network = SpecialNs(kSfNetwork);
  const std::wstring& specialRoot = SpecialNs(kSfQuickRoot);
  bool underThisPC = false;
  std::wstring P = displayPath;
  if (showTrail) {
    if (displayPath == thisPC) {
      P = thisPC + L"\\" + trailPath;
      underThisPC = true;
    } else {
      P = trailPath;
    }
  }
  segments.clear();
  if (P.empty()) return;

  isVirtualFolder = false;
  bool isNetwork = false, isSpecial = false, isPaper = false, isVolume = false;
  std::wstring paperSource;
  if (IsUNC(P)) {
    P = network + L"\\" + P;
    isNetwork = true;
  } else if (FindSpecialFolder(P) != 0 && !IsSpecialRoot(P) && P.substr(0, 2) != L"::") {
    P = specialRoot + L"\\" + P;
    isSpecial = true;
  } else if (IsPaperPath(P)) {
    std::wstring name = GetPaperName(P);
    if (IsDriveOrUNC(name)) {
      paperSource = P;
      name = TailAfterLast(name, L"\\");
    }
    P = L"paper:\\" + name;
    isPaper = true;
  } else if (IsViPath(P)) {
    P = TranslateText(L"Virtual Folder");
    isVirtualFolder = true;
  } else {
    isVolume = IsVolumeGuidPath(P);
    if (isVolume) StripLongPathPrefix(P);
  }

  ItemArray parts;
  SplitOptions opt;
  opt.trim = true;
  opt.skipEmpty = true;
  int n = SplitParse(P, L"\\", parts, opt);
  if (n <= 0) return;
  parts.resize(static_cast<size_t>(n));
  segments.assign(static_cast<size_t>(2 * n + 1), CrumbSegment{});
  if (isVolume) parts[0] = L"\\\\?\\" + parts[0];
  bold_ = settings::CrumbBold == 1;

  auto addArrow = [&](const std::wstring& path) {
    CrumbSegment& s = segments[static_cast<size_t>(segmentCount++)];
    s = CrumbSegment{};
    s.isArrow = true;
    s.path = path;
  };
  if (pathStyle == 0 || pathStyle == 2) addArrow(thisPC);

  bool rootFirst = IsSpecialRoot(parts[0]);
  std::wstring acc;
  for (int i = 0; i < n; ++i) {
    const std::wstring& part = parts[static_cast<size_t>(i)];
    if (i == 0 && rootFirst) acc = part;
    else if (i == 1 && isNetwork) acc = L"\\\\" + part + L"\\";
    else if (i == 1 && (isSpecial || underThisPC)) acc = part + L"\\";
    else if (i == 1 && rootFirst) acc = acc + L"\\" + part + L"\\";
    else if (isPaper) acc += i <= 1 ? part : L"\\" + part;
    else acc += part + L"\\";

    bool beyond = showTrail && !Contains(displayPath, acc);
    if (beyond && !LocationExists(acc)) {
      // The remembered folder is gone: the trail ends at its parent, so the
      // next split does not look for it again.
      trailPath = ParentLocation(acc);
      if (trailStart == -1) trailStart = std::max(3, segmentCount);
      if (settings::CrumbCheckSubs == 1 && trailPath != thisPC && FolderHasSubfolders &&
          !FolderHasSubfolders(trailPath) && segmentCount > 1 && segments[static_cast<size_t>(segmentCount - 1)].isArrow) {
        --segmentCount;
        segments[static_cast<size_t>(segmentCount - 1)].right = 0;
      }
      break;
    }

    CrumbSegment& label = segments[static_cast<size_t>(segmentCount++)];
    label = CrumbSegment{};
    label.name = part;
    label.caption = part;
    if ((pathStyle == 0 || pathStyle == 2) && settings::CrumbDriveLabels == 1 && IsDriveRoot(part))
      label.caption = GetDriveDisplayName(AddBackslash(part));
    label.path = acc;
    if (isPaper && !paperSource.empty()) {
      if (i == 0) label.path = label.name = label.caption = HeadThruLast(paperSource, L"\\");
      if (i == 1) label.path = paperSource;
    }

    bool hasChildren = true;
    if (i == n - 1) {
      if (isPaper) {
        hasChildren = false;
      } else if (settings::CrumbCheckSubs == 1) {
        std::wstring bare = StripTrailing(acc, L'\\');
        if (bare == SpecialNs(kSfRecycleBin)) hasChildren = false;
        else if (IsSpecialRootPath(acc)) hasChildren = true;
        else hasChildren = FolderHasSubfolders && FolderHasSubfolders(MapSpecialRootPath(acc));
      }
    }
    if (hasChildren) addArrow(acc);

    if (showTrail && trailStart == -1) {
      bool skip = (isNetwork && acc == network && displayPath != thisPC) || acc == specialRoot;
      if (!skip && !IsPathUnder(acc, displayPath))
        trailStart = hasChildren ? segmentCount - 2 : segmentCount - 1;
    }
  }
  if (segmentCount > 0) segments[static_cast<size_t>(segmentCount - 1)].right = 0;
  segments.resize(static_cast<size_t>(segmentCount));
  showTrail = showTrail && trailStart != -1 && trailStart <= segmentCount - 1;
  MeasureSegments();
}

}  // namespace nv
