// Path tracing: a coloured line from the top of a branch down through the
// ancestors of the location the list shows, with marks on the rows.
#include "controls/ux/Colors.h"
#include "panes/tree/CTarnTree.h"
#include "panes/tree/TreeServices.h"
#include "settings/keys/SettingVars.h"
#include "util/paths/LocationTables.h"
#include "util/paths/PathText.h"
#include <cmath>

namespace nv {

namespace {
int32_t EntryNode(int e) {
  auto& t = SpecialFolders();
  return e < static_cast<int>(t.size()) ? t[e].nodeIndex : -1;
}
const std::wstring& Ns(int e) { return SpecialFolders()[e].nsForm; }
int32_t RoundAway(double v) { return static_cast<int32_t>(std::round(v)); }
double Scale() {
  HDC screen = ::GetDC(nullptr);
  const int dpi = screen ? ::GetDeviceCaps(screen, LOGPIXELSY) : 96;
  if (screen) ::ReleaseDC(nullptr, screen);
  return dpi > 0 ? dpi / 96.0 : 1.0;
}
void Fill(HDC dc, int32_t l, int32_t t, int32_t r, int32_t b, COLORREF c) {
  if (r <= l || b <= t) return;
  RECT rc{l, t, r, b};
  ::SetBkColor(dc, c);
  ::ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &rc, nullptr, 0, nullptr);
}
// P is the traced path itself or one of its ancestors (case-sensitive, as the tree stores it).
bool OnTracedPath(const std::wstring& traced, const std::wstring& p) {
  if (p.empty()) return false;
  const std::wstring a = AddBackslash(p), t = AddBackslash(traced);
  return t.size() >= a.size() && t.compare(0, a.size(), a) == 0;
}
}  // namespace

int32_t& TreePathTracingColor() {
  static int32_t color = 0x3399FF;  // an orange line unless the setting says otherwise
  return color;
}

void CTarnTree::UpdateTracedPath(bool enable) {
  const std::wstring s = BrowsedLocation.empty() ? OtherLocation : BrowsedLocation;
  TPTLevel = 0;
  TPTDone = false;
  if (DragOver || !enable) return;
  if (!ShowSelection && !s.empty()) {
    std::wstring matched;
    bool hc = false;
    FindNodeByPath(s, matched, hc, 0);
    TPTPath = matched.empty() ? (IsViPath(s) ? CurrentPath : s) : matched;
    for (int guard = 0; guard < 1000; ++guard) {
      int32_t id = -1;
      if (IsPathNodeShown(TPTPath, id) || TPTPath == Ns(kSfThisPC) || TPTPath == Ns(kSfNetwork) ||
          TPTPath == Ns(kSfQuickRoot) || TPTPath.empty())
        break;
      const std::wstring trimmed = StripTrailing(TPTPath, L'\\');
      if (IsDriveRoot(TPTPath)) TPTPath = Ns(kSfThisPC);
      else if (trimmed.find(L'\\') == std::wstring::npos) TPTPath = Ns(kSfThisPC);
      else TPTPath = HeadThruLast(trimmed, L"\\");
    }
  } else if (s.empty() || IsSamePath(s, CurrentPath)) {
    TPTPath = CurrentPath;
  }
  if (TPTPath == Ns(kSfNetwork) || IsUNC(TPTPath)) TPTScopeNode = EntryNode(kSfNetwork);
  else if (TPTPath == Ns(kSfQuickRoot) || IsNodeBelow(SelNode, EntryNode(kSfQuickRoot))) TPTScopeNode = EntryNode(kSfQuickRoot);
  else TPTScopeNode = EntryNode(kSfThisPC);
}

void CTarnTree::CalcTrackingMetrics() {
  const double s = Scale();
  TPTPad = 2;
  if (OptionsBits & kOptNarrow) {
    TPTBoxWidth = RoundAway(2 * s + 15);
    TPTBoxOffset = 6;
    TPTPad = 0;
  } else if (LargeGlyphs && (settings::TreeExpansionIcon == 0 || settings::TreeExpansionIcon == 1)) {
    TPTBoxWidth = 18;
    TPTBoxOffset = 1;
  } else {
    TPTBoxWidth = std::min(RoundAway(RowHeight + 2 * s + 15) / 2 - 3, IconWidth + 3);
    TPTBoxOffset = (TPTBoxWidth - 17) / 2;
  }
  TPTLineWidth = std::max(1, settings::TPTWidth);
  TPTBoxHeight = std::min(TPTBoxWidth, RowHeight);
  TPTRowHeight = RowHeight;
  if (settings::TPTMarkNodes == 0) {
    TPTStubX = TPTLineWidth + (TPTBoxWidth - TPTLineWidth) / 2;
    TPTStubY = TPTLineWidth + (TPTRowHeight - TPTLineWidth) / 2;
    if (OptionsBits & kOptGlyphs) {
      const int32_t d = LargeGlyphs ? 8 + TPTPad : TPTLineWidth + 3 + TPTPad;
      TPTStubX -= d;
      TPTStubY -= d;
    }
  } else {
    TPTStubX = TPTStubY = 0;
  }
  TPTColor = ThemeColor(TreePathTracingColor(), ColorRole::Back);
  TPTVisibleAncestor = -1;
  if (!IsNodeShown(SelNode)) {
    int32_t n = SelNode;
    while (IsValidNodeIndex(n) && !IsNodeShown(n)) n = Nodes[n].Parent;
    TPTVisibleAncestor = n;
  }
}

