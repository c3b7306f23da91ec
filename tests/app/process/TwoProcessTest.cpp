// The real program in real processes: first starts, handover to a running
// instance, new instances, read-only starts and the questions about a
// damaged or newer configuration file. Each test runs its own copy of the
// program in its own folder, so no other test's instance is ever seen.
#include "mainwindow/frmMain.h"
#include "testing/Harness.h"
#include "util/text/Like.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace std::chrono_literals;

namespace {
constexpr wchar_t kExe[] = L"NvSolo";

std::wstring NewProgramFolder(const std::wstring& name) {
  std::wstring dir = nvtest::ScratchDir() + L"\\" + name + L"\\";
  ::CreateDirectoryW(dir.c_str(), nullptr);
  EXPECT_TRUE(::CopyFileW((nvtest::BinDir() + L"\\Norvanta.exe").c_str(), (dir + kExe + L".exe").c_str(), FALSE));
  return dir;
}

void WriteBytes(const std::wstring& path, const std::string& bytes) {
  HANDLE h = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  DWORD w = 0;
  ::WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &w, nullptr);
  ::CloseHandle(h);
}

std::string ReadBytes(const std::wstring& path) {
  std::string out;
  HANDLE h = ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (h == INVALID_HANDLE_VALUE) return out;
  char buf[4096];
  DWORD r = 0;
  while (::ReadFile(h, buf, sizeof buf, &r, nullptr) && r) out.append(buf, r);
  ::CloseHandle(h);
  return out;
}

// The bytes are still in the data folder: the configuration file itself, or
// the copy a save on exit set aside before writing over an unread file.
bool KeptInDataFolder(const std::wstring& dir, const std::string& bytes) {
  WIN32_FIND_DATAW fd;
  HANDLE f = ::FindFirstFileW((dir + L"Data\\Norvanta*.ini").c_str(), &fd);
  if (f == INVALID_HANDLE_VALUE) return false;
  bool kept = false;
  do kept = kept || ReadBytes(dir + L"Data\\" + fd.cFileName) == bytes;
  while (::FindNextFileW(f, &fd));
  ::FindClose(f);
  return kept;
}
bool Exists(const std::wstring& p) { return ::GetFileAttributesW(p.c_str()) != INVALID_FILE_ATTRIBUTES; }

std::wstring Title(HWND h) {
  wchar_t buf[256] = {};
  ::GetWindowTextW(h, buf, 256);
  return buf;
}

struct Instance {
  Instance(const std::wstring& dir, const std::wstring& args)
      : process(dir + kExe + L".exe", args, dir) {}
  HWND WaitMain(std::chrono::milliseconds limit = 20000ms) {
    return nvtest::FindWindowOf(process.pid(), nv::kMainWindowClass, L"Norvanta", limit);
  }
  void Close(HWND main) {
    ::PostMessageW(main, WM_CLOSE, 0, 0);
    DWORD code = 99;
    EXPECT_TRUE(process.WaitExit(20000ms, &code));
    EXPECT_EQ(code, 0u);
  }
  nvtest::ChildProcess process;
};

