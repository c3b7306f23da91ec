#include "settings/IniDriver.h"
#include "app/ErrorReport.h"
#include "settings/GeneralKeys.h"
#include "settings/FontKeys.h"
#include "settings/GeneralMoreVars.h"
#include "settings/GeneralVars.h"
#include "settings/LayoutKeys.h"
#include "settings/ListSections.h"
#include "settings/SectionKeys.h"
#include "settings/TemplateSections.h"
#include "settings/UndoViewReportKeys.h"
#include "app/startup/AppGlobals.h"
#include "util/paths/PathResolve.h"
#include "util/shell/ControlText.h"
#include "settings/IniText.h"
#include "settings/IniVersion.h"
#include "settings/StoreServices.h"
#include "settings/keys/SettingVars.h"
#include "settings/keys/SettingsKeys.h"
#include "platform/Unique.h"
#include <algorithm>
#include <exception>

namespace nv {
namespace {

// Keeps at least 256 pixels of the window's left and top edge on the
// virtual screen, and at most 10 pixels beyond its left and top.
void KeepWindowOnScreen() {
  const RECT s = Store().virtualScreen();
  auto fit = [](std::int32_t& pos, long start, long end) {
    long long p = pos;
    if (p + 256 > end) p = end - 256;
    else p = std::max<long long>(p, start - 10);
    pos = static_cast<std::int32_t>(p);
  };
  fit(general::WinX, s.left, s.right);
  fit(general::WinY, s.top, s.bottom);
}

// A custom help file, full or relative to the program folder, becomes the
// program's help file; none leaves the help file as it is.
void UseCustomHelpFile(const std::wstring& programFolder) {
  if (HelpFiles[1].empty()) return;
  HelpFiles[1] = ResolvePath(HelpFiles[1], programFolder);
  HelpFilePath() = HelpFiles[1];
}

}  // namespace

bool BeginsLikeConfigFile(const std::wstring& path) {
  UniqueFile file(::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return false;
  char head[4];
  DWORD read = 0;
  if (!::ReadFile(file.get(), head, sizeof head, &read, nullptr)) return false;
  return DecodeText(std::string_view(head, read), false) == L";";
}

bool IniWRFlesh(CProfile& profile, std::int16_t direction, bool& notConfigFile) {
  const bool loading = direction == kExchangeLoad;
  int statement = 0;
  try {
    StoreServices& store = Store();
    if (!loading) {
      statement = 2;
      general::DPI = store.screenDpi();
      general::Monitor = store.mainWindowMonitor();
      FillFontCopies();
    }
    statement = 3;
    const std::wstring catalogs = store.catalogsFolder;
    profile.SetReadMode(loading);
    profile.ClearLoadIssues();

    statement = 4;
    profile.SetSection(L"General");
    ExchangeSettingRows(profile, GeneralVersionRow());

    statement = 5;
    if (loading && general::LastVer.empty() && !BeginsLikeConfigFile(profile.FileName())) {
      notConfigFile = true;
    } else {
      statement = 6;
      IniFromOlderVersion = general::LastVer.empty() ||
                            CompareVersionTexts(general::LastVer, store.appVersion()) == -1;

      statement = 7;
      const std::wstring keptCatalog = general::CatalogPerm;
      const bool portable = !loading && !keptCatalog.empty();
      if (portable) general::CatalogPerm = store.makePortablePath(keptCatalog, catalogs, false);
      ExchangeSettingRows(profile, GeneralWindowRows());
      if (portable && !store.appExiting()) general::CatalogPerm = keptCatalog;

      ExchangeSettingRows(profile, GeneralMoreRows());

      statement = 8;
      ExchangeSettingRows(profile, LayoutRows());
      IniWRSettings(profile, loading);
      for (auto rows : {CustomCopyRows(), FileInfoTipsRows(), ThumbsRows(), UndoRows(), FileViewRows(), ReportRows()})
        ExchangeSettingRows(profile, rows);
      ExchangeSettingRows(profile, FontRows());
      ExchangeTemplateSections(profile, loading);
      ExchangeListSections(profile, loading, catalogs);
    }

    if (notConfigFile) return false;
    if (loading) {
      statement = 10;
      ApplyFontCopies();
      KeepWindowOnScreen();
      report::ClassicDumpTableWidth = std::clamp<std::int32_t>(report::ClassicDumpTableWidth, 64, 256);
      settings::LinenumDigits = std::clamp<std::int32_t>(settings::LinenumDigits, 2, 8);
      LayoutKeys.Pane = std::clamp<std::int32_t>(LayoutKeys.Pane, 0, 1);
      UseCustomHelpFile(store.programFolder);
      profile.LoadBuffer(false, true, false, true);
      return true;
    }
    statement = 11;
    return profile.Flush(true, L"", true);
  } catch (const std::exception& e) {
    std::string what = e.what();
    SetError(5, std::wstring(what.begin(), what.end()));
    ReportError(L"IniWRFlesh", statement, L", File=" + profile.FileName());
    return false;
  }
}

}  // namespace nv
