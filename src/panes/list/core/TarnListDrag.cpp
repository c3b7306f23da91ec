// Drag and drop on the list pane: the drop target decides what a drop
// would do and hands dropped files or data to the owner; the drag source
// offers the selection. The pane itself copies or moves nothing.
#include "panes/list/core/CTarnList.h"
#include "app/ErrorReport.h"
#include "platform/ComObject.h"
#include "settings/keys/SettingVars.h"
#include "util/locations/Shortcuts.h"
#include "util/paths/FileQueries.h"
#include "util/paths/PathText.h"
#include "util/shell/DragData.h"
#include <cmath>

namespace nv {

namespace {

// Forwards the window's OLE drag events to the pane.
class ListDropTarget final : public ComObject<IDropTarget> {
 public:
  explicit ListDropTarget(CTarnList& pane) : pane_(pane) {}
  HRESULT STDMETHODCALLTYPE DragEnter(IDataObject* data, DWORD keys, POINTL pt, DWORD* effect) override {
    if (!effect) return E_INVALIDARG;
    data_ = data;
    pane_.OnDragOver(data, *effect, DropButton(keys), DropShift(keys), X(pt), Y(pt), CTarnList::kDragEnter);
    return DragOver(keys, pt, effect);
  }
  HRESULT STDMETHODCALLTYPE DragOver(DWORD keys, POINTL pt, DWORD* effect) override {
    if (!effect) return E_INVALIDARG;
    pane_.OnDragOver(data_, *effect, DropButton(keys), DropShift(keys), X(pt), Y(pt), CTarnList::kDragOver);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE DragLeave() override {
    DWORD none = 0;
    pane_.OnDragOver(data_, none, 0, 0, 0, 0, CTarnList::kDragLeave);
    data_ = nullptr;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Drop(IDataObject* data, DWORD keys, POINTL pt, DWORD* effect) override {
    if (!effect) return E_INVALIDARG;
    data_ = data;
    pane_.OnDragOver(data, *effect, DropButton(keys), DropShift(keys), X(pt), Y(pt), CTarnList::kDragOver);
    pane_.OnDragDrop(data, *effect, DropButton(keys), DropShift(keys), X(pt), Y(pt));
    data_ = nullptr;
    return S_OK;
  }

 private:
  // Screen to client pixels.
  float X(POINTL pt) const { return static_cast<float>(DropPoint(pane_.hWnd(), pt).x); }
  float Y(POINTL pt) const { return static_cast<float>(DropPoint(pane_.hWnd(), pt).y); }
  CTarnList& pane_;
  IDataObject* data_ = nullptr;  // valid between enter and leave or drop
};

std::wstring JoinLines(const std::vector<std::wstring>& lines) {
  std::wstring text;
  for (const auto& l : lines) {
    if (!text.empty()) text += L"\r\n";
    text += l;
  }
  return text;
}

std::vector<std::wstring> SplitLines(const std::wstring& text) {
  std::vector<std::wstring> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(L"\r\n", start);
    if (end == std::wstring::npos) end = text.size();
    if (end > start) lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

}  // namespace

IDropTarget* CTarnList::DropTarget() {
  if (!dropTarget_) {
    auto target = MakeComObject<ListDropTarget>(*this);
    target->QueryInterface(IID_IDropTarget, reinterpret_cast<void**>(dropTarget_.put()));
  }
  return dropTarget_.get();
}

void CTarnList::UpdateDropMode() {
  if (!wnd_) return;
  const bool accept = NoticeText.empty() && ListType != kListNetwork && ListType != kListDrivesPD;
  if (accept && !dropRegistered_) {
    dropRegistered_ = SUCCEEDED(::RegisterDragDrop(wnd_.get(), DropTarget()));
  } else if (!accept && dropRegistered_) {
    ::RevokeDragDrop(wnd_.get());
    dropRegistered_ = false;
  }
}

void CTarnList::SetDragButton(std::int16_t& button, std::int16_t& /*shift*/) { DragButton = button; }

bool CTarnList::IsDropTargetItem(std::int32_t pos, bool& accepted, std::wstring& resolved) const {
  accepted = false;
  resolved.clear();
  if (!IsValidPos(pos)) return false;
  const std::int32_t kind = GetItemKindAt(pos);
  if (kind == kItemFolder || kind == kItemDrive) return true;
  const std::wstring path = GetItemPath(pos);
  if (IsExtInList(path, L"lnk")) {
    std::wstring link = path, args, work;
    bool isFolder = false;
    const std::wstring target = GetLinkTarget(link, args, work, isFolder);
    if (!target.empty() && IsDriveLetterPath(target) && FolderExists(target)) {
      accepted = true;
      resolved = AddBackslash(target);
      return true;
    }
    return false;
  }
  if (kind == kItemFile && IsExtInList(path, L"exe.com.bat.cmd.pif.scr")) {
    accepted = true;  // a program: the dropped files are handed to it
    return true;
  }
  return false;
}

std::wstring CTarnList::GetDropTargetPath(bool clearMark, bool& isFile) {
  isFile = false;
  const std::int32_t pos = DropTargetPos - 1;
  if (!IsValidPos(pos)) return {};
  isFile = GetItemKindAt(pos) == kItemFile;
  if (clearMark) {
    const int item = Model.Store.ItemAt(pos);
    Model.Store.Items[item].DropTargetMark = 0;
    Painter.ItemChanged(item);
  }
  return GetItemPath(pos);
}

void CTarnList::ClearDropTarget() {
  const std::int32_t pos = DropTargetPos - 1;
  if (IsValidPos(pos)) {
    const int item = Model.Store.ItemAt(pos);
    Model.Store.Items[item].DropTargetMark = 0;
    Painter.ItemChanged(item);
    if (wnd_) pList(0);
  }
  DropTargetPos = 0;
  DropTargetIsFile = false;
  DropTargetResolvedPath.clear();
}

void CTarnList::OnDragOver(IDataObject* data, DWORD& effect, std::int16_t button, std::int16_t shift, float x,
                           float y, std::int32_t state) {
  DragOverActive = true;
  if (state == kDragEnter) {
    DragEnterTime = Now();
    effect = DROPEFFECT_NONE;
    DragFiles.clear();
    DragSourceFolder.clear();
    DragFromDevice = false;
    std::vector<std::wstring> files = DroppedFiles(data, false);
    for (auto& f : files) {
      if (IsDeviceIdPath(f)) {
        f = FirstPathPart(f);
        DragFromDevice = true;
      }
      f = MapSpecialRootPath(f);
    }
    DragFiles = JoinLines(files);
    if (!files.empty()) DragSourceFolder = HeadThruLast(StripTrailing(files[0], L'\\'), L"\\");
    dragOffered_ = DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK;
    return;
  }
  if (state == kDragLeave) {
    ClearDropTarget();
    SetDropKind(kListDropUndecided);
    std::wstring none1, none2;
    bool files = false;
    std::int32_t value = 0;
    ev_.DragStatusChanged(none1, files, none2, value);
    DragOverActive = false;
    return;
  }
  if (effect != DROPEFFECT_NONE) dragOffered_ = effect;
  const int ix = static_cast<int>(std::lround(x)), iy = static_cast<int>(std::lround(y));
  if (ix >= Painter.Layout.width || iy >= Painter.Layout.height) {
    SetDropKind(kListDropNone);
    effect = DROPEFFECT_NONE;
    return;
  }
  const HitInfo hit = HitTest(ix, iy, button, true);
  const std::int32_t pos = hit.HitKind == kHitItem || hit.OnPathCell ? hit.HitPos : -1;
  if (pos + 1 != DropTargetPos) {
    ClearDropTarget();
    bool accepted = false;
    std::wstring resolved;
    if (IsDropTargetItem(pos, accepted, resolved)) {
      DropTargetIsFile = accepted;
      DropTargetResolvedPath = resolved;
      const int item = Model.Store.ItemAt(pos);
      Model.Store.Items[item].DropTargetMark = -1;
      Painter.ItemChanged(item);
      DropTargetPos = pos + 1;
      if (wnd_) pList(0);
    }
  }
  DropOnParent = false;  // the list shows no parent entry
  std::int16_t b = button, s = shift;
  SetDragButton(b, s);
  DropLocation = ListType == kListDrives || ListType == kListDrivesPD ? std::wstring(1, L'\0')
                                                                      : MapSpecialRootPath(Path, true);

  ListDropInputs in;
  in.listType = ListType;
  in.isVirtual = Model.IsVirtualFolder;
  in.isPaper = Model.IsPaperFolder;
  bool isFile = false;
  in.hasMarkedRow = DropTargetPos > 0;
  in.targetPath = GetDropTargetPath(false, isFile);
  in.targetIsFile = DropTargetIsFile;
  in.resolvedPath = DropTargetResolvedPath;
  in.dropOnParent = DropOnParent;
  in.overSearchItem = hit.HitKind == kHitItem && (ListType == kListFind || ListType == kListFindPD);
  in.dropLocation = DropLocation;
  in.dragFiles = SplitLines(DragFiles);
  in.sourceFolder = DragSourceFolder;
  in.dragFromDevice = DragFromDevice;
  in.dragSourceState = DragSourceState;
  in.dragSourceLocation = DragSourceLocation;
  in.button = button;
  in.shift = shift;
  in.offered = dragOffered_;
  in.recycleDropAllowed = RecycleDropAllowed;
  in.draggedFolderExists = !in.dragFiles.empty();
  for (const auto& f : in.dragFiles)
    if (!FolderExists(f)) in.draggedFolderExists = false;
  in.intraVolumeSetting = settings::DragOpIntraVolume;
  in.crossVolumeSetting = settings::DragOpCrossVolume;
  in.disallowDraggingDrives = settings::DisallowDraggingOptions[2] == 1;
  SetDropKind(DecideListDropKind(in));
  effect = DropEffectForKind(dropKind_, dragOffered_);

  std::wstring shown = in.hasMarkedRow ? in.targetPath : Path;
  bool hasFiles = !in.dragFiles.empty();
  std::wstring files = DragFiles;
  std::int32_t value = dropKind_;
  ev_.DragStatusChanged(shown, hasFiles, files, value);

  // A drag resting near the top or bottom edge scrolls the list.
  if (Now() - DragEnterTime > 1000) {
    const int row = Painter.Layout.rowHeight;
    if (iy < Painter.Layout.RowsTop() + row / 2 && TopPos() > 0) SetScrollValue(TopPos() - 1);
    else if (iy > Painter.Layout.height - row / 2) SetScrollValue(TopPos() + 1);
  }
}

void CTarnList::OnDragDrop(IDataObject* data, DWORD& effect, std::int16_t /*button*/, std::int16_t shift, float,
                           float) {
  DragSourceState |= 2;
  std::int32_t kind = GetDropKind();
  if (kind == kListDropAddToPaper && Model.IsPaperFolder) kind = kListDropCopy;
  bool isFile = false;
  DropTargetPath = GetDropTargetPath(true, isFile);
  DropTargetIsFile = isFile && DropTargetPos > 0;
  if (DropTargetPath.empty()) DropTargetPath = Path;
  const std::vector<std::wstring> files = DroppedFiles(data, false);
  std::int32_t eff = static_cast<std::int32_t>(effect);
  if (kind == kListDropNone || kind == kListDropUndecided) {
    effect = DROPEFFECT_NONE;  // a refused drop hands nothing on
  } else if (!files.empty()) {
    std::wstring list = JoinLines(files);
    std::int16_t b = DragButton, s = shift;
    std::int32_t state = DragSourceState;
    const bool handled = ev_.FilesDropped(DropTargetPath, DropTargetIsFile, list, eff, kind, state, b, s);
    if (handled) {
      std::int32_t delay = -1;
      if (eff == DROPEFFECT_MOVE && IsDriveLetterPath(files[0])) delay = 0;
      else if (static_cast<DWORD>(eff) == 0x80000007) {
        const HWND top = wnd_ ? ::GetAncestor(wnd_.get(), GA_ROOT) : nullptr;
        delay = ::GetForegroundWindow() == top ? 0 : 100;
      }
      if (delay >= 0) ev_.DropDelayNotice(delay);
    }
  } else {
    ev_.DataDropped(data, DropTargetPath, DropTargetIsFile, eff);
  }
  ClearDropTarget();
  SetDropKind(kListDropUndecided);
  DragOverActive = false;
}

ComPtr<IDataObject> CTarnList::MakeDragData() const {
  std::vector<std::wstring> paths;
  for (int pos = 0; pos < Count() && static_cast<int>(paths.size()) < selCount_; ++pos)
    if (IsSelectedAt(pos)) paths.push_back(GetItemPath(pos));
  if (paths.empty()) return {};
  if (settings::SimpleDrag == 0) {
    if (ComPtr<IDataObject> shell = ShellDataObject(paths); shell && DroppedFiles(shell.get(), false) == paths)
      return shell;
  }
  return FileListDataObject(paths);
}

DWORD CTarnList::StartDrag(std::int16_t button) {
  (void)button;
  dragCandidate_ = false;
  std::wstring location = Path;
  std::int32_t count = selCount_;
  ev_.DragStarting(location, count);
  ComPtr<IDataObject> data = MakeDragData();
  if (!data) return DROPEFFECT_NONE;
  DragSourceState = 1;
  DragSourceLocation = Path;
  DWORD effect = DROPEFFECT_NONE;
  ComPtr<IDropSource> source = ButtonDropSource();
  const DWORD allowed = DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK;
  const HRESULT hr = RunDragLoop ? RunDragLoop(data.get(), source.get(), allowed, &effect)
                                 : ::DoDragDrop(data.get(), source.get(), allowed, &effect);
  if (FAILED(hr)) ReportError(L"StartDrag@", 1, L", hr=" + std::to_wstring(static_cast<long>(hr)));
  // Moved away by another window: the owner refreshes; repaint what is left.
  if ((effect & DROPEFFECT_MOVE) && DragSourceState == 1 && wnd_) pList(kPaintRelayout | kPaintRefresh);
  std::wstring none1, none2;
  bool files = false;
  std::int32_t value = 0;
  ev_.DragStatusChanged(none1, files, none2, value);
  DragSourceState = 0;
  DragSourceLocation.clear();
  return effect;
}

}  // namespace nv
