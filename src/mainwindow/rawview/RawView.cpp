#include "mainwindow/rawview/RawView.h"
#include "util/shell/MessagePump.h"
#include "app/ErrorReport.h"
#include "app/util/MsgBox.h"
#include "controls/dialogs/DialogHelpers.h"
#include "platform/Scoped.h"
#include "settings/keys/SettingVars.h"
#include "settings/FontKeys.h"
#include "settings/UndoViewReportKeys.h"
#include "app/access/AccessChecks.h"
#include "util/paths/ExistTests.h"
#include "util/paths/PathText.h"
#include "util/shell/ControlText.h"
#include <algorithm>
#include <cmath>

namespace nv {

namespace {

struct FontChoice {
  const wchar_t* face;
  float size;
};
constexpr FontChoice kFonts[] = {{L"Courier New", 9.0f}, {L"Courier New", 9.75f}, {L"FixedSys", 9.0f}};

bool WriteAll(HANDLE file, const std::string& bytes) {
  DWORD written = 0;
  return bytes.empty() ||
         (::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) && written == bytes.size());
}

std::string ToUtf8(const std::wstring& text) {
  if (text.empty()) return {};
  const int n = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<size_t>(n), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), n, nullptr, nullptr);
  return out;
}

std::wstring FromUtf8(const std::string& bytes) {
  if (bytes.empty()) return {};
  const int n = ::MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
  std::wstring out(static_cast<size_t>(n), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(bytes.size()), out.data(), n);
  return out;
}

std::string ReadAt(HANDLE file, std::int64_t offset, int length) {
  if (file == INVALID_HANDLE_VALUE || length <= 0) return {};
  LARGE_INTEGER at;
  at.QuadPart = offset;
  if (!::SetFilePointerEx(file, at, nullptr, FILE_BEGIN)) return {};
  std::string bytes(static_cast<size_t>(length), '\0');
  DWORD read = 0;
  if (!::ReadFile(file, bytes.data(), static_cast<DWORD>(length), &read, nullptr)) return {};
  bytes.resize(read);
  return bytes;
}

std::wstring LastPart(const std::wstring& path) {
  std::wstring p = path;
  while (p.size() > 1 && (p.back() == L'\\' || p.back() == L'/')) p.pop_back();
  const size_t slash = p.find_last_of(L"\\/");
  return slash == std::wstring::npos ? p : p.substr(slash + 1);
}

std::wstring ParentOf(const std::wstring& path) {
  const size_t slash = path.find_last_of(L"\\/");
  return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash + 1);
}

std::wstring TempTextFile() {
  wchar_t dir[MAX_PATH + 1]{}, name[MAX_PATH + 1]{};
  ::GetTempPathW(MAX_PATH, dir);
  if (!::GetTempFileNameW(dir, L"nvr", 0, name)) return {};
  return name;
}
}  // namespace


RawViewPagePlacement PlaceRawViewPage(int pageWidth, int pageHeight, bool showInfos, int tabStripState) {
  RawViewPagePlacement p;
  const int width = std::max(32, pageWidth - (showInfos ? 228 : 30));
  const int height = std::max(32, pageHeight - 9);
  p.canvas = {0, 5, width, height};
  p.showInfoBox = showInfos;
  if (showInfos)
    p.infoBox = {p.canvas.left + width + 4, 25, 220, (tabStripState == 2 || tabStripState == 3) ? 143 : 147};
  return p;
}

void RawViewPage::LayoutRawViewPage(HWND page, HWND canvas, HWND infoBox, double scale, int tabStripState,
                                    bool relayout) {
  RECT rc{};
  if (page) ::GetClientRect(page, &rc);
  const auto unscale = [scale](LONG v) { return static_cast<int>(std::lround(v / (scale > 0 ? scale : 1.0))); };
  const auto toPx = [scale](LONG v) { return static_cast<int>(std::lround(v * (scale > 0 ? scale : 1.0))); };
  const RawViewPagePlacement p =
      PlaceRawViewPage(unscale(rc.right), unscale(rc.bottom), settings::ShowRawViewInfos == 1, tabStripState);
  if (canvas)
    ::MoveWindow(canvas, toPx(p.canvas.left), toPx(p.canvas.top), toPx(p.canvas.right), toPx(p.canvas.bottom), TRUE);
  if (infoBox) {
    if (p.showInfoBox)
      ::MoveWindow(infoBox, toPx(p.infoBox.left), toPx(p.infoBox.top), toPx(p.infoBox.right), toPx(p.infoBox.bottom),
                   TRUE);
    ::ShowWindow(infoBox, p.showInfoBox ? SW_SHOWNA : SW_HIDE);
  }
  HWND hbar = canvas == engine_.Canvas() ? engine_.HBar() : nullptr;
  HWND vbar = canvas == engine_.Canvas() ? engine_.VBar() : nullptr;
  AttachRawView(canvas, hbar, vbar, false);
  RawViewCommand(20 + fileview::Font);
  if (relayout) {
    if (host_.layoutRawView) host_.layoutRawView();
    else engine_.LayoutRawView(true, false, true);
  }
}

