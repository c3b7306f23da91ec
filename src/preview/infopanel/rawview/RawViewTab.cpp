#include "preview/infopanel/rawview/RawViewTab.h"
#include "app/ErrorReport.h"
#include "lang/Translate.h"
#include "settings/keys/SettingVars.h"
#include "util/locations/Shortcuts.h"
#include "util/paths/ExistTests.h"
#include "util/paths/PathText.h"
#include "util/text/ExtList.h"
#include "util/text/NumberFormat.h"
#include <stdexcept>

namespace nv {

namespace {
std::wstring Tr(const wchar_t* english) { return Translate(std::wstring_view(english)); }

FILETIME LastWriteOf(const std::wstring& path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!::GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) return {};
  return data.ftLastWriteTime;
}

double SizeOf(const std::wstring& path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!::GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) return 0;
  return static_cast<double>((static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow);
}

bool SameFileTime(const FILETIME& a, const FILETIME& b) {
  return a.dwLowDateTime == b.dwLowDateTime && a.dwHighDateTime == b.dwHighDateTime;
}

bool SamePath(const std::wstring& a, const std::wstring& b) {
  return ::CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE | NORM_IGNOREKANATYPE | NORM_IGNOREWIDTH, a.c_str(),
                          static_cast<int>(a.size()), b.c_str(), static_cast<int>(b.size())) == CSTR_EQUAL;
}

std::wstring LowerExtension(const std::wstring& path) {
  const size_t slash = path.find_last_of(L"\\/");
  const size_t dot = path.rfind(L'.');
  if (dot == std::wstring::npos || (slash != std::wstring::npos && dot < slash)) return {};
  std::wstring ext = path.substr(dot + 1);
  ::CharLowerBuffW(ext.data(), static_cast<DWORD>(ext.size()));
  return ext;
}
}  // namespace

void RawViewTab::ShowRawView(std::wstring path, bool force, bool onlyIfChanged, bool, bool& excluded) {
  if (busy_) return;
  busy_ = true;
  struct Clear {
    bool& b;
    ~Clear() { b = false; }
  } clear{busy_};
  auto label = [this](int i, const std::wstring& text) {
    if (host_.setLabel) host_.setLabel(i, text);
  };
  auto tip = [this](int i, const std::wstring& text) {
    if (host_.setLabelTip) host_.setLabelTip(i, text);
  };
  int statement = 1;
  try {
    if (settings::RawViewResolveLinks == 1 && !path.empty()) {
      statement = 2;
      bool wasShortcut = false, isFolder = false;
      std::wstring arguments, workingFolder;
      const std::wstring target = ResolveLinkPath(path, wasShortcut, isFolder, arguments, workingFolder);
      ItemIsLinkTarget = wasShortcut;
      path = target;
      if (!FileExists(path)) {
        label(0, Tr(ItemIsLinkTarget ? L"Target is not a file." : L"File not found."));
        if (host_.setLabelColour) host_.setLabelColour(0, true);
        if (ItemIsLinkTarget) tip(0, Tr(L"Previewed file is the LNK target: ") + path);
        engine_.ClearRawView(true);
        RawViewShown = false;
        RawLastPath.clear();
        return;
      }
    } else {
      ItemIsLinkTarget = false;
    }
    statement = 3;
    if (!path.empty() && !RawExclusionBypass && !settings::NoPrevRaw.empty() &&
        ExtInList(settings::NoPrevRaw, LowerExtension(path), false)) {
      excluded = true;
      path.clear();
    }
    statement = 4;
    if (!force) {
      if (onlyIfChanged) {
        if (!path.empty() && SamePath(path, RawLastPath) && RawLastIsLinkTarget == ItemIsLinkTarget &&
            SameFileTime(LastWriteOf(path), RawLastModified))
          return;
      } else if (SamePath(path, RawLastPath)) {
        return;
      }
    }
    statement = 5;
    bool hasPath = !path.empty();
    if (!SamePath(path, RawLastPath) && host_.infoPanelState && host_.infoPanelState() == 2) hasPath = false;
    statement = 6;
    if (excluded) label(0, Tr(L"Excluded from raw view."));
    else if (path.empty()) label(0, Tr(L"No file selected."));
    else if (IsInPortableDevice(path)) {
      label(0, Tr(L"Could not open file."));
      return;
    } else tip(0, L"");
    tip(0, L"");
    label(1, L"");
    label(4, L"");
    statement = 7;
    if (hasPath && host_.customCopyRunning && host_.customCopyRunning()) {
      if (host_.information)
        host_.information(Tr(L"Raw view is not allowed while a Custom Copy or Backup operation is in progress."));
      hasPath = false;
    }
    statement = 8;
    if (!hasPath) {
      engine_.ClearRawView(true);
      RawLastPath.clear();
      RawLastModified = {};
      RawViewShown = false;
      return;
    }
    statement = 9;
    if (host_.tabInView && host_.tabInView() && !(host_.infoPanelState && host_.infoPanelState() == 2)) {
      RawLastPath = path;
      RawLastIsLinkTarget = ItemIsLinkTarget;
      RawLastModified = LastWriteOf(path);
      RawViewState& st = engine_.State();
      if (host_.options) {
        const auto o = host_.options();
        st.ShowLineNumbers = o[0];
        st.WordWrap = o[1];
        st.ForceHex = o[2];
        st.BinaryAsText = o[3];
        st.ScanHighCharacters = o[4];
      }
      st.CodePage = 1252;
      if (host_.stopDelayTimer) host_.stopDelayTimer();
      engine_.ClearRawView(false);
      if (st.Busy) {
        if (host_.scheduleRetry) host_.scheduleRetry(25);
      } else {
        const double size = SizeOf(path);
        if (size > 1048576 && !st.ForceHex) label(0, Tr(L"Loading..."));
        ++Loads;
        engine_.ViewFirst(path, size, true);
      }
    }
    statement = 10;
    const RawViewState& st = engine_.State();
    if (host_.setLabelColour) host_.setLabelColour(0, false);
    tip(0, Tr(ItemIsLinkTarget ? L"Previewed file is the LNK target: " : L"Previewed file: ") + path + L"\r\n" +
               Tr(L"Decoded as: ") + L"Windows-" + std::to_wstring(st.CodePage) + L"\r\n" +
               Tr(L"Click for further options..."));
    std::wstring fileType = st.FileTypeText;
    if (st.EncodingKind == kEncBinary && SizeOf(path) > 1073741824) {
      const std::wstring from = Tr(L"Binary file"), to = Tr(L"Binary");
      for (size_t at = fileType.find(from); at != std::wstring::npos; at = fileType.find(from, at + to.size()))
        fileType.replace(at, from.size(), to);
    }
    label(0, fileType);
    label(1, st.ModeCaption);
    tip(1, st.Cropped ? FormatFileSize(settings::MaxBytesTextPreview) : std::wstring());
    label(4, st.LoadTimeText);
    RawViewShown = true;
  } catch (const std::exception& e) {
    SetErrorFrom(e);
    ReportError(L"ShowRawView@", statement, L", Path=" + path);
  }
}

}  // namespace nv
