#include "app/util/MsgBox.h"
#include "controls/dialogs/AnswerHook.h"
#include "controls/dialogs/DialogHelpers.h"
#include "controls/dialogs/frmInfoBox.h"
#include "controls/textmenu/PopupMenuFromText.h"
#include "controls/edit/EditSupport.h"
#include "controls/forms/Controls.h"
#include "controls/forms/Scale.h"
#include "controls/forms/Theme.h"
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

// Runs `act` on the info box once it is on screen, while `entry` shows it.
template <typename Entry>
auto WithBox(std::function<void(nv::frmInfoBox&)> act, Entry entry) {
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

void Key(nv::frmInfoBox& b, UINT vk, unsigned mods = nvtest::kNone) {
  HWND target = b.focusedControl();
  if (!target) target = b.Control(L"cmdButton1");
  nvtest::SendKey(target, vk, mods);
}

void Press(nv::frmInfoBox& b, const wchar_t* name) {
  ::SendMessageW(b.Control(name), BM_CLICK, 0, 0);
}

TEST(InfoBox, ButtonsKeysAndResults) {
  struct Case { int buttons; std::function<void(nv::frmInfoBox&)> act; int expected; const char* what; };
  auto press = [](const wchar_t* n) { return [n](nv::frmInfoBox& b) { Press(b, n); }; };
  auto key = [](UINT vk, unsigned mods = 0) { return [vk, mods](nv::frmInfoBox& b) { Key(b, vk, mods); }; };
  auto closeWindow = [](nv::frmInfoBox& b) { ::PostMessageW(b.hwnd(), WM_CLOSE, 0, 0); };
  const Case cases[] = {
      {3, press(L"cmdButton1"), 1, "OK"},
      {3, press(L"cmdButton2"), 2, "Cancel"},
      {3, closeWindow, 2, "closing the window"},
      {3, key(VK_ESCAPE), 2, "Esc on OK/Cancel"},
      {3, key(VK_RETURN, nvtest::kCtrl), 1, "Ctrl+Enter"},
      {4, press(L"cmdButton3"), 6, "Yes"},
      {4, press(L"cmdButton1"), 7, "No"},
      {4, press(L"cmdButton2"), 2, "Cancel of three"},
      {4, key('Y'), 6, "letter Y"},
      {4, key('N'), 7, "letter N"},
      {4, key('C'), 2, "letter C"},
      {1, key(VK_ESCAPE), 1, "Esc on a single OK box"},
      {1, key(VK_RETURN), 1, "Enter on a single OK box"},
      {0x83, press(L"cmdButton1"), 1, "Yes of a Yes/No box"},
      {0x83, press(L"cmdButton2"), 2, "No of a Yes/No box"},
      {0x103, key(VK_RETURN), 2, "focus starts on the second button"},
  };
  for (const auto& c : cases) {
    int r = WithBox(c.act, [&] { return nv::ShowInfoBox(L"Question", L"", L"Body text", 5, c.buttons); });
    EXPECT_EQ(r, c.expected) << c.what;
    EXPECT_FALSE(nv::InfoBox().loaded()) << c.what;
  }
}

TEST(InfoBox, AnswerLettersOnlyAnswerThreeButtonBoxes) {
  for (int buttons : {3, 0x83}) {
    bool stillOpen = false;
    int r = WithBox([&](nv::frmInfoBox& b) {
      Key(b, 'Y');
      Key(b, 'N');
      stillOpen = b.loaded();
      Key(b, VK_ESCAPE);
    }, [&] { return nv::ShowInfoBox(L"Delete?", L"", L"", 7, buttons); });
    EXPECT_TRUE(stillOpen) << "buttons " << buttons;
    EXPECT_EQ(r, 2);
  }
}

TEST(InfoBox, CaptionsMarkersBodyAndLayout) {
  std::wstring caption, key, body, b1, b2;
  int subIndex = 0, width = 0, b1Left = 0, b2Left = 0, b1Right = 0, clientRight = 0;
  WithBox([&](nv::frmInfoBox& b) {
    caption = b.Caption;
    key = b.ImageKey;
    subIndex = b.ImageListIndex;
    body = b.body()->Text();
    b1 = nv::WindowTextOf(b.Control(L"cmdButton1"));
    b2 = nv::WindowTextOf(b.Control(L"cmdButton2"));
    RECT r{};
    ::GetWindowRect(b.hwnd(), &r);
    width = r.right - r.left;
    auto c1 = nv::ControlRef(b.Control(L"cmdButton1")).rect();
    auto c2 = nv::ControlRef(b.Control(L"cmdButton2")).rect();
    b1Left = c1.left, b1Right = c1.right, b2Left = c2.left;
    RECT cr{};
    ::GetClientRect(b.hwnd(), &cr);
    clientRight = cr.right - c2.right;
    nvtest::SaveScreenshot(b.hwnd(), L"infobox-message");
    Press(b, L"cmdButton2");
  }, [&] {
    return nv::ShowInfoBox(L"Delete the selected files?\r|:quwarn", L"3 items in C:\\Temp\r|: 12",
                           std::wstring(L"first line\nsecond\0line", 22), 7, 0x83);
  });
  EXPECT_EQ(caption, L"Delete the selected files?");
  EXPECT_EQ(key, L"quwarn");
  EXPECT_EQ(subIndex, 12);
  EXPECT_EQ(body, L"first line\r\nsecond line");
  EXPECT_EQ(b1, L"Yes");
  EXPECT_EQ(b2, L"No");
  EXPECT_LE(width, 600);
  EXPECT_EQ(b2Left - b1Right, 4) << "the two buttons are right-aligned 4 pixels apart";
  EXPECT_GT(b2Left, b1Left);
  EXPECT_EQ(clientRight, 12);
  EXPECT_TRUE(nv::InfoBox().ImageKey.empty()) << "the unload resets the one-shot fields";
}

TEST(InfoBox, ShortMessageGivesNarrowerBoxAndSingleButtonIsRightAligned) {
  int width = 0, rightGap = -1;
  WithBox([&](nv::frmInfoBox& b) {
    RECT r{}, cr{};
    ::GetWindowRect(b.hwnd(), &r);
    ::GetClientRect(b.hwnd(), &cr);
    width = r.right - r.left;
    rightGap = cr.right - nv::ControlRef(b.Control(L"cmdButton1")).rect().right;
    EXPECT_FALSE(::IsWindowVisible(b.Control(L"cmdButton2")));
    Press(b, L"cmdButton1");
  }, [] { return nv::ShowInfoBox(L"Done.", L"", L"OK", 0, 1); });
  EXPECT_LT(width, 600);
  EXPECT_EQ(rightGap, 12);
}

TEST(InfoBox, CheckBoxAndCopyButton) {
  bool checked = false;
  std::wstring tip, clip;
  bool stayedOpen = false;
  int r = WithBox([&](nv::frmInfoBox& b) {
    HWND box = b.Control(L"chkOption0");
    EXPECT_EQ(nv::WindowTextOf(box), L"Don't ask again");
    tip = b.ToolTip(box);
    ::SendMessageW(box, BM_CLICK, 0, 0);
    clip = UntilClipboardAgrees(L"Copy me", [&] {
      Press(b, L"cmdButton3");  // Copy
      return nv::ReadClipboardText(false);
    });
    stayedOpen = b.loaded();
    Key(b, VK_ESCAPE);
  }, [&] {
    return nv::ShowInfoBox(L"Caption", L"", L"Copy me", 6, 3, -1, L"Don't ask again|Stops the question", &checked, nullptr, true);
  });
  EXPECT_EQ(r, 2);
  EXPECT_TRUE(checked) << "the check box state comes back also on cancel";
  EXPECT_EQ(tip, L"Stops the question");
  EXPECT_TRUE(stayedOpen);
  EXPECT_EQ(clip, L"Copy me");

  checked = true;
  bool extraShown = true;
  WithBox([&](nv::frmInfoBox& b) {
    extraShown = ::IsWindowVisible(b.Control(L"cmdButton3"));
    Press(b, L"cmdButton1");
  }, [&] { return nv::ShowInfoBox(L"Caption", L"", L"", 6, 1, -1, L"", &checked, nullptr, true); });
  EXPECT_FALSE(checked) << "an empty check caption gives false";
  EXPECT_FALSE(extraShown) << "no copy button for an empty body";
}

TEST(InfoBox, AnswerHookAnswersWithoutAWindow) {
  std::wstring seen;
  nv::SetAnswerHook([&](const nv::ModalQuestion& q) -> std::optional<int> {
    seen = std::wstring(q.kind) + L":" + std::wstring(q.caption);
    return 6;
  });
  EXPECT_EQ(nv::ShowInfoBox(L"Overwrite?", L"", L"", 5, 4), 6);
  nv::SetAnswerHook(nullptr);
  EXPECT_EQ(seen, L"InfoBox:Overwrite?");
  EXPECT_FALSE(nv::InfoBox().loaded());
}

TEST(InfoBox, TextModeEditsStatisticsAndReadOnly) {
  auto& box = nv::InfoBox();
  std::wstring result = L"unchanged", footer;
  box.ShowStatistics = true;
  WithBox([&](nv::frmInfoBox& b) {
    footer = nv::WindowTextOf(b.Control(L"lblFooter"));
    HWND edit = b.body()->hWnd();
    ::SetFocus(edit);
    b.body()->CaretToEnd();
    nvtest::SendKey(edit, VK_RETURN);
    nvtest::SendChar(edit, L'x');
    nvtest::SaveScreenshot(b.hwnd(), L"infobox-text");
    nvtest::SendKey(edit, VK_RETURN, nvtest::kCtrl);
  }, [&] {
    box.ShowTextBox(L"a  b", L"", 0, -1, -1, L"Norvanta", false, true, L"Edit the list", L"", L"",
                    0, nullptr, result);
    return 0;
  });
  EXPECT_EQ(footer, L"1 line, 3 words, 4 characters");
  EXPECT_EQ(result, L"a  b\r\nx") << "Enter breaks the line, Ctrl+Enter accepts";

  WithBox([&](nv::frmInfoBox& b) { Key(b, VK_RETURN); }, [&] {
    box.ShowTextBox(L"line1\nline2", L"", 0, -1, -1, L"Norvanta", true, false, L"Report", L"", L"",
                    0, nullptr, result);
    return 0;
  });
  EXPECT_EQ(result, L"") << "read-only view returns no text";
}

TEST(InfoBox, LiveTextBoxIsRefreshedInPlace) {
  auto& box = nv::InfoBox();
  std::wstring unused;
  box.ShowModeless = true;
  box.ShowTextBox(L"first", L"", 0, -1, -1, L"Norvanta", true, false, L"One", L"", L"", 0, nullptr, unused);
  ASSERT_TRUE(box.IsLive);
  HWND window = box.hwnd();
  box.ShowTextBox(L"second", L"", 0, -1, -1, L"Norvanta", true, false, L"Two", L"", L"", 0, nullptr, unused);
  EXPECT_EQ(box.hwnd(), window);
  EXPECT_EQ(box.body()->Text(), L"second");
  EXPECT_EQ(box.Caption, L"Two");
  box.AcceptFirst();
  EXPECT_FALSE(box.loaded());
  EXPECT_FALSE(box.IsLive);
}

TEST(InfoBox, InfoTextStartsWithEmptyLineAndWrapsWithoutWordWrap) {
  auto& box = nv::InfoBox();
  std::wstring shown;
  WithBox([&](nv::frmInfoBox& b) {
    shown = b.body()->Text();
    Key(b, VK_ESCAPE);
  }, [&] {
    box.ShowInfoText(std::wstring(60, L'a') + L" " + std::wstring(60, L'b') + L"\nnext", true, L"Tips",
                     L"", 600, 300, L"Norvanta", true, 1, L"");
    return 0;
  });
  EXPECT_EQ(shown, L"\r\n" + std::wstring(60, L'a') + L"\r\n" + std::wstring(60, L'b') + L"\r\nnext");
}

}  // namespace