// The text of a message box and the answer given to it.
std::wstring AnswerBox(DWORD pid, int button) {
  HWND box = nvtest::FindWindowOf(pid, L"#32770", nullptr, 20000ms);
  if (!box) return {};
  // The box is found as soon as it exists; read it once it shows.
  nvtest::PumpUntil([&] { return ::IsWindowVisible(box) != FALSE; }, 10000ms);
  nvtest::PumpUntilIdle(50ms);
  std::wstring text;
  for (HWND c = ::GetWindow(box, GW_CHILD); c; c = ::GetWindow(c, GW_HWNDNEXT)) {
    wchar_t cls[64] = {}, buf[4096] = {};
    ::GetClassNameW(c, cls, 64);
    ::GetWindowTextW(c, buf, 4096);
    if (_wcsicmp(cls, L"Static") == 0) text += buf;
  }
  text = Title(box) + L"|" + text;
  ::PostMessageW(box, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
  return text;
}

struct ChildTexts {
  HWND target;
  std::wstring* text;
  const wchar_t* button;
};
BOOL CALLBACK CollectChildText(HWND c, LPARAM lp) {
  auto* a = reinterpret_cast<ChildTexts*>(lp);
  wchar_t buf[4096] = {};
  DWORD_PTR n = 0;  // WM_GETTEXT: GetWindowText does not ask another process's controls
  ::SendMessageTimeoutW(c, WM_GETTEXT, 4096, reinterpret_cast<LPARAM>(buf), SMTO_ABORTIFHUNG, 2000, &n);
  if (wcscmp(buf, a->button) == 0) a->target = c;
  *a->text += buf;
  return TRUE;
}

// The program's own message dialog of a process: its title, its text, and
// the button with the given caption pressed.
std::wstring AnswerInfoBox(DWORD pid, const wchar_t* button) {
  std::wstring cls = L"NvForm" + std::to_wstring(pid);
  HWND box = nvtest::FindWindowOf(pid, cls.c_str(), nullptr, 20000ms);
  if (!box) return {};
  nvtest::PumpUntil([&] { return ::IsWindowVisible(box) != FALSE; }, 10000ms);
  nvtest::PumpUntilIdle(50ms);
  nvtest::SaveScreenshot(box, L"app-info-box-" + std::wstring(button));
  std::wstring text = Title(box) + L"|";
  ChildTexts args{nullptr, &text, button};
  ::EnumChildWindows(box, &CollectChildText, reinterpret_cast<LPARAM>(&args));
  if (args.target) ::PostMessageW(args.target, BM_CLICK, 0, 0);
  return text;
}

std::string Config(const std::string& lastVer, const std::string& extra, int lines, size_t bytes) {
  std::string s = "; Norvanta\r\n[General]\r\n";
  if (!lastVer.empty()) s += "LastVer=" + lastVer + "\r\n";
  s += "[Settings]\r\n" + extra;
  for (int i = 0; i < lines; ++i) s += "K" + std::to_string(i) + "=1\r\n";
  s += "Pad=";
  if (s.size() < bytes) s += std::string(bytes - s.size(), 'x');
  return s;
}
}  // namespace

TEST(NorvantaStart, EmptyFolderGetsItsDataFolders) {
  std::wstring dir = NewProgramFolder(L"empty");
  Instance a(dir, L"");
  HWND main = a.WaitMain();
  ASSERT_NE(main, nullptr);
  // A fresh start opens the Desktop and the title follows the location; it still names the
  // executable the way another instance looks for it.
  EXPECT_TRUE(nv::Like(L" " + Title(main) + L" ", L"*[ :(]NvSolo[),.: ]*")) << Title(main);
  for (const wchar_t* sub : {L"Data\\NewItems\\New.txt", L"Data\\NewItems\\New", L"Data\\FindTemplates", L"Data\\Panes",
                             L"Data\\Catalogs", L"Data\\Temp"})
    EXPECT_TRUE(Exists(dir + sub)) << sub;
  a.Close(main);
}

TEST(NorvantaStart, SecondStartHandsItsCommandLineOver) {
  std::wstring dir = NewProgramFolder(L"handover");
  Instance a(dir, L"");
  HWND main = a.WaitMain();
  ASSERT_NE(main, nullptr);

  Instance b(dir, L"/title=\"Handed Over\" C:\\");
  DWORD code = 99;
  ASSERT_TRUE(b.process.WaitExit(20000ms, &code)) << "the second instance did not end";
  EXPECT_EQ(code, 0u);
  EXPECT_EQ(Title(main), L"Handed Over - Norvanta (NvSolo)");

  ::ShowWindow(main, SW_MINIMIZE);
  nvtest::PumpUntil([&] { return ::IsIconic(main) != FALSE; }, 5000ms);
  Instance c(dir, L"");  // no arguments: "*", the window comes back
  ASSERT_TRUE(c.process.WaitExit(20000ms, &code));
  EXPECT_TRUE(nvtest::PumpUntil([&] { return !::IsIconic(main); }, 5000ms));
  EXPECT_EQ(Title(main), L"Handed Over - Norvanta (NvSolo)");

  // Switches that always open a new instance, in any letter case.
  for (const wchar_t* args : {L"/NEW", L"/readonly", L"/Fresh"}) {
    Instance d(dir, args);
    HWND second = d.WaitMain();
    ASSERT_NE(second, nullptr) << "no new instance for " << std::string(args, args + wcslen(args));
    EXPECT_NE(second, main);
    d.Close(second);
  }
  EXPECT_TRUE(Exists(dir + L"Data\\Fresh\\Panes")) << "a fresh start keeps its data in Data\\Fresh";
  a.Close(main);
}