void RawViewPage::AttachRawView(HWND canvas, HWND hbar, HWND vbar, bool reset) {
  if (reset) engine_.ClearRawView(false);
  engine_.Attach(canvas, hbar, vbar);
  if (!canvas) return;
  const bool themed = host_.themed ? host_.themed() : ::IsAppThemed() != FALSE;
  if (themed) {
    engine_.SetThemedFrame(true, Darkmode == 1);
    const LONG_PTR ex = ::GetWindowLongPtrW(canvas, GWL_EXSTYLE);
    ::SetWindowLongPtrW(canvas, GWL_EXSTYLE, ex & ~static_cast<LONG_PTR>(WS_EX_CLIENTEDGE));
    ::SetWindowLongPtrW(canvas, GWL_STYLE, ::GetWindowLongPtrW(canvas, GWL_STYLE) & ~static_cast<LONG_PTR>(WS_BORDER));
  } else {
    engine_.SetThemedFrame(false, false);
  }
  // An empty view shows nothing; the canvas appears with the first file.
  ::ShowWindow(canvas, engine_.State().Mode == RawViewMode::None ? SW_HIDE : SW_SHOWNA);
}

void RawViewPage::RawViewCommand(int n) {
  if (n <= 0 || n > 50) return;
  if (n < 10) {
    const int s = n - 1;
    if (!RawViewSelect(2)) {
      MsgBoxApp(L"Nothing to do (no selections).", MB_ICONINFORMATION);
      return;
    }
    std::wstring path;
    bool isNew = false;
    std::wstring folder;
    if (s == 1) {
      const std::wstring item = host_.currentItemPath ? host_.currentItemPath() : std::wstring();
      const std::wstring name = LastPart(item) + L"_" + engine_.State().SavedModeCaption + L".txt";
      const auto chosen = host_.saveDialog ? host_.saveDialog(name) : std::nullopt;
      if (!chosen || chosen->empty()) return;
      path = *chosen;
      folder = ParentOf(path);
      const std::wstring listLocation = host_.activeListLocation ? host_.activeListLocation() : std::wstring();
      const bool plainFolder = !host_.activeListType || host_.activeListType() == 0;
      if (!listLocation.empty() && plainFolder && IsSamePath(folder, listLocation)) isNew = !FileExists(path);
    }
    SaveRawViewLines(s, path);
    if (isNew && host_.addNewItemToList) host_.addNewItemToList(folder, LastPart(path), 9);
  } else if (n < 20) {
    RawViewSelect(n - 10);
  } else if (n < 30) {
    fileview::Font = static_cast<std::int16_t>(std::clamp(n - 20, 0, 3));
    if (fileview::Font == 3)  // the editor font, or the first font while none is set
      SetRawViewFont(EditorFontName.empty() ? kFonts[0].face : EditorFontName,
                     EditorFontSize > 0 ? EditorFontSize : kFonts[0].size);
    else
      SetRawViewFont(kFonts[fileview::Font].face, kFonts[fileview::Font].size);
    if (host_.layoutRawView) host_.layoutRawView();
    else engine_.LayoutRawView(true, false, true);
  } else if (n == 30) {
    ToggleSetting(settings::RawViewResolveLinks);
    if (host_.refreshActivePane) host_.refreshActivePane();
  } else if (n == 31) {
    ToggleSetting(settings::RawViewTail);
    if (host_.refreshActivePane) host_.refreshActivePane();
    if (settings::RawViewTail == 1 && host_.startTail) host_.startTail();
  } else if (n >= 40 && n < 50) {
    ToggleSetting(settings::ShowRawViewInfos);
    if (host_.showInfoPanelAgain) host_.showInfoPanelAgain();
  } else if (n == 50) {
    HtmlHelpShow(1103);
  }
}

bool RawViewPage::RawViewSelect(int mode) {
  RawViewState& st = engine_.State();
  // Files up to 2 GB mark any lines; larger ones one line.
  if (mode == 2) {
    if (st.SmallFile) return std::any_of(st.Marks.begin(), st.Marks.end(), [](bool b) { return b; });
    return st.SingleMark != -1;
  }
  if (st.SmallFile) st.Marks.assign(static_cast<size_t>(st.LineCount), mode == 0);
  else st.SingleMark = mode == 0 ? 0 : -1;
  if (host_.layoutRawView) host_.layoutRawView();
  else engine_.LayoutRawView(false, false, false);
  return false;
}

