// In-place rename: the box over a name, its live hint and the commit.
#include "panes/list/core/CTarnList.h"
#include "util/shell/DragData.h"
#include "app/ErrorReport.h"
#include "app/util/MsgBox.h"
#include "platform/Scoped.h"
#include "settings/keys/SettingVars.h"
#include "util/text/TextEnv.h"
#include <algorithm>

namespace nv {

namespace {

constexpr UINT_PTR kBoxSubclass = 0x4E56;  // "NV"

bool Exists(const std::wstring& path) { return ::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

std::wstring WindowText(HWND w) {
  std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(w)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(::GetWindowTextW(w, text.data(), static_cast<int>(text.size()))));
  return text;
}

std::wstring FolderOf(const std::wstring& path) { return path.substr(0, path.find_last_of(L'\\') + 1); }

// "name (2).ext", "name (3).ext" ... the first that is free.
std::wstring SuffixedPath(const std::wstring& path, bool isFolder) {
  const std::wstring folder = FolderOf(path);
  const std::wstring name = path.substr(folder.size());
  const std::size_t dot = isFolder ? std::wstring::npos : name.find_last_of(L'.');
  const std::wstring base = name.substr(0, dot), ext = dot == std::wstring::npos ? L"" : name.substr(dot);
  for (int n = 2; n < 10000; ++n) {
    std::wstring candidate = folder + base + L" (" + std::to_wstring(n) + L")" + ext;
    if (!Exists(candidate)) return candidate;
  }
  return {};
}

}  // namespace

bool CTarnList::NeedsResortAfterRename() const {
  return settings::ResortAfterRename == 1 && !OrderHeld && !IsRandomOrder();
}

void CTarnList::Message(const std::wstring& title, const std::wstring& text) {
  if (ShowRenameMessage) {
    ShowRenameMessage(title, text);
    return;
  }
  MsgBoxApp(text, MB_OK | MB_ICONEXCLAMATION, title, wnd_.get());
}

bool CTarnList::LLE(std::int32_t pos) {
  if (pos == -1) pos = focusPos_;
  if (!wnd_ || renameBusy_ || FillBusy || !IsValidPos(pos)) return false;
  if (RenameBoxOpen()) CloseRenameBox();
  if (ListType == kListNetwork || ListType == kListRecycler) return false;
  std::wstring path = GetItemPath(pos);
  std::int32_t kind = GetItemKindAt(pos);
  bool cancel = false;
  ev_.BeforeRename(path, kind, cancel);
  if (cancel || !IsValidPos(pos)) return false;
  if (pos != focusPos_) MoveFocusTo(pos);
  ScrollPosIntoView(pos);
  renameItem_ = Model.Store.ItemAt(pos);
  renameHiddenExt_.clear();
  // A drive's label is edited as the bare label, never as its display name.
  if (ListType == kListDrives && DriveRootOf(NameAt(pos)).empty()) return false;
  renameOriginal_ = ListType == kListDrives ? DriveLabelForEdit(DriveRootOf(NameAt(pos))) : NameAt(pos);
  if (ListType != kListDrives && kind == kItemFile && settings::RenameHideExtFromBox == 1) {
    const std::size_t dot = renameOriginal_.find_last_of(L'.');
    if (dot != std::wstring::npos && dot > 0) {
      renameHiddenExt_ = renameOriginal_.substr(dot);
      renameOriginal_.resize(dot);
    }
  }
  RECT cell{};
  const bool centred = RenameBoxCentered();
  if (centred) {
    // Items with several caption lines: over the caption, the text wrapped
    // and centred, the box growing downwards with it.
    const ListLayout& l = Painter.Layout;
    const RECT item = l.GetItemRect(pos, 0, false, true);
    const int captionTop = l.GetItemY(pos, false);
    cell.left = l.GetItemX(pos, 0);
    cell.top = captionTop - 2;
    cell.right = cell.left + std::max<int>(29, (item.right - item.left) - 2 * l.itemMargin);
    cell.bottom = cell.top + l.textHeight + 4;
    FitRenameBoxRect(cell, renameOriginal_);
  } else {
    cell = NameCellRect(pos);
    if (::IsRectEmpty(&cell)) return false;
    // Over the name text: past the icon when icons are painted.
    if (Painter.SmallIcons && (Painter.Layout.styleFlags & kStyleIcons))
      cell.left += 2 + Painter.Layout.iconWidth + Painter.Layout.iconGap;
    cell.left += Painter.Layout.cellMargin - 3;
    cell.right = std::max(cell.right, cell.left + 120);
    cell.top -= 1;
    cell.bottom += 1;
  }
  EndHover(true, true, true);  // the box takes its own clicks (no hover capture)
  const DWORD style = centred ? ES_MULTILINE | ES_CENTER | ES_AUTOVSCROLL : ES_AUTOHSCROLL;
  renameBox_ = ::CreateWindowExW(0, L"EDIT", renameOriginal_.c_str(), WS_CHILD | WS_VISIBLE | WS_BORDER | style,
                                 cell.left, cell.top, cell.right - cell.left, cell.bottom - cell.top, wnd_.get(),
                                 nullptr, ::GetModuleHandleW(nullptr), nullptr);
  renameBoxRect_ = cell;
  if (!renameBox_) {
    ReportError(L"LLE@", 1, L", pos=" + std::to_wstring(pos));
    return false;
  }
  HFONT font = Painter.Font ? Painter.Font : static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
  ::SendMessageW(renameBox_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  ::SetWindowSubclass(renameBox_, &CTarnList::RenameBoxProc, kBoxSubclass, reinterpret_cast<DWORD_PTR>(this));
  // Files: the base name is selected, the extension stays out of the way.
  const std::size_t dot = renameOriginal_.find_last_of(L'.');
  const int selEnd = kind == kItemFile && renameHiddenExt_.empty() && dot != std::wstring::npos && dot > 0
                         ? static_cast<int>(dot)
                         : static_cast<int>(renameOriginal_.size());
  ::SendMessageW(renameBox_, EM_SETSEL, 0, selEnd);
  hintWnd_ = ::CreateWindowExW(0, L"STATIC", L"", WS_CHILD | SS_OWNERDRAW, cell.left, cell.bottom + 2, 240,
                               Painter.Layout.rowHeight, wnd_.get(), nullptr, ::GetModuleHandleW(nullptr), nullptr);
  renameFailed_ = false;
  ev_.RenameEditing(true);
  UpdateRenameHint();
  ::SetFocus(renameBox_);
  return true;
}

bool CTarnList::RenameBoxCentered() const {
  const ListLayout& l = Painter.Layout;
  return l.captionLines > 1 && (l.view == kViewThumbs1 || l.view == kViewLargeIcons);
}

void CTarnList::FitRenameBoxRect(RECT& rect, const std::wstring& text) const {
  const int line = std::max(1, Painter.Layout.textHeight);
  RECT area{rect.left + 12, rect.top + 6 + line, rect.right - 12, rect.bottom - 6 - line};
  if (area.right <= area.left) area.right = area.left + 1;
  HDC dc = ::GetDC(wnd_.get());
  if (dc) {
    HFONT font = Painter.Font ? Painter.Font : static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
    HGDIOBJ old = ::SelectObject(dc, font);
    ::DrawTextW(dc, text.empty() ? L" " : text.c_str(), -1, &area,
                DT_CALCRECT | DT_WORDBREAK | DT_CENTER | DT_NOPREFIX | DT_EDITCONTROL);
    ::SelectObject(dc, old);
    ::ReleaseDC(wnd_.get(), dc);
  }
  rect.top += line / 2;
  const int limit = Painter.Layout.height - (Painter.Layout.hBarShown ? Painter.Layout.barHeight : 0);
  rect.bottom = std::clamp<int>(std::max(rect.bottom, area.bottom), rect.top, std::max<int>(rect.top, limit));
  rect.top -= 2;
  rect.bottom += 2;  // moved up by 2 and grown by 4
}

void CTarnList::UpdateRenameHint() {
  if (!renameBox_) return;
  if (RenameBoxCentered() && IsValidPos(focusPos_)) {
    // The box follows the wrapped text as it is typed.
    RECT r = renameBoxRect_;
    r.bottom = r.top + Painter.Layout.textHeight + 4;
    r.top += 2 - Painter.Layout.textHeight / 2;
    FitRenameBoxRect(r, WindowText(renameBox_));
    if (!::EqualRect(&r, &renameBoxRect_)) {
      renameBoxRect_ = r;
      ::MoveWindow(renameBox_, r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
    }
  }
  RenameHintInput in;
  in.boxText = WindowText(renameBox_);
  in.hiddenExt = renameHiddenExt_;
  in.originalText = renameOriginal_;
  in.folder = Path;
  if (!in.folder.empty() && in.folder.back() != L'\\') in.folder += L'\\';
  in.allowMove = settings::AllowMoveOnRename == 1;
  in.searchLike = ListType == 6 || ListType == 7;
  if (ListType == kListDrives) {
    // A label is no file name: only its length is limited.
    renameHint_ = RenameHint{};
    renameHint_.verdict = in.boxText.size() <= 32 ? RenameVerdict::Available : RenameVerdict::TooLong;
    renameHint_.text = Translate(in.boxText.size() <= 32 ? L"Name is available." : L"Name is too long!");
    renameHint_.back = in.boxText.size() <= 32 ? 0x52C16D : 0x3542D9;
    renameHint_.fore = 0xFFFFFF;
  } else {
    renameHint_ = ValidateRenameName(in, settings::RenameShowLength == 1);
  }
  if (!hintWnd_) return;
  {
    WindowDC dc(hintWnd_);
    HFONT font = Painter.Font ? Painter.Font : static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
    SelectGuard keep(dc, font);
    const std::wstring line = renameHint_.text + (renameHint_.info.empty() ? L"" : L"  " + renameHint_.info);
    SIZE size{};
    ::GetTextExtentPoint32W(dc, line.c_str(), static_cast<int>(line.size()), &size);
    // Under the box, one text line high, wherever the box stands now.
    const int height = std::min(Painter.Layout.rowHeight, Painter.Layout.textHeight + 6);
    ::SetWindowPos(hintWnd_, HWND_TOP, renameBoxRect_.left, renameBoxRect_.bottom + 1, std::max<int>(29, size.cx + 12),
                   height, SWP_NOACTIVATE | SWP_SHOWWINDOW);
  }
  ::InvalidateRect(hintWnd_, nullptr, TRUE);
}

void CTarnList::PaintHint(HDC dc) {
  RECT rc;
  ::GetClientRect(hintWnd_, &rc);
  ::FillRect(dc, &rc, Painter.Colors.backBrush ? Painter.Colors.backBrush.get() : ::GetSysColorBrush(COLOR_WINDOW));
  UniqueBrush back(::CreateSolidBrush(renameHint_.back));
  SelectGuard brush(dc, back.get());
  SelectGuard pen(dc, ::GetStockObject(NULL_PEN));
  ::RoundRect(dc, rc.left, rc.top, rc.right + 1, rc.bottom + 1, 8, 8);
  HFONT font = Painter.Font ? Painter.Font : static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
  SelectGuard keep(dc, font);
  ::SetBkMode(dc, TRANSPARENT);
  ::SetTextColor(dc, renameHint_.fore);
  const std::wstring line = renameHint_.text + (renameHint_.info.empty() ? L"" : L"  " + renameHint_.info);
  rc.left += 6;
  ::DrawTextW(dc, line.c_str(), static_cast<int>(line.size()), &rc, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

void CTarnList::CloseRenameBox() {
  if (!renameBox_) return;
  HWND box = renameBox_, hint = hintWnd_;
  renameBox_ = hintWnd_ = nullptr;
  renameItem_ = -1;
  ::RemoveWindowSubclass(box, &CTarnList::RenameBoxProc, kBoxSubclass);
  const bool hadFocus = ::GetFocus() == box;
  ::DestroyWindow(box);
  if (hint) ::DestroyWindow(hint);
  ev_.RenameEditing(false);
  if (hadFocus && wnd_) ::SetFocus(wnd_.get());
  if (wnd_) pList(0);
}

LRESULT CALLBACK CTarnList::RenameBoxProc(HWND box, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR, DWORD_PTR data) {
  auto* self = reinterpret_cast<CTarnList*>(data);
  switch (msg) {
    case WM_GETDLGCODE: return DLGC_WANTALLKEYS;
    case WM_CHAR:
      if (wp == VK_RETURN || wp == VK_ESCAPE || wp == VK_TAB) return 0;  // no beep
      break;
    case WM_KEYDOWN: {
      const bool escHeld = (::GetKeyState(VK_ESCAPE) & 0x8000) != 0;
      DWORD selStart = 0, selEnd = 0;
      ::SendMessageW(box, EM_GETSEL, reinterpret_cast<WPARAM>(&selStart), reinterpret_cast<LPARAM>(&selEnd));
      const int length = ::GetWindowTextLengthW(box);
      switch (wp) {
        case VK_RETURN: self->CommitRename(false); return 0;
        case VK_ESCAPE: self->CloseRenameBox(); return 0;
        case VK_RIGHT:
        case VK_END:
          // At the end of the text the hidden extension joins it.
          if (!self->renameHiddenExt_.empty() && selStart == selEnd && static_cast<int>(selEnd) == length) {
            const std::wstring text = WindowText(box) + self->renameHiddenExt_;
            self->renameOriginal_ += self->renameHiddenExt_;
            self->renameHiddenExt_.clear();
            ::SetWindowTextW(box, text.c_str());
            ::SendMessageW(box, EM_SETSEL, text.size(), text.size());
            self->UpdateRenameHint();
            return 0;
          }
          break;
        case VK_TAB:
        case VK_UP:
        case VK_DOWN:
        case VK_PRIOR:
        case VK_NEXT: {
          const bool tab = wp == VK_TAB;
          // In the centred box Up and Down move between the wrapped lines;
          // Page Up and Page Down take their place.
          const bool centred = self->RenameBoxCentered();
          if (!tab && centred != (wp == VK_PRIOR || wp == VK_NEXT)) break;
          if (tab && (::GetKeyState(VK_MENU) & 0x8000)) break;
          if (self->Count() < 2) break;
          if (!tab && (settings::SerialRenameByUpDown != 1 || selStart != selEnd)) break;
          // Commit (Esc held: cancel), then rename the next or previous item, wrapping.
          const bool back = wp == VK_UP || wp == VK_PRIOR || (tab && (::GetKeyState(VK_SHIFT) & 0x8000));
          const int next = (self->focusPos_ + (back ? -1 : 1) + self->Count()) % self->Count();
          bool go = true;
          if (tab && escHeld) {
            self->CloseRenameBox();
          } else {
            go = self->CommitRename(false);
          }
          if (go) self->LLE(next);
          return 0;
        }
        default: break;
      }
      break;
    }
    case WM_KILLFOCUS:
      if (!self->renameBusy_ && reinterpret_cast<HWND>(wp) == self->wnd_.get()) break;  // a click in the list commits
      if (!self->renameBusy_ && (::GetKeyState(VK_ESCAPE) & 0x8000)) {
        LRESULT r = ::DefSubclassProc(box, msg, wp, lp);
        self->CloseRenameBox();
        return r;
      }
      if (!self->renameBusy_ && !self->renameFailed_) {
        LRESULT r = ::DefSubclassProc(box, msg, wp, lp);
        self->CommitRename(true);
        return r;
      }
      break;
    default: break;
  }
  return ::DefSubclassProc(box, msg, wp, lp);
}

bool CTarnList::CommitRename(bool fromFocusLoss) {
  if (!renameBox_ || renameBusy_) return false;
  if (renameItem_ < 0 || renameItem_ >= Model.Store.CountAll) {
    CloseRenameBox();
    return true;
  }
  renameBusy_ = true;
  const int item = renameItem_;
  const std::wstring text = WindowText(renameBox_);
  bool close = false;
  if (ListType == kListDrives) {
    std::wstring drive = DriveRootOf(Model.Store.Name(item));
    std::wstring oldLabel = renameOriginal_, newLabel = text;
    if (newLabel == oldLabel) {
      close = true;
    } else if (newLabel.size() <= 32 && ::SetVolumeLabelW(drive.c_str(), newLabel.c_str())) {
      ev_.DriveLabelChanged(drive, oldLabel, newLabel);
      close = true;
    } else {
      Message(Translate(L"Cannot Rename"), drive + L"\r\n\r\n" + GetErrorText(::GetLastError()));
    }
  } else {
    const std::wstring newName = CommittedName(text, renameHiddenExt_, settings::RenameAllowLeadingSpaces == 1);
    close = newName == std::wstring(Model.Store.Name(item)) || PerformRename(item, newName);
  }
  renameBusy_ = false;
  if (close) {
    CloseRenameBox();
  } else if (renameBox_) {
    renameFailed_ = true;  // the next click does not commit again; editing re-arms it
    if (!fromFocusLoss) ::SetFocus(renameBox_);
  }
  return close;
}

bool CTarnList::PerformRename(std::int32_t item, const std::wstring& typed) {
  if (typed.empty()) return false;
  std::wstring folder = Path;
  if (!folder.empty() && folder.back() != L'\\') folder += L'\\';
  const std::wstring oldName(Model.Store.Name(item));
  const std::wstring oldPath = folder + oldName;
  const bool isFolder = Model.Store.Items[item].ItemKind == kItemFolder;
  std::wstring newName = typed, newPath;
  bool moved = false;
  if (settings::AllowMoveOnRename == 1 && ListType != 6 && ListType != 7 &&
      typed.find_first_of(L"\\/") != std::wstring::npos) {
    RenameHintInput in{typed, L"", oldName, folder, true, false};
    if (ValidateRenameName(in, false).verdict != RenameVerdict::Move) return false;
    std::wstring target = typed;
    std::replace(target.begin(), target.end(), L'/', L'\\');
    if (target.back() == L'\\') target += oldName;
    const bool absolute = (target.size() > 2 && target[1] == L':') || target.rfind(L"\\\\", 0) == 0;
    if (!absolute) target = folder + target;
    wchar_t full[MAX_PATH * 4];
    if (!::GetFullPathNameW(target.c_str(), MAX_PATH * 4, full, nullptr)) return false;
    newPath = full;
    const std::wstring newFolder = FolderOf(newPath);
    moved = ::CompareStringOrdinal(newFolder.c_str(), -1, folder.c_str(), -1, TRUE) != CSTR_EQUAL;
    if (moved) {
      if (Exists(newPath)) {
        Message(Translate(L"Cannot Rename"),
                Translate(L"A file with the name you specified already exists. Specify a different file name."));
        return false;
      }
      if (isFolder && (newPath + L"\\").rfind(oldPath + L"\\", 0) == 0) {
        Message(Translate(L"Cannot Rename"), Translate(L"Cannot inline-move folder into itself."));
        return false;
      }
      if (!Exists(newFolder) && ::SHCreateDirectoryExW(nullptr, newFolder.c_str(), nullptr) != ERROR_SUCCESS) {
        Message(Translate(L"Cannot Rename"), Translate(L"Could not create new path:") + L"\r\n\r\n" + newFolder +
                                                 L"\r\n\r\n" + Translate(L"Try again."));
        return false;
      }
    }
    newName = newPath.substr(FolderOf(newPath).size());
  } else {
    if (!IsValidItemName(newName) || folder.size() + newName.size() > 259) return false;
    newPath = folder + newName;
  }
  if (newName.empty()) return false;

  bool replace = false, mergeFolders = false;
  const bool caseOnly = ::CompareStringOrdinal(oldPath.c_str(), -1, newPath.c_str(), -1, TRUE) == CSTR_EQUAL;
  if (!moved && !caseOnly && Exists(newPath)) {
    const bool targetIsFolder = (::GetFileAttributesW(newPath.c_str()) & FILE_ATTRIBUTE_DIRECTORY) != 0;
    const RenameCollisionAnswer answer =
        AskRenameCollision ? AskRenameCollision(newPath, targetIsFolder) : RenameCollisionAnswer::Cancel;
    // The dialog let messages through: the list may have been read again.
    if (item >= Model.Store.CountAll || Model.Store.Name(item) != oldName || !renameBox_) return false;
    if (answer == RenameCollisionAnswer::Cancel) {
      if (!AskRenameCollision) Message(Translate(L"Cannot Rename"), Translate(L"Name exists."));
      return false;
    }
    if (answer == RenameCollisionAnswer::Merge && !(isFolder && targetIsFolder)) return false;
    mergeFolders = answer == RenameCollisionAnswer::Merge;
    if (answer == RenameCollisionAnswer::Suffix) {
      newPath = SuffixedPath(newPath, isFolder);
      if (newPath.empty()) return false;
      newName = newPath.substr(folder.size());
    } else if (!mergeFolders) {
      replace = true;
    }
  }
  if (oldPath == newPath) return true;
  ev_.RenameEditing(false);
  // A file another program holds open is left alone.
  if (!isFolder) {
    std::wstring reason;
    if (IsFileInUse(oldPath, 500, reason)) {
      Message(Translate(L"Cannot Rename"), oldPath + L"\r\n\r\n" + reason);
      return false;
    }
  }
  if (isFolder && moved && IsDropIntoItself(oldPath, newPath)) {
    Message(Translate(L"Cannot Rename"), Translate(L"Cannot inline-move folder into itself."));
    return false;
  }
  bool merged = false, byShell = false;
  const std::uint32_t error = RenameOnDisk(oldPath, newPath, replace);
  if (error != 0) {
    // The shell goes on where the plain rename stops: it merges a folder
    // into an existing one, and renames what the file system refused.
    const bool merge = isFolder && error == ERROR_ALREADY_EXISTS && mergeFolders &&
                       (::GetFileAttributesW(newPath.c_str()) & FILE_ATTRIBUTE_DIRECTORY) != 0 &&
                       ::GetFileAttributesW(newPath.c_str()) != INVALID_FILE_ATTRIBUTES;
    std::wstring shellError;
    const bool shellDone = !(error == ERROR_ALREADY_EXISTS && !merge) &&
                           (ShellRename ? ShellRename(merge ? FO_MOVE : FO_RENAME, oldPath, newPath, shellError)
                                        : DefaultShellRename(merge ? FO_MOVE : FO_RENAME, oldPath, newPath, shellError));
    if (!shellDone) {
      Message(Translate(L"Cannot Rename"),
              oldPath + L"\r\n\r\n" + (shellError.empty() ? GetErrorText(error) : shellError));
      return false;
    }
    merged = merge;
    byShell = true;
    std::wstring old = oldPath;
    ev_.ItemRenamedByShell(old);
  }
  std::wstring oldP = oldPath, newP = newPath;
  bool folderFlag = isFolder, movedFlag = moved;
  if (moved || replace || byShell) {
    // The list changed beyond this one item: read it again.
    CloseRenameBox();
    RefreshList(5);
    if (!moved) {
      const int pos = FindName(newName);
      if (pos >= 0) MoveFocusTo(pos);
    }
  } else {
    Model.Store.SetName(item, newName);
    Painter.ItemChanged(item);
    if (NeedsResortAfterRename()) {
      Sorter.SortList(true, false);
      // The renamed item keeps the focus at its new place.
      for (int pos = 0; pos < Count(); ++pos)
        if (Model.Store.ItemAt(pos) == item) {
          focusPos_ = pos;
          focusItem_ = item;
          ScrollPosIntoView(pos);
          break;
        }
    }
    if (wnd_) pList(0);
    if (IsFocusedItemSelected()) RaiseItemFocused(0, 0, 0);
  }
  ev_.ItemRenamed(oldP, newP, folderFlag, movedFlag);
  if (isFolder) ev_.FolderRenamed(oldP, newP, merged);
  return true;
}

bool CTarnList::IsFileInUse(const std::wstring& path, std::uint32_t waitMs, std::wstring& reason) const {
  const std::uint32_t start = ::GetTickCount();
  for (;;) {
    UniqueFile f(::CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS,
                               nullptr));
    if (f) return false;
    const DWORD e = ::GetLastError();
    if (e != ERROR_SHARING_VIOLATION && e != ERROR_LOCK_VIOLATION) return false;  // not a question of use
    if (::GetTickCount() - start >= waitMs) {
      reason = GetErrorText(e);
      return true;
    }
    ::Sleep(50);
  }
}

bool CTarnList::DefaultShellRename(UINT operation, const std::wstring& from, const std::wstring& to,
                                   std::wstring& error) {
  std::wstring src = from + L'\0', dst = to + L'\0';  // each list ends with two NULs
  SHFILEOPSTRUCTW op{};
  op.hwnd = wnd_ ? ::GetAncestor(wnd_.get(), GA_ROOT) : nullptr;
  op.wFunc = operation;
  op.pFrom = src.c_str();
  op.pTo = dst.c_str();
  op.fFlags = FOF_ALLOWUNDO | (operation == FO_MOVE ? FOF_NOCONFIRMMKDIR : 0);
  const int result = ::SHFileOperationW(&op);
  if (result == 0 && !op.fAnyOperationsAborted) return true;
  if (result != 0) error = GetErrorText(static_cast<std::uint32_t>(result));
  return false;
}

}  // namespace nv
