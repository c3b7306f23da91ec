// The tree as drop target: the row under a drag becomes the target, a
// resting drag opens a folder, the drop status says what a drop would do,
// and a drop hands the files or data to the main window.
#include "panes/tree/CTarnTree.h"
#include "platform/ComObject.h"
#include "panes/tree/TreeServices.h"
#include "util/shell/DragData.h"
#include "settings/keys/SettingVars.h"
#include "util/paths/ExistTests.h"
#include "util/paths/FileQueries.h"
#include "util/paths/LocationTables.h"
#include "util/paths/PathText.h"
#include "util/text/TextCore.h"
#include <atomic>
#include <cmath>

namespace nv {

namespace {
const std::wstring& Ns(int e) { return SpecialFolders()[e].nsForm; }

double LocalSeconds() {
  SYSTEMTIME st{};
  ::GetLocalTime(&st);
  return ((st.wHour * 60.0 + st.wMinute) * 60.0 + st.wSecond) + st.wMilliseconds / 1000.0;
}

bool IsProgramOrImage(const std::wstring& path) {
  const size_t dot = path.rfind(L'.');
  if (dot == std::wstring::npos) return false;
  const std::wstring ext = L"." + LowerText(path.substr(dot + 1)) + L".";
  return std::wstring(L".bat.cmd.com.exe.scf.scr.bmp.gif.jpg.jpeg.png.tif.tiff.ico.").find(ext) != std::wstring::npos;
}

// The volume a path lies on (drive root or share root).
std::wstring VolumeOf(const std::wstring& path) { return UpperText(GetPathRoot(path)); }

int32_t EffectOfStatus(int32_t status, DWORD offered) {
  switch (status) {
    case kDropCopy: return DROPEFFECT_COPY | DROPEFFECT_MOVE;
    case kDropMove: return DROPEFFECT_MOVE;
    case kDropAsk: return DROPEFFECT_COPY;
    case kDropLink: return DROPEFFECT_LINK;
    case kDropOntoContainer: return static_cast<int32_t>(offered);
    default: return DROPEFFECT_NONE;
  }
}
}  // namespace

int32_t CTarnTree::DecideDropStatus(int32_t row, int button, int shift, DWORD offered) {
  DropOntoProgram = false;
  if (!IsValidRow(row) || !IsValidNode(SelNode)) return kDropNone;
  const std::wstring target = NodePath(SelNode, true);
  if (settings::FixedMiniTree & 1) return kDropNone;
  const auto& n = Nodes[SelNode];
  const bool shortcutDrag = button == 2 || (button == 1 && shift == 3);
  if (n.Kind == kTreeItem) {
    const std::wstring item = StripTrailing(target, L'\\');
    if (!EndsWithChar(target, L'\\') && FileExists(item)) {
      if (!IsProgramOrImage(item)) return kDropNone;
      DropOntoProgram = true;
      return shortcutDrag ? kDropAsk : kDropCopy;
    }
  }
  if (n.Missing) return kDropNone;
  if (target == Ns(kSfRecycleBin) && button == 1) return kDropMove;
  if (target == Ns(kSfQuickRoot)) return FolderExists(DragSourceLocation) ? kDropOntoContainer : kDropNone;
  if (target == Ns(kSfThisPC) || target == Ns(kSfNetwork) || target == Ns(kSfRecycleBin) || IsUncServer(target))
    return kDropNone;
  if (target == Ns(kSfLinks) && button == 1) return kDropLink;
  if (n.Kind == kTreeDevice || n.Kind == kTreeOtherDevice) return kDropNone;
  // A folder never goes into itself or below itself, whatever the modifiers.
  const std::wstring fsTarget = MapSpecialRootPath(target, true);
  if (!DragSourceLocation.empty() && IsDropIntoItself(DragSourceLocation, fsTarget)) return kDropNone;
  if (shortcutDrag) return kDropAsk;
  if (shift == 3 || shift == 4) return kDropLink;
  if (shift == 2) return kDropCopy;
  if (shift == 1) return kDropMove;
  if (!DragSourceLocation.empty()) {
    if (IsDriveRoot(DragSourceLocation))
      return (settings::DisallowDraggingOptions[2] == 1 && button == 1) ? kDropNone : kDropLink;
    if (VolumeOf(fsTarget) == VolumeOf(DragSourceLocation)) {
      if (IsSamePath(AddBackslash(HeadThruLast(StripTrailing(DragSourceLocation, L'\\'), L"\\")), fsTarget))
        return kDropNone;  // already there
      return settings::DragOpIntraVolume == 1 ? kDropCopy : kDropMove;
    }
    return settings::DragOpCrossVolume == 2 ? kDropMove : kDropCopy;
  }
  return offered == DROPEFFECT_LINK ? kDropLink : kDropCopy;
}

void CTarnTree::OnDragOver(IDataObject* data, DWORD& effect, int button, int shift, float x, float y, int state) {
  DropOntoProgram = false;
  if (state == kDragEnter) {
    DragOffered = effect;
    effect = DROPEFFECT_NONE;
    DragOver = true;
    SavedExpansion.assign(Nodes.size(), false);
    for (size_t i = 0; i < Nodes.size(); ++i) SavedExpansion[i] = Nodes[i].Expanded;
    DragSourceLocation.clear();
    const auto first = DroppedFiles(data, true);
    if (!first.empty()) DragSourceLocation = MapSpecialRootPath(first[0], true);
    return;
  }
  if (state == kDragLeave) {
    DropStatus = -1;
    DragOver = false;
    for (size_t i = 0; i < Nodes.size(); ++i)
      Nodes[i].Expanded = i < SavedExpansion.size() ? SavedExpansion[i] : false;
    SavedExpansion.clear();
    SelNode = PrevSelNode;
    Redraw(0);
    if (Events.DragStatus) Events.DragStatus(L"", L"", 0);
    return;
  }
  if (x >= ClientRight || y >= ClientBottomEdge) {
    DropStatus = kDropNone;
    effect = DROPEFFECT_NONE;
    return;
  }
  const int32_t row = RowHeight > 0 ? static_cast<int32_t>(std::lround(y) - TopMargin - ClientTop) / RowHeight + TopIndex : -1;
  SelectRow(row, false, false, 0, true, false, false);
  if (settings::TreeExpandOnDragOver != 0 && !Locked && IsValidRow(row)) AutoExpandOnDragHover(x, y);
  DragButton = button;
  DropStatus = DecideDropStatus(row, button, shift, DragOffered);
  effect = static_cast<DWORD>(EffectOfStatus(DropStatus, DragOffered));
  if (Events.DragStatus)
    Events.DragStatus(IsValidNode(SelNode) ? NodePath(SelNode, true) : L"", DragSourceLocation,
                      static_cast<int32_t>(DroppedFiles(data, false).size()));
  // Scrolling at the edges.
  if (VScrollVisible) {
    if (y < RowHeight / 2) SetTopRow(std::max(0, TopIndex - 1));
    else if (y > RowHeight * VisibleRows - RowHeight / 2) SetTopRow(TopIndex + 1);
  }
}

void CTarnTree::AutoExpandOnDragHover(float x, float y) {
  const int32_t node = SelNode;
  if (node != HoverExpandNode) {
    HoverExpandNode = node;
    HoverExpandSince = LocalSeconds();
    return;
  }
  if (LocalSeconds() - HoverExpandSince < 0.8 || !IsValidNode(node)) return;
  const auto& n = Nodes[node];
  if (n.Expanded || !(n.ChildCount > 0 || n.ChildrenPending)) return;
  RECT mark = CaptionRect(node);
  mark.left = NodeX(node);
  const POINT pt{static_cast<LONG>(std::lround(x)), static_cast<LONG>(std::lround(y))};
  if (!::PtInRect(&mark, pt) && ExpanderHitTest(x, y) == -1) return;
  if (IsFloppyDrive(NodePath(node))) return;
  if (n.ChildrenPending) BrowseFrom(node, NodePath(node), true);
  else Nodes[node].Expanded = true;
  Redraw(0);
}

void CTarnTree::OnDragDrop(IDataObject* data, DWORD effect, int button, int shift, float, float) {
  DropTargetPath = IsValidNode(SelNode) ? NodePath(SelNode, true) : L"";
  DropSources.clear();
  DropEffect = static_cast<int32_t>(effect);
  DropStatusAtDrop = DropStatus;
  DragSourceState |= 2;
  (void)button;
  const auto files = DroppedFiles(data, false);
  DragOver = false;
  if (!files.empty()) {
    for (const auto& f : files) {
      DropSources += f;
      DropSources.push_back(L'\0');  // each name ends with one NUL
    }
    if (Events.DropFiles)
      Events.DropFiles(DropTargetPath, DropOntoProgram, DropSources, DropEffect, DropStatusAtDrop, DragSourceState,
                       DragButton, shift);
    if (!(DragSourceState & 1) && Events.AfterDrop) Events.AfterDrop(::GetForegroundWindow() == ::GetAncestor(Host.hwnd(), GA_ROOT) ? 0 : 100);
  } else if (Events.DropData) {
    Events.DropData(data, DropTargetPath, DropEffect);
    SelNode = PrevSelNode;
    Refresh(false);
  }
  DropStatus = -1;
  SavedExpansion.clear();
}

void CTarnTree::FinishDrop(bool performed) {
  if (Locked) ShowSelection = CurrentPath == BrowsedLocation;
  else if (!OtherLocation.empty()) SetSyncLook(CurrentPath == OtherLocation);
  if (performed) {
    DropFinishing = true;
    RefreshDropTarget();
    RefreshDragSource();
    DropFinishing = false;
  } else if (SelNode != PrevSelNode) {
    SelNode = PrevSelNode;
    Refresh(false);
  }
}

void CTarnTree::RefreshDropTarget() {
  DragOver = false;
  const std::wstring leaf = IsValidNode(PrevSelNode) ? Nodes[PrevSelNode].Path : L"";
  std::vector<std::wstring> sources;
  for (size_t start = 0; start < DropSources.size();) {
    const size_t end = DropSources.find(L'\0', start);
    sources.push_back(DropSources.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start));
    if (end == std::wstring::npos) break;
    start = end + 1;
  }
  if (settings::TreeExpandTargetFolder == 1 && !sources.empty() && settings::MiniTree == 1 && !Locked) {
    std::wstring list;
    for (const auto& src : sources) {
      const std::wstring moved = AddBackslash(DropTargetPath) + TailAfterLast(StripTrailing(src, L'\\'), L"\\");
      if (LocationExists(moved)) list += moved + L'\0';
    }
    if (!list.empty()) LoadMiniTree(list, std::wstring(1, L'\0'), false, false);
  }
  RefreshFolder2(DropTargetPath, false, false, false, false, -1, false, false);
  if (DragSourceState & 1) {
    int32_t id = -1;
    const std::wstring followed = AddBackslash(DropTargetPath) + leaf;
    if (DragNode == PrevSelNode && !leaf.empty() && NodeIDFromPath(followed, id))
      BrowseTo(followed, true, 0, false, true, true, false);
  } else if (!sources.empty()) {
    // The folder the items came from, refreshed after a move.
    DragPath = AddBackslash(HeadThruLast(StripTrailing(sources[0], L'\\'), L"\\"));
    int32_t id = -1;
    if (NodeIDFromPath(DragPath, id)) RefreshFolder2(DragPath, false, false, false, false, -1, false, false);
  }
  SelNode = PrevSelNode;
  Refresh(false);
}

