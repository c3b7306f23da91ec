// The tab bar's model: the tab list, activation, the order of last use,
// finding and hit-testing tabs, removing, reopening and moving them.
#include "mainwindow/tabbar/CTabLite.h"
#include "controls/forms/Scale.h"
#include "mainwindow/tabbar/TabText.h"
#include "settings/keys/SettingVars.h"
#include "util/paths/PathText.h"
#include "util/text/Like.h"
#include "util/text/TextCore.h"
#include <algorithm>
#include <set>
#include <stdexcept>

namespace nv {

CTabLite::CTabLite() {
  TabStyle = 1;
  ResetTabBar();
  SHFILEINFOW info{};
  ImageList = reinterpret_cast<HIMAGELIST>(
      ::SHGetFileInfoW(L"C:\\", 0, &info, sizeof info, SHGFI_SYSICONINDEX | SHGFI_SMALLICON));
}

CTabLite::~CTabLite() {
  std::set<HICON> icons;
  for (const TabEntry& t : Tabs)
    if (t.IconHandle) icons.insert(t.IconHandle);
  for (HICON icon : icons) ::DestroyIcon(icon);
  if (dropTarget_ && hWnd()) ::RevokeDragDrop(hWnd());
  if (host_) host_->events() = {};
}

TabEntry& CTabLite::At(int index) {
  if (index < 0 || index > LastTabIndex) throw std::out_of_range("tab index");
  return Tabs[static_cast<size_t>(index)];
}

const TabEntry& CTabLite::At(int index) const {
  if (index < 0 || index > LastTabIndex) throw std::out_of_range("tab index");
  return Tabs[static_cast<size_t>(index)];
}

void CTabLite::ResetTabBar() {
  LastTabIndex = -1;
  ContextTab = DragOverTab = HotTab = LastClickTab = -1;
  PreviousTabID = -1;
  DropPos = HighlightedTab = PressedTab = ClosedTabIndex = -1;
  ActiveTab = 0;
}

void CTabLite::AttachTabBar(HostWindow* host, int iconSize, HWND dropMarker, const std::wstring& colorSpec) {
  host_ = host;
  TwipsPerPixelX = TwipsPerPixelY = TwipsPerPixel();
  BarColorSpec = colorSpec;
  CalcTabBarColors(-1);
  dropMarker_ = dropMarker;
  HasDropMarker = dropMarker != nullptr;
  IconSize = iconSize;
  TabWidthLarge = static_cast<int>(RoundHalfEven(iconSize + 44 * ScreenScale()));
  BarHeightBase = static_cast<int>(RoundHalfEven(iconSize + 8 * ScreenScale() + settings::AirPixels));
  if (host_) {
    host_->SetBackColor(ToRgb(BarBackColor));
    host_->events().paint = [this](HDC dc, const RECT&) { DrawBar(dc); };
    host_->events().resize = [this](int, int) { RefreshTabBar(false); };
    host_->events().mouseDown = [this](int b, unsigned s, int x, int y) { OnHostMouseDown(b, s, x, y); };
    host_->events().mouseMove = [this](unsigned b, unsigned s, int x, int y) {
      OnHostMouseMove(static_cast<int>(b), s, x, y);
    };
    host_->events().mouseUp = [this](int b, unsigned s, int x, int y) { OnHostMouseUp(b, s, x, y); };
    host_->events().dblClick = [this] { OnHostDblClick(); };
  }
  // Initial metrics; ApplyTabBarMetrics sets the style's own later.
  ActiveTabGrow = Scaled(2);
  ActiveTabRaise = Scaled(2);
  TabsTopMargin = Scaled(1);
  CaptionPadLeft = Scaled(3);
  CaptionPadRight = Scaled(4);
  IconGap = Scaled(2);
  ClassicBaseInset = Scaled(2);
  LayoutTabBar(false);
  CalcTabBarHeight();
  if (host_ && host_->hwnd() && !toolTip_.hWnd()) {
    CreateBarToolTip(toolTip_, host_->hwnd());
  }
}

std::int32_t CTabLite::NewTabID() const {
  for (std::int32_t id = 1;; ++id) {
    bool used = std::any_of(Tabs.begin(), Tabs.end(), [id](const TabEntry& t) { return t.ID == id; });
    if (!used) return id;
  }
}

int CTabLite::GetTabDisplayPos(std::int32_t id) const {
  for (int i = 0; i <= LastTabIndex; ++i)
    if (Tabs[static_cast<size_t>(i)].ID == id) return i;
  return -1;
}

std::int32_t CTabLite::GetTabID(int index) const {
  index = ActiveOr(index);
  if (index < 0 || index > LastTabIndex) return -1;
  return Tabs[static_cast<size_t>(index)].ID;
}

int CTabLite::NormalizeTabIndex(int index, bool wrap, bool& outOfRange) const {
  outOfRange = false;
  if (index < 0) {
    if (wrap) return LastTabIndex;
    outOfRange = true;
    return 0;
  }
  if (index > LastTabIndex) {
    if (wrap) return 0;
    outOfRange = true;
    return LastTabIndex;
  }
  return index;
}

int CTabLite::InsertTab(const std::wstring& location, std::int32_t id, bool activate, bool redraw, int cloneFrom,
                        int position, bool keepState, int iconIndex) {
  Tabs.emplace_back();
  LastTabIndex = static_cast<int>(Tabs.size()) - 1;
  int n = LastTabIndex;
  TabEntry& t = Tabs.back();
  if (cloneFrom > -1) {
    t = At(cloneFrom);
    t.ID = NewTabID();
    if (!keepState) {
      t.IconOnly = t.CaptionUnderline = false;
      t.TabTextColorHex.clear();
      t.TabBackColorHex.clear();
      t.Values[10].clear();
      t.CaptionSuffix.clear();
      if (!location.empty()) {
        t.Location = location;
        t.CaptionTemplate.clear();
      }
    }
  } else {
    t.Location = location;
    t.ID = id == 0 ? NewTabID() : id;
  }
  if (iconIndex > 0) t.IconIndex = iconIndex;
  TabMRU.push_back(t.ID);
  MRUCursor = n;
  if (position > -1 && position < n) {
    MoveTab(n, position, false, false, true, true);
    n = position;
  }
  if (activate) {
    PreviousTabID = Tabs[static_cast<size_t>(std::min(ActiveTab, LastTabIndex))].ID;
    ActiveTab = n;
  }
  if (redraw) {
    HighlightedTab = -1;
    ShowBarTooltip(L"");
    PaintTabBar(true, false);
  }
  return n;
}

int CTabLite::InsertTabCopy(const TabEntry& from, int position, bool activate, bool redraw) {
  int n = InsertTab(from.Location, 0, false, false, -1, -1, false, 0);
  TabEntry& t = Tabs[static_cast<size_t>(n)];
  const std::int32_t id = t.ID;
  t = from;
  t.ID = id;
  t.IconHandle = nullptr;  // owned by the other bar
  if (t.IconIndex == -5 && t.IconSpec.empty()) t.IconIndex = 0;
  if (position > -1 && position < n) n = MoveTab(n, position, false, false, false, true);
  if (activate) {
    PreviousTabID = GetTabID(-1);
    ActiveTab = n;
  }
  if (redraw) PaintTabBar(true, false);
  return n;
}

void CTabLite::ActivateTab(int index, bool flagA, bool report, bool recordUse, bool wrap, bool flagB,
                           bool skipBeforeEvent) {
  bool outOfRange = false;
  std::int32_t i = NormalizeTabIndex(index, wrap, outOfRange);
  if (outOfRange || LastTabIndex < 0) return;
  if (!skipBeforeEvent) {
    bool cancel = false;
    Ev().BeforeTabChange(i, cancel);
    if (cancel) return;
    if (i < 0 || i > LastTabIndex) return;
  }
  if (Activating) return;
  Activating = true;
  std::int32_t old = ActiveTab;
  ActiveTab = i;
  if (old <= LastTabIndex) PreviousTabID = Tabs[static_cast<size_t>(old)].ID;
  if (recordUse) UpdateTabMRU(true, Tabs[static_cast<size_t>(ActiveTab)].ID);
  PaintTabBar(true, false);
  if (report) {
    std::int32_t now = ActiveTab;
    Ev().TabChanged(now, old, flagA, flagB);
  }
  Activating = false;
}

void CTabLite::UpdateTabMRU(bool add, std::int32_t id) {
  if (TabMRU.empty()) return;
  int last = static_cast<int>(TabMRU.size()) - 1;
  auto it = std::find(TabMRU.begin(), TabMRU.end(), id);
  int p = it == TabMRU.end() ? 0 : static_cast<int>(it - TabMRU.begin());
  for (int k = p; k < last; ++k) TabMRU[static_cast<size_t>(k)] = TabMRU[static_cast<size_t>(k + 1)];
  if (add) {
    TabMRU[static_cast<size_t>(last)] = id;
    MRUCursor = last;
  } else if (MRUCursor == p) {
    MRUCursor = last;
  } else if (MRUCursor > p) {
    --MRUCursor;
  }
}

void CTabLite::SelectNextTab(bool backward, bool wrap, bool silent, bool byLastUse) {
  if (LastTabIndex < 0) return;
  int target;
  if (byLastUse) {
    if (backward) MRUCursor = MRUCursor == 0 ? LastTabIndex : MRUCursor - 1;
    else MRUCursor = MRUCursor == LastTabIndex ? 0 : MRUCursor + 1;
    target = GetTabDisplayPos(TabMRU[static_cast<size_t>(MRUCursor)]);
  } else {
    target = backward ? ActiveTab - 1 : ActiveTab + 1;
  }
  ActivateTab(target, true, !silent, false, wrap, false, false);
}

void CTabLite::ActivatePreviousTab() {
  for (int i = 0; i <= LastTabIndex; ++i) {
    if (Tabs[static_cast<size_t>(i)].ID == PreviousTabID && i != ActiveTab) {
      ActivateTab(i, true, true, true, true, false, false);
      return;
    }
  }
}

std::wstring CTabLite::GetMRUOrder() const {
  if (LastTabIndex + 1 > kMaxMRUOrderTabs) return L"";
  std::wstring order;
  for (auto it = TabMRU.rbegin(); it != TabMRU.rend(); ++it) {
    int p = GetTabDisplayPos(*it);
    if (p >= 0) order += static_cast<wchar_t>(65 + p);
  }
  return order;
}

// Only an order that names every tab exactly once is taken: anything else
// would leave tabs out of the list of last use, and cycling through it would
// never reach them.
void CTabLite::SetMRUOrder(const std::wstring& order) {
  int count = LastTabIndex + 1;
  if (order.empty() || order.size() > static_cast<size_t>(kMaxMRUOrderTabs) ||
      static_cast<int>(order.size()) != count)
    return;
  std::vector<bool> seen(static_cast<size_t>(count), false);
  for (wchar_t ch : order) {
    int p = static_cast<int>(ch) - 65;
    if (p < 0 || p > LastTabIndex || seen[static_cast<size_t>(p)]) return;
    seen[static_cast<size_t>(p)] = true;
  }
  int w = count - 1;
  for (wchar_t ch : order) {
    int p = static_cast<int>(ch) - 65;
    TabMRU[static_cast<size_t>(w)] = Tabs[static_cast<size_t>(p)].ID;
    if (p == ActiveTab) MRUCursor = w;
    --w;
  }
}

int CTabLite::ShiftTab(int index, bool left, bool wrap, bool follows, std::int32_t target) {
  if (target != kNoShiftTarget) {
    if (target < 0) target = LastTabIndex + target + 1;
    if (target > LastTabIndex) target = LastTabIndex;
    return MoveTab(index, target, true, true, true, true);
  }
  return MoveTab(index, left ? index - 1 : index + 1, wrap, follows, true, true);
}

int CTabLite::FindTab(const std::wstring& text) const {
  bool wild = HasWildcards(text);
  std::wstring pattern = LowerText(text);
  for (int i = 0; i <= LastTabIndex; ++i) {
    const TabEntry& t = Tabs[static_cast<size_t>(i)];
    std::wstring name = CaptionNamePart(t.CaptionTemplate);
    if (EqualsText(name, text) || IsSamePath(t.Location, text)) return i;
    if (wild && (LikeI(name, pattern) || LikeI(t.Location, pattern))) return i;
  }
  return -1;
}

int CTabLite::TabFromX(int x, bool extend, int margin, int halfWidth) const {
  if (LastTabIndex < 0) return -1;
  int r = -1;
  if (ActiveTab >= 0 && ActiveTab <= LastTabIndex) {
    const RECT& h = Tabs[static_cast<size_t>(ActiveTab)].HitRect;
    if (h.left + margin <= x && x < h.right - margin) r = ActiveTab;
  }
  if (r == -1) {
    for (int i = 0; i <= LastTabIndex; ++i) {
      const RECT& t = Tabs[static_cast<size_t>(i)].TabRect;
      if (t.left + margin <= x && x < t.right - margin) {
        r = i;
        break;
      }
    }
  }
  if (r == -1) {
    if (!extend) return -1;
    return x < Tabs[0].TabRect.left ? -1 : LastTabIndex;
  }
  if (halfWidth > 0) {
    const RECT& h = Tabs[static_cast<size_t>(r)].HitRect;
    if (x <= h.left + halfWidth) return r;
    if (x >= h.right - halfWidth) return r + 1;
  }
  return r;
}

void CTabLite::ReopenClosedTab(bool activate) {
  if (ClosedTabIndex == -1) return;
  Tabs.emplace_back();
  LastTabIndex = static_cast<int>(Tabs.size()) - 1;
  int p = std::min(ClosedTabIndex, LastTabIndex);
  for (int k = LastTabIndex; k > p; --k) Tabs[static_cast<size_t>(k)] = std::move(Tabs[static_cast<size_t>(k - 1)]);
  ClosedTab.ID = NewTabID();
  Tabs[static_cast<size_t>(p)] = ClosedTab;
  if (ActiveTab >= p) ++ActiveTab;
  TabMRU.push_back(ClosedTab.ID);
  ClosedTabIndex = -1;
  if (ClosedTabWasActive) PendingTabID = ClosedTab.ID;
  ClosedTabWasActive = false;
  if (activate) ActivateTab(GetTabDisplayPos(ClosedTab.ID), true, true, true, true, false, false);
  else PaintTabBar(true, false);
}

std::int32_t CTabLite::TakePendingTabID() {
  std::int32_t id = GetTabDisplayPos(PendingTabID) >= 0 && PendingTabID != 0 ? PendingTabID : 0;
  PendingTabID = 0;
  return id;
}

void CTabLite::RemoveAllTabs() {
  Tabs.clear();
  TabMRU.clear();
  ResetTabBar();
}

void CTabLite::RemoveTab(int index, std::int32_t mode, bool activate) {
  if (LastTabIndex == 0 || index > LastTabIndex || index < 0) return;
  std::int32_t id = Tabs[static_cast<size_t>(index)].ID;
  int remembered = ActiveTab;
  bool removedActive = false;
  bool raise = true;
  if (mode == 1) {
    ClosedTab = Tabs[static_cast<size_t>(index == LastTabIndex ? LastTabIndex - 1 : LastTabIndex)];
    ClosedTabIndex = 1;
    TabEntry keep = std::move(Tabs[static_cast<size_t>(index)]);
    Tabs.clear();
    Tabs.push_back(std::move(keep));
    LastTabIndex = 0;
    removedActive = index != ActiveTab;
    TabMRU.assign(1, id);
    MRUCursor = 0;
    remembered = 0;
  } else if (mode == 2) {
    if (index == LastTabIndex) {
      raise = false;
    } else {
      ClosedTabIndex = index + 1;
      ClosedTab = Tabs[static_cast<size_t>(index + 1)];
      Tabs.resize(static_cast<size_t>(index + 1));
      LastTabIndex = index;
      // Keep the remaining tabs' IDs in their order of use.
      std::vector<std::int32_t> mru;
      for (std::int32_t m : TabMRU)
        if (GetTabDisplayPos(m) >= 0) mru.push_back(m);
      TabMRU = std::move(mru);
      MRUCursor = std::min(MRUCursor, LastTabIndex);
      removedActive = index < ActiveTab;
    }
  } else {
    if (index == HighlightedTab) HighlightedTab = -1;
    ClosedTab = Tabs[static_cast<size_t>(index)];
    ClosedTabIndex = index;
    ClosedTabWasActive = PendingTabID == id;
    ReleaseIcon(index);
    Tabs.erase(Tabs.begin() + index);
    UpdateTabMRU(false, id);
    LastTabIndex = static_cast<int>(Tabs.size()) - 1;
    TabMRU.resize(Tabs.size());
    MRUCursor = std::min(MRUCursor, LastTabIndex);
    removedActive = index == ActiveTab;
    if (index < ActiveTab) --remembered;
  }
  ActiveTab = std::min(LastTabIndex, ActiveTab);
  if (raise) {
    std::int32_t eid = id, emode = mode;
    Ev().TabRemoved(eid, emode);
  }
  if (activate && removedActive) {
    int s = remembered;
    switch (settings::ActivateTabOnClosingCurrent) {
      case 1: s = std::max(0, remembered - 1); break;
      case 2: s = TabMRU.empty() ? remembered : GetTabDisplayPos(TabMRU.back()); break;
      case 3: s = PendingTabID > 0 ? GetTabDisplayPos(PendingTabID) : remembered; break;
      default: break;
    }
    s = std::clamp(s, 0, LastTabIndex);
    ActiveTab = s;
    HotTab = -1;
    ActivateTab(s, true, true, true, true, false, false);
    remembered = ActiveTab;
  } else if (activate) {
    ActiveTab = std::min(remembered, LastTabIndex);
    PaintTabBar(true, false);
  }
  ActiveTab = std::min(remembered, LastTabIndex);
}

int CTabLite::MoveTab(int from, int to, bool wrap, bool followsActive, bool redraw, bool findActiveByID) {
  std::int32_t activeID = GetTabID(-1);
  bool beforeFirst = to < 0, afterLast = to > LastTabIndex;
  bool unused = false;
  to = NormalizeTabIndex(to, wrap, unused);
  if (from == to) return to;
  TabEntry moved = std::move(At(from));
  Tabs.erase(Tabs.begin() + from);
  Tabs.insert(Tabs.begin() + to, std::move(moved));
  CalcTabPositions(true);
  if (findActiveByID) ActiveTab = GetTabDisplayPos(activeID);
  else if (followsActive) ActiveTab = to;
  else if (beforeFirst) ActiveTab = ActiveTab - 1;
  else if (afterLast) ActiveTab = ActiveTab + 1;
  else if (ActiveTab == to) ActiveTab = from;
  // Moving the active tab itself across an end leaves it where it went.
  if (ActiveTab < 0 || ActiveTab > LastTabIndex) ActiveTab = to;
  if (redraw) {
    PaintTabBar(settings::TabXClose == 1, false);
    Ev().TabsReordered();
  }
  return to;
}

}  // namespace nv
