// The collision and retry prompts of the info box and their item panels.
#include "controls/dialogs/AnswerHook.h"
#include "util/shell/VersionInfo.h"
#include "controls/dialogs/CaptionText.h"
#include "controls/dialogs/DarkColor.h"
#include "controls/dialogs/DialogHelpers.h"
#include "controls/dialogs/TokenLists.h"
#include "controls/dialogs/Tr.h"
#include "controls/dialogs/frmInfoBox.h"
#include "controls/edit/EditSupport.h"
#include "controls/forms/Scale.h"
#include "controls/forms/Theme.h"
#include "platform/ComPtr.h"
#include "platform/Scoped.h"
#include "util/paths/Extensions.h"
#include "util/props/GdiplusSession.h"
#include <algorithm>
#include <cmath>
#include <propkey.h>

namespace nv {
namespace {
const wchar_t kMoveActions[] =
    L"Overwrite if newer,Overwrite if different size or date,Overwrite if different contents,"
    L"Overwrite,Skip,Suffix increment to moved file,Affix current date to moved file,"
    L"Affix last modified date to moved file,Suffix increment to existing,"
    L"Affix current date to existing,Affix last modified date to existing";
const wchar_t kCopyActions[] =
    L"Overwrite if newer,Overwrite if different size or date,Overwrite if different contents,"
    L"Overwrite,Skip,Suffix increment to copy,Affix current date to copy,"
    L"Affix last modified date to copy,Suffix increment to existing,"
    L"Affix current date to existing,Affix last modified date to existing";
const wchar_t kImageExtensions[] =
    L"..bmp.dib.rle.gif.jpg.jpeg.jpe.jfif.png..arw.cpt.cr2.crw.dcr.dng.erf.fff.mrw.mef.nef.nrw."
    L"orf.pef.raf.raw.rw2.rwl.sr2.srf.srw.x3f.tif.tiff.thm.";

std::wstring FormatSize(double bytes) {
  wchar_t buf[64]{};
  ::StrFormatByteSizeW(static_cast<LONGLONG>(bytes), buf, 64);
  return buf;
}

std::wstring FormatDate(const FILETIME& local) {
  SYSTEMTIME st{};
  ::FileTimeToSystemTime(&local, &st);
  wchar_t d[64]{}, t[64]{};
  ::GetDateFormatEx(LOCALE_NAME_USER_DEFAULT, DATE_SHORTDATE, &st, nullptr, d, 64, nullptr);
  ::GetTimeFormatEx(LOCALE_NAME_USER_DEFAULT, 0, &st, nullptr, t, 64);
  return std::wstring(d) + L" " + t;
}

}  // namespace

SIZE FitSize(int w, int h, int boxW, int boxH) {
  if (w <= 0 || h <= 0) return {0, 0};
  double scale = std::min({static_cast<double>(boxW) / w, static_cast<double>(boxH) / h, 1.0});
  return {std::max(1, RoundToInt(w * scale)), std::max(1, RoundToInt(h * scale))};
}

std::wstring FormatDuration(long long seconds) {
  wchar_t buf[32];
  if (seconds >= 3600)
    swprintf(buf, 32, L"%02lld:%02lld:%02lld", seconds / 3600, seconds % 3600 / 60, seconds % 60);
  else
    swprintf(buf, 32, L"%02lld:%02lld", seconds / 60, seconds % 60);
  return buf;
}

bool LoadPictureThumbnail(const std::wstring& path, int& w, int& h, UniqueBitmap& out) {
  using namespace Gdiplus::DllExports;
  if (!props::EnsureGdiplus()) return false;
  std::wstring p = path.size() >= MAX_PATH && path.rfind(L"\\\\?\\", 0) != 0 ? L"\\\\?\\" + path : path;
  props::GdipImage image;
  if (GdipLoadImageFromFile(p.c_str(), image.put()) != Gdiplus::Ok) return false;
  Gdiplus::REAL iw = 0, ih = 0;
  if (GdipGetImageDimension(image.get(), &iw, &ih) != Gdiplus::Ok) return false;
  SIZE fit = FitSize(static_cast<int>(std::lround(iw)), static_cast<int>(std::lround(ih)), w, h);
  if (fit.cx == 0) return false;
  w = fit.cx;
  h = fit.cy;
  props::GdipImage thumb;
  if (GdipGetImageThumbnail(image.get(), w, h, thumb.put(), nullptr, nullptr) != Gdiplus::Ok) return false;
  HBITMAP bmp = nullptr;
  GdipCreateHBITMAPFromBitmap(reinterpret_cast<Gdiplus::GpBitmap*>(thumb.get()), &bmp, 0xFFFFFF);
  out.reset(bmp);
  return static_cast<bool>(out);
}

bool LoadImageThumbnail(const std::wstring& path, int& w, int& h, UniqueBitmap& out) {
  std::wstring ext = GetExtension(path, true);
  if (std::wstring_view(kImageExtensions).find(L"." + ext + L".") == std::wstring_view::npos)
    return false;
  return LoadPictureThumbnail(path, w, h, out);
}

std::wstring frmInfoBox::GetMediaInfo(const std::wstring& path) {
  std::wstring info;
  const std::wstring ext = L"." + GetExtension(path, true);
  PERCEIVED perceived = PERCEIVED_TYPE_UNSPECIFIED;
  PERCEIVEDFLAG flag = 0;
  if (ext == L".webp") perceived = PERCEIVED_TYPE_IMAGE;
  else ::AssocGetPerceivedType(ext.c_str(), &perceived, &flag, nullptr);
  // Systems without perceived types registered (Wine among them): our own image list.
  if (perceived == PERCEIVED_TYPE_UNSPECIFIED &&
      std::wstring_view(kImageExtensions).find(ext + L".") != std::wstring_view::npos)
    perceived = PERCEIVED_TYPE_IMAGE;
  if (perceived == PERCEIVED_TYPE_IMAGE) {
    props::GdipImage image;
    Gdiplus::REAL w = 0, h = 0;
    if (props::EnsureGdiplus() && Gdiplus::DllExports::GdipLoadImageFromFile(path.c_str(), image.put()) == Gdiplus::Ok &&
        Gdiplus::DllExports::GdipGetImageDimension(image.get(), &w, &h) == Gdiplus::Ok)
      info = std::to_wstring(std::lround(w)) + L" x " + std::to_wstring(std::lround(h));
  } else if (perceived == PERCEIVED_TYPE_AUDIO || perceived == PERCEIVED_TYPE_VIDEO) {
    ComPtr<IPropertyStore> store;
    if (SUCCEEDED(::SHGetPropertyStoreFromParsingName(path.c_str(), nullptr, GPS_DEFAULT,
                                                      IID_PPV_ARGS(store.put())))) {
      PROPVARIANT v;
      ::PropVariantInit(&v);
      ULONGLONG duration = 0;
      if (SUCCEEDED(store->GetValue(PKEY_Media_Duration, &v)) && v.vt == VT_UI8)
        duration = v.uhVal.QuadPart;
      if (duration > 0)
        info = FormatDuration(std::llround(duration / 10000.0) / 1000);
      ::PropVariantClear(&v);
    }
  } else if (perceived == PERCEIVED_TYPE_APPLICATION) {
    VersionInfo version;
    if (version.Load(path)) info = version.FixedFileVersion();
  }
  for (wchar_t mark : {L'\u202A', L'\u202B', L'\u202C'}) std::erase(info, mark);
  return info;
}

ItemInfo frmInfoBox::GetItemInfo(const std::wstring& path, bool folderExpected) {
  ItemInfo it;
  it.Path = path;
  WIN32_FILE_ATTRIBUTE_DATA fa{};
  if (!::GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &fa)) return it;
  const bool isFolder = (fa.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
  if (folderExpected && !isFolder) return it;
  it.Exists = true;
  it.IsFolder = isFolder;
  if (!isFolder) {
    it.Size = static_cast<double>((static_cast<ULONGLONG>(fa.nFileSizeHigh) << 32) | fa.nFileSizeLow);
    it.Info = GetMediaInfo(path);
  }
  ::FileTimeToLocalFileTime(&fa.ftLastWriteTime, &it.Modified);
  it.TypeExt = isFolder ? Tr(L"Folder") : GetExtension(path);
  SHFILEINFOW sfi{};
  if (::SHGetFileInfoW(path.c_str(), 0, &sfi, sizeof sfi, SHGFI_SYSICONINDEX)) it.SysIconIndex = sfi.iIcon;
  return it;
}

void frmInfoBox::SetFirstButton(const std::wstring& caption, int width, bool isDefault,
                                const std::wstring& toolTip, bool disabled) {
  FirstButtonCaption = caption;
  FirstButtonWidth = width;
  FirstButtonDefault = isDefault;
  FirstButtonToolTip = toolTip;
  FirstButtonDisabled = disabled;
}

void frmInfoBox::ShowItemPanel(int i, bool isFolder, int other, bool emphasise, int& pictureWidth) {
  const ItemInfo& item = CollisionItems[i];
  ItemPanel& p = panels_[i];
  p = ItemPanel{};
  p.heading = item.Heading;
  p.path = item.Path;
  p.pathGrey = !item.Exists;
  if (!item.Exists) {
    p.size = Tr(item.Path.find_first_of(L"*?\"<>|\t") != std::wstring::npos
                           ? L"Invalid filename!" : L"Item not found.");
    CollisionItems[i].SysIconIndex = -1;
  } else {
    const ItemInfo* o = other >= 0 ? &CollisionItems[other] : nullptr;
    if (!isFolder) {
      std::wstring mark;
      if (o && o->Size < item.Size) mark = Tr(L"  (larger)");
      else if (o && o->Size > item.Size) mark = Tr(L"  (smaller)");
      p.size = FormatSize(item.Size) + mark;
      p.sizeBold = o && emphasise && o->Size != item.Size;
    }
    std::wstring mark;
    const LONG cmp = o ? ::CompareFileTime(&o->Modified, &item.Modified) : 0;
    if (cmp < 0) mark = Tr(L"  (newer)");
    else if (cmp > 0) mark = Tr(L"  (older)");
    p.date = FormatDate(item.Modified) + mark;
    p.dateBold = o && emphasise && cmp != 0;
    p.type = item.TypeExt + (item.Info.empty() ? L"" : L" (" + item.Info + L")");
    p.typeBold = o && emphasise && item.Info != o->Info;
  }
  int w = Scaled(128), h = Scaled(96);
  if (item.Exists && LoadImageThumbnail(item.Path, w, h, p.thumbnail)) {
    p.pictureWidth = w;
    p.pictureHeight = h;
    pictureWidth = w;
  } else {
    p.pictureWidth = pictureWidth != 0 ? pictureWidth : Scaled(32);
    p.pictureHeight = Scaled(32);
    if (CollisionItems[i].SysIconIndex >= 0) {
      SHFILEINFOW sfi{};
      HIMAGELIST list = reinterpret_cast<HIMAGELIST>(
          ::SHGetFileInfoW(item.Path.c_str(), 0, &sfi, sizeof sfi, SHGFI_SYSICONINDEX | SHGFI_LARGEICON));
      p.icon = list ? ::ImageList_GetIcon(list, CollisionItems[i].SysIconIndex, ILD_NORMAL) : nullptr;
      if (sfi.hIcon) ::DestroyIcon(sfi.hIcon);
    }
  }
}

void frmInfoBox::SetCollisionItems(const std::wstring& caption1, const std::wstring& path1,
                                   const std::wstring& caption0, const std::wstring& path0,
                                   bool compare, bool folders) {
  CollisionItems[1] = GetItemInfo(path1, folders);
  CollisionItems[1].Heading = caption1;
  CollisionItems[0] = GetItemInfo(path0, folders);
  CollisionItems[0].Heading = caption0;
  for (auto& p : panels_)
    if (p.icon) ::DestroyIcon(std::exchange(p.icon, nullptr));
  int w = 0;
  ShowItemPanel(0, CollisionItems[0].IsFolder, compare ? 1 : -1, compare, w);
  ShowItemPanel(1, CollisionItems[1].IsFolder, -1, false, w);
  if (auto* h = host(L"picItems")) h->Redraw();
}

int frmInfoBox::ItemPanelHeight() const {
  HDC dc = const_cast<frmInfoBox*>(this)->host(L"picItems")->bufferDC();
  TEXTMETRICW tm{};
  SelectGuard sel(dc, font());
  ::GetTextMetricsW(dc, &tm);
  int textH = 5 * (tm.tmHeight + Scaled(2));
  int pictureH = std::max(panels_[0].pictureHeight, panels_[1].pictureHeight);
  return std::max(textH, pictureH) + Scaled(8);
}

void frmInfoBox::PaintItems(HDC dc, const RECT& rc) {
  const auto& theme = CurrentTheme();
  const int panelH = ItemPanelHeight();
  ::SetBkMode(dc, TRANSPARENT);
  TEXTMETRICW tm{};
  {
    SelectGuard sel(dc, font());
    ::GetTextMetricsW(dc, &tm);
  }
  const int lineH = tm.tmHeight + Scaled(2);
  for (int i = 0; i < 2; ++i) {
    const ItemPanel& p = panels_[i];
    const int top = i * panelH + Scaled(4);
    const int picLeft = Scaled(8);
    if (p.thumbnail) {
      UniqueDC mem(::CreateCompatibleDC(dc));
      SelectGuard selBmp(mem.get(), p.thumbnail.get());
      ::BitBlt(dc, picLeft, top, p.pictureWidth, p.pictureHeight, mem.get(), 0, 0, SRCCOPY);
    } else if (p.icon) {
      ::DrawIconEx(dc, picLeft, top, p.icon, Scaled(32), Scaled(32), 0, nullptr, DI_NORMAL);
    }
    const int left = picLeft + p.pictureWidth + Scaled(16);
    RECT line{left, top, rc.right - Scaled(8), top + lineH};
    auto draw = [&](const std::wstring& text, bool bold, COLORREF colour, UINT extra) {
      SelectGuard sel(dc, bold ? boldFont_.get() : font());
      ::SetTextColor(dc, colour);
      std::wstring t = text;
      ::DrawTextW(dc, t.data(), static_cast<int>(t.size()), &line,
                  DT_SINGLELINE | DT_NOPREFIX | extra);
      ::OffsetRect(&line, 0, lineH);
    };
    draw(p.heading, true, theme.windowText, DT_END_ELLIPSIS);
    draw(p.path, false, p.pathGrey ? theme.grayText : theme.windowText, DT_PATH_ELLIPSIS);
    draw(p.size, p.sizeBold, theme.windowText, DT_END_ELLIPSIS);
    draw(p.date, p.dateBold, theme.windowText, DT_END_ELLIPSIS);
    draw(p.type, p.typeBold, theme.windowText, DT_END_ELLIPSIS);
  }
}

int frmInfoBox::PlaceCollisionControls() {
  if (txtBody_) txtBody_->Active(false);
  const int btnH = control(L"cmdButton1").height();
  const int width = std::max(DialogWidth - 2 * Margins[2] - FrameWidth, Scaled(600));
  const int left = Margins[2];
  const int top = BodyTop - Scaled(5);
  const int itemsH = ItemPanelHeight() * 2;
  auto items = control(L"picItems");
  items.move(left, top, width, itemsH);
  const int right = width + Margins[2];
  int btnTop;
  if (Mode == InfoMode::Collision) {
    auto list = control(L"cboAction"), label = control(L"lblAction");
    auto c0 = control(L"cmdChoice0"), c1 = control(L"cmdChoice1"), c2 = control(L"cmdChoice2");
    const int listTop = top + itemsH + Margins[0] + Scaled(1);
    HDC dc = host(L"picItems")->bufferDC();
    SelectGuard sel(dc, font());
    SIZE sz{};
    std::wstring caption = label.text();
    ::GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &sz);
    label.move(left + Scaled(8), listTop + (btnH - sz.cy) / 2, sz.cx + Scaled(4), sz.cy);
    const int listLeft = label.left() + label.width() + Scaled(8);
    RECT lr = list.rect();
    list.move(listLeft, listTop, Scaled(320), lr.bottom - lr.top);
    const int listH = std::max(btnH, static_cast<int>(::SendMessageW(list.hwnd(), CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0)) + 6);
    c2.moveTo(listLeft + Scaled(320) + Scaled(4), listTop);
    c0.moveTo(listLeft, listTop + listH + Margins[0]);
    c1.moveTo(c0.left() + c0.width() + Scaled(4), c0.top());
    RECT cr{};
    ::GetClientRect(hwnd(), &cr);
    btnTop = cr.bottom - btnH - Margins[2];
  } else {
    btnTop = BodyTop + itemsH + Margins[0];
  }
  auto b1 = control(L"cmdButton1"), b2 = control(L"cmdButton2");
  b1.moveTo(right - b1.width() - b2.width() - Scaled(4), btnTop);
  b2.moveTo(b1.left() + b1.width() + Scaled(4), btnTop);
  if (auto* h = host(L"picItems")) h->Redraw();
  return btnTop;
}

