#include "toolbar/imgpool/CImgPool.h"

#include "app/ErrorReport.h"
#include "lang/Translate.h"
#include "platform/Scoped.h"
#include "util/locations/LongPaths.h"
#include "util/paths/Extensions.h"
#include "util/text/NumberFormat.h"
#include "util/text/Split.h"
#include "util/text/TextCore.h"
#include "util/text/Tokens.h"

#include <cmath>
#include <cwchar>

namespace nv {
namespace {
CImgPool* g_pool = nullptr;

int32_t Round(double v) { return static_cast<int32_t>(RoundHalfEven(v)); }

// The rectangle of the sheet that the pre-scaled copy covers (the 3x art).
constexpr int32_t kPrescaledLeft = 1000, kPrescaledWidth = 522, kPrescaledHeight = 1302;
}  // namespace

ImgPoolDisplay& ImgPoolDisplaySettings() {
  static ImgPoolDisplay display;
  return display;
}

CImgPool* ImgPool() { return g_pool; }
void SetImgPool(CImgPool* pool) { g_pool = pool; }

CImgPool::~CImgPool() {
  PrepareDrawing(true);
  if (blitDC_ && blitOld_) ::SelectObject(blitDC_.get(), blitOld_);
  if (g_pool == this) g_pool = nullptr;
}

void CImgPool::AddGrid(const std::wstring& keys, int32_t x0, int32_t y0, int32_t cellWidth, int32_t cellHeight,
                       int32_t wrapWidth, int32_t source, bool hiRes, int32_t inset) {
  ItemArray parts;
  SplitToArray(keys, parts, L",");
  const int32_t columns = wrapWidth > 0 && cellWidth > 0 ? std::max(1, wrapWidth / cellWidth) : 1;
  entries_.reserve(entries_.size() + parts.size());
  for (size_t n = 0; n < parts.size(); ++n) {
    const auto i = static_cast<int32_t>(n);
    ImagePoolEntry e;
    e.X = x0 + (i % columns) * cellWidth + inset;
    e.Y = y0 + (i / columns) * cellHeight + inset;
    e.Width = cellWidth - 2 * inset;
    e.Height = cellHeight - 2 * inset;
    e.Source = source;
    e.HiRes = hiRes;
    const std::wstring& key = parts[n];
    if (key.find(L'|') != std::wstring::npos) {
      e.Key = GetTokenAt(key, 1, L"|");
      e.Alias = GetTokenAt(key, 2, L"|");
    } else {
      e.Key = key;
    }
    entries_.push_back(std::move(e));
  }
}

int32_t CImgPool::FindKey(const std::wstring& key) const {
  if (!key.empty() && key[0] == L'#') {
    const wchar_t* start = key.c_str() + 1;
    wchar_t* end = nullptr;
    const double v = std::wcstod(start, &end);
    const int32_t index = end == start ? 0 : Round(v);
    return index < 0 || index > Count() - 1 ? -1 : index;
  }
  for (int32_t i = 0; i < Count(); ++i)
    if (EqualsText(entries_[static_cast<size_t>(i)].Key, key)) return i;
  for (int32_t i = 0; i < Count(); ++i) {
    const auto& alias = entries_[static_cast<size_t>(i)].Alias;
    if (!alias.empty() && EqualsText(alias, key)) return i;
  }
  return -1;
}

int32_t CImgPool::WidthAt(int32_t index) const { return IsValidIndex(index) ? Entry(index).Width : 0; }
int32_t CImgPool::WidthByKey(const std::wstring& key) const { return WidthAt(FindKey(key)); }
std::wstring CImgPool::KeyAt(int32_t index) const { return IsValidIndex(index) ? Entry(index).Key : std::wstring(); }

bool CImgPool::LoadSheetBytes(const void* data, size_t size) {
  auto image = std::make_unique<GdipBitmap>();
  if (!CreateImageFromBytes(data, size, *image)) return false;
  UniqueBitmap bitmap(BitmapFromImage(image->get()));
  if (!bitmap) return false;
  if (ImgPoolDisplaySettings().greyIcons) GreyscaleBitmap(bitmap.get());
  ReleaseSheet();  // a second sheet replaces the first
  sheetImage_ = std::move(image);
  sheetBitmap_ = std::move(bitmap);
  return true;
}

void CImgPool::LoadSheetResource(int32_t id, const std::wstring& type) {
  if (id <= 0) return;
  HMODULE module = ::GetModuleHandleW(nullptr);
  HRSRC found = ::FindResourceW(module, MAKEINTRESOURCEW(id), type.c_str());
  HGLOBAL loaded = found ? ::LoadResource(module, found) : nullptr;
  const void* data = loaded ? ::LockResource(loaded) : nullptr;
  if (!data || !LoadSheetBytes(data, ::SizeofResource(module, found)))
    ReportError(L"LoadSheetResource@CImgPool", 2, L"id=" + std::to_wstring(id) + L" type=" + type);
}

void CImgPool::PrepareDrawing(bool release) {
  if (!release) {
    if (!sheetBitmap_ || sheetDC_) return;
    sheetDC_.reset(::CreateCompatibleDC(nullptr));
    if (sheetDC_) sheetOld_ = ::SelectObject(sheetDC_.get(), sheetBitmap_.get());
    return;
  }
  for (auto& e : entries_) {
    e.SmallImage.reset();  // a shared image goes with its last holder
    e.LargeImage.reset();
  }
  SetScale(0);
  ReleaseSheet();
}

void CImgPool::ReleaseSheet() {
  if (sheetDC_) {
    if (sheetOld_) ::SelectObject(sheetDC_.get(), sheetOld_);
    sheetOld_ = nullptr;
    sheetDC_.reset();
  }
  sheetBitmap_.reset();
  sheetImage_.reset();
}

void CImgPool::DropPrescaled() {
  prescaled_.Free();
  prescaledDC_ = nullptr;
  prescaledSize_ = {};
}

bool CImgPool::SetScale(double scale) {
  DropPrescaled();
  if (scale <= 1.0 || scale == 2.0) return false;
  prescaledFactor_ = scale / 2;
  const int32_t w = Round(kPrescaledWidth * prescaledFactor_), h = Round(kPrescaledHeight * prescaledFactor_);
  if (!sheetImage_ || !prescaled_.Create(w, h) ||
      !DrawImageToSurface(prescaled_, sheetImage_->get(), 0, 0, w, h, kPrescaledLeft, 0, kPrescaledWidth,
                          kPrescaledHeight)) {
    DropPrescaled();
    return false;
  }
  prescaledDC_ = prescaled_.dc();
  prescaledSize_ = {w, h};
  return true;
}

void CImgPool::AttachBlitPool(HBITMAP picture, int32_t x, int32_t y) {
  BITMAP bm{};
  if (!picture || !::GetObjectW(picture, sizeof bm, &bm)) return;
  const int32_t w = bm.bmWidth, h = std::abs(bm.bmHeight);
  // A plain 32-bit copy: colour matching must not see an alpha channel.
  DibSurface copy;
  {
    UniqueDC pictureDC(::CreateCompatibleDC(nullptr));
    if (!pictureDC || !copy.Create(w, h)) return;
    SelectGuard pictureSel(pictureDC.get(), picture);
    ::BitBlt(copy.dc(), 0, 0, w, h, pictureDC.get(), 0, 0, SRCCOPY);
  }
  ::GdiFlush();
  for (int32_t i = 0; i < w * h; ++i) copy.bits()[i] &= 0x00FFFFFFu;
  HDC source = copy.dc();
  const COLORREF transparent = ::GetPixel(source, x, y);

  // The doubled surface: picture on the left, mask at MaskOffset on the right.
  WindowDC screen(nullptr);
  UniqueBitmap doubled(::CreateCompatibleBitmap(screen, 2 * w, h));
  UniqueDC target(::CreateCompatibleDC(nullptr));
  if (!doubled || !target) return;
  HGDIOBJ old = ::SelectObject(target.get(), doubled.get());
  RECT all{0, 0, 2 * w, h};
  ::FillRect(target.get(), &all, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));

