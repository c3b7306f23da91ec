#include "controls/dialogs/MsgBoxTr.h"
#include "controls/dialogs/AnswerHook.h"
#include "controls/dialogs/Tr.h"
#include "controls/dialogs/Translate.h"

namespace nv {

int MsgBoxTr(const std::wstring& text, UINT style, const std::wstring& title, HWND owner,
             const std::wstring& v1, const std::wstring& v2, const std::wstring& v3) {
  std::wstring shown = Tr(text);
  if (!v1.empty()) shown = FillNamedPlaceholders(std::move(shown), v1, v2, v3);
  // Callers that installed the dialogs' answer hook get asked first; then
  // MsgBoxApp, which asks the message-box hook.
  if (auto a = AskAnswerHook({L"MessageBox", title, L"", shown, static_cast<long>(style)}))
    return *a;
  return MsgBoxApp(shown, style, title, owner);
}

}  // namespace nv