namespace {

TEST(InfoBoxEvents, ShortcutAndSecondButtonKeysClose) {
  auto& box = nv::InfoBox();
  nv::frmInfoBox::ShortcutCommandOf = [](int key, int shift) { return key == VK_F9 && shift == 2 ? 4711 : 0; };
  box.ShortcutCommand = 4711;
  int r = WithBox([](nv::frmInfoBox& b) { Key(b, VK_F9, nvtest::kCtrl); },
                  [] { return nv::ShowInfoBox(L"Opened by Ctrl+F9", L"", L"", 6, 3); });
  EXPECT_EQ(r, 1) << "the shortcut that opened the box closes it with the first accept";
  nv::frmInfoBox::ShortcutCommandOf = nullptr;

  box.Button2Key = 'D';
  box.Button2Shift = 0;
  bool second = false;
  WithBox([&](nv::frmInfoBox& b) { Key(b, 'D'); }, [&] {
    nv::ShowInfoBox(L"Delete?", L"", L"", 6, 3);
    second = nv::InfoBox().Accepted2;
    return 0;
  });
  EXPECT_TRUE(second);
}

TEST(InfoBoxEvents, WordWrapSwitchKeepsTextAndWaitingTaskClosesTheBox) {
  auto& box = nv::InfoBox();
  std::wstring before, after;
  int styleAfter = 0;
  std::wstring unused;
  WithBox([&](nv::frmInfoBox& b) {
    before = b.body()->Text();
    ::SendMessageW(b.Control(L"chkWordWrap"), BM_CLICK, 0, 0);  // off
    after = b.body()->Text();
    styleAfter = b.EditStyle;
    Key(b, VK_ESCAPE);
  }, [&] {
    box.ShowTextBox(L"one two three", L"", 0, -1, -1, L"Norvanta", false, true, L"", L"", L"", 0, nullptr, unused);
    return 0;
  });
  EXPECT_EQ(after, before);
  EXPECT_EQ(styleAfter, 1);
  EXPECT_FALSE(box.WordWrapResult);

  wchar_t sys[MAX_PATH]{};
  ::GetSystemDirectoryW(sys, MAX_PATH);
  box.SetTask(2, std::wstring(sys) + L"\\cmd.exe", L"/c exit 0", 0);
  box.ShowMessageBox(L"Please wait...", L"", L"", 2, 2, -1, -1, L"Norvanta", true, nullptr);
  EXPECT_TRUE(box.Accepted) << "the box closes as accepted when the program ends";

  box.SetTask(2, L"C:\\no\\such\\program.exe", L"", 0);
  box.ShowMessageBox(L"Please wait...", L"", L"", 2, 2, -1, -1, L"Norvanta", true, nullptr);
  EXPECT_FALSE(box.Accepted);
  EXPECT_FALSE(box.TaskError.empty());
}

}  // namespace

