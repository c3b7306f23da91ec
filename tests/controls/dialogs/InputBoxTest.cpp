#include "app/util/MsgBox.h"
#include "controls/dialogs/AnswerHook.h"
#include "controls/dialogs/frmInputBox2.h"
#include "controls/edit/EditSupport.h"
#include "controls/textmenu/PopupMenuFromText.h"
#include "controls/forms/Controls.h"
#include "controls/forms/Timer.h"
#include "testing/Harness.h"
#include <gtest/gtest.h>

namespace {

// The clipboard is shared with the other test programs running in parallel:
// an attempt that lost its text to one of them is made again.
template <typename Attempt>
std::wstring UntilClipboardAgrees(const std::wstring& expected, Attempt attempt) {
  std::wstring got;
  for (int i = 0; i < 5 && (got = attempt()) != expected; ++i) ::Sleep(20);
  return got;
}

// Runs `act` on the input box once it shows; returns AskText's result.
std::wstring Ask(std::function<void(nv::frmInputBox2&)> act, const std::wstring& defaultText,
                 int flags = 0, const std::wstring& prompt = L"New name:",
                 const std::wstring& tips = L"") {
  nv::Timer t;
  bool acted = false;
  t.Start(15, [&] {
    auto& b = nv::InputBox();
    if (!acted && b.loaded() && ::IsWindowVisible(b.hwnd())) {
      acted = true;
      t.Stop();
      act(b);
    }
  });
  return nv::InputBox().AskText(nullptr, prompt, L"", tips, L"", defaultText, 0, flags);
}

void Type(nv::frmInputBox2& b, const std::wstring& text) {
  b.input()->Text(text);
  b.input()->CaretToEnd();
}
void Enter(nv::frmInputBox2& b) { nvtest::SendKey(b.input()->hWnd(), VK_RETURN); }

TEST(InputBox, AcceptCancelAndEmptyText) {
  auto& box = nv::InputBox();
  EXPECT_EQ(Ask([](auto& b) { Type(b, L"new.txt"); Enter(b); }, L"old.txt"), L"new.txt");
  EXPECT_TRUE(box.Confirmed);
  EXPECT_EQ(Ask([](auto& b) { Type(b, L"typed"); nvtest::SendKey(b.input()->hWnd(), VK_ESCAPE); }, L"x"), L"");
  EXPECT_FALSE(box.Confirmed);
  EXPECT_EQ(Ask([](auto& b) { Type(b, L""); ::SendMessageW(b.Control(L"cmdOK"), BM_CLICK, 0, 0); }, L"x"), L"");
  EXPECT_TRUE(box.Confirmed) << "an accepted empty text is told from a cancel by Confirmed";
  EXPECT_EQ(Ask([](auto& b) { ::PostMessageW(b.hwnd(), WM_CLOSE, 0, 0); }, L"x"), L"");
  EXPECT_FALSE(box.Confirmed);
}

TEST(InputBox, ValidationFlagsKeepTheDialogOpen) {
  std::vector<std::wstring> messages;
  nv::SetMessageBoxHook([&](const nv::MessageBoxCall& c) -> std::optional<int> {
    messages.emplace_back(c.prompt);
    return 1;
  });
  struct Case { int flags; const wchar_t* text; bool accepted; };
  const Case cases[] = {
      {nv::kInNotEmpty, L"", false},
      {nv::kInNotEmpty, L"a", true},
      {nv::kInValidFileName, L"what?.txt", false},
      {nv::kInValidFileName, L"fine.txt", true},
      {nv::kInValidPattern, L"*.txt", true},
      {nv::kInValidPattern, L"a|b", false},
  };
  for (const auto& c : cases) {
    bool openAfterOk = false;
    std::wstring r = Ask([&](auto& b) {
      Type(b, c.text);
      Enter(b);
      openAfterOk = !b.Confirmed;
      if (openAfterOk) {
        EXPECT_EQ(::GetFocus(), b.input()->hWnd()) << "the focus goes back to the field";
        nvtest::SendKey(b.input()->hWnd(), VK_ESCAPE);
      }
    }, L"", c.flags);
    EXPECT_EQ(!openAfterOk, c.accepted) << "flags " << c.flags << " text " << testing::PrintToString(std::wstring(c.text));
    if (c.accepted) {
      EXPECT_EQ(r, c.text);
    }
  }
  nv::SetMessageBoxHook(nullptr);
  EXPECT_EQ(messages.size(), 2u) << "the two bad names were explained";
}

TEST(InputBox, DefaultTextSelectionOptionsAndReset) {
  auto& box = nv::InputBox();
  box.Option1Caption = L"Open after creating|Opens the new file";
  box.Option1Value = 1;
  int s = -1, e = -1;
  std::wstring tip, shownText;
  std::wstring r = Ask([&](auto& b) {
    b.input()->GetSel(s, e);
    shownText = b.input()->Text();
    HWND opt = b.Control(L"chkOption0");
    tip = b.ToolTip(opt);
    ::SendMessageW(opt, BM_CLICK, 0, 0);
    nvtest::SaveScreenshot(b.hwnd(), L"inputbox");
    Enter(b);
  }, L"report.txt\r\nsecond line", nv::kInFileNameMode, L"Rename the item\r\nC:\\Temp\\report.txt");
  EXPECT_EQ(shownText, L"report.txt") << "only the first line of the default text";
  EXPECT_EQ(s, 0);
  EXPECT_EQ(e, 6) << "file-name mode selects the name without its extension";
  EXPECT_EQ(tip, L"Opens the new file");
  EXPECT_EQ(box.Option1Value, 0);
  EXPECT_TRUE(box.Option1Caption.empty()) << "the unload resets the option captions";
}

TEST(InputBox, ExtraButtonAcceptsAndSwapsWithCtrlEnter) {
  auto& box = nv::InputBox();
  box.SetExtraButton(L"Open", 75, false, false, L"", L"", L"");
  std::wstring r = Ask([](auto& b) { Type(b, L"a"); nvtest::SendKey(b.input()->hWnd(), VK_RETURN, nvtest::kCtrl); }, L"");
  EXPECT_EQ(r, L"a");
  EXPECT_TRUE(box.ConfirmedByExtra);
  r = Ask([](auto& b) { Type(b, L"b"); Enter(b); }, L"");
  EXPECT_EQ(r, L"b");
  EXPECT_FALSE(box.ConfirmedByExtra) << "Enter is OK while the extra button stays for the next call";

  box.SetExtraButton(L"Open", 75, true, false, L"", L"", L"");
  Ask([](auto& b) { Type(b, L"c"); Enter(b); }, L"");
  EXPECT_TRUE(box.ConfirmedByExtra) << "with ctrlEnterAccepts Enter runs the extra button";
  box.SetExtraButton(L"", 0, false, false, L"", L"", L"");
}

TEST(InputBox, NameCheckReportsSameExistingAndFreeNames) {
  auto& box = nv::InputBox();
  std::wstring dir = nvtest::ScratchDir();
  ::CreateDirectoryW((dir + L"\\taken").c_str(), nullptr);
  box.SetBaseFolder(dir);
  std::vector<std::wstring> statuses;
  Ask([&](auto& b) {
    HWND status = b.Control(L"lblStatus");
    for (auto name : {L"orig", L"taken", L"free"}) {
      b.input()->Text(name);
      statuses.push_back(nv::WindowTextOf(status));
    }
    nvtest::SendKey(b.input()->hWnd(), VK_ESCAPE);
  }, L"orig", nv::kInNameCheck);
  EXPECT_EQ(statuses, (std::vector<std::wstring>{L"Same as source name.", L"Name exists.", L"Name is available."}));
  box.SetBaseFolder(L"");
}

TEST(InputBox, TipsBoxTogglesAndDialogKeepsItsBottomEdge) {
  RECT before{}, after{};
  bool tipsVisible = false;
  Ask([&](auto& b) {
    ::GetWindowRect(b.hwnd(), &before);
    nvtest::SendKey(b.input()->hWnd(), VK_F1);
    ::GetWindowRect(b.hwnd(), &after);
    tipsVisible = ::IsWindowVisible(b.Control(L"picTips"));
    nvtest::SendKey(b.input()->hWnd(), VK_ESCAPE);
  }, L"", nv::kInTipsInBox, L"Pattern:", L"Use * and ?\r\nSeparate patterns with ;");
  EXPECT_TRUE(tipsVisible);
  EXPECT_GT(after.bottom - after.top, before.bottom - before.top);
  EXPECT_EQ(after.bottom, before.bottom);
}

TEST(InputBox, AnswerHookRepliesWithText) {
  nv::SetAnswerHook([](const nv::ModalQuestion& q) -> std::optional<int> {
    if (q.reply) *q.reply = L"from hook";
    return 1;
  });
  EXPECT_EQ(nv::InputBox().AskText(nullptr, L"Name:", L"", L"", L"", L"x"), L"from hook");
  EXPECT_TRUE(nv::InputBox().Confirmed);
  nv::SetAnswerHook(nullptr);
}

}  // namespace

