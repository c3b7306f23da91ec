// Painting one button's content (image, caption, menu arrow), separators,
// and placing a button in its row during the layout pass.
#include "controls/forms/Placement.h"
#include "controls/forms/Scale.h"
#include "controls/forms/Theme.h"
#include "controls/ux/CUx.h"
#include "mainwindow/tabbar/BarColors.h"
#include "platform/Scoped.h"
#include "settings/keys/SettingVars.h"
#include "toolbar/ctl/CToolbar2.h"
#include "toolbar/imgpool/CImgPool.h"
#include "toolbar/smooth/SmoothDraw.h"

namespace nv {

namespace {

constexpr UINT kCentredLine = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
constexpr UINT kCaptionBlock = DT_CENTER | DT_WORDBREAK | DT_NOPREFIX | DT_EDITCONTROL | DT_END_ELLIPSIS;

// IImageList: the system lists come as image list handles through it.
constexpr IID kImageListIid = {0x46EB5926, 0x582E, 0x4017, {0x9F, 0xDF, 0xE8, 0x99, 0x8D, 0xAA, 0x09, 0x50}};

HIMAGELIST SystemList(int shil) {
  HIMAGELIST list = nullptr;
  ::SHGetImageList(shil, kImageListIid, reinterpret_cast<void**>(&list));
  return list;
}

int32_t InterfaceLineWidth() { return ScreenScale() >= 2.0 ? 2 : 1; }

Color DisabledTextColor() { return static_cast<Color>(::GetSysColor(COLOR_GRAYTEXT)); }

}  // namespace

void CToolbar2::DrawButton(int32_t index, const std::wstring& state, HDC dc, int32_t x, int32_t y, const RECT& rect,
                           int32_t backColor) {
  y += rect.top;
  ButtonRecord& b = At(index);
  const double scale = ScreenScale();
  DrawDecoration(dc, x, y, IconSize, b.DecorationSpec);
  if (!ShowCaptions && b.CaptionBeside) x += RoundToInt(2 * scale);

  CImgPool* pool = ImgPool();
  bool fromPool = false;
  if (!b.GlyphText.empty() || b.TextOnly) {
    if (ShowCaptions) ApplyCanvasFont(LabelFontName, LabelFontSize);
    if (b.TextOnly) {
      RECT r = rect;
      r.bottom = RoundToInt(r.top + ButtonHeight * zoom_);
      ::OffsetRect(&r, 0, -1);
      COLORREF old = ::SetTextColor(dc, ToRgb(b.Enabled ? ThemeColor(static_cast<Color>(::GetSysColor(COLOR_BTNTEXT)), ColorRole::Text)
                                                       : ThemeColor(DisabledTextColor(), ColorRole::Text)));
      DrawTextStr(dc, b.Caption, r, kCentredLine);
      ::SetTextColor(dc, old);
    } else {
      DrawGlyph(dc, ImageStyle, index, x, y, LabelMetric, zoom_);
    }
    if (ShowCaptions) ApplyCanvasFont(CaptionFontName, CaptionFontSize);
  } else if (b.FileIcon && (ImageStyle > 0 || b.FileIconOwned)) {
    DrawFileIcon(index, dc, x, y, IconSize);
  } else if (b.SysImageIndex != 0) {
    if (b.SysImageIndex == -1) {
      if (pool) pool->DrawImage(L"noiconw", dc, x, y, ImageStyle, zoom_, 0, false);
    } else {
      HIMAGELIST list = SysImageList;
      if (ImageStyle == 1) {
        if (zoom_ >= 2.0) list = SystemList(SHIL_EXTRALARGE);
        else if (IconSize == 16) list = SysImageList;
        else if (IconSize == 32) list = SystemList(SHIL_LARGE);
        else list = SystemList(SHIL_EXTRALARGE);
      }
      if (list)
        ::ImageList_DrawEx(list, b.SysImageIndex, dc, x, y, IconSize, IconSize, CLR_NONE, CLR_NONE,
                           ILD_SCALE | ILD_TRANSPARENT);
    }
  } else if (!b.ImageSpec.empty()) {
    // Images given as data URIs are drawn by the image service once it exists;
    // until then such a button shows no image.
  } else if (b.OwnerDraw) {
    if (backColor == -1) backColor = BackColor;
    std::wstring key = b.Key, name;
    bool usePool = false;
    double z = zoom_;
    HDC d = dc;
    int32_t ex = x, ey = y;
    Raise([&](CToolbar2Events& e) { e.OwnerDrawImage(key, d, ex, ey, z, name, usePool, backColor); });
    if (usePool) {
      if (!name.empty()) Buttons[static_cast<size_t>(index)].ImageIndex = PoolIndex(name);
      fromPool = true;
    }
  } else if (b.ImageIndex > -1) {
    fromPool = !(_wcsicmp(b.ImageKey.c_str(), L"ctb1") == 0 && !b.DecorationSpec.empty());
  }
  const ButtonRecord& c = Buttons[static_cast<size_t>(index)];
  if (fromPool && pool) {
    int32_t idx = (c.ImageIndexDark > 0 && IsDarkModeOn()) ? c.ImageIndexDark : c.ImageIndex;
    if (ImageStyle == 0) pool->DrawEntry(idx, dc, x, y, zoom_, 16, false);
    else if (ImageStyle == 1) pool->DrawEntryLarge(idx, dc, x, y, zoom_, 24, false, ScaledPoolImages);
  }

  if (c.HasMenu) {
    int32_t ax = RoundToInt(x - 3.0 * zoom_);
    int32_t halo = state == L"over" ? HotColor : BackColor;
    int32_t s = state == L"out" ? OutSlot : HotSlot;
    int32_t ay = (s >= 0 && s < static_cast<int32_t>(Slots.size())) ? Slots[static_cast<size_t>(s)].Top : c.Top;
    DrawOverlayArrow(dc, ax, ay, index, halo, false);
  }
  if (!ShowCaptions && c.CaptionBeside) {
    RECT r = rect;
    r.left += IconSize;
    ::OffsetRect(&r, RoundToInt(2.0 * scale), 0);
    COLORREF old = ::SetTextColor(dc, ToRgb(ThemeColor(static_cast<Color>(::GetSysColor(COLOR_BTNTEXT)), ColorRole::Text)));
    DrawTextStr(dc, c.Caption, r, kCentredLine);
    ::SetTextColor(dc, old);
  }
  if (ShowCaptions && c.IconPercent >= 100 && !c.TextOnly) {
    float size = (zoom_ > 1.0 && ShrinkCaptionFont) ? static_cast<float>(CaptionFontSize * zoom_ * 0.66) : CaptionFontSize;
    ApplyCanvasFont(CaptionFontName, size);
    Color fore = c.Enabled ? ThemeColor(static_cast<Color>(::GetSysColor(COLOR_BTNTEXT)), ColorRole::Text)
                           : ThemeColor(DisabledTextColor(), ColorRole::Text);
    COLORREF old = ::SetTextColor(dc, ToRgb(fore));
    RECT r = rect;
    r.left += 3;
    r.right -= 3;
    r.top = RoundToInt(r.top + ButtonHeight * zoom_ - 2.0);
    if (c.IsSplit) r.right -= SplitPartWidth;
    if (PushShift && state == L"push") ::OffsetRect(&r, 1, 1);
    DrawTextStr(dc, c.Caption, r, kCaptionBlock);
    ::SetTextColor(dc, old);
  }
}

void CToolbar2::DrawOverlayArrow(HDC dc, int32_t x, int32_t y, int32_t index, int32_t haloColor, bool atSplitPart) {
  const ButtonRecord& b = At(index);
  Color c = b.Enabled ? RGB(108, 125, 142) : RGB(171, 176, 183);
  if (IsDarkModeOn()) c = ThemeColor(c, ColorRole::Text);
  int32_t w = 5, h = 3;
  if (zoom_ >= 2.0) w = 11, h = 6;
  else if (zoom_ >= 1.5) w = 7, h = 4;
  if (atSplitPart) {
    x = (b.FullWidth + x - SplitPartWidth) + (SplitPartWidth - w) / 2;
    y = RoundToInt(ButtonHeight * zoom_ - h) / 2 + y;
  } else {
    int32_t base = b.TextOnly ? b.FullWidth - (b.IsSplit ? SplitPartWidth : 0) : IconAreaWidth;
    int32_t a = settings::AirPixels;
    x = base + x - w - 3 - a;
    y = RoundToInt(y + (ButtonHeight - h) * zoom_ - 3.0 - 3.0 - a * 0.5);
  }
  CUx& ux = Ux();
  ux.FillRectXY(dc, x - 1, y - 1, w + 2, 1, haloColor, true, 0);
  for (int32_t i = 0; i <= h; ++i) ux.FillRectXY(dc, x - 1 + i, y + i, w + 2 - 2 * i, 1, haloColor, true, 0);
  for (int32_t i = 0; i <= h - 1; ++i) ux.FillRectXY(dc, x + i, y + i, w - 2 * i, 1, c, true, 0);
}

void CToolbar2::DrawSeparator(HDC dc, int32_t x, int32_t y, bool atLine) {
  int32_t y0 = RoundToInt(y + FaceInsetTop + 2.0 * zoom_);
  int32_t y1 = y0 + SeparatorLength + CaptionHeight;
  if (!atLine) x += SeparatorWidth / 2 - 1;
  if (SeparatorColor == -1) {
    Color line = InterfaceColors().line;
    if (line == -1) line = static_cast<Color>(::GetSysColor(COLOR_BTNSHADOW));
    SeparatorColor = ThemeColor(line, ColorRole::Back);
  }
  int32_t w = InterfaceLineWidth();
  if (w > 1) DrawSmoothSegment(dc, x, y0, x, y1, ToRgb(SeparatorColor), 255, static_cast<float>(w), 0, true);
  else Ux().FillRectXY(dc, x, y0, x + w, y1 + w, SeparatorColor, false, 0);
}

void CToolbar2::PlaceButton(HDC dc, int32_t index, int32_t slot, int32_t row, bool continueRow) {
  ButtonRecord& b = At(index);
  SlotRecord& s = Slots.at(static_cast<size_t>(slot));
  const RowRecord& r = Rows.at(static_cast<size_t>(row));
  s.Index = index;
  s.Left = continueRow && slot > 0 ? Slots[static_cast<size_t>(slot) - 1].Right : r.Left;
  s.Right = s.Left + b.FullWidth;
  s.VisibleLeft = s.Left;
  s.VisibleRight = s.Right;
  s.Top = r.Top;
  s.Bottom = r.Bottom;
  s.Row = row;
  b.Left = s.Left;
  b.Top = s.Top;
  b.Right = s.Right;
  b.Bottom = s.Bottom;
  const bool themed = Style == 0 && !IsDarkModeOn();
  if (themed) b.Bottom = b.Bottom + FaceInsetTop - FaceInsetBottom;
  if (index == SeparatorIndex) {
    DrawSeparator(dc, b.Left, b.Top, false);
    return;
  }
  if (index == NewRowIndex) return;
  RECT rc{b.Left, b.Top, b.Right, b.Bottom};
  if (b.Enabled && b.State != 0) {
    RECT face = rc;
    if (b.IsSplit) face.right -= SplitPartWidth;
    if (!themed || !Ux().DrawToolbarButton(dc, face, 2))
      DrawButtonFace(dc, face, CheckedFrameColor, CheckedColor, FaceInsetTop, FaceInsetBottom);
  }
  DrawButton(index, L"", dc, b.Left + IconOffsetX + (b.FullWidth - b.ContentWidth) / 2, FaceInsetTop + IconOffsetY,
             rc, -1);
  if (Buttons[static_cast<size_t>(index)].IsSplit) DrawOverlayArrow(dc, b.Left, b.Top, index, BackColor, true);
}

// ---- decoration, glyph and file icon --------------------------------------------

void CToolbar2::DrawDecoration(HDC dc, int32_t x, int32_t y, int32_t size, const std::wstring& spec) {
  if (spec.empty()) return;
  size_t comma = spec.find(L',');
  std::wstring flags = comma == std::wstring::npos ? L"" : spec.substr(comma + 1);
  if (flags.find(L'd') != std::wstring::npos && !IsDarkModeOn()) return;
  Color colour = HexToColor(spec.substr(0, comma));
  if (flags.find(L'r') != std::wstring::npos)
    DrawSmoothEllipse(dc, x, y, size - 1, size - 1, ToRgb(colour), 255, true, 1.0f, true);
  else
    Ux().FillRectXY(dc, x, y, size - 1, size - 1, colour, true, 0);
}

void CToolbar2::DrawGlyph(HDC dc, int32_t mode, int32_t index, int32_t x, int32_t y, int32_t h, double zoom) {
  const ButtonRecord& b = At(index);
  int32_t box = RoundToInt((mode == 2 ? 48 : mode == 1 ? 24 : 16) * zoom);
  SIZE ext{};
  ::GetTextExtentPoint32W(dc, b.GlyphText.c_str(), static_cast<int>(b.GlyphText.size()), &ext);
  int32_t t = std::min<int32_t>(box, ext.cx);
  int32_t tx = RoundToInt(x + (box - t) / 2.0);
  int32_t top = y + (box - h) / 2;
  if (b.GlyphBackColor != 0) {
    Ux().FillRectXY(dc, tx - 1, top, tx + t, top + h, b.GlyphBackColor, false, 0);
    Color frame = b.GlyphBackColor == b.GlyphForeColor ? 0xFFFFFF : b.GlyphForeColor;
    Ux().FrameRectXY(dc, tx - 1, top, tx + t + 1, top + h, frame, false, 0);
  }
  if (b.GlyphForeColor != 0) {
    COLORREF old = ::SetTextColor(dc, ToRgb(b.GlyphForeColor));
    RECT r{tx, top, tx + t, top + h};
    DrawTextStr(dc, b.GlyphText, r, DT_SINGLELINE | DT_NOPREFIX);
    ::SetTextColor(dc, old);
  }
}

void CToolbar2::DrawFileIcon(int32_t index, HDC dc, int32_t x, int32_t y, int32_t size) {
  const ButtonRecord& b = At(index);
  // Icon files named by ImageSpecLarge are drawn by the file-icon service
  // once it exists; the stored icon handle is the fallback meanwhile.
  if (b.FileIcon) ::DrawIconEx(dc, x, y, b.FileIcon, size, size, 0, nullptr, DI_NORMAL);
}

}  // namespace nv
