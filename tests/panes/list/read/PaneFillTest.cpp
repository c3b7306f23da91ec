// A real pane filled with each list type, cut marks from the clipboard and
// the folder-size start after a fill.
#include "app/startup/WinVersion.h"
#include "panes/list/core/CTarnList.h"
#include "panes/list/read/DriveListReader.h"
#include "panes/list/read/NetworkListReader.h"
#include "panes/list/read/RecycleBinReader.h"
#include "panes/tree/TreeServices.h"
#include "platform/WindowClass.h"
#include "settings/GeneralMoreVars.h"
#include "settings/keys/SettingVars.h"
#include "testing/Harness.h"
#include "util/listing/LocationItems.h"
#include "util/locations/Junctions.h"
#include "testing/Fixtures.h"
#include <gtest/gtest.h>
#include <cstring>
#include <map>
#include <memory>

namespace nv {
namespace {

void Touch(const std::wstring& path) {
  ::CloseHandle(::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
}

struct Recorder : ListPaneEvents {
  std::vector<std::wstring> progress;  // "section|text|second|icon"
  int folderSizes = 0;
  void ShowProgressMessage(std::int32_t section, const std::wstring& text, const std::wstring& second) override {
    progress.push_back(std::to_wstring(section) + L"|" + text + L"|" + second + L"|");
  }
  void ShowProgressMessageIcon(std::int32_t section, const std::wstring& text, const std::wstring& second,
                               const std::wstring& icon) override {
    progress.push_back(std::to_wstring(section) + L"|" + text + L"|" + second + L"|" + icon);
  }
  void FolderSizesWanted() override { ++folderSizes; }
  bool Said(const std::wstring& line) const {
    return std::find(progress.begin(), progress.end(), line) != progress.end();
  }
};

// The clipboard holding files (cut or copied) or only text.
void PutFilesOnClipboard(HWND owner, const std::vector<std::wstring>& files, bool cut) {
  std::wstring list;
  for (const auto& f : files) list += f + L'\0';
  list += L'\0';
  HGLOBAL drop = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(DROPFILES) + list.size() * sizeof(wchar_t));
  auto* df = static_cast<DROPFILES*>(::GlobalLock(drop));
  df->pFiles = sizeof(DROPFILES);
  df->fWide = TRUE;
  std::memcpy(reinterpret_cast<char*>(df) + sizeof(DROPFILES), list.data(), list.size() * sizeof(wchar_t));
  ::GlobalUnlock(drop);
  HGLOBAL effect = ::GlobalAlloc(GMEM_MOVEABLE, sizeof(DWORD));
  *static_cast<DWORD*>(::GlobalLock(effect)) = cut ? DROPEFFECT_MOVE : DROPEFFECT_COPY;
  ::GlobalUnlock(effect);
  ASSERT_TRUE(::OpenClipboard(owner));
  ::EmptyClipboard();
  ::SetClipboardData(CF_HDROP, drop);
  ::SetClipboardData(::RegisterClipboardFormatW(CFSTR_PREFERREDDROPEFFECT), effect);
  ::CloseClipboard();
}

void PutTextOnClipboard(HWND owner) {
  HGLOBAL text = ::GlobalAlloc(GMEM_MOVEABLE, 4 * sizeof(wchar_t));
  std::memcpy(::GlobalLock(text), L"abc", 4 * sizeof(wchar_t));
  ::GlobalUnlock(text);
  ASSERT_TRUE(::OpenClipboard(owner));
  ::EmptyClipboard();
  ::SetClipboardData(CF_UNICODETEXT, text);
  ::CloseClipboard();
}

class PaneFillTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static int n = 0;
    dir = nvtest::ScratchDir() + L"\\fill" + std::to_wstring(++n);
    ::CreateDirectoryW(dir.c_str(), nullptr);
    for (const wchar_t* f : {L"alpha.txt", L"beta.txt", L"gamma.txt", L"delta.txt"}) Touch(dir + L"\\" + f);
    ::CreateDirectoryW((dir + L"\\folder").c_str(), nullptr);
    cls = std::make_unique<WindowClass>(::GetModuleHandleW(nullptr),
                                        L"NvPaneFill" + std::to_wstring(::GetCurrentProcessId()), &::DefWindowProcW);
    top.reset(::CreateWindowExW(0, cls->name(), L"fill", WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN, 10, 10,
                                520, 260, nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr));
    pane = std::make_unique<CTarnList>(&events);
    RECT rc;
    ::GetClientRect(top.get(), &rc);
    ASSERT_TRUE(pane->Create(top.get(), rc, 0));
    ClipboardFilesSource() = [](std::vector<std::wstring>& files, bool& cut) {
      files.clear();
      cut = false;
      return false;
    };
  }
  void TearDown() override {
    ClipboardFilesSource() = GetClipboardFileList;
    pane.reset();
  }
  bool Fill(std::int32_t type, const std::wstring& path, std::uint32_t flags = 1) {
    std::wstring none;
    bool ok = false;
    pane->bBM(type, path, path, flags, none, false, ok);
    return ok;
  }
  int Marked(int mark) const {
    int n = 0;
    for (int pos = 0; pos < pane->Count(); ++pos)
      n += pane->Model.Store.Items[pane->Model.Store.ItemAt(pos)].CutMark == mark;
    return n;
  }
  std::wstring dir;
  Recorder events;
  std::unique_ptr<WindowClass> cls;
  UniqueWindow top;
  std::unique_ptr<CTarnList> pane;
};