  // Mask: white exactly where the picture has the transparent colour.
  UniqueDC monoDC(::CreateCompatibleDC(nullptr));
  UniqueBitmap mono(::CreateBitmap(w, h, 1, 1, nullptr));
  if (monoDC && mono) {
    SelectGuard monoSel(monoDC.get(), mono.get());
    const COLORREF oldBack = ::SetBkColor(source, transparent);
    ::BitBlt(monoDC.get(), 0, 0, w, h, source, 0, 0, SRCCOPY);
    ::SetBkColor(source, oldBack);
    ::SetTextColor(target.get(), RGB(0, 0, 0));
    ::SetBkColor(target.get(), RGB(255, 255, 255));
    ::BitBlt(target.get(), w, 0, w, h, monoDC.get(), 0, 0, SRCCOPY);
    // Picture: every transparent pixel black (source AND NOT mask).
    UniqueDC colourDC(::CreateCompatibleDC(source));
    UniqueBitmap colour(::CreateCompatibleBitmap(screen, w, h));
    if (colourDC && colour) {
      SelectGuard colourSel(colourDC.get(), colour.get());
      ::SetTextColor(colourDC.get(), RGB(0, 0, 0));
      ::SetBkColor(colourDC.get(), RGB(255, 255, 255));
      ::BitBlt(colourDC.get(), 0, 0, w, h, monoDC.get(), 0, 0, SRCCOPY);
      ::BitBlt(colourDC.get(), 0, 0, w, h, source, 0, 0, SRCERASE);
      ::BitBlt(target.get(), 0, 0, w, h, colourDC.get(), 0, 0, SRCCOPY);
    }
  }
  if (blitDC_ && blitOld_) ::SelectObject(blitDC_.get(), blitOld_);
  blitDC_ = std::move(target);
  blitOld_ = old;
  blitBitmap_ = std::move(doubled);
  maskOffset_ = w;
}