void CTarnTree::RefreshDragSource() {
  if ((DropEffect & DROPEFFECT_MOVE) && !DragPath.empty())
    RefreshFolder2(DragPath, false, false, false, false, -1, false, false);
}

// The OLE side: forwards the host window's drag events to the tree.
class TreeDropTarget final : public ComObject<IDropTarget> {
public:
  explicit TreeDropTarget(CTarnTree& tree) : tree_(tree) {}
  HRESULT STDMETHODCALLTYPE DragEnter(IDataObject* data, DWORD keys, POINTL pt, DWORD* effect) override {
    data_ = data;
    tree_.OnDragOver(data, *effect, DropButton(keys), DropShift(keys), X(pt), Y(pt), CTarnTree::kDragEnter);
    return DragOver(keys, pt, effect);
  }
  HRESULT STDMETHODCALLTYPE DragOver(DWORD keys, POINTL pt, DWORD* effect) override {
    tree_.OnDragOver(data_, *effect, DropButton(keys), DropShift(keys), X(pt), Y(pt), CTarnTree::kDragOverRow);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE DragLeave() override {
    DWORD none = 0;
    tree_.OnDragOver(data_, none, 0, 0, 0, 0, CTarnTree::kDragLeave);
    data_ = nullptr;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Drop(IDataObject* data, DWORD keys, POINTL pt, DWORD* effect) override {
    tree_.OnDragOver(data, *effect, DropButton(keys), DropShift(keys), X(pt), Y(pt), CTarnTree::kDragOverRow);
    tree_.OnDragDrop(data, *effect, DropButton(keys), DropShift(keys), X(pt), Y(pt));
    data_ = nullptr;
    return S_OK;
  }

private:
  float X(POINTL pt) const { return static_cast<float>(DropPoint(tree_.hWnd(), pt).x); }
  float Y(POINTL pt) const { return static_cast<float>(DropPoint(tree_.hWnd(), pt).y); }
  CTarnTree& tree_;
  IDataObject* data_ = nullptr;
};

bool CTarnTree::EnableDropTarget() {
  if (!Host.hwnd() || DropTarget) return DropTarget != nullptr;
  ComPtr<TreeDropTarget> target = MakeComObject<TreeDropTarget>(*this);
  if (FAILED(::RegisterDragDrop(Host.hwnd(), target.get()))) return false;
  DropTarget = target.detach();
  return true;
}

void CTarnTree::DisableDropTarget() {
  if (!DropTarget) return;
  if (Host.hwnd()) ::RevokeDragDrop(Host.hwnd());
  DropTarget->Release();
  DropTarget = nullptr;
}

}  // namespace nv