namespace {

TEST(InfoBoxEvents, ClosingALiveTextViewerStoresItsGeometry) {
  auto& box = nv::InfoBox();
  auto& g = nv::ViewerGeometry();
  g = {};
  std::wstring unused;
  auto open = [&](bool hex) {
    g.textViewerOpen = true;
    box.ShowModeless = true;
    box.HexView = hex;
    box.ShowTextBox(L"text", L"", 0, 500, 300, L"Norvanta", true, true, L"View", L"", L"", 0, nullptr, unused);
    ::SetWindowPos(box.hwnd(), nullptr, 40, 50, hex ? 520 : 480, 300, SWP_NOZORDER);
  };
  open(false);
  box.AcceptFirst();
  EXPECT_EQ(g.QFVWrap, 1);
  EXPECT_EQ(g.QFVLeft, 40);
  EXPECT_EQ(g.QFVWidth, 480);
  EXPECT_FALSE(g.textViewerOpen);
  open(true);
  box.AcceptFirst();
  EXPECT_EQ(g.QFVWidthHex, 520) << "the hex view keeps its own width";
  EXPECT_EQ(g.QFVWidth, 480);

  open(false);
  ::SendMessageW(box.Control(L"chkWordWrap"), BM_CLICK, 0, 0);  // wrap off
  ::ShowWindow(box.hwnd(), SW_MAXIMIZE);
  box.AcceptFirst();
  EXPECT_EQ(g.QFVWrap, 0);
  EXPECT_EQ(g.QFVWidth, 480) << "a maximised viewer leaves the stored geometry alone";
  g = {};
}

}  // namespace

