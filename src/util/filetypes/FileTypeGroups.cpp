#include "util/filetypes/FileTypeGroups.h"

#include "settings/keys/SettingVars.h"
#include "util/filetypes/PatternLists.h"
#include "util/text/ExtList.h"
#include "util/text/Like.h"
#include "util/text/Split.h"
#include "util/text/TextCore.h"

namespace nv {
namespace {

constexpr const wchar_t* kGroupNames[13] = {L"all",   L"text",   L"image", L"photo",    L"audio",
                                            L"video", L"media",  L"font",  L"vector",   L"web",
                                            L"document", L"archive", L"executable"};

constexpr wchar_t kAudioDefault[] =
    L".wav.mp3.mid.cda.au.ogg.opus.ape.m4a.mpc.mp+.mpp.wma.asf.flac.aif.aiff.aifc.au.wv.wva.aac.ac3.mp2.dsd.dsf.";
constexpr wchar_t kVideoDefault[] =
    L".3gp.asf.asx.avi.blend.divx.flv.mov.qt.mkv.mpg.mpeg.mpa.mpe.m1v.m2ts.m2v.mp4.m4r.m4v.mpv.mpv2.mts.ogm.ogv.ra."
    L"ram.rm.rmvb.vob.ts.webm.wmv.";

struct GroupDefault {
  const wchar_t* builtIn;
  const std::wstring* setting;
  const std::wstring* secondSetting;
};

// The table of built-in lists and the settings appended to them.
std::array<GroupDefault, 14> Defaults() {
  using namespace settings;
  static const std::wstring media = std::wstring(kAudioDefault) + kVideoDefault;
  return {{
      {L"", nullptr, nullptr},
      {L".accurip.adml.admx.ahk.asc.asp.aspx.au3.b64.bas.bat.c.htaccess.cer.cfg.cmd.cls.conf.config.cnt.ctl.cpp.crt."
       L"cs.css.csv.cws.cue.dat.eml.filters.frm.h.hpp.htc.htm.html.ics.idl.inc.inf.ini.java.js.json.less.lng.log.lrc."
       L"lst.lua.m3u.m3u8.manifest.man.map.markdown.md.mht.mhtm.mhtml.mim.mk.msg.nfo.nsi.nws.odl.opml.php.pl.prj.py."
       L"pyw.rc.rdf.reg.resx.rst.scss.sh.sln.sql.srt.tbl.tpl.txt.uue.url.utf8.vb.vbp.vbs.vbw.vcf.website.wer.wpl.ws."
       L"xml.xsd.xsl.xslt.xxe.zqi.zqs.",
       &TextPreviewCustomExtensions, nullptr},
      {L".gif.ico.cur.emf.wmf.png.bmp.dib.rle.tga.tpic.dds.hdr.pic.pict.clip.lip.exr.heic.heif.webp.avif.afphoto.c4d."
       L"kra.xcf.xpm.pjp.pjpg.pjpeg.jp2.pdn.xbm.apng.jxl.jfif.jpg.jpeg.jpe.psb.psd.arw.cpt.cr2.crw.dcr.dng.erf.fff.mrw."
       L"mef.nef.nrw.orf.pef.raf.raw.rw2.rwl.sr2.srf.srw.x3f.tif.tiff.thm.",
       &ImagePreviewCustomExtensions, nullptr},
      {L".jfif.jpg.jpeg.jpe..arw.cpt.cr2.crw.dcr.dng.erf.fff.mrw.mef.nef.nrw.orf.pef.raf.raw.rw2.rwl.sr2.srf.srw.x3f."
       L"tif.tiff.thm..psb.psd.",
       &ImagePreviewCustomExtensions, nullptr},
      {kAudioDefault, &AudioPreviewCustomExtensions, nullptr},
      {kVideoDefault, &VideoPreviewCustomExtensions, nullptr},
      {media.c_str(), &AudioPreviewCustomExtensions, &VideoPreviewCustomExtensions},
      {L".fon.ttf.otf.pfb.pfm.", &FontPreviewCustomExtensions, nullptr},
      {L".ai.cdr.cgm.dwg.dwf.dwfx.dxf.emf.eps.epsf.pdf.ps.svf.svg.svgz.wmf.jtx.xps.oxps.",
       &VectorPreviewCustomExtensions, nullptr},
      {L".htm.html.shtml.mht.mhtm.mhtml.php.php3.php4.php5.htaccess.cfg.inc.asp.aspx.xml.swf.svg.svgz.url.zip.",
       &WebPreviewCustomExtensions, nullptr},
      {L".afdesign.afpub.ai.cdr.cgm.rtf.doc.dot.docm.docx.dotx.xls.xlt.xlsm.xlsx.xltx.ppt.pot.pps.pptx.potx.ppsx.wpd."
       L"wpf.odt.ods.odp.one.pdf.eps.ps.jtx.xps.oxps.dwg.dwf.dwfx.dxf.easmx.edrwx.eprtx.sldprt.sldasm.slddrw.step.stp."
       L"prt.asm.drw.eml.msg.nws.skp.layout.epub.mobi.3mf.fbx.fs.azw3.",
       &OfficePreviewCustomExtensions, nullptr},
      {L"001.7z.arj.bz.bz2.bzip2.cab.deb.dmg.gz.gzip.img.iso.jar.lha.lzh.ova.rar.rpm.tar.taz.tbz.tbz2.tgz.tz.vhd.wim."
       L"wmz.wsz.xz.yfs.z.zip.zipx.",
       &ArchivePreviewCustomExtensions, nullptr},
      {L".bat.cmd.com.exe.scf.scr.", &ExePreviewCustomExtensions, nullptr},
      {L".afdesign.afphoto.afpub.azw3.c4d.cb7.cbr.cbt.cbz.epub.layout.mobi.skp.sldasm.slddrw.sldprt.step.stp.xar.3mf."
       L"fbx.fs.prt.asm.drw.webp.pdn.",
       &PreviewAsThumbnailExtensions, nullptr},
  }};
}

// The setting's items, lower-cased, as ".a.b" (no closing dot).
std::wstring SettingItems(const std::wstring* setting) {
  if (!setting || setting->empty()) return {};
  ItemArray parts;
  SplitToArray(*setting, parts, L".");
  std::wstring out;
  for (const auto& p : parts)
    if (!p.empty()) out += L"." + LowerText(p);
  return out;
}

// The no-preview setting lists by group.
std::wstring NoPreviewList(int32_t group) {
  const auto& lists = settings::NoPrevLists;  // 0 text, 1 office, 2 web, 3 font, 4 images, 5 audio, 6 video
  switch (group) {
    case kGroupText: return lists[0];
    case kGroupImage: return lists[4];
    case kGroupAudio: return lists[5];
    case kGroupVideo: return lists[6];
    case kGroupMediaAll: return lists[5] + lists[6];
    case kGroupFont: return lists[3];
    case kGroupWeb: return lists[2];
    case kGroupDocument: return lists[1];
    default: return {};
  }
}

}  // namespace

std::array<std::wstring, 14>& FileTypeGroupExtensions() {
  static std::array<std::wstring, 14> table = [] {
    std::array<std::wstring, 14> t;
    const auto d = Defaults();
    for (size_t i = 1; i < t.size(); ++i) t[i] = d[i].builtIn;
    return t;
  }();
  return table;
}

void InstallFileTypeGroupExtensions() {
  auto& table = FileTypeGroupExtensions();
  const auto d = Defaults();
  for (size_t i = 1; i < table.size(); ++i) {
    std::wstring extra = SettingItems(d[i].setting) + SettingItems(d[i].secondSetting);
    table[i] = d[i].builtIn;
    if (!extra.empty()) table[i] += extra.substr(1) + L".";
  }
}

void FileTypeGroup(std::wstring& name, int32_t& number, bool toName) {
  if (toName) {
    if (number >= 0 && number <= 12) name = kGroupNames[number];
    return;
  }
  number = kGroupAll;
  if (EqualsText(name, L"office")) {
    number = kGroupDocument;
    return;
  }
  for (int32_t i = 1; i <= 12; ++i) {
    if (EqualsText(name, kGroupNames[i])) {
      number = i;
      return;
    }
  }
}

bool IsNoPreviewType(const std::wstring& fileName, int32_t group) {
  const std::wstring list = NoPreviewList(group);
  return !list.empty() && ExtInList(list, fileName, true, false, false);
}

int32_t ExpandFileTypeGroups(const std::wstring& patternList, const std::wstring& separator,
                             std::vector<std::wstring>& result, bool dropNoPreview, bool starDot) {
  SplitOptions opt;
  opt.trim = true;
  opt.skipEmpty = true;
  result.clear();
  const int n = SplitParse(patternList, separator, result, opt);
  if (patternList.find(L"{:") == std::wstring::npos) return n;

  std::vector<std::wstring> items(result.begin(), result.begin() + n);
  result.clear();
  for (const auto& item : items) {
    if (!StartsWith(item, L"{:")) {
      result.push_back(item);
      continue;
    }
    const size_t close = item.find(L'}', 2);
    std::wstring name = item.substr(2, close == std::wstring::npos ? std::wstring::npos : close - 2);
    int32_t group = 0;
    FileTypeGroup(name, group, false);
    if (group <= 0) continue;
    ItemArray exts;
    SplitToArray(FileTypeGroupExtensions()[group], exts, L".");
    RemoveEmptyItems(exts, 0);
    if (dropNoPreview) {
      for (auto& x : exts)
        if (IsNoPreviewType(L"*." + x, group)) x.clear();
      RemoveEmptyItems(exts, 0);
    }
    for (auto& x : exts) result.push_back(starDot && !HasWildcards(x) ? L"*." + x : x);
  }
  return static_cast<int32_t>(result.size());
}

}  // namespace nv
