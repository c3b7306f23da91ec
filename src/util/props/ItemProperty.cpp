#include "util/props/ItemProperty.h"

#include "app/ErrorReport.h"
#include "platform/Win.h"
#include "util/paths/FileQueries.h"
#include "util/paths/PathText.h"
#include "util/props/AspectRatio.h"
#include "util/props/FileHash.h"
#include "util/props/ImageInfo.h"
#include "util/props/ItemFacts.h"
#include "util/props/PhotoInfo.h"
#include "util/props/ShellProperty.h"
#include "util/props/ShellText.h"
#include "util/props/SystemText.h"
#include "util/shell/VersionInfo.h"
#include "util/text/ExtList.h"
#include "util/text/TextEnv.h"
#include "util/values/TextHex.h"

#include <cmath>
#include <cstdio>
#include <exception>

namespace nv {

using namespace props;
namespace {

constexpr wchar_t kVersionExtensions[] =
    L".8bf.acm.asr.ax.bpl.com.cpl.deu.dll.dpl.drv.exe.fon.ime.lx.ocx.olb.qts.qtx.scr.sys.tlb.tpl.tsp.vbx.vxd.";
constexpr wchar_t kPhotoExtensions[] =
    L".jfif.jpg.jpeg.jpe..arw.cpt.cr2.crw.dcr.dng.erf.fff.mrw.mef.nef.nrw.orf.pef.raf.raw.rw2.rwl.sr2.srf.srw.x3f."
    L"tif.tiff.thm..psb.psd.";
constexpr wchar_t kOwnAudioReaders[] = L".wav.aif.aiff.aifc.ogg.asf.wma.mp3.flac.";
constexpr wchar_t kTagExtensions[] = L".mp3.flac.ogg.";

// A cached record belongs to one version of one file: the path, its size
// and its last-write time, so a file changed on disk is read again.
struct FileStamp {
  std::wstring path;
  unsigned long long size = 0;
  unsigned long long writeTime = 0;
};

FileStamp StampOf(const std::wstring& path) {
  FileStamp s;
  s.path = path;
  WIN32_FILE_ATTRIBUTE_DATA d;
  if (::GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &d)) {
    s.size = (static_cast<unsigned long long>(d.nFileSizeHigh) << 32) | d.nFileSizeLow;
    s.writeTime = (static_cast<unsigned long long>(d.ftLastWriteTime.dwHighDateTime) << 32) |
                  d.ftLastWriteTime.dwLowDateTime;
  }
  return s;
}

bool SameStamp(const FileStamp& a, const FileStamp& b) {
  return SameText(a.path, b.path) && a.size == b.size && a.writeTime == b.writeTime;
}

struct Caches {
  bool haveAudio = false, havePhoto = false;
  FileStamp audioStamp, photoStamp;
  AudioInfo audio;
  PhotoInfo photo;
};

Caches& Cache() {
  static Caches c;
  return c;
}

const AudioInfo& CachedAudio(const std::wstring& folder, const std::wstring& name, bool useShell) {
  Caches& c = Cache();
  const FileStamp stamp = StampOf(folder + name);
  if (!c.haveAudio || !SameStamp(c.audioStamp, stamp)) {
    c.audio = ItemPropertyHooks().getAudioInfo(folder, name, useShell);
    c.audio.Path = stamp.path;
    c.audioStamp = stamp;
    c.haveAudio = true;
  }
  return c.audio;
}

const PhotoInfo& CachedPhoto(const std::wstring& path) {
  Caches& c = Cache();
  const FileStamp stamp = StampOf(path);
  if (!c.havePhoto || !SameStamp(c.photoStamp, stamp)) {
    c.photo = props::ReadPhotoInfo(path);
    c.photo.CacheKey = path;
    c.photoStamp = stamp;
    c.havePhoto = true;
  }
  return c.photo;
}

// "mm:ss.fff", with "hh:" in front from one hour on.
std::wstring DurationText(double ms) {
  const long long total = static_cast<long long>(std::floor(ms));
  const long long h = total / 3600000, m = total / 60000 % 60, s = total / 1000 % 60, f = total % 1000;
  wchar_t buf[48];
  if (h > 0) std::swprintf(buf, 48, L"%02lld:%02lld:%02lld.%03lld", h, m, s, f);
  else std::swprintf(buf, 48, L"%02lld:%02lld.%03lld", m, s, f);
  return buf;
}

// A shortcut item stands for its target's folder and name.
void UseLinkTarget(std::wstring& folder, std::wstring& name) {
  if (!props::IsLnkFile(name)) return;
  const std::wstring target = props::GetLinkTarget(folder + name);
  const size_t slash = target.find_last_of(L'\\');
  if (target.empty() || slash == std::wstring::npos) return;
  folder = target.substr(0, slash + 1);
  name = target.substr(slash + 1);
}

std::wstring Group(int group) { return ItemPropertyHooks().fileTypeGroup(group); }

std::wstring StatusCode(const std::wstring& prop, const std::wstring& path) {
  DWORD attrs = 0;
  std::wstring ignored;
  if (!props::CheckPathAccess(path, attrs, ignored)) return L"0";
  if (!(attrs & FILE_ATTRIBUTE_DIRECTORY)) return GetItemSize(path) > 0 ? L"5" : L"1";
  std::wstring folder = path;
  if (attrs & FILE_ATTRIBUTE_REPARSE_POINT) {
    const std::wstring target = props::GetJunctionTarget(path);
    if (!target.empty()) folder = target;
  }
  DWORD lastError = 0;
  const bool found = prop == L"nofiles" ? props::FolderHasFiles(folder, lastError)
                                        : props::HasChildItems(folder, false, prop == L"nosubs", L"*", lastError);
  if (found) return L"6";
  if (lastError == ERROR_ACCESS_DENIED) return L"X";
  // "Nothing matches" is an empty listing (a drive root has no "." entry).
  if (lastError != 0 && lastError != ERROR_FILE_NOT_FOUND && lastError != ERROR_NO_MORE_FILES) return L"E";
  return L"2";
}

std::wstring AspectRatioOf(const std::wstring& path, bool sortKey) {
  long long w = 0, h = 0;
  std::wstring ignored;
  if (!props::GetImageDimensions(path, w, h, ignored)) return {};
  const std::wstring text = AspectRatioText(AspectRatioValue(static_cast<double>(w), static_cast<double>(h)));
  return sortKey ? MakeSortKey(text, false, true) : text;
}

std::wstring AudioMember(const AudioInfo& a, const std::wstring& member, bool& known) {
  if (member == L"bitdepth") return a.BitDepth;
  if (member == L"bitrate") return a.BitRate;
  if (member == L"channels") return a.Channels;
  if (member == L"samplerate") return a.SampleRate;
  if (member == L"length") return a.Length > 0 ? DurationText(a.Length) : L"";
  known = false;
  return {};
}

bool TagMember(const AudioInfo& a, const std::wstring& member, std::wstring& value) {
  const std::pair<const wchar_t*, const std::wstring*> fields[] = {
      {L"album", &a.Album},     {L"artist", &a.Artist}, {L"comments", &a.Comments}, {L"composer", &a.Composer},
      {L"genre", &a.Genre},     {L"title", &a.Title},   {L"track", &a.Track},       {L"year", &a.Year},
  };
  for (const auto& [n, f] : fields) {
    if (member == n) { value = *f; return true; }
  }
  return false;
}

std::wstring PhotoMember(const PhotoInfo& p, const std::wstring& member, bool& known) {
  const std::pair<const wchar_t*, const std::wstring*> fields[] = {
      {L"datetaken", &p.DateTaken},          {L"cameramodel", &p.CameraModel},
      {L"focallength", &p.FocalLength},      {L"fstop", &p.FStop},
      {L"exposuretime", &p.ExposureTime},    {L"exposurebias", &p.ExposureBias},
      {L"exposureprog", &p.ExposureProgram}, {L"isospeed", &p.IsoSpeed},
      {L"fuji.filmmode", &p.FilmSimulation}, {L"fuji.whitebalance", &p.WhiteBalance},
      {L"fuji.highlighttone", &p.HighlightTone}, {L"fuji.shadowtone", &p.ShadowTone},
      {L"fuji.color", &p.Color},             {L"fuji.sharpness", &p.Sharpness},
  };
  for (const auto& [n, f] : fields)
    if (member == n) return *f;
  known = false;
  return {};
}

std::wstring ImageMember(std::wstring folder, std::wstring name, const std::wstring& member, bool sortKey,
                         std::wstring& sError, bool& known) {
  UseLinkTarget(folder, name);
  const std::wstring path = folder + name;
  const bool dims = member == L"dimensions" || member == L"width" || member == L"height";
  if (!ExtInList(Group(kGroupImage), name) && !(dims && ExtInList(Group(kGroupVideo), name))) return {};
  if (dims) {
    long long w = 0, h = 0;
    if (!props::GetImageDimensions(path, w, h, sError)) return {};
    std::wstring text = member == L"dimensions" ? std::to_wstring(w) + L" x " + std::to_wstring(h)
                        : member == L"width"    ? std::to_wstring(w)
                                                : std::to_wstring(h);
    return sortKey ? PixelCountKey(w, h) + text : text;
  }
  if (member == L"hash") return props::GetImageHash(path);
  if (!ExtInList(kPhotoExtensions, name)) return {};
  return PhotoMember(CachedPhoto(path), member, known);
}

int DateMember(const std::wstring& member) {
  if (member == L"created" || member == L"c") return 1;
  if (member == L"modified" || member == L"m") return 0;
  if (member == L"accessed" || member == L"a") return 2;
  return -1;
}

AudioInfo NoAudio(const std::wstring&, const std::wstring&, bool) { return {}; }

std::wstring DefaultGroup(int group) {
  const ShellPropertyOptions& o = ShellPropertySettings();
  switch (group) {
    case kGroupImage: return std::wstring(kImageExtensions) + o.imageCustomExtensions;
    case kGroupVideo: return std::wstring(kVideoExtensions) + o.videoCustomExtensions;
    case kGroupMedia:
      return std::wstring(kAudioExtensions) + o.audioCustomExtensions + kVideoExtensions + o.videoCustomExtensions;
    default: return {};
  }
}

}  // namespace