namespace {

TEST(InfoBoxLook, DarkModeUsesOurColoursAndAdaptedCaption) {
  nv::SetDarkModeSetting(1);
  COLORREF body = 0;
  WithBox([&](nv::frmInfoBox& b) {
    body = b.body()->BackColor();
    nvtest::PumpUntilIdle(std::chrono::milliseconds(50));
    nvtest::SaveScreenshot(b.hwnd(), L"infobox-dark");
    Press(b, L"cmdButton1");
  }, [] { return nv::ShowInfoBox(L"Could not delete the file", L"C:\\Temp\\locked.txt", L"The file is in use by another program.", 7, 1); });
  nv::SetDarkModeSetting(-1);
  EXPECT_EQ(body, RGB(43, 43, 43)) << "the body takes the dark dialog colour";
}

TEST(InfoBoxLook, TheWaitingPictureBlinksOnceASecondOnlyInDarkMode) {
  for (int dark : {1, 0}) {
    nv::SetDarkModeSetting(dark);
    std::vector<bool> states;
    nv::Timer watch;
    WithBox([&](nv::frmInfoBox& b) {
      states.push_back(b.BlinkOn);
      const DWORD start = ::GetTickCount();
      watch.Start(20, [&, start] {
        if (states.back() != b.BlinkOn) {
          states.push_back(b.BlinkOn);
          if (b.BlinkOn) nvtest::SaveScreenshot(b.hwnd(), L"infobox-blink");
        }
        if (states.size() >= 3 || ::GetTickCount() - start > 2600) {
          watch.Stop();
          Press(b, L"cmdButton2");
        }
      });
    }, [] {
      nv::InfoBox().SetTask(1, L"", L"", 0);  // no program: only the owner closes it
      return nv::InfoBox().ShowMessageBox(L"Please wait...", L"", L"", 2, 2, -1, -1, L"Norvanta", true, nullptr);
    });
    nv::SetDarkModeSetting(-1);
    if (dark) EXPECT_EQ(states, (std::vector<bool>{false, true, false})) << "on after a second, off after two";
    else EXPECT_EQ(states, (std::vector<bool>{false})) << "no blink in light mode";
  }
}

}  // namespace

