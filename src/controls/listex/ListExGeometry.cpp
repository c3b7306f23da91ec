// CListEx: options, geometry, row metrics and selection state.
#include "controls/listex/CListEx.h"
#include "app/ErrorReport.h"
#include "controls/listex/ListExDraw.h"
#include "controls/listex/ListExUtil.h"
#include "controls/ux/CUx.h"
#include "controls/forms/Theme.h"
#include "platform/Scoped.h"
#include <algorithm>
#include <cmath>

namespace nv {

// ---- options ----

void CListEx::SetBehaviour(bool allowEdit, bool allowDelete, bool allowMove, bool clickSelectedEdits,
                           bool wrapKeys, bool inputLocked, bool showSortItems, bool anyButtonSelects,
                           bool allowUnselect, bool clickEmptyUnselects, bool rightClickMenu,
                           bool allowPasteAsList, bool dblClickTogglesCheck, bool allowFind,
                           bool obfuscateTexts) {
  allowEdit_ = allowEdit;
  allowDelete_ = allowDelete;
  allowMove_ = allowMove;
  clickSelectedEdits_ = clickSelectedEdits;
  wrapKeys_ = wrapKeys;
  inputLocked_ = inputLocked;
  showSortItems_ = showSortItems;
  anyButtonSelects_ = anyButtonSelects;
  allowUnselect_ = allowUnselect;
  clickEmptyUnselects_ = clickEmptyUnselects;
  rightClickMenu_ = rightClickMenu;
  allowPasteAsList_ = allowPasteAsList;
  dblClickTogglesCheck_ = dblClickTogglesCheck;
  allowFind_ = allowFind;
  obfuscateTexts_ = obfuscateTexts;
}

void CListEx::SetSelectionLook(bool fill, bool outlineUnfocused, bool underlineUnfocused, bool hoverSelects,
                               bool alwaysFocused, bool noHoverTracking, bool fullRow,
                               bool clearSelectionAfterDelete, bool classicFocusRect, bool noVisualStyleSel) {
  selLook1_ = fill;
  selLook2_ = outlineUnfocused;
  selLook3_ = underlineUnfocused;
  selLook4_ = hoverSelects;
  selLook5_ = alwaysFocused;
  selLook6_ = noHoverTracking;
  selLook7_ = fullRow;
  clearSelectionAfterDelete_ = clearSelectionAfterDelete;
  selLook9_ = classicFocusRect;
  selLook10_ = noVisualStyleSel;
}

void CListEx::SetAlternateRows(bool on, Color c, bool option) {
  alternateRows_ = on;
  alternateRowColor_ = c;
  alternateRowsOption_ = option;
}
void CListEx::SetGridColor(long option, Color c) {
  gridOption_ = option;
  alternateRowColor_ = c;
}
void CListEx::SetSelectionColors(Color text, Color back) {
  customSelText_ = text;
  customSelBack_ = back;
}
void CListEx::SetEmptyText(int warning, const std::wstring& text) {
  emptyTextColor_ = warning;
  emptyText_ = text;
}
void CListEx::SetGroupMode(bool on, long indent) {
  groupMode_ = on;
  groupIndent_ = indent;
}
void CListEx::SetBackColor(Color c) {
  backColor_ = c;
  Paint(false);
}
void CListEx::SetForeColor(Color c) {
  foreColor_ = c;
  Paint(false);
}
void CListEx::SetEnabled(bool v) {
  enabled_ = v;
  if (host_) ::EnableWindow(host_, v);
  // A disabled list shows no scroll bars; enabling brings back those in use.
  if (hScrollNeeded_) scroll_.SetHVisible(v);
  if (vScrollNeeded_ && !externalVScroll_) scroll_.SetVVisible(v);
  Paint(false);
}

void CListEx::SetScrollBarsDisabledLook(bool horizontal, bool vertical) {
  if (!textModeOwn_) return;
  scroll_.SetHDisableNoScroll(horizontal);
  scroll_.SetVDisableNoScroll(vertical);
}

void CListEx::SetFont(HFONT font) {
  font_ = font ? font : static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
  LOGFONTW lf{};
  ::GetObjectW(font_, sizeof lf, &lf);
  lf.lfWeight = FW_BOLD;
  boldFont_.reset(::CreateFontIndirectW(&lf));
  widthDirty_ = true;
  lineHeight_ = TextLineHeight();
  if (itemHeight_ == 0) {
    SetItemHeight(std::max<long>(lineHeight_ + 4, 18));
    iconY_ = (itemHeight_ - iconSize_) / 2;
    checkBoxY_ = RoundEven((itemHeight_ - CheckGlyphSize()) / 2.0);
  }
  if (editBox_) ::SendMessageW(editBox_->hWnd(), WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
}

long CListEx::TextLineHeight() const {
  HDC dc = ::GetDC(host_);
  HGDIOBJ old = ::SelectObject(dc, font_ ? font_ : ::GetStockObject(DEFAULT_GUI_FONT));
  TEXTMETRICW tm{};
  ::GetTextMetricsW(dc, &tm);
  ::SelectObject(dc, old);
  ::ReleaseDC(host_, dc);
  return tm.tmHeight;
}

long CListEx::CheckGlyphSize() const {
  if (Ux().Themed()) {
    WindowDC dc(host_);
    if (int w = Ux().GetButtonPartSize(dc)) return w;
  }
  return 13;
}

// ---- geometry ----

void CListEx::SetBorder(bool themed) {
  if (themed == themedBorder_) return;
  LONG style = ::GetWindowLongW(host_, GWL_STYLE);
  if (themed && Ux().Themed()) {
    themedBorder_ = true;
    if (!frameWnd_) borderWidth_ = 1;
    style &= ~WS_BORDER;
  } else {
    themedBorder_ = false;
    borderWidth_ = 2;
    style |= WS_BORDER;
  }
  ::SetWindowLongW(host_, GWL_STYLE, style);
  ::SetWindowPos(host_, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  Move(kKeepValue, kKeepValue, kKeepValue, kKeepValue, true);
}

long CListEx::Border() const {
  return (themedBorder_ || !(::GetWindowLongW(host_, GWL_STYLE) & WS_BORDER)) ? 1 : 2;
}

void CListEx::Move(long left, long top, long width, long height, bool redraw) {
  long ih = itemHeight_;
  if (left != kKeepValue) leftPx_ = left;
  if (top != kKeepValue) topPx_ = top;
  if (width != kKeepValue) widthPx_ = std::max<long>(32, width);
  if (height != kKeepValue) heightPx_ = std::max<long>(ih, height);
  if (frameWnd_) {
    long w = widthPx_ + (IsDarkModeOn() ? 0 : 1), h = heightPx_ + (IsDarkModeOn() ? 0 : 1);
    ::SetWindowPos(frameWnd_, nullptr, leftPx_, topPx_, w, h, SWP_NOZORDER | SWP_NOACTIVATE);
    ::MoveWindow(host_, leftPx_ + 1, topPx_ + 1, extraWidth_ + widthPx_ - 2, heightPx_ - 2, FALSE);
  } else if (host_) {
    ::MoveWindow(host_, leftPx_, topPx_, widthPx_, heightPx_, FALSE);
  }
  UpdateClipRegion();
  if (redraw) Paint(true);
}

void CListEx::UpdateClipRegion() {
  RECT r{};
  if (host_) ::GetClientRect(host_, &r);
  // The list keeps its own reserve for the bars; the host's client area
  // already excludes the bars Windows draws, so nothing is added here.
  clientLeft_ = r.left;
  clientTop_ = r.top;
  clientRight_ = r.right;
  clientBottom_ = r.bottom;
  if (themedBorder_ && !frameWnd_) {
    clientLeft_ += borderWidth_;
    clientTop_ += borderWidth_;
    clientRight_ -= borderWidth_;
    clientBottom_ -= borderWidth_;
  }
}

void CListEx::SetVisible(bool v) {
  if (v && host_) ::ShowWindow(host_, SW_SHOWNA);
  if (frameWnd_) ::ShowWindow(frameWnd_, v ? SW_SHOWNA : SW_HIDE);
  if (!v && host_) ::ShowWindow(host_, SW_HIDE);
  visible_ = v;
}

void CListEx::SetItemHeight(long px) {
  itemHeight_ = px;
  textY_ = (px - TextLineHeight()) / 2;
}

void CListEx::SetRowHeight(long px) {
  SetItemHeight(px);
  iconY_ = (itemHeight_ - iconSize_) / 2;
  checkBoxY_ = RoundEven((itemHeight_ - CheckGlyphSize()) / 2.0);
  Paint(true);
}

void CListEx::SetRowLayout(bool twoLine, bool firstLineBold, long lines, long topOffset, long bottomPadding) {
  twoLineItems_ = twoLine;
  twoLineItems2_ = firstLineBold;
  textY_ = topOffset;
  lineHeight_ = TextLineHeight();
  itemHeight_ = bottomPadding + lineHeight_ * lines + topOffset;
  drawTextFlags_ = twoLine ? 0x840 : 0x960;
}

void CListEx::SetMargins(long textX, long iconSize, long iconGap, long rowFillLeft, long topPadding) {
  double s = DisplayScale();
  textX_ = RoundEven(textX * s);
  iconSize_ = iconSize;
  iconY_ = (itemHeight_ - iconSize_) / 2;
  iconGap_ = RoundEven(iconGap * s);
  rowFillLeft_ = rowFillLeft;
  topPadding_ = RoundEven(topPadding * s);
}

void CListEx::SetLineNumbers(long first, bool reverse, bool everyRow, const std::wstring& sample) {
  if (sample.empty()) {
    lineNumberWidth_ = lineNumberPad1_ = lineNumberPad2_ = lineNumberPad3_ = 0;
    firstLineNumber_ = 0;
    lineNumbersReverse_ = lineNumbersEveryRow_ = false;
    return;
  }
  lineNumberPad2_ = 6;
  lineNumberPad3_ = 4;
  lineNumberPad1_ = 2;
  WindowDC dc(host_);
  SelectGuard sel(dc, font_);
  lineNumberFont_.reset();
  const int percent = LineNumFontPercent();
  if (percent >= 1 && percent <= 99) {
    LOGFONTW lf{};
    ::GetObjectW(font_, sizeof lf, &lf);
    TEXTMETRICW tm{};
    ::GetTextMetricsW(dc, &tm);
    // lfHeight 0 (stock fonts) means "default": take the height in use.
    const long height = lf.lfHeight != 0 ? std::labs(lf.lfHeight) : tm.tmHeight;
    lineNumberFontSizes_[0] = height;
    lf.lfHeight = -std::max(1L, RoundEven(height * percent / 100.0));
    lineNumberFont_.reset(::CreateFontIndirectW(&lf));
    lineNumberFontSizes_[1] = std::labs(lf.lfHeight);
  }
  SelectGuard small(dc, lineNumberFont_ ? lineNumberFont_.get() : font_);
  SIZE sz{};
  ::GetTextExtentPoint32W(dc, sample.c_str(), static_cast<int>(sample.size()), &sz);
  lineNumberWidth_ = 6 + sz.cx + 4 + 2;
  firstLineNumber_ = first;
  lineNumbersReverse_ = reverse;
  lineNumbersEveryRow_ = everyRow;
}

// ---- selection ----

void CListEx::SetListIndex(long newIndex) {
  if (newIndex != -1 && !IsValidIndex(newIndex)) return;
  if (newIndex != listIndex_ || forceSelectEvents_) {
    bool cancel = false;
    if (events.BeforeSelect) events.BeforeSelect(newIndex, cancel);
    if (cancel) return;
    if (newIndex != -1 && !IsValidIndex(newIndex)) return;  // a handler may not point outside
    long old = listIndex_;
    listIndex_ = newIndex;
    if (events.SelectionChanged) events.SelectionChanged(listIndex_, old);
  }
  if (listIndex_ == -1) Paint(false);
  else if (!EnsureVisible(listIndex_, 0)) Paint(false);
}

void CListEx::SetCaretIndex(long v) {
  if (v == -1) return;
  caretIndex_ = std::clamp(v, 0L, listCount_ - 1);
  if (listCount_ == 0) caretIndex_ = -1;
  if (!EnsureVisible(caretIndex_, 0)) Paint(false);
}

void CListEx::SetCaretQuiet(long v) {
  caretIndex_ = listCount_ == 0 ? -1 : std::clamp(v, 0L, listCount_ - 1);
}

long CListEx::NextShownIndex(bool backward, bool wrap) const {
  long i = listIndex_;
  for (long n = 0; n <= listCount_; ++n) {
    i += backward ? -1 : 1;
    if (i < 0) i = wrap ? listCount_ - 1 : listIndex_;
    else if (i > listCount_ - 1) i = wrap ? 0 : listIndex_;
    if (i == listIndex_ || IsItemShown(i)) break;
  }
  return i;
}

bool CListEx::IsItemShown(long index) const {
  return IsValidIndex(index) && !items_[index].Excluded && !items_[index].FilteredOut;
}

long CListEx::RowOfItem(long index) const {
  if (!IsValidIndex(index)) return index;
  if (IsFiltered() || exclusionsActive_)
    return index < static_cast<long>(itemToRow_.size()) ? itemToRow_[index] : -1;
  return index;
}

bool CListEx::EnsureVisible(long index, long rows) {
  if (!vScrollNeeded_) return false;
  long r = RowOfItem(index), target;
  if (r < 0) return false;
  if (r < firstVisibleRow_) target = r;
  else if (r - firstVisibleRow_ >= rowsPerPage_)
    target = std::min<long>(scroll_.VMax(), rows > 0 ? r - rows + 1 : r - rowsPerPage_ + 1);
  else return false;
  target = std::max(0L, target);
  if (target != firstVisibleRow_ || scroll_.VValue() != target) {
    scrollPending_ = true;
    scroll_.VScrollTo(target);
    scrollPending_ = false;
    if (!scroll_.hwnd() && firstVisibleRow_ != target) {  // no scroll bar driver: move ourselves
      firstVisibleRow_ = target;
      Paint(false);
    }
    return true;
  }
  return false;
}

bool CListEx::ScrollRowToTop(long row) {
  if (!vScrollNeeded_) return false;
  long target = std::min<long>(row, scroll_.VMax());
  if (scroll_.VValue() == target) return false;
  scroll_.VScrollTo(target);
  return true;
}

void CListEx::SetFirstVisibleRow(long row) {
  scrollPending_ = true;
  scroll_.VScrollTo(row);
  scrollPending_ = false;
}

void CListEx::OnScroll() {
  long v = scroll_.VValue(), h = scroll_.HValue();
  bool changed = v != firstVisibleRow_ || h != hScrollValue_;
  firstVisibleRow_ = v;
  hScrollValue_ = h;
  if (editing_) EndEdit(true);
  Paint(false);
  if (changed && !scrollPending_ && events.Scroll) events.Scroll(h, v);
}

}  // namespace nv