TEST_F(PaneFillTest, DrivesNetworkAndRecycleBinGoThroughTheirReaders) {
  const DriveListServices savedDrives = DriveListSeams();
  DriveListSeams().driveRoots = [] { return std::vector<std::wstring>{L"C:\\"}; };
  ASSERT_TRUE(Fill(kListDrives, L"::{20D04FE0-3AEA-1069-A2D8-08002B30309D}"));
  DriveListSeams() = savedDrives;
  EXPECT_EQ(pane->ListType, kListDrives);
  ASSERT_EQ(pane->Count(), 1);
  EXPECT_EQ(pane->GetItemKindAt(0), kItemDrive);
  EXPECT_GT(pane->DrivesTotalBytes, 0);

  const NetworkListServices savedNet = NetworkListSeams();
  NetworkListSeams().shares = [](const std::wstring&, long& status) {
    status = ERROR_BAD_NETPATH;
    return std::vector<std::wstring>{};
  };
  EXPECT_FALSE(Fill(kListNetwork, L"\\\\nowhere"));  // a server without shares fails the fill
  EXPECT_TRUE(events.Said(L"9|\\\\nowhere|connecting...|"));
  EXPECT_FALSE(pane->FillBusy);
  EXPECT_FALSE(ListFillInProgress());
  NetworkListSeams() = savedNet;

  const RecycleBinServices savedBin = RecycleBinSeams();
  auto id = std::make_shared<UniquePidl>(::ILCreateFromPathW((dir + L"\\alpha.txt").c_str()));
  RecycleBinSeams().enumerate = [this, id](std::uint32_t, const std::function<bool()>&) {
    return std::vector<RecycledEntry>{{0, L"alpha.txt", L"C:\\Old", dir + L"\\alpha.txt", id}};
  };
  ASSERT_TRUE(Fill(kListRecycler, L"::{645FF040-5081-101B-9F08-00AA002F954E}"));
  RecycleBinSeams() = savedBin;
  ASSERT_EQ(pane->Count(), 1);
  EXPECT_EQ(pane->GetItemPath(0), dir + L"\\alpha.txt");  // an item's path is its file in the bin
  EXPECT_TRUE(events.Said(L"5|scanning recycle bin...||progress"));
  EXPECT_EQ(pane->GetItemIDList(0), id->get());  // kept for restoring and the shell's menus
  ASSERT_TRUE(Fill(kListBrowse, dir));
  EXPECT_EQ(pane->GetItemIDList(0), nullptr);
}