namespace {

TEST(InfoBoxEvents, CopySubjectMenuCopiesCaptionAndSubCaption) {
  nv::SetTrackPopupForTests([](HMENU menu, UINT, int, int, HWND) { return static_cast<int>(::GetMenuItemID(menu, 0)); });
  struct Case { const wchar_t* sub; std::wstring expected; };
  const Case cases[] = {{L"", L"Subject"}, {L"Second line", L"Subject\r\nSecond line"}};
  for (const auto& c : cases) {
    std::wstring clip;
    WithBox([&](nv::frmInfoBox& b) {
      HWND msg = b.Control(L"picMessage");
      clip = UntilClipboardAgrees(c.expected, [&] {
        nv::TextToClipboard(L"-");
        ::SendMessageW(msg, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(20, 10));
        ::SendMessageW(msg, WM_RBUTTONUP, 0, MAKELPARAM(20, 10));
        return nv::ReadClipboardText(false);
      });
      Press(b, L"cmdButton1");
    }, [&] { return nv::ShowInfoBox(L"Subject", c.sub, L"Body", 6, 1); });
    EXPECT_EQ(clip, c.expected);
  }
  nv::SetTrackPopupForTests(nullptr);
}

}  // namespace

namespace {

TEST(InfoBoxEvents, ASecondBoxWhileOneIsOpenAsksWithTheSystemBox) {
  std::wstring asked;
  int inner = 0;
  bool firstStillOpen = false;
  int outer = WithBox([&](nv::frmInfoBox& b) {
    nv::SetMessageBoxHook([&](const nv::MessageBoxCall& c) -> std::optional<int> {
      asked = c.prompt;
      return IDYES;
    });
    inner = nv::ShowInfoBox(L"Nested", L"", L"while open", 5, 0x83);
    firstStillOpen = b.loaded() && b.Caption == L"Outer";
    Press(b, L"cmdButton1");
  }, [] { return nv::ShowInfoBox(L"Outer", L"", L"", 6, 1); });
  nv::SetMessageBoxHook(nullptr);
  EXPECT_EQ(inner, 1) << "Yes of a Yes/No info box is 1";
  EXPECT_EQ(asked, L"Nested\r\n\r\nwhile open");
  EXPECT_TRUE(firstStillOpen);
  EXPECT_EQ(outer, 1);
}

}  // namespace

