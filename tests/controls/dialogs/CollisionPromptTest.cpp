#include "controls/dialogs/frmInfoBox.h"
#include "controls/textmenu/PopupMenuFromText.h"
#include "controls/edit/EditSupport.h"
#include "controls/forms/Controls.h"
#include "controls/forms/Timer.h"
#include "testing/Harness.h"
#include <gtest/gtest.h>
#include <cstdint>
#include <fstream>
#include <vector>

namespace {

// The clipboard is shared with the other test programs running in parallel:
// an attempt that lost its text to one of them is made again.
template <typename Attempt>
std::wstring UntilClipboardAgrees(const std::wstring& expected, Attempt attempt) {
  std::wstring got;
  for (int i = 0; i < 5 && (got = attempt()) != expected; ++i) ::Sleep(20);
  return got;
}

std::wstring MakeFile(const std::wstring& name, size_t bytes, int daysAgo) {
  std::wstring path = nvtest::ScratchDir() + L"\\" + name;
  HANDLE h = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  std::vector<char> data(bytes, 'x');
  DWORD written = 0;
  ::WriteFile(h, data.data(), static_cast<DWORD>(data.size()), &written, nullptr);
  FILETIME ft{};
  ::GetSystemTimeAsFileTime(&ft);
  ULARGE_INTEGER t{{ft.dwLowDateTime, ft.dwHighDateTime}};
  t.QuadPart -= static_cast<ULONGLONG>(daysAgo) * 24 * 3600 * 10000000ULL;
  ft = {t.LowPart, t.HighPart};
  ::SetFileTime(h, nullptr, nullptr, &ft);
  ::CloseHandle(h);
  return path;
}

// A 24-bit BMP of the given size.
std::wstring MakeBmp(const std::wstring& name, int w, int h) {
  const int row = (w * 3 + 3) & ~3;
  const uint32_t pixels = static_cast<uint32_t>(row * h), size = 54 + pixels;
  std::vector<uint8_t> b(size, 0x80);
  auto put32 = [&](size_t at, uint32_t v) { for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i)); };
  auto put16 = [&](size_t at, uint16_t v) { b[at] = v & 0xFF; b[at + 1] = v >> 8; };
  b[0] = 'B'; b[1] = 'M';
  put32(2, size); put32(6, 0); put32(10, 54); put32(14, 40);
  put32(18, static_cast<uint32_t>(w)); put32(22, static_cast<uint32_t>(h));
  put16(26, 1); put16(28, 24); put32(30, 0); put32(34, pixels);
  put32(38, 2835); put32(42, 2835); put32(46, 0); put32(50, 0);
  std::wstring path = nvtest::ScratchDir() + L"\\" + name;
  HANDLE f = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  DWORD written = 0;
  ::WriteFile(f, b.data(), size, &written, nullptr);
  ::CloseHandle(f);
  return path;
}

template <typename Entry>
bool WithPrompt(std::function<void(nv::frmInfoBox&)> act, Entry entry) {
  nv::Timer t;
  bool acted = false;
  t.Start(15, [&] {
    auto& b = nv::InfoBox();
    if (!acted && b.loaded() && ::IsWindowVisible(b.hwnd())) {
      acted = true;
      t.Stop();
      act(b);
    }
  });
  return entry();
}

void Press(nv::frmInfoBox& b, const wchar_t* name) { ::SendMessageW(b.Control(name), BM_CLICK, 0, 0); }
void Key(nv::frmInfoBox& b, UINT vk) {
  HWND f = b.focusedControl();
  nvtest::SendKey(f ? f : b.hwnd(), vk);
}

class CollisionPrompt : public testing::Test {
protected:
  void SetUp() override {
    source_ = MakeFile(L"source.txt", 3000, 0);
    target_ = MakeFile(L"target.txt", 1000, 5);
  }
  std::wstring source_, target_;
};

