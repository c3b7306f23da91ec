#pragma once
// Message boxes, the version text and clipboard text shared by the program.
#include "platform/Win.h"
#include <functional>
#include <optional>
#include <string>

namespace nv {

// The main window that owns message boxes once start-up is through.
void SetMainWindowHandle(HWND hwnd);
HWND MainWindowHandle();

inline const HWND kMainWindowOwner = reinterpret_cast<HWND>(static_cast<INT_PTR>(-1));

// One message box request, as the answer hook sees it.
struct MessageBoxCall {
  std::wstring prompt;
  std::wstring title;
  UINT style = 0;
  HWND owner = nullptr;
};
// When set, MsgBoxApp asks the hook first: an answer it gives is returned
// without showing a box. Tests use it so that modal boxes never block.
using MessageBoxHook = std::function<std::optional<int>(const MessageBoxCall&)>;
void SetMessageBoxHook(MessageBoxHook hook);
// The hook's answer to a call, or none (no hook, or it let the box show).
// The program's own modal dialogs consult it too.
std::optional<int> AskMessageBoxHook(const MessageBoxCall& call);

// Shows a plain message box. owner kMainWindowOwner means the main window
// once start-up is finished, no owner before; an empty title gives
// "Norvanta <version>". Returns the button pressed, 0 when no box could be shown.
int MsgBoxApp(const std::wstring& prompt, UINT style, const std::wstring& title = {},
              HWND owner = kMainWindowOwner);

// The program version: long "7.02.0015", short "7.02".
std::wstring AppVersionString(bool omitZeroRevision = false, bool shortForm = false);
// Forgets the cached version text (after the version numbers change).
void ResetAppVersionCache();

bool IsForegroundHwnd(HWND hwnd);

// Clipboard text. OpenCloseClipboard never opens the clipboard twice.
bool OpenCloseClipboard(bool open, HWND owner = nullptr);
std::wstring ClipboardGetText(long maxLength = 0);
bool SetClipboardText(const std::wstring& text, std::wstring* errorText = nullptr);
// Writes text (after what is there when append); returns whether the
// clipboard took it. The status message says "copied" only on success.
bool CopyToClipboard(std::wstring text, bool append = false, bool appendNewLine = false,
                     bool showStatus = false);
// Where CopyToClipboard shows its status text; the status bar installs itself.
using StatusTextSink = void (*)(const std::wstring& text);
void SetStatusTextSink(StatusTextSink sink);

}  // namespace nv
