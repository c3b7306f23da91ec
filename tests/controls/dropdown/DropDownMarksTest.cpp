// The marks over a drop-down field's location icon: a "|" filter location
// and, while files open from the field, an existing file.
#include "controls/dropdown/CDropDown.h"
#include "controls/forms/Scale.h"
#include "platform/Unique.h"
#include "platform/WindowClass.h"
#include "settings/keys/SettingVars.h"
#include "testing/Harness.h"
#include <gtest/gtest.h>
#include <string>

using namespace nv;
using namespace nvtest;

namespace {
LRESULT CALLBACK MarksProc(HWND h, UINT m, WPARAM w, LPARAM l) { return ::DefWindowProcW(h, m, w, l); }
const wchar_t* MarksClass() {
  static WindowClass cls(::GetModuleHandleW(nullptr), L"nvDDMarks" + std::to_wstring(::GetCurrentProcessId()),
                         MarksProc, 0, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
  return cls.name();
}

class DropDownMarks : public ::testing::Test {
protected:
  void SetUp() override {
    SetScreenScaleForTesting(1.0);
    form_.reset(::CreateWindowExW(0, MarksClass(), L"Marks", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 80, 60, 320, 120,
                                  nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr));
    ASSERT_TRUE(form_);
    for (int i = 0; i < 2; ++i) {
      fields_[i] = ::CreateWindowExW(0, MarksClass(), L"", WS_CHILD | WS_VISIBLE, 10, 10 + 34 * i, 280, 24,
                                     form_.get(), nullptr, ::GetModuleHandleW(nullptr), nullptr);
      ASSERT_TRUE(dd_[i].InitDropDown(fields_[i]));
      // The address bar's options: marks over the icon for filters and files.
      dd_[i].SetIconOptions(false, true, false, true, false, true);
    }
    file_ = ScratchDir() + L"\\note.txt";
    UniqueFile f(::CreateFileW(file_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
    ASSERT_TRUE(f);
  }
  void TearDown() override {
    settings::ABOpenFiles = 0;
    SetScreenScaleForTesting(0);
  }
  // Pixels of a colour in the icon square of field i (the icon sits 4 px in).
  int IconPixels(int i, COLORREF colour) {
    ::RedrawWindow(fields_[i], nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    HDC dc = ::GetDC(fields_[i]);
    int n = 0;
    for (int y = 0; y < 24; ++y)
      for (int x = 0; x < 26; ++x) n += ::GetPixel(dc, x, y) == colour;
    ::ReleaseDC(fields_[i], dc);
    return n;
  }
  UniqueWindow form_;
  HWND fields_[2]{};
  CDropDown dd_[2];
  std::wstring file_;
};
}  // namespace

TEST_F(DropDownMarks, MarksFollowTheLocationAndTheOptions) {
  const std::wstring folder = ScratchDir();
  struct Case {
    std::wstring text;
    short openFiles;
    bool listIconB, iconOptionC;
    long marks;
  };
  const Case cases[] = {
      {folder + L"|*.txt", 0, true, true, 1},
      {folder + L"|*.txt", 0, false, true, 0},
      {folder + L"?*.txt", 1, true, true, 0},  // a search: no filter mark, and never a file
      {file_, 1, true, true, 2},
      {file_, 0, true, true, 0},
      {file_, 1, true, false, 0},
      {L"\"" + file_ + L"\"", 1, true, true, 2},  // quotes go before the test
      {folder, 1, true, true, 0},
      {file_ + L".missing", 1, true, true, 0},
      {L"C:\\", 1, true, true, 0},
      {L"<get clipboard>", 1, true, true, 0},
  };
  for (const Case& c : cases) {
    settings::ABOpenFiles = c.openFiles;
    dd_[0].SetText(L"");
    dd_[0].SetIconOptions(false, c.listIconB, false, c.iconOptionC, false, true);
    dd_[0].SetText(c.text);
    EXPECT_EQ(dd_[0].IconMarks(), c.marks) << c.text << " open files " << c.openFiles;
  }
  dd_[0].SetText(folder);
  const long folderIcon = dd_[0].IconIndex();
  dd_[0].SetText(folder + L"|*.txt");
  EXPECT_EQ(dd_[0].IconIndex(), folderIcon) << "a filter location shows its folder's icon";
  dd_[0].SetText(file_);
  EXPECT_NE(dd_[0].IconIndex(), folderIcon) << "a file is not shown as a folder";
  dd_[0].SetText(folder + L"?*.txt");
  EXPECT_EQ(dd_[0].IconIndex(), -8) << "a search location: the search picture";
}

TEST_F(DropDownMarks, TheMarksAreDrawnOverTheIcon) {
  settings::ABOpenFiles = 1;
  dd_[0].SetText(ScratchDir() + L"|*.txt");
  dd_[1].SetText(file_);
  ASSERT_EQ(dd_[0].IconMarks(), 1);
  ASSERT_EQ(dd_[1].IconMarks(), 2);
  PumpUntilIdle();
  EXPECT_GT(IconPixels(0, RGB(0x08, 0x94, 0xD6)), 5) << "the blue filter chevron";
  EXPECT_GT(IconPixels(1, RGB(0x37, 0xA5, 0x31)), 5) << "the green body of the file mark";
  EXPECT_GT(IconPixels(1, RGB(0xFF, 0xFF, 0x00)), 2) << "its yellow arrow";
  EXPECT_FALSE(SaveScreenshot(form_.get(), L"dropdown-icon-marks").empty());
  dd_[0].SetText(ScratchDir());
  EXPECT_EQ(IconPixels(0, RGB(0x08, 0x94, 0xD6)), 0) << "a plain folder has no mark";
}

TEST_F(DropDownMarks, TheOpenListShowsRowIconsAndMarksShortcuts) {
  dd_[0].SetItems({ScratchDir(), L"C:\\links\\work.lnk", file_});
  dd_[0].DropDown(0, false);
  ASSERT_TRUE(dd_[0].IsOpen());
  CListEx* list = dd_[0].List();
  ASSERT_NE(list, nullptr);
  list->Paint(true);
  PumpUntilIdle();
  EXPECT_GE(list->ItemIcon(0), 0) << "row icons are resolved";
  EXPECT_EQ(list->ItemMarkerFlags(0) & 1, 0);
  EXPECT_EQ(list->ItemMarkerFlags(1) & 1, 1) << "a shortcut is marked";
  int blue = 0;
  const long top = list->ItemHeight(), bottom = 2 * list->ItemHeight() + 2;
  for (long y = top; y < bottom; ++y)
    for (int x = 0; x < 40; ++x) blue += ::GetPixel(list->BackBufferDC(), x, y) == RGB(0x08, 0x94, 0xD6);
  EXPECT_GT(blue, 5) << "the mark over the shortcut's icon";
  EXPECT_FALSE(SaveScreenshot(dd_[0].PopupHwnd(), L"dropdown-list-icons").empty());
  dd_[0].CloseList(false);
}
