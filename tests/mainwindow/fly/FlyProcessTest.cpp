// The real program: a click on a folder in the list opens the floating list
// of its contents over the pane, and choosing an entry goes there.
#include "../NorvantaProcess.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace std::chrono_literals;

namespace {

constexpr wchar_t kExe[] = L"NvFly";

struct Found {
  DWORD pid;
  std::wstring cls, title;
  std::vector<HWND> windows;
};

BOOL CALLBACK CollectChild(HWND h, LPARAM lp) {
  auto* f = reinterpret_cast<Found*>(lp);
  wchar_t cls[64] = {}, title[64] = {};
  ::GetClassNameW(h, cls, 64);
  ::SendMessageW(h, WM_GETTEXT, 64, reinterpret_cast<LPARAM>(title));
  if ((f->cls.empty() || f->cls == cls) && (f->title.empty() || f->title == title)) f->windows.push_back(h);
  return TRUE;
}

std::vector<HWND> ChildrenOf(HWND main, const std::wstring& cls, const std::wstring& title) {
  Found f{0, cls, title, {}};
  ::EnumChildWindows(main, &CollectChild, reinterpret_cast<LPARAM>(&f));
  return f.windows;
}

}  // namespace

TEST(NorvantaFly, AFolderClickShowsItsContentsAndAChoiceGoesThere) {
  const std::wstring dir = nvtest::ScratchDir() + L"\\flyproc\\";
  ::CreateDirectoryW(dir.c_str(), nullptr);
  ASSERT_TRUE(::CopyFileW((nvtest::BinDir() + L"\\Norvanta.exe").c_str(), (dir + kExe + L".exe").c_str(), FALSE));
  const std::wstring target = dir + L"Target";
  for (const wchar_t* sub : {L"", L"\\Box", L"\\Box\\One", L"\\Box\\Two"})
    ::CreateDirectoryW((target + sub).c_str(), nullptr);
  {
    nvtest::NorvantaProgram first(dir, kExe);  // writes a full configuration on its way out
    ASSERT_NE(first.main, nullptr);
    ASSERT_TRUE(first.Close());
  }
  const std::wstring ini = dir + L"Data\\Norvanta.ini";
  std::wstring config = nvtest::ReadText(ini);
  for (const wchar_t* key : {L"MUSDFolderContentsPreview=", L"MUSDleft=", L"MUSDlist="}) {
    const size_t at = config.find(std::wstring(L"\n") + key);
    ASSERT_NE(at, std::wstring::npos) << key;
    const size_t value = at + 1 + wcslen(key), end = config.find(L'\r', value);
    config.replace(value, end - value, L"1");
  }
  ASSERT_TRUE(nvtest::WriteUtf16(ini, config));

  nvtest::NorvantaProgram p(dir, kExe);
  ASSERT_NE(p.main, nullptr);
  p.Go(target);
  ASSERT_TRUE(p.Shows(target));
  nvtest::PumpUntilIdle(300ms);

  const auto hosts = ChildrenOf(p.main, L"", L"picFly");
  ASSERT_EQ(hosts.size(), 1u) << "the main window holds one floating list";
  const HWND fly = hosts[0];
  EXPECT_FALSE(::IsWindowVisible(fly));
  HWND pane = nullptr;
  for (HWND w : ChildrenOf(p.main, L"NvTarnList" + std::to_wstring(p.process.pid()), L""))
    if (::IsWindowVisible(w)) pane = w;
  ASSERT_NE(pane, nullptr);

  // The only item, Box, is in the first row under the header.
  for (int y = 22; y < 60 && !::IsWindowVisible(fly); y += 4) {
    ::PostMessageW(pane, WM_MOUSEMOVE, 0, MAKELPARAM(40, y));
    ::PostMessageW(pane, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(40, y));
    ::PostMessageW(pane, WM_LBUTTONUP, 0, MAKELPARAM(40, y));
    nvtest::PumpUntil([&] { return ::IsWindowVisible(fly) != FALSE; }, 400ms);
  }
  ASSERT_TRUE(::IsWindowVisible(fly));
  nvtest::PumpUntilIdle(200ms);
  EXPECT_FALSE(nvtest::SaveScreenshot(p.main, L"norvanta-fly").empty());

  const auto lists = ChildrenOf(fly, L"", L"picFly_List");
  ASSERT_EQ(lists.size(), 1u);
  for (UINT vk : {VK_DOWN, VK_DOWN, VK_RETURN}) ::PostMessageW(lists[0], WM_KEYDOWN, vk, 0);
  EXPECT_TRUE(p.Shows(target + L"\\Box\\Two")) << nvtest::TextOf(p.address);
  EXPECT_FALSE(::IsWindowVisible(fly));
  ASSERT_TRUE(p.Close());
}
