// The layout pass: the layout text becomes rows of placed buttons, the
// canvas gets its size, every placed button is painted, and the overflow
// button ">>" shows when the host is narrower than the buttons.
#include "controls/forms/Scale.h"
#include "controls/forms/Theme.h"
#include "controls/ux/CUx.h"
#include "mainwindow/tabbar/BarColors.h"
#include "settings/GeneralMoreVars.h"
#include "settings/ListSections.h"
#include "settings/keys/SettingVars.h"
#include "toolbar/ctl/CToolbar2.h"
#include "toolbar/smooth/SmoothDraw.h"
#include "util/shell/ControlText.h"

namespace nv {

namespace {

std::vector<std::wstring> SplitTokens(const std::wstring& text) {
  std::vector<std::wstring> out;
  size_t start = 0;
  for (;;) {
    size_t end = text.find(L',', start);
    out.push_back(text.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start));
    if (end == std::wstring::npos) break;
    start = end + 1;
  }
  return out;
}

bool EqualsNoCase(const std::wstring& a, const wchar_t* b) { return _wcsicmp(a.c_str(), b) == 0; }

// "btb" followed by a number: the bookmark number, else 0.
int32_t BookmarkNumber(const std::wstring& token) {
  if (token.rfind(L"btb", 0) != 0 || token.size() == 3) return 0;
  return _wtoi(token.c_str() + 3);
}

bool MultiRowsAllowed() { return general::ToolbarFlags[1] != 0; }

}  // namespace

bool CToolbar2::IsMenuStyleToken(const std::wstring& token, int32_t index) const {
  if (token.rfind(L"men_", 0) == 0 || token.rfind(L"btb", 0) == 0) return true;
  if (EqualsNoCase(token, L"tbs") || EqualsNoCase(token, L"menu")) return true;
  return index >= 0 && Buttons[static_cast<size_t>(index)].TextOnly;
}