TEST_F(PaneFillTest, TheDriveListShowsItsColumns) {
  ::SetWindowPos(top.get(), nullptr, 0, 0, 760, 200, SWP_NOMOVE | SWP_NOZORDER);
  RECT rc;
  ::GetClientRect(top.get(), &rc);
  pane->SetBoundsRect(rc, true);
  pane->ShowColumn(kColSize, false);
  pane->ShowColumn(kColModified, false);
  for (std::int32_t id : {kColType, kColTotalSize, kColFreeSpace, kColFullPercent, kColFileSystem, kColVolSerial})
    pane->ShowColumn(id, true, 90);
  ASSERT_TRUE(Fill(kListDrives, L"::{20D04FE0-3AEA-1069-A2D8-08002B30309D}"));
  ASSERT_GT(pane->Count(), 0);
  nvtest::PumpUntilIdle();
  EXPECT_FALSE(nvtest::SaveScreenshot(top.get(), L"listread_drives").empty());
}

TEST_F(PaneFillTest, StoredSearchResultsShowOnceThenTheSearchRuns) {
  ASSERT_TRUE(Fill(kListBrowse, dir));
  pane->SearchSpecText = pane->GetListAsText(2, L"");
  ASSERT_FALSE(pane->SearchSpecText.empty());
  pane->Search.SearchTitle = L"Find txt";
  ASSERT_TRUE(Fill(kListFind, dir));
  EXPECT_EQ(pane->SearchCacheState, 2);
  EXPECT_EQ(pane->Count(), 5);
  EXPECT_TRUE(pane->Search.SearchCompleted);
  EXPECT_TRUE(pane->SearchSpecText.empty());
  EXPECT_EQ(pane->GetItemPath(0).substr(0, dir.size()), dir);  // items keep their folders
  EXPECT_TRUE(events.Said(L"0|reading cache...||"));
  EXPECT_TRUE(events.Said(L"3||cached search done in |csr"));

  // Without a find engine the search cannot run: a notice, never a result.
  events.progress.clear();
  ASSERT_TRUE(Fill(kListFind, dir));
  EXPECT_EQ(pane->Count(), 0);
  EXPECT_FALSE(pane->Search.SearchCompleted);
  EXPECT_EQ(pane->NoticeText.substr(0, 8), L"Find txt");
  EXPECT_TRUE(events.Said(L"5|search failed||stop"));

  // A stand-in engine: its items and counts make the summary.
  FindEngineSeams().findFiles = [this](const SearchRecord&, ItemStore& store, SearchCounters& c,
                                       std::uint32_t& error) {
    ListItemRecord r;
    r.ItemKind = kItemFile;
    store.Add(r, L"found.txt", dir + L"\\folder\\");
    c.scannedFiles = 3;
    c.scannedFolders = 2;
    c.failed = 1;
    error = 0;
    return true;
  };
  events.progress.clear();
  ASSERT_TRUE(Fill(kListFind, dir));
  FindEngineSeams().findFiles = nullptr;
  ASSERT_EQ(pane->Count(), 1);
  EXPECT_EQ(pane->GetItemPath(0), dir + L"\\folder\\found.txt");
  EXPECT_TRUE(events.Said(L"3| (3 files in 2 folders scanned, 1 failed)|search done in |"));

  // A duplicate search shows the Dupes column first and sorts by it, once.
  FindEngineSeams().findFiles = [](const SearchRecord&, ItemStore&, SearchCounters&, std::uint32_t& error) {
    error = 0;
    return true;
  };
  const int dupes = pane->Model.Cols.ColIndexById(kColDupes);
  pane->Search.SearchDupesMode = 1;
  ASSERT_TRUE(Fill(kListFind, dir));
  pane->Search.SearchDupesMode = 1;
  ASSERT_TRUE(Fill(kListFind, dir));
  EXPECT_EQ(pane->GetColumnDisplayPos(dupes), 0);
  EXPECT_EQ(pane->Model.Sort.SortColumn, dupes);
  EXPECT_EQ(std::count(pane->Model.Cols.ColumnOrder.begin(), pane->Model.Cols.ColumnOrder.end(), dupes), 1);
  pane->Search.SearchDupesMode = 0;  // an ordinary search hides it again
  ASSERT_TRUE(Fill(kListFind, dir));
  FindEngineSeams().findFiles = nullptr;
  EXPECT_EQ(pane->GetColumnDisplayPos(dupes), -1);

  // A fill of another kind forgets the search.
  ASSERT_TRUE(Fill(kListBrowse, dir));
  EXPECT_TRUE(pane->Search.SearchTitle.empty());
  EXPECT_FALSE(pane->Model.FolderCells);
}

