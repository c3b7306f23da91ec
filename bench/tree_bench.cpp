// The folder tree on large folders: expanding a node with 10,000 subfolders
// (probing off and on, with the longest stretch without letting messages
// through) and browsing 20 levels deep with 1,000 siblings on every level.
// The folders are made once, from the Linux side when Wine can start a
// Unix shell, else with plain file calls; they stay in the build folder.
#include "harness/Bench.h"
#include "panes/tree/CTarnTree.h"
#include "panes/tree/LocationMenu.h"
#include "panes/tree/TreeServices.h"
#include "platform/Unique.h"
#include "settings/keys/SettingVars.h"
#include "util/paths/LocationTables.h"
#include "util/paths/PathText.h"
#include "util/shell/MessagePump.h"
#include <cstdio>
#include <memory>
#include <string>

namespace {

constexpr int kWide = 10000;
constexpr int kDepth = 20;
constexpr int kSiblings = 1000;

std::wstring FixtureRoot() {
  wchar_t exe[MAX_PATH]{};
  ::GetModuleFileNameW(nullptr, exe, MAX_PATH);
  std::wstring dir = nv::HeadThruLast(exe, L"\\");  // build\bench\ .
  return dir + L"tree-fixture";
}

std::wstring DeepPath() {
  std::wstring p = FixtureRoot() + L"\\deep";
  for (int i = 1; i <= kDepth; ++i) p += L"\\L" + std::to_wstring(i);
  return p;
}

bool WriteText(const std::wstring& path, const std::string& text) {
  nv::UniqueFile f(::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
  if (!f) return false;
  DWORD written = 0;
  return ::WriteFile(f.get(), text.data(), static_cast<DWORD>(text.size()), &written, nullptr) != 0;
}

// Runs a shell script on the Linux side; false when Wine cannot start it.
bool RunUnixScript(const std::wstring& script) {
  using ToUnix = char*(CDECL*)(LPCWSTR);
  auto toUnix = reinterpret_cast<ToUnix>(
      reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
  if (!toUnix) return false;
  char* unixScript = toUnix(script.c_str());
  if (!unixScript) return false;
  std::wstring cmd = L"/bin/sh ";
  for (const char* c = unixScript; *c; ++c) cmd.push_back(static_cast<wchar_t>(*c));
  ::HeapFree(::GetProcessHeap(), 0, unixScript);
  STARTUPINFOW si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  if (!::CreateProcessW(L"Z:\\bin\\sh", cmd.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
    return false;
  ::WaitForSingleObject(pi.hProcess, INFINITE);
  ::CloseHandle(pi.hThread);
  ::CloseHandle(pi.hProcess);
  return true;
}

void MakeFixture() {
  const std::wstring root = FixtureRoot();
  if (::GetFileAttributesW((DeepPath() + L"\\done").c_str()) != INVALID_FILE_ATTRIBUTES) return;
  ::CreateDirectoryW(root.c_str(), nullptr);
  const std::string script =
      "set -e\ncd \"$(dirname \"$0\")\"\n"
      "mkdir -p wide && cd wide && seq -f 'f%05g' 0 " + std::to_string(kWide - 1) + " | xargs mkdir -p && cd ..\n"
      "mkdir -p deep && cd deep\n"
      "for i in $(seq 1 " + std::to_string(kDepth) + "); do seq -f 's%03g' 1 " + std::to_string(kSiblings - 1) +
      " | xargs mkdir -p; mkdir -p L$i; cd L$i; done\nmkdir -p done\n";
  const std::wstring scriptPath = root + L"\\make.sh";
  if (WriteText(scriptPath, script) && RunUnixScript(scriptPath) &&
      ::GetFileAttributesW((DeepPath() + L"\\done").c_str()) != INVALID_FILE_ATTRIBUTES)
    return;
  std::fprintf(stderr, "making the fixture with file calls (slow, once)\n");
  ::CreateDirectoryW((root + L"\\wide").c_str(), nullptr);
  wchar_t name[16];
  for (int i = 0; i < kWide; ++i) {
    std::swprintf(name, 16, L"\\f%05d", i);
    ::CreateDirectoryW((root + L"\\wide" + name).c_str(), nullptr);
  }
  std::wstring p = root + L"\\deep";
  ::CreateDirectoryW(p.c_str(), nullptr);
  for (int level = 1; level <= kDepth; ++level) {
    for (int s = 1; s < kSiblings; ++s) {
      std::swprintf(name, 16, L"\\s%03d", s);
      ::CreateDirectoryW((p + name).c_str(), nullptr);
    }
    p += L"\\L" + std::to_wstring(level);
    ::CreateDirectoryW(p.c_str(), nullptr);
  }
  ::CreateDirectoryW((p + L"\\done").c_str(), nullptr);
}

LRESULT CALLBACK PlainProc(HWND h, UINT m, WPARAM w, LPARAM l) { return ::DefWindowProcW(h, m, w, l); }

struct Fixture {
  nv::UniqueWindow form;
  std::unique_ptr<nv::CTarnTree> tree;
  Fixture() {
    static ATOM cls = [] {
      WNDCLASSW wc{};
      wc.lpfnWndProc = PlainProc;
      wc.hInstance = ::GetModuleHandleW(nullptr);
      wc.lpszClassName = L"nvTreeBenchHost";
      return ::RegisterClassW(&wc);
    }();
    (void)cls;
    form.reset(::CreateWindowExW(0, L"nvTreeBenchHost", L"bench", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400, 600,
                                 nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr));
    for (int i = 2; i <= 10; ++i) nv::settings::ShowSpecFolderOptions[i] = 1;
    nv::SetTreeAttributeFilter();
    tree = std::make_unique<nv::CTarnTree>();
    tree->AttachHost(form.get(), 0, 0, 380, 560);
    const std::wstring root = FixtureRoot();
    nv::SetDriveListSource([root] { return std::vector<std::wstring>{nv::AddBackslash(root.substr(0, 2))}; });
    tree->InitTree(false);
    tree->Redraw(0);
  }
};

// The longest time between two moments at which messages were let through.
struct PumpGaps {
  static inline DWORD last = 0, longest = 0;
  static inline int lastCount = 0;
  static uint32_t Tick() {
    const DWORD now = ::GetTickCount();
    if (nv::PumpCount() != lastCount) {
      lastCount = nv::PumpCount();
      longest = std::max(longest, now - last);
      last = now;
    }
    return now;
  }
  static void Start() {
    last = ::GetTickCount();
    longest = 0;
    lastCount = nv::PumpCount();
    nv::SetPumpSources(&Tick, [] { return true; });
  }
  static void Stop(const char* what) {
    longest = std::max(longest, ::GetTickCount() - last);
    nv::SetPumpSources(nullptr, nullptr);
    std::printf("  %s: longest gap between message pumps %lu ms\n", what, static_cast<unsigned long>(longest));
  }
};

std::unique_ptr<Fixture> gFixture;
int32_t gWideNode = -1;

void PrepareWide(bool probe) {
  MakeFixture();
  gFixture = std::make_unique<Fixture>();
  nv::settings::CheckSubfoldersExist = probe ? 1 : 0;
  auto& t = *gFixture->tree;
  t.BrowseTo(FixtureRoot() + L"\\wide", true, 1, false, true, true, false, nullptr, nullptr, &gWideNode);
  t.RemoveChildren(gWideNode);
  t.SetChildrenPending(gWideNode, true);
  t.SetNodeExpanded(gWideNode, false);
}

void ExpandWide(const char* what) {
  PumpGaps::Start();
  gFixture->tree->ToggleNode(gWideNode, true, false);
  PumpGaps::Stop(what);
  if (gFixture->tree->NodeChildCount(gWideNode) != kWide) std::printf("  unexpected child count\n");
}

// Half the wide folder's children on the clipboard, cut.
void PrepareClipboard() {
  PrepareWide(false);
  auto& t = *gFixture->tree;
  t.ToggleNode(gWideNode, true, false);
  std::vector<std::wstring> files;
  for (int32_t i = 1; i <= t.NodeChildCount(gWideNode); i += 2)
    files.push_back(nv::FixTrailingBackslash(t.NodePath(t.Node(gWideNode).Children[i]), false));
  nv::ClipboardSetFiles(files, DROPEFFECT_MOVE);
}

}  // namespace

int main(int argc, char** argv) {
  nvbench::Add({"tree: expand 10,000 subfolders, probing off", 3, [] { PrepareWide(false); },
                [] { ExpandWide("probing off"); }});
  nvbench::Add({"tree: expand 10,000 subfolders, probing on", 3, [] { PrepareWide(true); },
                [] { ExpandWide("probing on"); }});
  nvbench::Add({"tree: BrowseTo 20 levels, 1,000 siblings each", 3,
                [] {
                  MakeFixture();
                  nv::settings::CheckSubfoldersExist = 0;
                  gFixture = std::make_unique<Fixture>();
                },
                [] {
                  PumpGaps::Start();
                  int32_t id = -1;
                  const bool ok = gFixture->tree->BrowseTo(DeepPath(), true, 1, false, true, true, true, nullptr,
                                                            nullptr, &id);
                  PumpGaps::Stop("browse");
                  if (!ok) std::printf("  browse did not reach the folder\n");
                }});
  nvbench::Add({"tree: clipboard marks, 10,000 nodes, 5,000 paths cut", 3, [] { PrepareClipboard(); },
                [] {
                  const int32_t marked = gFixture->tree->UpdateClipboardMarks(true, true, false, 0);
                  if (marked < kWide / 2) std::printf("  only %d nodes marked\n", static_cast<int>(marked));
                }});
  return nvbench::RunAll(argc, argv);
}
