#include "controls/dialogs/MsgBoxTr.h"
#include "controls/dialogs/AnswerHook.h"
#include "controls/dialogs/Translate.h"
#include "controls/forms/Form.h"
#include "mainwindow/frmMain.h"

namespace nv {

namespace {
// The system box behind MsgBoxTr (MsgBoxApp itself belongs to start-up's
// app/util/MsgBox.h).
int ShowSystemBox(const std::wstring& text, UINT style, const std::wstring& title, HWND owner) {
  const std::wstring shownTitle = title.empty() ? std::wstring(kAppName) : title;
  if (auto a = AskAnswerHook({L"MessageBox", shownTitle, L"", text, static_cast<long>(style)}))
    return *a;
  if (owner == kMainWindowOwner) owner = DefaultOwner();
  return ::MessageBoxW(owner, text.c_str(), shownTitle.c_str(), style);
}
}  // namespace

int MsgBoxTr(const std::wstring& text, UINT style, const std::wstring& title, HWND owner,
             const std::wstring& v1, const std::wstring& v2, const std::wstring& v3) {
  std::wstring shown = Translate(text, true);
  if (!v1.empty()) shown = FillNamedPlaceholders(std::move(shown), v1, v2, v3);
  return ShowSystemBox(shown, style, title, owner);
}

}  // namespace nv