void CToolbar2::ArrangeButtons(std::wstring layoutText, bool refreshCanvas, bool skipHidden, bool remeasure,
                               bool refreshBookmarkButtons) {
  KeyLists[0] = layoutText;
  if (IsDynamicLayout()) Raise([&](CToolbar2Events& e) { e.ExpandLayoutText(layoutText); });
  KeyLists[1] = layoutText;

  const int32_t air = settings::AirPixels;
  for (ButtonRecord& b : Buttons) {
    b.Shown = false;
    b.Right = 0;
  }
  if (remeasure) {
    for (ButtonRecord& b : Buttons) {
      if (b.CaptionBeside)
        b.ContentWidth = ShowCaptions ? b.IconWidth : RoundToInt(6 + CaptionWidth(b) + 6.0 * zoom_ + air + b.IconWidth);
      b.FullWidth = FullWidthOf(b);
    }
  }
  PlacedCount = 0;
  WidestRow = 0;
  ContentRight = MarginLeft;
  if (remeasure)
    SetCanvasHeight(ShrinkCaptionFont ? RoundToInt((CaptionHeight + ButtonHeight) * zoom_)
                                      : RoundToInt(ButtonHeight * zoom_ + CaptionHeight));
  ScrollOffset = 0;
  FirstVisible = 0;
  for (int32_t t : {SeparatorIndex, NewRowIndex})
    if (t >= 0) Buttons[static_cast<size_t>(t)].ContentWidth = Buttons[static_cast<size_t>(t)].FullWidth = SeparatorWidth;

  if (layoutText.empty()) layoutText = DefaultLayout;
  std::vector<std::wstring> tokens;
  std::vector<int32_t> indexes;
  if (!layoutText.empty()) {
    tokens = SplitTokens(layoutText);
    for (const std::wstring& t : tokens) indexes.push_back(FindButton(t));
  }

  // Measuring pass: rows, their sizes and the widest one.
  Rows.assign(1, RowRecord{});
  RowLastButton.assign(1, -1);
  std::vector<bool> menuRow{true};
  RowCount = 1;
  int32_t running = 0, widest = MarginLeft, totalHeight = 0, lastIndex = -1;
  auto closeRow = [&](int32_t r) {
    RowRecord& row = Rows[static_cast<size_t>(r)];
    row.Left = MarginLeft;
    row.Top = r == 0 ? 0 : Rows[static_cast<size_t>(r - 1)].Bottom;
    row.Bottom = menuRow[static_cast<size_t>(r)] ? RoundToInt(row.Top + ButtonHeight * zoom_)
                                                 : RoundToInt(row.Top + (ButtonHeight + CaptionHeight) * zoom_);
    row.Right = MarginRight + running + row.Left;
    RowLastButton[static_cast<size_t>(r)] = lastIndex;
    // The widest row with both margins: the canvas must hold all of it.
    if (row.Right > widest) {
      widest = row.Right;
      WidestRow = r;
    }
    totalHeight = row.Bottom;
  };
  size_t limit = tokens.size();  // tokens past a disallowed row break are not laid out
  if (tokens.empty()) {
    for (const ButtonRecord& b : Buttons) running += b.FullWidth;
    lastIndex = ButtonCount() - 1;
    menuRow[0] = false;
  }
  for (size_t k = 0; k < tokens.size(); ++k) {
    const std::wstring& t = tokens[k];
    int32_t idx = indexes[k];
    int32_t r = RowCount - 1;
    if (t == L"|") {
      if (!MultiRowsAllowed() && !menuRow[static_cast<size_t>(r)]) {
        limit = k;
        break;
      }
      closeRow(r);
      ++RowCount;
      Rows.emplace_back();
      RowLastButton.push_back(-1);
      menuRow.push_back(true);
      running = 0;
      continue;
    }
    if (idx < 0) continue;
    if (!IsMenuStyleToken(t, idx)) menuRow[static_cast<size_t>(r)] = false;
    if (skipHidden && Buttons[static_cast<size_t>(idx)].Hidden) continue;
    if (refreshBookmarkButtons) {
      int32_t n = BookmarkNumber(t);
      const auto& list = Lists().BookmarkButtons;
      if (n > 0) SetLocationButton(idx, n < static_cast<int32_t>(list.size()) ? list[static_cast<size_t>(n)] : L"",
                                   true, true);
    }
    running += Buttons[static_cast<size_t>(idx)].FullWidth;
    lastIndex = idx;
  }
  closeRow(RowCount - 1);
  SetCanvasHeight(totalHeight);
  EnsureCanvas(widest, totalHeight);
  ClearCanvas();
  if (LayoutFlag) DrawSeparator(canvas_.dc(), 0, 0, true);
  {
    // The width follows the content without scrolling or overflow checks
    // while the slots are being rebuilt.
    int16_t hint = RefreshHint;
    RefreshHint = -1;
    SetWidth(widest);
    RefreshHint = hint;
  }

  // Placing pass.
  HotSlot = OutSlot = HotIndex = LastHotIndex = -1;
  Slots.clear();
  HDC dc = canvas_.dc();
  if (tokens.empty()) {
    for (int32_t i = 0; i < ButtonCount(); ++i) {
      Slots.resize(static_cast<size_t>(i) + 1);
      PlaceButton(dc, i, i, 0, i > 0);
      ButtonRecord& b = Buttons[static_cast<size_t>(i)];
      ContentRight = std::max(ContentRight, b.Right);
      b.Shown = true;
      ++PlacedCount;
    }
  } else {
    int32_t s = 0, r = 0, c = 0;
    for (size_t k = 0; k < limit; ++k) {
      if (Slots.size() <= static_cast<size_t>(s)) Slots.resize(static_cast<size_t>(s) + 1);
      int32_t idx = indexes[k];
      if (tokens[k] == L"|") {
        c = 0;
        ++r;
        continue;
      }
      if (idx < 0) continue;
      ButtonRecord& b = Buttons[static_cast<size_t>(idx)];
      if (b.Hidden && skipHidden) {
        Slots[static_cast<size_t>(s)].Index = idx;
        continue;
      }
      PlaceButton(dc, idx, s, r, c > 0);
      ContentRight = std::max(ContentRight, b.Right);
      b.Shown = true;
      ++PlacedCount;
      ++s;
      ++c;
    }
    Slots.resize(static_cast<size_t>(std::max(s, 0)));
  }
  ContentRight += MarginRight;
  ContentSpan = ContentRight - (MarginRight + MarginLeft);
  OverflowSlot = -1;
  ChevronShown = false;
  OverflowLeft = 0;
  if (refreshCanvas) RefreshHost(false);
}