bool LoadImageFile(const std::wstring& path, GdipBitmap& image, int32_t& width, int32_t& height) {
  if (!props::EnsureGdiplus() || path.empty()) return false;
  std::wstring full = path;
  AddLongPathPrefix(full, false);
  Gdiplus::GpBitmap* bitmap = nullptr;
  if (Gdiplus::DllExports::GdipCreateBitmapFromFile(full.c_str(), &bitmap) != Gdiplus::Ok || !bitmap) return false;
  *image.put() = bitmap;
  int32_t w = 0, h = 0;
  if (!GetImageSize(image.get(), w, h)) {
    image.reset();
    return false;
  }
  width = w;
  height = h;
  return true;
}

bool CImgPool::SetCustomImage(const std::wstring& key, const std::wstring& file, const std::wstring& sizes,
                              std::wstring& errorText) {
  const int32_t index = FindKey(key);
  if (!IsValidIndex(index)) {
    errorText = Translate(L"Invalid key: ") + key + L".";
    return false;
  }
  auto& e = entries_[static_cast<size_t>(index)];
  bool small = sizes.find(L's') != std::wstring::npos, large = sizes.find(L'l') != std::wstring::npos;
  if (!small && !large) small = large = true;
  const bool shared = e.SmallImage && e.SmallImage == e.LargeImage;
  // A shared image stays with the slot that is not chosen.
  if (!shared || (small && large)) {
    if (small) e.SmallImage.reset();
    if (large) e.LargeImage.reset();
  }
  std::shared_ptr<GdipBitmap> image;
  int32_t w = 0, h = 0;
  if (!file.empty()) {
    auto loaded = std::make_shared<GdipBitmap>();
    bool ok = false;
    if (EqualsText(file, L"<c>.png")) {
      ok = LoadClipboardImage(*loaded) && GetImageSize(loaded->get(), w, h);
    } else {
      ok = LoadImageFile(file, *loaded, w, h);
    }
    if (ok) image = std::move(loaded);
  }
  e.CustomKind = GetExtension(file, true) == L"ico" ? 1 : 2;
  if (image) {
    if (small) {
      e.SmallImage = image;
      e.SmallWidth = w;
      e.SmallHeight = h;
    }
    if (large) {
      e.LargeImage = image;
      e.LargeWidth = w;
      e.LargeHeight = h;
    }
  }
  return true;
}

}  // namespace nv