namespace {

TEST(InputBox, ExtraButtonMenuFillsTheFieldAndMayAccept) {
  auto& box = nv::InputBox();
  std::wstring keyword;
  nv::frmInputBox2::ShowInputHelperMenu = [&](const std::wstring& s, POINT, std::wstring& text) {
    keyword = s;
    text = L"C:\\Chosen";
    return true;
  };
  box.SetExtraButton(L"...", 30, false, false, L"", L"", L"openitem");
  std::wstring r = Ask([](auto& b) { ::SendMessageW(b.Control(L"cmdExtra"), BM_CLICK, 0, 0); }, L"start");
  EXPECT_EQ(keyword, L"openitem");
  EXPECT_EQ(r, L"C:\\Chosen");
  EXPECT_TRUE(box.ConfirmedByExtra);
  box.SetExtraButton(L"", 0, false, false, L"", L"", L"");
  nv::frmInputBox2::ShowInputHelperMenu = nullptr;
}

TEST(InputBox, CopySubjectFromTheHeader) {
  nv::SetTrackPopupForTests([](HMENU menu, UINT, int, int, HWND) { return static_cast<int>(::GetMenuItemID(menu, 0)); });
  std::wstring clip;
  Ask([&](auto& b) {
    clip = UntilClipboardAgrees(L"Rename\r\nC:\\Temp\\a.txt", [&] {
      ::SendMessageW(b.hwnd(), WM_RBUTTONUP, 0, MAKELPARAM(20, 10));
      return nv::ReadClipboardText(false);
    });
    nvtest::SendKey(b.input()->hWnd(), VK_ESCAPE);
  }, L"", 0, L"Rename\r\nC:\\Temp\\a.txt");
  nv::SetTrackPopupForTests(nullptr);
  EXPECT_EQ(clip, L"Rename\r\nC:\\Temp\\a.txt");
}

}  // namespace

namespace {

TEST(InputBox, ASecondAskWhileOneIsOpenIsACancel) {
  std::wstring inner = L"x";
  bool innerConfirmed = true;
  std::wstring r = Ask([&](auto& b) {
    inner = nv::InputBox().AskText(nullptr, L"Again?", L"", L"", L"", L"y");
    innerConfirmed = b.Confirmed;
    Type(b, L"outer");
    Enter(b);
  }, L"");
  EXPECT_EQ(inner, L"");
  EXPECT_FALSE(innerConfirmed);
  EXPECT_EQ(r, L"outer") << "the open dialog is untouched";
}

}  // namespace