void CTarnTree::TraceNode(HDC dc, int32_t node, bool visible) {
  if (!(OptionsBits & kOptPathTracing) || TPTDone || TPTPath.empty()) return;
  if (!IsInBranchOf(node, TPTScopeNode)) return;
  const TreeNodeRecord& n = Nodes[node];
  const std::wstring p = NodePath(node);
  int32_t k = -3;
  int32_t a = 0;
  bool marked = false;
  if (OnTracedPath(TPTPath, p)) {
    TPTLevel = n.Level;
    a = LevelX(n.Level - 1) - TPTBoxOffset;
    if (n.Level == 0) a = std::max(5 - TPTBoxWidth - 2, a) - HScrollPos;
    if (IsSamePath(p, TPTPath)) TPTDone = true;
    k = n.Level - 2;
    marked = true;
  } else if (n.Level > TPTLevel) {
    if (TPTVisibleAncestor != -1 && IsValidNodeIndex(TPTVisibleAncestor) && NodeRow[node] > NodeRow[TPTVisibleAncestor]) {
      TPTDone = true;
      return;
    }
    k = TPTLevel - 1;
  } else {
    return;
  }
  if (!visible || !dc || k < -1) return;
  int32_t b = LevelX(k);
  if (TPTLineWidth != TPTBoxWidth) b += RoundAway((TPTBoxWidth - TPTLineWidth) / 2.05);
  if (k <= -1) b = std::max(3 - TPTLineWidth - HScrollPos, b);
  b -= TPTBoxOffset;
  b = std::max(ClientLeft - HScrollPos, b);
  const int32_t y0 = RowTop(node);
  const int32_t d = NodeRow[node] == TopIndex ? 0 : TPTStubY;
  const COLORREF c = static_cast<COLORREF>(ToRgb(TPTColor));
  if (marked) {
    const int32_t h = RoundAway((RowHeight - TPTLineWidth) / 2.0);
    Fill(dc, b, y0 - d, b + TPTLineWidth, y0 + h, c);
    const int32_t end = (ShowSelection && TPTDone) ? a : a + TPTStubX;
    Fill(dc, b, y0 + h, end, y0 + h + TPTLineWidth, c);
    const bool target = ShowSelection && TPTDone;
    if (settings::TPTMarkNodes == 0 && !target) return;
    if (Locked && p != BrowsedLocation && settings::TPTMarkNodes != 1) return;
    const int32_t ym = y0 + ((TPTBoxHeight % 2 == 0) ? (RowHeight - TPTBoxHeight) / 2
                                                      : RoundAway((RowHeight - TPTBoxHeight) / 2.0));
    RECT box{a, ym, a + TPTBoxWidth, ym + TPTBoxHeight};
    if (!TPTDone || (ShowSelection && !(Locked && CurrentPath != BrowsedLocation))) {
      HBRUSH brush = ::CreateSolidBrush(c);
      ::FrameRect(dc, &box, brush);
      ::DeleteObject(brush);
    }
    if (!TPTDone) {
      const int32_t x = std::max(ClientLeft - HScrollPos, a + (TPTBoxWidth - TPTLineWidth) / 2);
      Fill(dc, x, box.bottom, x + TPTLineWidth, y0 + RowHeight, c);
    }
  } else {
    Fill(dc, b, y0 - d, b + TPTLineWidth, y0 + TPTRowHeight, c);
  }
}

bool CTarnTree::IsInBranchOf(int32_t node, int32_t ancestor) const {
  for (int32_t n = node, guard = 0; IsValidNodeIndex(n) && guard < 100000; n = Nodes[n].Parent, ++guard)
    if (n == ancestor) return true;
  return false;
}

}  // namespace nv
