#include "controls/dialogs/AnswerHook.h"
#include "app/util/MsgBox.h"
#include <string>
#include <utility>

namespace nv {
namespace {
AnswerHook& Hook() {
  static AnswerHook h;
  return h;
}
}  // namespace

void SetAnswerHook(AnswerHook hook) { Hook() = std::move(hook); }

std::optional<int> AskAnswerHook(const ModalQuestion& q) {
  if (Hook())
    if (auto a = Hook()(q)) return a;
  if (q.kind != L"InfoBox") return std::nullopt;  // message boxes: MsgBoxApp asks that hook
  // The message box answer hook sees an info box as the message box it
  // stands for; its Yes and No answer a Yes/No-captioned OK/Cancel box.
  const long b = q.style;
  UINT style = (b & 4) ? MB_YESNOCANCEL : (b & 0x80) ? MB_YESNO : (b & 2) ? MB_OKCANCEL : MB_OK;
  std::wstring prompt(q.caption);
  if (!q.text.empty()) prompt += L"\r\n\r\n" + std::wstring(q.text);
  auto a = AskMessageBoxHook({prompt, std::wstring(q.title), style, nullptr});
  if (a && !(b & 4)) {
    if (*a == IDYES) return 1;
    if (*a == IDNO) return 2;
  }
  return a;
}

}  // namespace nv
