// In-place rename: an edit box over the selected caption; Enter, a click
// elsewhere or the loss of focus commits, Esc cancels. Folders are renamed
// on disk, drives get a new volume label.
#include "controls/edit/CEdit.h"
#include "panes/tree/CTarnTree.h"
#include "panes/tree/TreeServices.h"
#include "settings/keys/SettingVars.h"
#include "util/locations/DriveCaptions.h"
#include "util/locations/TypedLocations.h"
#include "util/paths/Extensions.h"
#include "util/paths/FileQueries.h"
#include "util/paths/LocationTables.h"
#include "util/paths/PathText.h"
#include "util/shell/MessagePump.h"
#include "util/text/TextCore.h"

namespace nv {

namespace {
bool IsBlank(wchar_t c) { return c == L' ' || c == 0x3000; }

std::wstring TrimName(const std::wstring& text) {
  size_t end = text.size();
  while (end > 0 && IsBlank(text[end - 1])) --end;
  size_t start = 0;
  if (settings::RenameAllowLeadingSpaces != 1)
    while (start < end && IsBlank(text[start])) ++start;
  return text.substr(start, end - start);
}

struct FlagScope {
  bool& flag;
  explicit FlagScope(bool& f) : flag(f) { flag = true; }
  ~FlagScope() { flag = false; }
};
}  // namespace

// The system's rename, behind a seam the tests can watch; the default moves
// the folder with MoveFileExW and reports the system's error code.
RenameFolderFn& TreeRenameFolder() {
  static RenameFolderFn fn = [](const std::wstring& from, const std::wstring& to, DWORD& error) {
    if (::MoveFileExW(from.c_str(), to.c_str(), 0)) return true;
    error = ::GetLastError();
    return false;
  };
  return fn;
}

void CTarnTree::EnsureRenameBox() {
  if (RenameEdit || !Host.hwnd()) return;
  RenameEdit = std::make_unique<CEdit>();
  RenameEdit->CreateEdit(Host.hwnd(), 4, 2, 0, 0, 181, 19, 0, false, L"", nullptr, false, false, false, true);
  auto& ev = RenameEdit->events();
  ev.KeyPress = [this](int& key) {
    if (key == 27 || key == 13) {
      const int code = key;
      key = 0;
      std::wstring name;
      bool cancelled = false;
      LabelEdit(-1, code, false, name, cancelled);
    }
  };
  ev.Change = [this] { OnRenameChange(); };
  ev.LostFocus = [this] {
    if (!Renaming) return;
    std::wstring name;
    bool cancelled = false;
    LabelEdit(-1, 13, false, name, cancelled);
  };
}

void CTarnTree::LabelEdit(int32_t node, int key, bool delayed, std::wstring& newName, bool& cancelled) {
  if ((settings::FixedMiniTree & 1) && key != 27 && !(settings::FixedMiniTree & 2)) return;
  if (LabelEditBusy) return;  // a nested call does nothing
  FlagScope busy(LabelEditBusy);
  if (key == 27) {
    EndLabelEdit();
    return;
  }
  if (key == 13) {
    CommitRename(newName, cancelled);
    return;
  }
  StartRename(node, delayed, cancelled);
}

void CTarnTree::StartRename(int32_t node, bool delayed, bool& cancelled) {
  if (!IsValidNode(SelNode) || !Host.hwnd()) return;
  if (Events.SelectedNodeClicked) Events.SelectedNodeClicked(NodePath(SelNode), true, cancelled);
  if (cancelled) return;
  const auto& sel = Nodes[SelNode];
  bool label = false;
  if (sel.Kind == kTreeFolder) {
    if (IsSamePath(MapSpecialRootPath(NodePath(SelNode)), SpecialFolders()[kSfUserFolder].fsPath)) return;
  } else if (sel.Kind == kTreeDrive) {
    label = true;
  } else {
    return;  // special folders, containers, servers and devices keep their names
  }
  if (delayed) {
    ClickDuringRenameDelay = false;
    RenameDelayActive = true;
    const DWORD until = ::GetTickCount() + ::GetDoubleClickTime();
    while (static_cast<int32_t>(until - ::GetTickCount()) > 0 && !ClickDuringRenameDelay) DoEventsSleep(true);
    RenameDelayActive = false;
    if (ClickDuringRenameDelay || node != SelNode || !IsValidNode(SelNode)) return;
  }
  EnsureRenameBox();
  ScrollNodeIntoView(SelNode, false, 0, 0, true);
  RebuildRowMap();
  const std::wstring text = label ? GetDriveDisplayName(AddBackslash(Nodes[SelNode].Path), true) : Nodes[SelNode].Path;
  const RECT cap = CaptionRect(SelNode);
  const int32_t w = ClientRight - ClientLeft;
  const int32_t left = std::max(0, static_cast<int32_t>(cap.left) - RenameEdit->LeftMargin() + TextPadLeft - 2);
  const int32_t width = std::min(w - left, std::max(39, MeasureCaption(text) + 8 + 10));
  int32_t textHeight = 16;
  if (HDC dc = Host.bufferDC()) {
    TEXTMETRICW tm{};
    if (::GetTextMetricsW(dc, &tm)) textHeight = tm.tmHeight;
  }
  const int32_t top = cap.top + TextTop - 2 - ClientTop;
  RenameEdit->Move(left, top, std::max(20, width), textHeight + 4);
  if (Font) ::SendMessageW(RenameEdit->hWnd(), WM_SETFONT, reinterpret_cast<WPARAM>(Font), TRUE);
  RenameEdit->Text(text);
  RenameEdit->Visible(true);
  ::SetFocus(RenameEdit->hWnd());
  RenameEdit->SetSel(0, -1, settings::RenamePreselect == 0);
  RenameIsLabel = label;
  RenameOriginal = text;
  Renaming = true;
  UpdateRenameBadge(true);
}

void CTarnTree::CommitRename(std::wstring& newName, bool& cancelled) {
  if (!Renaming || !RenameEdit || !IsValidNode(SelNode)) return;
  const auto& sel = Nodes[SelNode];
  std::wstring name = RenameEdit->Text();
  bool done = false;
  if (RenameIsLabel) {
    const std::wstring root = AddBackslash(sel.Path.substr(0, 2));
    const std::wstring old = GetDriveDisplayName(root, true);
    if (name == old) {
      done = true;
    } else if (::SetVolumeLabelW(root.c_str(), name.c_str())) {
      RefreshDriveNode(root, false, false);
      if (Events.DriveLabelChanged) Events.DriveLabelChanged(root, old, name);
      done = true;
    }
    RenameKeepOnce = true;
  } else {
    name = TrimName(name);
    if (!name.empty() && CheckFileName(name, L"\\/:*?\"<>|\t", true)) {
      const std::wstring old = StripTrailing(MapSpecialRootPath(NodePath(SelNode)), L'\\');
      std::wstring target = StripTrailing(MapSpecialRootPath(AddBackslash(ParentLocation(NodePath(SelNode), false)) + name), L'\\');
      while (!target.empty() && target.back() == L'.') target.pop_back();
      if (target == old) {
        done = true;
      } else if (!IsSamePath(target, old) && GetAttributesW(target) != INVALID_FILE_ATTRIBUTES) {
        cancelled = true;  // the name is taken: keep editing
        RenameKeepOnce = true;
      } else {
        if (IsSamePath(CurrentPath, old) || IsPathUnder(old, CurrentPath)) {
          if (Events.RenamingCurrentLocation) Events.RenamingCurrentLocation();
        }
        DWORD error = 0;
        if (TreeRenameFolder()(old, target, error)) {
          const std::wstring oldNodePath = NodePath(SelNode);
          RenameFolderNode(oldNodePath, name, true);
          if (IsSamePath(CurrentPath, oldNodePath)) CurrentPath = NodePath(SelNode);
          if (Events.FolderRenamed) Events.FolderRenamed(old, target, false);
          done = true;
        } else {
          RenameKeepOnce = true;
        }
      }
    } else {
      RenameKeepOnce = true;
    }
  }
  newName = name;
  if (done) EndLabelEdit();
  else ::SetFocus(RenameEdit->hWnd());
}

void CTarnTree::EndLabelEdit() {
  if (!Renaming) return;
  Renaming = false;
  RenameIsLabel = false;
  if (RenameEdit) {
    RenameEdit->Visible(false);
    RenameEdit->Text(L"");
  }
  MouseDownInTree = false;
  UpdateRenameBadge(false);
  if (Host.hwnd() && ::GetFocus() != Host.hwnd()) ::SetFocus(Host.hwnd());
  RepaintNode(SelNode);
}

}  // namespace nv
