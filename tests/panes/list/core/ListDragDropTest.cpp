#include "panes/list/core/CTarnList.h"
#include "panes/list/core/ListDropRules.h"
#include "platform/ComPtr.h"
#include "platform/Scoped.h"
#include "platform/WindowClass.h"
#include "settings/keys/SettingVars.h"
#include "testing/Harness.h"
#include "util/shell/DragData.h"
#include <gtest/gtest.h>
#include <cstring>
#include <memory>

namespace nv {
namespace {

TEST(DragData, ContainmentIsByWholeComponentsIgnoringCase) {
  struct Case {
    const wchar_t* source;
    const wchar_t* target;
    bool inside;
  } cases[] = {
      {L"C:\\A", L"C:\\A", true},         {L"C:\\A", L"C:\\A\\", true},
      {L"C:\\A", L"c:\\a\\Sub\\", true},  {L"C:\\A\\", L"C:\\A\\B", true},
      {L"C:\\A", L"C:\\AB", false},       {L"C:\\A", L"C:\\AB\\", false},
      {L"C:\\AB", L"C:\\A", false},       {L"C:\\A\\B", L"C:\\A", false},
      {L"", L"C:\\A", false},             {L"\\\\srv\\share\\x", L"\\\\SRV\\Share\\X\\y", true},
  };
  for (const auto& c : cases) EXPECT_EQ(IsDropIntoItself(c.source, c.target), c.inside) << c.source << L" " << c.target;
}

TEST(DragData, FileListObjectCarriesThePathsAndKeepsOtherFormats) {
  const std::vector<std::wstring> paths{L"C:\\one\\a.txt", L"C:\\one\\b b.txt"};
  ComPtr<IDataObject> data = FileListDataObject(paths);
  ASSERT_TRUE(data);
  EXPECT_EQ(DroppedFiles(data.get(), false), paths);
  EXPECT_EQ(DroppedFiles(data.get(), true), std::vector<std::wstring>{paths[0]});
  FORMATETC text{CF_UNICODETEXT, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
  EXPECT_NE(data->QueryGetData(&text), S_OK);
  STGMEDIUM m{};
  m.tymed = TYMED_HGLOBAL;
  m.hGlobal = ::GlobalAlloc(GMEM_MOVEABLE, 8);
  std::memcpy(::GlobalLock(m.hGlobal), L"hi\0", 6);
  ::GlobalUnlock(m.hGlobal);
  ASSERT_EQ(data->SetData(&text, &m, TRUE), S_OK);
  EXPECT_EQ(data->QueryGetData(&text), S_OK);
  STGMEDIUM back{};
  ASSERT_EQ(data->GetData(&text, &back), S_OK);
  EXPECT_STREQ(static_cast<const wchar_t*>(::GlobalLock(back.hGlobal)), L"hi");
  ::GlobalUnlock(back.hGlobal);
  ::ReleaseStgMedium(&back);
}

// The drop kind table: the list, the row under the pointer, the dragged
// files and the modifiers.
TEST(ListDropRules, KindsFollowTheListTheRowAndTheModifiers) {
  struct Case {
    const char* what;
    std::int32_t listType;
    const wchar_t* drag;      // one dragged path
    const wchar_t* location;  // the list's folder
    const wchar_t* row;       // marked folder row, "" none
    std::int16_t button, shift;
    std::int32_t intra, cross;
    std::int32_t kind;
  } cases[] = {
      {"same volume, default setting moves", 0, L"C:\\src\\a.txt", L"C:\\dst\\", L"", 1, 0, 0, 0, kListDropMove},
      {"same volume, intra 1 copies", 0, L"C:\\src\\a.txt", L"C:\\dst\\", L"", 1, 0, 1, 0, kListDropCopy},
      {"other volume copies", 0, L"C:\\src\\a.txt", L"D:\\dst\\", L"", 1, 0, 0, 0, kListDropCopy},
      {"other volume, cross 2 moves", 0, L"C:\\src\\a.txt", L"D:\\dst\\", L"", 1, 0, 0, 2, kListDropMove},
      {"onto a row of another drive", 0, L"C:\\src\\a.txt", L"C:\\src\\", L"D:\\x", 1, 0, 0, 2, kListDropMove},
      {"back into its own folder", 0, L"C:\\src\\a.txt", L"C:\\src\\", L"", 1, 0, 0, 0, kListDropNone},
      {"Shift moves", 0, L"C:\\src\\a.txt", L"D:\\dst\\", L"", 1, 1, 0, 0, kListDropMove},
      {"Ctrl copies", 0, L"C:\\src\\a.txt", L"C:\\dst\\", L"", 1, 2, 0, 0, kListDropCopy},
      {"Shift+Ctrl links", 0, L"C:\\src\\a.txt", L"C:\\dst\\", L"", 1, 3, 0, 0, kListDropSpecial},
      {"Alt links", 0, L"C:\\src\\a.txt", L"C:\\dst\\", L"", 1, 4, 0, 0, kListDropShortcut},
      {"right button: special", 0, L"C:\\src\\a.txt", L"C:\\dst\\", L"", 2, 0, 0, 0, kListDropSpecial},
      {"folder onto itself", 0, L"C:\\src\\A", L"C:\\src\\", L"C:\\src\\A", 1, 0, 0, 0, kListDropNone},
      {"folder into its subfolder", 0, L"C:\\src\\A", L"C:\\src\\A\\", L"C:\\src\\a\\SUB", 1, 0, 0, 0,
       kListDropNone},
      {"folder into its subfolder with Ctrl", 0, L"C:\\src\\A", L"C:\\src\\A\\", L"C:\\src\\A\\sub", 1, 2, 0, 0,
       kListDropNone},
      {"folder into a sibling sharing its name's start", 0, L"C:\\src\\A", L"C:\\src\\", L"C:\\src\\AB", 1, 0, 0, 0,
       kListDropMove},
      {"background of a sibling sharing its name's start", 0, L"C:\\src\\A", L"C:\\src\\AB\\", L"", 1, 0, 0, 0,
       kListDropMove},
      {"background of its own subfolder", 0, L"C:\\src\\A", L"C:\\src\\A\\b\\", L"", 1, 0, 0, 0, kListDropNone},
      {"drive list background", kListDrives, L"C:\\src\\a.txt", L"", L"", 1, 0, 0, 0, kListDropNone},
      {"drive list, a drive row", kListDrives, L"C:\\src\\a.txt", L"", L"D:\\", 1, 0, 0, 0, kListDropCopy},
      {"Recycle Bin without the switch", kListRecycler, L"C:\\src\\a.txt", L"", L"", 1, 0, 0, 0, kListDropNone},
      {"a dragged drive root links", 0, L"D:\\", L"C:\\dst\\", L"", 1, 0, 0, 0, kListDropShortcut},
  };
  for (const auto& c : cases) {
    ListDropInputs in;
    in.listType = c.listType;
    in.dragFiles = {c.drag};
    in.sourceFolder = std::wstring(c.drag).size() > 3 ? std::wstring(c.drag).substr(0, std::wstring(c.drag).rfind(L'\\') + 1)
                                                       : std::wstring(c.drag);
    in.dropLocation = c.location;
    in.hasMarkedRow = *c.row != 0;
    in.targetPath = c.row;
    in.button = c.button;
    in.shift = c.shift;
    in.intraVolumeSetting = c.intra;
    in.crossVolumeSetting = c.cross;
    EXPECT_EQ(DecideListDropKind(in), c.kind) << c.what;
  }
}

TEST(ListDropRules, DriveRootsAndQuickLocationsFollowTheirSwitches) {
  ListDropInputs in;
  in.dragFiles = {L"D:\\"};
  in.sourceFolder = L"D:\\";
  in.dropLocation = L"C:\\dst\\";
  in.disallowDraggingDrives = true;
  EXPECT_EQ(DecideListDropKind(in), kListDropNone);
  in.button = 4;
  EXPECT_EQ(DecideListDropKind(in), kListDropShortcut);
  in.listType = kListRapidAccess;
  in.draggedFolderExists = true;
  EXPECT_EQ(DecideListDropKind(in), kListDropAddToRapidAccess);
  in.draggedFolderExists = false;
  EXPECT_EQ(DecideListDropKind(in), kListDropNone);
  in.listType = kListRecycler;
  in.button = 1;
  in.recycleDropAllowed = true;
  EXPECT_EQ(DecideListDropKind(in), kListDropMove);
  EXPECT_EQ(DropEffectForKind(kListDropCopy, DROPEFFECT_COPY), DWORD(DROPEFFECT_COPY | DROPEFFECT_MOVE));
  EXPECT_EQ(DropEffectForKind(kListDropNone, DROPEFFECT_COPY), DWORD(DROPEFFECT_NONE));
  EXPECT_EQ(DropEffectForKind(kListDropAddToRapidAccess, DROPEFFECT_LINK), DWORD(DROPEFFECT_LINK));
}

// ------------------------------------------------------------ the real pane

struct DropRecorder : ListPaneEvents {
  std::vector<std::wstring> dropped, statuses;
  std::wstring target, dataTarget;
  std::int32_t kind = -99, dataDrops = 0, starting = 0;
  bool FilesDropped(std::wstring& t, bool&, std::wstring& files, std::int32_t&, std::int32_t& k, std::int32_t&,
                    std::int16_t&, std::int16_t&) override {
    target = t;
    kind = k;
    dropped.push_back(files);
    return false;
  }
  void DataDropped(IDataObject*, std::wstring& t, bool&, std::int32_t&) override {
    ++dataDrops;
    dataTarget = t;
  }
  void DragStatusChanged(std::wstring& t, bool&, std::wstring&, std::int32_t&) override { statuses.push_back(t); }
  void DragStarting(std::wstring&, std::int32_t&) override { ++starting; }
};

void Touch(const std::wstring& path) {
  HANDLE h = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  ::CloseHandle(h);
}

class ListDragDropTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static int n = 0;
    dir = nvtest::ScratchDir() + L"\\dd" + std::to_wstring(++n);
    ::CreateDirectoryW(dir.c_str(), nullptr);
    for (const wchar_t* d : {L"A", L"AB"}) ::CreateDirectoryW((dir + L"\\" + d).c_str(), nullptr);
    ::CreateDirectoryW((dir + L"\\A\\sub").c_str(), nullptr);
    Touch(dir + L"\\c.txt");
    cls = std::make_unique<WindowClass>(::GetModuleHandleW(nullptr),
                                        L"NvListDragTest" + std::to_wstring(::GetCurrentProcessId()), &::DefWindowProcW);
    top.reset(::CreateWindowExW(0, cls->name(), L"drag", WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN, 30, 30,
                                500, 300, nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr));
    pane = std::make_unique<CTarnList>(&events);
    RECT rc;
    ::GetClientRect(top.get(), &rc);
    ASSERT_TRUE(pane->Create(top.get(), rc, 0));
    Show(dir);
  }
  void Show(const std::wstring& folder) {
    std::wstring none;
    bool ok = false;
    pane->bBM(kListBrowse, folder, folder, 1, none, false, ok);
    ASSERT_TRUE(ok);
    nvtest::PumpUntilIdle();
  }
  POINTL ScreenAt(int pos) const {
    const ListLayout& l = pane->Painter.Layout;
    POINT p{pane->NameCellRect(pos).left + 20, l.RowsTop() + (pos - l.topPos) * l.rowHeight + l.rowHeight / 2};
    if (pos < 0) p = POINT{40, l.height - 5};  // the background below the rows
    ::ClientToScreen(pane->hWnd(), &p);
    return POINTL{p.x, p.y};
  }
  // Enter, move over a row (-1: the background) and leave or drop.
  DWORD DragOnto(IDataObject* data, int pos, bool drop, DWORD keys = MK_LBUTTON) {
    IDropTarget* t = pane->DropTarget();
    DWORD effect = DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK;
    t->DragEnter(data, keys, ScreenAt(pos), &effect);
    effect = DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK;
    t->DragOver(keys, ScreenAt(pos), &effect);
    const DWORD over = effect;
    if (drop) {
      effect = DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK;
      t->Drop(data, keys, ScreenAt(pos), &effect);
    } else {
      t->DragLeave();
    }
    return over;
  }

