#include "controls/dialogs/frmInfoBox.h"
#include "controls/forms/Placement.h"
#include "controls/dialogs/AnswerHook.h"
#include "controls/dialogs/CaptionText.h"
#include "controls/dialogs/DarkColor.h"
#include "controls/dialogs/DialogHelpers.h"
#include "app/util/MsgBox.h"
#include "controls/dialogs/TokenLists.h"
#include "controls/dialogs/Tr.h"
#include "controls/edit/EditSupport.h"
#include "controls/edit/EditWordBreak.h"
#include "controls/edit/TextSearch.h"
#include "controls/forms/Scale.h"
#include "controls/forms/Theme.h"
#include "controls/menus/PopupMenu.h"
#include "app/startup/AppGlobals.h"
#include "mainwindow/frmMain.h"
#include "platform/Scoped.h"
#include <algorithm>

namespace nv {

std::function<int(int, int)> frmInfoBox::ShortcutCommandOf;
std::function<bool(const std::wstring&, POINT)> frmInfoBox::DoMainAction;
std::function<std::wstring(const std::wstring&, const std::wstring&)> frmInfoBox::BrowseForFolder;
std::function<void(int)> frmInfoBox::ShowHelp;
bool frmInfoBox::NoAnswerLetters = false;

namespace {
struct KindInfo {
  const wchar_t* key;
  COLORREF colour;
  LPCWSTR systemIcon;  // the standard picture we draw for the kind
};
const KindInfo kKinds[] = {
    {L"quok2", RGB(31, 173, 96), IDI_INFORMATION},   {L"quminus", RGB(208, 16, 16), IDI_ERROR},
    {L"quprog", RGB(48, 144, 240), IDI_INFORMATION}, {L"quprog2", RGB(48, 144, 240), IDI_INFORMATION},
    {L"quwarn2", RGB(208, 16, 16), IDI_WARNING},     {L"ququest", RGB(48, 144, 240), IDI_QUESTION},
    {L"quinfo", RGB(48, 144, 240), IDI_INFORMATION}, {L"quwarn", RGB(208, 16, 16), IDI_WARNING},
    {L"quac", RGB(0, 0, 0), IDI_APPLICATION},        {L"qunote", RGB(48, 144, 240), IDI_INFORMATION},
    {L"ladybug", RGB(208, 16, 16), IDI_ERROR},
};
bool ValidKind(int k) { return k >= 0 && k <= 10; }

constexpr ControlSpec kControls[] = {
    {L"cmdButton1", Ctl::Button, 0, 0, 75, 23, L"OK"},
    {L"cmdButton2", Ctl::Button, 0, 0, 75, 23, L"Cancel"},
    {L"cmdButton3", Ctl::Button, 0, 0, 75, 23, L""},
    {L"chkOption0", Ctl::CheckBox, 0, 0, 100, 23, L""},
    {L"chkOption1", Ctl::CheckBox, 0, 0, 100, 23, L""},
    {L"chkWordWrap", Ctl::CheckBox, 0, 0, 90, 23, L"Word wrap"},
    {L"lblFooter", Ctl::Label, 0, 0, 100, 18, L""},
    {L"picMessage", Ctl::Host, 0, 0, 100, 49},
    {L"picItems", Ctl::Host, 0, 0, 600, 220},
    {L"lblAction", Ctl::Label, 0, 0, 60, 16, L"Action:"},
    {L"cboAction", Ctl::ComboList, 0, 0, 320, 23},
    {L"cmdChoice2", Ctl::Button, 0, 0, 90, 23, L"OK"},
    {L"cmdChoice0", Ctl::Button, 0, 0, 120, 23, L"Overwrite"},
    {L"cmdChoice1", Ctl::Button, 0, 0, 120, 23, L"Skip"},
    {L"cmdRetry", Ctl::Button, 0, 0, 90, 23, L"Retry"},
    {L"picBody", Ctl::Host, 0, 0, 100, 100},
};

int TextWidth(HDC dc, HFONT font, const std::wstring& s) {
  SelectGuard sel(dc, font);
  SIZE sz{};
  ::GetTextExtentPoint32W(dc, s.c_str(), static_cast<int>(s.size()), &sz);
  return sz.cx;
}

int WidestLine(HDC dc, HFONT font, const std::wstring& text) {
  int w = 0;
  for (const auto& line : SplitText(text, L"\r\n")) w = std::max(w, TextWidth(dc, font, line));
  return w;
}

std::wstring ReplaceNul(std::wstring s) {
  std::replace(s.begin(), s.end(), L'\0', L' ');
  return s;
}

// LF-only (or CR-only) texts get CR LF breaks; texts with CR LF stay.
std::wstring WithCrLf(std::wstring s, bool alsoCr) {
  if (s.find(L"\r\n") != std::wstring::npos) return s;
  if (s.find(L'\n') != std::wstring::npos) return ReplaceAll(std::move(s), L"\n", L"\r\n");
  if (alsoCr && s.find(L'\r') != std::wstring::npos) return ReplaceAll(std::move(s), L"\r", L"\r\n");
  return s;
}

RECT WorkArea() { return Screen().primaryWork; }
}  // namespace

std::wstring IconKey(int kind) {
  if (!ValidKind(kind)) return {};
  if (kind == 8 && IsDarkModeOn()) return L"acdark";
  return kKinds[kind].key;
}

COLORREF KindColour(int kind) { return ValidKind(kind) ? kKinds[kind].colour : 0; }

frmInfoBox& InfoBox() {
  static std::unique_ptr<frmInfoBox> box;
  if (!box) box = std::make_unique<frmInfoBox>();
  return *box;
}

frmInfoBox::frmInfoBox() : Form(kAppName, 400, 200, kSizableDialogStyle) {}
frmInfoBox::~frmInfoBox() { Unload(); }

void frmInfoBox::InitMargins() {
  Margins = {Scaled(9), Scaled(12), Scaled(12), Scaled(4)};
}

void frmInfoBox::OnLoad() {
  AddAll(kControls);
  for (auto name : {L"cmdButton2", L"cmdButton3", L"chkOption0", L"chkOption1", L"chkWordWrap",
                    L"lblFooter", L"picItems", L"lblAction", L"cboAction", L"cmdChoice0",
                    L"cmdChoice1", L"cmdChoice2", L"cmdRetry"})
    control(name).setVisible(false);
  button(L"cmdButton1").setText(Tr(L"OK"));
  button(L"cmdButton2").setText(Tr(L"Cancel"));
  {
    // The design is for a 9-point interface font.
    auto b2 = control(L"cmdButton2");
    b2.move(b2.left(), b2.top(), RoundToInt(b2.width() * InterfaceFontSize / 9), b2.height());
  }
  button(L"chkWordWrap").setText(Tr(L"Word wrap"));
  SetDefaultButton(L"cmdButton1");
  OnClick(L"cmdButton1", [this] { AcceptFirst(); });
  OnClick(L"cmdButton2", [this] { Finish(2); });
  OnClick(L"cmdButton3", [this] { ExtraButtonClick(); });
  for (int i = 0; i < 3; ++i)
    OnClick(L"cmdChoice" + std::to_wstring(i), [this, i] {
      ChoiceIndex = i;
      AcceptFirst();
    });
  OnClick(L"cmdRetry", [this] { AcceptThird(); });
  OnClick(L"chkOption0", [this] { CollisionCheckClicked(); });
  button(L"cmdChoice0").setText(Tr(L"Overwrite"));
  button(L"cmdChoice1").setText(Tr(L"Skip"));
  button(L"cmdRetry").setText(Tr(L"Retry"));
  control(L"lblAction").setText(Tr(L"Action:"));
  host(L"picItems")->events().paint = [this](HDC dc, const RECT& rc) { PaintItems(dc, rc); };
  host(L"picItems")->events().mouseUp = [this](int button, unsigned, int, int y) {
    if (button != 2 || !(Mode == InfoMode::Collision || Mode == InfoMode::CollisionQuick ||
                         Mode == InfoMode::Retry))
      return;
    const int i = std::clamp(y / std::max(1, ItemPanelHeight()), 0, 1);
    std::wstring menu = L"Copy Path|Copy Both Paths";
    int r = ShowTextMenu(hwnd(), menu, L"|");
    if (r == 1) TextToClipboard(CollisionItems[i].Path);
    if (r == 2) TextToClipboard(CollisionItems[0].Path + L"\r\n" + CollisionItems[1].Path);
  };
  OnClick(L"chkWordWrap", [this] {
    if (::IsWindowVisible(hwnd())) SetWordWrap(button(L"chkWordWrap").checked());
  });
  WordBreakSet = false;
  Activated = false;

  LOGFONTW lf{};
  ::GetObjectW(font(), sizeof lf, &lf);
  lf.lfWeight = FW_BOLD;
  lf.lfHeight = lf.lfHeight * (IconKind == 10 ? 2 : 1) * 5 / 4;
  captionFont_.reset(::CreateFontIndirectW(&lf));
  ::GetObjectW(font(), sizeof lf, &lf);
  lf.lfWeight = FW_BOLD;
  boldFont_.reset(::CreateFontIndirectW(&lf));
  auto* msg = host(L"picMessage");
  msg->SetFont(captionFont_.get());
  msg->events().paint = [this](HDC dc, const RECT& rc) { PaintMessage(dc, rc); };
  msg->events().mouseUp = [this](int button, unsigned, int x, int y) {
    if (button == 2) CopySubjectMenu(x, y);
  };
  host(L"picBody")->SetFont(font());

  if (Margins[0] == 0) InitMargins();
  SideSpacing = Mode == InfoMode::Message ? Margins[3] + Scaled(42) : Margins[2];
  RECT wr{}, cr{};
  ::GetWindowRect(hwnd(), &wr);
  ::GetClientRect(hwnd(), &cr);
  FrameWidth = (wr.right - wr.left) - cr.right;
  FrameHeight = (wr.bottom - wr.top) - cr.bottom;
  IconInset = ScreenScale() >= 1.5 ? 0 : RoundToInt((16 * ScreenScale() - 16) / 2);
  CreateBody(EditStyle);
}

void frmInfoBox::CreateBody(int kind) {
  auto* bodyHost = host(L"picBody");
  auto edit = std::make_unique<CEdit>();
  const int margin = Mode == InfoMode::InfoText ? Margins[2] : Scaled(4);
  edit->CreateEdit(nullptr, kind, margin, 0, 0, 0, 0, 0, true, L"", bodyHost, true, true, false, true);
  ::SendMessageW(edit->hWnd(), WM_SETFONT, reinterpret_cast<WPARAM>(font()), TRUE);
  edit->SetFontFromWindow(edit->hWnd());
  edit->events().KeyDown = [this](int& key, int& shift) {
    if (EditKeyDown(key, shift)) key = 0;
  };
  txtBody_ = std::move(edit);
  Adopt(txtBody_->hWnd(), L"txtBody");
  txtBody_->Move(0, 0, 100, 100);
}

void frmInfoBox::OnShown() {
  if (HWND h = Control(focusName_); h && ::IsWindowVisible(h) && ::IsWindowEnabled(h)) ::SetFocus(h);
  if (!Activated) {
    Activated = true;
    if (txtBody_) {
      SetEditWordBreak(txtBody_->hWnd(), true, false);
      WordBreakSet = true;
    }
    if (ExtraDefault && control(L"cmdButton3").visible()) {
      SetDefaultButton(L"cmdButton3");
      control(L"cmdButton3").focus();
    }
  }
}

// --- message mode -------------------------------------------------------------

bool frmInfoBox::SetupCheckBox(int index, const std::wstring& caption, bool value, bool autosize) {
  ButtonRef box = button(index == 0 ? L"chkOption0" : L"chkOption1");
  if (caption.empty()) {
    box.setVisible(false);
    (index == 0 ? CheckValue1 : CheckValue2) = false;
    return false;
  }
  std::wstring text = caption, tip;
  if (size_t bar = caption.find(L'|'); bar != std::wstring::npos) {
    text = caption.substr(0, bar);
    tip = caption.substr(bar + 1);
  }
  box.setText(text);
  SetToolTip(box.hwnd(), tip);
  box.setChecked(value);
  box.setVisible(true);
  if (autosize) {
    WindowDC dc(box.hwnd());
    box.move(box.left(), box.top(), TextWidth(dc, font(), StripAccel(text)) + Scaled(25), box.height());
  }
  return true;
}

void frmInfoBox::AddExtraButton(const std::wstring& caption, int width, bool isDefault, int kind,
                                const std::wstring& toolTip, const std::wstring& firstTip,
                                const std::wstring& action, int gap) {
  ExtraCaption = caption;
  ExtraWidth = width;
  ExtraDefault = isDefault;
  ExtraKind = kind;
  ExtraToolTip = toolTip;
  FirstButtonToolTip = firstTip;
  ExtraAction = action;
  ExtraGap = gap == 0 ? 4 : gap;
}

int frmInfoBox::IconSize() const {
  if (IconKind == 10) return 48;
  return 24;
}

int frmInfoBox::IconColumn() const {
  if (!ValidKind(IconKind) && ImageKey.empty()) return 0;
  return Scaled(IconSize()) + Margins[2];
}

int frmInfoBox::MessageResult() const {
  const bool three = (Buttons & kIbYesNoCancel) != 0;
  if (!Accepted) return 2;
  if (!three) return 1;
  return YesChosen ? 6 : 7;
}

int frmInfoBox::ShowMessageBox(std::wstring caption, std::wstring subCaption, std::wstring body,
                               int iconKind, int buttons, int width, int height,
                               const std::wstring& title, bool withTimer, HWND owner) {
  if (ModalActive) {
    // The one box is already open (a timer or an error while it shows):
    // ask with the system box instead of tearing the open one down.
    const bool three = (buttons & kIbYesNoCancel) != 0, two = (buttons & kIbCancel) != 0;
    const UINT style = three ? MB_YESNOCANCEL : (buttons & kIbYesNo) ? MB_YESNO : two ? MB_OKCANCEL : MB_OK;
    std::wstring text = caption;
    if (!subCaption.empty()) text += L"\r\n" + subCaption;
    if (!body.empty()) text += L"\r\n\r\n" + body;
    int r = MsgBoxApp(text, style | MB_ICONINFORMATION, title, owner ? owner : hwnd());
    if (!three && r == IDYES) return 1;
    if (!three && r == IDNO) return 2;
    return r == 0 ? 2 : r;
  }
  if (IsLive) Unload();
  IsLive = false;
  Mode = InfoMode::Message;
  Buttons = buttons;
  body = ReplaceNul(std::move(body));
  Caption = std::move(caption);
  SubCaption = std::move(subCaption);
  InitMargins();
  int contentWidth = 0;
  if (BodyNeedsScroll) {
    EditStyle = 7;
    contentWidth = ::GetSystemMetrics(SM_CXVSCROLL) + 24;
    BodyNeedsScroll = false;
  } else {
    EditStyle = 6;
  }
  IconKind = ValidKind(iconKind) ? iconKind : -1;

  if (auto answer = AskAnswerHook({L"InfoBox", title, Caption, body, buttons})) {
    Accepted = *answer != 2;
    YesChosen = *answer == 6;
    ResetFields();
    return *answer;
  }

  Load(owner);
  SetTitle(title);
  auto b1 = button(L"cmdButton1"), b2 = button(L"cmdButton2");
  if (!CaptionOverride1.empty()) b1.setText(std::exchange(CaptionOverride1, {}));
  else if (buttons & kIbYesNo) b1.setText(Tr(L"Yes"));
  else if (buttons & kIbRetryContinue) b1.setText(Tr(L"Retry"));
  if (!CaptionOverride2.empty()) b2.setText(std::exchange(CaptionOverride2, {}));
  else if (buttons & kIbYesNo) b2.setText(Tr(L"No"));
  else if (buttons & kIbRetryContinue) b2.setText(Tr(L"Continue"));
  if (IsDarkModeOn() && ValidKind(IconKind)) {
    ImageKey = IconKey(IconKind);
    UseImageKey = true;
  }
  messageMinHeight_ = Scaled(49) + (IconKind == 10 ? Scaled(24) : 0);

  // Content width, measured with the body's font.
  {
    HDC dc = host(L"picBody")->bufferDC();
    const int column = IconColumn();
    const std::wstring& widest = LongestLine.empty() ? body : LongestLine;
    contentWidth = std::max({contentWidth, WidestLine(dc, font(), WithCrLf(widest, false)),
                             column + TextWidth(dc, font(), SubCaption),
                             column + TextWidth(dc, captionFont_.get(), CaptionPrefix + Caption)});
    LongestLine.clear();
  }
  int w = RoundToInt(contentWidth + 2 * SideSpacing + FrameWidth + Scaled(12));
  if (width != -1) w = std::clamp(w, 0, width);
  const int minWidth = Scaled(300) + 2 * SideSpacing + FrameWidth;
  w = std::max(w, width != -1 ? std::min(minWidth, width) : minWidth);

  shownCheck_[0] = SetupCheckBox(0, CheckCaption1, CheckValue1, false);
  shownCheck_[1] = SetupCheckBox(1, CheckCaption2, CheckValue2, false);
  ApplyMetrics(!Caption.empty(), w, height, WithCrLf(body, false));

  txtBody_->ReadOnly(true);
  txtBody_->SetBackColor(CurrentTheme().buttonFace);  // the body reads as part of the dialog
  txtBody_->Text(WithCrLf(body, false));

  auto b3 = button(L"cmdButton3");
  const bool three = (buttons & kIbYesNoCancel) != 0;
  const bool two = !three && (buttons & kIbCancel);
  std::wstring focus = L"cmdButton1";
  if (withTimer) {
    if (two) {
      b1.setVisible(true);
      b1.setEnabled(false);
      b2.setVisible(true);
    } else {
      b1.setVisible(false);
      b2.setVisible(true);
    }
    focus = L"cmdButton2";
    SetCancelButton(L"cmdButton2");
    timerInterval_ = 100;
    BlinkOn = false;
    BlinkElapsed = 0;
    tmrClose_.Start(100, [this] { TimerTick(); });
  } else if (three) {
    b1.setVisible(true);
    b2.setVisible(true);
    b3.setVisible(true);
    if (buttons & kIbYesFirstInTab) {
      ::SetWindowPos(b3.hwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
      focus = L"cmdButton3";
    }
  } else if (two) {
    b1.setVisible(true);
    b2.setVisible(true);
    const bool firstDisabled = (buttons & kIbFirstDisabled) || FirstButtonDisabled;
    b1.setEnabled(!firstDisabled);
    if ((buttons & kIbFocusSecond) || firstDisabled) focus = L"cmdButton2";
  } else {
    b1.setVisible(true);
    b2.setVisible(false);
    // A single button is also the cancel button: Esc presses it.
    SetCancelButton(L"cmdButton1");
  }
  PlaceControls();
  ModalActive = true;
  focusName_ = focus;
  ShowModal(owner);
  ModalActive = false;
  tmrClose_.Stop();
  return MessageResult();
}

void frmInfoBox::ApplyMetrics(bool captionPresent, int width, int height, const std::wstring& body) {
  const int btnH = control(L"cmdButton1").height();
  const int msgH = captionPresent ? messageMinHeight_ : 0;
  control(L"picMessage").setVisible(captionPresent);
  BodyTop = captionPresent ? msgH : Margins[2];

  // The extra button's record.
  auto b3 = button(L"cmdButton3");
  if (!ExtraCaption.empty()) {
    b3.setText(ExtraCaption);
    b3.move(0, 0, Scaled(ExtraWidth), btnH);
    b3.setVisible(true);
    SetToolTip(b3.hwnd(), ExtraToolTip);
    if (ExtraDefault) SetDefaultButton(L"cmdButton3");
  } else {
    b3.setVisible(false);
  }
  if (!FirstButtonToolTip.empty()) SetToolTip(Control(L"cmdButton1"), FirstButtonToolTip);
  Accepted = Accepted2 = Accepted3 = YesChosen = false;
  ChoiceIndex = -1;
  if (Mode == InfoMode::Message && (Buttons & kIbYesNoCancel) && ExtraCaption.empty()) {
    b3.setText(Tr(L"Yes"));
    b3.move(0, 0, control(L"cmdButton1").width(), btnH);
    button(L"cmdButton1").setText(Tr(L"No"));
  }

  auto first = button(L"cmdButton1");
  if (!FirstButtonCaption.empty()) {
    first.setText(FirstButtonCaption);
    if (FirstButtonWidth != -1) first.move(first.left(), first.top(), Scaled(FirstButtonWidth), btnH);
    if (FirstButtonDefault) SetDefaultButton(L"cmdButton1");
    first.setEnabled(!FirstButtonDisabled);
  }
  const RECT area = WorkArea();
  if (width <= 0) width = Scaled(600);
  if (height <= 0) {
    int bodyH = Scaled(50);
    if (FitHeightToBody || Mode == InfoMode::Message) {
      const int bodyW = std::max(width - 2 * SideSpacing - FrameWidth, Scaled(300)) - Scaled(12);
      HDC dc = host(L"picBody")->bufferDC();
      SelectGuard sel(dc, font());
      RECT rc{0, 0, bodyW, 0};
      ::DrawTextW(dc, body.c_str(), static_cast<int>(body.size()), &rc,
                  DT_CALCRECT | DT_WORDBREAK | DT_EDITCONTROL | DT_NOPREFIX | DT_EXPANDTABS);
      TEXTMETRICW tm{};
      ::GetTextMetricsW(dc, &tm);
      bodyH = std::max<int>(rc.bottom + tm.tmHeight / 2 + Scaled(4), Scaled(30));
    } else {
      bodyH = Scaled(300);
    }
    height = FrameHeight + BodyTop + bodyH + btnH + Margins[0] + Margins[1];
  }
  height = std::min<int>(height, area.bottom - area.top);
  width = std::min<int>(width, area.right - area.left);
  DialogWidth = width;
  DialogHeight = height;
  ::SetWindowPos(hwnd(), nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  // A remembered place is kept on screen; otherwise over the owner.
  if (UseSavedPosition) MoveFormOnScreen(hwnd(), SavedLeft, SavedTop, -1);
  else PlaceFormAtCursor(hwnd(), ::GetWindow(hwnd(), GW_OWNER), false);
}

void frmInfoBox::PaintMessage(HDC dc, const RECT& rc) {
  const auto& theme = CurrentTheme();
  const int column = IconColumn();
  // The picture of the kind, or of the kind whose key the caller gave.
  int pictureKind = IconKind;
  for (int k = 0; !ValidKind(pictureKind) && !ImageKey.empty() && k <= 10; ++k)
    if (IconKey(k) == ImageKey) pictureKind = k;
  if (pictureKind == 2 && BlinkOn && IsDarkModeOn()) pictureKind = 3;  // the blink's second picture
  if (ValidKind(pictureKind)) {
    HICON icon = ::LoadIconW(nullptr, kKinds[pictureKind].systemIcon);
    const int size = Scaled(IconSize());
    ::DrawIconEx(dc, Margins[2] + IconInset, IconInset + Scaled(14) + ImageTopOffset, icon, size,
                 size, 0, nullptr, DI_NORMAL);
  }
  if (ImageListIndex > 0 || LargeIconIndex > 0) {
    // The system image lists stand for the program's small and large icon lists.
    SHFILEINFOW sfi{};
    const bool large = LargeIconIndex > 0 && Mode == InfoMode::Text;
    auto list = reinterpret_cast<HIMAGELIST>(::SHGetFileInfoW(
        L"C:\\", 0, &sfi, sizeof sfi, SHGFI_SYSICONINDEX | (large ? SHGFI_LARGEICON : SHGFI_SMALLICON)));
    if (list && large)
      ::ImageList_Draw(list, LargeIconIndex, dc, Margins[2], Margins[1], ILD_TRANSPARENT);
    if (list && ImageListIndex > 0) {
      HIMAGELIST small = reinterpret_cast<HIMAGELIST>(
          ::SHGetFileInfoW(L"C:\\", 0, &sfi, sizeof sfi, SHGFI_SYSICONINDEX | SHGFI_SMALLICON));
      TEXTMETRICW cm{};
      {
        SelectGuard capSel(dc, captionFont_.get());
        ::GetTextMetricsW(dc, &cm);
      }
      const int capTop = SubCaption.empty() ? 0 : RoundToInt((rc.bottom - rc.top - 2.0 * cm.tmHeight) / 2);
      ::ImageList_Draw(small, ImageListIndex, dc, Margins[2] + column,
                       capTop + cm.tmHeight + Scaled(2), ILD_TRANSPARENT);
    }
  }
  ::SetBkMode(dc, TRANSPARENT);
  TEXTMETRICW tm{};
  SelectGuard sel(dc, captionFont_.get());
  ::GetTextMetricsW(dc, &tm);
  const int h = tm.tmHeight;
  const int areaH = rc.bottom - rc.top;
  int capTop = SubCaption.empty() ? (areaH - h) / 2 : RoundToInt((areaH - 2.0 * h) / 2);
  RECT capRect{Margins[2] + column, capTop, rc.right - Margins[2], capTop + h};
  ::SetTextColor(dc, ValidKind(IconKind) ? DarkColor(KindColour(IconKind)) : theme.windowText);
  std::wstring cap = CaptionPrefix + Caption;
  ::DrawTextW(dc, cap.c_str(), static_cast<int>(cap.size()), &capRect,
              DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
  if (!SubCaption.empty()) {
    SelectGuard sub(dc, font());
    int subTop = capTop + h + Scaled(1);
    int subLeft = Margins[2] + column + (ImageListIndex > 0 ? Scaled(20) : 0);
    RECT subRect{subLeft, subTop + (ImageListIndex > 0 ? Scaled(3) : 0), rc.right - Margins[2], rc.bottom};
    ::SetTextColor(dc, theme.windowText);
    ::DrawTextW(dc, SubCaption.c_str(), static_cast<int>(SubCaption.size()), &subRect,
                DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
  }
}

void frmInfoBox::PlaceButtonsRight(int top, int right, int gap) {
  auto b1 = control(L"cmdButton1"), b2 = control(L"cmdButton2");
  if (b1.visible() && b2.visible()) {
    int l1 = right - b1.width() - b2.width() - gap;
    b1.moveTo(l1, top);
    b2.moveTo(l1 + b1.width() + gap, top);
  } else if (b1.visible()) {
    b1.moveTo(right - b1.width(), top);
  } else if (b2.visible()) {
    b2.moveTo(right - b2.width(), top);
  }
}

void frmInfoBox::PlaceControls() {
  if (!loaded() || ::IsIconic(hwnd())) return;
  const int clientW = std::max(0, DialogWidth - FrameWidth);
  const int btnH = control(L"cmdButton1").height();
  auto msg = control(L"picMessage");
  if (msg.visible()) msg.move(0, 0, clientW, BodyTop);
  int btnTop = 0;
  if (Mode == InfoMode::Message) {
    const int bw = std::max(DialogWidth - 2 * SideSpacing - FrameWidth, Scaled(300));
    const int bh = std::max(DialogHeight - FrameHeight - BodyTop - btnH - Margins[0] - Margins[1], Scaled(30));
    txtBody_->Move(SideSpacing, BodyTop, bw, bh);
    btnTop = BodyTop + bh + Margins[0];
    PlaceButtonsRight(btnTop, clientW - Margins[2], 4);
  } else if (Mode == InfoMode::Text || Mode == InfoMode::InfoText) {
    const int bw = std::max(DialogWidth - 2 * Margins[2] - FrameWidth, Scaled(400));
    const int bh = std::max(DialogHeight - FrameHeight - BodyTop - btnH - Margins[0] - Margins[1],
                            Mode == InfoMode::Text ? 50 : Scaled(50));
    txtBody_->Move(Margins[2], BodyTop, bw, bh);
    btnTop = BodyTop + bh + Margins[0];
    PlaceButtonsRight(btnTop, clientW - Margins[2], 4);
    auto footer = control(L"lblFooter");
    footer.move(Margins[2], btnTop + Scaled(4), std::max(0, clientW - 2 * Margins[2]), footer.height());
  }
  else if (Mode == InfoMode::Web) {
    PlaceWebControls(btnTop);
  }
  else if (Mode == InfoMode::CopyOptions) {
    btnTop = PlaceCopyOptions();
  }
  else if (Mode == InfoMode::Collision || Mode == InfoMode::CollisionQuick ||
           Mode == InfoMode::Retry) {
    btnTop = PlaceCollisionControls();
  }
  // Common tail: check boxes, extra button and word-wrap box on the button row.
  auto c0 = control(L"chkOption0"), c1 = control(L"chkOption1");
  if (c0.visible()) {
    HDC dc = host(L"picBody")->bufferDC();
    int left = Mode == InfoMode::Message ? SideSpacing : Margins[2];
    if (Mode == InfoMode::Collision) left = control(L"cboAction").left();
    c0.move(left, btnTop, TextWidth(dc, font(), StripAccel(c0.text())) + Scaled(25), btnH);
    if (c1.visible())
      c1.move(left + c0.width() + 10, btnTop,
              TextWidth(dc, font(), StripAccel(c1.text())) + Scaled(25), btnH);
  }
  auto b1 = control(L"cmdButton1"), b3 = control(L"cmdButton3");
  if (b3.visible()) b3.moveTo(b1.left() - b3.width() - ExtraGap, btnTop);
  auto retry = control(L"cmdRetry");
  if (retry.visible()) retry.moveTo(b3.left() - retry.width() - Scaled(4), btnTop);
  auto wrap = control(L"chkWordWrap");
  if (wrap.visible()) {
    int anchor = b3.visible() ? b3.left() : b1.left();
    wrap.moveTo(anchor - wrap.width() - Scaled(4), btnTop);
    auto footer = control(L"lblFooter");
    footer.move(footer.left(), footer.top(), std::clamp(wrap.left() - footer.left() - 4, 0, 100000),
                footer.height());
  }
  if (auto* h = host(L"picMessage")) h->Redraw();
}

void frmInfoBox::OnResize(int, int) {
  if (!loaded()) return;
  RECT r{};
  ::GetWindowRect(hwnd(), &r);
  if ((Mode == InfoMode::Collision || Mode == InfoMode::CollisionQuick) && PromptHeight > 0 &&
      !::IsZoomed(hwnd()) && r.bottom - r.top != PromptHeight) {
    ::SetWindowPos(hwnd(), nullptr, 0, 0, r.right - r.left, PromptHeight,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return;  // the resize that follows places the controls
  }
  DialogWidth = r.right - r.left;
  DialogHeight = r.bottom - r.top;
  PlaceControls();
}

// --- closing --------------------------------------------------------------------

void frmInfoBox::Finish(int result) {
  if (IsLive) Unload();
  else Close(result);
}

void frmInfoBox::AcceptFirst() {
  Accepted = true;
  Finish(1);
}
void frmInfoBox::AcceptSecond() {
  Accepted2 = true;
  Finish(1);
}
void frmInfoBox::AcceptThird() {
  Accepted3 = true;
  AcceptFirst();
}

bool frmInfoBox::OnQueryClose() {
  Finish(2);  // closing the window is a cancel
  return false;
}

void frmInfoBox::ExtraButtonClick() {
  if (ExtraKind == 1) {
    if (!BrowseForFolder) return;
    auto lines = SplitText(txtBody_->Text(), L"\r\n");
    std::wstring folder = BrowseForFolder(Tr(L"Select Location to Search"), lines.back());
    if (!folder.empty()) txtBody_->Text(txtBody_->Text() + L"\r\n" + folder);
    return;
  }
  if (ExtraKind == 2) {
    TextToClipboard(txtBody_->Text());
    return;
  }
  if (!ExtraAction.empty()) {
    RECT r = control(L"cmdButton3").rect();
    POINT below{r.left, r.bottom + 1};
    ::ClientToScreen(hwnd(), &below);
    if (!DoMainAction || !DoMainAction(ExtraAction, below)) return;
  }
  YesChosen = true;
  AcceptFirst();
}

void frmInfoBox::CopySubjectMenu(int, int y) {
  if (Caption.empty() || y > control(L"picMessage").height()) return;
  std::wstring menu = L"Copy Subject to Clipboard";
  if (ShowTextMenu(hwnd(), menu, L"|") == 1)
    TextToClipboard(SubCaption.empty() ? Caption : Caption + L"\r\n" + SubCaption);
}

bool frmInfoBox::HandleShortcutKey(int key, int shift) {
  if (ShortcutCommand != 0 && ShortcutCommandOf && ShortcutCommandOf(key, shift) == ShortcutCommand) {
    AcceptFirst();
    return true;
  }
  if (Button2Key != 0 && key == Button2Key && shift == Button2Shift) {
    if (button(L"cmdButton2").enabled()) AcceptSecond();
    else AcceptFirst();
    return true;
  }
  return false;
}

bool frmInfoBox::OnKeyDown(UINT vk, unsigned shiftMask) {
  const int key = static_cast<int>(vk), shift = static_cast<int>(shiftMask);
  if (HandleShortcutKey(key, shift)) return true;
  if (key == VK_F1) {
    if (ShowHelp) ShowHelp(HelpTopic);
    return true;
  }
  if (key == VK_ESCAPE) {
    // A box whose only button is OK answers Esc with that button.
    if (!cancelButton().empty()) Click(cancelButton());
    else Finish(2);
    return true;
  }
  if (key == VK_RETURN && shift == 2) {
    AcceptFirst();
    return true;
  }
  // Answer letters, for Yes/No/Cancel boxes only: elsewhere a typed letter
  // must never answer a question.
  if (shift == 0 && !NoAnswerLetters && Mode == InfoMode::Message && (Buttons & kIbYesNoCancel)) {
    if (key == 'Y') { ExtraButtonClick(); return true; }
    if (key == 'N') { AcceptFirst(); return true; }
    if (key == 'C') { AcceptSecond(); return true; }
  }
  if (shift == 2 && key == 'C' && ExtraKind == 2 && control(L"cmdButton3").visible()) {
    // Copy the whole body unless the user selected part of it.
    if (!txtBody_ || txtBody_->SelLength() == 0) {
      ExtraButtonClick();
      return true;
    }
    return false;
  }
  if (txtBody_ && ::GetFocus() == txtBody_->hWnd()) return false;  // the edit's own handler follows
  return txtBody_ && txtBody_->HandleKey(key, shift);
}

bool frmInfoBox::EditKeyDown(int& key, int shift) {
  if (HandleShortcutKey(key, shift)) return true;
  if (key == VK_F1) return false;
  if (key == VK_RETURN && (SingleLineEdit || shift == 2)) {
    AcceptFirst();
    return true;
  }
  return txtBody_->HandleKey(key, shift);
}

void frmInfoBox::SetTask(int kind, const std::wstring& file, const std::wstring& args, int flag) {
  TaskKind = kind;
  TaskFile = file;
  TaskArgs = args;
  TaskFlag = flag;
  TaskStarted = false;
  TaskError.clear();
}

void frmInfoBox::TimerTick() {
  if (TaskKind != 1 && !TaskTick()) return;
  BlinkTick();
}

// In dark mode the waiting picture blinks once a second: the second progress
// picture is shown every other second.
void frmInfoBox::BlinkTick() {
  if (!IsDarkModeOn() || timerInterval_ <= 0) return;
  BlinkElapsed += timerInterval_;
  if (BlinkElapsed < 1000) return;
  BlinkElapsed = 0;
  BlinkOn = !BlinkOn;
  if (auto* h = host(L"picMessage")) h->Redraw();
}

// Starts the waiting program or notices its end; false once the box closed.
bool frmInfoBox::TaskTick() {
  if (!TaskStarted) {
    std::wstring cmd = L"\"" + TaskFile + L"\"" + (TaskArgs.empty() ? L"" : L" " + TaskArgs);
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    if (::CreateProcessW(TaskFile.c_str(), cmd.data(), nullptr, nullptr, FALSE, 0, nullptr,
                         nullptr, &si, &pi)) {
      process_.reset(pi.hProcess);
      thread_.reset(pi.hThread);
      TaskStarted = true;
      return true;
    }
    wchar_t buf[512]{};
    ::FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                     ::GetLastError(), 0, buf, 512, nullptr);
    TaskError = buf;
    tmrClose_.Stop();
    Finish(2);
    return false;
  }
  if (process_ && ::WaitForSingleObject(process_.get(), 10) == WAIT_TIMEOUT) return true;
  tmrClose_.Stop();
  process_.reset();
  thread_.reset();
  AcceptFirst();
  return false;
}

// --- unload ----------------------------------------------------------------------

void frmInfoBox::ResetFields() {
  Mode = InfoMode::None;
  IsFolderCollision = QuickCollision = false;
  FirstButtonWidth = -1;
  HelpTopic = TabStopWidth = LargeIconIndex = ImageListIndex = ShortcutCommand = 0;
  Button2Key = Button2Shift = 0;
  HideWordWrapOption = SingleLineEdit = ShowStatistics = ShowModeless = ReadOnlyView = false;
  UseImageKey = Activated = FirstButtonDefault = FirstButtonDisabled = false;
  IconKind = TextIconKind = -1;
  ImageKey.clear();
  CaptionPrefix.clear();
  CheckCaption1.clear();
  CheckCaption2.clear();
  FirstButtonCaption.clear();
  FirstButtonToolTip.clear();
  if (!ExtraCaption.empty()) AddExtraButton(L"", 0, false, 0, L"", L"", L"", ExtraGap);
  TaskKind = 1;
  TaskStarted = false;
  UseSavedPosition = false;
}

void frmInfoBox::OnUnload() {
  tmrClose_.Stop();
  ReadCopyOptions();
  if (WordBreakSet && txtBody_) SetEditWordBreak(txtBody_->hWnd(), false, false);
  WordBreakSet = false;
  const bool collision = Mode == InfoMode::Collision || Mode == InfoMode::CollisionQuick;
  if (collision && Accepted) {
    ApplyToNext = button(L"chkOption0").checked() ? 1 : 0;
    if (Mode == InfoMode::Collision) ActionIndex = combo(L"cboAction").selected();
  }
  for (auto& p : panels_) {
    if (p.icon) ::DestroyIcon(p.icon);
    p = ItemPanel{};
  }
  if (shownCheck_[0]) CheckValue1 = button(L"chkOption0").checked();
  if (shownCheck_[1]) CheckValue2 = button(L"chkOption1").checked();
  shownCheck_[0] = shownCheck_[1] = false;
  if (Mode == InfoMode::Text) {
    if (control(L"chkWordWrap").visible()) WordWrapResult = button(L"chkWordWrap").checked();
    if (resultSink_)
      *resultSink_ = Accepted && !ReadOnlyView && txtBody_ ? txtBody_->Text() : std::wstring{};
  }
  WINDOWPLACEMENT wp{};
  wp.length = sizeof wp;
  ::GetWindowPlacement(hwnd(), &wp);
  ClosedState = wp.showCmd == SW_SHOWMINIMIZED ? 1 : wp.showCmd == SW_SHOWMAXIMIZED ? 2 : 0;
  RECT r{};
  ::GetWindowRect(hwnd(), &r);
  SavedLeft = r.left;
  SavedTop = r.top;
  if (IsLive) {
    auto& viewers = ViewerGeometry();
    if (viewers.textViewerOpen) {
      SaveTextViewerGeometry(hwnd(), ClosedState, button(L"chkWordWrap").checked(), HexView);
      HexView = false;
    } else if (viewers.otherViewerOpen) {
      SaveViewerGeometry(hwnd(), ClosedState);
    }
  }
  txtBody_.reset();
  captionFont_.reset();
  ResetFields();
  IsLive = false;
}

// --- entry ---------------------------------------------------------------------------

int ShowInfoBox(std::wstring caption, std::wstring subCaption, const std::wstring& body,
                int iconKind, int buttons, int width, const std::wstring& checkCaption,
                bool* checkValue, HWND owner, bool copyButton) {
  auto& box = InfoBox();
  const std::wstring marker = L"\r|:";
  if (box.ModalActive) {  // the open box keeps its fields; the system box asks
    caption = caption.substr(0, caption.find(marker));
    subCaption = subCaption.substr(0, subCaption.find(marker));
    return box.ShowMessageBox(caption, subCaption, body, iconKind, buttons, width, -1, kAppName,
                              false, owner);
  }
  if (size_t p = caption.find(marker); p != std::wstring::npos) {
    box.ImageKey = caption.substr(p + marker.size());
    caption.resize(p);
  }
  if (size_t p = subCaption.find(marker); p != std::wstring::npos) {
    box.ImageListIndex = RoundToInt(ReadNumber(subCaption.substr(p + marker.size())));
    subCaption.resize(p);
  }
  box.CheckCaption1 = checkCaption;
  box.CheckValue1 = checkValue && *checkValue;
  box.FitHeightToBody = true;
  if (copyButton && !body.empty())
    box.AddExtraButton(Tr(L"Copy"), 85, false, 2, Tr(L" Copy info to clipboard "),
                       L"", L"", 0);
  {
    // Taller than the screen: make room for a vertical scroll bar.
    RECT area = WorkArea();
    WindowDC dc(nullptr);
    SelectGuard sel(dc, ::GetStockObject(DEFAULT_GUI_FONT));
    const int height = MeasureText(dc, body, area.right - area.left - 2 * ::GetSystemMetrics(SM_CXSIZEFRAME));
    if (height > area.bottom - area.top - 2 * ::GetSystemMetrics(SM_CYSIZEFRAME))
      box.BodyNeedsScroll = true;
  }
  if (width == -1) width = Scaled(600);
  int result = box.ShowMessageBox(std::move(caption), std::move(subCaption), body, iconKind,
                                  buttons, width, -1, kAppName, false, owner);
  if (checkValue) *checkValue = box.CheckValue1;
  return result;
}

}  // namespace nv
