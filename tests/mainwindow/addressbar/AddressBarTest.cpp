// The address bar on a real drop-down field: typed locations gone to with
// Enter, Esc, the open-as-file rule, history, the focus setting, and the
// right-click menus of the icon and the drop button chosen by keys.
#include "controls/menus/PopupMenu.h"
#include "mainwindow/addressbar/AddressBar.h"
#include "mainwindow/addressbar/CommandText.h"
#include "platform/Scoped.h"
#include "platform/Unique.h"
#include "platform/WindowClass.h"
#include "settings/keys/SettingVars.h"
#include "testing/Harness.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace nvtest;

namespace nv {
namespace {

LRESULT CALLBACK PlainProc(HWND h, UINT m, WPARAM w, LPARAM l) { return ::DefWindowProcW(h, m, w, l); }
const wchar_t* FormClass() {
  static WindowClass cls(::GetModuleHandleW(nullptr), L"nvABForm" + std::to_wstring(::GetCurrentProcessId()),
                         PlainProc, CS_DBLCLKS, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
  return cls.name();
}

std::wstring ClipboardText() {
  std::wstring text;
  if (!::OpenClipboard(nullptr)) return text;
  if (HANDLE h = ::GetClipboardData(CF_UNICODETEXT))
    if (auto* p = static_cast<const wchar_t*>(::GlobalLock(h))) {
      text = p;
      ::GlobalUnlock(h);
    }
  ::CloseClipboard();
  return text;
}

class AddressBarTest : public testing::Test {
protected:
  void SetUp() override {
    saved_ = {settings::ABOpenFiles, settings::ABRelativeToAppPath, settings::ABButtonLeft};
    savedFocus_ = settings::SetFocusTo;
    settings::ABOpenFiles = 0;
    settings::ABRelativeToAppPath = 0;
    settings::ABButtonLeft = 0;
    settings::SetFocusTo = 0;
    form_.reset(::CreateWindowExW(0, FormClass(), L"Address bar test", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 60, 60, 480,
                                  120, nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr));
    field_ = ::CreateWindowExW(0, FormClass(), L"", WS_CHILD | WS_VISIBLE, 10, 10, 440, 24, form_.get(), nullptr,
                               ::GetModuleHandleW(nullptr), nullptr);
    ASSERT_TRUE(dd_.InitDropDown(field_));
    folder_ = ScratchDir();
    file_ = folder_ + L"\\note.txt";
    UniqueFile f(::CreateFileW(file_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
    AddressBarServices s;
    s.goLocation = [this](const std::wstring& text, int flags, std::wstring& goneTo, bool& otherForm) {
      gone.push_back(text + L"|" + std::to_wstring(flags));
      goneTo = goneToText.empty() ? text : goneToText;
      otherForm = !goneToText.empty();
      return goSucceeds;
    };
    s.openFile = [this](const std::wstring& path) {
      opened.push_back(path);
      return true;
    };
    s.baseLocation = [this] { return folder_; };
    s.focusActiveList = [this] { ++focused; };
    s.contextMenu = [this](const std::wstring& location) { contextMenus.push_back(location); };
    bar_ = std::make_unique<AddressBar>(dd_, std::move(s));
    bar_->SetMenuOwner(form_.get());
    ::SetFocus(dd_.EditHwnd());
    PumpUntilIdle();
  }
  void TearDown() override {
    PopupHooks() = PopupMenuHooks{};
    bar_.reset();
    settings::ABOpenFiles = saved_[0];
    settings::ABRelativeToAppPath = saved_[1];
    settings::ABButtonLeft = saved_[2];
    settings::SetFocusTo = savedFocus_;
  }
  void Type(const std::wstring& text) {
    dd_.SetText(text);
  }
  void Key(UINT vk, unsigned mods = kNone) { SendKey(dd_.EditHwnd(), vk, mods); }
  // The next popup menu records its items and takes `keys`.
  void NextMenu(std::vector<UINT> keys) {
    shown.clear();
    PopupHooks().beforeTrack = [this, keys](HMENU m) {
      for (int i = 0; i < ::GetMenuItemCount(m); ++i) {
        wchar_t buf[128]{};
        ::GetMenuStringW(m, static_cast<UINT>(i), buf, 128, MF_BYPOSITION);
        shown.push_back({buf, ::GetMenuState(m, static_cast<UINT>(i), MF_BYPOSITION)});
      }
      for (UINT k : keys) ::PostMessageW(form_.get(), WM_KEYDOWN, k, 0);
    };
  }
  bool Shows(const std::wstring& text) const {
    for (const auto& i : shown)
      if (i.first == text) return true;
    return false;
  }

  UniqueWindow form_;
  HWND field_ = nullptr;
  CDropDown dd_;
  std::unique_ptr<AddressBar> bar_;
  std::wstring folder_, file_, goneToText;
  bool goSucceeds = true;
  int focused = 0;
  std::vector<std::wstring> gone, opened, contextMenus;
  std::vector<std::pair<std::wstring, UINT>> shown;
  std::array<std::int16_t, 3> saved_{};
  std::int32_t savedFocus_ = 0;
};

TEST_F(AddressBarTest, EnterGoesEscRestoresAndOnlySuccessReachesTheHistory) {
  bar_->ShowLocation(L"C:\\windows");
  Type(L"C:\\users");
  Key(VK_RETURN);
  EXPECT_EQ(gone, std::vector<std::wstring>{L"C:\\users|6"});
  EXPECT_FALSE(bar_->NavigatingFromAddressBar());
  EXPECT_EQ(dd_.Items(), std::vector<std::wstring>{L"C:\\users"});

  goSucceeds = false;
  Type(L"Q:\\nowhere");
  Key(VK_RETURN);
  EXPECT_EQ(dd_.Text(), L"Q:\\nowhere") << "a failed go leaves the text as typed";
  EXPECT_EQ(dd_.Items().size(), 1u);
  EXPECT_EQ(focused, 0);

  Key(VK_ESCAPE);
  EXPECT_EQ(dd_.Text(), L"C:\\windows");
  EXPECT_NE(dd_.IconIndex(), -5) << "the location shows its icon";
  EXPECT_FALSE(SaveScreenshot(form_.get(), L"addressbar-restored").empty());

  settings::ABRelativeToAppPath = 1;
  settings::SetFocusTo = 4;
  goSucceeds = true;
  goneToText = L"C:\\users\\public";
  Type(L"..\\public");
  Key(VK_RETURN);
  EXPECT_EQ(gone.back(), L"..\\public|4");
  EXPECT_EQ(dd_.Text(), L"C:\\users\\public") << "the bar shows where it went";
  EXPECT_NE(dd_.FindItem(L"C:\\users\\public", false), -1);
  EXPECT_EQ(focused, 1);
}

TEST_F(AddressBarTest, APickFromTheListGoesButArrowKeysOnlyStep) {
  dd_.SetItems({L"C:\\one", L"C:\\two", L"C:\\three"});
  Type(L"C:\\one");
  Key(VK_DOWN);
  EXPECT_EQ(dd_.Text(), L"C:\\two");
  EXPECT_TRUE(gone.empty()) << "stepping does not go";
  Key(VK_F4);
  ASSERT_TRUE(dd_.IsOpen());
  Key(VK_DOWN);
  Key(VK_RETURN);
  EXPECT_FALSE(dd_.IsOpen());
  EXPECT_EQ(gone, std::vector<std::wstring>{L"C:\\three|0"});
}

TEST_F(AddressBarTest, TypedTextAndCtrlEnterOpenAFile) {
  Type(L"");
  for (wchar_t c : std::wstring(L"note.txt")) SendChar(dd_.EditHwnd(), c);
  EXPECT_EQ(dd_.Text(), L"note.txt");
  Key(VK_RETURN, kCtrl);
  EXPECT_EQ(opened, std::vector<std::wstring>{file_});
  EXPECT_TRUE(gone.empty());
  EXPECT_NE(dd_.FindItem(file_, false), -1) << "the opened file's full path is remembered";
}

TEST_F(AddressBarTest, OpenFilesSettingAndCtrlDecideBetweenOpeningAndGoing) {
  struct Case {
    std::int16_t openFiles;
    unsigned mods;
    std::wstring text;
    bool opens;
    bool handled;
  } cases[] = {
      {0, kNone, file_, false, true}, {0, kCtrl, file_, true, true},
      {1, kNone, file_, true, true},  {1, kCtrl, file_, false, true},
      {1, kNone, L"note.txt", true, true},        // relative to the active pane
      {1, kNone, L">" + file_, false, true},      // a command is never opened
      {1, kNone, folder_ + L"\\*.txt", false, true},
      {1, kNone, L"", false, false},              // empty: gone to, not handled
  };
  for (const auto& c : cases) {
    settings::ABOpenFiles = c.openFiles;
    gone.clear();
    opened.clear();
    std::wstring text = c.text;
    const bool handled = bar_->Go(c.mods == kCtrl ? 2 : 0, text);
    EXPECT_EQ(handled, c.handled) << c.text;
    if (c.opens) {
      EXPECT_EQ(opened, std::vector<std::wstring>{file_}) << c.text;
      EXPECT_EQ(text, file_);
      EXPECT_TRUE(gone.empty());
    } else {
      EXPECT_TRUE(opened.empty()) << c.text;
      EXPECT_EQ(gone.size(), 1u) << c.text;
    }
  }
}

TEST_F(AddressBarTest, IconMenuOfAFolderHasNoRealPathEntryAndCopiesThePath) {
  NextMenu({VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN});
  EXPECT_EQ(bar_->IconMenu(folder_), kAbCopyPath);
  EXPECT_EQ(ClipboardText(), folder_);
  EXPECT_TRUE(Shows(L"Go To"));
  EXPECT_FALSE(Shows(L"Copy Real Path"));
  EXPECT_EQ(Shows(L"Shell Context Menu (64-bit)..."), IsWindows64Bit());
  EXPECT_TRUE(shown.front().second & MFS_DEFAULT) << "Go To is the default while files are browsed to";

  // The mode entry toggles opening files from the bar; a file in the bar
  // gets its mark at once.
  dd_.SetText(file_);
  EXPECT_EQ(dd_.IconMarks(), 0);
  NextMenu({VK_UP, VK_UP, VK_RETURN});
  if (!IsWindows64Bit()) NextMenu({VK_UP, VK_UP, VK_RETURN});
  EXPECT_EQ(bar_->IconMenu(folder_), kAbOpenFilesToggle);
  EXPECT_EQ(settings::ABOpenFiles, 1);
  EXPECT_EQ(dd_.IconMarks(), 2);
}

TEST_F(AddressBarTest, RightClicksOnIconAndButton) {
  // A command text: one entry that goes as if Enter was pressed.
  Type(L">echo");
  NextMenu({VK_DOWN, VK_RETURN});
  bar_->PartMouseUp(2, 2, 0);
  EXPECT_TRUE(Shows(L"Go Now"));
  EXPECT_EQ(gone, std::vector<std::wstring>{L">echo|6"});

  // A file: its location menu; a folder: the address bar menu.
  Type(file_);
  NextMenu({VK_ESCAPE});
  bar_->PartMouseUp(2, 2, 0);
  EXPECT_TRUE(Shows(L"Open With..."));
  Type(folder_);
  bar_->PartMouseUp(2, 2, 0);
  bar_->PartMouseUp(2, 1, 0);   // the left button does nothing
  Type(L"Q:\\missing");
  bar_->PartMouseUp(4, 2, 0);
  EXPECT_EQ(contextMenus, (std::vector<std::wstring>{folder_, L""}));

  // Ctrl + right click on the button: its side, checked from the setting before the toggle.
  settings::ABButtonLeft = 1;
  NextMenu({VK_DOWN, VK_RETURN});
  bar_->PartMouseUp(4, 2, 2);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].first, L"Dropdown Button on the Left");
  EXPECT_TRUE(shown[0].second & MF_CHECKED);
  EXPECT_EQ(settings::ABButtonLeft, 0);
  EXPECT_FALSE(dd_.ButtonOnLeft());
  EXPECT_EQ(bar_->PartTip(2), L"Q:\\missing");
  EXPECT_EQ(bar_->PartTip(4), L"");
}

TEST(CommandText, Table) {
  struct Case {
    const wchar_t* text;
    bool command;
  } cases[] = {{L">cmd", true}, {L"  @x", true}, {L"!run", true}, {L"*.txt", true},
               {L"C:\\x", false}, {L"", false}, {L"notes", false}};
  for (const auto& c : cases) EXPECT_EQ(IsCommandText(c.text), c.command) << c.text;
}

}  // namespace
}  // namespace nv
