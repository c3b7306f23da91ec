#include "util/props/PhotoInfo.h"

#include "util/props/GdiplusSession.h"
#include "util/props/NumberText.h"
#include "util/props/SystemText.h"
#include "util/props/TiffReader.h"
#include "util/text/NumberFormat.h"

#include <cmath>
#include <cstdio>
#include <cstring>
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

constexpr uint16_t kMakerNote = 0x927C;

// The wanted tags that the image library gives for the file, and its maker
// note bytes.
std::map<uint16_t, std::wstring> GdiplusTags(const std::wstring& path, std::vector<uint8_t>& makerNote) {
  std::map<uint16_t, std::wstring> tags;
  if (!EnsureGdiplus()) return tags;
  GdipImage image;
  if (GdipLoadImageFromFile(path.c_str(), image.put()) != Gdiplus::Ok || !image.get()) return tags;
  UINT count = 0;
  if (GdipGetPropertyCount(image.get(), &count) != Gdiplus::Ok || count == 0) return tags;
  std::vector<PROPID> ids(count);
  if (GdipGetPropertyIdList(image.get(), count, ids.data()) != Gdiplus::Ok) return tags;
  for (PROPID id : ids) {
    bool wanted = id == kMakerNote;
    for (uint16_t t : kPhotoTags) wanted |= id == t;
    if (!wanted) continue;
    UINT size = 0;
    if (GdipGetPropertyItemSize(image.get(), id, &size) != Gdiplus::Ok || size < sizeof(Gdiplus::PropertyItem))
      continue;
    std::vector<uint64_t> buf((size + 7) / 8);  // aligned for the item header
    auto* item = reinterpret_cast<Gdiplus::PropertyItem*>(buf.data());
    if (GdipGetPropertyItem(image.get(), id, size, item) != Gdiplus::Ok) continue;
    if (id == kMakerNote) {
      if (item->type == 7 && item->length >= 1) {
        const auto* v = static_cast<const uint8_t*>(item->value);
        makerNote.assign(v, v + item->length);
      }
      continue;
    }
    tags[static_cast<uint16_t>(id)] = ItemText(*item);
  }
  return tags;
}

struct ValueName {
  int value;
  const wchar_t* name;
};
const ValueName kSharpness[] = {{1, L"-2"}, {2, L"-3"}, {3, L"0"}, {4, L"+2"}, {5, L"+3"}, {0x82, L"-1"},
                                {0x84, L"+1"}, {0x8000, L"Film Simulation"}, {0xFFFF, L"n/a"}};
const ValueName kWhiteBalance[] = {
    {0, L"Auto"},       {0x100, L"Fine"},     {0x200, L"Shade"},    {0x300, L"Fluor1"},  {0x301, L"Fluor2"},
    {0x302, L"Fluor3"}, {0x303, L"Fluor4"},   {0x304, L"Fluor5"},   {0x400, L"Bulb"},    {0x500, L"Flash"},
    {0x600, L"Water"},  {0xF00, L"Custom"},   {0xF01, L"Custom2"},  {0xF02, L"Custom3"}, {0xF03, L"Custom4"},
    {0xF04, L"Custom5"}, {0xFF00, L"Kelvin"}};
const ValueName kColor[] = {{0, L"0"}, {0x80, L"+1"}, {0x100, L"+2"}, {0x180, L"-1"}, {0x200, L"-2"}, {0x300, L"None"}};
const ValueName kFilmMode[] = {{0, L"Standard"},
                               {0x100, L"Studio Portrait"},
                               {0x110, L"Studio Portrait Enhanced Saturation"},
                               {0x120, L"Astia"},
                               {0x130, L"Studio Portrait Increased Sharpness"},
                               {0x200, L"Velvia"},
                               {0x300, L"Studio Portrait Ex"},
                               {0x400, L"Velvia"},
                               {0x500, L"Pro Neg. Std"},
                               {0x501, L"Pro Neg. Hi"},
                               {0x600, L"Classic Chrome"}};
const ValueName kTone[] = {{-0x20, L"+2"}, {-0x10, L"+1"}, {0, L"0"}, {0x10, L"-1"}, {0x20, L"-2"}};

template <size_t N>
std::wstring NameOf(const ValueName (&table)[N], int value) {
  for (const auto& v : table)
    if (v.value == value) return v.name;
  return {};
}

// Little-endian values of the maker note; 0 past its end.
uint32_t NoteWord(const std::vector<uint8_t>& b, uint64_t at) {
  return at + 2 <= b.size() ? (b[at] | (b[at + 1] << 8)) : 0;
}
uint32_t NoteLong(const std::vector<uint8_t>& b, uint64_t at) {
  return at + 4 <= b.size() ? (b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (uint32_t(b[at + 3]) << 24)) : 0;
}

// The Fujifilm fields of a maker note ("FUJIFILM", the offset of an entry
// directory, 12-byte entries). Nothing is read outside the note's bytes.
void ReadFujifilmMakerNote(PhotoInfo& info, const std::vector<uint8_t>& note) {
  if (note.size() < 32 || _strnicmp(reinterpret_cast<const char*>(note.data()), "FUJIFILM", 8) != 0) return;
  info.IsFujifilm = true;
  const uint64_t dir = NoteLong(note, 8);
  const int count = static_cast<int16_t>(NoteWord(note, dir));
  for (int i = 0; i < count; ++i) {
    const uint64_t e = dir + 2 + 12ull * i;
    if (e + 12 > note.size()) break;
    const uint32_t tag = NoteWord(note, e), type = NoteWord(note, e + 2), n = NoteLong(note, e + 4);
    if (type == 3 && n <= 2) {
      const int v = static_cast<int>(NoteWord(note, e + 8));
      if (tag == 0x1001) info.Sharpness = NameOf(kSharpness, v);
      else if (tag == 0x1002) info.WhiteBalance = NameOf(kWhiteBalance, v);
      else if (tag == 0x1003) info.Color = NameOf(kColor, v);
      else if (tag == 0x1401) info.FilmSimulation = NameOf(kFilmMode, v);
    } else if (type == 9 && n == 1) {
      const int v = static_cast<int32_t>(NoteLong(note, e + 8));
      if (tag == 0x1040) info.ShadowTone = NameOf(kTone, v);
      else if (tag == 0x1041) info.HighlightTone = NameOf(kTone, v);
    }
  }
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
  std::vector<uint8_t> makerNote;
  std::map<uint16_t, std::wstring> tags = GdiplusTags(path, makerNote);
  if (makerNote.empty()) ReadExifTagBytes(path, kMakerNote, makerNote);
  // Where the image library gave nothing, read the EXIF block ourselves.
  for (uint16_t tag : kPhotoTags) {
    if (tags.count(tag)) continue;
    std::wstring text;
    if (ReadExifTagText(path, tag, text)) tags[tag] = text;
  }
  PhotoInfo info;
  ReadFujifilmMakerNote(info, makerNote);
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
