#include "controls/edit/EditWordBreak.h"
#include "app/startup/AppGlobals.h"
#include "controls/edit/TextSearch.h"
#include "platform/Scoped.h"
#include "platform/Unique.h"
#include <cmath>
#include <map>
#include <string_view>

namespace nv {
namespace {
bool IsGeneralDelimiter(wchar_t c) {
  return c == L'\r' || c == L'\n' || c == L'\t' || kWordDelimiters.find(c) != std::wstring_view::npos;
}
bool IsPathDelimiter(wchar_t c) { return c == L'\\' || c == L'/' || c == L'?' || c == L'|'; }

// Shared body of both rules: a word runs to just after the next delimiter.
int WordBreak(LPWSTR text, int pos, int count, int action, bool (*isDelim)(wchar_t)) {
  switch (action) {
    case WB_ISDELIMITER:
      return pos >= 0 && pos < count && isDelim(text[pos]);
    case WB_LEFT: {
      int i = std::min(pos, count);
      while (i > 0 && isDelim(text[i - 1])) --i;
      while (i > 0 && !isDelim(text[i - 1])) --i;
      return i;
    }
    case WB_RIGHT: {
      int i = pos;
      while (i < count && !isDelim(text[i])) ++i;
      while (i < count && isDelim(text[i])) ++i;
      return i;
    }
  }
  return 0;
}
}  // namespace

int CALLBACK GeneralWordBreakProc(LPWSTR text, int pos, int count, int action) {
  return WordBreak(text, pos, count, action, &IsGeneralDelimiter);
}
int CALLBACK PathWordBreakProc(LPWSTR text, int pos, int count, int action) {
  return WordBreak(text, pos, count, action, &IsPathDelimiter);
}

void SetEditWordBreak(HWND edit, bool on, bool pathMode) {
  EDITWORDBREAKPROCW proc = nullptr;
  if (on) proc = pathMode ? &PathWordBreakProc : &GeneralWordBreakProc;
  ::SendMessageW(edit, EM_SETWORDBREAKPROC, 0, reinterpret_cast<LPARAM>(proc));
}

void SetControlFont(HWND control, std::wstring& name, bool readBack, bool defaultSize,
                    float& size) {
  if (name.empty() || !::IsWindow(control)) return;
  LOGFONTW lf{};
  HFONT current = reinterpret_cast<HFONT>(::SendMessageW(control, WM_GETFONT, 0, 0));
  if (!current) current = static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
  ::GetObjectW(current, sizeof lf, &lf);
  WindowDC dc(control);
  const int dpi = ::GetDeviceCaps(dc, LOGPIXELSY);
  float points = size > 0 ? size : defaultSize ? DefaultFontSize : 0;
  if (points > 0) lf.lfHeight = -static_cast<LONG>(std::lround(points * dpi / 72.0));
  lstrcpynW(lf.lfFaceName, name.c_str(), LF_FACESIZE);
  lf.lfCharSet = DEFAULT_CHARSET;

  static std::map<std::pair<std::wstring, LONG>, UniqueFont> fonts;
  auto& font = fonts[{lf.lfFaceName, lf.lfHeight}];
  if (!font) font.reset(::CreateFontIndirectW(&lf));
  ::SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), TRUE);
  if (readBack) {
    SelectGuard sel(dc, font.get());
    wchar_t face[LF_FACESIZE]{};
    if (::GetTextFaceW(dc, LF_FACESIZE, face) > 0) name = face;
  }
}

}  // namespace nv