void RawViewPage::SetRawViewFont(const std::wstring& face, float size) {
  HWND canvas = engine_.Canvas();
  WindowDC dc(canvas);
  if (savedCharset_ == 0) {
    LOGFONTW lf{};
    HFONT current = canvas ? reinterpret_cast<HFONT>(::SendMessageW(canvas, WM_GETFONT, 0, 0)) : nullptr;
    if (!current) current = static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
    if (::GetObjectW(current, sizeof lf, &lf)) savedCharset_ = lf.lfCharSet;
  }
  const int dpi = ::GetDeviceCaps(dc.get(), LOGPIXELSY);
  UniqueFont font(::CreateFontW(-static_cast<int>(std::lround(size * dpi / 72.0)), 0, 0, 0, FW_NORMAL, FALSE, FALSE,
                                FALSE, savedCharset_, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                FIXED_PITCH | FF_MODERN, face.c_str()));
  if (!font) return;
  {
    SelectGuard select(dc.get(), font.get());
    SIZE zero{};
    ::GetTextExtentPoint32W(dc.get(), L"0", 1, &zero);
    TEXTMETRICW tm{};
    ::GetTextMetricsW(dc.get(), &tm);
    engine_.State().CharWidth = zero.cx;
    engine_.State().LineHeight = tm.tmHeight;
    offsetWidth_ = 10 * zero.cx;
  }
  if (canvas) {
    ::SendMessageW(canvas, WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), TRUE);
    engine_.SurfaceDC();  // the drawing surface takes the new font, so the old one is free to go
  }
  font_ = std::move(font);
}

std::wstring RawViewPage::LineText(int line) {
  RawViewState& st = engine_.State();
  switch (st.Mode) {
    case RawViewMode::Text: return st.Lines[static_cast<size_t>(line)];
    case RawViewMode::Hex: return engine_.FormatHexLine(line + 1, false);
    case RawViewMode::BinaryText: return engine_.RunText(st.Runs[static_cast<size_t>(line)]);
    default: return {};
  }
}

void RawViewPage::SaveRawViewLines(int target, const std::wstring& path) {
  RawViewState& st = engine_.State();
  const int count = st.LineCount;
  if (count == 0) return;
  BusyCursor busy;
  st.ExportAbort = false;
  const bool toFile = target == 1;
  const std::wstring output = toFile ? path + L".nvpart" : TempTextFile();
  UniqueFile out(::CreateFileW(output.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!out) {
    MsgBoxApp(GetErrorText(::GetLastError()) + L"\n" + output, MB_ICONSTOP);
    return;
  }
  bool failed = false;
  for (int i = 0; i < count && !failed; ++i) {
    if (!engine_.IsRawLineMarked(i)) continue;
    if (!WriteAll(out.get(), ToUtf8(LineText(i) + L"\r\n"))) failed = true;
    if (::GetInputState()) {
      DispatchPending();
    }
    if (st.ExportAbort) break;
  }
  const DWORD writeError = failed ? ::GetLastError() : 0;
  out.reset();
  if (failed) {
    ::DeleteFileW(output.c_str());
    MsgBoxApp(GetErrorText(writeError) + L"\n" + output, MB_ICONSTOP);
    return;
  }
  if (toFile) {
    if (!::MoveFileExW(output.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
      const DWORD e = ::GetLastError();
      ::DeleteFileW(output.c_str());
      MsgBoxApp(GetErrorText(e) + L"\n" + path, MB_ICONSTOP);
      return;
    }
  } else {
    PutFileTo(output);
    ::DeleteFileW(output.c_str());
  }
  if (host_.layoutRawView) host_.layoutRawView();
  else engine_.LayoutRawView(false, false, false);
}

bool PutFileTo(const std::wstring& path) {
  UniqueFile file(::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                0, nullptr));
  LARGE_INTEGER size{};
  if (!file || !::GetFileSizeEx(file.get(), &size) || size.QuadPart > 256LL * 1024 * 1024) {
    if (file) ReportError(L"PutFileTo: " + path + L" > ", -1);
    return false;
  }
  std::string bytes = ReadAt(file.get(), 0, static_cast<int>(size.QuadPart));
  const size_t nul = bytes.find('\0');
  if (nul != std::string::npos) bytes.resize(nul);
  return CopyToClipboard(FromUtf8(bytes));
}

}  // namespace nv