void frmInfoBox::CollisionCheckClicked() {
  if (!(Mode == InfoMode::Collision || Mode == InfoMode::CollisionQuick || Mode == InfoMode::Retry)) return;
  const bool checked = button(L"chkOption0").checked();
  if (WindowTextOf(Control(L"cmdButton1")) == Tr(L"Skip")) {
    SetToolTip(Control(L"cmdButton1"),
               checked ? Tr(L"Skip all.") : Tr(L"Skip this item and continue with the next."));
  } else if (Mode == InfoMode::Collision) {
    SetToolTip(Control(L"cmdChoice0"), checked ? Tr(L"Overwrite all.") : Tr(L"Overwrite the file."));
    SetToolTip(Control(L"cmdChoice1"),
               checked ? Tr(L"Skip all.") : Tr(L"Skip this item and continue with the next."));
  }
}

void frmInfoBox::PrepareCollisionLook(const std::wstring& title) {
  SetTitle(title);
  auto b1 = button(L"cmdButton1"), b2 = button(L"cmdButton2");
  b1.setVisible(true);
  b2.setVisible(true);
  SetToolTip(b2.hwnd(), Tr(L"Cancel the whole job now."));
  if (IsDarkModeOn()) {
    ImageKey = IconKey(IconKind);
    UseImageKey = true;
    ImageTopOffset = 2;
  }
  control(L"picItems").setVisible(true);
  host(L"picItems")->SetBackColor(CurrentTheme().buttonFace);
}

