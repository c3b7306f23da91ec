// Reading and writing the catalog file on behalf of the control: its own node
// array (the pane takes the file's scroll position and current node) or a
// caller's array. A damaged or unreadable file is reported and nothing of the
// catalog changes; saving never replaces a read-only file.
#include "app/ErrorReport.h"
#include "app/startup/AppGlobals.h"
#include "catalog/pane/CListCatalog.h"
#include "controls/dialogs/MsgBoxTr.h"
#include "lang/Translate.h"
#include "settings/keys/SettingVars.h"

namespace nv {

namespace {

bool Exists(const std::wstring& path) {
  const DWORD a = ::GetFileAttributesW(path.c_str());
  return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}

void ShowReadProblem(const std::wstring& path, const CatalogReadResult& r) {
  if (r.status == CatalogReadStatus::Damaged)
    MsgBoxTr(L"The catalog file <$f> is damaged and was not loaded:\\n<$d>\\n\\nThe file has been left as it is.",
             MB_ICONEXCLAMATION, {}, kMainWindowOwner, L"f:" + path, L"d:" + r.detail);
  else if (r.status == CatalogReadStatus::ReadFailed)
    MsgBoxTr(L"The catalog file <$f> could not be read:\\n<$d>", MB_ICONEXCLAMATION, {}, kMainWindowOwner,
             L"f:" + path, L"d:" + GetErrorText(r.error, true));
}

}  // namespace

bool CListCatalog::FreshStartActive() { return !StartupFinished && (StartMode & kStartFresh) != 0; }

bool CListCatalog::DumpBin(CatalogNodes& nodes, const std::wstring& path, bool load, const std::wstring& defaultPath,
                           bool arrayMode, int32_t& count) {
  if (path.empty()) return false;
  if (load) {
    if (FreshStartActive()) return true;
    // The standard catalog starts as a copy of the one shipped beside the program.
    if (!Exists(path) && !arrayMode && !defaultPath.empty() && Exists(defaultPath) && !TranslationActive)
      ::CopyFileW(defaultPath.c_str(), path.c_str(), TRUE);
    CatalogFileHeader header;
    CatalogNodes read;
    const CatalogReadResult r = ReadCatalogFile(path, read, header);
    LastReadStatus = r.status;
    if (!r.ok()) {
      ShowReadProblem(path, r);
      return false;
    }
    if (arrayMode) {
      nodes = std::move(read);
      count = header.nodeCount;
      return true;
    }
    for (const CatalogNode& n : Nodes)
      if ((n.ItemFlags & kCatIconOwned) && n.IconIndex != 0)
        ::DestroyIcon(reinterpret_cast<HICON>(static_cast<INT_PTR>(n.IconIndex)));
    Nodes = std::move(read);
    for (CatalogNode& n : Nodes) n.ItemFlags &= static_cast<uint8_t>(~kCatIconOwned);  // handles of another run
    ScrollTop = std::max(0, header.scrollTop);
    NodeCount = header.nodeCount;
    CurrentID = IsValidIndex(header.currentID) ? header.currentID : -1;
    AnchorID = std::max(0, CurrentID);
    NodeRow.assign(static_cast<size_t>(std::max(1, NodeCount)), -1);
    RowNode.assign(1, 0);
    TotalRows = 0;
    for (CatalogNode& n : Nodes)
      n.IconIndex = (n.NodeType == kCatCategory && !ShowCategoryIcons) ? kIconKeyOnly : kIconUnresolved;
    if (ScrollTop > 0 && Bars.hwnd()) {
      if (Bars.VMax() < ScrollTop) Bars.SetVMax(ScrollTop);
      Bars.VScrollTo(ScrollTop);
    }
    return true;
  }
  // Saving.
  const DWORD attributes = ::GetFileAttributesW(path.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY)) {
    if (settings::SettingsWarnReadonly == 1)
      MsgBoxApp(GetErrorText(ERROR_ACCESS_DENIED) + L"\r\n\r\n" + path, MB_ICONSTOP);
    return false;
  }
  CatalogFileHeader header;
  const CatalogNodes& source = arrayMode ? nodes : Nodes;
  if (!arrayMode) {
    header.scrollTop = ScrollTop;
    header.currentID = CurrentID;
  } else {
    header.scrollTop = 0;
    header.currentID = 0;
  }
  // The header's count is the array's own length, so a reader never runs past it.
  if (const DWORD e = WriteCatalogFile(path, source, header)) {
    // The old file stays as it was; the user learns why the changes are not on disk.
    MsgBoxTr(L"The catalog could not be saved to <$f>:\\n<$d>", MB_ICONEXCLAMATION, {}, kMainWindowOwner,
             L"f:" + path, L"d:" + GetErrorText(e, true));
    return false;
  }
  return true;
}

bool CListCatalog::LoadCatalogFile(const std::wstring& path, const std::wstring& defaultPath) {
  int32_t count = 0;
  return DumpBin(Nodes, path, true, defaultPath, false, count);
}

bool CListCatalog::SaveCatalogFile(const std::wstring& path) {
  int32_t count = 0;
  return DumpBin(Nodes, path, false, {}, false, count);
}

}  // namespace nv
