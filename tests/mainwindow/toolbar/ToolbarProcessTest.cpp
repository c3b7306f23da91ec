// The real program: its main toolbar follows the saved arrangement and
// button set at the next start, and stays away when switched off.
#include "../NorvantaProcess.h"
#include <gtest/gtest.h>
#include <string>

using namespace std::chrono_literals;

namespace {

constexpr wchar_t kExe[] = L"NvToolbar";

// Sets "key=value" in a saved configuration; false when the key is missing.
bool SetKey(std::wstring& config, const std::wstring& key, const std::wstring& value) {
  const size_t at = config.find(L"\n" + key + L"=");
  if (at == std::wstring::npos) return false;
  const size_t start = at + key.size() + 2, end = config.find_first_of(L"\r\n", start);
  config.replace(start, end - start, value);
  return true;
}

HWND ToolbarOf(HWND main) { return ::FindWindowExW(main, nullptr, L"NvToolbar2Host", nullptr); }

RECT RectIn(HWND parent, HWND child) {
  RECT r{};
  ::GetWindowRect(child, &r);
  ::MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

TEST(NorvantaToolbar, NextStartRestoresArrangementButtonSetAndVisibility) {
  const std::wstring dir = nvtest::ScratchDir() + L"\\toolbar\\";
  ::CreateDirectoryW(dir.c_str(), nullptr);
  ASSERT_TRUE(::CopyFileW((nvtest::BinDir() + L"\\Norvanta.exe").c_str(), (dir + kExe + L".exe").c_str(), FALSE));
  {
    nvtest::NorvantaProgram first(dir, kExe);  // writes a full configuration on its way out
    ASSERT_NE(first.main, nullptr);
    HWND toolbar = ToolbarOf(first.main);
    ASSERT_NE(toolbar, nullptr);
    EXPECT_TRUE(::IsWindowVisible(toolbar));
    ASSERT_TRUE(first.Close());
  }
  const std::wstring ini = dir + L"Data\\Norvanta.ini";
  std::wstring config = nvtest::ReadText(ini);
  // Side by side, toolbar first, a short set of buttons.
  ASSERT_TRUE(SetKey(config, L"ABTBStacked", L"0"));
  ASSERT_TRUE(SetKey(config, L"ToolbarFirst", L"-1"));
  ASSERT_TRUE(SetKey(config, L"Toolbar", L"back,fore,up,-,refresh"));
  ASSERT_TRUE(nvtest::WriteUtf16(ini, config));
  {
    nvtest::NorvantaProgram second(dir, kExe);
    ASSERT_NE(second.main, nullptr);
    HWND toolbar = ToolbarOf(second.main);
    HWND addressBar = ::GetDlgItem(second.main, nv::kAddressBarId);
    ASSERT_NE(toolbar, nullptr);
    ASSERT_NE(addressBar, nullptr);
    nvtest::PumpUntilIdle(200ms);
    const RECT t = RectIn(second.main, toolbar), a = RectIn(second.main, addressBar);
    EXPECT_TRUE(::IsWindowVisible(toolbar));
    EXPECT_LE(t.right, a.left);                 // the toolbar on the left of the address bar
    EXPECT_LT(t.right - t.left, 300);           // five buttons, not the default set
    EXPECT_LT(a.top, t.bottom);                 // one row
    nvtest::SaveScreenshot(second.main, L"norvanta-toolbar-side-by-side");
    ASSERT_TRUE(second.Close());
  }
  config = nvtest::ReadText(ini);
  ASSERT_TRUE(SetKey(config, L"ShowToolbar", L"0"));
  ASSERT_TRUE(nvtest::WriteUtf16(ini, config));
  nvtest::NorvantaProgram third(dir, kExe);
  ASSERT_NE(third.main, nullptr);
  HWND toolbar = ToolbarOf(third.main);
  EXPECT_TRUE(toolbar == nullptr || !::IsWindowVisible(toolbar));
  EXPECT_TRUE(third.Close());
}

}  // namespace
