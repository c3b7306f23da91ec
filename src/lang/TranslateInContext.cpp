#include "lang/TranslateInContext.h"
#include "lang/Translate.h"

namespace nv {

std::wstring TranslateInContext(const std::wstring& context, const std::wstring& text,
                                int lineBreakMode, std::wstring_view value1,
                                std::wstring_view value2, std::wstring_view value3) {
  const std::wstring marker = ContextOpen + context + ContextClose;
  bool found = false;
  std::wstring result = Translate(text + marker, lineBreakMode, found, value1, value2, value3);
  if (!found) return text;
  if (const size_t at = result.find(marker); at != result.npos) result.resize(at);
  return result;
}

void ShowKeyboardCues(HWND form, bool show) {
  const std::int16_t action = show ? UIS_CLEAR : UIS_SET;
  ::SendMessageW(form, WM_CHANGEUISTATE, static_cast<WPARAM>(MakeLong(action, UISF_HIDEACCEL)), 0);
  ::SendMessageW(form, WM_CHANGEUISTATE, static_cast<WPARAM>(MakeLong(action, UISF_HIDEFOCUS)), 0);
}

}  // namespace nv