TEST(NorvantaStart, IniSwitchChoosesTheConfigurationFile) {
  std::wstring dir = NewProgramFolder(L"iniswitch");
  ::CreateDirectoryW((dir + L"Data").c_str(), nullptr);
  WriteBytes(dir + L"Data\\alt.ini", Config("1.00.0000", "", 2, 2600));  // damaged: the question names it
  Instance a(dir, L"/ini=alt.ini");
  std::wstring box = AnswerBox(a.process.pid(), IDYES);
  EXPECT_NE(box.find(L"Your configuration file (alt.ini) is corrupt."), std::wstring::npos)
      << std::string(box.begin(), box.end());
  DWORD code = 99;
  EXPECT_TRUE(a.process.WaitExit(20000ms, &code));
}

int g_decoyCopyData = 0;
LRESULT CALLBACK DecoyProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == WM_COPYDATA) ++g_decoyCopyData;
  return ::DefWindowProcW(h, m, w, l);
}

TEST(NorvantaStart, HwndSwitchSendsNothingToAForeignWindow) {
  // A window of the program's class and title in this (foreign) process.
  g_decoyCopyData = 0;
  WNDCLASSW wc{};
  wc.lpfnWndProc = &DecoyProc;
  wc.hInstance = ::GetModuleHandleW(nullptr);
  wc.lpszClassName = nv::kMainWindowClass;
  ::RegisterClassW(&wc);
  HWND decoy = ::CreateWindowW(nv::kMainWindowClass, L"Norvanta (NvSolo)", WS_OVERLAPPED, 0, 0, 10, 10, nullptr,
                               nullptr, wc.hInstance, nullptr);
  ASSERT_NE(decoy, nullptr);
  std::wstring dir = NewProgramFolder(L"hwnd");
  Instance a(dir, L"");
  HWND main = a.WaitMain();
  ASSERT_NE(main, nullptr);
  Instance b(dir, L"/hwnd=" + std::to_wstring(reinterpret_cast<INT_PTR>(decoy)) + L" C:\\");
  HWND second = b.WaitMain();
  nvtest::PumpUntilIdle(100ms);
  EXPECT_EQ(g_decoyCopyData, 0);
  ASSERT_NE(second, nullptr) << "with no window of its own to hand over to, the start goes on";
  b.Close(second);
  a.Close(main);
  ::DestroyWindow(decoy);
}

TEST(NorvantaStart, MultipleInstancesWhenTheConfigurationAllowsThem) {
  std::wstring dir = NewProgramFolder(L"multi");
  ::CreateDirectoryW((dir + L"Data").c_str(), nullptr);
  WriteBytes(dir + L"Data\\Norvanta.ini", Config("1.00.0000", "AllowMultipleInstances=1\r\n", 20, 3000));
  Instance a(dir, L"");
  HWND main = a.WaitMain(5000ms);
  if (!main) {
    std::wstring box = AnswerBox(a.process.pid(), IDNO);
    FAIL() << std::string(box.begin(), box.end());
  }
  Instance b(dir, L"");  // no arguments: a new instance
  HWND second = b.WaitMain();
  ASSERT_NE(second, nullptr);
  b.Close(second);
  Instance c(dir, L"C:\\");  // arguments: handed over
  DWORD code = 99;
  EXPECT_TRUE(c.process.WaitExit(20000ms, &code));
  a.Close(main);
}