TEST_F(PaneFillTest, APaperFolderKeepsItsItemsWithTheirOwnFolders) {
  const std::wstring other = nvtest::ScratchDir() + L"\\paperitem.txt";
  Touch(other);
  const auto saved = LocationListSeams().paperFolderItems;
  LocationListSeams().paperFolderItems = [&](const std::wstring&) {
    return StringArray{dir + L"\\alpha.txt", other};
  };
  const std::int16_t savedSaveOnly = settings::PFExplicitSaveOnly;
  settings::PFExplicitSaveOnly = 1;
  pane->SkipPaperCapture = false;
  const bool ok = Fill(kListBrowse, L"paper:notes");
  LocationListSeams().paperFolderItems = saved;
  settings::PFExplicitSaveOnly = savedSaveOnly;
  ASSERT_TRUE(ok);
  ASSERT_EQ(pane->Count(), 2);
  EXPECT_TRUE(pane->Model.IsPaperFolder);
  EXPECT_EQ(pane->GetItemPath(pane->FindName(L"paperitem.txt")), other);
  // The captured list names every item by its own full path.
  EXPECT_NE(pane->ExplicitItems.find(other + L"\r\n"), std::wstring::npos);
  EXPECT_NE(pane->ExplicitItems.find(dir + L"\\alpha.txt\r\n"), std::wstring::npos);
}

TEST_F(PaneFillTest, TheSystem32NoticeConsidersEverySearchLocation) {
  pane->RedirectionInEffect = [] { return true; };
  const std::wstring system32 = CTarnList::System32Folder();
  const std::wstring windows = system32.substr(0, system32.rfind(L'\\'));
  struct Case {
    std::vector<std::wstring> locations;
    bool subfolders, due;
  } cases[] = {
      {{dir, system32 + L"\\drivers"}, false, true},  // a location inside System32
      {{windows}, true, true},                        // System32 lies below a location searched deeply
      {{windows}, false, false},
      {{dir}, true, false},
  };
  for (const Case& c : cases) {
    pane->Search.SearchLocations = c.locations;
    pane->Search.SearchIncludeSubfolders = c.subfolders;
    pane->InfoBarText.clear();
    ASSERT_TRUE(Fill(kListFind, dir));
    EXPECT_EQ(!pane->InfoBarText.empty(), c.due) << c.locations[0];
    EXPECT_EQ(pane->SearchMultiLocation, c.locations.size() > 1);
  }
}

TEST_F(PaneFillTest, ShellNamespaceListsWithoutTheirReaderShowANotice) {
  for (std::int32_t type : {kListBrowsePD, kListDrivesPD}) {
    ASSERT_TRUE(Fill(type, L"::{20D04FE0-3AEA-1069-A2D8-08002B30309D}\\Phone"));
    EXPECT_EQ(pane->Count(), 0);
    EXPECT_FALSE(pane->NoticeText.empty()) << type;
  }
}

TEST_F(PaneFillTest, NestedJunctionsOnTheSystemDriveAreResolved) {
  // Wine makes no junctions: the reparse seam serves one on drive C:.
  const std::wstring root = L"C:\\nvlistread" + std::to_wstring(::GetCurrentProcessId());
  ::CreateDirectoryW(root.c_str(), nullptr);
  ::CreateDirectoryW((root + L"\\real").c_str(), nullptr);
  ::CreateDirectoryW((root + L"\\link").c_str(), nullptr);
  Touch(root + L"\\real\\inside.txt");
  const std::vector<uint8_t> data = nvtest::JunctionData(root + L"\\real");
  ReparseApi fake;
  const std::wstring link = root + L"\\link";
  fake.isReparsePoint = [link](const std::wstring& p) {
    std::wstring q = p;
    if (!q.empty() && q.back() == L'\\') q.pop_back();
    return q == link;
  };
  fake.readData = [link, data](const std::wstring& p, std::vector<uint8_t>& out) {
    std::wstring q = p;
    if (!q.empty() && q.back() == L'\\') q.pop_back();
    if (q != link) return false;
    out = data;
    return true;
  };
  Reparse() = fake;
  const bool savedVista = OsIsVistaOrLater;
  OsIsVistaOrLater = true;
  settings::ResolveNestedJunctions = 1;
  const bool ok = Fill(kListBrowse, link);
  const std::wstring shownPath = pane->Path;
  const int count = pane->Count();
  settings::ResolveNestedJunctions = 0;
  ASSERT_TRUE(Fill(kListBrowse, link));
  const std::wstring unresolved = pane->Path;
  Reparse() = SystemReparseApi();
  OsIsVistaOrLater = savedVista;
  ::DeleteFileW((root + L"\\real\\inside.txt").c_str());
  for (const wchar_t* d : {L"\\real", L"\\link", L""}) ::RemoveDirectoryW((root + d).c_str());
  ASSERT_TRUE(ok);
  EXPECT_EQ(shownPath, root + L"\\real");
  EXPECT_EQ(count, 1);
  EXPECT_EQ(unresolved, link);
}