  std::wstring dir;
  DropRecorder events;
  std::unique_ptr<WindowClass> cls;
  UniqueWindow top;
  std::unique_ptr<CTarnList> pane;
};

TEST_F(ListDragDropTest, AFolderIsRefusedOnlyInsideItself) {
  ASSERT_EQ(pane->NameAt(0), L"A");
  ASSERT_EQ(pane->NameAt(1), L"AB");
  ComPtr<IDataObject> folderA = FileListDataObject({dir + L"\\A"});
  // Onto "AB": a sibling whose name starts like the dragged folder's.
  EXPECT_EQ(DragOnto(folderA.get(), 1, false), DWORD(DROPEFFECT_MOVE));
  EXPECT_EQ(pane->GetDropKind(), kListDropUndecided);  // forgotten on leave
  // Onto itself.
  EXPECT_EQ(DragOnto(folderA.get(), 0, false), DWORD(DROPEFFECT_NONE));
  // Back into the folder it comes from (the background).
  EXPECT_EQ(DragOnto(folderA.get(), -1, false), DWORD(DROPEFFECT_NONE));
  // Into its own subfolder, shown in the pane, with different letter case.
  ComPtr<IDataObject> upper = FileListDataObject({dir + L"\\a"});
  Show(dir + L"\\A\\sub");
  EXPECT_EQ(DragOnto(upper.get(), -1, true), DWORD(DROPEFFECT_NONE));
  EXPECT_TRUE(events.dropped.empty());  // a refused drop hands nothing on
}

TEST_F(ListDragDropTest, DropsHandFilesOrDataToTheOwnerAndClearTheMark) {
  ComPtr<IDataObject> file = FileListDataObject({dir + L"\\A\\sub"});
  ::CreateDirectoryW((dir + L"\\A\\sub").c_str(), nullptr);
  // Hovering marks the row; the owner sees the target.
  IDropTarget* t = pane->DropTarget();
  DWORD effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
  t->DragEnter(file.get(), MK_LBUTTON, ScreenAt(1), &effect);
  EXPECT_EQ(pane->DropTargetPos, 2);
  EXPECT_NE(pane->Model.Store.Items[pane->Model.Store.ItemAt(1)].DropTargetMark, 0);
  nvtest::PumpUntilIdle();
  nvtest::SaveScreenshot(pane->hWnd(), L"listpane_drop_target");
  ASSERT_FALSE(events.statuses.empty());
  EXPECT_EQ(events.statuses.back(), dir + L"\\AB");
  effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
  t->Drop(file.get(), MK_LBUTTON | MK_CONTROL, ScreenAt(1), &effect);
  ASSERT_EQ(events.dropped.size(), 1u);
  EXPECT_EQ(events.dropped[0], dir + L"\\A\\sub");
  EXPECT_EQ(events.target, dir + L"\\AB");
  EXPECT_EQ(events.kind, kListDropCopy);
  EXPECT_EQ(pane->DropTargetPos, 0);
  EXPECT_EQ(pane->Model.Store.Items[pane->Model.Store.ItemAt(1)].DropTargetMark, 0);
  // A file row that is no program takes no drop: the list's folder does.
  ComPtr<IDataObject> other = FileListDataObject({L"Z:\\elsewhere\\x.txt"});
  DragOnto(other.get(), 2, true);
  EXPECT_EQ(events.target, dir);
  // Text without files goes to the owner as data.
  ComPtr<IDataObject> text = FileListDataObject({});
  EXPECT_EQ(DragOnto(text.get(), 0, true), DWORD(DROPEFFECT_COPY | DROPEFFECT_MOVE));
  EXPECT_EQ(events.dataDrops, 1);
  EXPECT_EQ(events.dataTarget, dir + L"\\A");
  EXPECT_EQ(events.dropped.size(), 2u);
}

TEST_F(ListDragDropTest, DraggingOutOffersTheSelectionAsAFileList) {
  std::vector<std::wstring> carried;
  int formats = 0;
  pane->RunDragLoop = [&](IDataObject* data, IDropSource*, DWORD allowed, DWORD* effect) {
    EXPECT_EQ(allowed, DWORD(DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK));
    carried = DroppedFiles(data, false);
    ComPtr<IEnumFORMATETC> e;
    formats = 0;
    if (SUCCEEDED(data->EnumFormatEtc(DATADIR_GET, e.put()))) {
      FORMATETC f;
      while (e->Next(1, &f, nullptr) == S_OK) ++formats;
    }
    *effect = DROPEFFECT_COPY;
    return DRAGDROP_S_DROP;
  };
  pane->SelectRange(2, 1, true);
  // A press on a selected item and a move past the drag distance start it.
  const ListLayout& l = pane->Painter.Layout;
  const int x = pane->NameCellRect(1).left + 20, y = l.RowsTop() + (1 - l.topPos) * l.rowHeight + l.rowHeight / 2;
  ::SendMessageW(pane->hWnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
  ::SendMessageW(pane->hWnd(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x + 30, y + 30));
  EXPECT_EQ(events.starting, 1);
  EXPECT_EQ(carried, (std::vector<std::wstring>{dir + L"\\AB", dir + L"\\c.txt"}));
  EXPECT_EQ(pane->DragSourceState, 0);
  ::SendMessageW(pane->hWnd(), WM_LBUTTONUP, 0, MAKELPARAM(x + 30, y + 30));
  EXPECT_EQ(pane->SelCount(), 2);  // the release after a drag keeps the selection

  const auto saved = settings::SimpleDrag;
  settings::SimpleDrag = 1;
  EXPECT_EQ(pane->StartDrag(1), DWORD(DROPEFFECT_COPY));
  settings::SimpleDrag = saved;
  EXPECT_EQ(formats, 1);  // the plain file list only
  EXPECT_EQ(carried.size(), 2u);
}

}  // namespace
}  // namespace nv
