// The text and information-text modes of the info box.
#include "controls/dialogs/AnswerHook.h"
#include "controls/dialogs/DarkColor.h"
#include "controls/dialogs/TokenLists.h"
#include "controls/dialogs/Tr.h"
#include "controls/edit/EditWordBreak.h"
#include "controls/edit/TextSearch.h"
#include "controls/dialogs/frmInfoBox.h"
#include "controls/forms/Scale.h"
#include "controls/forms/Theme.h"
#include "platform/Scoped.h"
#include <algorithm>

namespace nv {
namespace {
std::wstring NulToBlank(std::wstring s) {
  std::replace(s.begin(), s.end(), L'\0', L' ');
  return s;
}
std::wstring Counted(long long n, const wchar_t* singular) {
  std::wstring word = Tr(singular);
  return std::to_wstring(n) + L" " + (n == 1 ? word : word + L"s");
}
// Breaks lines longer than `width` at blanks or hyphens (hard at the width
// when a line has neither).
std::wstring WrapLongLines(const std::wstring& text, size_t width) {
  std::wstring out;
  auto lines = SplitText(text, L"\r\n");
  for (size_t li = 0; li < lines.size(); ++li) {
    std::wstring line = lines[li];
    while (line.size() > width) {
      size_t cut = line.find_last_of(L" -", width);
      size_t take = cut == std::wstring::npos || cut == 0 ? width : cut + 1;
      std::wstring head = line.substr(0, take);
      while (!head.empty() && head.back() == L' ') head.pop_back();
      out += head + L"\r\n";
      line.erase(0, take);
    }
    out += line;
    if (li + 1 < lines.size()) out += L"\r\n";
  }
  return out;
}
}  // namespace

void frmInfoBox::TextStatistics() {
  if (!ShowStatistics || !txtBody_) return;
  const std::wstring text = txtBody_->Text();
  if (text.empty() || text.size() >= 1048576) return;
  const long long chars = static_cast<long long>(text.size());
  const int lines = CountTokens(text, L"\r\n", true, true);
  std::wstring flat = lines > 1 ? ReplaceAll(text, L"\r\n", L" ") : text;
  const long long words = std::count(flat.begin(), flat.end(), L' ') + 1;
  auto footer = control(L"lblFooter");
  footer.setText(Counted(lines, L"line") + L", " + Counted(words, L"word") + L", " +
                 Counted(chars, L"character"));
  footer.setVisible(true);
}

void frmInfoBox::SetWordWrap(bool wrap) {
  if (!txtBody_) return;
  const std::wstring text = txtBody_->Text();
  const int start = txtBody_->SelStart(), length = txtBody_->SelLength();
  const int first = txtBody_->FirstVisibleLine();
  const int hpos = ::GetScrollPos(txtBody_->hWnd(), SB_HORZ);
  const bool readOnly = txtBody_->ReadOnly();
  EditStyle = wrap ? 2 : 1;
  CreateBody(EditStyle);
  txtBody_->ReadOnly(readOnly);
  txtBody_->MaxLength(0);
  txtBody_->KeepReadable(true);
  txtBody_->Text(text);
  txtBody_->LineScroll(first);
  ::SendMessageW(txtBody_->hWnd(), WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, hpos), 0);
  txtBody_->SetSel(start, length, false);
  PlaceControls();
  txtBody_->SetFocus(false);
  ::InvalidateRect(hwnd(), nullptr, TRUE);
}

