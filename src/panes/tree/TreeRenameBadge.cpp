// Live checks while a name is edited in place: forbidden characters are
// replaced as they are typed, the box grows with its text, and a badge at
// its right end shows the name's and the new path's length in the colour of
// the name's state.
#include "controls/edit/CEdit.h"
#include "controls/ux/Colors.h"
#include "panes/tree/CTarnTree.h"
#include "settings/keys/SettingVars.h"
#include "util/locations/TypedLocations.h"
#include "util/paths/FileQueries.h"
#include "util/paths/PathText.h"
#include "util/text/TextCore.h"

namespace nv {

namespace {
constexpr wchar_t kForbidden[] = L"\\/:*?\"<>|\t";

struct StateLook {
  const wchar_t* message;
  int32_t fill;  // -1: the system window-frame colour
  int32_t text;
};
constexpr StateLook kLooks[] = {
    {L"Invalid filename!", 0x3542D9, 0x00FFFF},     {L"Name is too long!", 0x3542D9, 0xFFFFFF},
    {L"Same as source name.", -1, 0xFFFFFF},        {L"Change in capitalization.", 0xFBB961, 0xFFFFFF},
    {L"Name exists.", 0xC080FF, 0xFFFFFF},          {L"Name is available.", 0x52C16D, 0xFFFFFF},
};
}  // namespace

RenameBadgeState CTarnTree::RenameState(const std::wstring& name, std::wstring& lengthText) const {
  if (RenameIsLabel) {
    lengthText = std::to_wstring(name.size());
    return name == RenameOriginal ? RenameBadgeState::Unchanged : RenameBadgeState::Free;
  }
  const std::wstring folder = HeadThruLast(StripTrailing(MapSpecialRootPath(CurrentPath, true), L'\\'), L"\\");
  const std::wstring full = folder + name;
  lengthText = std::to_wstring(name.size()) + L" (" + std::to_wstring(full.size()) + L")";
  if (name.empty() || !CheckFileName(name, kForbidden, false)) return RenameBadgeState::Invalid;
  if (full.size() > 259) return RenameBadgeState::TooLong;
  if (name == RenameOriginal) return RenameBadgeState::Unchanged;
  if (EqualsText(name, RenameOriginal)) return RenameBadgeState::Capitalization;
  if (FolderExists(full)) return RenameBadgeState::Taken;
  return RenameBadgeState::Free;
}

void CTarnTree::OnRenameChange() {
  if (!Renaming || !RenameEdit) return;
  std::wstring text = RenameEdit->Text();
  if (settings::RenameAutoReplaceInvalidChars == 1 && !RenameIsLabel) {
    bool replaced = false;
    for (auto& c : text) {
      if (std::wstring_view(kForbidden).find(c) != std::wstring_view::npos) {
        c = L'_';
        replaced = true;
      }
    }
    if (replaced) {
      const int caret = RenameEdit->SelStart();
      RenameEdit->Text(text);
      RenameEdit->SetSel(caret, 0);
    }
  }
  const int badgeWidth = Badge.hwnd() && ::IsWindowVisible(Badge.hwnd()) ? BadgeWidth : 0;
  const int width = std::max(29, std::min(MeasureCaption(text) + 8 + 10,
                                          ClientRight - RenameEdit->Left() - badgeWidth));
  RenameEdit->Width(width);
  // Scroll the text back to its start while the caret stays (left-to-right scripts).
  const int caret = RenameEdit->SelStart();
  if (RenameEdit->PastedLast() || (caret > 0 && caret <= static_cast<int>(text.size()) && text[caret - 1] >= 1 &&
                                   text[caret - 1] <= 0x5FF)) {
    RenameEdit->SetSel(0, 0);
    RenameEdit->SetSel(caret, 0);
  }
  UpdateRenameBadge(true);
  RenameKeepOnce = false;
}

void CTarnTree::UpdateRenameBadge(bool show) {
  if (settings::RenameShowLength != 1 || !RenameEdit) return;
  if (!show) {
    if (Badge.hwnd()) ::ShowWindow(Badge.hwnd(), SW_HIDE);
    return;
  }
  if (!Badge.hwnd()) {
    Badge.Create(Host.hwnd(), 0, 0, 10, 10, WS_CHILD);
    Badge.events().paint = [this](HDC dc, const RECT& rc) {
      const StateLook& look = kLooks[static_cast<int>(BadgeState)];
      const int32_t fill = look.fill == -1 ? static_cast<int32_t>(::GetSysColor(COLOR_WINDOWFRAME))
                                           : ThemeColor(look.fill, ColorRole::Back);
      ::SetBkColor(dc, static_cast<COLORREF>(ToRgb(fill)));
      ::ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &rc, nullptr, 0, nullptr);
      ::SetBkMode(dc, TRANSPARENT);
      ::SetTextColor(dc, static_cast<COLORREF>(ToRgb(ThemeColor(look.text, ColorRole::Text))));
      if (Font) ::SelectObject(dc, Font);
      RECT r = rc;
      ::DrawTextW(dc, BadgeText.c_str(), static_cast<int>(BadgeText.size()), &r, 0x125);
    };
  }
  BadgeState = RenameState(RenameEdit->Text(), BadgeText);
  BadgeWidth = MeasureCaption(BadgeText) + 16;
  const int left = RenameEdit->Left() + RenameEdit->Width();
  ::SetWindowPos(Badge.hwnd(), HWND_TOP, left, RenameEdit->Top(), BadgeWidth, RenameEdit->Height(),
                 SWP_NOACTIVATE | SWP_SHOWWINDOW);
  Badge.Redraw();
}

const wchar_t* RenameBadgeMessage(RenameBadgeState state) { return kLooks[static_cast<int>(state)].message; }

}  // namespace nv