ItemPropertyServices& ItemPropertyHooks() {
  static ItemPropertyServices s{
      NoAudio,
      [](const std::wstring&, const std::wstring&, std::wstring&) { return false; },
      [](const std::wstring&, int) { return std::wstring(); },
      DefaultGroup,
  };
  return s;
}

std::wstring RPS(std::wstring sProp, std::wstring sFolder, std::wstring sName, std::wstring& sError,
                 bool& bNotApplicable, bool bSortKey) {
  std::wstring result;
  std::wstring family = sProp, member;
  bool knownName = true, knownMember = true;
  int statement = 0;
  const std::wstring path = sFolder + sName;
  try {
    if (sProp == L"empty" || sProp == L"nosubs" || sProp == L"nofiles") {
      statement = 1;
      result = StatusCode(sProp, path);
    } else if (sProp == L"aspectratio") {
      statement = 2;
      UseLinkTarget(sFolder, sName);
      if (ExtInList(Group(kGroupImage), sName) || ExtInList(Group(kGroupVideo), sName))
        result = AspectRatioOf(sFolder + sName, bSortKey);
    } else if (sProp == L"resolvejunctions" || sProp == L"resolvejunctionsall") {
      statement = 3;
      result = props::ResolveJunctions(MapSpecialRootPath(path), sProp == L"resolvejunctionsall");
    } else if (sProp == L"junctiontarget") {
      statement = 4;
      result = props::GetJunctionTarget(path);
    } else if (sProp == L"linktarget" || sProp == L"shortcuttarget") {
      statement = 5;
      if (props::IsLnkFile(sName)) result = props::GetLinkTarget(path);
    } else if (sProp == L"label" || sProp == L"tags" || sProp == L"comment") {
      statement = 6;
      result = ItemPropertyHooks().getItemTagField(path, sProp == L"label" ? 0 : sProp == L"tags" ? 1 : 2);
    } else if (sProp == L"attr" || sProp == L"attrdos" || sProp == L"attrdec" || sProp == L"attrhex") {
      statement = 7;
      const DWORD attrs = GetAttributesW(path);  // all bits set for a missing item
      if (sProp == L"attrdec") result = std::to_wstring(static_cast<int32_t>(attrs));
      else if (sProp == L"attrhex") result = L"0x" + DecToHex(8, static_cast<int32_t>(attrs));
      else result = props::GetAttrString(attrs, sProp == L"attrdos");
    } else if (sProp == L"hardlinks") {
      statement = 8;
      if (!IsInPortableDevice(path)) result = props::GetHardLinkCount(path);
    } else if (sProp == L"itemcount") {
      statement = 9;
      const long long n = props::CountFolderEntries(path);
      if (n < 0) bNotApplicable = true;
      else result = std::to_wstring(n);
    } else if (sProp == L"version") {
      statement = 10;
      if (ExtInList(kVersionExtensions, sName)) result = GetFileVersionText(path);
    } else {
      statement = 11;
      const size_t dot = sProp.find(L'.');
      if (dot == std::wstring::npos) {
        knownName = false;
      } else {
        family = sProp.substr(0, dot);
        member = sProp.substr(dot + 1);
        if (family == L"audio") {
          statement = 12;
          if (ExtInList(Group(kGroupMedia), sName))
            result = AudioMember(CachedAudio(sFolder, sName, !ExtInList(kOwnAudioReaders, sName)), member,
                                 knownMember);
        } else if (family == L"mp3" || family == L"tag") {
          statement = 13;
          if (ExtInList(kTagExtensions, sName) &&
              !TagMember(CachedAudio(sFolder, sName, false), member, result)) {
            std::wstring value;
            if (ItemPropertyHooks().getVorbisComment(path, member, value)) result = value;
          }
        } else if (family == L"image") {
          statement = 14;
          result = ImageMember(sFolder, sName, member, bSortKey, sError, knownMember);
        } else if (family == L"hash") {
          statement = 15;
          std::wstring lower = member;
          for (auto& c : lower) c = static_cast<wchar_t>(::towlower(c));
          const int algorithm = props::AlgorithmFromName(lower);
          if (algorithm == props::kHashNone) knownMember = false;
          else result = props::HashFileChunked(algorithm, path, sError);
        } else if (family == L"date") {
          statement = 16;
          const int which = DateMember(member);
          FILETIME time{};
          DWORD lastError = 0;
          if (which < 0) knownMember = false;
          else if (props::GetItemFileTime(path, which, time, lastError)) result = props::FileTimeText(time);
          else sError = SystemErrorText(lastError);
        } else if (family == L"contains") {
          statement = 17;
          result = L"2";
          DWORD attrs = 0;
          std::wstring ignored;
          if (props::CheckPathAccess(path, attrs, ignored) && (attrs & FILE_ATTRIBUTE_DIRECTORY)) {
            std::wstring folder = path;
            if (attrs & FILE_ATTRIBUTE_REPARSE_POINT) {
              const std::wstring target = props::GetJunctionTarget(path);
              if (!target.empty()) folder = target;
            }
            DWORD lastError = 0;
            if (props::HasChildItems(AddBackslash(folder), true, false, member, lastError)) result = L"1";
            else result = lastError == ERROR_ACCESS_DENIED ? L"X" : L"0";
          }
        } else {
          knownName = false;
        }
      }
    }
    if (!knownName || !knownMember)
      sError = Translate(L"Property does not exist: ") + family + L"." + member;
  } catch (const std::exception& e) {
    std::string what = e.what();
    SetError(5, std::wstring(what.begin(), what.end()));
    ReportError(L"RPS@", statement, L": " + family + L" - " + path, ReportStyle::InfoBox);
  }
  return result;
}