TEST_F(CollisionPrompt, ActionListPanelsAndChoices) {
  auto& box = nv::InfoBox();
  box.ActionIndex = 1;
  std::vector<std::wstring> actions;
  nv::ItemPanel p0, p1;
  std::wstring sizeLine0, sizeLine1, dateLine0;
  bool size0Bold = false, date0Bold = false, size1Bold = true;
  bool ok = WithPrompt([&](nv::frmInfoBox& b) {
    actions = nv::ComboRef(b.Control(L"cboAction")).items();
    sizeLine0 = b.panel(0).size;
    dateLine0 = b.panel(0).date;
    sizeLine1 = b.panel(1).size;
    size0Bold = b.panel(0).sizeBold;
    date0Bold = b.panel(0).dateBold;
    size1Bold = b.panel(1).sizeBold;
    EXPECT_EQ(nv::ComboRef(b.Control(L"cboAction")).selected(), 1);
    EXPECT_FALSE(::IsWindowVisible(b.Control(L"cmdButton1")));
    ::SendMessageW(b.Control(L"cboAction"), CB_SETCURSEL, 3, 0);
    ::SendMessageW(b.Control(L"chkOption0"), BM_CLICK, 0, 0);
    nvtest::SaveScreenshot(b.hwnd(), L"collision-prompt");
    Key(b, VK_RETURN);  // the selected action
  }, [&] { return box.ShowCollisionPrompt(target_, source_, false, 0, 0, L"Norvanta"); });
  EXPECT_TRUE(ok);
  ASSERT_EQ(actions.size(), 11u);
  EXPECT_EQ(actions[5], L"Suffix increment to copy");
  EXPECT_NE(sizeLine0.find(L"(larger)"), std::wstring::npos);
  EXPECT_NE(dateLine0.find(L"(newer)"), std::wstring::npos);
  EXPECT_TRUE(size0Bold);
  EXPECT_TRUE(date0Bold);
  EXPECT_EQ(sizeLine1.find(L"("), std::wstring::npos) << "the existing item is never marked";
  EXPECT_FALSE(size1Bold);
  EXPECT_EQ(box.ChoiceIndex, 2);
  EXPECT_EQ(box.ActionIndex, 3);
  EXPECT_EQ(box.ApplyToNext, 1);

  box.ApplyToNext = 0;
  box.CheckValue1 = false;
  ok = WithPrompt([&](nv::frmInfoBox& b) {
    actions = nv::ComboRef(b.Control(L"cboAction")).items();
    ::SendMessageW(b.Control(L"chkOption0"), BM_CLICK, 0, 0);
    Key(b, VK_ESCAPE);
  }, [&] { return box.ShowCollisionPrompt(target_, source_, true, 0, 0, L"Norvanta"); });
  EXPECT_FALSE(ok);
  EXPECT_EQ(actions[5], L"Suffix increment to moved file");
  EXPECT_TRUE(box.CheckValue1) << "the check box comes back also on cancel";
  EXPECT_EQ(box.ApplyToNext, 0);
  EXPECT_EQ(box.ActionIndex, 3);

  ok = WithPrompt([&](nv::frmInfoBox& b) { Press(b, L"cmdChoice0"); },
                  [&] { return box.ShowCollisionPrompt(target_, source_, false, 0, 0, L"Norvanta"); });
  EXPECT_TRUE(ok);
  EXPECT_EQ(box.ChoiceIndex, 0);
}

TEST_F(CollisionPrompt, QuickAndFolderCollisionsOfferTheirButtons) {
  auto& box = nv::InfoBox();
  box.QuickCollision = true;
  box.CheckValue1 = false;
  box.CollisionSubCaption = L"ignored without a caption";
  std::wstring caption, sub, tipBefore, tipAfter;
  int width = 0, heightAfterDrag = 0, promptHeight = 0;
  bool ok = WithPrompt([&](nv::frmInfoBox& b) {
    caption = b.Caption;
    sub = b.SubCaption;
    HWND skip = b.Control(L"cmdButton1");
    tipBefore = b.ToolTip(skip);
    ::SendMessageW(b.Control(L"chkOption0"), BM_CLICK, 0, 0);
    tipAfter = b.ToolTip(skip);
    RECT r{};
    ::GetWindowRect(b.hwnd(), &r);
    width = r.right - r.left;
    ::SetWindowPos(b.hwnd(), nullptr, 0, 0, r.right - r.left, r.bottom - r.top + 80, SWP_NOMOVE | SWP_NOZORDER);
    ::GetWindowRect(b.hwnd(), &r);
    heightAfterDrag = r.bottom - r.top;
    promptHeight = b.PromptHeight;
    Key(b, VK_RETURN);  // Overwrite is the default
  }, [&] { return box.ShowCollisionPrompt(target_, source_, false, 0, 0, L"Norvanta"); });
  EXPECT_TRUE(ok);
  EXPECT_TRUE(box.YesChosen);
  EXPECT_EQ(caption, L"Name Collision");
  EXPECT_EQ(sub, L"There is already a file with the same name in this location.");
  EXPECT_EQ(tipBefore, L"Skip this item and continue with the next.");
  EXPECT_EQ(tipAfter, L"Skip all.");
  EXPECT_EQ(width, 750);
  EXPECT_EQ(heightAfterDrag, promptHeight) << "the height snaps back";
  EXPECT_FALSE(box.QuickCollision) << "cleared at unload";

  box.IsFolderCollision = true;
  box.QuickCollision = true;
  box.CollisionCaption = L"Folder exists";
  std::wstring extra;
  std::wstring dir = nvtest::ScratchDir() + L"\\sub";
  ::CreateDirectoryW(dir.c_str(), nullptr);
  ok = WithPrompt([&](nv::frmInfoBox& b) {
    extra = nv::WindowTextOf(b.Control(L"cmdButton3"));
    Press(b, L"cmdButton1");  // Skip
  }, [&] { return box.ShowCollisionPrompt(dir, dir, false, 0, 0, L"Norvanta"); });
  EXPECT_TRUE(ok);
  EXPECT_FALSE(box.YesChosen);
  EXPECT_EQ(extra, L"Merge");
}

