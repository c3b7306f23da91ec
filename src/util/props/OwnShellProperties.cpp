#include "util/props/OwnShellProperties.h"

#include "util/paths/FileQueries.h"
#include "util/props/ImageInfo.h"
#include "util/props/ItemFacts.h"
#include "util/props/NumberText.h"
#include "util/props/TiffReader.h"
#include "util/shell/VersionInfo.h"

#include <cwctype>

namespace nv::props {
namespace {

enum class Kind {
  Size, DateModified, DateCreated, DateAccessed, Attributes, Dimensions, Width, Height, FileVersion, FileName,
  DateTaken, CameraModel, FNumber, ExposureTime, FocalLength, IsoSpeed,
};

struct Name {
  const wchar_t* name;  // lower case
  Kind kind;
};
const Name kNames[] = {
    {L"system.size", Kind::Size},
    {L"size", Kind::Size},
    {L"system.datemodified", Kind::DateModified},
    {L"system.datecreated", Kind::DateCreated},
    {L"system.dateaccessed", Kind::DateAccessed},
    {L"system.fileattributes", Kind::Attributes},
    {L"system.image.dimensions", Kind::Dimensions},
    {L"dimensions", Kind::Dimensions},
    {L"system.image.horizontalsize", Kind::Width},
    {L"system.image.verticalsize", Kind::Height},
    {L"system.fileversion", Kind::FileVersion},
    {L"fileversion", Kind::FileVersion},
    {L"system.filename", Kind::FileName},
    {L"system.itemnamedisplay", Kind::FileName},
    {L"system.photo.datetaken", Kind::DateTaken},
    {L"whentaken", Kind::DateTaken},
    {L"system.photo.cameramodel", Kind::CameraModel},
    {L"system.photo.fnumber", Kind::FNumber},
    {L"system.photo.exposuretime", Kind::ExposureTime},
    {L"system.photo.focallength", Kind::FocalLength},
    {L"system.photo.isospeed", Kind::IsoSpeed},
};

void SetText(Variant& v, const std::wstring& text) { v = Variant(text); }

void SetUInt(Variant& v, unsigned long long n) {
  VARIANT* p = v.put();
  p->vt = VT_UI8;
  p->ullVal = n;
}

void SetDouble(Variant& v, double d) {
  VARIANT* p = v.put();
  p->vt = VT_R8;
  p->dblVal = d;
}

bool SetDate(Variant& v, const SYSTEMTIME& utc) {
  DATE d = 0;
  if (!::SystemTimeToVariantTime(const_cast<SYSTEMTIME*>(&utc), &d)) return false;
  VARIANT* p = v.put();
  p->vt = VT_DATE;
  p->date = d;
  return true;
}

bool FileTimeValue(const std::wstring& path, int which, Variant& v) {
  FILETIME ft;
  DWORD err = 0;
  SYSTEMTIME st;
  return GetItemFileTime(path, which, ft, err) && ::FileTimeToSystemTime(&ft, &st) && SetDate(v, st);
}

// An EXIF rational "n/d" as a number.
bool RationalValue(const std::wstring& path, uint16_t tag, double& out) {
  std::wstring raw;
  if (!ReadExifTagText(path, tag, raw)) return false;
  const size_t slash = raw.find(L'/');
  if (slash == std::wstring::npos) return false;
  const double d = ValNumber(raw.substr(slash + 1));
  if (d == 0) return false;
  out = ValNumber(raw.substr(0, slash)) / d;
  return true;
}

}  // namespace

bool OwnExtendedProperty(const std::wstring& path, const std::wstring& name, Variant& value) {
  std::wstring lower = name;
  for (auto& c : lower) c = static_cast<wchar_t>(std::towlower(c));
  const Name* hit = nullptr;
  for (const auto& n : kNames)
    if (lower == n.name) hit = &n;
  if (!hit) return false;
  const DWORD attrs = ::GetFileAttributesW(path.c_str());
  if (attrs == INVALID_FILE_ATTRIBUTES) return false;

  long long w = 0, h = 0;
  std::wstring text, ignored;
  double number = 0;
  switch (hit->kind) {
    case Kind::Size:
      if (attrs & FILE_ATTRIBUTE_DIRECTORY) return false;
      SetUInt(value, static_cast<unsigned long long>(GetItemSize(path)));
      return true;
    case Kind::DateModified: return FileTimeValue(path, 0, value);
    case Kind::DateCreated: return FileTimeValue(path, 1, value);
    case Kind::DateAccessed: return FileTimeValue(path, 2, value);
    case Kind::Attributes:
      SetUInt(value, attrs);
      return true;
    case Kind::Dimensions:
    case Kind::Width:
    case Kind::Height:
      if ((attrs & FILE_ATTRIBUTE_DIRECTORY) || !GetImageDimensions(path, w, h, ignored)) return false;
      if (hit->kind == Kind::Dimensions) SetText(value, std::to_wstring(w) + L" x " + std::to_wstring(h));
      else SetUInt(value, static_cast<unsigned long long>(hit->kind == Kind::Width ? w : h));
      return true;
    case Kind::FileVersion:
      text = GetFileVersionText(path);
      if (text.empty()) return false;
      SetText(value, text);
      return true;
    case Kind::FileName:
      SetText(value, path.substr(path.find_last_of(L'\\') + 1));
      return true;
    case Kind::DateTaken: {
      if (!ReadExifTagText(path, 0x9003, text) || text.size() < 19) return false;
      SYSTEMTIME local{};
      local.wYear = static_cast<WORD>(ValNumber(text.substr(0, 4)));
      local.wMonth = static_cast<WORD>(ValNumber(text.substr(5, 2)));
      local.wDay = static_cast<WORD>(ValNumber(text.substr(8, 2)));
      local.wHour = static_cast<WORD>(ValNumber(text.substr(11, 2)));
      local.wMinute = static_cast<WORD>(ValNumber(text.substr(14, 2)));
      local.wSecond = static_cast<WORD>(ValNumber(text.substr(17, 2)));
      SYSTEMTIME utc;  // the shell gives dates in UTC
      return ::TzSpecificLocalTimeToSystemTime(nullptr, &local, &utc) && SetDate(value, utc);
    }
    case Kind::CameraModel:
      if (!ReadExifTagText(path, 0x0110, text) || text.empty()) return false;
      SetText(value, text);
      return true;
    case Kind::FNumber:
      if (!RationalValue(path, 0x829D, number)) return false;
      SetDouble(value, number);
      return true;
    case Kind::ExposureTime:
      if (!RationalValue(path, 0x829A, number)) return false;
      SetDouble(value, number);
      return true;
    case Kind::FocalLength:
      if (!RationalValue(path, 0x920A, number)) return false;
      SetDouble(value, number);
      return true;
    case Kind::IsoSpeed:
      if (!ReadExifTagText(path, 0x8827, text) || text.empty()) return false;
      SetUInt(value, static_cast<unsigned long long>(ValNumber(text)));
      return true;
  }
  return false;
}

}  // namespace nv::props
