// The copy-options mode of the info box: the settings of a configurable
// file operation (backup, custom copy, custom move) in one modal dialog.
#include "controls/dialogs/DialogHelpers.h"
#include "controls/dialogs/Tr.h"
#include "controls/dialogs/frmInfoBox.h"
#include "controls/forms/Scale.h"
#include "controls/forms/Theme.h"
#include "util/text/Tokens.h"
#include <algorithm>

namespace nv {
namespace {

constexpr int kCopyOptionCount = 13;

constexpr ControlSpec kCopyOptionControls[] = {
    {L"fraOptions1", Ctl::Group, 0, 0, 568, 265, L"Options"},
    {L"lblOnCollision", Ctl::Label, 0, 0, 150, 16, L"On name collision:"},
    {L"cboOnCollision", Ctl::ComboList, 0, 0, 380, 23},
    {L"lblOnFailure", Ctl::Label, 0, 0, 150, 16, L"On failure:"},
    {L"cboOnFailure", Ctl::ComboList, 0, 0, 380, 23},
    {L"lblVerify", Ctl::Label, 0, 0, 150, 16, L"Verification:"},
    {L"cboVerify", Ctl::ComboList, 0, 0, 380, 23},
    {L"chkCopyOption0", Ctl::CheckBox, 0, 0, 260, 20, L"Ask before overwriting read-only items"},
    {L"chkCopyOption1", Ctl::CheckBox, 0, 0, 260, 20, L"Remove the read-only attribute"},
    {L"chkCopyOption2", Ctl::CheckBox, 0, 0, 260, 20, L"Preserve item dates"},
    {L"chkCopyOption3", Ctl::CheckBox, 0, 0, 260, 20, L"Skip junctions"},
    {L"chkCopyOption4", Ctl::CheckBox, 0, 0, 260, 20, L"Safe overwrite"},
    {L"chkCopyOption5", Ctl::CheckBox, 0, 0, 260, 20, L"Show progress"},
    {L"chkCopyOption6", Ctl::CheckBox, 0, 0, 260, 20, L"Show statistics when done"},
    {L"chkCopyOption7", Ctl::CheckBox, 0, 0, 260, 20, L"Logging"},
    {L"chkCopyOption8", Ctl::CheckBox, 0, 0, 260, 20, L"Keep the progress window open"},
    {L"chkCopyOption9", Ctl::CheckBox, 0, 0, 260, 20, L"Rename folders on name collision"},
    {L"chkCopyOption10", Ctl::CheckBox, 0, 0, 260, 20, L"Log to the default location"},
    {L"chkCopyOption11", Ctl::CheckBox, 0, 0, 260, 20, L"Skip verification on hard disks"},
    {L"chkCopyOption12", Ctl::CheckBox, 0, 0, 260, 20, L"Ask before merging folders"},
};

std::wstring BoxName(int i) { return L"chkCopyOption" + std::to_wstring(i); }

}  // namespace

// The transfer field of each check box, by box number.
std::array<int16_t*, 13> frmInfoBox::CopyOptionFields() {
  return {&AskOnReadonly,  &RemoveReadonly,   &PreserveItemDates,        &SkipJunctions,
          &SafeOverwrite,  &ShowProgress,     &PopStats,                 &Logging,
          &KeepProgressOpen, &RenameFoldersOnCollision, &LogToDefaultLocation, &SkipVerificationOnHDs,
          &AskBeforeMergingFolders};
}

void frmInfoBox::ShowCopyOptions(int operation, HWND owner, bool& accepted) {
  accepted = false;
  Mode = InfoMode::CopyOptions;
  PromptHeight = RoundToInt(409 * ScreenScale());
  PromptWidth = RoundToInt(750 * ScreenScale());
  InitMargins();
  Load(nullptr);
  AddAll(kCopyOptionControls);
  for (const auto& spec : kCopyOptionControls) control(spec.name).setText(Tr(spec.text));
  // A group box paints only its frame: it lies under the other controls and
  // fills its inside itself, since the form clips its children out.
  HWND frame = Control(L"fraOptions1");
  ::SetWindowLongW(frame, GWL_STYLE, ::GetWindowLongW(frame, GWL_STYLE) | WS_CLIPSIBLINGS);
  ::SetWindowPos(frame, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  frameFill_.Attach(frame, [](HWND h, UINT m, WPARAM w, LPARAM, LRESULT& r) {
    if (m != WM_ERASEBKGND) return false;
    RECT rc{};
    ::GetClientRect(h, &rc);
    ::FillRect(reinterpret_cast<HDC>(w), &rc, ThemeBrush(CurrentTheme().buttonFace));
    r = 1;
    return true;
  });
  button(L"cmdButton1").setVisible(true);
  button(L"cmdButton2").setVisible(true);
  SetTitle(L"Norvanta");
  Caption = FileOperationName(operation, false);
  SubCaption = GetTokenAt(Tr(L"Configure Backup operations.;Configure Custom Copy operations.;"
                             L"Configure Custom Move operations."),
                          operation - 4, L";");
  FitHeightToBody = false;
  ApplyMetrics(true, PromptWidth, PromptHeight, L"");
  if (txtBody_) txtBody_->Visible(false);
  control(L"picBody").setVisible(false);

  FillComboBoxTranslated(Control(L"cboOnCollision"),
                         L"Ask,Overwrite if newer,Overwrite if different size or date,Overwrite if different "
                         L"contents,Overwrite,Skip,Suffix increment to copy,Affix current date to copy,Affix last "
                         L"modified date to copy,Suffix increment to existing,Affix current date to existing,Affix "
                         L"last modified date to existing",
                         L",", OnNameCollision + 1);
  FillComboBoxTranslated(Control(L"cboOnFailure"), L"Ask,Continue,Cancel", L",", OnFailure + 1);
  FillComboBoxTranslated(Control(L"cboVerify"), L"None (no verification),Byte-to-byte,MD5,SHA-1,SHA-256,SHA-512",
                         L",", Verify);
  const auto fields = CopyOptionFields();
  for (int i = 0; i < kCopyOptionCount; ++i) button(BoxName(i)).setChecked(*fields[i] != 0);
  SetControlEnabled(Control(BoxName(10)), button(BoxName(7)).checked());
  OnClick(BoxName(7), [this] { SetControlEnabled(Control(BoxName(10)), button(BoxName(7)).checked()); });
  SetCancelButton(L"cmdButton2");
  PlaceControls();
  focusName_ = L"cboOnCollision";
  ModalActive = true;
  ShowModal(owner);
  ModalActive = false;
  accepted = Accepted;
}

// Read back before the unload clears the form.
void frmInfoBox::ReadCopyOptions() {
  if (Mode != InfoMode::CopyOptions || !Accepted) return;
  OnNameCollision = static_cast<int16_t>(combo(L"cboOnCollision").selected() - 1);
  OnFailure = static_cast<int16_t>(combo(L"cboOnFailure").selected() - 1);
  Verify = static_cast<int16_t>(combo(L"cboVerify").selected());
  const auto fields = CopyOptionFields();
  for (int i = 0; i < kCopyOptionCount; ++i) *fields[i] = button(BoxName(i)).checked() ? 1 : 0;
}

// The options frame under the caption: the three lists with their labels
// reaching the frame's right edge, the boxes in two columns below.
int frmInfoBox::PlaceCopyOptions() {
  const int clientW = std::max(0, DialogWidth - FrameWidth);
  const int frameW = std::max(DialogWidth - 2 * Margins[2] - FrameWidth, Scaled(568));
  auto frame = control(L"fraOptions1");
  frame.move(Margins[2], BodyTop, frameW, Scaled(265));
  const int inner = Margins[2] + Scaled(12), labelW = Scaled(150);
  int y = BodyTop + Scaled(22);
  for (auto [label, list] : {std::pair{L"lblOnCollision", L"cboOnCollision"}, std::pair{L"lblOnFailure", L"cboOnFailure"},
                             std::pair{L"lblVerify", L"cboVerify"}}) {
    auto l = control(label), c = control(list);
    const int left = inner + labelW;
    // The drop-down's window height is its open list: all entries shown.
    const int rows = std::max(1, static_cast<int>(::SendMessageW(c.hwnd(), CB_GETCOUNT, 0, 0)));
    const int itemH = static_cast<int>(::SendMessageW(c.hwnd(), CB_GETITEMHEIGHT, 0, 0));
    c.move(left, y, Margins[2] + frameW - Scaled(12) - left, Scaled(23) + rows * itemH + 2);
    l.move(inner, y + Scaled(4), labelW, l.height());
    y += Scaled(28);
  }
  y += Scaled(4);
  const int colW = (frameW - Scaled(24)) / 2;
  for (int i = 0; i < kCopyOptionCount; ++i) {
    auto b = control(BoxName(i));
    b.move(inner + (i % 2) * colW, y + (i / 2) * Scaled(19), colW - Scaled(4), Scaled(19));
  }
  const int btnTop = BodyTop + Scaled(265) + Margins[0];
  PlaceButtonsRight(btnTop, clientW - Margins[2], 4);
  return btnTop;
}

}  // namespace nv
