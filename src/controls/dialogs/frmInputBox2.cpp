#include "controls/dialogs/frmInputBox2.h"
#include "controls/forms/Placement.h"
#include "controls/dialogs/AnswerHook.h"
#include "controls/dialogs/CaptionText.h"
#include "controls/dialogs/DarkColor.h"
#include "controls/dialogs/MsgBoxTr.h"
#include "controls/dialogs/TokenLists.h"
#include "controls/dialogs/Tr.h"
#include "controls/edit/EditSupport.h"
#include "controls/edit/EditWordBreak.h"
#include "controls/forms/Scale.h"
#include "controls/forms/Theme.h"
#include "controls/menus/PopupMenu.h"
#include "app/startup/AppGlobals.h"
#include "mainwindow/frmMain.h"
#include "platform/Scoped.h"
#include "util/paths/Extensions.h"
#include <algorithm>

namespace nv {

std::function<bool(const std::wstring&, POINT, std::wstring&)> frmInputBox2::ShowInputHelperMenu;
std::function<void()> frmInputBox2::ShowHelp;
int frmInputBox2::RenamePreselect = 1;
int frmInputBox2::FocusNoPreselect = 0;
int frmInputBox2::InputShowTipsByDefault = 0;

namespace {
constexpr ControlSpec kControls[] = {
    {L"picInput", Ctl::Host, 12, 56, 396, 23},
    {L"picTips", Ctl::Host, 12, 56, 396, 60},
    {L"lblStatus", Ctl::Label, 12, 0, 396, 16, L""},
    {L"cmdTips", Ctl::Button, 12, 0, 24, 23, L"?"},
    {L"chkOption0", Ctl::CheckBox, 12, 0, 100, 20, L""},
    {L"chkOption1", Ctl::CheckBox, 12, 0, 100, 20, L""},
    {L"cmdExtra", Ctl::Button, 0, 0, 75, 23, L""},
    {L"cmdOK", Ctl::DefaultButton, 0, 0, 75, 23, L"OK"},
    {L"cmdCancel", Ctl::Button, 0, 0, 75, 23, L"Cancel"},
};
constexpr int kDesignWidth = 420;
const wchar_t kFileNameForbidden[] = L"\\/:*?\"<>|\t";
const wchar_t kPatternForbidden[] = L"\\/:\"<>|";

int TextHeight(HDC dc, HFONT font) {
  SelectGuard sel(dc, font);
  TEXTMETRICW tm{};
  ::GetTextMetricsW(dc, &tm);
  return tm.tmHeight;
}
int TextWidth(HDC dc, HFONT font, const std::wstring& s) {
  SelectGuard sel(dc, font);
  SIZE sz{};
  ::GetTextExtentPoint32W(dc, s.c_str(), static_cast<int>(s.size()), &sz);
  return sz.cx;
}
std::wstring Lower(std::wstring s) {
  if (!s.empty()) ::CharLowerBuffW(s.data(), static_cast<DWORD>(s.size()));
  return s;
}
std::wstring Join(const std::wstring& folder, const std::wstring& name) {
  if (folder.empty() || (name.size() > 1 && name[1] == L':') || name.rfind(L"\\\\", 0) == 0)
    return name;
  return folder.back() == L'\\' ? folder + name : folder + L"\\" + name;
}
}  // namespace

frmInputBox2& InputBox() {
  static std::unique_ptr<frmInputBox2> box;
  if (!box) box = std::make_unique<frmInputBox2>();
  return *box;
}

frmInputBox2::frmInputBox2() : Form(kAppName, kDesignWidth, 140) {}
frmInputBox2::~frmInputBox2() { Unload(); }

void frmInputBox2::SetExtraButton(const std::wstring& caption, int width, bool ctrlEnterAccepts,
                                  bool enterToCtrlHandler, const std::wstring& toolTip,
                                  const std::wstring& okToolTip, const std::wstring& menuSpec) {
  ExtraCaption = caption;
  ExtraWidth = width;
  CtrlEnterAccepts = ctrlEnterAccepts;
  EnterToCtrlHandler = enterToCtrlHandler;
  ExtraToolTip = toolTip;
  OkToolTipExtra = okToolTip;
  ExtraMenuSpec = menuSpec;
}

void frmInputBox2::OnLoad() {
  AddAll(kControls);
  button(L"cmdOK").setText(Tr(L"OK"));
  button(L"cmdCancel").setText(Tr(L"Cancel"));
  {
    // The design is for a 9-point interface font.
    auto cancel = control(L"cmdCancel");
    cancel.move(cancel.left(), cancel.top(), RoundToInt(cancel.width() * InterfaceFontSize / 9), cancel.height());
  }
  for (auto n : {L"lblStatus", L"cmdTips", L"chkOption0", L"chkOption1", L"cmdExtra"})
    control(n).setVisible(false);
  SetCancelButton(L"cmdCancel");
  OnClick(L"cmdOK", [this] { AcceptDialog(); });
  OnClick(L"cmdCancel", [this] { CancelDialog(); });
  OnClick(L"cmdExtra", [this] { RunExtraButton(); });
  OnClick(L"cmdTips", [this] { ToggleTips(); });

  edtInput_ = std::make_unique<CEdit>();
  edtInput_->CreateEdit(nullptr, 0, 2, 0, 0, 0, 0, 0, true, L"", host(L"picInput"), false, false, true);
  ::SendMessageW(edtInput_->hWnd(), WM_SETFONT, reinterpret_cast<WPARAM>(font()), TRUE);
  Adopt(edtInput_->hWnd(), L"edtInput");
  auto& ev = edtInput_->events();
  ev.KeyDown = [this](int& key, int& shift) {
    if (key == VK_RETURN) {
      if (shift == 2) {
        HandleCtrlEnter();
        key = 0;
      }
      return;  // plain Enter: the default button
    }
    edtInput_->RenameKeyDown(key, shift, false, SelectBaseName, false);
  };
  ev.Change = [this] { EditChange(); };
  ev.GotFocus = [this] {
    if (!SelectBaseName && !CaretAtEnd) edtInput_->SetSel(0, -1, FocusNoPreselect == 1);
  };
  ev.GotFocusByMouse = [this](bool& cancel) {
    if (CaretAtEnd) return;
    edtInput_->SetSel(0, -1, FocusNoPreselect == 1);
    cancel = true;
  };
  if (TipsInBox) {
    edtTips_ = std::make_unique<CEdit>();
    edtTips_->CreateEdit(nullptr, 2, 8, 0, 0, 0, 0, 0, true, L"", host(L"picTips"));
    ::SendMessageW(edtTips_->hWnd(), WM_SETFONT, reinterpret_cast<WPARAM>(font()), TRUE);
    edtTips_->ReadOnly(true);
    edtTips_->Active(false);
  } else {
    control(L"picTips").setVisible(false);
  }
  LOGFONTW lf{};
  ::GetObjectW(font(), sizeof lf, &lf);
  lf.lfWeight = FW_BOLD;
  boldFont_.reset(::CreateFontIndirectW(&lf));
}

bool frmInputBox2::SetUpOption(int index, const std::wstring& caption, int value) {
  ButtonRef box = button(index == 0 ? L"chkOption0" : L"chkOption1");
  if (caption.empty()) {
    box.setVisible(false);
    return false;
  }
  std::wstring text = caption, tip;
  if (size_t bar = caption.find(L'|'); bar != std::wstring::npos) {
    text = caption.substr(0, bar);
    tip = caption.substr(bar + 1);
  }
  box.setText(text);
  SetToolTip(box.hwnd(), tip);
  box.setChecked(value != 0);
  box.setVisible(true);
  WindowDC dc(box.hwnd());
  box.move(box.left(), box.top(), TextWidth(dc, font(), StripAccel(text)) + Scaled(25), box.height());
  return true;
}

std::wstring frmInputBox2::AskText(HWND owner, const std::wstring& prompt,
                                   const std::wstring& secondLine, const std::wstring& tipsText,
                                   const std::wstring& title, const std::wstring& defaultText,
                                   int tipsLines, int flags, int dialogWidth,
                                   const std::wstring& iconKey, bool useEditorFont) {
  if (loaded() && modal()) {  // the one dialog is already asking: this call is a cancel
    Confirmed = false;
    return {};
  }
  size_t crlf = defaultText.find(L"\r\n");
  DefaultText = crlf == std::wstring::npos ? defaultText : defaultText.substr(0, crlf);
  IconKey = iconKey;
  UseEditorFont = useEditorFont;
  PromptLine1 = prompt;
  PromptLine2 = secondLine;
  TipsText = tipsText;
  Title = title;
  TipsLines = tipsLines;
  DialogWidth = dialogWidth;
  Flags = flags;
  HasTips = !TipsText.empty();
  TipsInBox = HasTips && (Flags & kInTipsInBox);
  Confirmed = ConfirmedByExtra = false;
  Result.clear();

  std::wstring reply = DefaultText;
  if (auto answer = AskAnswerHook({L"InputBox", title.empty() ? std::wstring_view(kAppName) : title,
                                   prompt, DefaultText, flags, &reply})) {
    Confirmed = *answer == 1;
    Result = Confirmed ? reply : std::wstring{};
    std::wstring out = Result;
    OnUnload();  // the same resets as after a shown dialog
    return out;
  }

  Load(owner);
  SetUpDialog();
  SetEditWordBreak(edtInput_->hWnd(), true, (EffectiveFlags & kInPathWordBreak) != 0);
  edtInput_->SetPasteOptions(false, false, (EffectiveFlags & kInPasteOneLine) != 0);
  ShowModal(owner);
  return Result;
}

void frmInputBox2::SetUpDialog() {
  SelectBaseName = (Flags & kInFileNameMode) != 0;
  Confirmed = ConfirmedByExtra = false;
  ShowOption[0] = SetUpOption(0, Option1Caption, Option1Value);
  ShowOption[1] = SetUpOption(1, Option2Caption, Option2Value);
  if (size_t p = PromptLine1.find(L"\r\n"); p != std::wstring::npos) {
    PromptLine2 = PromptLine1.substr(p + 2);
    PromptLine1.resize(p);
  }
  WindowDC dc(hwnd());
  const double s = ScreenScale();
  lineHeight_ = TextHeight(dc, font());
  const int h = RoundToInt(lineHeight_ + 2 * s);
  HeaderHeight = RoundToInt(16 * s + (PromptLine2.empty() ? 1 : 2) * h + 12 * s);

  RECT wr{}, cr{};
  ::GetWindowRect(hwnd(), &wr);
  ::GetClientRect(hwnd(), &cr);
  const int frameW = (wr.right - wr.left) - cr.right;
  clientW_ = DialogWidth != -1 ? DialogWidth - frameW : Scaled(kDesignWidth);

  // Tips area.
  tipsShownExtra_ = 0;
  if (HasTips) {
    HFONT tipsFont = font();
    const int th = TextHeight(dc, tipsFont);
    if (TipsInBox) TipsText += L"\r\n";
    if (TipsLines == 0) TipsLines = CountTokens(TipsText, L"\r\n") ;
    if (TipsInBox) TipsLines += 2;
    const RECT& area = Screen().primaryWork;
    if (area.bottom - area.top < 900 || s >= 1.5) TipsLines = std::min(TipsLines, 13);
    const int top = RoundToInt(HeaderHeight + 12 * s);
    tipsRect_ = {Scaled(12), top, clientW_ - Scaled(12), top + Scaled(65)};
    if (TipsInBox) {
      tipsRect_.bottom = top + TipsLines * th;
    } else {
      RECT calc = tipsRect_;
      SelectGuard sel(dc, tipsFont);
      ::DrawTextW(dc, TipsText.c_str(), static_cast<int>(TipsText.size()), &calc,
                  DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
      tipsRect_.bottom = std::min<LONG>(calc.bottom, top + 64 * th);
      tipsRect_.bottom = std::min<LONG>(tipsRect_.bottom, (area.bottom - area.top) - top - Scaled(37));
    }
    tipsShownExtra_ = tipsRect_.bottom - tipsRect_.top + Scaled(8);
  }

  // Buttons and extra button.
  auto ok = button(L"cmdOK");
  SetToolTip(ok.hwnd(), OkToolTip);
  auto extra = button(L"cmdExtra");
  if (!ExtraCaption.empty()) {
    extra.setText(ExtraCaption);
    extra.move(0, 0, Scaled(ExtraWidth > 0 ? ExtraWidth : 75), ok.height());
    extra.setVisible(true);
    SetToolTip(extra.hwnd(), ExtraToolTip);
    SetToolTip(ok.hwnd(), OkToolTipExtra);
    SetDefaultButton(CtrlEnterAccepts ? L"cmdExtra" : L"cmdOK");
  } else {
    extra.setVisible(false);
    SetDefaultButton(L"cmdOK");
  }
  control(L"cmdTips").setVisible(TipsInBox);
  if (TipsInBox && edtTips_) edtTips_->Text(TipsText);

  SubjectText = PromptLine1 + L"\r\n" + PromptLine2;
  EffectiveFlags = Flags;
  SetTitle(Title.empty() ? std::wstring(kAppName) : Title);

  // Selection of the default text.
  int selStart = 0, selLength = 0;
  const int len = static_cast<int>(DefaultText.size());
  if (CaretAtEnd) {
    selStart = len;
  } else if (len > 0) {
    size_t colon = DefaultText.find(L':');
    selStart = colon == std::wstring::npos ? 0 : static_cast<int>(colon) + 1;
    if (QuickSearchMode && selStart > 2) {
      selLength = len - selStart;
    } else {
      selStart = 0;
      std::wstring ext = GetExtension(DefaultText);
      selLength = SelectBaseName && !ext.empty() ? len - static_cast<int>(ext.size()) - 1 : len;
    }
  }
  edtInput_->Active(false);
  edtInput_->Text(DefaultText);
  edtInput_->Active(true);
  edtInput_->SetSel(selStart, selLength, RenamePreselect == 0 && !CaretAtEnd);
  if (CaretAtEnd) edtInput_->SetCaret(len);

  LayoutTips(InputShowTipsByDefault == 1 && TipsInBox);
  TipsShown = InputShowTipsByDefault == 1 && TipsInBox;
}

void frmInputBox2::LayoutTips(bool show) {
  const double s = ScreenScale();
  const bool tipsVisible = (TipsInBox && show) || (!TipsInBox && HasTips);
  if (TipsInBox && !show && edtTips_) edtTips_->Active(false);
  int y = RoundToInt(HeaderHeight + 12 * s) + (tipsVisible ? tipsShownExtra_ : 0);
  auto ok = control(L"cmdOK");
  const int fieldH = std::max(Scaled(21), lineHeight_ + 8);
  edtInput_->Move(Scaled(12), y, clientW_ - Scaled(24), fieldH);
  y += fieldH + Scaled(6);
  auto status = control(L"lblStatus");
  if (EffectiveFlags & kInNameCheck || Flags & kInNameCheck) {
    status.move(Scaled(12), y, clientW_ - Scaled(24), Scaled(16));
    y += Scaled(18);
  }
  y += Scaled(6);
  const int btnTop = y;
  auto cancel = control(L"cmdCancel");
  cancel.moveTo(clientW_ - cancel.width() - Scaled(12), btnTop);
  ok.moveTo(cancel.left() - ok.width() - Scaled(4), btnTop);
  auto extra = control(L"cmdExtra");
  extra.moveTo(ok.left() - extra.width() - Scaled(4), btnTop);
  auto tipsButton = control(L"cmdTips");
  tipsButton.moveTo(Scaled(12), btnTop);
  const int tw = TipsInBox ? tipsButton.width() + Scaled(4) : 0;
  int bottom = btnTop + ok.height() + Scaled(12);
  auto o1 = control(L"chkOption0"), o2 = control(L"chkOption1");
  if (ShowOption[0]) o1.moveTo(tw + Scaled(12), btnTop);
  if (ShowOption[1]) {
    o2.moveTo(tw + Scaled(12), btnTop + Scaled(20));
    bottom += Scaled(20);
  }
  if (HasTips && TipsInBox && edtTips_)
    edtTips_->Move(tipsRect_.left, tipsRect_.top, tipsRect_.right - tipsRect_.left,
                   tipsRect_.bottom - tipsRect_.top);
  // Grow or shrink upwards, keeping the bottom edge, never above the screen's top.
  RECT wr{}, cr{};
  ::GetWindowRect(hwnd(), &wr);
  ::GetClientRect(hwnd(), &cr);
  const int frameW = (wr.right - wr.left) - cr.right, frameH = (wr.bottom - wr.top) - cr.bottom;
  const int newH = bottom + frameH, oldH = wr.bottom - wr.top;
  const bool visible = ::IsWindowVisible(hwnd()) != FALSE;
  const int top = visible ? std::max<int>(0, wr.top - (newH - oldH)) : wr.top;
  ::SetWindowPos(hwnd(), nullptr, wr.left, top, clientW_ + frameW, newH, SWP_NOZORDER | SWP_NOACTIVATE);
  if (!visible) {
    // The first time over the owner (or on the screen).
    PlaceFormAtCursor(hwnd(), ::GetWindow(hwnd(), GW_OWNER), false);
  }
  if (TipsInBox && show && edtTips_) edtTips_->Active(true);
  ::InvalidateRect(hwnd(), nullptr, TRUE);
}

void frmInputBox2::ToggleTips() {
  if (!TipsInBox) return;
  TipsShown = !TipsShown;
  LayoutTips(TipsShown);
}

void frmInputBox2::PaintHeader(HDC dc) {
  const auto& theme = CurrentTheme();
  const double s = ScreenScale();
  RECT band{0, 0, clientW_, HeaderHeight};
  ::FillRect(dc, &band, ThemeBrush(theme.window));
  ::SetBkMode(dc, TRANSPARENT);
  ::SetTextColor(dc, theme.windowText);
  int left = Scaled(12);
  if (IconIndex > 0) {
    // The system image list stands for the program's large image list.
    SHFILEINFOW sfi{};
    auto list = reinterpret_cast<HIMAGELIST>(
        ::SHGetFileInfoW(L"C:\\", 0, &sfi, sizeof sfi, SHGFI_SYSICONINDEX | SHGFI_LARGEICON));
    if (list) ::ImageList_Draw(list, IconIndex, dc, Scaled(12), Scaled(12), ILD_TRANSPARENT);
    left = RoundToInt((32 + 24) * s);
  }
  int top = PromptLine2.empty() ? RoundToInt((HeaderHeight - lineHeight_) / 2.0)
                                : RoundToInt((HeaderHeight - 2.0 * lineHeight_) / 2);
  RECT r{left, top, clientW_ - Scaled(12), HeaderHeight};
  {
    SelectGuard sel(dc, (Flags & kInRegularPrompt) ? font() : boldFont_.get());
    ::DrawTextW(dc, PromptLine1.c_str(), static_cast<int>(PromptLine1.size()), &r,
                DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
  }
  if (!PromptLine2.empty()) {
    r.top += lineHeight_ + RoundToInt(s);
    SelectGuard sel(dc, font());
    std::wstring line = PromptLine2;
    ::DrawTextW(dc, line.data(), static_cast<int>(line.size()), &r,
                DT_SINGLELINE | DT_NOPREFIX |
                    (SecondLineIsPath ? DT_PATH_ELLIPSIS : DT_END_ELLIPSIS));
  }
  if (HasTips && !TipsInBox) {
    SelectGuard sel(dc, font());
    RECT t = tipsRect_;
    ::DrawTextW(dc, TipsText.c_str(), static_cast<int>(TipsText.size()), &t,
                DT_WORDBREAK | DT_NOPREFIX | DT_END_ELLIPSIS);
  }
}

bool frmInputBox2::OnMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
  if (msg == WM_PAINT) {
    PaintDC dc(hwnd());
    PaintHeader(dc);
    result = 0;
    return true;
  }
  if (msg == WM_CTLCOLORSTATIC && reinterpret_cast<HWND>(lp) == Control(L"lblStatus")) {
    HDC dc = reinterpret_cast<HDC>(wp);
    ::SetTextColor(dc, statusColour_);
    ::SetBkColor(dc, CurrentTheme().buttonFace);
    result = reinterpret_cast<LRESULT>(ThemeBrush(CurrentTheme().buttonFace));
    return true;
  }
  if (msg == WM_RBUTTONUP && static_cast<short>(HIWORD(lp)) <= HeaderHeight && !SubjectText.empty()) {
    std::wstring menu = L"Copy Subject to Clipboard";
    if (ShowTextMenu(hwnd(), menu, L"|") == 1) TextToClipboard(SubjectText);
    result = 0;
    return true;
  }
  return false;
}

void frmInputBox2::OnShown() {
  edtInput_->SetFocus(false);
}

bool frmInputBox2::OnKeyDown(UINT vk, unsigned shiftMask) {
  const int key = static_cast<int>(vk), shift = static_cast<int>(shiftMask);
  switch (key) {
    case VK_F1:
      if (TipsInBox) ToggleTips();
      else if (ShowHelp) ShowHelp();
      return true;
    case VK_RETURN:
      if (shift == 2) {
        HandleCtrlEnter();
        return control(L"cmdExtra").visible();
      }
      if (shift != 0) return false;
      if (EnterAccepts) {
        AcceptDialog();
        return true;
      }
      if (EnterToCtrlHandler) {
        HandleCtrlEnter();
        return true;
      }
      return false;  // the default button
    case VK_ESCAPE:
      CancelDialog();
      return true;
    case 'I':
      if (shift == 2 && TipsInBox) {
        ToggleTips();
        return true;
      }
      return false;
  }
  return false;
}

bool frmInputBox2::CheckFileName(const std::wstring& text, const std::wstring& forbidden) {
  std::wstring bad;
  for (wchar_t c : text)
    if (forbidden.find(c) != std::wstring::npos && bad.find(c) == std::wstring::npos)
      bad += c == L'\t' ? std::wstring(L"Tab") : std::wstring(1, c);
  if (bad.empty()) return true;
  MsgBoxTr(L"The name must not contain these characters: <$p1>", MB_ICONWARNING, L"", hwnd(), bad);
  return false;
}

void frmInputBox2::AcceptDialog() {
  const std::wstring text = edtInput_->Text();
  bool valid = !((EffectiveFlags & kInNotEmpty) && text.empty());
  if (valid) {
    if (EffectiveFlags & kInValidFileName) valid = CheckFileName(text, kFileNameForbidden);
    else if (EffectiveFlags & kInValidPattern) valid = CheckFileName(text, kPatternForbidden);
  }
  if (!valid) {
    edtInput_->SetFocus(false);
    return;
  }
  Confirmed = true;
  Result = text;
  Close(1);
}

void frmInputBox2::CancelDialog() {
  Result.clear();
  Close(2);
}

bool frmInputBox2::OnQueryClose() {
  CancelDialog();
  return false;
}

void frmInputBox2::HandleCtrlEnter() {
  if (!control(L"cmdExtra").visible()) return;
  if (CtrlEnterAccepts) AcceptDialog();
  else RunExtraButton();
}

void frmInputBox2::RunExtraButton() {
  if (ExtraMenuSpec.empty()) {
    ConfirmedByExtra = true;
    AcceptDialog();
    if (!Confirmed) ConfirmedByExtra = false;
    return;
  }
  std::wstring text = edtInput_->Text();
  RECT r = control(L"cmdExtra").rect();
  POINT at{r.left, r.bottom + 1};
  ::ClientToScreen(hwnd(), &at);
  bool accept = ShowInputHelperMenu && ShowInputHelperMenu(ExtraMenuSpec, at, text);
  if (!text.empty()) {
    edtInput_->Text(text);
    control(L"cmdOK").focus();
  }
  if (accept) {
    ConfirmedByExtra = true;
    AcceptDialog();
  }
}

void frmInputBox2::EditChange() {
  if (cleaning_) return;
  if (EffectiveFlags & kInCleanWhileTyping) {
    std::wstring text = edtInput_->Text(), clean;
    for (wchar_t c : text)
      if (std::wstring_view(kFileNameForbidden).find(c) == std::wstring_view::npos) clean += c;
    if (clean != text) {
      int caret = std::max(0, edtInput_->SelStart() - static_cast<int>(text.size() - clean.size()));
      cleaning_ = true;
      edtInput_->Text(clean);
      edtInput_->SetCaret(caret);
      cleaning_ = false;
    }
  }
  if (EffectiveFlags & kInNameCheck) {
    const std::wstring typed = Join(BaseFolder, edtInput_->Text());
    const std::wstring original = Join(BaseFolder, DefaultText);
    std::wstring message;
    COLORREF colour;
    if (Lower(typed) == Lower(original)) {
      message = L"Same as source name.";
      colour = RGB(255, 0, 0);
    } else if (::GetFileAttributesW(typed.c_str()) != INVALID_FILE_ATTRIBUTES) {
      message = L"Name exists.";
      colour = RGB(255, 0, 0);
    } else {
      message = L"Name is available.";
      colour = RGB(0, 128, 0);
    }
    statusColour_ = DarkColor(colour);
    auto status = control(L"lblStatus");
    status.setText(Tr(message));
    status.setVisible(true);
  }
}

void frmInputBox2::OnUnload() {
  if (edtInput_) SetEditWordBreak(edtInput_->hWnd(), false, false);
  if (ShowOption[0] && loaded()) Option1Value = button(L"chkOption0").checked() ? 1 : 0;
  if (ShowOption[1] && loaded()) Option2Value = button(L"chkOption1").checked() ? 1 : 0;
  edtInput_.reset();
  edtTips_.reset();
  boldFont_.reset();
  PatternKind = 0;
  CaretAtEnd = NoHistoryUpdate = EnterAccepts = HistoryKeepEmpty = false;
  IconKey.clear();
  PoolIconSize = false;
  IconIndex = 0;
  OkToolTip.clear();
  SecondLineIsPath = false;
  SubjectText.clear();
  QuickSearchMode = ApplyWordBreak = PathWordBreak = false;
  EffectiveFlags = 0;
  SelectBaseName = TipsShown = false;
  ShowOption[0] = ShowOption[1] = false;
  Option1Caption.clear();
  Option2Caption.clear();
}

}  // namespace nv