void frmInfoBox::ShowTextBox(std::wstring text, const std::wstring& fontName, float fontSize,
                             int width, int height, const std::wstring& title, bool readOnly,
                             bool wordWrap, const std::wstring& caption,
                             const std::wstring& subCaption, const std::wstring& footer,
                             COLORREF backColor, HWND owner, std::wstring& result) {
  Mode = InfoMode::Text;
  text = NulToBlank(std::move(text));
  InitMargins();
  auto withCrLf = [](std::wstring s) {
    if (s.find(L"\r\n") != std::wstring::npos) return s;
    if (s.find(L'\n') != std::wstring::npos) return ReplaceAll(std::move(s), L"\n", L"\r\n");
    if (s.find(L'\r') != std::wstring::npos) return ReplaceAll(std::move(s), L"\r", L"\r\n");
    return s;
  };
  if (IsLive && loaded()) {
    Caption = caption;
    SubCaption = subCaption;
    txtBody_->Text(withCrLf(std::move(text)));
    control(L"lblFooter").setText(footer);
    control(L"lblFooter").setVisible(!footer.empty());
    TextStatistics();
    PlaceControls();
    return;
  }
  if (SingleLineEdit) {
    EditStyle = 0;
    HideWordWrapOption = true;
  } else {
    EditStyle = wordWrap ? 2 : 1;
  }
  ReadOnlyView = readOnly;
  Caption = caption;
  SubCaption = subCaption;
  WordWrapResult = wordWrap;
  if (TextIconKind >= 0 && TextIconKind <= 10) {
    IconKind = TextIconKind;
    if (IsDarkModeOn()) {
      ImageKey = IconKey(IconKind);
      UseImageKey = true;
      ImageTopOffset = 2;
    }
  }
  messageMinHeight_ = Scaled(49);
  if (auto answer = AskAnswerHook({L"TextBox", title, Caption, text, 0})) {
    Accepted = *answer == 1;
    result = Accepted && !ReadOnlyView ? text : std::wstring{};
    ResetFields();
    return;
  }
  Load(owner);
  SetTitle(title);
  control(L"lblFooter").setVisible(!footer.empty());
  shownCheck_[0] = SetupCheckBox(0, CheckCaption1, CheckValue1, false);
  shownCheck_[1] = SetupCheckBox(1, CheckCaption2, CheckValue2, false);
  ApplyMetrics(!Caption.empty(), width > 0 ? width : Scaled(600), height > 0 ? height : Scaled(450), text);
  if (!fontName.empty()) {
    std::wstring name = fontName;
    float size = fontSize;
    SetControlFont(txtBody_->hWnd(), name, true, size <= 0, size);
  }
  auto b1 = button(L"cmdButton1"), b2 = button(L"cmdButton2");
  if (ReadOnlyView) {
    b1.setText(Tr(L"Close"));
    b2.setVisible(false);
  } else {
    b2.setVisible(true);
  }
  if (TabStopWidth > 0) txtBody_->SetTabStop(TabStopWidth);
  auto wrapBox = button(L"chkWordWrap");
  wrapBox.setVisible(!HideWordWrapOption);
  wrapBox.setChecked(EditStyle == 2);
  control(L"lblFooter").setText(footer);
  if (ReadOnlyView) {
    txtBody_->ReadOnly(true);
    if (backColor != 0) txtBody_->SetBackColor(DarkColor(backColor));
    SetCancelButton(L"cmdButton1");
  } else {
    SetToolTip(b1.hwnd(), Tr(L"Ctrl") + L"+" + Tr(L"Enter"));
  }
  text = withCrLf(std::move(text));
  {
    std::unique_ptr<BusyCursor> busy;
    if (text.size() > 102400) busy = std::make_unique<BusyCursor>();
    txtBody_->MaxLength(0);
    txtBody_->KeepReadable(true);
    txtBody_->Text(text);
  }
  TextStatistics();
  if (SingleLineEdit) txtBody_->SetSel(0, -1, false);
  else txtBody_->NormalisePastedBreaks(true);
  PlaceControls();
  focusName_ = L"txtBody";
  if (ShowModeless) {
    IsLive = true;
    Form::ShowModeless(owner);
    return;
  }
  ModalActive = true;
  // The result is read before the unload that ends the modal show.
  resultSink_ = &result;
  ShowModal(owner);
  resultSink_ = nullptr;
  ModalActive = false;
}

void frmInfoBox::ShowInfoText(std::wstring text, bool convertLineFeeds, const std::wstring& caption,
                              const std::wstring& subCaption, int width, int height,
                              const std::wstring& title, bool readOnly, int editKind,
                              const std::wstring& fontName) {
  Mode = InfoMode::InfoText;
  ReadOnlyView = readOnly;
  Caption = caption;
  SubCaption = subCaption;
  InitMargins();
  EditStyle = editKind;
  IconKind = 6;
  if (IsDarkModeOn()) {
    ImageKey = IconKey(6);
    UseImageKey = true;
    ImageTopOffset = 2;
  }
  if (convertLineFeeds) text = ReplaceAll(ReplaceAll(std::move(text), L"\r\n", L"\n"), L"\n", L"\r\n");
  if (editKind != 2) text = WrapLongLines(text, 100);
  if (AskAnswerHook({L"InfoText", title, Caption, text, 1})) {
    ResetFields();
    return;
  }
  messageMinHeight_ = Scaled(49);
  Load(nullptr);
  SetTitle(title);
  if (!fontName.empty()) {
    std::wstring name = fontName;
    float size = 0;
    SetControlFont(txtBody_->hWnd(), name, true, true, size);
  }
  ApplyMetrics(true, width, height, text);
  auto b2 = button(L"cmdButton2");
  b2.setVisible(!readOnly);
  b2.setEnabled(false);
  SetCancelButton(L"cmdButton1");
  txtBody_->SetBackColor(CurrentTheme().window);
  if (readOnly) txtBody_->ForeColor(CurrentTheme().windowText);
  txtBody_->ReadOnly(readOnly);
  txtBody_->Text(L"\r\n" + text);
  PlaceControls();
  focusName_ = L"cmdButton1";
  ModalActive = true;
  ShowModal(nullptr);
  ModalActive = false;
}

}  // namespace nv
