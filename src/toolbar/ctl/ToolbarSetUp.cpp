// Metrics, fonts and adding buttons: pixel arithmetic and record filling;
// nothing is drawn here.
#include "app/ErrorReport.h"
#include "controls/forms/Scale.h"
#include "settings/GeneralMoreVars.h"
#include "settings/keys/SettingVars.h"
#include "toolbar/ctl/CToolbar2.h"
#include "toolbar/imgpool/CImgPool.h"
#include "util/shell/ControlText.h"

#include <climits>

namespace nv {

namespace {

// Sums of metrics are checked: a value out of range is a run-time error.
int32_t Add(int32_t a, int32_t b) {
  int64_t r = static_cast<int64_t>(a) + b;
  if (r > INT32_MAX || r < INT32_MIN) RaiseError(6, L"Overflow");
  return static_cast<int32_t>(r);
}

int32_t ZoomPx(int32_t v, double zoom) {
  double r = v * zoom;
  if (r > INT32_MAX || r < INT32_MIN) RaiseError(6, L"Overflow");
  return RoundToInt(r);
}

}  // namespace

ButtonRecord& CToolbar2::At(int32_t index) {
  if (index < 0 || index >= ButtonCount()) RaiseError(9, L"Subscript out of range");
  return Buttons[static_cast<size_t>(index)];
}

int32_t CToolbar2::PoolIndex(const std::wstring& key) const {
  CImgPool* pool = ImgPool();
  return pool ? pool->FindKey(key) : -1;
}

int32_t CToolbar2::PoolSize(int32_t index) const {
  CImgPool* pool = ImgPool();
  if (!pool || index < 0 || index >= pool->Count()) return 0;
  return pool->Entry(index).Height;
}

int32_t CToolbar2::WidthOfIcon(int32_t percent) const {
  if (zoom_ == 0) RaiseError(11, L"Division by zero");
  int32_t a = settings::AirPixels;
  return RoundToInt(((IconAreaWidth / zoom_ - 6 - a) * percent / 100.0 + 6) * zoom_ + a);
}

int32_t CToolbar2::CaptionWidth(const ButtonRecord& b) const {
  if (!canvas_.dc()) return 0;
  return CalcTextWidth(canvas_.dc(), b.Caption);
}

int32_t CToolbar2::FullWidthOf(const ButtonRecord& b) const {
  return b.ContentWidth + ((b.IconPercent >= 100 && !b.TextOnly) ? CaptionExtraWidth : 0);
}

void CToolbar2::InitToolbar(const ToolbarMetrics& m) {
  MarginLeft = m.marginLeft;
  MarginRight = m.marginRight;
  ButtonHeight = Add(Add(m.heightBase, 6), 3);
  IconAreaWidth = Add(m.iconSize, 6);
  SplitPartWidth = m.splitPartWidth;
  FaceInsetTop = m.faceInsetTop;
  FaceInsetBottom = m.faceInsetBottom;
  IconOffsetX = Add(m.iconOffsetX, 3);
  IconOffsetY = Add(m.iconOffsetY, 3);
  Style = m.style;
  ImageStyle = m.imageStyle;
  UseOverflowPicture = m.useOverflowPicture;
  LayoutFlag = m.layoutFlag;
  zoom_ = m.zoom;
  ScaledPoolImages = m.scaledPoolImages;
  IconSize = m.iconSize;
  if (zoom_ == 0) RaiseError(11, L"Division by zero");

  SetCanvasHeight(ShrinkCaptionFont ? RoundToInt((ButtonHeight + CaptionHeight) * zoom_)
                                    : RoundToInt(ButtonHeight * zoom_ + CaptionHeight));
  switch (ImageStyle) {
    case 0: SeparatorLength = ButtonHeight - 4; SeparatorWidth = 6; break;
    case 1: SeparatorLength = ButtonHeight - 7; SeparatorWidth = 10; break;
    case 2: SeparatorLength = 48; SeparatorWidth = 20; break;
    default: break;
  }
  if (general::ToolbarSepFac >= 2 && general::ToolbarSepFac <= 10)
    SeparatorWidth = static_cast<int32_t>(static_cast<int64_t>(SeparatorWidth) * general::ToolbarSepFac);
  if (zoom_ != 1.0) {
    for (int32_t* v : {&MarginLeft, &MarginRight, &IconAreaWidth, &SplitPartWidth, &FaceInsetTop, &IconOffsetX,
                       &IconOffsetY, &SeparatorLength, &SeparatorWidth})
      *v = ZoomPx(*v, zoom_);
  }
  for (ButtonRecord& b : Buttons) b.FullWidth = FullWidthOf(b);
  IconSize = m.iconSize;
  // The overflow button is painted by the host window itself; the scaled
  // pool images are the pool's matter (it prepares them for its scale).
}

int32_t CToolbar2::AddButton(ButtonSpec& s) {
  ButtonRecord b;
  b.Key = s.key;
  b.Caption = s.caption;
  b.TooltipText = s.tooltip;
  b.DropTooltip = s.dropTooltip;
  b.TooltipChecked = s.checkedTooltip;
  b.TooltipByEvent = s.tooltipByEvent;
  b.TipOnClick = s.tipOnClick;
  b.OwnerDraw = s.ownerDraw;
  b.TextOnly = s.textOnly;
  b.CaptionBeside = s.captionBeside;
  b.ImageKey = s.imageKey.empty() ? s.key : s.imageKey;
  if (!s.imageKey.empty() && s.imageKey[0] == L'#') {
    b.SysImageIndex = RoundToInt(_wtof(s.imageKey.c_str() + 1));
    b.ImageIndexNormal = -1;
  } else {
    b.ImageIndexNormal = PoolIndex(b.ImageKey);
  }
  if (!s.checkedImageKey.empty()) b.ImageIndexChecked = PoolIndex(s.checkedImageKey);
  if (!s.disabledImageKey.empty()) b.ImageIndexDisabled = PoolIndex(s.disabledImageKey);
  if (!s.darkImageKey.empty()) b.ImageIndexDark = PoolIndex(s.darkImageKey);
  b.IconPercent = std::min(100, RoundToInt(PoolSize(b.ImageIndexNormal) / 16.0 * 100));
  b.IconWidth = WidthOfIcon(b.IconPercent);

  const int32_t index = ButtonCount();
  Buttons.push_back(std::move(b));
  try {
    ButtonRecord& r = Buttons.back();
    if (!r.TextOnly && !r.CaptionBeside) {
      r.ContentWidth = r.IconWidth;
    } else {
      if (r.CaptionBeside) {
        SetLocationButton(index, s.caption, false, false);
        s.dropCommand = Buttons.back().DropCommand;
      }
      ButtonRecord& c = Buttons.back();
      if (ShowCaptions && c.CaptionBeside) {
        c.ContentWidth = c.IconWidth;
      } else {
        ApplyCanvasFont(LabelFontName, LabelFontSize);
        c.ContentWidth = RoundToInt(CaptionWidth(c) + 6 + 6 * zoom_ + settings::AirPixels +
                                    (c.CaptionBeside ? c.IconWidth : 0));
        if (ShowCaptions) ApplyCanvasFont(CaptionFontName, CaptionFontSize);
      }
    }
    ButtonRecord& c = Buttons.back();
    c.IsSplit = s.isSplit;
    if (c.IsSplit) {
      c.ContentWidth = Add(c.ContentWidth, SplitPartWidth);
      c.SplitOrdinal = SplitCount++;
    }
    c.FullWidth = FullWidthOf(c);
    c.HasMenu = s.hasMenu;
    c.Enabled = s.enabled;
    c.State = s.state;
    if (c.Enabled)
      c.ImageIndex = (c.State != 0 && c.ImageIndexChecked > 0) ? c.ImageIndexChecked : c.ImageIndexNormal;
    else  // without a disabled picture the normal one (pool index 0 is another picture)
      c.ImageIndex = c.ImageIndexDisabled > 0 ? c.ImageIndexDisabled : c.ImageIndexNormal;
    c.Hidden = s.hidden;
    c.DropCommand = s.dropCommand;
  } catch (...) {
    Buttons.pop_back();  // the list keeps the buttons added before
    throw;
  }
  return index;
}

void CToolbar2::AddTemplateButtons() {
  ButtonSpec sep{.key = L"-", .caption = L"Separator"};
  SeparatorIndex = AddButton(sep);
  ButtonSpec row{.key = L"|", .caption = L"New Row"};
  NewRowIndex = AddButton(row);
}

void CToolbar2::RemeasureButtons(bool relayout, int16_t refreshHint, bool applyWidth) {
  for (int32_t i = 0; i < ButtonCount(); ++i) {
    ButtonRecord& b = Buttons[static_cast<size_t>(i)];
    b.IconWidth = WidthOfIcon(b.IconPercent);
    if (!b.TextOnly && !b.CaptionBeside) {
      b.ContentWidth = b.IconWidth;
    } else if (ShowCaptions && b.CaptionBeside) {
      b.ContentWidth = b.IconWidth;
    } else {
      ApplyCanvasFont(LabelFontName, LabelFontSize);
      b.ContentWidth = RoundToInt(CaptionWidth(b) + 6 + 6 * zoom_ + settings::AirPixels +
                                  (b.CaptionBeside ? b.IconWidth : 0));
    }
    if (b.IsSplit) b.ContentWidth = Add(b.ContentWidth, SplitPartWidth);
    b.FullWidth = FullWidthOf(b);
  }
  if (ShowCaptions) ApplyCanvasFont(CaptionFontName, CaptionFontSize);
  if (relayout) {
    RefreshHint = refreshHint;
    Rearrange(true, true, false, true, applyWidth, false);
    RefreshHint = 0;
  }
}

void CToolbar2::SetFontSize(int32_t selector, float size) {
  if (selector == 0) CaptionFontSize = size;
  else LabelFontSize = size;
}

void CToolbar2::SetLabelFont(const std::wstring& name, float size) {
  double z = zoom_ == 0 ? 1.0 : zoom_;
  LabelFontName = name;
  LabelFontSize = static_cast<float>(size * z * (ImageStyle == 2 ? 2 : 1));
  ApplyCanvasFont(LabelFontName, LabelFontSize);
  LabelMetric = TextHeight();
}


void CToolbar2::CToolSC(bool show, int32_t lines, const std::wstring& fontName, float fontSize) {
  try {
    ShowCaptions = show;
    CaptionLines = lines;
    CaptionFontName = fontName;
    CaptionFontSize = fontSize;
    if (ShowCaptions) ApplyCanvasFont(CaptionFontName, CaptionFontSize);
    else ApplyCanvasFont(LabelFontName, LabelFontSize);
    int32_t h = TextHeight();
    if (ShowCaptions) {
      CaptionExtraWidth = std::max(10, 50 - 15 * (lines - 1));
      CaptionHeight = Add(lines * h, 3);
    } else {
      CaptionExtraWidth = 0;
      CaptionHeight = 0;
    }
  } catch (const std::exception& e) {
    SetErrorFrom(e);
    ReportError(L"CToolSC@", 1, {}, ReportStyle::CopyPrompt);
  }
}

// ---- small members by index ---------------------------------------------------

std::wstring CToolbar2::CaptionAt(int32_t index) const {
  if (index < 0 || index >= ButtonCount()) RaiseError(9, L"Subscript out of range");
  return Buttons[static_cast<size_t>(index)].Caption;
}
void CToolbar2::SetCaptionAt(int32_t index, const std::wstring& caption) { At(index).Caption = caption; }
void CToolbar2::SetTooltipAt(int32_t index, const std::wstring& text) { At(index).TooltipText = text; }
void CToolbar2::SetDropTooltipAt(int32_t index, const std::wstring& text) { At(index).DropTooltip = text; }

bool CToolbar2::EnabledByKey(const std::wstring& key) const {
  int32_t i = FindButton(key);
  return i >= 0 && Buttons[static_cast<size_t>(i)].Enabled;
}

}  // namespace nv