bool frmInfoBox::ShowCollisionPrompt(const std::wstring& target, const std::wstring& source,
                                     bool isMove, int rememberedWidth, int,
                                     const std::wstring& title) {
  IsLive = false;
  InitMargins();
  const double s = ScreenScale();
  const std::wstring skipTip = Tr(L"Skip this item and continue with the next.");
  if (IsFolderCollision) {
    Mode = InfoMode::CollisionQuick;
    IconKind = 5;
    Caption = CollisionCaption;
    SubCaption = CollisionSubCaption;
    SetFirstButton(Tr(L"Skip"), 100, false, L"", false);
    AddExtraButton(Tr(L"Merge"), 120, true, 0, Tr(L"Merge folders."), skipTip, L"", 0);
  } else if (QuickCollision) {
    Mode = InfoMode::CollisionQuick;
    IconKind = 9;
    Caption = CollisionCaption.empty() ? Tr(L"Name Collision") : CollisionCaption;
    SubCaption = CollisionCaption.empty()
                     ? Tr(L"There is already a file with the same name in this location.")
                     : CollisionSubCaption;
    SetFirstButton(Tr(L"Skip"), 100, false, L"", false);
    AddExtraButton(Tr(L"O&verwrite"), 120, true, 0, Tr(L"Overwrite the file."), skipTip, L"", 0);
  } else {
    Mode = InfoMode::Collision;
    IconKind = 9;
    Caption = Tr(L"Name Collision");
    SubCaption = Tr(L"There is already a file with the same name in this location.");
    SetFirstButton(Tr(L"OK"), -1, false, Tr(L"Continue with the selected action."), false);
  }
  const std::wstring casedTarget = GetCasedPath(target, true);
  if (auto answer = AskAnswerHook({L"Collision", title, Caption, casedTarget + L"\r\n" + source,
                                   static_cast<long>(Mode)})) {
    // 1 first choice (skip / OK), 6 the extra button (merge / overwrite), 2 cancel.
    Accepted = *answer != 2;
    YesChosen = *answer == 6;
    ChoiceIndex = Mode == InfoMode::Collision && Accepted ? 2 : -1;
    if (Accepted) ApplyToNext = CheckValue1 ? 1 : 0;
    ResetFields();
    return Accepted;
  }
  Load(nullptr);
  PromptHeight = FrameHeight + RoundToInt((Mode == InfoMode::Collision ? 422 : 350) * s);
  PrepareCollisionLook(title);
  PromptWidth = RoundToInt(750 * s);
  messageMinHeight_ = Scaled(49);
  ApplyMetrics(true, rememberedWidth > 0 ? rememberedWidth : PromptWidth, PromptHeight, L"");
  shownCheck_[0] = SetupCheckBox(0, Tr(L"Do this also for the &next collisions"), CheckValue1, true);
  if (Mode == InfoMode::Collision) {
    auto choice2 = button(L"cmdChoice2");
    choice2.setText(FirstButtonCaption);
    SetToolTip(choice2.hwnd(), FirstButtonToolTip);
    SetToolTip(Control(L"cmdChoice0"), Tr(L"Overwrite the file."));
    SetToolTip(Control(L"cmdChoice1"), skipTip);
    HWND list = Control(L"cboAction");
    ::SendMessageW(list, CB_RESETCONTENT, 0, 0);
    FillComboBox(list, Tr(isMove ? kMoveActions : kCopyActions), L",", -1);
    ::SendMessageW(list, CB_SETCURSEL, ActionIndex, 0);
    for (auto n : {L"cboAction", L"lblAction", L"cmdChoice0", L"cmdChoice1", L"cmdChoice2"})
      control(n).setVisible(true);
    control(L"cmdButton1").setVisible(false);
    SetDefaultButton(L"cmdChoice2");
    focusName_ = L"cmdChoice2";
  } else {
    focusName_ = L"cmdButton3";
  }
  CollisionCheckClicked();
  const bool folders = IsFolderCollision;
  if (folders)
    SetCollisionItems(Tr(L"Existing folder:"), casedTarget,
                      Tr(isMove ? L"Folder to be moved:" : L"Folder to be copied:"), source, true, true);
  else
    SetCollisionItems(Tr(L"Existing file:"), casedTarget,
                      Tr(isMove ? L"File to be moved:" : L"File to be copied:"), source, true, false);
  PlaceControls();
  ModalActive = true;
  ShowModal(nullptr);
  ModalActive = false;
  return Accepted;
}