void CToolbar2::Rearrange(bool refreshCanvas, bool skipHidden, bool onlyWhenDynamic, bool remeasure,
                          bool applyWidth, bool refreshBookmarkButtons) {
  if (onlyWhenDynamic && !IsDynamicLayout()) return;
  int32_t width = WidthPx;
  ArrangeButtons(KeyLists[0], refreshCanvas, skipHidden, remeasure, refreshBookmarkButtons);
  SetWidth(applyWidth ? ContentRight : width);
  // The layout dropped the overflow button: check it against the width again.
  if (RefreshHint == 0 && UseOverflowPicture) UpdateOverflow();
}

// ---- the overflow button -----------------------------------------------------

void CToolbar2::UpdateOverflow() {
  if (WidthPx < ContentRight - MarginRight) {
    int32_t p = LastVisiblePosition(true);
    if (p != OverflowSlot) {
      OverflowSlot = p;
      OverflowX = p >= 0 && p < static_cast<int32_t>(Slots.size()) ? Slots[static_cast<size_t>(p)].VisibleRight : 0;
      DrawOverflowButton(L"", true);
    }
  } else if (OverflowSlot > -1) {
    OverflowSlot = -1;
    OverflowX = 0;
    ChevronHot = false;
  }
  bool shown = OverflowSlot > -1;
  if (ChevronShown != shown) {
    ChevronShown = shown;
    if (!shown) OverflowLeft = 0;
    RefreshHost(false);
  }
}

void CToolbar2::DrawOverflowButton(const std::wstring& state, bool relocate) {
  const double box = 15.0 * zoom_;
  if (relocate) {
    int32_t visibleRight = OverflowSlot >= 0 && OverflowSlot < static_cast<int32_t>(Slots.size())
                               ? Slots[static_cast<size_t>(OverflowSlot)].VisibleRight
                               : 0;
    // The overflow box covers everything right of the last whole button.
    overflowWidth_ = visibleRight > WidthPx - box ? WidthPx : RoundToInt(box + 4.0);
    OverflowLeft = WidthPx - overflowWidth_;
  }
  ChevronRect.top = (MultiRow && RowCount > 1) ? RowBottom(0, false) : 0;
  ChevronRect.left = RoundToInt(WidthPx - box);
  ChevronRect.right = RoundToInt(ChevronRect.left + box);
  ChevronRect.bottom = CanvasHeight;
  chevronState_ = state;
  if (host_) {
    RECT rc{OverflowLeft, 0, WidthPx, CanvasHeight};
    ::InvalidateRect(host_.get(), &rc, FALSE);
  }
}

// The overflow box drawn onto the host at its left edge `left`.
void CToolbar2::PaintOverflowInto(HDC dc, int32_t left) {
  const double box = 15.0 * zoom_;
  Ux().FillRectXY(dc, left, 0, WidthPx, CanvasHeight, BackColor, false, 0);
  RECT r{left + 4, ChevronRect.top, RoundToInt(left + 4 + box), CanvasHeight};
  if (chevronState_ == L"over") DrawButtonFace(dc, r, FrameColor, HotColor, 0, 0);
  else if (chevronState_ == L"push") DrawButtonFace(dc, r, FrameColor, PushedColor, 0, 0);
  int32_t cx = (r.right - r.left) / 2 + r.left, cy = (r.bottom - r.top) / 2 + r.top;
  COLORREF colour = ToRgb(InterfaceColors().textThemed != -1 ? InterfaceColors().textThemed
                                                             : static_cast<Color>(::GetSysColor(COLOR_BTNTEXT)));
  if (IsDarkModeOn()) colour = ToRgb(ShadeColor(static_cast<Color>(colour), 120));
  int32_t len = 3;
  float pen = 1.0f;
  if (zoom_ > 2.0) len = 7, pen = 3.0f;
  else if (zoom_ > 1.5) len = 5, pen = 2.0f;
  else if (zoom_ > 1.0) len = 4;
  DrawSmoothSegment(dc, cx - len, cy - len, cx, cy, colour, 255, pen, 0, true);
  DrawSmoothSegment(dc, cx - len, cy + len, cx, cy, colour, 255, pen, 0, true);
  DrawSmoothSegment(dc, cx, cy - len, cx + len, cy, colour, 255, pen, 0, true);
  DrawSmoothSegment(dc, cx, cy + len, cx + len, cy, colour, 255, pen, 0, true);
}

}  // namespace nv
