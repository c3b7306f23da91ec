// CFly: the entries of the list and the choices made in it.
#include "controls/fly/CFly.h"
#include "panes/tree/TreeServices.h"
#include "util/values/TextHex.h"
#include <algorithm>
#include <cwchar>

namespace nv {
namespace {

long SmallIconSize() { return ::GetSystemMetrics(SM_CXSMICON); }

std::wstring WithoutLeadingColons(const std::wstring& key) {
  const size_t first = key.find_first_not_of(L':');
  return first == std::wstring::npos ? std::wstring() : key.substr(first);
}

}  // namespace

void CFly::SetItems(const std::vector<PopupItem>& entries) {
  if (!hostHwnd_) return;
  if (font_) {
    // The list box takes the host font's style.
    LOGFONTW lf{};
    ::GetObjectW(font_.get(), sizeof lf, &lf);
    lf.lfWeight = bold_ ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = italic_ ? TRUE : FALSE;
    listFont_.reset(::CreateFontIndirectW(&lf));
  }
  if (!list_) {
    list_ = std::make_unique<CListEx>();
    list_->SetFloatStyle(true);
    list_->InitControl(listBox_.hwnd());
    list_->SetBehaviour(false, false, false, false, true, inputLocked_, false, true, false, false, false, false,
                        false, false, false);
    BindList();
  } else {
    list_->Clear(true);
  }
  CListEx& list = *list_;
  if (listFont_) list.SetFont(listFont_.get());
  list.SetInputLocked(inputLocked_);
  list.SetExternalVScroll(externalVScroll_);
  list.SetSelectionColors(selTextColor_, selBackColor_);
  list.SetSeparatorColor(separatorColor_);
  // The rows show in the popup's own colours (the menu's after DrawFrame).
  list.SetBackColor(backColor_);
  list.SetForeColor(foreColor_);
  list.SetSelectionLook(true, false, true, true, true, false, true, false, false, true);
  list.SetItemHeight(itemHeight_ > 0 ? itemHeight_ : std::max(list.TextLineHeight() + 4, SmallIconSize() + 2));
  list.UseImageKeys(true);
  list.SetIcons(true, SmallIconSize(), SystemSmallImageList(), false, true);
  list.SetMargins(4, SmallIconSize(), 5, SmallIconSize() + 4, 0);
  list.Move(listLeft_, listTop_, listRight_ - listLeft_, listBottom_ - listTop_, true);

  long current = 0;
  const long marks = std::min<long>(markCount_, static_cast<long>(markTexts_.size()));
  for (const PopupItem& e : entries) {
    const long index = list.AddItem(e.sCaption, -1, false, false, false);
    list.SetItemIcon(index, e.lIconIndex);
    if (!e.sIconKey.empty()) list.SetItemImageKey(index, WithoutLeadingColons(e.sIconKey));
    list.SetItemKey(index, std::to_wstring(e.lID));
    list.SetItemNoLinkOverlay(index, e.iSpare != 0);
    list.SetItemBold(index, e.fDefault);
    list.SetItemSeparator(index, e.sCaption.empty());
    if (e.fDefault) current = index;  // the last default entry wins
    if (markItems_) {
      bool marked = false;
      if (marks > 0 && e.lIconIndex != -5 && !e.sCaption.empty())
        marked = std::any_of(markTexts_.begin(), markTexts_.begin() + marks,
                             [&](const std::wstring& t) { return SameText(t, e.sCaption); });
      if (marked != markInvert_) list.SetItemForeColor(index, markColor_);
    }
  }
  list.Paint(true, L"");
  list.EnsureVisible(current, 2);
  list.SetVisible(true);
}

void CFly::BindList() {
  ListExEvents& ev = list_->events;
  ev.KeyDown = [this](int& keyCode, int& shift) { ListKeyDown(keyCode, shift); };
  ev.MouseUp = [this](int& button, int& shift, float& x, float& y, bool onIcon) {
    ListMouseUp(button, shift, x, y, onIcon);
  };
  ev.Click = [this] { ListClick(); };
  ev.LostFocus = [this] { ListLostFocus(); };
  ev.ItemHover = [this](long& index, long& previous, bool& onIcon, long, int& button, int& shift) {
    if (events.ItemHover) events.ItemHover(index, previous, onIcon, button, shift);
  };
}

long CFly::CurrentKey() const {
  if (!list_ || list_->ListIndex() < 0) return 0;
  return std::wcstol(list_->ItemKey(list_->ListIndex()).c_str(), nullptr, 10);
}

bool CFly::CurrentIsSeparator() const {
  return list_ && list_->IsValidIndex(list_->ListIndex()) && list_->ItemSeparator(list_->ListIndex());
}

void CFly::ListKeyDown(int keyCode, int shift) {
  switch (keyCode) {
    case VK_RETURN: {
      if (!inputLocked_) {
        int button = 1;
        if (options_ & kFlyChoiceByText) {
          if (events.TextClick) events.TextClick(list_->Text(), button, shift);
        } else {
          long key = CurrentKey();
          if (events.ItemClick) events.ItemClick(list_->ListIndex(), key, button, shift);
        }
      }
      Hide();
      break;
    }
    case VK_RIGHT:
      list_->SetListIndex(list_->FirstVisibleRow());
      break;
    case VK_ESCAPE:
      Hide();
      break;
    default:
      break;
  }
}

void CFly::ListMouseUp(int button, int shift, float x, float y, bool onIcon) {
  mouseUpSeen_ = true;
  if ((x < 0 && y < 0) || inputLocked_) return;
  if (button == 2) {
    if (!CurrentIsSeparator() && events.ItemRightClick) events.ItemRightClick(list_->ListIndex(), button, shift, onIcon);
    return;
  }
  if (CurrentIsSeparator()) return;
  if (options_ & kFlyChoiceByText) {
    if (events.TextClick) events.TextClick(list_->Text(), button, shift);
  } else if (list_->ListIndex() > -1) {
    long key = CurrentKey();
    if (events.ItemClick) events.ItemClick(list_->ListIndex(), key, button, shift);
  }
  Hide();
}

void CFly::ListClick() {
  if (inputLocked_) Hide();
  else if (!mouseUpSeen_) ListMouseUp(1, 0, 0, 0, false);
  mouseUpSeen_ = false;
}

namespace {
constexpr UINT kHideAfterFocusLoss = WM_APP + 0x4659;
constexpr UINT_PTR kListBoxSubclass = 0x4659;
}  // namespace

// The press or key that moved the focus is handled first: the window that
// took it still sees the popup open (a list pane does not reopen the popup
// of the folder it was opened for).
void CFly::ListLostFocus() {
  if (options_ & kFlyCloseOnFocusLoss) ::PostMessageW(listBox_.hwnd(), kHideAfterFocusLoss, showing_, 0);
}

LRESULT CALLBACK CFly::ListBoxProc(HWND h, UINT m, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR ref) {
  auto* self = reinterpret_cast<CFly*>(ref);
  if (m == kHideAfterFocusLoss) {
    if (w == self->showing_ && self->Visible() && ::GetFocus() != h) self->Hide();
    return 0;
  }
  if (m == WM_NCDESTROY) ::RemoveWindowSubclass(h, &CFly::ListBoxProc, kListBoxSubclass);
  return ::DefSubclassProc(h, m, w, l);
}

void CFly::SubclassListBox(bool on) {
  if (!listBox_.hwnd()) return;
  if (on) ::SetWindowSubclass(listBox_.hwnd(), &CFly::ListBoxProc, kListBoxSubclass, reinterpret_cast<DWORD_PTR>(this));
  else ::RemoveWindowSubclass(listBox_.hwnd(), &CFly::ListBoxProc, kListBoxSubclass);
}

}  // namespace nv