namespace {

TEST(InfoBoxLook, ScaledDisplayScalesWidthAndButtons) {
  nv::SetScreenScaleForTesting(1.5);
  int width = 0, buttonWidth = 0, gap = 0;
  WithBox([&](nv::frmInfoBox& b) {
    RECT r{};
    ::GetWindowRect(b.hwnd(), &r);
    width = r.right - r.left;
    auto b1 = nv::ControlRef(b.Control(L"cmdButton1")).rect();
    auto b2 = nv::ControlRef(b.Control(L"cmdButton2")).rect();
    buttonWidth = b1.right - b1.left;
    gap = b2.left - b1.right;
    Press(b, L"cmdButton2");
  }, [] { return nv::ShowInfoBox(L"Question", L"", std::wstring(400, L'w'), 5, 3); });
  nv::SetScreenScaleForTesting(0);
  EXPECT_LE(width, 900) << "600 pixels at 96 DPI, scaled";
  EXPECT_GT(width, 600) << "a long body uses the scaled width";
  EXPECT_EQ(buttonWidth, 112) << "75 x 1.5 rounds to the even 112";
  EXPECT_EQ(gap, 4) << "the message mode's button gap is not scaled";
}

}  // namespace

namespace {

TEST(InfoBoxEvents, CtrlCCopiesTheWholeBodyUnlessPartIsSelected) {
  std::wstring whole, part;
  WithBox([&](nv::frmInfoBox& b) {
    HWND edit = b.body()->hWnd();
    ::SetFocus(edit);
    whole = UntilClipboardAgrees(L"alpha beta", [&] {
      b.body()->SetSel(0, 0, false);
      nvtest::SendKey(edit, 'C', nvtest::kCtrl);
      return nv::ReadClipboardText(false);
    });
    part = UntilClipboardAgrees(L"- beta", [&] {
      nv::TextToClipboard(L"-");
      b.body()->SetSel(6, 4, false);
      nvtest::SendKey(edit, 'C', nvtest::kCtrl);  // left to the field: the box copies nothing
      std::wstring afterKey = nv::ReadClipboardText(false);
      nvtest::SendChar(edit, 3);  // the character Ctrl+C types: the field copies its selection
      return afterKey + L" " + nv::ReadClipboardText(false);
    });
    Key(b, VK_ESCAPE);
  }, [] { return nv::ShowInfoBox(L"Caption", L"", L"alpha beta", 6, 1, -1, L"", nullptr, nullptr, true); });
  EXPECT_EQ(whole, L"alpha beta");
  EXPECT_EQ(part, L"- beta");
}

}  // namespace

