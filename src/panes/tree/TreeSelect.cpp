// Moving the selection and announcing the selected location.
#include "panes/tree/CTarnTree.h"
#include "panes/tree/TreeServices.h"
#include "settings/keys/SettingVars.h"
#include "util/locations/DriveState.h"
#include "util/paths/ExistTests.h"
#include "util/paths/LocationTables.h"
#include "util/paths/PathText.h"
#include "util/text/TextCore.h"

namespace nv {

namespace {
struct FlagScope {
  bool& flag;
  explicit FlagScope(bool& f) : flag(f) { flag = true; }
  ~FlagScope() { flag = false; }
};

bool IsProgramExtension(const std::wstring& target) {
  const size_t dot = target.rfind(L'.');
  if (dot == std::wstring::npos || target.find(L'\\', dot) != std::wstring::npos) return false;
  const std::wstring ext = L"." + LowerText(target.substr(dot + 1)) + L".";
  return std::wstring(L".bat.cmd.com.exe.scf.scr.").find(ext) != std::wstring::npos;
}

bool IsSpecialForm(const std::wstring& path) {
  const auto& t = SpecialFolders();
  for (size_t e = 1; e < t.size(); ++e)
    if (!t[e].nsForm.empty() && EqualsText(path, t[e].nsForm)) return true;
  return false;
}
}  // namespace

int32_t CTarnTree::SelectRow(int32_t row, bool announce, bool commit, int32_t scrollOption, bool ensureVisible,
                             bool force, bool noScroll) {
  if (!IsValidRow(row)) return -1;
  if (Renaming && RowNode[row] != SelNode) EndLabelEdit();  // a new selection ends an open rename
  const int32_t old = SelNode == -1 ? 0 : SelNode;
  SelNode = RowNode[row];
  if (IsValidNodeIndex(old)) Nodes[old].CFCached = false;
  Nodes[SelNode].CFCached = false;
  GliderNode = -1;
  bool changed = false;
  if (!ShowSelection) {
    ShowSelection = true;
    SetSyncLook(true);
    changed = true;
  }
  if (old != SelNode || changed || force) {
    if (commit) PrevSelNode = SelNode;
    if (!NoPaint) {
      if (OptionsBits & kOptFullRow) Refresh(true);
      else {
        if (IsValidNode(old)) RepaintNode(old);
        RepaintNode(SelNode);
      }
    }
    if (!noScroll) {
      if (BrowseScrollMode) ScrollNodeIntoView(SelNode, !IsRowVisible(NodeRow[SelNode]), VisibleRows * 38 / 100, 0, false);
      else if (ensureVisible) ScrollNodeIntoView(SelNode, force, 0, scrollOption, false);
    }
  }
  if (announce) doSelectPath(commit, -1, -1, false);
  return SelNode;
}

void CTarnTree::SelectNodeByID(int32_t node) {
  if (node == -1 || !IsValidNode(node)) return;
  ExpandAncestors(node, true);
  if (!IsNodeShown(node)) RebuildRowMap();
  const bool toTop = settings::TreeScrollOptions[1] == 1;
  const int32_t row = NodeRow[node];
  const bool remembered = SavedScrollPosValue > 0;
  if (OptionsBits & kOptLockScroll) {
    SelectRow(row, true, false, 0, true, false, true);  // the view does not move
  } else if (settings::KeyScrollMargins > 0) {
    SelectRow(row, true, false, 0, true, toTop, remembered);
  } else {
    if (!toTop && !remembered && !IsRowVisible(row) && Nodes[node].Expanded) ScrollBranchIntoView(node);
    SelectRow(row, true, false, 0, true, toTop, remembered);
  }
  if (remembered) SetTopRow(SavedScrollPosValue - 1);
}

void CTarnTree::doSelectPath(bool commit, int button, int shift, bool activate) {
  if (!IsValidNode(SelNode)) return;
  std::wstring path;
  const TreeNodeRecord& sel = Nodes[SelNode];
  if (sel.Kind == kTreeItem) {
    bool follow = Locked;
    std::wstring second;
    const std::wstring target = ResolveItemTarget(sel.Path, second);
    bool run = false;
    if (IsProgramExtension(target)) {
      run = FileExists(target);
    } else if (EqualsText(TailAfterLast(sel.Path, L"\\"), L"Recent.lnk") ||
               EqualsText(TailAfterLast(sel.Path, L"\\"), L"RecentPlaces.lnk")) {
      follow = true;
    }
    // Programs run only on an explicit click, Enter or double click; the
    // keyboard passing over an item never starts anything.
    if (!activate) return;
    if (run) {
      if (Events.RunItemTarget) Events.RunItemTarget(target, second);
      SelNode = PrevSelNode;
      Refresh(false);
      return;
    }
    if (!follow) {
      if (Events.OpenItemTarget) Events.OpenItemTarget(target, false);
      return;
    }
    path = target;
  } else {
    path = NodePath(-1, false);
  }
  if (path == L"\\" || path.empty()) return;
  bool ok;
  if (IsSpecialForm(path)) {
    ok = true;
  } else if ((settings::MiniTree == 1 && settings::MiniTreeOptions[1] == 0 && !sel.Missing) ||
             settings::MiniTreeOptions[2] == 1) {
    ok = true;
    if (settings::AssumeServersExist == 0 && (IsUncServer(path) || IsUncShare(path))) ok = ensureGoodPath(path);
  } else {
    const bool skip = TextStartsWith(path, L"\\\\wsl$") || TextStartsWith(path, L"\\\\wsl.") ||
                      TextStartsWith(path, L"\\\\tsclient") || TextStartsWith(path, L"\\\\vmware-host") ||
                      (settings::AssumeServersExist == 1 && (IsUncServer(path) || IsUncShare(path))) ||
                      IsNetworkPath(path, true);
    ok = skip || ensureGoodPath(path);
  }
  if (!ok) return;
  CurrentPath = path;
  bool repaint = false;
  if (Locked) {
    BrowsedLocation = path;
    repaint = (OptionsBits & kOptPathTracing) != 0;
  } else {
    BrowsedLocation.clear();
    if (TPTPath != path) {
      TPTPath = path;
      OtherLocation.clear();
      repaint = true;
    }
  }
  if (PrevSelNode != SelNode) {
    PrevSelNode = SelNode;
    repaint = true;
  }
  if (repaint) Refresh(true);
  const bool missing = IsValidNode(SelNode) && Nodes[SelNode].Missing;
  FlagScope busy(Busy);
  if (Events.LocationSelected) Events.LocationSelected(path, commit, missing, button, shift);
}

}  // namespace nv
