// CListEx painting: everything is drawn into the persistent back buffer,
// only the rows on the page are visited, and the host is invalidated once.
#include "app/ErrorReport.h"
#include "controls/listex/CListEx.h"
#include "controls/listex/ListExPoolImages.h"
#include "controls/listex/ListExDraw.h"
#include "controls/forms/Theme.h"
#include "controls/ux/CUx.h"
#include "controls/listex/ListExUtil.h"
#include "platform/Scoped.h"
#include "toolbar/smooth/SmoothDraw.h"
#include <vssym32.h>
#include <algorithm>
#include "controls/forms/Placement.h"
#include <exception>
#include <cmath>
#include <string>

namespace nv {
namespace {
constexpr size_t kMaxDrawnText = 3600;

long TextWidth(HDC dc, const std::wstring& s) {
  SIZE sz{};
  ::GetTextExtentPoint32W(dc, s.c_str(), static_cast<int>(s.size()), &sz);
  return sz.cx;
}
std::wstring Obfuscate(const std::wstring& s) {
  std::wstring r = s;
  for (auto& c : r)
    if (iswalnum(c)) c = iswdigit(c) ? L'0' : L'x';
  return r;
}
}  // namespace

void CListEx::SelectFont(HDC dc, bool bold) {
  HFONT f = bold && boldFont_ ? boldFont_.get() : font_;
  if (f != currentFont_) {
    ::SelectObject(dc, f);
    currentFont_ = f;
  }
}

void CListEx::EnsureBackBuffer() {
  RECT rc{};
  ::GetClientRect(host_, &rc);
  SIZE want{std::max(1L, rc.right), std::max(1L, rc.bottom)};
  if (memDC_ && want.cx == memSize_.cx && want.cy == memSize_.cy) return;
  if (!memDC_) {
    HDC screen = ::GetDC(host_);
    memDC_.reset(::CreateCompatibleDC(screen));
    ::ReleaseDC(host_, screen);
    if (!memDC_) return;
    ::SetBkMode(memDC_.get(), TRANSPARENT);
  }
  HDC screen = ::GetDC(host_);
  UniqueBitmap bmp(::CreateCompatibleBitmap(screen, want.cx, want.cy));
  ::ReleaseDC(host_, screen);
  if (!bmp) return;
  HGDIOBJ old = ::SelectObject(memDC_.get(), bmp.get());
  if (!memOldBmp_) memOldBmp_ = old;
  memBmp_ = std::move(bmp);  // the previous bitmap is deselected above, so it may go
  memSize_ = want;
  currentFont_ = nullptr;
}

void CListEx::Paint(bool recalc, const std::wstring& overrideText) {
  if (!host_) return;
  if (redrawSuspended_) {
    paintPending_ = true;
    pendingFullPaint_ = true;
    return;
  }
  if (inPaint_) {
    // Asked for while a paint runs (an owner's handler): run it afterwards.
    repaintAsked_ = true;
    repaintRecalc_ = repaintRecalc_ || recalc;
    repaintText_ = overrideText;
    return;
  }
  inPaint_ = true;
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{inPaint_};
  std::wstring text = overrideText;
  for (int pass = 0; pass < 3; ++pass) {
    repaintAsked_ = false;
    repaintRecalc_ = false;
    // An owner's handler or a drawing call may fail: report it and leave the
    // list able to paint again.
    try {
      PaintOnce(recalc, text);
    } catch (const std::exception& e) {
      std::string what = e.what();
      SetError(1, std::wstring(what.begin(), what.end()), L"CListEx");
      ReportError(L"Paint@", 1, L", ListCount=" + std::to_wstring(listCount_));
      break;
    } catch (...) {
      SetError(1, L"Unknown failure while painting", L"CListEx");
      ReportError(L"Paint@", 1, L", ListCount=" + std::to_wstring(listCount_));
      break;
    }
    if (!repaintAsked_) break;
    recalc = repaintRecalc_;
    text = repaintText_;
  }
}

void CListEx::PaintOnce(bool recalc, const std::wstring& overrideText) {
  if (!IsFiltered() && !exclusionsActive_) visibleCount_ = listCount_;
  if (listCount_ > 0 && IsFiltered() && hasFocus_ && caretIndex_ != -1) {
    caretIndex_ = std::min(caretIndex_, listCount_ - 1);
    if (items_[caretIndex_].FilteredOut) {
      caretIndex_ = PosToIndex(0);
      listIndex_ = -1;
    }
  }
  UpdateClipRegion();
  if (recalc) {
    UpdateScrollBars();
    if (events.AfterPaint) events.AfterPaint();
  } else {
    rowsPerPage_ = CalcRowsPerPage();
  }
  // The buffer follows the client size that the scroll bars left.
  EnsureBackBuffer();
  HDC dc = memDC_.get();
  if (!dc) return;
  ++paintCount_;
  SelectFont(dc, false);
  const long hScroll = hScrollValue_;
  RECT client{clientLeft_, clientTop_, clientRight_, clientBottom_};
  RECT TR = client, SR = client, GR = client;
  TR.left = clientLeft_ + leftIndent_ + textX_ - hScroll + (columnOption_ == 0 ? iconSize_ + iconGap_ : 0);
  TR.right = clientRight_ - scaledGap4_ - vScrollBarWidth_;
  SR.left = clientLeft_ + rowFillLeft_ - hScroll;
  SR.right = clientRight_ - vScrollBarWidth_;
  if (lineNumberWidth_ > 0) {
    GR.left = clientLeft_ - hScroll;
    GR.right = GR.left + lineNumberWidth_ - lineNumberPad1_ - lineNumberPad3_;
    TR.left += lineNumberWidth_;
    SR.left += lineNumberWidth_;
  }
  SR.left += leftIndent_;
  if (hScroll == 0) SR.left = std::max(SR.left, clientLeft_ + 1);
  long rowLeft = lineNumberWidth_ > 0 ? GR.right + lineNumberPad3_ : clientLeft_ - hScroll;
  long iconX = columnOption_ == 0 ? TR.left - (iconGap_ + iconSize_)
                                  : textX_ + cellPadding_ + columnEdges_[columnOption_ - 1] - hScroll;
  Color face = static_cast<Color>(::GetSysColor(COLOR_BTNFACE));

  // Background.
  if (popupStyle_)
    Ux().FillRectXY(dc, clientLeft_ - 1, clientTop_ - 1, clientRight_ - vScrollBarWidth_ - 1,
                    clientBottom_ - hScrollBarHeight_ - 1, ThemeColor(backColor_, ColorRole::Back));
  else if (floatStyle_ || enabled_)
    Ux().FillRectXY(dc, clientLeft_, clientTop_, clientRight_ - vScrollBarWidth_ - 1,
                    clientBottom_ - hScrollBarHeight_ - 1, ThemeColor(backColor_, ColorRole::Back, floatStyle_));
  else
    Ux().FillRectXY(dc, clientLeft_, clientTop_, clientRight_ - 1, clientBottom_ - 1, face);

  // Header.
  if (headerOn_) {
    ::SetTextColor(dc, ToRgb(static_cast<Color>(::GetSysColor(COLOR_BTNTEXT))));
    for (long c = 0; c < columnCount_; ++c) {
      RECT ir{c == 0 ? TR.left : TR.left + columnEdges_[c - 1], 0,
              c < columnCount_ - 1 ? TR.left + columnEdges_[c] : clientRight_ + 1, headerHeight_};
      if (c == 0 && lineNumberWidth_) ir.left -= iconGap_ + lineNumberPad1_;
      if (IsDarkModeOn()) Ux().FillRectColor(dc, ir, face, -1, true);
      else Ux().DrawHeaderItem(dc, ir, 1, 1);
      lineHeight_ = TextLineHeight();
      RECT tr{ir.left + cellPadding_, ir.top + (headerHeight_ - lineHeight_) / 2, ir.right, ir.bottom};
      if (c == 0 && lineNumberWidth_) ::OffsetRect(&tr, iconGap_ + lineNumberPad1_, 0);
      if (c < static_cast<long>(headerCaptions_.size())) DrawTextStr(dc, headerCaptions_[c], tr, 0x820);
    }
  }

  // Line-number gutter.
  if (lineNumberWidth_ != 0) {
    Color g = enabled_ ? lineNumberBackColor_ : face;
    Ux().FillRectXY(dc, GR.left, clientTop_, rowLeft - 1, clientBottom_ - hScrollBarHeight_ - 1, g);
    Ux().FillRectXY(dc, rowLeft - 1, clientTop_, rowLeft - 1, clientBottom_ - hScrollBarHeight_ - 1, gutterEdgeColor_);
  }

  if (visibleCount_ == 0) {
    if (hasFocus_) DrawFocusFrame(dc, client);
    std::wstring text;
    bool warning = false;
    if (listCount_ > 0) text = noMatchText_.empty() ? L"No items match your filter." : noMatchText_;
    else {
      text = overrideText.empty() ? emptyText_ : overrideText;
      warning = overrideText.empty() && emptyTextColor_ != 0;
    }
    if (!text.empty()) {
      RECT r = TR;
      r.left += cellPadding_;
      r.top = std::lrint(TR.top + headerHeight_ + textY_ + 2.0);
      if (warning) {
        ::SetTextColor(dc, ToRgb(ThemeColor(0xFFFFFF, ColorRole::Text, fixedColors_)));
        Ux().FillRectXY(dc, clientLeft_, clientTop_, clientRight_, clientTop_ + itemHeight_,
                        ThemeColor(0xCC, ColorRole::Back, fixedColors_));
      } else {
        ::SetTextColor(dc, ToRgb(ThemeColor(static_cast<Color>(::GetSysColor(COLOR_GRAYTEXT)), ColorRole::Text,
                                            fixedColors_)));
      }
      DrawTextStr(dc, text, r, 0x8000 | drawTextFlags_);
    }
  } else {
    DrawRows(dc, hScroll, TR, SR, GR, rowLeft, iconX);
  }

  if (themedBorder_ && !frameWnd_) {
    RECT outer{};
    ::GetClientRect(host_, &outer);
    if (!Ux().DrawEditFrame(dc, outer)) Ux().FrameRectColor(dc, outer, SysColorValue(COLOR_3DSHADOW));
  }
  if ((gridOption_ & 2) && columnsOn_) {
    long bottom = std::min(itemHeight_ * listCount_ + headerHeight_, clientBottom_);
    for (long c = 0; c + 1 < columnCount_; ++c) {
      long x = (lineNumberWidth_ ? columnEdges_[c] + iconGap_ + lineNumberWidth_ - 1 : columnEdges_[c] - 1) - hScroll + TR.left;
      Ux().FillRectXY(dc, x, clientTop_ + headerHeight_, x, bottom - 1, alternateRowColor_);
    }
  }
  SelectFont(dc, false);
  ::InvalidateRect(host_, nullptr, FALSE);
}

void CListEx::DrawRows(HDC dc, long hScroll, RECT TR, RECT SR, RECT GR, long rowLeft, long iconX) {
  const long textLeft = TR.left;
  const long lastRow = std::min(visibleCount_ - 1, firstVisibleRow_ + rowsPerPage_ + 1);
  const int style = EffectiveSelectionStyle();
  const bool focused = hasFocus_ || selLook5_;
  Color face = static_cast<Color>(::GetSysColor(COLOR_BTNFACE));
  RECT hotRect{};
  bool hotRow = false;
  Color hotColor = 0;
  long counter = 0;
  if (listIndex_ > -1) caretIndex_ = listIndex_;
  for (long row = firstVisibleRow_; row <= lastRow; ++row, ++counter) {
    long item = PosToIndex(row);
    if (item < 0) continue;
    ListExItem& it = items_[item];
    long rowTop = clientTop_ + 1 + headerHeight_ + topPadding_ + counter * itemHeight_;
    long rowBottom = rowTop + itemHeight_;
    TR.top = rowTop + textY_;
    TR.bottom = rowBottom;
    if (it.Separator) {
      long y = std::lrint(rowTop + itemHeight_ / 2.0);
      Ux().FrameRectXY(dc, clientLeft_ + 1, y, clientRight_ - 1, y, separatorColor_);
      continue;
    }
    if (!(twoLineItems_ && twoLineItems2_)) {
      if (boldItemsUsed_) SelectFont(dc, it.Bold);
      else if (groupMode_) {
        SelectFont(dc, it.GroupHeader);
        TR.left = it.GroupHeader ? textLeft : textLeft + groupIndent_;
      }
    }
    Color rowColor = ThemeColor(backColor_, ColorRole::Back);
    bool thisHot = false;
    if (!popupStyle_ && item == hotItemPlus1_ - 1 && !hoverState2_) {
      thisHot = true;
      hotRect = SR;
      hotRect.left = std::max(1L, clientLeft_ + lineNumberWidth_ - hScroll);
      hotRect.top = rowTop;
      hotRect.bottom = rowBottom;
    }
    if (gridOption_ & 1) Ux().FillRectXY(dc, SR.left, rowBottom - 1, SR.right, rowBottom - 1, alternateRowColor_);
    if (alternateRows_) {
      if (alternateRowsOption_) {
        Color c = ItemBackColorOf(item);
        if (row % 2) c = ShadeColor(c, IsDarkModeOn() ? 104.0 : 98.0);
        Ux().FillRectXY(dc, rowLeft, rowTop, SR.right - 1, rowBottom - 1, c);
        rowColor = c;
      } else if (row % 2) {
        Ux().FillRectXY(dc, rowLeft, rowTop, SR.right - 1, rowBottom - 1, alternateRowColor_);
        rowColor = alternateRowColor_;
      }
    }
    long textRight = SR.right;
    if (!selLook7_ || raiseBackEvents1_) textRight = TR.left + TextWidth(dc, it.Text) + scaledGap4_;
    RECT extent{SR.left, rowTop, textRight, rowBottom};
    if (raiseBackEvents1_ && (raiseBackEvents2_ || !it.Text.empty() || it.FullRowBack) && it.ItemBackColor != -1) {
      long left = it.FullRowBack ? rowLeft : SR.left;
      long right = it.FullRowBack ? clientRight_ - vScrollBarWidth_ : textRight;
      rowColor = ItemBackColorOf(item);
      if (raiseBackEvents2_) {
        HDC d = dc;
        long l = left, t = rowTop;
        if (events.DrawItemBack) events.DrawItemBack(d, l, t, right - 1, rowBottom - 1, rowColor);
      } else if (!alternateRowsOption_) {
        if (it.FrameMode > 0) {
          Ux().FrameRectXY(dc, left, rowTop, right - 1, rowBottom - 1, rowColor);
          if (it.FrameMode == 2) Ux().FrameRectXY(dc, left + 1, rowTop + 1, right - 2, rowBottom - 2, rowColor);
        } else {
          Ux().FillRectXY(dc, left, rowTop, right - 1, rowBottom - 1, rowColor);
        }
      }
    }
    const bool selected = item == listIndex_ && enabled_;
    const bool g = it.ItemFixedColors || fixedColors_;
    bool themedSel = false;
    RECT selRect{SR.left, rowTop, selLook7_ ? SR.right : textRight, rowBottom};
    if (floatStyle_) selRect.left = 0;
    if (selected) {
      if (selLook1_) {
        if (focused && customSelText_ != customSelBack_) {
          FillSelection(dc, selRect, customSelBack_);
          rowColor = customSelBack_;
        } else if (focused && style == 0 && !selLook10_ && Ux().DrawListViewItemBack(dc, selRect, 6)) {
          themedSel = true;
        } else if (focused) {
          rowColor = SelectionBackColor(true, fixedColors_);
          FillSelection(dc, selRect, rowColor);
        } else if (selLook2_) {
          if (!thisHot) OutlineSelection(dc, selRect, SelectionBackColor(true, g));
        } else {
          if (!(style == 0 && !selLook10_ && Ux().DrawListViewItemBack(dc, selRect, 5)))
            FillSelection(dc, selRect, face);
        }
      } else if (!hasFocus_ && selLook3_) {
        Ux().FillRectXY(dc, SR.left, rowBottom - 1, SR.right - 1, rowBottom - 1, face);
      }
    }
    Color textColor;
    if (!enabled_) textColor = ThemeColor(static_cast<Color>(::GetSysColor(COLOR_GRAYTEXT)), ColorRole::Text);
    else if (selected && selLook1_) {
      if (focused && customSelText_ != customSelBack_) textColor = ThemeColor(customSelText_, ColorRole::Text, g);
      else if (focused) textColor = themedSel ? static_cast<Color>(::GetSysColor(COLOR_WINDOWTEXT))
                                              : SelectionTextColor(true, g);
      else if (selLook2_) textColor = static_cast<Color>(::GetSysColor(COLOR_WINDOWTEXT));
      else textColor = static_cast<Color>(::GetSysColor(COLOR_BTNTEXT));
    } else {
      textColor = ItemTextColor(it.ItemForeColor,
                                (it.ItemForeColor != -1 && fixedColors_) || colorOption_ || it.ItemFixedColors || floatStyle_);
    }
    ::SetTextColor(dc, ToRgb(textColor));
    if (thisHot) {
      if (themedSel && selected) {
        Ux().DrawListViewItemBack(dc, selRect, 3);
      } else {
        hotRow = true;
        DrawSelectionBox(dc, hotRect, rowColor, rowColor == backColor_, true, false, false);
        hotColor = rowColor;
      }
    }
    if (checkBoxesShown_) {
      long x = clientLeft_ + lineNumberWidth_ + checkBoxX_ - hScroll, y = rowTop + checkBoxY_;
      int state = it.Checked ? (enabled_ ? CBS_CHECKEDNORMAL : CBS_CHECKEDDISABLED)
                             : (enabled_ ? CBS_UNCHECKEDNORMAL : CBS_UNCHECKEDDISABLED);
      if (!(themedCheckBoxes_ && DrawCheckGlyph(dc, x, y, state))) {
        RECT r{x, y, x + 13, y + 13};
        ::DrawFrameControl(dc, &r, DFC_BUTTON,
                           DFCS_BUTTONCHECK | DFCS_FLAT | (it.Checked ? DFCS_CHECKED : 0) | (enabled_ ? 0 : DFCS_INACTIVE));
      }
    }
    // Icon.
    long iconY = rowTop + iconY_;
    if (iconsShown_) {
      if (it.IconHandle) {
        ::DrawIconEx(dc, iconX, iconY, it.IconHandle, iconSize_, iconSize_, 0, nullptr, DI_NORMAL);
      } else {
        if (it.IconIndex == -3) {
          const std::wstring& src = iconFileFirst_ ? (!it.IconFile.empty() ? it.IconFile : !it.IconPath.empty() ? it.IconPath : it.Text) : it.Text;
          ResolveItemIcon(item, src);
        }
        if (it.IconIndex == -4 ||
            (!it.ImageKey.empty() &&
             !DrawListKeyedImage(dc, it.ImageKey, iconSizeClass_, iconSize_, iconScale_, iconX, iconY) &&
             events.DrawItemIcon)) {
          long idx = item, y = iconY;
          if (events.DrawItemIcon) events.DrawItemIcon(idx, it.Tag, dc, iconX, y);
        } else if (!it.ImageKey.empty()) {
          // drawn from the image pool
        } else if (it.IconIndex == -1) {
          DrawListKeyedImage(dc, L"noiconw", 0, iconSize_, iconScale_, iconX, iconY);
        } else if (it.IconIndex >= 0 && imageList_) {
          ::ImageList_Draw(imageList_, it.IconIndex, dc, iconX, iconY,
                           ILD_TRANSPARENT | (it.OverlayIndex > 0 ? INDEXTOOVERLAYMASK(it.OverlayIndex) : 0));
        }
      }
    } else if (it.IconIndex == -4 || (iconsFromImageKeys_ && !it.ImageKey.empty())) {
      long idx = item, y = iconY;
      if ((it.IconIndex == -4 ||
           !DrawListKeyedImage(dc, it.ImageKey, iconSizeClass_, iconSize_, iconScale_, iconX, iconY)) &&
          events.DrawItemIcon)
        events.DrawItemIcon(idx, it.Tag, dc, iconX, y);
    } else if (drawProgramIcon_) {
      iconY_ = (itemHeight_ - programIconSize_) / 2;
      DrawAppIcon(dc, iconX + iconY_, rowTop + iconY_, programIconSize_);
    }
    // The marker polygon over the icon square, or else a badge image at the
    // icon's lower right.
    if (markerPolygons_) {
      if (it.MarkerFlags & 1) DrawSmoothPolygon(dc, iconX, iconY, iconSize_, false, false, false);
    } else if (!it.BadgeKey.empty()) {
      DrawListBadge(dc, it.BadgeKey, iconSize_, iconX, iconY);
    }
    DrawItemText(dc, item, TR);
    if (item == caretIndex_ && hasFocus_ && item != hotItemPlus1_ - 1) DrawFocusFrame(dc, selLook7_ ? RECT{SR.left, rowTop, SR.right, rowBottom} : extent);
    if (lineNumberWidth_ > 0 && (item >= firstLineNumber_ || lineNumbersEveryRow_)) {
      RECT gr{GR.left, rowTop, GR.right, rowBottom};
      ::SetTextColor(dc, ToRgb(ItemTextColor(lineNumberTextColor_, false)));
      long n = lineNumbersReverse_ ? listCount_ - (item - firstLineNumber_) : item + 1 - firstLineNumber_;
      SelectGuard gutterFont(dc, lineNumberFont_.get());  // null: the list font
      DrawTextStr(dc, std::to_wstring(n), gr, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    }
  }
  if (hotRow) DrawSelectionBox(dc, hotRect, hotColor, false, true, false, false);
  if (boldItemsUsed_ || groupMode_) SelectFont(dc, false);
}

bool CListEx::DrawCheckGlyph(HDC dc, int x, int y, int state) {
  const COLORREF back = ::GetPixel(dc, x, y);
  if (!glyphDC_) glyphDC_.reset(::CreateCompatibleDC(dc));
  for (const auto& e : glyphCache_)
    if (e.state == state && e.back == back && glyphDC_) {
      SelectGuard sel(glyphDC_.get(), e.bitmap.get());
      return ::BitBlt(dc, x, y, e.size.cx, e.size.cy, glyphDC_.get(), 0, 0, SRCCOPY) != FALSE;
    }
  RECT rc{x, y, 0, 0};
  if (!Ux().DrawButtonGlyph(dc, rc, state)) return false;
  SIZE size{rc.right - rc.left, rc.bottom - rc.top};
  if (size.cx <= 0 || size.cy <= 0 || glyphCache_.size() >= 16) return true;
  // Keep what was just drawn (glyph over this background) for the next rows.
  GlyphCacheEntry e{state, back, UniqueBitmap(::CreateCompatibleBitmap(dc, size.cx, size.cy)), size};
  if (!e.bitmap || !glyphDC_) return true;
  {
    SelectGuard sel(glyphDC_.get(), e.bitmap.get());
    ::BitBlt(glyphDC_.get(), 0, 0, size.cx, size.cy, dc, x, y, SRCCOPY);
  }
  glyphCache_.push_back(std::move(e));
  return true;
}

void CListEx::DrawItemText(HDC dc, long item, RECT TR) {
  const ListExItem& it = items_[item];
  std::wstring text = obfuscateTexts_ ? Obfuscate(it.Text) : it.Text;
  UINT ellipsis = hScrollNeeded_ ? 0 : DT_END_ELLIPSIS;
  if (twoLineItems_ && twoLineItems2_) {
    size_t start = 0;
    for (int line = 0;; ++line) {
      size_t p = text.find(L"\r\n", start);
      SelectFont(dc, line == 0);
      DrawTextStr(dc, text.substr(start, p == std::wstring::npos ? p : p - start), TR, ellipsis | drawTextFlags_);
      TR.top += lineHeight_;
      if (p == std::wstring::npos) break;
      start = p + 2;
    }
    SelectFont(dc, false);
    return;
  }
  if (!textModeOwn_) return DrawItemPathText(dc, item, TR);
  if (text.size() > kMaxDrawnText) text = text.substr(0, kMaxDrawnText) + L"...";
  if (columnsOn_ && !it.GroupHeader) {
    for (long c = 0; c < columnCount_; ++c) {
      RECT cr = TR;
      if (c > 0) cr.left = TR.left - groupIndent_ + columnEdges_[c - 1] + cellPadding_;
      else cr.left = TR.left + cellPadding_ - checkBoxX_;
      if (c < columnCount_ - 1) cr.right = TR.left + columnEdges_[c];
      // A cell of alternatives shows the chosen one (the first when that is empty).
      std::wstring cell = CellText(item, c, false);
      if (c < static_cast<long>(columnSubSeparators_.size()) && !columnSubSeparators_[c].empty() &&
          CellOf(CellText(item, c), columnSubSeparators_[c], CellValueIndex(c, item)).empty())
        SetCellValueIndex(c, item, 0);
      if (c < static_cast<long>(it.CellDotColor.size()) && it.CellDotColor[c] > 0) {
        long d = RoundEven(itemHeight_ / 3.0);
        long dx = cr.left - 1, dy = RoundEven((lineHeight_ - d) / 2.0 + cr.top);
        UniqueBrush brush(::CreateSolidBrush(ToRgb(it.CellDotColor[c])));
        SelectGuard b(dc, brush.get());
        SelectGuard p(dc, ::GetStockObject(NULL_PEN));
        ::Ellipse(dc, dx, dy, dx + d + 1, dy + d + 1);
      }
      if (obfuscateTexts_) cell = Obfuscate(cell);
      // Column colours yield to the selection's text colour on a filled selection.
      if (c < static_cast<long>(columnTextColors_.size()) && columnTextColors_[c] > 0 &&
          !(item == listIndex_ && selLook1_ && enabled_))
        ::SetTextColor(dc, ToRgb(columnTextColors_[c]));
      if (cell.empty()) continue;
      if (c < static_cast<long>(columnOffsets_.size())) cr.left += columnOffsets_[c];
      if (c == columnOption_ && columnOption_ > 0) cr.left += iconGap_ + iconSize_;
      // Cells are clipped to their column so that a long cell never runs
      // into the next one.
      DrawTextStr(dc, cell, cr, ellipsis | (drawTextFlags_ & ~DT_NOCLIP));
    }
    return;
  }
  if (tabStopsOn_ && !columnEdges_.empty()) {
    std::vector<INT> stops(columnEdges_.begin(), columnEdges_.end());
    long x = leftIndent_ > 0 ? TR.left : TR.left + cellPadding_ - checkBoxX_;
    ::TabbedTextOutW(dc, x, TR.top, text.c_str(), static_cast<int>(text.size()), static_cast<int>(stops.size()),
                     stops.data(), TR.left);
    return;
  }
  DrawTextStr(dc, text, TR, drawTextFlags_);
}

void CListEx::DrawItemPathText(HDC dc, long index, RECT rc) {
  std::wstring text = items_[index].Text;
  if (obfuscateTexts_) text = Obfuscate(text);
  size_t p = text.find_last_of(L'\\');
  std::wstring leaf = p == std::wstring::npos ? text : text.substr(p + 1);
  if (text.size() > 128) {
    if (text.size() > 512) text = text.substr(0, 512) + L"...";
    DrawTextStr(dc, text, rc, drawTextFlags_);
  } else if (TextWidth(dc, L"...\\" + leaf) > rc.right - rc.left) {
    DrawTextStr(dc, leaf, rc, DT_END_ELLIPSIS | drawTextFlags_);
  } else {
    // DT_MODIFYSTRING is not used: the text is a temporary copy anyway.
    DrawTextStr(dc, text, rc, DT_PATH_ELLIPSIS | DT_END_ELLIPSIS | drawTextFlags_);
  }
}

void CListEx::DrawFocusFrame(HDC dc, const RECT& rc) {
  const auto& s = GetSelectionSettings();
  if (visibleCount_ > 0 && !s.focusRectClassic && EffectiveSelectionStyle() == 0 && !selLook10_ &&
      Ux().DrawItemsViewPart(dc, rc, 1))
    return;
  bool draw = selLook9_ ? true : menuLook2_ ? false : listIndex_ == -1 ? true : !selLook1_;
  if (!draw) return;
  if (visibleCount_ > 0 && !s.focusRectClassic && !selLook9_) {
    Ux().FrameRectColor(dc, rc, SelectionBackColor(false, fixedColors_));
    return;
  }
  COLORREF old = ::SetTextColor(dc, IsDarkModeOn() ? 0xFFFFFF : 0);
  ::DrawFocusRect(dc, &rc);
  ::SetTextColor(dc, old);
}

Color CListEx::ItemTextColor(Color c, bool usedAsGiven) const {
  if (!enabled_) return ThemeColor(SysColorValue(COLOR_GRAYTEXT), ColorRole::Text, usedAsGiven);
  return ThemeColor(c == -1 ? foreColor_ : c, ColorRole::Text, usedAsGiven);
}

Color CListEx::ItemBackColorOf(long index) const {
  const ListExItem& it = items_[index];
  Color base = it.ItemBackColor == -1 ? backColor_ : it.ItemBackColor;
  if (!enabled_) base = GrayscaleColor(static_cast<Color>(ToRgb(base)));
  if (!(it.ItemFixedColors || (it.ItemBackColor != -1 && fixedColors_))) base = ThemeColor(base, ColorRole::Back);
  return base;
}

}  // namespace nv