namespace {

TEST(InfoBoxWeb, DocumentsBecomeTextWithTheirLinks) {
  struct Case { const wchar_t* content; const wchar_t* markup; };
  const Case cases[] = {
      {L" https://example.org/a ", L"<a href=\"https://example.org/a\">https://example.org/a</a>"},
      {L"<html><head><title>T</title></head><body><p>Read   the\n<a href='x.html'>guide</a>.</p>"
       L"<script>var a = '<a href=y>';</script>Tom &amp; Jerry &lt;3<br>end</body></html>",
       L"Read the <a href=\"x.html\">guide</a>.\r\n\r\nTom & Jerry \u20393\r\nend"},
      {L"<A HREF=\"zqs:Go &quot;x&quot;\">run</A> <b>bold</b>", L"<a href=\"zqs:Go %22x%22\">run</a> bold"},
      {L"<a name=top>no link</a><a href=\"u\">open", L"no link<a href=\"u\">open</a>"},
  };
  for (const auto& c : cases) EXPECT_EQ(nv::WebContentToLinkMarkup(c.content), c.markup) << c.content;
}

TEST(InfoBoxWeb, LinksOpenThroughTheShellAndScriptLinksCloseTheBox) {
  auto& box = nv::InfoBox();
  std::vector<std::wstring> opened;
  nv::frmInfoBox::OpenLink = [&](const std::wstring& a) { opened.push_back(a); };
  bool placed = false;
  WithBox([&](nv::frmInfoBox& b) {
    HWND view = b.Control(L"MyBrowser");
    ASSERT_NE(view, nullptr);
    RECT v{}, btn{};
    ::GetWindowRect(view, &v);
    ::GetWindowRect(b.Control(L"cmdButton1"), &btn);
    RECT client{};
    ::GetClientRect(b.hwnd(), &client);
    ::MapWindowPoints(b.hwnd(), nullptr, reinterpret_cast<POINT*>(&client), 2);
    placed = btn.bottom <= client.bottom && btn.top > v.bottom && btn.right <= v.right + 1 && v.right - v.left >= 300 && v.bottom - v.top >= 50 &&
             !::IsWindowVisible(b.Control(L"cmdButton2"));
    nvtest::PumpUntilIdle(std::chrono::milliseconds(50));
    nvtest::SaveScreenshot(b.hwnd(), L"infobox-web");
    nvtest::Click(view, 4, 6);  // on the first link, which starts the text
    nvtest::PumpUntilIdle(std::chrono::milliseconds(50));
    // The second link, as the view reports a click on it.
    NMLINK link{};
    link.hdr = {view, static_cast<UINT_PTR>(::GetDlgCtrlID(view)), NM_CLICK};
    lstrcpynW(link.item.szUrl, L"zqs:Go x", L_MAX_URL_LENGTH);
    ::SendMessageW(b.hwnd(), WM_NOTIFY, link.hdr.idFrom, reinterpret_cast<LPARAM>(&link));
  }, [&] {
    box.ShowWebContent(L"<a href=\"https://example.org/\">Example</a> pages<br>Run <a href=\"zqs:Go x\">the script</a>",
                       L"Norvanta", -1, -1, nullptr);
    return 0;
  });
  nv::frmInfoBox::OpenLink = nullptr;
  EXPECT_TRUE(placed) << "the page above a single right-aligned button";
  EXPECT_EQ(opened, std::vector<std::wstring>{L"https://example.org/"});
  EXPECT_TRUE(box.Accepted);
  EXPECT_EQ(box.LinkScript, L"Go x");
}

}  // namespace

