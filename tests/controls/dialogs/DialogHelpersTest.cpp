#include "controls/dialogs/DialogHelpers.h"
#include "controls/forms/Controls.h"
#include "testing/Harness.h"
#include <gtest/gtest.h>

namespace {

TEST(DialogHelpers, FillComboBoxSkipsEmptyPartsAndAppends) {
  HWND combo = ::CreateWindowExW(0, L"COMBOBOX", L"", CBS_DROPDOWNLIST | WS_POPUP, 0, 0, 100, 100,
                                 nullptr, nullptr, nullptr, nullptr);
  nv::FillComboBox(combo, L"a,,c", L",", -1);
  nv::FillComboBox(combo, L"x,y", L"", 1);
  nv::ComboRef c(combo);
  EXPECT_EQ(c.items(), (std::vector<std::wstring>{L"a", L"c", L"x,y"}));
  EXPECT_EQ(c.selected(), 1);
  ::DestroyWindow(combo);
}

TEST(DialogHelpers, NamesAndArrays) {
  EXPECT_EQ(nv::FileOperationName(0x12, false), L"Copy");
  EXPECT_EQ(nv::FileOperationName(5, true), L"backup");
  EXPECT_EQ(nv::LocaleNameOf(1033, L" (%)"), L" (en-US)");
  EXPECT_EQ(nv::LocaleNameOf(1033, L""), L"en-US");
  std::vector<std::wstring> target{L"old", L"old", L"old", L"old"};
  EXPECT_EQ(nv::CopyArray({L"a", L"b", L"c"}, target, true), 3);
  EXPECT_EQ(target, (std::vector<std::wstring>{L"c", L"b", L"a"}));
  int16_t v = -1;
  int changed = 0;
  nv::gSettingsChanged = [&] { ++changed; };
  nv::ToggleSetting(v);
  EXPECT_EQ(v, 1);
  nv::ToggleSetting(v);
  EXPECT_EQ(v, 0);
  EXPECT_EQ(changed, 2);
  nv::gSettingsChanged = nullptr;
}

TEST(DialogHelpers, GetCasedPathSpellsTheLastComponentAsOnDisk) {
  std::wstring dir = nvtest::ScratchDir() + L"\\MixedCase";
  ASSERT_TRUE(::CreateDirectoryW(dir.c_str(), nullptr));
  std::wstring lower = nvtest::ScratchDir() + L"\\mixedcase\\";
  EXPECT_EQ(nv::GetCasedPath(lower, false), dir + L"\\");
  std::wstring missing = nvtest::ScratchDir() + L"\\nothere\\";
  EXPECT_EQ(nv::GetCasedPath(missing, true), nvtest::ScratchDir() + L"\\nothere");
  EXPECT_EQ(nv::GetCasedPath(missing, false), L"");
  EXPECT_EQ(nv::GetCasedPath(L"\\\\server\\share", true), L"\\\\server\\share");
}

TEST(DialogHelpers, GetWindowRectExGivesTheRestoredRectangleOfAMaximisedWindow) {
  HWND w = ::CreateWindowExW(0, L"STATIC", L"w", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 20, 200,
                             100, nullptr, nullptr, nullptr, nullptr);
  ::ShowWindow(w, SW_MAXIMIZE);
  RECT r{};
  ASSERT_TRUE(nv::GetWindowRectEx(r, w, true, false));
  EXPECT_EQ(r.right - r.left, 200);
  EXPECT_EQ(r.bottom - r.top, 100);
  ::DestroyWindow(w);
}

}  // namespace