TEST_F(CollisionPrompt, RetryPromptOutcomes) {
  auto& box = nv::InfoBox();
  struct Case { const wchar_t* button; UINT key; bool result, yes, third; };
  const Case cases[] = {
      {L"cmdRetry", 0, true, false, true},
      {L"cmdButton3", 0, true, true, false},
      {nullptr, VK_RETURN, true, false, false},
      {nullptr, VK_ESCAPE, false, false, false},
  };
  for (const auto& c : cases) {
    int width = 0;
    bool ok = WithPrompt([&](nv::frmInfoBox& b) {
      RECT r{};
      ::GetWindowRect(b.hwnd(), &r);
      width = r.right - r.left;
      if (c.button) Press(b, c.button);
      else Key(b, c.key);
    }, [&] { return box.ShowRetryPrompt(L"Could not copy the file.", L"Access is denied.", target_, source_, 0, 0, 0, L"Norvanta"); });
    EXPECT_EQ(ok, c.result);
    EXPECT_EQ(box.YesChosen, c.yes);
    EXPECT_EQ(box.Accepted3, c.third);
    EXPECT_EQ(width, 632);
  }
}

TEST(CollisionPanels, MissingItemsAndThumbnails) {
  auto& box = nv::InfoBox();
  std::wstring bad, missing;
  nv::Timer t;
  // Panels are filled without showing the prompt.
  box.Load(nullptr);
  box.SetCollisionItems(L"Existing file:", nvtest::ScratchDir() + L"\\a?b.txt", L"File:", nvtest::ScratchDir() + L"\\gone.txt", true, false);
  bad = box.panel(1).size;
  missing = box.panel(0).size;
  EXPECT_TRUE(box.panel(0).pathGrey);
  box.Unload();
  EXPECT_EQ(bad, L"Invalid filename!");
  EXPECT_EQ(missing, L"Item not found.");

  std::wstring bmp = MakeBmp(L"small.bmp", 64, 48);
  int w = 128, h = 96;
  nv::UniqueBitmap thumb;
  ASSERT_TRUE(nv::LoadImageThumbnail(bmp, w, h, thumb));
  EXPECT_EQ(w, 64);
  EXPECT_EQ(h, 48) << "never enlarged";
  w = 128, h = 96;
  EXPECT_FALSE(nv::LoadImageThumbnail(nvtest::ScratchDir() + L"\\note.txt", w, h, thumb));
  EXPECT_EQ(nv::frmInfoBox::GetMediaInfo(bmp), L"64 x 48");
}

TEST(CollisionPanels, FitSizeAndDuration) {
  auto eq = [](SIZE s, int w, int h) { return s.cx == w && s.cy == h; };
  EXPECT_TRUE(eq(nv::FitSize(4000, 3000, 128, 96), 128, 96));
  EXPECT_TRUE(eq(nv::FitSize(64, 48, 128, 96), 64, 48));
  EXPECT_TRUE(eq(nv::FitSize(1, 1000, 128, 96), 1, 96));
  EXPECT_EQ(nv::FormatDuration(75), L"01:15");
  EXPECT_EQ(nv::FormatDuration(3725), L"01:02:05");
  EXPECT_EQ(nv::FormatDuration(3600), L"01:00:00");
  EXPECT_EQ(nv::FormatDuration(59), L"00:59");
}

}  // namespace

namespace {

TEST(CollisionPanels, CopyBothPathsPutsTheSourceFirst) {
  auto& box = nv::InfoBox();
  std::wstring a = MakeFile(L"one.txt", 10, 0), b2 = MakeFile(L"two.txt", 10, 0);
  nv::SetTrackPopupForTests([](HMENU menu, UINT, int, int, HWND) { return static_cast<int>(::GetMenuItemID(menu, 1)); });
  std::wstring clip;
  box.QuickCollision = true;
  WithPrompt([&](nv::frmInfoBox& b) {
    HWND items = b.Control(L"picItems");
    clip = UntilClipboardAgrees(a + L"\r\n" + b2, [&] {
      ::SendMessageW(items, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(50, 10));
      ::SendMessageW(items, WM_RBUTTONUP, 0, MAKELPARAM(50, 10));
      return nv::ReadClipboardText(false);
    });
    Key(b, VK_ESCAPE);
  }, [&] { return box.ShowCollisionPrompt(b2, a, false, 0, 0, L"Norvanta"); });
  nv::SetTrackPopupForTests(nullptr);
  EXPECT_EQ(clip, a + L"\r\n" + b2);
}

}  // namespace
