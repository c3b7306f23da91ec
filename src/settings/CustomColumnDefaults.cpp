#include "settings/CustomColumnDefaults.h"
#include "lang/Translate.h"
#include "settings/TemplateSections.h"

namespace nv {

namespace {
enum : std::int32_t { kSpecial = 1, kMixed = 4 };
enum : std::int32_t { kText = 0, kRight = 1, kDate = 3, kMixedFormat = 5 };
enum : std::int32_t { kBrowse = 0, kClick = 2 };

struct Factory {
  std::int32_t type;
  const wchar_t* definition;
  std::int32_t format;
  const wchar_t* filter;
  std::int32_t trigger = kBrowse;
};

constexpr const wchar_t* kImages = L"png;gif;bmp;webp;ico;cur;{:Photo};lnk";
constexpr Factory kFactory[] = {
    {kSpecial, L"image.dimensions", kRight, kImages},
    {kSpecial, L"aspectratio", kRight, kImages},
    {kSpecial, L"image.datetaken", kDate, L"{:Photo}"},
    {kSpecial, L"image.cameramodel", kText, L"{:Photo}"},
    {kSpecial, L"image.fstop", kText, L"{:Photo}"},
    {kSpecial, L"image.exposuretime", kRight, L"{:Photo}"},
    {kSpecial, L"audio.length", kRight, L"{:Media}"},
    {kSpecial, L"audio.samplerate", kRight, L"{:Media}"},
    {kSpecial, L"audio.bitdepth", kRight, L"{:Media}"},
    {kSpecial, L"audio.bitrate", kRight, L"{:Media}"},
    {kSpecial, L"audio.channels", kRight, L"{:Media}"},
    {kSpecial, L"image.focallength", kRight, L"{:Photo}"},
    {kSpecial, L"image.isospeed", kText, L"{:Photo}"},
    {kMixed, L"1,6,14", kMixedFormat, L""},
    {kSpecial, L"version", kText, L"exe;dll"},
    {kSpecial, L"hash.md5", kText, L"", kClick},
};
}  // namespace

void ResetCustomColumns() {
  for (CustomColumnDef& d : CustomColumnDefs) d = {};
  for (size_t i = 0; i < std::size(kFactory); ++i) {
    const Factory& f = kFactory[i];
    CustomColumnDef& d = CustomColumnDefs[i];
    d.Type = f.type;
    d.Format = f.format;
    d.Trigger = f.trigger;
    d.Definition = f.definition;
    d.ItemFilter = f.filter;
  }
  CustomColumnDefs[13].Caption = Translate(std::wstring_view(L"Mixed"));
  CustomColumnsWereReset = true;
}

}  // namespace nv
