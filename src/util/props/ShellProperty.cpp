#include "util/props/ShellProperty.h"

#include "platform/Variant.h"
#include "util/paths/PathText.h"
#include "util/props/AspectRatio.h"
#include "util/props/ShellAutomation.h"
#include "util/props/ShellColumns.h"
#include "util/props/ShellDetails.h"
#include "util/props/ShellText.h"
#include "util/text/ExtList.h"
#include "util/values/TextHex.h"

#include <memory>

namespace nv {

using namespace props;

const wchar_t kAudioExtensions[] =
    L".wav.mp3.mid.cda.au.ogg.opus.ape.m4a.mpc.mp+.mpp.wma.asf.flac.aif.aiff.aifc.au.wv.wva.aac.ac3.mp2.dsd.dsf.";
const wchar_t kVideoExtensions[] =
    L".3gp.asf.asx.avi.blend.divx.flv.mov.qt.mkv.mpg.mpeg.mpa.mpe.m1v.m2ts.m2v.mp4.m4r.m4v.mpv.mpv2.mts.ogm.ogv.ra."
    L"ram.rm.rmvb.vob.ts.webm.wmv.";
const wchar_t kImageExtensions[] =
    L".gif.ico.cur.emf.wmf.png.bmp.dib.rle.tga.tpic.dds.hdr.pic.pict.clip.lip.exr.heic.heif.webp.avif.afphoto.c4d."
    L"kra.xcf.xpm.pjp.pjpg.pjpeg.jp2.pdn.xbm.apng.jxl.jfif.jpg.jpeg.jpe.psb.psd.arw.cpt.cr2.crw.dcr.dng.erf.fff.mrw."
    L"mef.nef.nrw.orf.pef.raf.raw.rw2.rwl.sr2.srf.srw.x3f.tif.tiff.thm.";

namespace {

bool DetectWindows10() {
  OSVERSIONINFOW v{};
  v.dwOSVersionInfoSize = sizeof v;
  using RtlGetVersionFn = LONG(WINAPI*)(OSVERSIONINFOW*);
  if (auto fn = reinterpret_cast<RtlGetVersionFn>(
          ::GetProcAddress(::GetModuleHandleW(L"ntdll.dll"), "RtlGetVersion")))
    return fn(&v) == 0 && v.dwMajorVersion >= 10;
  return false;
}

struct ShellCache {
  std::unique_ptr<ShellFolderObject> folder;
  std::unique_ptr<ShellItemObject> item;
  std::wstring lastFolder, lastName, lastProp;
  int lastIndex = -2;
  bool folderIsDrives = false;  // the folder object lists the drives
};

ShellCache& Cache() {
  static ShellCache c;
  return c;
}

// A 32-bit process on 64-bit Windows sees System32 through Sysnative.
void MapSystem32(std::wstring& path) {
  BOOL wow = FALSE;
  if (!::IsWow64Process(::GetCurrentProcess(), &wow) || !wow) return;
  wchar_t win[MAX_PATH];
  const UINT n = ::GetWindowsDirectoryW(win, MAX_PATH);
  const std::wstring sys = std::wstring(win, n) + L"\\System32";
  if (path.size() >= sys.size() && SameTextIgnoreCase(path.substr(0, sys.size()), sys) &&
      (path.size() == sys.size() || path[sys.size()] == L'\\'))
    path = std::wstring(win, n) + L"\\Sysnative" + path.substr(sys.size());
}

std::wstring VariantText(const VARIANT& v) {
  if (v.vt == VT_BOOL) return v.boolVal ? L"True" : L"False";
  if (v.vt == VT_BSTR) return v.bstrVal ? std::wstring(v.bstrVal, ::SysStringLen(v.bstrVal)) : std::wstring();
  Variant s;
  if (FAILED(::VariantChangeTypeEx(s.put(), const_cast<VARIANT*>(&v), LOCALE_USER_DEFAULT, 0, VT_BSTR)))
    return {};
  return s.text();
}

std::wstring TrimBlanks(std::wstring s) {
  const size_t b = s.find_first_not_of(L' ');
  if (b == std::wstring::npos) return {};
  return s.substr(b, s.find_last_not_of(L' ') - b + 1);
}

std::wstring ArrayText(const VARIANT& v) {
  SAFEARRAY* sa = (v.vt & VT_BYREF) ? *v.pparray : v.parray;
  if (!sa || ::SafeArrayGetDim(sa) != 1) return {};
  const VARTYPE et = v.vt & VT_TYPEMASK;
  LONG lo = 0, hi = -1;
  ::SafeArrayGetLBound(sa, 1, &lo);
  ::SafeArrayGetUBound(sa, 1, &hi);
  if (et == VT_UI1) {
    // One character per byte through the ANSI code page.
    void* data = nullptr;
    if (FAILED(::SafeArrayAccessData(sa, &data))) return {};
    const int n = hi - lo + 1;
    std::wstring out;
    if (n > 0) {
      std::vector<wchar_t> buf(static_cast<size_t>(n) * 2 + 1);
      const int m = ::MultiByteToWideChar(CP_ACP, 0, static_cast<const char*>(data), n, buf.data(),
                                          static_cast<int>(buf.size()));
      out.assign(buf.data(), m > 0 ? m : 0);
    }
    ::SafeArrayUnaccessData(sa);
    return out;
  }
  if (et == VT_UNKNOWN) return L"[DataObject Array]";
  if (et == VT_DISPATCH) return L"[Object Array]";
  if (et == VT_UI4) return {};
  std::wstring out;
  for (LONG i = lo; i <= hi; ++i) {
    Variant element;
    VARIANT* e = element.put();
    if (et == VT_VARIANT) {
      if (FAILED(::SafeArrayGetElement(sa, &i, e))) continue;
    } else {
      e->vt = et;
      if (FAILED(::SafeArrayGetElement(sa, &i, &e->lVal))) { e->vt = VT_EMPTY; continue; }
    }
    if (i > lo) out += L' ';
    out += VariantText(*e);
  }
  return et == VT_R8 ? TrimBlanks(out) : out;
}

std::wstring PropertyValueText(const Variant& value) {
  const VARIANT& v = *value.get();
  if (v.vt == VT_EMPTY || v.vt == VT_NULL) return {};
  if (v.vt & VT_ARRAY) return ArrayText(v);
  return VariantText(v);
}

std::wstring ByColumn(ShellCache& c, const std::wstring& folder, const std::wstring& name, int nIndex,
                      bool bWithLabel, const std::wstring& sLabel, bool driveRoot) {
  const ShellPropertyOptions& o = ShellPropertySettings();
  std::wstring caption = sLabel;
  if (bWithLabel && nIndex >= 0 && sLabel.empty()) {
    if (nIndex < kShellColumnSlots && !driveRoot) {
      if (IsInRecycleBin(folder)) {
        LoadFolderDetailNames(folder);
        caption = FolderDetailNames()[nIndex];
      } else {
        GCH(ProgramFolder());
        caption = ShellColumnNames()[nIndex];
      }
    } else {
      c.folder->ColumnTitle(nIndex, caption);
    }
    if (caption.empty()) caption = L"#" + std::to_wstring(nIndex);
    caption += L": ";
  }
  const bool media = (nIndex >= 13 && nIndex <= 17) || (nIndex >= 26 && nIndex <= 28);
  const bool image = nIndex == 12 || (nIndex >= 30 && nIndex <= 32);
  if (media && !ExtInList(std::wstring(kAudioExtensions) + o.audioCustomExtensions + kVideoExtensions +
                                    o.videoCustomExtensions, name))
    return {};
  if (image && !ExtInList(std::wstring(kImageExtensions) + o.imageCustomExtensions, name)) return {};
  std::wstring value;
  if (FAILED(c.folder->Details(*c.item, nIndex, value))) return {};
  if (o.windows10OrLater) {
    const size_t first = value.find(L"; ");
    if (first != std::wstring::npos) {
      const std::wstring a = value.substr(0, first);
      const std::wstring rest = value.substr(first + 2);
      if (a == rest.substr(0, rest.find(L"; "))) value = a;
    }
  }
  if (bWithLabel && !value.empty()) value = caption + value;
  return value;
}

std::wstring ByName(ShellCache& c, const std::wstring& propName, bool bWithLabel, const std::wstring& sLabel) {
  if (propName.empty()) {
    c.item->InvokeVerb(L"properties");
    return {};
  }
  std::wstring value = PropertyValueText(GetExtendedPropertyValue(*c.item, propName));
  if (bWithLabel && !value.empty()) {
    if (sLabel.empty()) value = propName + L": " + value;
    else if (sLabel.size() >= 2 && sLabel.compare(sLabel.size() - 2, 2, L": ") == 0) value = sLabel + value;
    else value = sLabel + L": " + value;
  }
  return value;
}

}  // namespace

ShellPropertyOptions& ShellPropertySettings() {
  static ShellPropertyOptions o{DetectWindows10(), {}, {}, {}};
  return o;
}

std::wstring GetShellProperty(std::wstring& folder, const std::wstring& name, int nIndex,
                              const std::wstring& propName, bool bWithLabel, const std::wstring& sLabel,
                              bool bSortKey) {
  ShellCache& c = Cache();
  if (folder.empty()) {
    c = ShellCache{};
    return {};
  }
  MapSystem32(folder);
  // A drive root with no name is the drive itself, found in the folder that
  // lists the drives; the same root with a name is an item of the root, so
  // the cached folder object serves only requests of its own kind.
  const bool driveRoot = name.empty() && IsDriveRoot(folder);
  if (!(c.folder && SameText(c.lastFolder, folder) && c.folderIsDrives == driveRoot)) {
    // Until this request finishes, the cache names no folder: a failure
    // below cannot leave an object paired with another folder's path.
    c.lastFolder.clear();
    c.item.reset();
    ShellNamespaceSource& shell = ShellNamespaceNow();
    c.folder = driveRoot ? shell.NameSpaceSpecial(kShellDrivesFolder) : shell.NameSpace(StripTrailing(folder, L'\\'));
    c.folderIsDrives = driveRoot;
  }
  if (!c.folder) return {};

  const bool fresh = c.lastFolder != folder || !c.item;
  if (driveRoot) {
    c.item = c.folder->ParseName(folder);
  } else if (fresh || c.lastName != name || (nIndex != kShellByName && nIndex == c.lastIndex) ||
             (!propName.empty() && propName == c.lastProp)) {
    c.item = c.folder->ParseName(name);
    c.lastName = name;
    c.lastProp = propName;
    c.lastIndex = nIndex;
  }
  if (!c.item) return {};
  c.lastFolder = folder;
  if (nIndex <= kShellLocateOnly) return {};

  std::wstring result = nIndex >= kShellInfoTip ? ByColumn(c, folder, name, nIndex, bWithLabel, sLabel, driveRoot)
                                                : ByName(c, propName, bWithLabel, sLabel);
  if (result.size() >= 2) {
    bool found = false;
    result = MarkBidiControls(result, L"", L"", found);
  }
  if (bSortKey && !result.empty() &&
      (nIndex == kShellDimensionsColumn ||
       (!propName.empty() && SameTextIgnoreCase(propName, ShellColumnNames()[kShellDimensionsColumn]))))
    result = MakeSortKey(result, true, false);
  return result;
}

}  // namespace nv
