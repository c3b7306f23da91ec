#pragma once
// Photo metadata as ready-made texts: EXIF through GDI+ property items, with
// our own TIFF/EXIF reader where GDI+ cannot open the file or gives no items.
#include <string>

namespace nv {

struct PhotoInfo {
  std::wstring CacheKey;
  std::wstring DateTaken;
  std::wstring CameraModel;
  std::wstring FocalLength;
  std::wstring FStop;
  std::wstring ExposureTime;
  std::wstring ExposureBias;
  std::wstring ExposureProgram;
  std::wstring IsoSpeed;
  bool IsFujifilm = false;
  std::wstring FilmSimulation;
  std::wstring WhiteBalance;
  std::wstring HighlightTone;
  std::wstring ShadowTone;
  std::wstring Color;
  std::wstring Sharpness;
};

namespace props {

// The photo fields of an image file; empty fields where nothing was found.
PhotoInfo ReadPhotoInfo(const std::wstring& path);

// The text conversions of raw EXIF values ("28/10" and so on).
std::wstring FocalLengthText(const std::wstring& raw);
std::wstring FStopText(const std::wstring& raw);
std::wstring ExposureTimeText(const std::wstring& raw);
std::wstring ExposureBiasText(const std::wstring& raw);
std::wstring ExposureProgramText(const std::wstring& raw);
// "2021:03:04 05:06:07" in the user's short date and time format.
std::wstring ExifDateText(const std::wstring& raw);

}  // namespace props
}  // namespace nv