TEST_F(PaneFillTest, CutMarksFollowTheClipboard) {
  ClipboardFilesSource() = GetClipboardFileList;
  const std::wstring a = dir + L"\\alpha.txt", b = dir + L"\\beta.txt";
  PutFilesOnClipboard(top.get(), {a, b}, true);
  ASSERT_TRUE(Fill(kListBrowse, dir));  // the fill marks what is on the clipboard
  EXPECT_EQ(Marked(1), 2);
  EXPECT_EQ(pane->CutMarkColor, static_cast<COLORREF>(RGB(0xFE, 0xA3, 0x11)));  // the move colour
  EXPECT_EQ(pane->Model.Store.Items[pane->Model.Store.ItemAt(pane->FindName(L"alpha.txt"))].CutMark, 1);
  nvtest::PumpUntilIdle();
  EXPECT_FALSE(nvtest::SaveScreenshot(top.get(), L"listread_cut_marks").empty());

  // Copied files get the copy mark; a path differing in case marks nothing.
  std::wstring upper = dir + L"\\GAMMA.TXT";
  PutFilesOnClipboard(top.get(), {upper, dir + L"\\delta.txt"}, false);
  pane->setCut(true, true, true, 0);
  EXPECT_EQ(Marked(1), 0);
  EXPECT_EQ(Marked(2), 1);
  EXPECT_EQ(pane->CutMarkColor, static_cast<COLORREF>(RGB(0x54, 0x95, 0xDC)));

  // Files of another folder are not this list's: nothing changes.
  PutFilesOnClipboard(top.get(), {nvtest::ScratchDir() + L"\\elsewhere.txt"}, true);
  pane->setCut(true, false, true, 0);
  EXPECT_EQ(Marked(2), 1);
  EXPECT_EQ(Marked(1), 0);

  // Text only: marks stay unless cleared first.
  PutTextOnClipboard(top.get());
  pane->setCut(true, false, true, 0);
  EXPECT_EQ(Marked(2), 1);
  pane->setCut(true, true, true, 0);
  EXPECT_EQ(Marked(2), 0);

  // From the selection: the selected items get the value, all others 0.
  pane->SelectByMode(0, false, false);  // all
  pane->setCut(false, false, true, 2);
  EXPECT_EQ(Marked(2), pane->Count());
  pane->setCut(false, false, true, 0);
  EXPECT_EQ(Marked(0), pane->Count());
}

TEST_F(PaneFillTest, FilesFromSeveralFoldersAreMarkedInASearchList) {
  std::vector<std::wstring> files{dir + L"\\alpha.txt", nvtest::ScratchDir() + L"\\other\\x.txt"};
  ClipboardFilesSource() = [&files](std::vector<std::wstring>& out, bool& cut) {
    out = files;
    cut = true;
    return true;
  };
  // A stored result (mode 2: header fields, then one line per item).
  std::wstring text;
  for (const std::wstring& field : {std::wstring(L"2"), std::wstring(L"t"), std::wstring(L"0"), std::wstring(L"0"),
                                    std::wstring(L"0"), std::wstring(), std::wstring(),
                                    dir + L"\\alpha.txt\t0\t0\t0\t0\t0\t0\t0\t32",
                                    dir + L"\\beta.txt\t0\t0\t0\t0\t0\t0\t0\t32"})
    text += (text.empty() ? L"" : std::wstring(1, L'\0')) + field;
  pane->SearchSpecText = text;
  ASSERT_TRUE(Fill(kListFind, dir));
  ASSERT_EQ(pane->Count(), 2);
  EXPECT_EQ(Marked(1), 1);
}

