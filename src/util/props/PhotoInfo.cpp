#include "util/props/PhotoInfo.h"
#include "util/text/NumberFormat.h"

#include "util/props/GdiplusSession.h"
#include "util/props/NumberText.h"
#include "util/props/SystemText.h"
#include "util/props/TiffReader.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <vector>

namespace nv::props {
namespace {

using Gdiplus::DllExports::GdipGetPropertyCount;
using Gdiplus::DllExports::GdipGetPropertyIdList;
using Gdiplus::DllExports::GdipGetPropertyItem;
using Gdiplus::DllExports::GdipGetPropertyItemSize;
using Gdiplus::DllExports::GdipLoadImageFromFile;

enum : uint16_t {
  kModel = 0x0110, kExposureTime = 0x829A, kFNumber = 0x829D, kExposureProgram = 0x8822, kIsoSpeed = 0x8827,
  kDateTimeOriginal = 0x9003, kExposureBias = 0x9204, kFocalLength = 0x920A,
};
const uint16_t kPhotoTags[] = {kModel, kExposureTime, kFNumber, kExposureProgram,
                               kIsoSpeed, kDateTimeOriginal, kExposureBias, kFocalLength};

// A property item as text: the first value of integer types, rationals as
// n/d pairs, ASCII trimmed.
std::wstring ItemText(const Gdiplus::PropertyItem& item) {
  const auto* bytes = static_cast<const uint8_t*>(item.value);
  const ULONG len = item.length;
  switch (item.type) {
    case 1: return len >= 1 ? std::to_wstring(bytes[0]) : L"";
    case 2: {
      size_t n = 0;
      while (n + 1 < len && bytes[n]) ++n;
      if (n < len && bytes[n]) ++n;
      std::wstring t = AnsiToWide(reinterpret_cast<const char*>(bytes), n);
      t = t.substr(0, t.find(L'\0'));
      const size_t b = t.find_first_not_of(L' ');
      return b == std::wstring::npos ? L"" : t.substr(b, t.find_last_not_of(L' ') - b + 1);
    }
    case 3: return len >= 2 ? std::to_wstring(*reinterpret_cast<const uint16_t*>(bytes)) : L"";
    case 4: return len >= 4 ? std::to_wstring(*reinterpret_cast<const uint32_t*>(bytes)) : L"";
    case 9: return len >= 4 ? std::to_wstring(*reinterpret_cast<const int32_t*>(bytes)) : L"";
    case 5: case 10: {
      std::wstring out;
      for (ULONG i = 0; i + 8 <= len; i += 8) {
        const auto* p = reinterpret_cast<const uint32_t*>(bytes + i);
        if (i) out += L' ';
        out += item.type == 5 ? std::to_wstring(p[0]) + L"/" + std::to_wstring(p[1])
                              : std::to_wstring(static_cast<int32_t>(p[0])) + L"/" +
                                    std::to_wstring(static_cast<int32_t>(p[1]));
      }
      return out;
    }
    default: return {};
  }
}

// The wanted tags that the image library gives for the file.
std::map<uint16_t, std::wstring> GdiplusTags(const std::wstring& path) {
  std::map<uint16_t, std::wstring> tags;
  if (!EnsureGdiplus()) return tags;
  GdipImage image;
  if (GdipLoadImageFromFile(path.c_str(), image.put()) != Gdiplus::Ok || !image.get()) return tags;
  UINT count = 0;
  if (GdipGetPropertyCount(image.get(), &count) != Gdiplus::Ok || count == 0) return tags;
  std::vector<PROPID> ids(count);
  if (GdipGetPropertyIdList(image.get(), count, ids.data()) != Gdiplus::Ok) return tags;
  for (PROPID id : ids) {
    bool wanted = false;
    for (uint16_t t : kPhotoTags) wanted |= id == t;
    if (!wanted) continue;
    UINT size = 0;
    if (GdipGetPropertyItemSize(image.get(), id, &size) != Gdiplus::Ok || size < sizeof(Gdiplus::PropertyItem))
      continue;
    std::vector<uint64_t> buf((size + 7) / 8);  // aligned for the item header
    auto* item = reinterpret_cast<Gdiplus::PropertyItem*>(buf.data());
    if (GdipGetPropertyItem(image.get(), id, size, item) != Gdiplus::Ok) continue;
    tags[static_cast<uint16_t>(id)] = ItemText(*item);
  }
  return tags;
}

bool SplitRational(const std::wstring& raw, double& num, double& den) {
  const size_t slash = raw.find(L'/');
  if (slash == std::wstring::npos) return false;
  num = std::nearbyint(ValNumber(raw.substr(0, slash)));
  den = std::nearbyint(ValNumber(raw.substr(slash + 1)));
  return true;
}

std::wstring Fixed(double v, int decimals) {
  wchar_t buf[64];
  std::swprintf(buf, 64, L"%.*f", decimals, RoundNum(v, decimals));
  return buf;
}

}  // namespace

std::wstring FocalLengthText(const std::wstring& raw) {
  double n, d;
  std::wstring t = raw;
  if (SplitRational(raw, n, d) && d != 0) t = Fixed(n / d, 0);
  return t + L" mm";
}

std::wstring FStopText(const std::wstring& raw) {
  double n, d;
  std::wstring t = raw;
  if (SplitRational(raw, n, d) && d != 0) t = NumberToText(RoundNum(n / d, 1));
  return L"\u0192/" + t;
}

std::wstring ExposureTimeText(const std::wstring& raw) {
  double n, d;
  std::wstring t = raw;
  if (SplitRational(raw, n, d) && d != 0 && n != 0) {
    const double q = n / d;
    if (q < 1) t = L"1/" + NumberToText(std::nearbyint(1 / q));
    else if (q > 1) t = NumberToText(q);
  }
  return t + L" s";
}

std::wstring ExposureBiasText(const std::wstring& raw) {
  double n, d;
  std::wstring t = raw;
  if (SplitRational(raw, n, d) && d != 0) {
    t = Fixed(n / d, 2);
    if (t == L"-0.00") t = L"0.00";
    if (t.size() >= 3 && t.compare(t.size() - 3, 3, L".00") == 0) t.resize(t.size() - 3);
  }
  return t + L" EV";
}

std::wstring ExposureProgramText(const std::wstring& raw) {
  static const wchar_t* const kNames[] = {L"", L"Manual", L"Normal", L"Aperture", L"Shutter",
                                          L"Creative", L"Action", L"Portrait", L"Landscape"};
  const long long v = std::llround(ValNumber(raw));
  if (v >= 0 && v <= 8) return kNames[v];
  return L"Exposure" + std::to_wstring(v);
}

std::wstring ExifDateText(const std::wstring& raw) {
  auto piece = [&](size_t pos, size_t len) {
    return pos < raw.size() ? static_cast<int>(std::llround(ValNumber(raw.substr(pos, len)))) : 0;
  };
  SYSTEMTIME st{};
  st.wYear = static_cast<WORD>(piece(0, 4));
  st.wMonth = static_cast<WORD>(piece(5, 2));
  st.wDay = static_cast<WORD>(piece(8, 2));
  st.wHour = static_cast<WORD>(piece(11, 2) % 24);
  st.wMinute = static_cast<WORD>(piece(14, 2));
  st.wSecond = static_cast<WORD>(piece(17, 2));
  wchar_t date[128] = {}, time[128] = {};
  if (!::GetDateFormatW(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &st, nullptr, date, 128)) return raw;
  ::GetTimeFormatW(LOCALE_USER_DEFAULT, 0, &st, nullptr, time, 128);
  return std::wstring(date) + L" " + time;
}

PhotoInfo ReadPhotoInfo(const std::wstring& path) {
  std::map<uint16_t, std::wstring> tags = GdiplusTags(path);
  // Where the image library gave nothing, read the EXIF block ourselves.
  for (uint16_t tag : kPhotoTags) {
    if (tags.count(tag)) continue;
    std::wstring text;
    if (ReadExifTagText(path, tag, text)) tags[tag] = text;
  }
  PhotoInfo info;
  for (const auto& [tag, text] : tags) {
    switch (tag) {
      case kDateTimeOriginal: if (!text.empty()) info.DateTaken = ExifDateText(text); break;
      case kModel: info.CameraModel = text; break;
      case kFocalLength: info.FocalLength = FocalLengthText(text); break;
      case kFNumber: info.FStop = FStopText(text); break;
      case kExposureTime: info.ExposureTime = ExposureTimeText(text); break;
      case kExposureBias: info.ExposureBias = ExposureBiasText(text); break;
      case kExposureProgram: info.ExposureProgram = ExposureProgramText(text); break;
      case kIsoSpeed: info.IsoSpeed = L"ISO " + text; break;
      default: break;
    }
  }
  return info;
}

}  // namespace nv::props