namespace {

TEST(InfoBoxCopyOptions, ShowsTheFieldsAndReturnsThemOnlyWhenAccepted) {
  nv::frmInfoBox& box = nv::InfoBox();
  auto give = [&] {
    box.OnNameCollision = 10;
    box.OnFailure = -1;
    box.Verify = 3;
    box.Logging = 0;
    box.LogToDefaultLocation = 1;
    box.PreserveItemDates = 1;
    box.AskBeforeMergingFolders = 0;
  };
  struct Seen { std::wstring collision, subCaption; bool logDefaultEnabled = true, afterClick = false; };
  for (bool ok : {false, true}) {
    give();
    Seen seen;
    bool accepted = !ok;
    WithBox([&](nv::frmInfoBox& b) {
      wchar_t buf[128]{};
      HWND list = b.Control(L"cboOnCollision");
      ::SendMessageW(list, CB_GETLBTEXT, ::SendMessageW(list, CB_GETCURSEL, 0, 0), reinterpret_cast<LPARAM>(buf));
      seen.collision = buf;
      seen.subCaption = b.SubCaption;
      seen.logDefaultEnabled = ::IsWindowEnabled(b.Control(L"chkCopyOption10"));
      ::SendMessageW(b.Control(L"chkCopyOption7"), BM_CLICK, 0, 0);  // logging on
      seen.afterClick = ::IsWindowEnabled(b.Control(L"chkCopyOption10"));
      ::SendMessageW(b.Control(L"chkCopyOption12"), BM_CLICK, 0, 0);
      ::SendMessageW(b.Control(L"cboVerify"), CB_SETCURSEL, 5, 0);
      nvtest::PumpUntilIdle(std::chrono::milliseconds(50));
      if (ok) nvtest::SaveScreenshot(b.hwnd(), L"infobox-copy-options");
      Press(b, ok ? L"cmdButton1" : L"cmdButton2");
    }, [&] {
      box.ShowCopyOptions(6, nullptr, accepted);
      return 0;
    });
    EXPECT_EQ(accepted, ok);
    EXPECT_EQ(seen.collision, L"Affix last modified date to existing");
    EXPECT_EQ(seen.subCaption, L"Configure Custom Copy operations.");
    EXPECT_FALSE(seen.logDefaultEnabled) << "log location only with logging";
    EXPECT_TRUE(seen.afterClick);
    EXPECT_EQ(box.OnNameCollision, 10);
    EXPECT_EQ(box.OnFailure, -1);
    EXPECT_EQ(box.Verify, ok ? 5 : 3);
    EXPECT_EQ(box.Logging, ok ? 1 : 0);
    EXPECT_EQ(box.AskBeforeMergingFolders, ok ? 1 : 0);
    EXPECT_EQ(box.LogToDefaultLocation, 1) << "a disabled box keeps its state";
    EXPECT_EQ(box.PreserveItemDates, 1);
  }
}

}  // namespace

namespace {

TEST(InfoBox, ARememberedPlaceOffTheScreenIsBroughtBack) {
  RECT r{};
  WithBox([&](nv::frmInfoBox& b) {
    ::GetWindowRect(b.hwnd(), &r);
    Press(b, L"cmdButton1");
  }, [] {
    auto& box = nv::InfoBox();
    box.UseSavedPosition = true;  // where it closed last time: a monitor that is gone
    box.SavedLeft = 30000;
    box.SavedTop = -30000;
    return nv::ShowInfoBox(L"Moved.", L"", L"OK", 0, 1);
  });
  RECT screen{::GetSystemMetrics(SM_XVIRTUALSCREEN), ::GetSystemMetrics(SM_YVIRTUALSCREEN), 0, 0};
  screen.right = screen.left + ::GetSystemMetrics(SM_CXVIRTUALSCREEN);
  screen.bottom = screen.top + ::GetSystemMetrics(SM_CYVIRTUALSCREEN);
  EXPECT_GE(r.left, screen.left);
  EXPECT_GE(r.top, screen.top);
  EXPECT_LE(r.right, screen.right);
  EXPECT_LE(r.bottom, screen.bottom);
  EXPECT_GT(r.right, r.left);
}

}  // namespace