std::array<SpecialProperty, kSpecialPropertyCount>& SpecialPropertyTable() {
  static std::array<SpecialProperty, kSpecialPropertyCount> table{{
      {438, L"Bit Depth", L"audio.bitdepth"},       {439, L"Bit Rate", L"audio.bitrate"},
      {440, L"Channels", L"audio.channels"},        {441, L"Length", L"audio.length"},
      {442, L"Sample Rate", L"audio.samplerate"},   {443, L"Tag Album", L"mp3.album"},
      {444, L"Tag Artist", L"mp3.artist"},          {445, L"Tag Comments", L"mp3.comments"},
      {489, L"Tag Composer", L"mp3.composer"},      {446, L"Tag Genre", L"mp3.genre"},
      {447, L"Tag Title", L"mp3.title"},            {448, L"Tag Track", L"mp3.track"},
      {449, L"Tag Year", L"mp3.year"},              {450, L"Aspect Ratio", L"aspectratio"},
      {451, L"Dimensions", L"image.dimensions"},    {452, L"Date Taken", L"image.datetaken"},
      {464, L"Camera Model", L"image.cameramodel"}, {465, L"Focal Length", L"image.focallength"},
      {466, L"F-Stop", L"image.fstop"},             {467, L"Exposure Time", L"image.exposuretime"},
      {468, L"ISO Speed", L"image.isospeed"},       {478, L"Exposure Bias", L"image.exposurebias"},
      {479, L"Exposure Program", L"image.exposureprog"}, {493, L"Image Hash", L"image.hash"},
      {453, L"Hard Links", L"hardlinks"},           {454, L"Version", L"version"},
      {455, L"MD5", L"hash.md5"},                   {456, L"SHA1", L"hash.sha1"},
      {457, L"SHA256", L"hash.sha256"},             {458, L"SHA512", L"hash.sha512"},
      {459, L"CRC32", L"hash.crc32"},               {460, L"Junction Target", L"junctiontarget"},
      {461, L"Shortcut Target", L"shortcuttarget"},
  }};
  return table;
}

void FillSpecialPropertyTable() {
  static const std::array<SpecialProperty, kSpecialPropertyCount> english = SpecialPropertyTable();
  auto& table = SpecialPropertyTable();
  for (int i = 0; i < kSpecialPropertyCount; ++i) {
    const std::wstring text = InterfaceString(english[i].textNumber);
    table[i].caption = text.empty() ? Translate(english[i].caption) : text;
  }
}

int FindSpecialProperty(std::wstring& sText, std::wstring& sOther) {
  const auto& table = SpecialPropertyTable();
  for (int i = 0; i < kSpecialPropertyCount; ++i) {
    if (SameTextIgnoreCase(sText, table[i].name)) {
      sOther = table[i].caption;
      return i;
    }
    if (SameTextIgnoreCase(sText, table[i].caption)) {
      sOther = table[i].name;
      return i;
    }
  }
  return -1;
}

void ResetItemPropertyCaches() { Cache() = Caches{}; }

}  // namespace nv