TEST_F(PaneFillTest, AFillStartsFolderSizesWhereTheyApply) {
  settings::ShowFolderSizeDelayMsecs = 0;
  ASSERT_TRUE(Fill(kListBrowse, dir));
  nvtest::PumpUntilIdle(std::chrono::milliseconds(150));
  EXPECT_EQ(events.folderSizes, 0);  // folder sizes are off
  pane->FolderSizesOn = true;
  ASSERT_TRUE(Fill(kListBrowse, dir));
  ASSERT_TRUE(Fill(kListBrowse, dir));  // a quick second fill replaces the timer
  ASSERT_TRUE(nvtest::PumpUntil([this] { return events.folderSizes > 0; }));
  nvtest::PumpUntilIdle(std::chrono::milliseconds(150));
  EXPECT_EQ(events.folderSizes, 1);
  ASSERT_TRUE(Fill(kListBrowse, L"paper:notes"));
  nvtest::PumpUntilIdle(std::chrono::milliseconds(150));
  EXPECT_EQ(events.folderSizes, 1);  // not for paper folders
}

TEST_F(PaneFillTest, LiveFilteringWorksOnTheItemsInMemory) {
  ASSERT_TRUE(Fill(kListBrowse, dir));  // alpha beta delta folder gamma
  const std::vector<std::wstring> before = {pane->NameAt(0), pane->NameAt(1), pane->NameAt(2), pane->NameAt(3),
                                            pane->NameAt(4)};
  pane->LiveFilterTest = [this](const std::wstring&, const std::wstring& name, const ListItemRecord&, bool) {
    return name.find(pane->LiveFilter) != std::wstring::npos;
  };
  for (const wchar_t* name : {L"alpha.txt", L"beta.txt", L"gamma.txt"}) {
    std::int32_t pos = pane->FindName(name);
    pane->MoveFocusTo(pos, 2, VK_SPACE);  // Ctrl: add to the selection
  }
  ASSERT_EQ(pane->SelCount(), 3);
  Touch(dir + L"\\late.txt");  // only a new read would show it

  pane->LiveFilter = L"ta";  // beta, delta; gamma hidden while selected
  pane->RefreshList(0x800 | 0x20);
  ASSERT_EQ(pane->Count(), 2);
  EXPECT_EQ(pane->NameAt(0), L"beta.txt");
  EXPECT_EQ(pane->NameAt(1), L"delta.txt");
  EXPECT_EQ(pane->CountFiltered, 3);
  EXPECT_EQ(pane->SelCount(), 1);  // beta, counted again by the refresh

  pane->LiveFilter = L"zzz";
  pane->RefreshList(0x800);
  EXPECT_EQ(pane->Count(), 0);
  EXPECT_EQ(pane->CountFiltered, 5);

  pane->LiveFilter.clear();
  pane->RefreshList(0x800 | 0x20);
  ASSERT_EQ(pane->Count(), 5);
  for (int p = 0; p < 5; ++p) EXPECT_EQ(pane->NameAt(p), before[static_cast<std::size_t>(p)]);
  EXPECT_FALSE(pane->IsSelectedAt(pane->FindName(L"gamma.txt")));  // hidden items lost their selection
  EXPECT_EQ(pane->CountFiltered, 0);

  // With the fast path switched off every change reads the folder again.
  general::LiveFilterNoFast = 1;
  pane->RefreshList(0x20);  // a full fill decides the backup anew
  general::LiveFilterNoFast = 0;
  EXPECT_EQ(pane->Count(), 6);
  pane->LiveFilter = L"ta";
  pane->RefreshList(0x800);
  EXPECT_EQ(pane->Count(), 6);  // read again: no backup was kept
}

}  // namespace
}  // namespace nv
