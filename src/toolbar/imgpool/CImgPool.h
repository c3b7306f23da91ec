#pragma once
// The program's named image pool: every owner-drawn part takes its small
// pictures from it by a short text key ("chkboxon", "find", "quok"). A key
// names a picture on one of four sources: the classic blit pictures (plain
// or masked), the picture sheet (32-bit with alpha, also held at 1.5x and 3x
// for hi-res keys) or a picture drawn by code (the barber pole). Dark
// pictures are separate keys ("menu", "menudark"): callers choose the key.
#include "platform/Win.h"
#include "platform/Unique.h"
#include "toolbar/imgpool/ImgPoolGdip.h"

#include <memory>
#include <string>
#include <vector>

namespace nv {

// What the pool reads of the program's display set-up; the main window fills
// it at start-up (the defaults suit 96 DPI).
struct ImgPoolDisplay {
  double screenScale = 1.0;     // screen DPI / 96
  double smallIconScale = 1.0;  // scale of small icons drawn by key
  int largeIconSize = 32;       // the system's large icon size
  std::wstring pictureExtensions = L".bmp.gif.png.jfif.jpg.jpeg.jpe.";
  bool greyIcons = false;       // sheet pictures at scale 1 in grey tones
};
ImgPoolDisplay& ImgPoolDisplaySettings();

// Source codes of an entry.
enum ImgSource : int32_t { kSrcBlit = 0, kSrcBlitMasked = 1, kSrcSheet = 2, kSrcDrawn = 3 };

struct ImagePoolEntry {
  int32_t X = 0, Y = 0, Width = 0, Height = 0;
  int32_t Source = 0;
  bool HiRes = false;
  // Custom pictures; both slots may share one image (released once).
  std::shared_ptr<GdipBitmap> LargeImage, SmallImage;
  int32_t LargeWidth = 0, LargeHeight = 0, SmallWidth = 0, SmallHeight = 0;
  int32_t CustomKind = 0;  // 0 none, 1 from an ".ico" file, 2 anything else
  std::wstring Key, Alias;
};

class CImgPool {
public:
  CImgPool() = default;
  CImgPool(const CImgPool&) = delete;
  CImgPool& operator=(const CImgPool&) = delete;
  ~CImgPool();

  // false: selects the sheet into its memory DC; true: releases every
  // picture and drawing resource (the pool then draws no sheet pictures).
  void PrepareDrawing(bool release);
  // The picture sheet from the program's resources (a PNG).
  void LoadSheetResource(int32_t id, const std::wstring& type);
  // The same from bytes in memory; false when they are no image.
  bool LoadSheetBytes(const void* data, size_t size);
  // Prepares (or drops) the pre-scaled copy of the 3x art; true when ready.
  bool SetScale(double scale);
  // Takes a copy of `picture` as the blit pool: the pixel at (x, y) gives the
  // transparent colour; the pool builds the black-backed picture and its mask.
  void AttachBlitPool(HBITMAP picture, int32_t x, int32_t y);
  void AddGrid(const std::wstring& keys, int32_t x0, int32_t y0, int32_t cellWidth, int32_t cellHeight,
               int32_t wrapWidth, int32_t source, bool hiRes, int32_t inset);
  int32_t WidthByKey(const std::wstring& key) const;
  int32_t WidthAt(int32_t index) const;
  // Replaces the custom picture of a key: sizes "s" small slot, "l" large,
  // neither or both: one image in both. "<c>.png" takes the clipboard image.
  bool SetCustomImage(const std::wstring& key, const std::wstring& file, const std::wstring& sizes,
                      std::wstring& errorText);

  // Size modes: 0 normal, 1 large (1.5x art), 2 extra large (3x art).
  void DrawImage(std::wstring key, HDC dc, int32_t x, int32_t y, int32_t mode, double scale, int32_t size,
                 bool centre);
  void DrawEntry(int32_t index, HDC dc, int32_t x, int32_t y, double scale, int32_t size, bool centre);
  void DrawEntryLarge(int32_t index, HDC dc, int32_t x, int32_t y, double scale, int32_t size, bool centre,
                      bool usePrescaled);
  // A key, an icon file, a picture file or any location; size before the
  // small-icon scale.
  void DrawIconSpec(const std::wstring& spec, HDC dc, int32_t x, int32_t y, int32_t size);
  void DrawIconKey(const std::wstring& key, HDC dc, int32_t x, int32_t y, int32_t size);
  void DrawFrameRect(HDC dc, const RECT& rc);
  void DrawFrame(HDC dc, int32_t x, int32_t y, int32_t width, int32_t height);
  std::wstring KeyAt(int32_t index) const;
  // Index of a key (its alias second), "#n" the index n; -1 when none.
  int32_t FindKey(const std::wstring& key) const;
  int32_t DrawFromSheet(HDC dc, int32_t x, int32_t y, int32_t width, int32_t height, int32_t srcX, int32_t srcY,
                        double scale);

  int32_t Count() const { return static_cast<int32_t>(entries_.size()); }
  const ImagePoolEntry& Entry(int32_t index) const { return entries_[static_cast<size_t>(index)]; }
  bool HasSheet() const { return sheetImage_ != nullptr; }
  bool HasPrescaledCopy() const { return prescaledDC_ != nullptr; }
  SIZE PrescaledSize() const { return prescaledSize_; }
  HDC BlitDC() const { return blitDC_.get(); }
  int32_t MaskOffset() const { return maskOffset_; }

  // The key under which the frame picture is registered.
  static constexpr const wchar_t* kFrameKey = L"frame94";

private:
  bool IsValidIndex(int32_t index) const { return index >= 0 && index < Count(); }
  void DrawBarberPole(int32_t index, HDC dc, int32_t x, int32_t y, int32_t w, int32_t h);
  bool DrawBlit(const ImagePoolEntry& e, HDC dc, int32_t x, int32_t y);
  void DropPrescaled();
  void ReleaseSheet();

  std::unique_ptr<GdipBitmap> sheetImage_;
  UniqueBitmap sheetBitmap_;
  UniqueDC sheetDC_;
  HGDIOBJ sheetOld_ = nullptr;
  DibSurface prescaled_;
  HDC prescaledDC_ = nullptr;
  SIZE prescaledSize_{};
  double prescaledFactor_ = 0;
  UniqueBitmap blitBitmap_;
  UniqueDC blitDC_;
  HGDIOBJ blitOld_ = nullptr;
  int32_t maskOffset_ = 0;
  std::vector<ImagePoolEntry> entries_;
  int32_t framePictureIndex_ = 0;
};

// The one pool of the program (null until the main window made it).
CImgPool* ImgPool();
void SetImgPool(CImgPool* pool);

// Loads an image file as a GDI+ bitmap with its size; false when it cannot.
bool LoadImageFile(const std::wstring& path, GdipBitmap& image, int32_t& width, int32_t& height);

}  // namespace nv