bool frmInfoBox::ShowRetryPrompt(const std::wstring& caption, const std::wstring& subCaption,
                                 const std::wstring& target, const std::wstring& source, int,
                                 int rememberedWidth, int, const std::wstring& title) {
  IsLive = false;
  Mode = InfoMode::Retry;
  IconKind = 7;
  Caption = caption;
  SubCaption = subCaption;
  InitMargins();
  SetFirstButton(Tr(L"Continue"), 90, true, L"", false);
  AddExtraButton(Tr(L"Continue All"), 120, false, 0, Tr(L"Continue on all such failures."),
                 Tr(L"Continue with next file."), L"", 0);
  if (auto answer = AskAnswerHook({L"Retry", title, Caption, target + L"\r\n" + source, 7})) {
    // 1 continue, 6 continue all, 4 retry (IDRETRY), 2 cancel.
    Accepted = *answer != 2;
    YesChosen = *answer == 6;
    Accepted3 = *answer == IDRETRY;
    ResetFields();
    return Accepted;
  }
  const double s = ScreenScale();
  Load(nullptr);
  PrepareCollisionLook(title);
  control(L"cmdRetry").setVisible(true);
  SetToolTip(Control(L"cmdRetry"), Tr(L"Try the same file again."));
  PromptWidth = RoundToInt(632 * s);
  PromptHeight = FrameHeight + RoundToInt(349 * s);
  messageMinHeight_ = Scaled(49);
  ApplyMetrics(true, rememberedWidth > 0 ? rememberedWidth : PromptWidth, PromptHeight, L"");
  SetCollisionItems(Tr(L"Target file:"), target, Tr(L"Source file:"), source, false, false);
  focusName_ = L"cmdButton1";
  PlaceControls();
  ModalActive = true;
  ShowModal(nullptr);
  ModalActive = false;
  return Accepted;
}

}  // namespace nv
