#pragma once
// Values the text services read from the settings, the start-up globals and
// the interface language. They live in one place so that the settings code
// can fill them and tests can pin them; the defaults are the program's own.
#include <functional>
#include <string>
#include <string_view>

namespace nv {

struct TextEnv {
  // Settings.
  int maxBytesFileRead = 0;            // "MaxBytesFileRead": 0 default limit, <0 none
  int checkForBomlessUtf8 = 1;         // "CheckForBOMlessUTF8"
  int checkForBomlessUtf8SizeKB = 256; // "CheckForBOMlessUTF8SizeKB" (0 = whole buffer)
  std::wstring renameTitleCaseExceptions = L"a;an;and;at;by;for;from;in;of;on;or;out;the;to";
  std::wstring renameTitleCaseExceptionsKeep = L"ABBA;IBM;IMF;UN;WHO;WTO;Norvanta";
  unsigned logToFile = 0;              // "LogToFile" bit mask
  unsigned debugLogMask = 0;           // set by the script command "debuglogtofile"

  // Start-up and language globals.
  bool windowsVistaOrLater = true;
  unsigned fallbackCodePage = 0;       // 0 = none; single-byte text decodes in the ANSI code page
  int defaultPluralRule = 2;
  std::wstring bytesUnitWord = L"bytes";   // "UnitBytes" or interface string 64
  // Extension list of the text file-type group (dotted list).
  std::wstring textTypeExtensions =
      L".asc.asm.asp.aspx.au3.awk.bas.bat.c.cc.cfg.cls.cmd.conf.cpp.cs.css.csv.cxx.d.def.diff.dtd.frm."
      L"go.h.hpp.htm.html.hxx.inc.inf.ini.java.js.json.jsp.kt.less.log.lua.m.mak.md.nfo.patch.pas.php.pl."
      L"pm.properties.ps1.psm1.py.r.rb.rc.reg.rs.rst.sass.scss.sh.sql.srt.svg.swift.tcl.tex.toml.ts.tsv."
      L"txt.vb.vbs.xaml.xhtml.xml.xsd.xsl.xslt.yaml.yml.";

  // Interface-language hooks: translate an English text, and fetch an
  // interface string by index (English defaults until a language is loaded).
  std::function<std::wstring(std::wstring_view)> translate;
  std::function<std::wstring(int)> interfaceString;
  // Shows a warning box owned by the main window (tests replace it).
  std::function<void(std::wstring_view)> warn;
};

// The process-wide values; set them at start-up, when settings change, or in tests.
TextEnv& GetTextEnv();

// Helpers over the hooks, with the English fallbacks.
std::wstring Translate(std::wstring_view english);
std::wstring InterfaceString(int index);
void ShowWarning(std::wstring_view message);

}  // namespace nv
