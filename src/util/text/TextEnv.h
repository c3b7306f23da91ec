#pragma once
// Values the text services read that have no setting variable of their own
// yet (the rest come from settings/keys/SettingVars.h), and the hooks to the
// interface strings. Tests pin them.
#include "lang/Translate.h"  // Translate: texts in the interface language
#include <functional>
#include <string>
#include <string_view>

namespace nv {

struct TextEnv {
  // Settings.
  std::wstring renameTitleCaseExceptions = L"a;an;and;at;by;for;from;in;of;on;or;out;the;to";
  std::wstring renameTitleCaseExceptionsKeep = L"ABBA;IBM;IMF;UN;WHO;WTO;Norvanta";

  // Start-up and language globals.
  unsigned fallbackCodePage = 0;       // 0 = none; single-byte text decodes in the ANSI code page
  int defaultPluralRule = 2;
  std::wstring bytesUnitWord = L"bytes";   // "UnitBytes" or interface string 64
  std::wstring listSeparator = L";";       // splits list-valued interface strings
  // Extension list of the text file-type group (dotted list).
  std::wstring textTypeExtensions =
      L".asc.asm.asp.aspx.au3.awk.bas.bat.c.cc.cfg.cls.cmd.conf.cpp.cs.css.csv.cxx.d.def.diff.dtd.frm."
      L"go.h.hpp.htm.html.hxx.inc.inf.ini.java.js.json.jsp.kt.less.log.lua.m.mak.md.nfo.patch.pas.php.pl."
      L"pm.properties.ps1.psm1.py.r.rb.rc.reg.rs.rst.sass.scss.sh.sql.srt.svg.swift.tcl.tex.toml.ts.tsv."
      L"txt.vb.vbs.xaml.xhtml.xml.xsd.xsl.xslt.yaml.yml.";

  // Fetches an interface string by index (English defaults until a
  // language is loaded).
  std::function<std::wstring(int)> interfaceString;
};

// The process-wide values; set them at start-up, when settings change, or in tests.
TextEnv& GetTextEnv();

std::wstring InterfaceString(int index);

}  // namespace nv