TEST(NorvantaStart, ReadOnlyStartWritesNothing) {
  std::wstring dir = NewProgramFolder(L"readonly");
  Instance a(dir, L"/readonly /fresh");
  HWND main = a.WaitMain();
  ASSERT_NE(main, nullptr);
  a.Close(main);
  EXPECT_FALSE(Exists(dir + L"Data"));

  std::wstring admin = NewProgramFolder(L"adminro");
  WriteBytes(admin + L"Admin.ini", "[Settings]\r\nProfile=8192\r\n");
  Instance b(admin, L"");
  main = b.WaitMain();
  ASSERT_NE(main, nullptr);
  b.Close(main);
  EXPECT_FALSE(Exists(admin + L"Data"));
}

TEST(NorvantaStart, DamagedConfigurationAsksAndIsKept) {
  std::wstring dir = NewProgramFolder(L"damaged");
  ::CreateDirectoryW((dir + L"Data").c_str(), nullptr);
  std::string damaged = Config("1.00.0000", "", 2, 2600);  // big enough to be read, but only a few lines
  WriteBytes(dir + L"Data\\Norvanta.ini", damaged);
  Instance a(dir, L"");
  std::wstring box = AnswerBox(a.process.pid(), IDYES);
  EXPECT_NE(box.find(L"Your configuration file (Norvanta.ini) is corrupt."), std::wstring::npos)
      << std::string(box.begin(), box.end());
  DWORD code = 99;
  EXPECT_TRUE(a.process.WaitExit(20000ms, &code));
  EXPECT_EQ(ReadBytes(dir + L"Data\\Norvanta.ini"), damaged);

  // Answering No goes on with the factory defaults.
  Instance b(dir, L"");
  AnswerBox(b.process.pid(), IDNO);
  HWND main = b.WaitMain();
  ASSERT_NE(main, nullptr);
  b.Close(main);
  EXPECT_TRUE(KeptInDataFolder(dir, damaged));
}

TEST(NorvantaStart, NewerConfigurationAsksBeforeDowngrading) {
  std::wstring dir = NewProgramFolder(L"newer");
  ::CreateDirectoryW((dir + L"Data").c_str(), nullptr);
  WriteBytes(dir + L"Data\\Norvanta.ini", Config("99.00.0000", "", 20, 3000));
  Instance a(dir, L"");
  std::wstring box = AnswerInfoBox(a.process.pid(), L"No");
  EXPECT_EQ(box.rfind(L"You appear to be downgrading!|", 0), 0u) << std::string(box.begin(), box.end());
  EXPECT_NE(box.find(L"Configuration file version: 99.00.0000"), std::wstring::npos);
  DWORD code = 99;
  EXPECT_TRUE(a.process.WaitExit(20000ms, &code));
  EXPECT_TRUE(nvtest::FindWindowOf(a.process.pid(), nv::kMainWindowClass, nullptr, 100ms) == nullptr);
}

TEST(NorvantaStart, TinyAndForeignConfigurationsAreKept) {
  std::wstring dir = NewProgramFolder(L"tinyforeign");
  ::CreateDirectoryW((dir + L"Data").c_str(), nullptr);
  const std::wstring ini = dir + L"Data\\Norvanta.ini";

  const std::string tiny = "[Settings]\r\nAllowMultipleInstances=1\r\n";  // under 2,500 bytes: not read, no question
  WriteBytes(ini, tiny);
  Instance a(dir, L"");
  HWND main = a.WaitMain();
  ASSERT_NE(main, nullptr) << "a tiny configuration must not stop the start";
  a.Close(main);
  EXPECT_TRUE(KeptInDataFolder(dir, tiny));

  std::string foreign = "[Foreign]\r\n";  // no LastVer and no ";" at the start: not ours
  for (int i = 0; i < 200; ++i) foreign += "Key" + std::to_string(i) + "=value\r\n";
  WriteBytes(ini, foreign);
  Instance b(dir, L"");
  std::wstring box = AnswerBox(b.process.pid(), IDNO);
  EXPECT_NE(box.find(L"is corrupt."), std::wstring::npos) << std::string(box.begin(), box.end());
  main = b.WaitMain();
  ASSERT_NE(main, nullptr) << "No goes on with the factory defaults";
  b.Close(main);
  EXPECT_TRUE(KeptInDataFolder(dir, foreign));
}
