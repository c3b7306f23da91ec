// Showing a folder of 100,000 files in a list pane (read, sort by name,
// first paint) next to a bare FindFirstFileExW loop over the same folder.
// Creating that many files through Wine takes many minutes, so the folder
// is made from the Linux side beforehand:
//   mkdir -p /tmp/nv-listpane-100k && cd /tmp/nv-listpane-100k &&
//     (seq -f "doc%06g.txt" 0 2 99999; seq -f "Photo %g.jpg" 1 2 99999) | xargs touch
// NV_LISTPANE_FIXTURE may name another folder (a Windows path).
#include "harness/Bench.h"
#include "panes/list/core/CTarnList.h"
#include "platform/Unique.h"
#include "platform/Win.h"
#include "platform/WindowClass.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

std::wstring Fixture() {
  if (const wchar_t* env = _wgetenv(L"NV_LISTPANE_FIXTURE")) return env;
  return L"Z:\\tmp\\nv-listpane-100k";
}

int g_count = 0;

void BareEnumeration() {
  WIN32_FIND_DATAW e;
  nv::UniqueFind h(::FindFirstFileExW((Fixture() + L"\\*").c_str(), FindExInfoBasic, &e, FindExSearchNameMatch,
                                      nullptr, FIND_FIRST_EX_LARGE_FETCH));
  int n = 0;
  if (h)
    do ++n;
    while (::FindNextFileW(h.get(), &e));
  g_count = n;
}

struct PaneHost {
  std::unique_ptr<nv::WindowClass> cls;
  nv::UniqueWindow top;
  std::unique_ptr<nv::CTarnList> pane;
  PaneHost() {
    cls = std::make_unique<nv::WindowClass>(::GetModuleHandleW(nullptr), L"NvListPaneBench", &::DefWindowProcW);
    top.reset(::CreateWindowExW(0, cls->name(), L"bench", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 800, 600, nullptr,
                                nullptr, ::GetModuleHandleW(nullptr), nullptr));
    pane = std::make_unique<nv::CTarnList>();
    RECT rc;
    ::GetClientRect(top.get(), &rc);
    pane->Create(top.get(), rc, 0);
    pane->Model.Sort.SortColumn = nv::MakeSortCode(nv::kColName, 1);
  }
};

PaneHost* g_host = nullptr;

void ShowFolderUnsorted() {
  g_host->pane->Model.Sort.SortColumn = nv::kUnsorted;
  std::wstring none;
  bool ok = false;
  g_host->pane->bBM(nv::kListBrowse, Fixture(), Fixture(), 1, none, false, ok);
  ::UpdateWindow(g_host->pane->hWnd());
  g_host->pane->Model.Sort.SortColumn = nv::MakeSortCode(nv::kColName, 1);
}

void ShowFolder() {
  std::wstring none;
  bool ok = false;
  g_host->pane->bBM(nv::kListBrowse, Fixture(), Fixture(), 1, none, false, ok);
  ::UpdateWindow(g_host->pane->hWnd());  // the first paint reaches the screen
  g_count = g_host->pane->Count();
}

}  // namespace

int main(int argc, char** argv) {
  if (::GetFileAttributesW(Fixture().c_str()) == INVALID_FILE_ATTRIBUTES) {
    std::printf("list pane fixture missing (see bench/listpane_bench.cpp): no list pane cases\n");
    return 0;
  }
  PaneHost host;
  g_host = &host;
  nvbench::Add({"bare FindFirstFileExW enumeration of 100k files", 5, nullptr, BareEnumeration});
  nvbench::Add({"list pane shows 100k files (read, sort by name, first paint)", 5, nullptr, ShowFolder});
  nvbench::Add({"list pane shows 100k files unsorted (read, first paint)", 5, nullptr, ShowFolderUnsorted});
  const int r = nvbench::RunAll(argc, argv);
  std::printf("items shown: %d\n", g_count);
  return r;
}
